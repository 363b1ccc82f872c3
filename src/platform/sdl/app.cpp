#include "platform/sdl/app.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "base/log.h"
#include "platform/engine/engine.h"
#include "platform/device/paths.h"
#include "platform/sdl/device_services.h"
#include "platform/sdl/golden.h"
#include "platform/sdl/picture_textures.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/pointer_tracker.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/text_cache.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_app.h"
#endif

namespace tilvora::sdl {

namespace {

// Taken while the program's statics are set up, just before main: the program's own
// start, once the loader has mapped it and its libraries (--timings counts from it).
const auto kProgramStart = std::chrono::steady_clock::now();
const auto kProgramStartWall = std::chrono::system_clock::now();

double MsSinceProgramStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
}

}  // namespace

SdlApp::SdlApp(Engine& engine, AppOptions options)
    : engine_(engine), options_(std::move(options)), headless_(options_.headless), pointer_(engine.eventSystem()) {
    constructedMs_ = MsSinceProgramStart();
    script_ = std::make_unique<ScriptRunner>(*this);
    if (const char* every = std::getenv("TILVORA_DRAW_EVERY_FRAME")) drawEveryFrame_ = std::string(every) == "1";
    if (headless_) {
        recording_ = std::make_unique<RecordingAudio>();
        auto clipboard = std::make_unique<RecordingClipboard>();
        auto vibration = std::make_unique<RecordingVibration>();
        recordingClipboard_ = clipboard.get();
        recordingVibration_ = vibration.get();
        clipboard_ = std::move(clipboard);
        vibration_ = std::move(vibration);
        storage_ = std::make_unique<RecordingStoragePersistence>();
    } else {
        sdlAudio_ = std::make_unique<SdlAudio>();
        clipboard_ = std::make_unique<SdlClipboard>();
        vibration_ = std::make_unique<SdlVibration>();
        storage_ = std::make_unique<SdlStoragePersistence>();
    }
}

SdlApp::~SdlApp() {
    // The engine outlives this backend; its measurer must not point at our fonts.
    engine_.SetTextMeasurer(std::make_unique<EstimatingTextMeasurer>());
    ui_.reset();
    text_.reset();
    pictures_.reset();
    // A windowed game that made a sound ends without SDL's audio shutdown (see
    // sdl_audio.h): everything else is closed, the audio goes with the process.
    const bool audioLeft = exiting_ && sdlAudio_ && sdlAudio_->LeaveToExit();
    if (!audioLeft) sdlAudio_.reset();
    vibration_.reset();
    // An ending windowed game leaves its renderer, window and SDL's video to the process
    // as well: closing them (the GL driver joining its threads, SDL's video talking to
    // the display server once more) was most of the exit, and the display server lets
    // go of a client's window, grabs and screen-saver pause when its connection closes.
    // Not in full screen, whose display mode SDL puts back. The saves are the engine's,
    // which finishes them after this.
    const bool videoLeft = exiting_ && !headless_ && window_ != nullptr &&
                           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
    if (videoLeft) return;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (audioLeft) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else if (sdlStarted_) SDL_Quit();
}

AudioOutput& SdlApp::audio() {
    if (recording_) return *recording_;
    return *sdlAudio_;
}

bool SdlApp::Start() {
    bool ok = headless_ ? StartHeadless() : StartWindow();
    if (!ok) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pictures_ = std::make_unique<PictureTextures>(renderer_);
    StartText();
    ui_ = std::make_unique<UiRenderer>(renderer_, *text_, *pictures_);
#ifdef __EMSCRIPTEN__
    // A browser resumes sound at the player's gesture (web_pre.js) only for an audio
    // context that exists by then, so the page opens it at once.
    if (sdlAudio_) sdlAudio_->Open();
#endif
    startedMs_ = MsSinceProgramStart();
    return true;
}

