// Draws hand-made draw items with the software renderer and reads the pixels back.
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/widgets/graphic.h"
#include "platform/sdl/picture_textures.h"
#include "platform/sdl/text_cache.h"
#include "platform/widgets/text.h"

namespace tilvora::sdl {
namespace {

// Draw items use world coordinates with y up, while the surface counts rows from the top. On this
// 200 x 100 picture, world y lands near row 100 - y, which is how the probe points below are
// chosen.
class SoftwareRender : public ::testing::Test {
protected:
    static constexpr int kW = 200, kH = 100;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        text = std::make_unique<TextCache>(renderer);
        pictures = std::make_unique<PictureTextures>(renderer);
        // The UI renderer is given the two caches by reference, so it is built after them and
        // released before them. The caches in turn go before the SDL renderer that their textures
        // belong to.
        ui = std::make_unique<UiRenderer>(renderer, *text, *pictures);
    }
    void TearDown() override {
        ui.reset();
        pictures.reset();
        text.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // An item covering a world rectangle (y up), unrotated.
    static DrawItem Item(const Graphic& g, Rect r, Color c) {
        DrawItem item;
        item.graphic = &g;
        // The corners run from bottom left to top left, top right and bottom right. The local
        // rectangle has the same size but is centred on the origin.
        item.corners = {glm::vec2(r.x, r.y), glm::vec2(r.x, r.y + r.height),
                        glm::vec2(r.x + r.width, r.y + r.height), glm::vec2(r.x + r.width, r.y)};
        item.localRect = Rect{-r.width / 2, -r.height / 2, r.width, r.height};
        item.color = c;
        return item;
    }

    // Pixel at surface coordinates (y down) as 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint32_t argb;
        // Rows are found by pitch in bytes, and copying the four bytes avoids reading them through
        // a pointer of another type. The alpha is then masked off.
        std::memcpy(&argb, row + x * 4, 4);
        return argb & 0xFFFFFF;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<PictureTextures> pictures;
    std::unique_ptr<UiRenderer> ui;
};

TEST_F(SoftwareRender, WorldYUpLandsAtTheBottomOfThePicture) {
    Image image;
    // World y 0 to 20 becomes rows 80 to 99, so row 95 is inside and row 5 is not. Column 60 lies
    // past the right edge at 50.
    ui->Draw({Item(image, Rect{0, 0, 50, 20}, Color(1, 0, 0, 1))}, kW, kH, Color(0, 0, 0, 1));
    EXPECT_EQ(Pixel(10, kH - 5), 0xFF0000u);  // bottom-left corner of the screen
    EXPECT_EQ(Pixel(10, 5), 0x000000u);
    EXPECT_EQ(Pixel(60, kH - 5), 0x000000u);
}

TEST_F(SoftwareRender, TintAndAlphaBlendOverTheBackground) {
    Image image;
    ui->Draw({Item(image, Rect{0, 0, kW, kH}, Color(0, 0, 1, 0.5f))}, kW, kH, Color(1, 0, 0, 1));
    // Half of full blue over full red leaves about 128 in each of the two channels. The tolerance
    // of 2 allows for rounding in the blend.
    std::uint32_t p = Pixel(100, 50);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 128, 2);
    EXPECT_NEAR(static_cast<int>(p & 255), 128, 2);
}

TEST_F(SoftwareRender, LaterItemsDrawOnTop) {
    Image under, over;
    // The items overlap from x 50 to 99. Column 75 is covered by both and has to show the later
    // one, while column 25 has only the first.
    ui->Draw({Item(under, Rect{0, 0, 100, 100}, Color(1, 0, 0, 1)), Item(over, Rect{50, 0, 100, 100}, Color(0, 1, 0, 1))},
             kW, kH, Color(0, 0, 0, 1));
    EXPECT_EQ(Pixel(25, 50), 0xFF0000u);
    EXPECT_EQ(Pixel(75, 50), 0x00FF00u);
}

TEST_F(SoftwareRender, ClipRestrictsDrawingToTheMask) {
    Image image;
    DrawItem item = Item(image, Rect{0, 0, kW, kH}, Color(1, 1, 1, 1));
    // The clip is in world coordinates too, so it keeps rows 50 to 99. The third probe shares a
    // column with the first but lies above the clip, which would catch a clip that was not
    // flipped.
    item.clip = Rect{0, 0, 100, 50};  // the lower-left quarter
    ui->Draw({item}, kW, kH, Color(0, 0, 0, 1));
    EXPECT_EQ(Pixel(50, 75), 0xFFFFFFu);
    EXPECT_EQ(Pixel(150, 75), 0x000000u);
    EXPECT_EQ(Pixel(50, 25), 0x000000u);
}

TEST_F(SoftwareRender, SlicedCornersStayRoundAndTheMiddleStaysFull) {
    Image image;
    image.sprite = "rounded";
    ui->Draw({Item(image, Rect{0, 0, kW, kH}, Color(1, 1, 1, 1))}, kW, kH, Color(0, 0, 0, 1));
    // The two probes on row 1 together show that the corners kept their shape: the corner itself
    // is empty, yet the edge halfway along is full.
    EXPECT_EQ(Pixel(1, 1), 0x000000u);          // the corner is cut away
    EXPECT_EQ(Pixel(100, 50), 0xFFFFFFu);
    EXPECT_EQ(Pixel(100, 1), 0xFFFFFFu);        // the straight top edge
}

TEST_F(SoftwareRender, RadialFillCoversItsShare) {
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillAmount = 0.5f;
    image.fillOrigin = 2;  // from the top, clockwise: the right half
    // The item's centre is at (100, 50), so the probes mirror each other at 30 pixels to the right
    // and left of it.
    ui->Draw({Item(image, Rect{50, 0, 100, 100}, Color(1, 1, 1, 1))}, kW, kH, Color(0, 0, 0, 1));
    EXPECT_EQ(Pixel(130, 30), 0xFFFFFFu);
    EXPECT_EQ(Pixel(70, 30), 0x000000u);
}

struct RadialCase {
    const char* name;
    const char* sprite;
    float amount;
    int origin;
    bool clockwise;
    // Probes in surface pixels (y down) of a 100 x 100 item at x 50..150.
    int filledX, filledY, emptyX, emptyY;
};

TEST_F(SoftwareRender, RadialFillOfEveryOriginAndDirectionCoversItsShare) {
    // Angles start at the origin side. From the bottom clockwise, 70 % is 252 degrees: past the
    // left (90) and the top (180), ending 18 degrees short of the right. The probe (60, 50) is at
    // 90 degrees and filled, while (140, 60) is at about 284 and empty.
    const RadialCase cases[] = {
        {"from the bottom, clockwise, 70 %", "", 0.7f, 0, true, 60, 50, 140, 60},
        {"from the bottom, counter-clockwise, 25 %", "", 0.25f, 0, false, 120, 80, 80, 80},
        {"from the top, clockwise, 50 %", "", 0.5f, 2, true, 130, 30, 70, 30},
        {"from the right, clockwise, 25 %", "", 0.25f, 1, true, 120, 80, 120, 20},
        {"a picture, 70 %", "circle", 0.7f, 0, true, 70, 50, 130, 60},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.sprite = c.sprite;
        image.type = Image::Type::Filled;
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillAmount = c.amount;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        ui->Draw({Item(image, Rect{50, 0, 100, 100}, Color(1, 1, 1, 1))}, kW, kH, Color(0, 0, 0, 1));
        EXPECT_EQ(Pixel(c.filledX, c.filledY), 0xFFFFFFu);
        EXPECT_EQ(Pixel(c.emptyX, c.emptyY), 0x000000u);
    }
}

TEST(Fonts, DejaVuCoversTurkishAndCyrillic) {
    // Loading fonts and asking for glyphs needs no textures, so this cache does without a
    // renderer.
    TextCache probe(nullptr);
    ASSERT_TRUE(probe.LoadFonts({}));
    for (bool bold : {false, true}) {
        TTF_Font* font = probe.Font(40, bold);
        ASSERT_NE(font, nullptr);
        // A UTF-32 string yields one whole character per step, where UTF-8 would yield single
        // bytes of the Turkish and Cyrillic letters.
        for (char32_t c : std::u32string(U"AzİıŞşĞğÇçÖöÜüЖжЁёЩщЮюЯя")) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << static_cast<int>(c);
        }
    }
}

