// Board files with a wrong tile count: the level start is refused with one logged error
// naming the file, and the level on the board stays as it was and still plays.
#include <gtest/gtest.h>

#include <string>

#include "core/core_scene.h"

namespace tilvora {
namespace {

struct WrongTileCount {
    const char* category;
    const char* logged;
};

class WrongTileCountTest : public test::CoreTest, public ::testing::WithParamInterface<WrongTileCount> {};

TEST_P(WrongTileCountTest, IsRefusedWithALoggedErrorAndThePlayGoesOn) {
    Boot();
    gm->StartLevel("Animals", 0);
    const BoardState* before = gm->ActiveBoardState();
    ASSERT_NE(before, nullptr);
    const std::string savedBefore = ReadSave();

    log::Capture capture;
    gm->StartLevel(GetParam().category, 0);
    ASSERT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_NE(capture.Entries()[0].message.find(GetParam().logged), std::string::npos) << capture.Entries()[0].message;
    EXPECT_EQ(gm->ActiveBoardState(), before) << "the board in play is kept";
    EXPECT_EQ(gm->SavedBoardStates().size(), 1u) << "no record of the refused level";
    EXPECT_EQ(ReadSave(), savedBefore) << "nothing is saved";

    Trace({test::kAtCatA, test::kAtCatT});
    Settle();
    EXPECT_TRUE(gm->ActiveBoardState()->foundWords[0]) << "the kept board still plays";
}

INSTANTIATE_TEST_SUITE_P(Boards, WrongTileCountTest,
                         ::testing::Values(WrongTileCount{"Short", "en/Short_0"}, WrongTileCount{"Long", "en/Long_0"}),
                         [](const ::testing::TestParamInfo<WrongTileCount>& p) {
                             return std::string(p.param.category);
                         });

}  // namespace
}  // namespace tilvora

namespace tilvora {
namespace {

// Board text the save file cannot hold: a level whose words or letters it would write
// as `"words":["C"T",...]` (the save file has no escapes) does not start, so nothing of
// it is ever saved, and the board in play goes on.
struct UnsafeText {
    const char* category;
    const char* logged;
};

class UnsafeBoardTextTest : public test::CoreTest, public ::testing::WithParamInterface<UnsafeText> {};

TEST_P(UnsafeBoardTextTest, TheLevelDoesNotStartAndNothingIsSaved) {
    Boot();
    gm->StartLevel("Animals", 0);
    const BoardState* before = gm->ActiveBoardState();
    const std::string savedBefore = ReadSave();

    log::Capture capture;
    gm->StartLevel(GetParam().category, 0);
    ASSERT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_NE(capture.Entries()[0].message.find(GetParam().logged), std::string::npos) << capture.Entries()[0].message;
    EXPECT_EQ(gm->ActiveBoardState(), before);
    EXPECT_EQ(ReadSave(), savedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, UnsafeBoardTextTest,
    ::testing::Values(UnsafeText{"Quoted", R"(the word "C\"T" holds a double quote, which the save file cannot hold)"},
                      UnsafeText{"Control", "the word \"C<U+0001>T\" holds the control character U+0001"}),
    [](const ::testing::TestParamInfo<UnsafeText>& p) { return std::string(p.param.category); });

}  // namespace
}  // namespace tilvora
