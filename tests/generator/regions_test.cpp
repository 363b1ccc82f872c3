/*
 * Checks how the free positions of a board are grouped into regions, how a crossroad splits one
 * grouping into several, and how word lengths are matched to region sizes. Boards are drawn as
 * text: `Board` turns the rows into tiles, `Regions` also numbers their regions, and `Groups`
 * reads the result back as lists of positions. Numbering has to come first, since merging and the
 * crossroad functions work from the region numbers stored in the tiles.
 */
#include "generator/regions.h"

#include <gtest/gtest.h>

namespace tilvora::generation {
namespace {

// Rows of '#' (a laid letter), '.' (a free position) and 'x' (outside the shape).
WordBoard Board(const std::vector<std::string>& rows) {
    WordBoard board;
    // Only the number of rows is read, so each row must have as many characters as there are rows;
    // otherwise positions would no longer match row times size plus column.
    board.size = static_cast<int>(rows.size());
    for (const std::string& row : rows)
        for (char c : row) board.wordTiles.push_back({c != 'x', c == '#', c == '#' ? u'A' : char16_t{0}, 0, false});
    return board;
}

// Lists laid and closed positions too; filling has to pass over them by itself.
std::vector<int> All(const WordBoard& board) {
    std::vector<int> all;
    for (int i = 0; i < board.size * board.size; ++i) all.push_back(i);
    return all;
}

// The positions of each region of `board`, in map order.
std::vector<std::vector<int>> Groups(const WordBoard& board) {
    std::vector<std::vector<int>> groups;
    // The region number is dropped, so tests compare positions and don't depend on the numbers
    // given, apart from the order they put the groups in.
    for (const auto& [number, positions] : GetRegionIndexes(board)) groups.push_back(positions);
    return groups;
}

// Regions are numbered but not yet merged across corners, which is the state the crossroad tests
// start from.
WordBoard Regions(const std::vector<std::string>& rows) {
    WordBoard board = Board(rows);
    FillRegions(board, All(board));
    return board;
}

TEST(Regions, OrthogonallyConnectedFreePositionsFormOneRegion) {
    WordBoard board = Regions({"#..", "#..", "###"});
    EXPECT_EQ(Groups(board), (std::vector<std::vector<int>>{{1, 2, 4, 5}}));
}

TEST(Regions, FillingIsConfinedToItsStartsButFloodsPastThem) {
    // The row of letters separates two free rows. Only 6 and 7 are starts, so 8 is reached by
    // flooding while 0 to 2 get no region.
    WordBoard board = Board({"...", "###", "..."});
    FillRegions(board, {6, 7});
    EXPECT_EQ(Groups(board), (std::vector<std::vector<int>>{{6, 7, 8}}));
}

TEST(Regions, GroupsTouchingOnlyDiagonallyMerge) {
    WordBoard board = Regions({".##", "#.#", "###"});
    // Filling doesn't cross corners, so 0 and 4 begin as two regions and become one only by
    // merging.
    EXPECT_EQ(Groups(board).size(), 2u);
    MergeRegions(board);
    EXPECT_EQ(Groups(board), (std::vector<std::vector<int>>{{0, 4}}));
}

TEST(Regions, OnlyTheCentreOfAThreeByThreeCanBeACrossroad) {
    WordBoard board = Regions({".#.", "#.#", ".##"});
    for (int p : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(IsCrossroad(board, p)) << p;
    EXPECT_TRUE(IsCrossroad(board, 4));  // three diagonal regions
    // The result lists positions, not region numbers. Corner 8 holds a letter and is left out.
    EXPECT_EQ(GetCornerRegionIndexes(board, 4), (std::vector<int>{0, 2, 6}));
    EXPECT_EQ(GetAnyCrossroad(board), 4);
}

TEST(Regions, TwoCornersMakeACrossroadOnlyWithAnOrthogonalNeighbour) {
    // Here 4 belongs to a region with 5, so it can link corners 0 and 6 or go with 5 to one of
    // them. Without 5 there is just one way through.
    EXPECT_TRUE(IsCrossroad(Regions({".##", "#..", ".##"}), 4));
    // Alone between its two corners the centre is a bridge, not a crossroad.
    EXPECT_FALSE(IsCrossroad(Regions({".##", "#.#", ".##"}), 4));
}

TEST(Regions, BoardWithoutCrossroadIsItsOnlyCombination) {
    WordBoard board = Regions({"#..", "#..", "###"});
    std::vector<WordBoard> combinations = GetAllBoardRegionCombinations(board);
    ASSERT_EQ(combinations.size(), 1u);
    // Without a choice to make, the single result must equal the input tile for tile, region
    // numbers included.
    EXPECT_EQ(combinations[0].wordTiles, board.wordTiles);
}

TEST(Regions, CrossroadWithTwoCornersGivesThreeGroupings) {
    // Centre 4 (with 5) touches 0 and 6 only at its corners.
    WordBoard board = Regions({".##", "#..", ".##"});
    std::vector<WordBoard> combinations = GetAllBoardRegionCombinations(board);
    ASSERT_EQ(combinations.size(), 3u);
    // Joining both corners takes 4 away from 5, which is left as a region of its own.
    EXPECT_EQ(Groups(combinations[0]), (std::vector<std::vector<int>>{{0, 4, 6}, {5}}));  // the corners joined
    EXPECT_EQ(Groups(combinations[1]), (std::vector<std::vector<int>>{{0, 4, 5}, {6}}));  // takes the first
    EXPECT_EQ(Groups(combinations[2]), (std::vector<std::vector<int>>{{0}, {4, 5, 6}}));  // takes the second
    // -1 means no crossroad is left, so each combination is fully decided.
    for (const WordBoard& c : combinations) EXPECT_EQ(GetAnyCrossroad(c), -1);
}

// A path passes the centre once and can link only two corners there. Three corners therefore give
// the pairs 0 and 2, 0 and 6, 2 and 6, each time leaving the third corner alone.
TEST(Regions, CrossroadWithThreeCornersPairsThem) {
    WordBoard board = Regions({".#.", "#.#", ".##"});
    std::vector<WordBoard> combinations = GetAllBoardRegionCombinations(board);
    ASSERT_EQ(combinations.size(), 3u);
    EXPECT_EQ(Groups(combinations[0]), (std::vector<std::vector<int>>{{0, 2, 4}, {6}}));
    EXPECT_EQ(Groups(combinations[1]), (std::vector<std::vector<int>>{{0, 4, 6}, {2}}));
    EXPECT_EQ(Groups(combinations[2]), (std::vector<std::vector<int>>{{0}, {2, 4, 6}}));
    for (const WordBoard& c : combinations) EXPECT_EQ(GetAnyCrossroad(c), -1);
}

TEST(Regions, ResetClearsNumbersAndLocks) {
    WordBoard board = Regions({".##", "#..", ".##"});
    // Source and target are the same region, so this call brings in no new number; it is here for
    // the lock that the reset must clear.
    ConvertRegionForCrossroad(board, board.wordTiles[0].region, board.wordTiles[0].region);
    ResetRegions(board);
    for (const auto& tile : board.wordTiles) {
        EXPECT_EQ(tile.region, 0);
        EXPECT_FALSE(tile.regionLocked);
    }
}

// Regions and words are numbered from 1 in the order of their sizes; `assignments` maps a region
// number to the numbers of its words.
struct FitCase {
    std::vector<int> regionSizes;
    std::vector<int> wordSizes;
    bool fits;
    std::map<int, std::vector<int>> assignments;
};

TEST(Regions, WordsFitExactlyFromTheLastRegion) {
    // In the first case region 2, of size 6, takes words 1 and 2, and word 3 is left for region 1.
    // The last case has matching totals of 4, but a word can't be divided between two regions. No
    // regions and no words count as a fit.
    const FitCase cases[] = {
        {{3, 6}, {3, 3, 3}, true, {{1, {3}}, {2, {2, 1}}}},
        {{4, 5}, {5, 4}, true, {{1, {2}}, {2, {1}}}},
        {{4}, {3}, false, {}},
        {{}, {}, true, {}},
        {{}, {3}, false, {}},
        {{2, 2}, {4}, false, {}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.regionSizes.size() << " regions, " << c.wordSizes.size() << " words, "
                                          << (c.fits ? "fits" : "does not fit"));
        // The call may change these lists, so it works on copies and the table keeps the values to
        // compare with.
        std::vector<int> regionSizes = c.regionSizes, wordSizes = c.wordSizes, regions, wordIndexes;
        for (std::size_t i = 0; i < regionSizes.size(); ++i) regions.push_back(static_cast<int>(i) + 1);
        for (std::size_t i = 0; i < wordSizes.size(); ++i) wordIndexes.push_back(static_cast<int>(i) + 1);
        const std::vector<int> regionsBefore = regions, indexesBefore = wordIndexes;
        std::map<int, std::vector<int>> assignments;
        EXPECT_EQ(TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes, assignments), c.fits);
        // Checked for failures as well: the map must then be empty, with no partial assignment
        // left in it.
        EXPECT_EQ(assignments, c.assignments);
        if (!c.fits) {  // a failed fit leaves its inputs as they were
            EXPECT_EQ(regionSizes, c.regionSizes);
            EXPECT_EQ(wordSizes, c.wordSizes);
            EXPECT_EQ(regions, regionsBefore);
            EXPECT_EQ(wordIndexes, indexesBefore);
        }
    }
}

}  // namespace
}  // namespace tilvora::generation
