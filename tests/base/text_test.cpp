#include "base/text.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

TEST(Text, RoundTripsTurkishGermanAndCyrillic) {
    for (std::string s : {"İIıi", "ÄÖÜSS", "ЖИВОТНЫЕ", "Ñandú", ""}) {
        EXPECT_EQ(ToUtf8(ToUtf16(s)), s);
    }
    EXPECT_EQ(ToUtf16("İ"), std::u16string(1, u'\u0130'));
}

TEST(Text, InvalidBytesBecomeReplacementCharacter) {
    EXPECT_EQ(ToUtf16("A\xff" "B"), u"A\uFFFDB");
}

TEST(Text, PositionalPlaceholders) {
    EXPECT_EQ(Format("{0} {1}", "LEVEL", "3"), "LEVEL 3");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(Format("{2} {x} {", "a"), "{2} {x} {");
}

TEST(Text, SplitKeepsEmptyParts) {
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace tilvora
