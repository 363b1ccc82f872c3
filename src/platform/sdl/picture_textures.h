#pragma once
// The generated pictures as textures of one renderer, made on first use.
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/pictures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tilvora::sdl {

struct PictureTexture {
    Picture picture;
    SDL_Texture* texture = nullptr;
};

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The named picture; an empty or unknown name gives "white" (unknown ones are
    // reported once).
    const PictureTexture& Get(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, std::unique_ptr<PictureTexture>, std::less<>> textures_;
};

// Saves what the renderer shows as a PNG; parent folders are created. False
// (with a logged reason) when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace tilvora::sdl
