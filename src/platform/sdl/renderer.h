#pragma once
// Draws the engine's draw list with an SDL renderer: the same code for the window
// and for the headless software renderer.
//
// How controls map to drawing:
//   Image  -> its picture (see pictures.h) tinted by the item colour; pictures with
//             slice borders ("rounded", "pill", ...) draw nine-sliced so corners keep
//             their size; Filled images crop (horizontal, vertical) or sweep (radial).
//             Unrotated items are texture copies; rotated ones are triangle geometry.
//   Text   -> a cached texture of the text at the canvas's pixel size, wrapped at the
//             rectangle's width, placed by its alignment, tinted by its colour.
//   clip   -> SDL_RenderSetClipRect of the intersected RectMasks.
// Anything that would land wholly off the screen or outside its clip is skipped. On a
// software renderer pictures and texts are drawn through BakedImages: once at their
// drawn size, colour and turn, then copied 1:1 while they look the same.
// World space is screen pixels with y up; the renderer flips y.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/widgets/draw_list.h"
#include "platform/device/ui_types.h"

struct SDL_Renderer;

namespace tilvora {
class Image;
class Text;
}  // namespace tilvora

namespace tilvora::sdl {

class BakedImages;
struct PictureTexture;
class PictureTextures;
class TextCache;
class TtfTextMeasurer;

class UiRenderer {
public:
    // A software renderer keeps pictures and texts baked as they are drawn (see
    // baked_images.h); a GPU renderer draws them as they are.
    UiRenderer(SDL_Renderer* renderer, TextCache& text, PictureTextures& pictures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Clears to `background` and draws every item; does not present.
    void Draw(const std::vector<DrawItem>& items, int screenWidth, int screenHeight,
              Color background = Color(0, 0, 0, 1));

    int itemsDrawn() const { return itemsDrawn_; }

private:
    void DrawImage(const Image& image, const DrawItem& item);
    void DrawText(const Text& text, const DrawItem& item);
    bool ApplyClip(const DrawItem& item);
    bool Opaque(const PictureTexture& picture);
    bool RowsUniform(const PictureTexture& picture);

    SDL_Renderer* renderer_;
    TextCache& text_;
    PictureTextures& pictures_;
    std::unique_ptr<TtfTextMeasurer> fitMeasurer_;  // best-fit sizes
    std::unique_ptr<BakedImages> baked_;
    std::map<const void*, bool> opaque_;       // per picture: every pixel opaque
    std::map<const void*, bool> rowsUniform_;  // per picture: opaque, each row one colour
    int screenHeight_ = 0;
    int screenWidth_ = 0;
    int itemsDrawn_ = 0;
};

}  // namespace tilvora::sdl
