/*
 * Turns named pictures into textures on first request and keeps them for later ones, and writes
 * the renderer's current pixels to a PNG. A lookup always yields an entry, even when the name is
 * unknown or the texture could not be made. Both outcomes are stored under the requested name, so
 * they are logged once and not retried.
 */
#include "platform/sdl/picture_textures.h"

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "base/log.h"
#include "platform/sdl/png_file.h"

namespace tilvora::sdl {

PictureTextures::~PictureTextures() {
    // Must run before the renderer is destroyed, since SDL frees a renderer's textures along with
    // it.
    for (auto& [name, entry] : textures_) {
        if (entry->texture) SDL_DestroyTexture(entry->texture);
    }
}

const PictureTexture& PictureTextures::Get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return *it->second;
    auto entry = std::make_unique<PictureTexture>();
    // An empty name means the plain white picture, without a warning, though it is stored under
    // its own empty key.
    if (!MakePicture(name.empty() ? "white" : name, entry->picture)) {
        log::Warning(log::kNoTag, "Unknown picture \"{}\"; drawing a plain rectangle", name);
        MakePicture("white", entry->picture);
    }
    const Bitmap& b = entry->picture.bitmap;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, b.width, b.height);
    if (texture != nullptr) {
        // ABGR8888 is R, G, B, A in memory order on little-endian machines.
        SDL_UpdateTexture(texture, nullptr, b.rgba.data(), b.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        // The entry is still stored, with a null texture, so users of it must check.
        log::Error(log::kNoTag, "Picture \"{}\" could not become a texture: {}", name, SDL_GetError());
    }
    entry->texture = texture;
    auto [pos, inserted] = textures_.emplace(name, std::move(entry));
    // The entry is a separate heap object, so the reference outlasts later insertions.
    return *pos->second;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log::Error(log::kNoTag, "Screenshot {}: no output size: {}", path, SDL_GetError());
        return false;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Reads the current render target, so call it after drawing and before presenting, when the
    // back buffer may become undefined. Rows are packed, four bytes per pixel.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        log::Error(log::kNoTag, "Screenshot {}: the picture could not be read: {}", path, SDL_GetError());
        return false;
    }
    std::string error;
    if (!WritePng(path, pixels, w, h, error)) {
        log::Error(log::kNoTag, "Screenshot {} could not be written: {}", path, error);
        return false;
    }
    return true;
}

}  // namespace tilvora::sdl
