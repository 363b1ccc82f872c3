#include "platform/sdl/baked_images.h"

#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

namespace tilvora::sdl {
namespace {

// Unused for this many frames (a second) a baked texture goes.
constexpr std::uint64_t kUnusedFrames = 60;
// Baked textures in all stay below this (a full 1080 x 1920 screen is 8 MiB): past it
// the least recently drawn go, and a picture that still does not fit is drawn directly.
constexpr std::size_t kMaxBytes = 20u << 20;

SDL_Rect ToSdl(const BakedImages::Box& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }

// The request's pieces or triangles at `offset`, with its colour modulation.
void Render(SDL_Renderer* renderer, const BakedImages::Request& r, int dx, int dy) {
    if (!r.pieces.empty()) {
        SDL_SetTextureColorMod(r.texture, r.r, r.g, r.b);
        SDL_SetTextureAlphaMod(r.texture, r.a);
        for (const BakedImages::Piece& p : r.pieces) {
            SDL_Rect src = ToSdl(p.src);
            SDL_Rect dst{dx + p.dst.x, dy + p.dst.y, p.dst.w, p.dst.h};
            SDL_RenderCopy(renderer, r.texture, &src, &dst);
        }
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(r.triangles.size());
    const SDL_Color colour{r.r, r.g, r.b, r.a};
    for (const BakedImages::Vertex& v : r.triangles)
        vertices.push_back(SDL_Vertex{SDL_FPoint{v.x + static_cast<float>(dx), v.y + static_cast<float>(dy)}, colour,
                                      SDL_FPoint{v.s, v.t}});
    SDL_RenderGeometry(renderer, r.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

BakedImages::~BakedImages() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

std::string BakedImages::KeyOf(const Request& r) {
    // An opaque picture's transparency is applied when it is copied (see Draw).
    std::string key = r.identity.empty() ? fmt::format("{}", static_cast<const void*>(r.texture)) : r.identity;
    key += fmt::format(":{},{},{},{}:{}x{}", r.r, r.g, r.b, r.opaque ? -1 : r.a, r.box.w, r.box.h);
    for (const Piece& p : r.pieces)
        key += fmt::format("|{},{},{},{},{},{},{},{}", p.dst.x, p.dst.y, p.dst.w, p.dst.h, p.src.x, p.src.y, p.src.w,
                           p.src.h);
    // Corners to a sixteenth of a pixel, texture coordinates to a thousandth.
    for (const Vertex& v : r.triangles)
        key += fmt::format("|{},{},{},{}", std::lround(v.x * 16), std::lround(v.y * 16), std::lround(v.s * 1000),
                           std::lround(v.t * 1000));
    return key;
}

void BakedImages::DrawDirect(SDL_Renderer* renderer, const Request& r) { Render(renderer, r, r.box.x, r.box.y); }

SDL_Texture* BakedImages::Bake(const Request& r) {
    // An opaque picture needs no alpha channel: copied at a uniform transparency (a
    // fading screen, a dimming layer) it then takes the blitter's fast path.
    SDL_Texture* baked = SDL_CreateTexture(renderer_, r.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, r.box.w, r.box.h);
    if (baked == nullptr) return nullptr;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode drawMode = SDL_BLENDMODE_NONE, textureMode = SDL_BLENDMODE_BLEND;
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
    SDL_GetRenderDrawColor(renderer_, &cr, &cg, &cb, &ca);
    SDL_GetTextureBlendMode(r.texture, &textureMode);
    bool ok = SDL_SetRenderTarget(renderer_, baked) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Pieces and triangles do not overlap: each pixel is copied as it is, alpha
        // included, so the baked texture blends later as the picture would have.
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_NONE);
        Request opaqueAtFull = r;
        if (r.opaque) opaqueAtFull.a = 255;
        Render(renderer_, opaqueAtFull, 0, 0);
        SDL_SetTextureBlendMode(r.texture, textureMode);
        // Back on the previous target its viewport and clip come back with it.
        ok = SDL_SetRenderTarget(renderer_, previousTarget) == 0;
    }
    SDL_SetRenderDrawColor(renderer_, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(renderer_, drawMode);
    if (!ok) {
        SDL_SetRenderTarget(renderer_, previousTarget);
        SDL_DestroyTexture(baked);
        return nullptr;
    }
    ++bakes_;
    return baked;
}

void BakedImages::Draw(const Request& r) {
    if (r.texture == nullptr || (r.pieces.empty() && r.triangles.empty()) || r.box.w <= 0 || r.box.h <= 0) return;
    std::string key = KeyOf(r);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Baked once it looks as it did in the previous frame: a picture in motion, or one
        // just come (whose first frame has enough to do), is drawn directly.
        auto [seen, isNew] = looks_.try_emplace(r.owner);
        Look& look = seen->second;
        const bool steady = !isNew && look.key == key;
        look.frame = frame_;
        look.key = key;
        const std::size_t bytes = static_cast<std::size_t>(r.box.w) * static_cast<std::size_t>(r.box.h) * 4;
        SDL_Texture* texture = nullptr;
        if (steady) {
            MakeRoom(bytes);
            if (bytes_ + bytes <= kMaxBytes) texture = Bake(r);
        }
        if (texture == nullptr) {
            DrawDirect(renderer_, r);
            return;
        }
        bytes_ += bytes;
        it = entries_.emplace(std::move(key), Entry{texture, bytes, frame_}).first;
    } else {
        Look& look = looks_[r.owner];
        look.frame = frame_;
        if (look.key != it->first) look.key = it->first;
    }
    it->second.lastUsed = frame_;
    SDL_Texture* texture = it->second.texture;
    // Opaque at full strength: a plain row copy.
    SDL_SetTextureBlendMode(texture, r.opaque && r.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, r.opaque ? r.a : 255);
    SDL_Rect dst = ToSdl(r.box);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

void BakedImages::Drop(std::map<std::string, Entry>::iterator it) {
    if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
    }
    entries_.erase(it);
}

void BakedImages::MakeRoom(std::size_t bytes) {
    while (bytes_ + bytes > kMaxBytes) {
        // The least recently drawn of those not drawn in this frame.
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUsed == frame_) continue;
            if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        if (oldest == entries_.end()) return;
        Drop(oldest);
    }
}

void BakedImages::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kUnusedFrames) Drop(it);
        it = next;
    }
    for (auto it = looks_.begin(); it != looks_.end();) {
        if (it->second.frame < frame_) it = looks_.erase(it);
        else ++it;
    }
    ++frame_;
}

}  // namespace tilvora::sdl
