// The game's entry point: options, the engine, the scene, then the window or the
// headless run (with --script, the script decides the exit status).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "game/demo_scene.h"
#include "game/device_commands.h"
#include "game/game_commands.h"
#include "game/game_scene.h"
#include "game/theme.h"
#include "platform/engine/engine.h"
#include "platform/services/notification_scheduler.h"
#include "platform/engine/options.h"
#include "platform/sdl/app.h"

namespace {

// The engine's options plus the game's own.
std::optional<int> ParseGameOptions(int argc, char** argv, tilvora::AppOptions& options,
                                    tilvora::GameSceneOptions& game) {
    CLI::App app{"Tilvora: find the hidden words on a board of letter tiles.", "tilvora"};
    app.set_version_flag("--version", tilvora::VersionText());
    tilvora::AddOptions(app, options);
    app.add_option("--start", game.startLevel,
                   "Start this level at once and show it, CATEGORY,INDEX (for example Animals,0)")
        ->check([](const std::string& v) {
            std::string category;
            int index = 0;
            return tilvora::ParseLevelOption(v, category, index) ? std::string()
                                                               : std::string("expected CATEGORY,INDEX");
        });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}

// The game from its options to its end; everything of it is closed on return (the
// engine finishes the saves). `windowed` tells whether it opened a window.
int RunGame(int argc, char** argv, bool& windowed) {
    tilvora::AppOptions options;
    tilvora::GameSceneOptions gameOptions;
    if (auto exitCode = ParseGameOptions(argc, argv, options, gameOptions)) return *exitCode;
    windowed = !options.headless;
    // --list-notifications prints the pending reminders and stops.
    if (options.listNotifications) return tilvora::PrintPendingNotifications(options.dataDir, options.now, std::cout);
    tilvora::Engine engine(tilvora::EngineConfig::FromOptions(options));
    tilvora::sdl::SdlApp app(engine, options);
    if (!app.Start()) return 1;
    if (!options.demo.empty()) {
        // --demo NAME shows an engine demo scene instead of the game.
        if (!tilvora::BuildDemo(options.demo, engine, app.audio())) return 2;
        return app.Run();
    }
    app.SetBackground(tilvora::theme::kBackgroundDeep);
    gameOptions.ads = options.ads;
    gameOptions.clipboard = &app.clipboard();
    gameOptions.vibration = &app.vibration();
    gameOptions.storage = &app.storage();
    tilvora::GameScene scene = tilvora::BuildGameScene(engine, app.audio(), gameOptions);
    tilvora::RegisterGameCommands(app.script(), engine, scene, app.recordingAudio());
    tilvora::RegisterDeviceCommands(app.script(), scene, app.recordingClipboard(), app.recordingVibration());
    return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    bool windowed = false;
    const int status = RunGame(argc, argv, windowed);
    if (windowed) {
        // The libraries' own teardown at exit (the GL driver's static destructors, a few
        // milliseconds) is left to the process's end, as the window was (app.cpp). Headless
        // runs end normally: the sanitizers check for leaks then.
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
