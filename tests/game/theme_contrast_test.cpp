// Contrast of every text colour of the theme against the colour it stands on.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/theme.h"

namespace tilvora {
namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// A translucent colour laid over an opaque one.
Color Over(Color top, Color under) {
    return Color(glm::vec3(top) * top.a + glm::vec3(under) * (1 - top.a), 1);
}

float Contrast(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(ThemeContrast, KnownPairsGiveTheirRatios) {
    EXPECT_NEAR(Contrast(theme::kWhite, Hex(0x000000)), 21.0f, 0.01f);
    EXPECT_NEAR(Contrast(Hex(0x777777), theme::kWhite), 4.48f, 0.01f);
    // The finding that started it: white letters on amber.
    EXPECT_NEAR(Contrast(theme::kWhite, theme::kAmber), 1.83f, 0.01f);
}

TEST(ThemeContrast, EveryTextReachesItsLimit) {
    for (const theme::TextOnGround& pair : theme::kTextOnGround) {
        Color ground = Over(pair.ground, Over(pair.over, theme::kBackgroundDeep));
        Color text = Over(pair.text, ground);
        float limit = pair.large ? 3.0f : 4.5f;
        EXPECT_GE(Contrast(text, ground), limit) << pair.what;
    }
}

// The states a player must tell apart on the board and in the answer rows differ in
// lightness too, not only in hue: 1.3:1 or more between every two of them.
TEST(ThemeContrast, TileStatesDifferInGreyScale) {
    struct State {
        const char* name;
        Color fill;
    };
    const State states[] = {{"untraced", theme::kCream},
                            {"traced", theme::kAmber},
                            {"hint letter", theme::kHintLetter},
                            {"empty slot", Over(theme::kAnswerSlot, theme::kBackground)}};
    for (const State& a : states)
        for (const State& b : states) {
            if (&a >= &b) continue;
            EXPECT_GE(Contrast(a.fill, b.fill), 1.3f) << a.name << " / " << b.name;
        }
}

TEST(ThemeContrast, SmallestTextIsLegibleOnTheSmallestScreen) {
    EXPECT_GE(theme::kFontMinimum * theme::kSmallestScreenScale, 14.0f);
}

}  // namespace
}  // namespace tilvora
