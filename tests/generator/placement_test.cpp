/*
 * Runs the letter-placing search on small word lists and checks the boards it leaves behind. Most
 * tests go through `Generate`, which fills in a board's inputs and hands it to `ProcessBoard`; the
 * outcome is then read from the board's state, its tiles and, through `FindWordChains`, whether
 * the words can be traced. The seed and the step limit decide a result here, so runs can be
 * repeated exactly. The last tests set up a board by hand to reach restart, stop and neighbour
 * handling directly.
 */
#include "generator/placement.h"

#include <set>

#include <gtest/gtest.h>

#include "board/board_check.h"
#include "board/board_file.h"
#include "generator/regions.h"

namespace tilvora::generation {
namespace {

// Copies the literals into owning strings, so a test can write its words as a braced list.
std::vector<std::u16string> Words(std::initializer_list<const char16_t*> words) {
    return std::vector<std::u16string>(words.begin(), words.end());
}

// The words go in twice, as the board's own list and as the list to place. With `restartTime` at
// `kNever` no clock influences the search, and with the default limit it is not cut short.
WordBoard Generate(std::vector<std::u16string> words, std::int32_t seed,
                   std::int64_t stepLimit = WordBoard::kNever) {
    WordBoard board;
    board.id = "Test_0";
    board.words = words;
    board.randSeed = seed;
    board.restartTime = WordBoard::kNever;
    board.stepLimit = stepLimit;
    ProcessBoard(board, words);
    return board;
}

// Taking the flag as a pointer to member lets one loop count either `used` or `hasLetter`.
int Count(const WordBoard& board, bool WordBoard::WordTile::*flag) {
    int n = 0;
    for (const auto& tile : board.wordTiles) n += (tile.*flag) ? 1 : 0;
    return n;
}

TEST(Placement, RedTanSkyFillsAThreeByThreeBoard) {
    // The last seed is the largest value a signed 32-bit integer can hold.
    for (std::int32_t seed : {1, 2, 3, 161803399, 2147483647}) {
        WordBoard board = Generate(Words({u"RED", u"TAN", u"SKY"}), seed);
        EXPECT_EQ(board.State(), WordBoard::BoardState::DoneSuccess);
        ASSERT_EQ(board.size, 3);
        EXPECT_EQ(Count(board, &WordBoard::WordTile::used), 9);
        EXPECT_EQ(Count(board, &WordBoard::WordTile::hasLetter), 9);
        EXPECT_TRUE(FindWordChains(board)) << FormatWordBoard(board);
    }
}

// Two seeds may lead to the same layout, so ten seeds only have to give six different ones.
TEST(Placement, SameSeedSameBoardOtherSeedsOtherBoards) {
    const auto words = Words({u"RED", u"TAN", u"SKY"});
    const std::string first = FormatWordBoard(Generate(words, 1));
    EXPECT_EQ(FormatWordBoard(Generate(words, 1)), first);
    std::set<std::string> layouts;
    for (std::int32_t seed = 1; seed <= 10; ++seed) layouts.insert(FormatWordBoard(Generate(words, seed)));
    EXPECT_GT(layouts.size(), 5u);
}

// Pins the layout a seed gives, so a change in the search or the generator shows.
TEST(Placement, SeedOneLayoutIsStable) {
    // Read row by row the letters are TER, DAK, NSY. RED runs over positions 2, 1, 3 and TAN over
    // 0, 4, 6, so diagonal steps count as neighbours.
    EXPECT_EQ(FormatWordBoard(Generate(Words({u"RED", u"TAN", u"SKY"}), 1)), "Test_0,3,RED_TAN_SKY,11T11E11R11D11A11K11N11S11Y");
}

// Twelve letters need a board of size 4: its 3x3 block holds nine, and the other three go to
// positions in the last row or column, of which the corner 15 stays closed.
TEST(Placement, TwelveLettersUseThreeExtraPositionsOutsideTheCorner) {
    for (std::int32_t seed = 1; seed <= 20; ++seed) {
        WordBoard board = Generate(Words({u"BLUE", u"PINK", u"GOLD"}), seed);
        ASSERT_EQ(board.State(), WordBoard::BoardState::DoneSuccess);
        ASSERT_EQ(board.size, 4);
        for (int p = 0; p < 16; ++p) {
            const auto& tile = board.wordTiles[static_cast<std::size_t>(p)];
            // Positions count row by row: 7 is row 1, column 3.
            const int row = p / 4, column = p % 4;
            if (row < 3 && column < 3) {
                EXPECT_TRUE(tile.used && tile.hasLetter);
            }
            if (p == 15) {
                EXPECT_FALSE(tile.used);
            }
            EXPECT_EQ(tile.used, tile.hasLetter);  // nothing outside the shape carries a letter
        }
        EXPECT_EQ(Count(board, &WordBoard::WordTile::used), 12);
        EXPECT_TRUE(FindWordChains(board));
    }
}

// With a single nine-letter word the chain has to visit all nine positions without a break.
TEST(Placement, OneWordRunsThroughEveryPosition) {
    WordBoard board = Generate(Words({u"BUTTERFLY"}), 4);
    ASSERT_EQ(board.State(), WordBoard::BoardState::DoneSuccess);
    EXPECT_EQ(Count(board, &WordBoard::WordTile::hasLetter), 9);
    EXPECT_TRUE(FindWordChains(board));
}

TEST(Placement, OneLetterMakesAOneByOneBoard) {
    WordBoard board = Generate(Words({u"A"}), 1);
    EXPECT_EQ(board.State(), WordBoard::BoardState::DoneSuccess);
    ASSERT_EQ(board.size, 1);
    EXPECT_EQ(board.wordTiles[0].letter, u'A');
}

TEST(Placement, ManyWordsOnEveryBoardSize) {
    // The letter totals are 9, 16, 16, 25, 36 and 25, all squares, so these boards have no
    // position to spare. Words of one letter are included.
    const std::vector<std::vector<std::u16string>> lists = {
        Words({u"CAT", u"DOG", u"EMU"}),
        Words({u"LION", u"BEAR", u"WOLF", u"DEER"}),
        Words({u"AB", u"CD", u"EF", u"GH", u"IJ", u"KL", u"MN", u"OP"}),
        Words({u"HORSE", u"TIGER", u"ZEBRA", u"CAMEL", u"MOUSE"}),
        Words({u"RED", u"BLUE", u"GREEN", u"PINK", u"GOLD", u"GREY", u"TEAL", u"SAND", u"NAVY"}),
        Words({u"AB", u"CDE", u"F", u"GH", u"IJK", u"LM", u"NOP", u"Q", u"RS", u"TUV", u"WX", u"Y"}),
    };
    for (const auto& words : lists) {
        for (std::int32_t seed : {7, 99}) {
            WordBoard board = Generate(words, seed);
            ASSERT_EQ(board.State(), WordBoard::BoardState::DoneSuccess) << board.size;
            EXPECT_TRUE(FindWordChains(board)) << FormatWordBoard(board);
        }
    }
}

// Whatever point the search is cut off at, a failed board keeps no letter and
// only its square block is open.
TEST(Placement, FailedBoardIsLeftEmpty) {
    const auto words = Words({u"HORSE", u"TIGER", u"ZEBRA", u"CAMEL", u"MOUSE", u"AB"});  // 27 letters
    // Cuts the search off at 58 different limits, from 0 to 399.
    for (std::int64_t limit = 0; limit < 400; limit += 7) {
        WordBoard board = Generate(words, 3, limit);
        // A limit high enough lets the search finish; such a board has nothing to check here.
        if (board.State() == WordBoard::BoardState::DoneSuccess) continue;
        ASSERT_EQ(board.State(), WordBoard::BoardState::DoneFailed);
        // Shows that the limit ended the search, not a lack of further layouts to try.
        EXPECT_GT(board.steps, board.stepLimit);
        ASSERT_EQ(board.size, 6);
        EXPECT_EQ(Count(board, &WordBoard::WordTile::hasLetter), 0) << limit;
        // 25 is the 5x5 block. The 27 letters need two positions outside it, and these must be
        // closed again on failure.
        EXPECT_EQ(Count(board, &WordBoard::WordTile::used), 25) << limit;
    }
}

// On the way to this board a region fails after an earlier region of the same
// grouping was filled; the earlier letters must go too, or the positions they
// hold are lost to the rest of the search and it can only fail.
TEST(Placement, LaterRegionFailureTakesBackEarlierRegions) {
    // The words hold 36 letters and fill the 6x6 board. The case depends on this list together
    // with seed 603; changing either leads the search another way.
    WordBoard board = Generate(Words({u"I", u"ZDNOV", u"FNZ", u"LABFZT", u"JKZXQEV", u"CZM", u"NKT", u"HPIG", u"DEEF"}), 603);
    EXPECT_EQ(board.State(), WordBoard::BoardState::DoneSuccess);
    EXPECT_TRUE(FindWordChains(board));
}

// The search fails once its steps exceed the limit, so a limit equal to the steps used still
// succeeds and one less fails.
TEST(Placement, StepLimitDoesNotChangeTheBoardItAllows) {
    const auto words = Words({u"LION", u"BEAR", u"WOLF", u"DEER"});
    WordBoard free = Generate(words, 11);
    WordBoard limited = Generate(words, 11, free.steps);
    EXPECT_EQ(limited.State(), WordBoard::BoardState::DoneSuccess);
    EXPECT_EQ(FormatWordBoard(limited), FormatWordBoard(free));
    EXPECT_EQ(Generate(words, 11, free.steps - 1).State(), WordBoard::BoardState::DoneFailed);
}

TEST(Placement, OverdueSearchIsMarkedRestartAndGoesOn) {
    WordBoard board;
    board.size = 3;
    board.words = Words({u"RED", u"TAN", u"SKY"});
    // `PlaceLetters` is called without `ProcessBoard`, so tiles, generator and running stopwatch
    // must be prepared here.
    board.wordTiles.assign(9, {true, false, 0, 0, false});
    board.rand.emplace(1);
    board.stopwatch.emplace();
    board.stopwatch->Start();
    board.restartTime = 0;
    std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(PlaceLetters(board, all, board.words, 0, -1));
    // Restart is only a mark for whoever watches the board: the search still returns true with
    // every word laid.
    EXPECT_EQ(board.State(), WordBoard::BoardState::Restart);
    EXPECT_TRUE(FindWordChains(board));
}

TEST(Placement, StoppedSearchUnwindsAndPublishesNothing) {
    WordBoard board;
    board.words = Words({u"RED", u"TAN", u"SKY"});
    board.RequestStop();
    ProcessBoard(board, board.words);
    // The state stays Processing, so a watcher cannot take the abandoned board for a finished one.
    EXPECT_EQ(board.State(), WordBoard::BoardState::Processing);
    EXPECT_EQ(Count(board, &WordBoard::WordTile::hasLetter), 0);
}

TEST(Placement, NeighboursOfAPositionInScanOrder) {
    WordBoard board;
    board.size = 3;
    board.wordTiles.assign(9, {true, false, 0, 0, false});
    board.wordTiles[1].hasLetter = true;
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Position 4 touches all others; 1 drops out because it holds a letter.
    EXPECT_EQ(GetPossibleLetterPositions(board, all, 4), (std::vector<int>{0, 2, 3, 5, 6, 7, 8}));
    // With -1 there is no previous letter, so each free candidate qualifies, in the order given.
    EXPECT_EQ(GetPossibleLetterPositions(board, {8, 3, 0}, -1), (std::vector<int>{8, 3, 0}));
    // Position 0 touches 1, 3 and 4, but 1 was not offered, and 5 is too far away.
    EXPECT_EQ(GetPossibleLetterPositions(board, {0, 3, 4, 5}, 0), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace tilvora::generation
