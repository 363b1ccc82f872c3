// Spending and earning hints; revealed letters that outlive a visit of the level.
#include <gtest/gtest.h>

#include "core_scene.h"

namespace tilvora {
namespace {

using test::CoreTest;
using Hints = std::vector<BoardState::HintLetter>;

// Checks how DisplayNextHint() picks a letter, what it costs and what remains of it later. Each
// hint reveals the first hidden letter of the next word that is not found, starting at
// nextHintIndex and going round the words. Revealed letters are kept in the board state as pairs
// of word index and letter index, and the grid tiles follow them.
class HintTest : public CoreTest {
protected:
    bool Displayed(const std::u16string& word, std::size_t letter) {
        return grid->allGridTiles.at(word).at(letter).displayed;
    }
};

TEST_F(HintTest, ThreeHintsRevealTheFirstLetterOfEachWordInTurn) {
    Boot();
    gm->StartLevel("Animals", 1);  // CAT DOG EEL
    TakeSounds();
    for (int i = 0; i < 3; ++i) gm->DisplayNextHint();
    EXPECT_EQ(gm->CurrentHints(), 0);
    // {1, 0} is word 1, letter 0, the D of DOG; the save file writes the same pair as "1,0".
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown, (Hints{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"hint", "hint", "hint"}));
    EXPECT_TRUE(Displayed(u"DOG", 0));
    EXPECT_NE(ReadSave().find(R"("hintLetters":["0,0","1,0","2,0"])"), std::string::npos);
}

struct HintOrderCase {
    const char* name;
    int nextHintIndex;
    std::vector<int> found;  // positions traced before the hints
    Hints revealed;
    int nextAfter;
};

class HintOrderTest : public HintTest, public ::testing::WithParamInterface<HintOrderCase> {};

TEST_P(HintOrderTest, HintsGoThroughTheWordsInTurnFromNextHintIndex) {
    const HintOrderCase& c = GetParam();
    Boot();
    gm->StartLevel("Animals", 1);  // CAT DOG EEL
    if (!c.found.empty()) Trace(c.found);
    Settle();
    // Replaces the fixture's 3 hints, as both cases spend four.
    GameManagerTestPeer::SetHints(*gm, 10);
    // Set after the trace, so that each case begins at a known word whatever happened before.
    gm->ActiveBoardState()->nextHintIndex = c.nextHintIndex;
    for (std::size_t i = 0; i < c.revealed.size(); ++i) gm->DisplayNextHint();
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown, c.revealed);
    EXPECT_EQ(gm->ActiveBoardState()->nextHintIndex, c.nextAfter);
    EXPECT_EQ(gm->CurrentHints(), 10 - static_cast<int>(c.revealed.size()));
}

// In the first case the index runs 2, 0, 1, 2, and EEL, reached again, gives its second letter. In
// the second CAT is found, so DOG and EEL alternate; the index still ends at 0, because a found
// word is skipped when the next hint is asked for, not when the index moves on.
INSTANTIATE_TEST_SUITE_P(
    Levels, HintOrderTest,
    ::testing::Values(HintOrderCase{"FromTheThirdWordWrapping", 2, {}, {{2, 0}, {0, 0}, {1, 0}, {2, 1}}, 0},
                      HintOrderCase{"AFoundWordIsPassedOver", 0, {0, 1, 2}, {{1, 0}, {2, 0}, {1, 1}, {2, 1}}, 0}),
    [](const ::testing::TestParamInfo<HintOrderCase>& p) { return std::string(p.param.name); });

TEST_F(HintTest, WithoutHintsNothingIsRevealedPlayedOrSaved) {
    Boot();
    gm->StartLevel("Animals", 1);
    GameManagerTestPeer::SetHints(*gm, 0);
    // A save still being written could put the file back after the removal below.
    gm->WaitForSaves();
    std::filesystem::remove(savePath());
    TakeSounds();
    gm->DisplayNextHint();
    EXPECT_TRUE(gm->ActiveBoardState()->hintLettersShown.empty());
    EXPECT_TRUE(TakeSounds().empty());
    gm->WaitForSaves();
    EXPECT_FALSE(files::FileExists(savePath()));
}

TEST_F(HintTest, WhenEveryLetterIsShownNothingIsSpent) {
    Boot();
    gm->StartLevel("Animals", 0);  // AT CAT: five letters
    GameManagerTestPeer::SetHints(*gm, 10);
    // The sixth call finds no hidden letter among the five of AT and CAT and is free: 10 - 5 = 5.
    for (int i = 0; i < 6; ++i) gm->DisplayNextHint();
    EXPECT_EQ(gm->CurrentHints(), 5);
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown.size(), 5u);
}

TEST_F(HintTest, ALetterOfAWordFoundLaterStaysRevealed) {
    Boot();
    gm->StartLevel("Animals", 1);
    gm->DisplayNextHint();  // C of CAT
    Trace({0, 1, 2});
    Settle();
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown, (Hints{{0, 0}}));
}

TEST_F(HintTest, LeavingAndEnteringALevelShowsTheSameLettersForFree) {
    Boot();
    gm->StartLevel("Animals", 1);
    gm->DisplayNextHint();
    gm->DisplayNextHint();
    gm->StartLevel("Colors", 0);
    gm->StartLevel("Animals", 1);
    // Two of the 3 hints were spent before leaving; coming back neither charges again nor reveals
    // a further letter.
    EXPECT_EQ(gm->CurrentHints(), 1);
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown, (Hints{{0, 0}, {1, 0}}));
    EXPECT_TRUE(Displayed(u"CAT", 0));
    EXPECT_TRUE(Displayed(u"DOG", 0));
    EXPECT_FALSE(Displayed(u"EEL", 0));
}

TEST_F(HintTest, WithoutABoardNothingHappens) {
    Boot();
    gm->DisplayNextHint();
    EXPECT_EQ(gm->CurrentHints(), 3);
}

TEST_F(HintTest, AddHintAddsOneAndSaves) {
    Boot();
    gm->AddHint();
    EXPECT_EQ(gm->CurrentHints(), 4);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test;
    // currentHints is the first key of the file.
    EXPECT_EQ(ReadSave().rfind(R"({"currentHints":4,)", 0), 0u);
}

}  // namespace
}  // namespace tilvora
