// The floor for the game's start-up: the least an SDL2 program does to show a text
// with SDL2_ttf. It opens the game's window (540 x 960 points, a renderer with vsync)
// or, with --headless, the game's off-screen set-up (a software renderer on a
// 1080 x 1920 surface, no video driver), draws one text in DejaVu Sans, presents and
// quits. scripts/bench runs it interleaved with the game and reports the game's figures
// as ratios to it.
//
//   build/release/tilvora-startup-reference [--headless] [--font PATH]
//
// With TILVORA_LAUNCH_NS set to the launcher's CLOCK_REALTIME in nanoseconds it prints,
// as the game's --timings does, "timings startup ... from_launch=MS presented=MS" on
// stderr: launch to the text drawn, and to the frame presented.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace {

double MsSinceLaunch() {
    const char* at = std::getenv("TILVORA_LAUNCH_NS");
    if (at == nullptr) return -1;
    const long long launch = std::atoll(at);
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return launch > 0 && now >= launch ? static_cast<double>(now - launch) / 1e6 : -1;
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) font = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--headless] [--font PATH]\n", argv[0]);
            return 2;
        }
    }
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
        if (SDL_Init(0) != 0) return Fail("SDL_Init");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) return Fail("surface");
        renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
        window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window == nullptr) return Fail("window");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) return Fail("renderer");
    if (TTF_Init() != 0) return Fail("TTF_Init");
    TTF_Font* face = TTF_OpenFont(font.c_str(), 64);
    if (face == nullptr) return Fail("font");
    SDL_Surface* text = TTF_RenderUTF8_Blended(face, "Tilvora", SDL_Color{255, 255, 255, 255});
    if (text == nullptr) return Fail("text");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    if (texture == nullptr) return Fail("texture");
    SDL_SetRenderDrawColor(renderer, 23, 18, 56, 255);
    SDL_RenderClear(renderer);
    SDL_Rect where{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    const double drawn = MsSinceLaunch();
    SDL_RenderPresent(renderer);
    const double presented = MsSinceLaunch();
    if (drawn >= 0)
        std::fprintf(stderr, "timings startup reference from_launch=%.2f presented=%.2f\n", drawn, presented);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(face);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