bool SdlApp::StartHeadless() {
    // A software renderer on a plain surface needs no video driver; the hint only
    // keeps SDL away from any display should something initialise video.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
    if (SDL_Init(0) != 0) {
        log::Error(log::kNoTag, "SDL could not start: {}", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    return MakeHeadlessTarget(std::max(1, options_.width), std::max(1, options_.height));
}

bool SdlApp::MakeHeadlessTarget(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        log::Error(log::kNoTag, "No off-screen surface of {}x{}: {}", w, h, SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        log::Error(log::kNoTag, "No software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    surface_ = surface;
    renderer_ = renderer;
    SetOutputSize(w, h);
    return true;
}

void SdlApp::SetOutputSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    outputWidth_ = w;
    outputHeight_ = h;
    const int column = std::max(1, std::min(w, static_cast<int>(std::lround(h * 9.0 / 16.0))));
    columnX_ = (w - column) / 2;
    if (column != engine_.screen().width || h != engine_.screen().height) engine_.SetScreenSize(column, h);
}

bool SdlApp::Resize(int width, int height, const int* insets, std::string& error) {
    if (insets) {
        ScreenInfo& screen = engine_.screen();
        screen.safeLeft = insets[0];
        screen.safeTop = insets[1];
        screen.safeRight = insets[2];
        screen.safeBottom = insets[3];
    }
    if (!headless_) {
        if (!window_) {
            error = "a window";
            return false;
        }
        SDL_SetWindowSize(window_, width, height);
        UpdateScreenSize();
        return true;
    }
    if (width == outputWidth_ && height == outputHeight_) return true;
    // A software renderer draws on its one surface: a new size is a new surface, and the
    // textures made for the old renderer go with it.
    engine_.SetTextMeasurer(std::make_unique<EstimatingTextMeasurer>());
    ui_.reset();
    text_.reset();
    pictures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    if (!MakeHeadlessTarget(width, height)) {
        error = fmt::format("an off-screen surface of {}x{}", width, height);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pictures_ = std::make_unique<PictureTextures>(renderer_);
    StartText();
    ui_ = std::make_unique<UiRenderer>(renderer_, *text_, *pictures_);
    return true;
}

bool SdlApp::StartWindow() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touch arrives as finger events; synthesized mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error(log::kNoTag, "SDL could not start the video: {}", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    int w = kWindowWidth, h = kWindowHeight;
    if (options_.width != 1080 || options_.height != 1920) {
        w = options_.width;
        h = options_.height;
    }
    window_ = SDL_CreateWindow("Tilvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        log::Error(log::kNoTag, "No window: {}", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        log::Warning(log::kNoTag, "No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        log::Error(log::kNoTag, "No renderer: {}", SDL_GetError());
        return false;
    }
    UpdateScreenSize();
    return true;
}

void SdlApp::StartText() {
    text_ = std::make_unique<TextCache>(renderer_);
    std::vector<std::string> folders;
    folders.push_back(paths::ExecutableDir().string());
    for (const auto& root : engine_.config().contentRoots) folders.push_back(root.string());
    text_->LoadFonts(folders);
    engine_.SetTextMeasurer(std::make_unique<TtfTextMeasurer>(*text_));
}

void SdlApp::UpdateScreenSize() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) SetOutputSize(w, h);
}

glm::vec2 SdlApp::WindowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(outputWidth_) / std::max(1, ww);
    float sy = static_cast<float>(outputHeight_) / std::max(1, wh);
    return {x * sx - static_cast<float>(columnX_), engine_.screen().height - y * sy};
}

bool SdlApp::PumpEvents() {
    EventSystem& events = engine_.eventSystem();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                // A release that happens elsewhere never reaches us: let the press go.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    pointer_.FocusLost();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                pointer_.FocusLost();
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    events.FeedBackKey();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer_.MouseDown(WindowToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer_.MouseUp(WindowToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer_.MouseMove(WindowToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    events.FeedScroll(WindowToScreen(static_cast<float>(mx), static_cast<float>(my)),
                                      {e.wheel.preciseX, e.wheel.preciseY});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One pointer: the first finger down is followed until it lifts.
                glm::vec2 p(e.tfinger.x * outputWidth_ - static_cast<float>(columnX_),
                            (1.0f - e.tfinger.y) * engine_.screen().height);
                long long id = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    const SDL_TouchID device = e.tfinger.touchId;
                    pointer_.FingerDown(id, p, [device](long long finger) {
                        const int count = SDL_GetNumTouchFingers(device);
                        for (int i = 0; i < count; ++i)
                            if (const SDL_Finger* f = SDL_GetTouchFinger(device, i);
                                f && static_cast<long long>(f->id) == finger)
                                return true;
                        return false;
                    });
                } else if (e.type == SDL_FINGERMOTION) {
                    pointer_.FingerMove(id, p);
                } else {
                    pointer_.FingerUp(id, p);
                }
                break;
            }
            default:
                break;
        }
    }
    return !closed_;
}

void SdlApp::Draw() {
    if (!ui_) return;
    // The clear fills the whole area; the game draws in its column.
    const SDL_Rect column{columnX_, 0, engine_.screen().width, engine_.screen().height};
    SDL_RenderSetViewport(renderer_, &column);
    ui_->Draw(engine_.CollectDrawList(), engine_.screen().width, engine_.screen().height, background_);
    SDL_RenderSetViewport(renderer_, nullptr);
    ++framesDrawn_;
}

void SdlApp::StepFrame() {
    if (!headless_) PumpEvents();
    const double begin = MsSinceProgramStart();
    engine_.RunFrame();
    const double updated = MsSinceProgramStart();
    // Headless frames are drawn only when a screenshot asks for the picture: the
    // drawing reads the scene and changes nothing, so skipping it changes nothing.
    // TILVORA_DRAW_EVERY_FRAME=1 or --timings draws them all (to time or to stress the
    // renderer).
    if (!headless_ || drawEveryFrame_ || options_.timings) Draw();
    const double drawn = MsSinceProgramStart();
    if (!headless_) SDL_RenderPresent(renderer_);
    if (options_.timings) ReportFrameTimes(begin, updated, drawn, headless_ ? -1.0 : MsSinceProgramStart());
}

