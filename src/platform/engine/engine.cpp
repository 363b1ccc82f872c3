/*
 * Turns options into a configuration, builds the services and runs single frames. The constructor
 * creates the clock, application and text measurer before the scene, because the scene is handed
 * references to them, and the event system after it. RunFrame drives one frame in a fixed order:
 * clock and input, scene updates, end-of-frame callbacks, removal of destroyed objects, layout.
 */
#include "platform/engine/engine.h"

#include "base/log.h"
#include "platform/widgets/canvas.h"
#include "platform/device/paths.h"
#include "platform/device/random.h"

namespace tilvora {

EngineConfig EngineConfig::FromOptions(const AppOptions& options) {
    EngineConfig c;
    c.headless = options.headless;
    c.virtualClock = options.headless;
    if (!options.now.empty()) {
        if (auto d = DateTime::ParseIso(options.now)) {
            c.start = *d;
            c.virtualClock = true;
        }
    } else {
        // Also the start of a headless run's virtual clock when no time is given.
        c.start = RealClock().Now();
    }
    c.seed = options.seed;
    c.width = options.width;
    c.height = options.height;
    c.safeArea = options.safeArea;
    c.dataDir = paths::DataDir(options.dataDir);
    c.contentRoots = Resources::RootsFor(paths::ContentDir(options.contentDir));
    return c;
}

// config_ must be declared ahead of resources_, whose initialiser reads it; config itself is
// already moved from.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      resources_(config_.contentRoots),
      textMeasurer_(std::make_unique<EstimatingTextMeasurer>()) {
    if (config_.virtualClock)
        clock_ = std::make_unique<VirtualClock>(config_.start);
    else
        clock_ = std::make_unique<RealClock>();
    application_ = std::make_unique<Application>(config_.headless, config_.dataDir);
    ScreenInfo& s = application_->screen();
    s.width = config_.width;
    s.height = config_.height;
    s.safeLeft = config_.safeArea.left;
    s.safeTop = config_.safeArea.top;
    s.safeRight = config_.safeArea.right;
    s.safeBottom = config_.safeArea.bottom;
    // An empty folder has to stay empty: joined to the name it would put the file in the working
    // directory.
    preferences_ = std::make_unique<Preferences>(config_.dataDir.empty() ? std::filesystem::path()
                                                                         : config_.dataDir / "preferences.txt");
    if (config_.seed) Random::InitState(*config_.seed);
    scene_ = std::make_unique<Scene>(*this, *clock_, *application_, *textMeasurer_);
    eventSystem_ = std::make_unique<EventSystem>(*scene_, input_);
    // Set last, as it uses eventSystem_, which also outlives the scene in the destructor.
    scene_->SetOnDeactivated([this] { eventSystem_->ForgetInactive(); });
}

Engine::~Engine() {
    // The scene's OnDestroy hooks may still use the services.
    scene_.reset();
}

void Engine::SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    if (!measurer) return;
    textMeasurer_ = std::move(measurer);
    // The assignment above has destroyed the old measurer, so the scene needs the new one at once.
    scene_->SetTextMeasurer(*textMeasurer_);
}

void Engine::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screen().width = width;
    screen().height = height;
}

void Engine::FitCanvases() {
    for (const auto& root : scene_->roots())
        if (Canvas* canvas = root->GetComponent<Canvas>()) canvas->FitToScreen(screen().width, screen().height);
}

void Engine::RunFrame() {
    clock_->BeginFrame();
    // A link opener that has ended would stay a defunct process until the next link.
    application_->ReapChildren();
    input_.BeginFrame();
    FitCanvases();
    if (!scene_->started()) scene_->AwakeAll();
    scene_->RunStarts();
    eventSystem_->ProcessInput();
    scene_->RunUpdates();
    scene_->RunLateUpdates();
    scene_->RunRoutines();
    // Taken out first, so a callback added while these run waits for the next frame.
    std::vector<std::function<void()>> callbacks = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& fn : callbacks) {
        try {
            fn();
        } catch (const std::exception& e) {
            log::Error("Engine", "An end-of-frame callback failed: {}", e.what());
        }
    }
    scene_->FlushDestroyed();
    // Fitted again in case the screen size changed during the frame, so layout sees the current
    // one.
    FitCanvases();
    layout_.RebuildDirty(*scene_);
}

}  // namespace tilvora
