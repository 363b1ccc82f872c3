/*
 * Checks the judgement of whether a board is fit to ship. Each test loads a board from its
 * one-line text, and some then damage it in memory. FindWordChains gives the tile indexes of each
 * word, FindRejectedOrder plays those chains in different orders, and CheckShippableBoard answers
 * with the first fault as text, or with nothing for a fit board.
 */
#include "board/board_check.h"

#include <gtest/gtest.h>

#include <string>

#include "board/board_file.h"

namespace tilvora {
namespace {

// A line that does not parse fails the test with the parser's error, yet an empty board is
// returned so that the empty result is not dereferenced.
WordBoard Load(const std::string& line) {
    WordBoardParse parse = ParseWordBoard(line);
    EXPECT_TRUE(parse.board) << parse.error;
    return parse.board ? std::move(*parse.board) : WordBoard();
}

TEST(FindWordChains, FindsAChainPerWordThatUsesEveryLetterOnce) {
    // RED down the left column, TAN and SKY weaving through the rest.
    const WordBoard board = Load("Colors_0,3,RED_TAN_SKY,11R11T11A11E11S11N11D11K11Y");
    const auto chains = FindWordChains(board);
    ASSERT_TRUE(chains);
    ASSERT_EQ(chains->size(), 3u);
    // An index is row * 3 + column. The rows are RTA, ESN and DKY, so the left column R, E, D is
    // 0, 3, 6.
    EXPECT_EQ((*chains)[0], (std::vector<int>{0, 3, 6}));
    EXPECT_EQ((*chains)[1], (std::vector<int>{1, 2, 5}));
    EXPECT_EQ((*chains)[2], (std::vector<int>{4, 7, 8}));
}

TEST(FindWordChains, NeedsAnExactCoverNotJustSpellings) {
    // Each word can be spelled, but only by sharing the one A.
    EXPECT_FALSE(FindWordChains(Load("X_0,3,AT_TA,11T11A11T00000000000000011X")));
    // The letters spell nothing of the second word.
    EXPECT_FALSE(FindWordChains(Load("X_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11X")));
}

struct FaultCase {
    const char* name;
    const char* line;
    const char* reason;  // nullptr: the board is fit
};

TEST(CheckShippableBoard, NamesTheFirstFault) {
    // Faults are caught in different ways. "A letter short" ends in the tile 000, leaving 8
    // letters for 3 + 3 + 3 = 9. "Untraceable" has the right count, but its last row is SYK, where
    // S and K are not neighbours. In "an empty word" the double separator yields RED, an empty
    // word and TANSKY, and words are numbered from 1 in the message.
    const FaultCase cases[] = {
        {"fit", "Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y", nullptr},
        {"the AT/CAT board", "Animals_0,3,AT_CAT,11A11T00000000000011C11A11T", nullptr},
        {"a word twice", "X_0,3,RED_RED_SKY,11R11E11D11R11E11D11S11K11Y",
         "word \"RED\" appears twice; finding it once marks both, so the level cannot end"},
        {"an empty word", "X_0,3,RED__TANSKY,11R11E11D11T11A11N11S11K11Y", "word 2 is empty: two separators in a row"},
        {"a letter short", "X_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K000", "8 letters on the board for 9 letters of words"},
        {"untraceable", "X_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11Y11K",
         "the words cannot be traced on the letters using every letter exactly once"},
        {"a rejected order", "X_0,3,AB_BA_AABBA,11A11A11A11A11B11B11B11B11A",
         "finding the words in the order BA takes \"BA\" back"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> reason = CheckShippableBoard(Load(c.line));
        // A fit board has no reason to compare, so the case ends here.
        if (!c.reason) {
            EXPECT_FALSE(reason) << *reason;
            continue;
        }
        ASSERT_TRUE(reason);
        EXPECT_EQ(*reason, c.reason);
    }
}

TEST(CheckShippableBoard, ThirteenWordsCanNeverBeCompleted) {
    std::string line = "X_0,6,A_B_C_D_E_F_G_H_I_J_K_L_M,";
    for (char c = 'A'; c <= 'M'; ++c) line += std::string("11") + c;
    // The 13 letters leave 23 of the 36 tiles, filled as unused so that the tile count matches the
    // size and the word count is the fault reported.
    for (int i = 13; i < 36; ++i) line += "000";
    EXPECT_EQ(CheckShippableBoard(Load(line)), "13 words; a board of more than 12 can never be completed");
}

TEST(CheckShippableBoard, TheTileCountMustMatchTheSize) {
    WordBoard board = Load("Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y");
    // Removed after loading because the parser itself refuses a line with the wrong number of
    // tiles.
    board.wordTiles.pop_back();
    EXPECT_EQ(CheckShippableBoard(board), "8 tiles for a board of size 3 (expected 9)");
}

TEST(CheckShippableBoard, AWordWithASeparatorOfTheFileIsRefused) {
    WordBoard board = Load("Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y");
    // Set in memory, since in the text a comma would end the field and an underscore would split
    // the word.
    board.words[2] = u"S,Y";
    EXPECT_EQ(CheckShippableBoard(board), "word \"S,Y\" contains \",\"");
    board.words[2] = u"S_Y";
    EXPECT_EQ(CheckShippableBoard(board), "word \"S_Y\" contains \"_\"");
}

TEST(FindRejectedOrder, EveryOrderOfAFewWordsIsPlayed) {
    const WordBoard fit = Load("Colors_0,3,RED_TAN_SKY,11R11E11D11T11A11N11S11K11Y");
    EXPECT_FALSE(FindRejectedOrder(fit, *FindWordChains(fit), 1));

    const WordBoard unfit = Load("X_0,3,AB_BA_AABBA,11A11A11A11A11B11B11B11B11A");
    const auto rejected = FindRejectedOrder(unfit, *FindWordChains(unfit), 1);
    ASSERT_TRUE(rejected);
    // The order holds word indexes up to the word taken back: here BA, index 1, is refused as the
    // very first word.
    EXPECT_EQ(rejected->order, (std::vector<int>{1}));
}

}  // namespace
}  // namespace tilvora
