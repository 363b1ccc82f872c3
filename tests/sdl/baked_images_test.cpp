// Baked pictures draw the pixels the direct drawing would, on the software renderer.
#include "platform/sdl/baked_images.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/graphic.h"
#include "platform/sdl/picture_textures.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_cache.h"

namespace tilvora::sdl {
namespace {

// The fixture draws into a 32-bit surface in memory, so a test can read back exactly what the
// renderer put there. Expected and actual pictures share that one surface, so each must be copied
// out with Pixels() before the next is drawn.
class BakedImagesTest : public ::testing::Test {
protected:
    static constexpr int kW = 160, kH = 120;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        pictures = std::make_unique<PictureTextures>(renderer);
    }
    void TearDown() override {
        // The picture textures belong to the renderer and the renderer draws into the surface, so
        // they are released in that order.
        pictures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // A dark blue screen to blend over.
    void Clear() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 20, 30, 90, 255);
        SDL_RenderClear(renderer);
    }
    std::vector<std::uint8_t> Pixels() const {
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        // The copy takes whole rows by pitch, 640 bytes for 160 pixels of 4 bytes, so 120 rows
        // give 76800 bytes. Being a copy, it survives later drawing.
        return std::vector<std::uint8_t>(p, p + surface->pitch * surface->h);
    }
    // The largest difference of one channel between two pictures.
    static int Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int worst = 0;
        // The bytes are promoted to int before subtracting, so 10 against 250 gives 240 and does
        // not wrap. The loop follows the length of a, so b must be at least as long.
        for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        return worst;
    }
    // What the request looks like drawn directly.
    std::vector<std::uint8_t> Direct(const BakedImages::Request& r) {
        Clear();
        BakedImages::DrawDirect(renderer, r);
        return Pixels();
    }

    // The "rounded_shadow" picture nine-sliced into a box of 90 x 70 at (20, 15).
    BakedImages::Request Tile(std::uint8_t alpha) {
        const PictureTexture& pt = pictures->Get("rounded_shadow");
        // One slice width serves all four borders and the width serves as the height too, so this
        // relies on a square picture with equal slices.
        const int tw = pt.picture.bitmap.width, s = pt.picture.sliceLeft;
        BakedImages::Request r;
        r.texture = pt.texture;
        r.owner = &pt;
        r.r = 250, r.g = 240, r.b = 210, r.a = alpha;
        r.box = {20, 15, 90, 70};
        // Positions are relative to the box. The middle piece, for example, is 30 x 10 at (30, 30)
        // and lands on the screen at (50, 45), while its source is the stretchable centre of the
        // picture.
        const int xs[4] = {0, 30, 60, 90}, ys[4] = {0, 30, 40, 70};
        const int ss[4] = {0, s, tw - s, tw};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r.pieces.push_back({{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                                    {ss[col], ss[row], ss[col + 1] - ss[col], ss[row + 1] - ss[row]}});
        return r;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureTextures> pictures;
};

// Comparing after every frame covers both ways of drawing: the first frame, before anything is
// baked, and the later ones that use the baked texture. A channel may be off by 2 of 255 for
// rounding.
TEST_F(BakedImagesTest, ABakedPictureDrawsWhatTheDirectDrawingDoesFrameAfterFrame) {
    struct Case {
        const char* name;
        std::uint8_t alpha;
        bool opaque;
    } cases[] = {{"translucent pixels at full strength", 255, false},
                 {"translucent pixels, faded", 120, false},
                 {"an opaque picture faded", 90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BakedImages::Request r = Tile(c.alpha);
        if (c.opaque) {
            r.texture = pictures->Get("white").texture;
            r.pieces = {{{0, 0, 90, 70}, {0, 0, 4, 4}}};
            r.opaque = true;
        }
        const std::vector<std::uint8_t> expected = Direct(r);
        // A new cache for each case starts the bake count at zero and keeps one case's texture out
        // of the next.
        BakedImages baked(renderer);
        for (int frame = 0; frame < 3; ++frame) {
            Clear();
            baked.Draw(r);
            baked.EndFrame();
            EXPECT_LE(Difference(Pixels(), expected), 2) << "frame " << frame;
        }
        EXPECT_EQ(baked.bakes(), 1);
    }
}

TEST_F(BakedImagesTest, ATurnedPictureBakesToTheSamePixels) {
    const PictureTexture& pt = pictures->Get("circle");
    BakedImages::Request r;
    r.texture = pt.texture;
    r.owner = &pt;
    r.r = 255, r.g = 176, r.b = 32, r.a = 255;
    // A square turned by 30 degrees, as two triangles around (80, 60).
    const float c = 0.866f * 40, s = 0.5f * 40;
    const BakedImages::Vertex q[4] = {{80 - c + s, 60 - s - c, 0, 0}, {80 + c + s, 60 + s - c, 1, 0},
                                      {80 + c - s, 60 + s + c, 1, 1}, {80 - c - s, 60 - s + c, 0, 1}};
    std::vector<BakedImages::Vertex> triangles;
    for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(q[i]);
    // The box around them, the corners relative to it (as the renderer places them).
    r.box = {25, 5, 111, 111};
    for (auto& v : triangles) {
        v.x -= 25;
        v.y -= 5;
    }
    r.triangles = triangles;
    const std::vector<std::uint8_t> expected = Direct(r);
    BakedImages baked(renderer);
    for (int frame = 0; frame < 2; ++frame) {
        Clear();
        baked.Draw(r);
        baked.EndFrame();
    }
    EXPECT_EQ(baked.bakes(), 1);
    // Only the last frame is still on the surface, so this compares the baked drawing, not the
    // first direct one.
    EXPECT_LE(Difference(Pixels(), expected), 2);
}

TEST_F(BakedImagesTest, APictureMovedByWholePixelsKeepsItsBakedTexture) {
    BakedImages baked(renderer);
    BakedImages::Request r = Tile(255);
    for (int x : {20, 24, 31, 40}) {
        // Only the position changes, while size, pieces and colour stay. Four different positions
        // must therefore count as the same look and share one bake.
        r.box.x = x;
        Clear();
        baked.Draw(r);
        baked.EndFrame();
    }
    EXPECT_EQ(baked.bakes(), 1);
    // This copy has to come before Direct(r), which clears and redraws the same surface. The
    // request still holds the last position, x = 40, so both pictures show the same place.
    const std::vector<std::uint8_t> moved = Pixels();
    EXPECT_LE(Difference(moved, Direct(r)), 2);
}

TEST_F(BakedImagesTest, APictureIsBakedOnceItLooksTheSameOnTwoFramesInARow) {
    BakedImages baked(renderer);
    BakedImages::Request r = Tile(255);
    for (int frame = 0; frame < 5; ++frame) {  // just shown, then a scale tween: a new size every frame
        r.box.w = 90 + frame;
        // The last piece starts at x 60, so widening it along with the box keeps its right edge on
        // the box's edge: 60 + 34 = 94 on the fifth frame.
        r.pieces.back().dst.w = 30 + frame;
        baked.Draw(r);
        baked.EndFrame();
    }
    EXPECT_EQ(baked.bakes(), 0);
    baked.Draw(r);  // the same look as in the last frame
    baked.EndFrame();
    // A third draw of the same look must reuse the texture, so the count stays at one.
    baked.Draw(r);
    EXPECT_EQ(baked.bakes(), 1) << "settled, it is baked once";
}

TEST_F(BakedImagesTest, BakedTexturesStayWithinTheirCap) {
    BakedImages baked(renderer);
    BakedImages::Request r = Tile(255);
    r.box = {0, 0, 1200, 1200};  // 5.5 MiB each, drawn off to the side
    r.pieces = {{{0, 0, 1200, 1200}, {0, 0, 10, 10}}};
    // Only the addresses matter here: they give each picture an owner of its own.
    int owners[8] = {};
    for (int i = 0; i < 8; ++i) {
        r.r = static_cast<std::uint8_t>(10 * i);  // a new picture each frame
        r.owner = &owners[i];
        for (int frame = 0; frame < 2; ++frame) {  // baked on its second frame
            baked.Draw(r);
            baked.EndFrame();
        }
        // Three pictures of 5,760,000 bytes fit under 20 MiB (20,971,520 bytes) but four do not,
        // so from the fourth on older textures have to make room.
        EXPECT_LE(baked.bakedBytes(), 20u << 20);
    }
    // The cap limits what is kept, not what may be baked: every one of the eight pictures still
    // gets its bake.
    EXPECT_EQ(baked.bakes(), 8);
}

// The renderer fills the background gradient band by band: the stretched picture's colours.
TEST_F(BakedImagesTest, TheGradientFilledByRowsMatchesTheStretchedPicture) {
    TextCache text(renderer);
    UiRenderer ui(renderer, text, *pictures);
    Image gradient;
    gradient.sprite = "gradient";
    DrawItem item;
    item.graphic = &gradient;
    item.corners = {glm::vec2(0, 0), glm::vec2(0, kH), glm::vec2(kW, kH), glm::vec2(kW, 0)};
    item.localRect = Rect{-kW / 2.0f, -kH / 2.0f, kW, kH};
    item.color = Color(0.3f, 0.25f, 0.8f, 1.0f);
    ui.Draw({item}, kW, kH);
    const std::vector<std::uint8_t> filled = Pixels();

    const PictureTexture& pt = pictures->Get("gradient");
    BakedImages::Request r;
    r.texture = pt.texture;
    // The item's colour in bytes: 0.3 * 255 = 76.5 rounds to 77, 0.25 * 255 = 63.75 to 64, and 0.8
    // * 255 is 204.
    r.r = 77, r.g = 64, r.b = 204, r.a = 255;
    r.box = {0, 0, kW, kH};
    r.pieces = {{{0, 0, kW, kH}, {0, 0, pt.picture.bitmap.width, pt.picture.bitmap.height}}};
    EXPECT_LE(Difference(filled, Direct(r)), 3);
}

}  // namespace
}  // namespace tilvora::sdl
