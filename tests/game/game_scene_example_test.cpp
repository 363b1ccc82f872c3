// The usage example at the top of game_scene.h, compiled and run: the program's start,
// headless, on the end-to-end fixture content with a short script.
#include <string>

#include <gtest/gtest.h>

#include "game/game_commands.h"
#include "game/game_scene.h"
#include "platform/device/files.h"
#include "platform/engine/engine.h"
#include "platform/engine/options.h"
#include "platform/sdl/app.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

int RunScript(const TempDir& tmp, const std::string& script) {
    const std::string scriptFile = (tmp.path() / "example.script").string();
    EXPECT_TRUE(files::WriteFileAtomic(scriptFile, script));
    AppOptions options;
    options.headless = true;
    options.script = scriptFile;
    options.dataDir = (tmp.path() / "data").string();
    options.shotsDir = tmp.path().string();
    options.contentDir = GAME_FIXTURE_DIR;
    options.now = "2024-03-05T17:30:00";

    Engine engine(EngineConfig::FromOptions(options));
    sdl::SdlApp app(engine, options);
    if (!app.Start()) return 1;
    GameScene scene = BuildGameScene(engine, app.audio());
    RegisterGameCommands(app.script(), engine, scene, app.recordingAudio());   // game_commands.h
    return app.Run();
}

TEST(HeaderExamples, GameScene) {
    TempDir tmp;
    // A first start asks for the language; the game's own commands are there.
    EXPECT_EQ(RunScript(tmp, "frames 2\nexpect screen languages\n"), 0);
    // and a failing check fails the run, so the first run's 0 means something.
    EXPECT_NE(RunScript(tmp, "frames 2\nexpect screen nowhere\n"), 0);
}

}  // namespace
}  // namespace tilvora
