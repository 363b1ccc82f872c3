// The game's entry point: options, the engine, the scene, then the window or the
// headless run (with --script, the script decides the exit status).
#include "game/demo_scene.h"
#include "platform/engine.h"
#include "platform/options.h"
#include "platform/sdl/app.h"

int main(int argc, char** argv) {
    tilvora::AppOptions options;
    if (auto exitCode = tilvora::ParseOptions(argc, argv, options)) return *exitCode;
    tilvora::Engine engine(tilvora::EngineConfig::FromOptions(options));
    tilvora::sdl::SdlApp app(engine, options);
    if (!app.Start()) return 1;
    // Until the game scene exists every run shows the demo; --demo keeps it reachable after.
    if (!tilvora::BuildDemo(options.demo, engine, app.audio())) return 2;
    return app.Run();
}