TEST_F(SoftwareRender, TextIsRenderedOnceAndReused) {
    ASSERT_TRUE(text->LoadFonts({}));
    Text label;
    label.text = "Şifre ёж";
    label.fontSize = 30;
    for (int frame = 0; frame < 3; ++frame)
        ui->Draw({Item(label, Rect{0, 0, kW, kH}, Color(1, 1, 1, 1))}, kW, kH, Color(0, 0, 0, 1));
    // Three frames with the same text, size and box must share one rendering, or every frame would
    // pay for rasterising the text again.
    EXPECT_EQ(text->RenderCount(), 1);
    // Something light was drawn in the top-left, where the text sits.
    int lit = 0;
    // Only the top 40 rows are searched, so text placed lower in the box would fail. Soft edge
    // pixels count as well, as anything not black does.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < kW; ++x) lit += Pixel(x, y) != 0;
    EXPECT_GT(lit, 50);
}

TEST_F(SoftwareRender, MeasurerWrapsAtSpaces) {
    ASSERT_TRUE(text->LoadFonts({}));
    TtfTextMeasurer measurer(*text);
    glm::vec2 one = measurer.Measure("Proveri slova", TextStyle{30, false, 1}, 0);
    // Seventy percent of the one-line width cannot hold both words, so the text has to break at
    // the space. The result is narrower and, with two lines, more than one and a half times as
    // high.
    glm::vec2 wrapped = measurer.Measure("Proveri slova", TextStyle{30, false, 1}, one.x * 0.7f);
    EXPECT_LT(wrapped.x, one.x);
    EXPECT_GT(wrapped.y, one.y * 1.5f);
    // A line break in the text counts even with a width of 0, which turns off wrapping only.
    glm::vec2 two = measurer.Measure("a\nb", TextStyle{30, false, 1}, 0);
    EXPECT_GT(two.y, one.y * 1.5f);
}

