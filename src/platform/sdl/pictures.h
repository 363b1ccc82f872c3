#pragma once
// Every picture the game draws is generated here from signed distance fields:
// no art files. A picture is a white-on-transparent RGBA bitmap (straight
// alpha) that the renderer tints through the texture's colour modulation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora::sdl {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row-major from the top row, 4 bytes a pixel in R, G, B, A order, straight alpha.
    std::vector<std::uint8_t> rgba;

    std::uint8_t Alpha(int x, int y) const { return rgba[(y * width + x) * 4 + 3]; }
    std::uint8_t Red(int x, int y) const { return rgba[(y * width + x) * 4]; }
};

// How the corners of a nine-slice picture are sized on screen.
enum class CornerSizing {
    // Corners keep a fixed size in reference pixels (scaled with the canvas).
    Fixed,
    // Corners take half the shorter side of the destination: pills and line strokes.
    HalfShortSide,
};

struct Picture {
    std::string name;
    Bitmap bitmap;
    // Nine-slice borders in bitmap pixels; all zero means the bitmap is stretched whole.
    int sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
    // Bitmap pixels drawn outside the object's rectangle (a soft shadow), per side.
    int outsetLeft = 0, outsetTop = 0, outsetRight = 0, outsetBottom = 0;
    CornerSizing cornerSizing = CornerSizing::Fixed;
    // Reference pixels per bitmap pixel for fixed corners and outsets.
    float referenceScale = 1.0f;
    // The radius, in bitmap pixels, of the rounded corner inside the slice borders.
    int cornerRadius = 0;

    bool Sliced() const { return sliceLeft + sliceTop + sliceRight + sliceBottom > 0; }
};

// The names the renderer understands; an Image whose picture is empty or unknown
// draws as "white" (a plain rectangle).
const std::vector<std::string>& PictureNames();

// Generates the named picture, or returns nullptr-equivalent false for an unknown name.
bool MakePicture(std::string_view name, Picture& out);

// Shapes, exposed for tests and for pictures built from several of them.
Bitmap MakeRoundedRect(int width, int height, float radius);
Bitmap MakeRoundedRectWithShadow(int body, float radius, int margin, float offset, float blur,
                                 float shadowAlpha);
Bitmap MakeCircle(int size);
Bitmap MakeHalfRing(int size, float thickness);
Bitmap MakeRing(int size, float thickness);
Bitmap MakeBulb(int size);
Bitmap MakeCalendar(int size);
Bitmap MakeBorderedTile(int body, float radius, int margin, float border, float shade);
Bitmap MakeStar(int size);
Bitmap MakeCheck(int size);
Bitmap MakeLock(int size);
Bitmap MakeArrow(int size);
Bitmap MakeHand(int size);
Bitmap MakeVerticalGradient(int height, float bottomShade);

}  // namespace tilvora::sdl
