/*
 * Pins down the text helpers by example: UTF-8 to UTF-16 and back, numbered placeholders,
 * splitting, trimming, strict number parsing and upper case by language.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

TEST(Text, RoundTripsTurkishGermanAndCyrillic) {
    for (std::string s : {"İIıi", "ÄÖÜSS", "ЖИВОТНЫЕ", "Ñandú", ""}) {
        EXPECT_EQ(ToUtf8(ToUtf16(s)), s);
    }
    // Two bytes in UTF-8, but a single UTF-16 unit.
    EXPECT_EQ(ToUtf16("İ"), std::u16string(1, u'\u0130'));
}

TEST(Text, InvalidBytesBecomeReplacementCharacter) {
    // The literal is in two pieces because B is a hex digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(ToUtf16("A\xff" "B"), u"A\uFFFDB");
}

TEST(Text, PositionalPlaceholders) {
    EXPECT_EQ(Format("{0} {1}", "LEVEL", "3"), "LEVEL 3");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Nothing here can be filled: index 2 has no argument, x is not a number and the last brace is
    // never closed. All three stay as written instead of failing.
    EXPECT_EQ(Format("{2} {x} {", "a"), "{2} {x} {");
}

TEST(Text, SplitKeepsEmptyParts) {
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
}

TEST(Text, TrimDropsSpacesTabsAndLineEnds) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim(" \n "), "");
}

TEST(Text, WholeNumbersOnly) {
    EXPECT_EQ(ParseWholeInteger("-42"), -42);
    EXPECT_EQ(ParseWholeInteger("12x"), std::nullopt);
    EXPECT_EQ(ParseWholeInteger(""), std::nullopt);
    // Too large for 64 bits; the result is empty, not a clamped value.
    EXPECT_EQ(ParseWholeInteger("99999999999999999999"), std::nullopt);
    EXPECT_EQ(ParseWholeDouble("0.25"), 0.25);
    EXPECT_EQ(ParseWholeDouble("1e999"), std::nullopt);
    EXPECT_EQ(ParseWholeDouble("nan"), std::nullopt);
    // Even one trailing space refuses the number, so callers must trim first.
    EXPECT_EQ(ParseWholeDouble("0.5 "), std::nullopt);
}

TEST(UpperCase, FollowsTheLanguagesRules) {
    struct Case {
        const char* lang;
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"en", "Change Language", "CHANGE LANGUAGE"},
        {"tr", "Dil seçin: iyi ılık", "DİL SEÇİN: İYİ ILIK"},
        {"en", "iyi ılık", "IYI ILIK"},  // dotless i is I everywhere; dotted i only in Turkish
        {"pt", "sim / Não", "SIM / NÃO"},
        {"de", "Straße", "STRASSE"},
        {"fr", "déjà vu, œuvre", "DÉJÀ VU, ŒUVRE"},
        {"ru", "да, нет, ёж", "ДА, НЕТ, ЁЖ"},
        {"en", "12:05 (ok)", "12:05 (OK)"},
    };
    // The result may be longer than the input, as ß becomes SS.
    for (const Case& c : cases) EXPECT_EQ(UpperCase(c.text, c.lang), c.upper) << c.lang << " " << c.text;
}

}  // namespace
}  // namespace tilvora
