/*
 * Checks how the letter board turns a BoardState into grid cells and pooled letter tiles. Setup is
 * the entry point: it sizes square cells to fit the board, makes one cell per position and puts a
 * tile from the shared pool into each position that still shows a letter. gridCells and
 * letterTiles are parallel lists indexed row by row, and an empty position keeps its slot so that
 * indexes stay aligned. Several tests call Setup twice, because tiles are reused from one level to
 * the next while cells are made anew.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "playfield_fixture.h"

namespace tilvora {
namespace {

using test::MakeBoardState;
using test::PlayfieldTest;

// The plain board most tests start from: nine letters, one word per row and nothing found yet, so
// row r and column c sit at index r * 3 + c.
BoardState ThreeByThree() { return MakeBoardState({u"CAT", u"DOG", u"EMU"}, {u"CAT", u"DOG", u"EMU"}); }

// Board width and height, cells per side and the gap between cells go in; cell is the expected
// side length. The name becomes part of the test's name.
struct CellSizeCase {
    const char* name;
    float width, height;
    int size;
    float spacing;
    float cell;
};

class CellSizeTest : public PlayfieldTest, public ::testing::WithParamInterface<CellSizeCase> {};

// The side is (smaller board side - (size - 1) * spacing) / size, since gaps lie only between
// cells. For a 400 board with 4 cells and gaps of 10 that is (400 - 30) / 4 = 92.5.
TEST_P(CellSizeTest, CellsAreSquareAndFitTheSmallerSide) {
    const CellSizeCase& c = GetParam();
    // Size and spacing must be set before Setup, which computes the cell from them.
    board().gameObject()->rectTransform()->SetSizeDelta({c.width, c.height});
    board().tileSpacing = c.spacing;
    std::vector<std::u16string> rows(static_cast<std::size_t>(c.size), std::u16string(static_cast<std::size_t>(c.size), u'A'));
    board().Setup(MakeBoardState(rows, {u"A"}));

    EXPECT_FLOAT_EQ(board().currentTileSize, c.cell);
    auto* layout = board().letterTileContainer->gameObject()->GetComponent<GridLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->cellSize, glm::vec2(c.cell, c.cell));
    EXPECT_EQ(layout->spacing, glm::vec2(c.spacing, c.spacing));
    // The column count is fixed to the board size, so the layout breaks rows where the index
    // arithmetic expects it.
    EXPECT_EQ(layout->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(layout->constraintCount, c.size);
    EXPECT_EQ(board().gridCells.size(), static_cast<std::size_t>(c.size * c.size));
    // Every tile is scaled so that its own width fills the cell.
    for (const auto& tile : board().letterTiles) {
        ASSERT_TRUE(tile);
        // A tile is 200 wide by itself and is scaled rather than resized: a cell of 92.5 gives
        // 92.5 / 200 = 0.4625.
        EXPECT_NEAR(tile->transform()->localScale().x, c.cell / 200.0f, 1e-5);
        EXPECT_NEAR(tile->transform()->localScale().y, c.cell / 200.0f, 1e-5);
    }
}

// The wide and the tall board share a smaller side of 300 and must both give 300 / 3 = 100, so
// neither width nor height is favoured. The two 900 boards give (900 - 20) / 3 and (900 - 50) / 6.
INSTANTIATE_TEST_SUITE_P(
    Boards, CellSizeTest,
    ::testing::Values(CellSizeCase{"Square4Spacing10", 400, 400, 4, 10, 92.5f},
                      CellSizeCase{"WideBySixHundred3", 600, 300, 3, 0, 100},
                      CellSizeCase{"TallBySixHundred3", 300, 600, 3, 0, 100},
                      CellSizeCase{"Square3Spacing10", 900, 900, 3, 10, 880.0f / 3},
                      CellSizeCase{"Square6Spacing10", 900, 900, 6, 10, 850.0f / 6}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayfieldTest, TilesSitInTheCentresOfTheirCellsRowByRow) {
    board().Setup(ThreeByThree());
    const float cell = 880.0f / 3;
    // The board is 900 square, centred 300 above the middle of a 1080 x 1920 screen.
    const glm::vec2 topLeft(540 - 450, 960 + 300 + 450);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            const int i = r * 3 + c;
            // Screen y grows upwards, so rows are subtracted. For the middle tile, index 4, x is
            // 90 + 303.33 + 146.67 = 540 and y is 1710 - 303.33 - 146.67 = 1260, the centre of the
            // board.
            const glm::vec2 expected(topLeft.x + c * (cell + 10) + cell / 2, topLeft.y - r * (cell + 10) - cell / 2);
            EXPECT_NEAR(TileCentre(i).x, expected.x, 1e-3);
            EXPECT_NEAR(TileCentre(i).y, expected.y, 1e-3);
            const LetterTile* tile = board().letterTiles[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(tile->TileIndex, i);
            // The tile is a child of its cell, so the layout places the cell and the tile goes
            // along with it.
            EXPECT_EQ(tile->gameObject()->parent(), board().gridCells[static_cast<std::size_t>(i)].get());
            EXPECT_EQ(board().gridCells[static_cast<std::size_t>(i)]->name(), "grid_object");
        }
}

TEST_F(PlayfieldTest, EveryTileShowsItsLetterInTheNormalLook) {
    board().Setup(ThreeByThree());
    const std::u16string letters = u"CATDOGEMU";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const LetterTile* tile = board().letterTiles[i].get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Letter, letters[i]);
        EXPECT_EQ(tile->LetterText()->text, ToUtf8(letters[i]));
        EXPECT_TRUE(tile->gameObject()->activeSelf());
        EXPECT_FALSE(tile->Selected);
        EXPECT_FALSE(tile->Found);
    }
    EXPECT_EQ(board().currentWords, (std::vector<std::u16string>{u"CAT", u"DOG", u"EMU"}));
    EXPECT_TRUE(board().foundWords.empty());
}

TEST_F(PlayfieldTest, FoundAndUnusedPositionsStayEmptyCells) {
    // DOG was found over the middle row; position 8 holds no letter at all.
    BoardState state = MakeBoardState({u"CAT", u"DOG", u"EM."}, {u"CAT", u"DOG", u"EM"}, {false, true, false}, {3, 4, 5});
    // The state marks the second word as found and lists its positions 3, 4 and 5; the dot in the
    // last row stands for the position without a letter.
    board().Setup(state);

    ASSERT_EQ(board().letterTiles.size(), 9u);
    ASSERT_EQ(board().gridCells.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const bool empty = i == 3 || i == 4 || i == 5 || i == 8;
        // An empty position holds an absent handle instead of being left out, so later tiles keep
        // their index. Its cell is still made, without a child, which keeps the grid in shape.
        EXPECT_EQ(!board().letterTiles[static_cast<std::size_t>(i)], empty);
        EXPECT_EQ(board().gridCells[static_cast<std::size_t>(i)]->childCount(), empty ? 0 : 1);
    }
    EXPECT_EQ(board().foundWords, std::vector<std::u16string>{u"DOG"});
    // A found word stays in currentWords and is listed in foundWords as well.
    EXPECT_EQ(board().currentWords.size(), 3u);
}

TEST_F(PlayfieldTest, ASixBySixBoardGrowsThePoolPastSixteenTiles) {
    std::vector<std::u16string> rows(6, u"ABCDEF");
    board().Setup(MakeBoardState(rows, {u"ABCDEF"}));

    EXPECT_EQ(board().gridCells.size(), 36u);
    int tiles = 0;
    for (const auto& t : board().letterTiles) tiles += t ? 1 : 0;
    EXPECT_EQ(tiles, 36);
    // The pool creates just the copies it lacks: 36 tiles in all for 36 positions, each of them
    // active.
    EXPECT_EQ(pf().letterTilePool->InstantiatedObjects().size(), 36u);
    EXPECT_EQ(CountActiveIn(*pf().letterTilePool), 36);
}

TEST_F(PlayfieldTest, ANewSetupReusesTheTilesAndDropsTheOldCells) {
    std::vector<std::u16string> rows(6, u"ABCDEF");
    board().Setup(MakeBoardState(rows, {u"ABCDEF"}));
    // A copy of the handles, since Setup replaces the board's own list; these can later show that
    // the old cells are gone.
    std::vector<Ref<GameObject>> oldCells = board().gridCells;
    board().Setup(ThreeByThree());
    Frames();  // destruction happens at the end of the frame

    for (const auto& cell : oldCells) EXPECT_FALSE(cell);
    EXPECT_EQ(board().gridCells.size(), 9u);
    EXPECT_EQ(board().letterTileContainer->gameObject()->childCount(), 9);
    // Going from 36 tiles to 9 destroys none: the other 27 stay in the pool, inactive, for a
    // larger board.
    EXPECT_EQ(pf().letterTilePool->InstantiatedObjects().size(), 36u);
    EXPECT_EQ(CountActiveIn(*pf().letterTilePool), 9);
}

// Tiles come back from the pool as the same objects, so a look or flag left from the last level
// would show on the new board unless Setup resets it.
TEST_F(PlayfieldTest, TilesSelectedOrFoundWhenALevelEndsComeBackNormal) {
    board().Setup(ThreeByThree());
    for (const auto& tile : board().letterTiles) {
        // SetSelected also changes sprite and colours, so the reset has to restore the look as
        // well as the two flags.
        tile->SetSelected(true);
        tile->Found = true;
    }
    board().Setup(ThreeByThree());
    for (const auto& tile : board().letterTiles) {
        ASSERT_TRUE(tile);
        EXPECT_FALSE(tile->Selected);
        EXPECT_FALSE(tile->Found);
        EXPECT_EQ(tile->backgroundImage->color, tile->backgroundNormalColor);
        EXPECT_EQ(tile->backgroundImage->sprite, tile->normalSprite);
        EXPECT_EQ(tile->LetterText()->color, tile->letterNormalColor);
    }
}

TEST_F(PlayfieldTest, RemoveFoundWordForgetsOnlyTheFirstEqualEntry) {
    board().Setup(ThreeByThree());
    // Filled directly, with CAT twice, to tell removing one entry from removing all equal ones.
    // Removing a word that is absent changes nothing, and the order of the rest is kept.
    board().foundWords = {u"CAT", u"DOG", u"CAT"};
    board().RemoveFoundWord(u"EMU");
    EXPECT_EQ(board().foundWords, (std::vector<std::u16string>{u"CAT", u"DOG", u"CAT"}));
    board().RemoveFoundWord(u"CAT");
    EXPECT_EQ(board().foundWords, (std::vector<std::u16string>{u"DOG", u"CAT"}));
}

// With a board size of 0 there is nothing to lay out, even though the state still carries letters;
// Setup logs one error and leaves both lists empty.
TEST_F(PlayfieldTest, ABoardStateWithoutPositionsLaysOutNothing) {
    log::Capture capture;
    BoardState state = ThreeByThree();
    state.wordBoardSize = 0;
    board().Setup(state);
    EXPECT_TRUE(board().gridCells.empty());
    EXPECT_TRUE(board().letterTiles.empty());
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
}

TEST_F(PlayfieldTest, ATruncatedBoardStateLeavesTheMissingPositionsEmpty) {
    log::Capture capture;
    BoardState state = ThreeByThree();
    // The size still says 3 x 3, but only positions 0 to 4 have a state. All nine cells are made,
    // the last four stay without a tile, and one error covers them together.
    state.tileStates.resize(5);
    board().Setup(state);
    EXPECT_EQ(board().gridCells.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(static_cast<bool>(board().letterTiles[static_cast<std::size_t>(i)]), i < 5);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
}

}  // namespace
}  // namespace tilvora
