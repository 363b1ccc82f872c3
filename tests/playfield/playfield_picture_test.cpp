// Draws the play field mid-level with the software renderer: a traced word with its
// line, a revealed hint letter and a found word on the grid. The picture is written
// to the test's working folder (playfield_midlevel.png) for a look; the checks read a
// few pixels of the looks that matter.
#include <SDL.h>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "platform/sdl/picture_textures.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_cache.h"
#include "playfield_fixture.h"

namespace tilvora {
namespace {

using test::MakeBoardState;
using test::PlayfieldTest;

class PlayfieldPicture : public PlayfieldTest {
protected:
    void TearDown() override {
        ui.reset();
        pictures.reset();
        text.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    void Draw() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        text = std::make_unique<sdl::TextCache>(renderer);
        text->LoadFonts({});
        pictures = std::make_unique<sdl::PictureTextures>(renderer);
        ui = std::make_unique<sdl::UiRenderer>(renderer, *text, *pictures);
        ui->Draw(engine().CollectDrawList(), 1080, 1920, Rgba(30, 24, 72));
        sdl::SaveScreenshot(renderer, "playfield_midlevel.png");
    }

    // Pixel at a world point (y up) as 0xRRGGBB.
    std::uint32_t Pixel(glm::vec2 world) const {
        const int x = static_cast<int>(world.x), y = 1920 - 1 - static_cast<int>(world.y);
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint32_t argb;
        std::memcpy(&argb, row + x * 4, 4);
        return argb & 0xFFFFFF;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::TextCache> text;
    std::unique_ptr<sdl::PictureTextures> pictures;
    std::unique_ptr<sdl::UiRenderer> ui;
};

TEST_F(PlayfieldPicture, MidLevelShowsTheTraceTheHintAndTheFoundWord) {
    BoardState state = MakeBoardState({u"CAT", u"DOG", u"EMU"}, {u"CAT", u"DOG", u"EMU"});
    state.hintLettersShown = {{1, 0}};  // the D of DOG
    SetupBoth(state);
    board().OnWordFound.AddListener([this](const std::u16string& word, const std::vector<LetterTile*>& tiles, bool) {
        grid().FoundWord(word, tiles, nullptr);
    });
    Touch({0, 1, 2});
    board().TrySelectWord();
    Frames(40);  // the flight ends
    Touch({6, 4, 5});  // E, O, G: a trace in progress
    Frames();
    Draw();

    const std::uint32_t amber = 0xFFB300, cream = 0xFFF3D6;
    // A point on the tile, off its letter and off the line.
    const float quarter = board().currentTileSize * 0.3f;
    EXPECT_EQ(Pixel(TileCentre(6) + glm::vec2(-quarter, quarter)), amber);
    EXPECT_EQ(Pixel(TileCentre(3) + glm::vec2(-quarter, quarter)), cream);
    EXPECT_EQ(Pixel(TileCentre(8) + glm::vec2(-quarter, quarter)), cream);
    // The flown C sits on its slot, cream.
    const glm::vec2 slot(grid().allGridTiles.at(u"CAT")[0].gridTileObject->transform()->position());
    EXPECT_EQ(Pixel(slot + glm::vec2(-20, 20)), cream);
}

}  // namespace
}  // namespace tilvora
