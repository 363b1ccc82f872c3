#pragma once
// Pictures kept at the exact size, turn and colour they are drawn with.
//
// A scaled, tinted or turned copy is the software renderer's slow path: every call
// stretches the picture into a scratch surface (or walks triangles) and blends it
// through the generic blitter. A picture drawn the same way on two frames in a row is
// therefore rendered once into a texture of its on-screen size with its colour and
// transparency in it; from then on it is a 1:1 copy (a plain row copy when it is
// opaque), a fraction of the cost, wherever it stands (a sliding screen moves baked
// pictures). A picture that looked different in the previous frame, or was not drawn
// in it (a tween of its size or colour, a screen just shown), is drawn directly until it
// looks the same on two frames in a row. Only the software renderer uses this;
// a GPU draws the pictures as they are.
//
//   BakedImages baked(renderer);
//   baked.Draw(request);       // every frame, for every picture
//   baked.EndFrame();          // ages the cache
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tilvora::sdl {

class BakedImages {
public:
    // A rectangle in whole pixels (y down).
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // An unrotated piece: where in the box and which part of the texture, in pixels.
    struct Piece {
        Box dst;
        Box src;
    };
    // A triangle corner of a turned picture: position in the box (pixels), texture
    // coordinates (0..1).
    struct Vertex {
        float x = 0, y = 0, s = 0, t = 0;
    };
    struct Request {
        SDL_Texture* texture = nullptr;
        // What the texture shows, for a texture that may go while the cache holds its
        // baked copies (a text's); empty for one that lives as long as the cache (a
        // picture's), whose address then stands for it.
        std::string identity;
        // What draws it (the item's graphic): tells a picture in motion from a new one.
        const void* owner = nullptr;
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        // Every pixel of the pieces is opaque and they cover the box.
        bool opaque = false;
        Box box;  // on screen
        // Either pieces, or triangles (three vertices each).
        std::vector<Piece> pieces;
        std::vector<Vertex> triangles;
    };

    explicit BakedImages(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BakedImages();
    BakedImages(const BakedImages&) = delete;
    BakedImages& operator=(const BakedImages&) = delete;

    void Draw(const Request& request);
    void EndFrame();

    // Draws the request as it is, without the cache.
    static void DrawDirect(SDL_Renderer* renderer, const Request& request);

    std::size_t bakedBytes() const { return bytes_; }
    int bakes() const { return bakes_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Look {
        std::string key;
        std::uint64_t frame = 0;
    };
    static std::string KeyOf(const Request& request);
    SDL_Texture* Bake(const Request& request);
    void Drop(std::map<std::string, Entry>::iterator it);
    void MakeRoom(std::size_t bytes);

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
    std::map<const void*, Look> looks_;  // each owner's last request
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    int bakes_ = 0;
};

}  // namespace tilvora::sdl
