/*
 * Pins the starting state of a new word board and tile, and which parts of a board its Copy
 * carries over and which fall back to that starting state.
 */
#include "board/word_board.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

TEST(WordBoard, NewBoardIsEmptyAndProcessing) {
    WordBoard board;
    EXPECT_EQ(board.size, 0);
    EXPECT_TRUE(board.words.empty());
    EXPECT_TRUE(board.wordTiles.empty());
    EXPECT_EQ(board.State(), WordBoard::BoardState::Processing);
    EXPECT_EQ(board.randSeed, 0);
    EXPECT_EQ(board.restartTime, 0);
    EXPECT_FALSE(board.rand);
    EXPECT_FALSE(board.stopwatch);
    WordBoard::WordTile tile;
    EXPECT_FALSE(tile.used || tile.hasLetter || tile.regionLocked);
    EXPECT_EQ(tile.letter, 0);
    EXPECT_EQ(tile.region, 0);
}

TEST(WordBoard, CopyKeepsTilesAndDropsWordsAndGenerationState) {
    WordBoard board;
    board.id = "Colors_0";
    board.size = 2;
    board.words = {u"AB", u"CD"};
    // One tile more than size x size: the copy takes its count from size.
    board.wordTiles = {{true, true, u'A', 1, false}, {true, false, 0, 2, true}, {false, false, 0, 0, false},
                       {true, true, u'D', 3, true}, {true, true, u'Z', 9, true}};
    // State, seed, generator and restart time all get values unlike a new board's, so one carried
    // over by mistake fails a check below.
    board.SetState(WordBoard::BoardState::DoneSuccess);
    board.randSeed = 7;
    board.rand.emplace(7);
    board.restartTime = 100;

    WordBoard copy = board.Copy();
    EXPECT_EQ(copy.id, "Colors_0");
    EXPECT_EQ(copy.size, 2);
    EXPECT_TRUE(copy.words.empty());
    EXPECT_EQ(copy.State(), WordBoard::BoardState::Processing);
    EXPECT_EQ(copy.randSeed, 0);
    EXPECT_FALSE(copy.rand);
    EXPECT_EQ(copy.restartTime, 0);
    // The source holds five tiles, but size 2 gives 2 x 2 = 4, so the tile with Z stays behind.
    // The count is asserted first because the loop indexes up to 3.
    ASSERT_EQ(copy.wordTiles.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(copy.wordTiles[i], board.wordTiles[i]);
    // Writing to the copy must leave the source's A alone, which shows that the tiles are stored
    // apart.
    copy.wordTiles[0].letter = u'Q';
    EXPECT_EQ(board.wordTiles[0].letter, u'A');
}

}  // namespace
}  // namespace tilvora
