#pragma once
// The engine: owns the scene and every service, and runs frames.
//
//   EngineConfig config = EngineConfig::FromOptions(options);   // or fill it in tests
//   Engine engine(config);
//   BuildScene(engine.scene());
//   while (!engine.application().quitRequested()) {
//       backend.PumpEvents(engine.eventSystem());   // FeedPointer / FeedBackKey
//       engine.RunFrame();
//       backend.Draw(engine.CollectDrawList());
//   }
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// RunFrame: clock.BeginFrame -> reap ended link openers -> fit canvases -> (first frame: Awake of all) -> Start of
// new components -> input events -> Update -> LateUpdate -> routines -> end-of-frame
// callbacks -> destroys -> fit canvases -> layout of dirty rectangles.
//
// Tests: EngineConfig{} is headless with a virtual clock at 2024-01-01 12:00 local time,
// in-memory preferences and no content; set fields as needed.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/application.h"
#include "platform/device/clock.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/event_system.h"
#include "platform/device/input.h"
#include "platform/widgets/layout.h"
#include "platform/engine/options.h"
#include "platform/device/preferences.h"
#include "platform/device/resources.h"
#include "platform/scene/scene.h"
#include "platform/device/text_measure.h"

namespace tilvora {

struct EngineConfig {
    bool headless = true;
    bool virtualClock = true;
    DateTime start = DateTime::FromParts(2024, 1, 1, 12, 0, 0);  // virtual clock only
    std::optional<std::uint32_t> seed;
    int width = 1080;
    int height = 1920;
    SafeAreaInsets safeArea;
    std::filesystem::path dataDir;                 // empty: preferences in memory
    std::vector<std::filesystem::path> contentRoots;

    // Windowed runs use the real clock; headless runs the virtual one (at --now, or the
    // current local time). The data and content folders are resolved (see paths.h).
    static EngineConfig FromOptions(const AppOptions& options);
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& scene() { return *scene_; }
    Clock& clock() { return *clock_; }
    const Clock& clock() const { return *clock_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    Input& input() { return input_; }
    LayoutSystem& layout() { return layout_; }
    Preferences& preferences() { return *preferences_; }
    Resources& resources() { return resources_; }
    Application& application() { return *application_; }
    ScreenInfo& screen() { return application_->screen(); }
    const EngineConfig& config() const { return config_; }

    const TextMeasurer& textMeasurer() const { return *textMeasurer_; }
    void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);

    // Screen size changes (window resize) refit the canvases at the next frame.
    void SetScreenSize(int width, int height);

    void RunFrame();
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    std::int64_t frameCount() const { return clock_->frameCount(); }

    // Called once at the end of the current frame, before destroys (the save writer of a
    // backend without threads uses it).
    void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

    std::vector<DrawItem> CollectDrawList() const { return tilvora::CollectDrawList(*scene_); }
    void FitCanvases();

private:
    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Preferences> preferences_;
    Resources resources_;
    Input input_;
    LayoutSystem layout_;
    std::unique_ptr<TextMeasurer> textMeasurer_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::vector<std::function<void()>> endOfFrame_;
};

}  // namespace tilvora