// What layout measures is what is drawn: the measurer and the texture break a text into
// the same lines, so a best-fit size that fits when measured fits when drawn.
struct WrapCase {
    const char* text;
    int size;
    int width;  // 0: no wrapping
};

TEST_F(SoftwareRender, AWrappedTextIsDrawnAsLargeAsItWasMeasured) {
    ASSERT_TRUE(text->LoadFonts({}));
    TtfTextMeasurer measurer(*text);
    // The table mixes what could make two line breakers disagree: long words without a space, line
    // breaks in the text, double, leading and trailing spaces, accented and Cyrillic letters, and
    // a width of only 5 pixels.
    const WrapCase cases[] = {
        {"Proveri slova", 30, 0},
        {"Proveri slova", 30, 120},
        {"Proveri slova", 30, 400},
        {"a\nb", 30, 0},
        {"a\nb", 30, 200},
        {"Lebensmittelgeschäfte", 40, 300},
        {"Lebensmittelgeschäfte", 40, 0},
        {"Donaudampfschifffahrt Kapitän", 40, 300},
        {"Geschwindigkeitsbegrenzung", 48, 420},
        {"Herzlichen Glückwunsch zum Abschluss", 44, 380},
        {"Tebrikler! Bölümü tamamladınız", 44, 360},
        {"Поздравляем! Уровень пройден", 44, 360},
        {"Достопримечательности", 50, 400},
        {"Félicitations, niveau terminé", 40, 300},
        {"¡Felicidades! Nivel completado", 40, 300},
        {"Parabéns! Nível concluído", 40, 260},
        {"Complimenti! Livello completato", 40, 280},
        {"You have found the word! Just try another combination", 36, 500},
        {"You have found the word! Just try another combination", 36, 260},
        {"one two three four five six seven eight nine ten", 30, 200},
        {"word  with  double  spaces", 30, 180},
        {" leading space", 30, 150},
        {"trailing space ", 30, 150},
        {"x", 30, 5},
        {"Verkehrsinfrastrukturfinanzierung ist teuer", 36, 330},
        {"Rate us\nplease", 40, 150},
        {"Kategorien und Stufen", 60, 250},
        {"Nächstes tägliches Rätsel in", 42, 340},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " at " << c.size << " px in " << c.width);
        const glm::vec2 measured = measurer.Measure(c.text, TextStyle{static_cast<float>(c.size), false, 1},
                                                    static_cast<float>(c.width));
        // The texture is asked for with the same text, size and width as the measurement, so any
        // difference comes from how the two break or measure lines.
        const TextTexture* drawn = text->Get(c.text, c.size, false, c.width, TextAlign::Centre);
        ASSERT_NE(drawn, nullptr);
        // One line more or less changes the height by a whole line, so the height must match
        // exactly. The width may differ by one pixel.
        EXPECT_EQ(drawn->height, static_cast<int>(measured.y));
        EXPECT_LE(std::abs(drawn->width - static_cast<int>(measured.x)), 1);
    }
}

}  // namespace
}  // namespace tilvora::sdl
