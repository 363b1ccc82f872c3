#pragma once
// The browser's side of SdlApp (WebAssembly builds only).
//
//   #ifdef __EMSCRIPTEN__
//   web::RunBrowserLoop(*this, [this] { StepFrame(); });   // does not return
//   #endif
//
// The browser owns the loop: one frame per animation frame. The program's stack is
// kept (main never returns), so the engine and the scene stay alive.
//
// For tests in the page, two read-only queries are exported to JavaScript:
//   Module.ccall('tilvora_scene_json', 'string')          the scene as the script `dump` gives it
//   Module.ccall('tilvora_expect', 'string', ['string'], ['expect screen main'])
//       runs one `expect ...` script line: "" when it holds, else what was there
// The page learns of the first drawn frame through Module.onFirstFrame(), and of a
// request to quit (the back key on the main screen) through Module.onQuit().
// Module.ccall('tilvora_back_key') presses the game's back key (the browser's back).
#include <functional>

namespace tilvora::sdl {

class SdlApp;

namespace web {

void RunBrowserLoop(SdlApp& app, std::function<void()> frame);

}  // namespace web
}  // namespace tilvora::sdl