void SdlApp::ReportFrameTimes(double beginMs, double updatedMs, double drawnMs, double presentedMs) {
    const double updateMs = updatedMs - beginMs, drawMs = drawnMs - updatedMs;
    if (framesTimed_++ == 0) {
        // The first frame closes the start-up: every phase in milliseconds.
        const double total = drawnMs;
        std::string launch;
        if (const char* at = std::getenv("TILVORA_LAUNCH_NS")) {
            const long long launchNs = std::atoll(at);
            const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          kProgramStartWall.time_since_epoch()).count();
            if (launchNs > 0 && startNs >= launchNs) {
                const double loader = static_cast<double>(startNs - launchNs) / 1e6;
                launch = fmt::format(" loader={:.2f} from_launch={:.2f}", loader, loader + total);
                if (presentedMs >= 0) launch += fmt::format(" presented={:.2f}", loader + presentedMs);
            }
        }
        std::fprintf(stderr,
                     "timings startup engine=%.2f sdl=%.2f scene=%.2f first_update=%.2f first_draw=%.2f "
                     "total=%.2f%s\n",
                     constructedMs_, startedMs_ - constructedMs_, beginMs - startedMs_, updateMs, drawMs, total,
                     launch.c_str());
    }
    std::fprintf(stderr, "timings frame %lld update=%.3f draw=%.3f\n", framesTimed_, updateMs, drawMs);
}

int SdlApp::Run() {
    const int status = RunUntilDone();
    exiting_ = true;  // main returns what Run does: the program ends with this object
    return status;
}

int SdlApp::RunUntilDone() {
    if (!options_.script.empty()) {
        int status = script_->RunFile(options_.script);
        if (status == 0)
            log::Info(log::kNoTag, "Script {} passed", options_.script);
        else std::fprintf(stderr, "%s\n", script_->failure().c_str());
        return status;
    }
    if (headless_) {
        RunFrames(60);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // In a browser the page's animation frames drive the loop; this does not return.
    web::RunBrowserLoop(*this, [this] { StepFrame(); });
#endif
    while (!closed_ && !engine_.application().quitRequested()) {
        Uint64 start = SDL_GetTicks64();
        StepFrame();
        // Without vsync (a software window) keep to about 60 frames a second.
        Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    return 0;
}

// --- ScriptHost

Scene& SdlApp::scene() { return engine_.scene(); }

void SdlApp::RunFrames(int count) {
    for (int i = 0; i < count && !closed_; ++i) StepFrame();
}

double SdlApp::FrameSeconds() const { return 1.0 / 60.0; }

glm::vec2 SdlApp::ScreenSize() const {
    return {static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height)};
}

void SdlApp::PointerDown(glm::vec2 position) { engine_.eventSystem().FeedPointer(PointerPhase::Down, position); }
void SdlApp::PointerMove(glm::vec2 position) { engine_.eventSystem().FeedPointer(PointerPhase::Move, position); }
void SdlApp::PointerUp(glm::vec2 position) { engine_.eventSystem().FeedPointer(PointerPhase::Up, position); }
void SdlApp::BackKey() { engine_.eventSystem().FeedBackKey(); }

bool SdlApp::Screenshot(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "no renderer";
        return false;
    }
    Draw();
    if (!SaveScreenshot(renderer_, path)) {
        error = fmt::format("it could not be written ({})", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlApp::MatchesGolden(const std::string& golden, const std::string& diffPath, bool renew, std::string& detail) {
    if (renew) return Screenshot(golden, detail);
    if (!renderer_) {
        detail = "no renderer";
        return false;
    }
    Draw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint32_t> shot(static_cast<std::size_t>(w) * h);
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.data(), w * 4) != 0) {
        detail = fmt::format("the picture could not be read ({})", SDL_GetError());
        return false;
    }
    std::vector<std::uint32_t> expected;
    int gw = 0, gh = 0;
    std::string unread;
    if (!std::filesystem::exists(golden)) {
        detail = "no golden picture (scripts/renew-goldens writes it)";
        return false;
    }
    if (!ReadPng(golden, expected, gw, gh, unread)) {
        detail = fmt::format("the golden picture could not be read: {}", unread);
        return false;
    }
    if (gw != w || gh != h) {
        detail = fmt::format("a golden of {}x{} for a picture of {}x{}", gw, gh, w, h);
        return false;
    }
    GoldenDifference d = ComparePictures(shot, expected, w, h);
    if (d.differing <= AllowedDifferences(w, h)) return true;
    detail = fmt::format("{} pixels differ (beyond {} of anti-aliasing, {} allowed); see {}", d.differing, d.excused,
                         AllowedDifferences(w, h), diffPath);
    std::string unwritten;
    if (!WritePng(diffPath, d.mask, w, h, unwritten)) detail += fmt::format(" (not written: {})", unwritten);
    return false;
}

std::string SdlApp::ResolveShotPath(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_absolute() || options_.shotsDir.empty()) return path;
    return (std::filesystem::path(options_.shotsDir) / p).string();
}

}  // namespace tilvora::sdl
