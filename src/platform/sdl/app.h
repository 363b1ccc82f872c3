#pragma once
// The SDL program around an Engine: a window with input and sound, or (headless) a
// software renderer on an off-screen surface with a silent recording audio output.
//
//   Engine engine(EngineConfig::FromOptions(options));
//   sdl::SdlApp app(engine, options);
//   if (!app.Start()) return 1;            // window or surface, fonts, text measurer
//   BuildScene(engine, app.audio());       // the game's own set-up (game_scene.h shows it)
//   return app.Run();                      // the loop, or the script; the exit status
//
// Screen size: the window's drawable size in pixels (high-DPI aware; resizing
// follows), or --size in headless runs. The engine takes the safe area from
// --safe-area (Engine::screen()).
// Headless frames are drawn only for screenshots, unless TILVORA_DRAW_EVERY_FRAME=1
// or --timings.
// --timings prints to stderr, once, the start-up phases up to the first frame drawn
// ("timings startup ..."), and for every frame its update and drawing time
// ("timings frame N update=U draw=D", milliseconds). With TILVORA_LAUNCH_NS set to the
// launcher's CLOCK_REALTIME in nanoseconds, the start-up also counts from the launch
// (from_launch: to the first frame drawn; presented, in a window: to its present).
// Input: mouse and touch feed the engine's event system as one pointer; Escape and
// the Android back key are the back key.
#include <memory>
#include <string>

#include "platform/device/audio.h"
#include "platform/engine/options.h"
#include "platform/script/script.h"
#include "platform/services/clipboard.h"
#include "platform/services/storage_persistence.h"
#include "platform/services/vibration.h"
#include "platform/sdl/pointer_tracker.h"
#include "platform/device/ui_types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace tilvora {
class Engine;
}

namespace tilvora::sdl {

class PictureTextures;
class TextCache;
class UiRenderer;
class SdlAudio;

class SdlApp final : public ScriptHost {
public:
    SdlApp(Engine& engine, AppOptions options);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // The default window of a windowed run, in window points.
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    // Opens the window (or the off-screen surface), loads the fonts and installs the
    // real-font text measurer in the engine. False, with the reason logged, on failure.
    bool Start();
    // Windowed: runs frames until the game or the window asks to quit (0).
    // With --script: runs the script (0 when every line passed, else 1).
    // Headless without a script: one second of frames (0).
    int Run();

    AudioOutput& audio();
    // The recording output of a headless run; nullptr in a windowed one.
    RecordingAudio* recordingAudio() { return recording_.get(); }
    // The device's clipboard and vibration; headless runs record them (the recording*
    // accessors give them to scripts, nullptr in a windowed run).
    Clipboard& clipboard() { return *clipboard_; }
    Vibration& vibration() { return *vibration_; }
    RecordingClipboard* recordingClipboard() { return recordingClipboard_; }
    RecordingVibration* recordingVibration() { return recordingVibration_; }
    // Keeping the data folder: the browser's persistent storage; headless runs count the requests.
    StoragePersistence& storage() { return *storage_; }
    ScriptRunner& script() { return *script_; }
    Engine& engine() { return engine_; }

    void SetBackground(Color color) { background_ = color; }
    // Draws the current frame (without presenting).
    void Draw();
    int framesDrawn() const { return framesDrawn_; }

    // --- ScriptHost
    Scene& scene() override;
    void RunFrames(int count) override;
    double FrameSeconds() const override;
    glm::vec2 ScreenSize() const override;
    void PointerDown(glm::vec2 position) override;
    void PointerMove(glm::vec2 position) override;
    void PointerUp(glm::vec2 position) override;
    void BackKey() override;
    bool Screenshot(const std::string& path, std::string& error) override;
    bool Resize(int width, int height, const int* insets, std::string& error) override;
    bool MatchesGolden(const std::string& golden, const std::string& diffPath, bool renew,
                       std::string& detail) override;
    std::string ResolveShotPath(const std::string& path) const override;

private:
    int RunUntilDone();
    bool StartWindow();
    bool StartHeadless();
    void StartText();
    // Window events to the engine; false once the window was closed.
    bool PumpEvents();
    void UpdateScreenSize();
    // The game's screen in a drawing area of that many pixels: the whole area up to a
    // phone's shape (9:16), else a column of that shape in its middle, as in a browser.
    void SetOutputSize(int width, int height);
    bool MakeHeadlessTarget(int width, int height);
    void StepFrame();
    glm::vec2 WindowToScreen(float x, float y) const;
    // presentedMs: when the frame was presented (a window), else negative.
    void ReportFrameTimes(double beginMs, double updatedMs, double drawnMs, double presentedMs);

    Engine& engine_;
    AppOptions options_;
    bool headless_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<PictureTextures> pictures_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<SdlAudio> sdlAudio_;
    std::unique_ptr<RecordingAudio> recording_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<Vibration> vibration_;
    std::unique_ptr<StoragePersistence> storage_;
    RecordingClipboard* recordingClipboard_ = nullptr;
    RecordingVibration* recordingVibration_ = nullptr;
    Color background_{0.09f, 0.07f, 0.22f, 1.0f};
    int outputWidth_ = 0;   // the drawing area, pixels
    int outputHeight_ = 0;
    int columnX_ = 0;       // where the game's screen starts in it
    PointerTracker pointer_;
    bool closed_ = false;
    bool exiting_ = false;  // Run returned: the program is ending
    bool drawEveryFrame_ = false;
    int framesDrawn_ = 0;
    // --timings: milliseconds from the program's start (see app.cpp).
    double constructedMs_ = 0;
    double startedMs_ = 0;
    long long framesTimed_ = 0;
};

}  // namespace tilvora::sdl
