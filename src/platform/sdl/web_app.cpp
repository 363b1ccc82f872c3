#include "platform/sdl/web_app.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/device/application.h"
#include "platform/engine/engine.h"
#include "platform/script/script.h"
#include "platform/sdl/app.h"

namespace tilvora::sdl::web {
namespace {

SdlApp* g_app = nullptr;
std::function<void()> g_frame;
bool g_firstFrameShown = false;
// The text a query returns lives here until the next query.
std::string g_reply;

void Frame() {
    g_frame();
    // The back key on the main screen quits; a page cannot close itself, so the page
    // is asked to leave (it goes back in the browser's history).
    Application& application = g_app->engine().application();
    if (application.quitRequested()) {
        application.ClearQuitRequest();
        EM_ASM({
            if (Module['onQuit']) Module['onQuit']();
        });
    }
    if (!g_firstFrameShown) {
        g_firstFrameShown = true;
        EM_ASM({
            if (Module['onFirstFrame']) Module['onFirstFrame']();
        });
    }
}

}  // namespace

void RunBrowserLoop(SdlApp& app, std::function<void()> frame) {
    g_app = &app;
    g_frame = std::move(frame);
    // 0 frames a second: the browser's animation frames; true: main does not go on.
    emscripten_set_main_loop(Frame, 0, true);
}

}  // namespace tilvora::sdl::web

using tilvora::sdl::web::g_app;
using tilvora::sdl::web::g_reply;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tilvora_scene_json() {
    g_reply = g_app ? g_app->script().DumpScene() : std::string("null");
    return g_reply.c_str();
}

// The browser's back button or the phone's back gesture: the game's back key.
EMSCRIPTEN_KEEPALIVE void tilvora_back_key() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

EMSCRIPTEN_KEEPALIVE const char* tilvora_expect(const char* line) {
    std::string text = line ? line : "";
    // Only expectations: a query must not change the game.
    if (text.rfind("expect ", 0) != 0) {
        g_reply = "only expect lines are answered";
    } else if (!g_app) {
        g_reply = "the game has not started";
    } else {
        tilvora::ScriptRunner& runner = g_app->script();
        g_reply = runner.Run(text, "page") == 0 ? std::string() : runner.failure();
    }
    return g_reply.c_str();
}

}  // extern "C"
