/*
 * Checks how the letter board turns touch positions into a chain of tiles, and what happens when
 * that chain is submitted. Most tests load a board with Setup, feed tile centres to
 * UpdateSelectedTiles through Touch, then submit with TrySelectWord. The board reports through two
 * events, whose calls the fixture records in order, while the scene's audio recorder keeps the
 * sounds played. The drag tests at the end send pointer events through the engine's event system
 * instead, so pressing, dragging and releasing must lead to the same selection and submission.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "playfield_fixture.h"

namespace tilvora {
namespace {

using test::AtCat;
using test::MakeBoardState;
using test::PlayfieldTest;

// A B C
// D E F
// G H I
BoardState Letters() { return MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC", u"DEF", u"GHI"}); }


class SelectionTest : public PlayfieldTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it builds the scene that board() dereferences, so
        // attaching the listeners earlier would go through a null pointer.
        PlayfieldTest::SetUp();
        board().OnSelectedWordChanged.AddListener([this](const std::u16string& w) { shown.push_back(w); });
        board().OnWordFound.AddListener(
            [this](const std::u16string& word, const std::vector<LetterTile*>& tiles, bool allFound) {
                std::vector<int> positions;
                // Tiles are recorded by position, not by pointer, so an entry keeps its meaning
                // whatever later happens to the tile objects.
                for (LetterTile* t : tiles) positions.push_back(t->TileIndex);
                found.emplace_back(word, positions, allFound);
            });
    }

    // Texts reported for the chain, oldest first. Clearing a chain adds an empty string, so tests
    // that look at one step empty this list beforehand.
    std::vector<std::u16string> shown;
    // One entry per reported word: the word, its tile positions in the order they were traced, and
    // whether every word of the level is now found.
    std::vector<std::tuple<std::u16string, std::vector<int>, bool>> found;
};

// Positions count along the rows from 0, so on the 3 x 3 board a position is row * 3 + column: 5
// is row 1, column 2.
struct ChainCase {
    const char* name;
    std::vector<int> touches;
    std::vector<int> chain;
    std::u16string word;
};

// SelectionTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ChainTest : public SelectionTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, TouchesGrowAndShrinkTheChain) {
    board().Setup(Letters());
    pf().TakeSounds();
    Touch(GetParam().touches);
    EXPECT_EQ(ChainPositions(), GetParam().chain);
    EXPECT_EQ(board().selectedWord, GetParam().word);
    // Checks both directions: tiles in the chain must be lit and all others dark, which catches a
    // tile left lit after a step back. Each position of this board has a letter, so no entry needs
    // a null check.
    for (const auto& tile : board().letterTiles) {
        const bool inChain = std::count(GetParam().chain.begin(), GetParam().chain.end(), tile->TileIndex) > 0;
        EXPECT_EQ(tile->Selected, inChain) << "position " << tile->TileIndex;
    }
}

// Neighbours are judged by row and column, not by number: 2 and 3 are consecutive, but lie in
// columns 2 and 0 of different rows. Stepping back removes one tile per touch, so 0, 1, 2, 1, 0
// shrinks ABC to AB and then A. In 0, 1, 4, 0 the last touch is next to 4 but is not the tile
// before it, so the chain stays ABE.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChainTest,
    ::testing::Values(ChainCase{"AlongARow", {0, 1, 2}, {0, 1, 2}, u"ABC"},
                      ChainCase{"DownAColumn", {1, 4, 7}, {1, 4, 7}, u"BEH"},
                      ChainCase{"Diagonals", {0, 4, 8, 7, 3}, {0, 4, 8, 7, 3}, u"AEIHD"},
                      ChainCase{"AntiDiagonal", {2, 4, 6}, {2, 4, 6}, u"CEG"},
                      ChainCase{"TwoColumnsAwayIsRefused", {0, 2}, {0}, u"A"},
                      ChainCase{"RowEndToNextRowStartIsRefused", {2, 3}, {2}, u"C"},
                      ChainCase{"TwoRowsAwayIsRefused", {1, 7}, {1}, u"B"},
                      ChainCase{"BackOntoThePreviousTile", {0, 1, 0}, {0}, u"A"},
                      ChainCase{"BackTwice", {0, 1, 2, 1, 0}, {0}, u"A"},
                      ChainCase{"BackOntoAnEarlierTileDoesNothing", {0, 1, 4, 0}, {0, 1, 4}, u"ABE"},
                      ChainCase{"BackOnOneTileChainDoesNothing", {4, 4}, {4}, u"E"},
                      ChainCase{"BackThenOnAgain", {0, 1, 0, 3}, {0, 3}, u"AD"}),
    [](const auto& param) { return std::string(param.param.name); });

// The step back from ABC to AB counts as a change like any other: four touches give four texts and
// four clicks.
TEST_F(SelectionTest, EveryStepClicksAndShowsTheText) {
    board().Setup(Letters());
    pf().TakeSounds();
    Touch({0, 1, 2, 1});
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"A", u"AB", u"ABC", u"AB"}));
    EXPECT_EQ(pf().TakeSounds(), (std::vector<std::string>(4, "click")));
    // A touch that changes nothing says nothing.
    Touch({1});
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_TRUE(pf().TakeSounds().empty());
}

TEST_F(SelectionTest, DraggingAcrossAnEmptyCellSelectsNothingNew) {
    board().Setup(AtCat());
    // From T (1) over the empty position 4 to T (8)... nothing is on 4, and 7 is no neighbour of 1.
    board().UpdateSelectedTiles(TileCentre(1));
    // TileCentre(4) would record a failure here because the position has no tile. The grid cell
    // exists all the same and supplies the point.
    const glm::vec2 middle = glm::vec2(board().gridCells[4]->rectTransform()->position());
    board().UpdateSelectedTiles(middle);
    board().UpdateSelectedTiles(TileCentre(7));
    EXPECT_EQ(ChainPositions(), std::vector<int>{1});
    EXPECT_EQ(board().selectedWord, u"T");
}

TEST_F(SelectionTest, TheTouchSquareIsTheTileScaledByTheTouchOffset) {
    board().Setup(Letters());
    const float cell = board().currentTileSize;
    // The fractions used below only make sense around a half side of 0.9 / 2 = 0.45 cells, so a
    // changed default stops the test here.
    ASSERT_FLOAT_EQ(board().tileTouchOffset, 0.9f);
    // Inside the cell, outside the touch square (half side 0.45 of the cell).
    board().UpdateSelectedTiles(TileCentre(4) + glm::vec2(cell * 0.47f, 0));
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    // This point is inside on both axes but about 0.62 cells from the centre, so a round touch
    // area of radius 0.45 would miss it.
    board().UpdateSelectedTiles(TileCentre(4) + glm::vec2(cell * 0.44f, cell * 0.44f));
    EXPECT_EQ(ChainPositions(), std::vector<int>{4});
}

TEST_F(SelectionTest, TheTouchSquareFollowsTheCanvasScale) {
    // A half-size screen: the canvas draws layout units at half a pixel each.
    pf().canvas->AddComponent<CanvasScaler>();
    engine().SetScreenSize(540, 960);
    // The canvas scaler needs a frame to react to the new screen size; the scale factor is checked
    // before anything relies on it.
    Frames();
    ASSERT_FLOAT_EQ(pf().canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    board().Setup(Letters());
    const float cellPixels = board().currentTileSize * 0.5f;
    EXPECT_FLOAT_EQ(board().TouchHalfSide(), cellPixels * 0.9f * 0.5f);
    // With the canvas scale left out, the half side would be 0.9 of a cell as drawn on the screen,
    // and this point at 0.47 would wrongly hit tile 4.
    board().UpdateSelectedTiles(TileCentre(4) + glm::vec2(cellPixels * 0.47f, 0));
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    Touch({4, 5, 8});
    EXPECT_EQ(board().selectedWord, u"EFI");
}

TEST_F(SelectionTest, OverlappingTouchSquaresFavourTheEarlierTile) {
    board().Setup(Letters());
    // A touch offset of 2 gives a half side of one whole cell, so neighbouring squares overlap
    // widely.
    board().tileTouchOffset = 2.0f;
    // Right on the gap between 4 and 5: both squares cover it; 4 comes first in position order.
    const glm::vec2 between = (TileCentre(4) + TileCentre(5)) * 0.5f;
    board().UpdateSelectedTiles(between);
    EXPECT_EQ(ChainPositions(), std::vector<int>{4});
}

TEST_F(SelectionTest, TheFirstTileHitDecidesEvenWhenItCannotBeSelected) {
    board().Setup(Letters());
    board().tileTouchOffset = 2.0f;
    // Even with these large squares the centre of 1 is outside the square of 0: it lies one cell
    // plus the spacing away, and the half side is one cell. The second touch therefore reaches
    // tile 1.
    Touch({0, 1});
    // Between 1 and 2: tile 1 (already selected, not the previous tile) is hit first, so
    // tile 2 is not looked at.
    board().UpdateSelectedTiles((TileCentre(1) + TileCentre(2)) * 0.5f);
    EXPECT_EQ(ChainPositions(), (std::vector<int>{0, 1}));
}

// A found tile must be refused both as the start of a chain and as the next step from a valid
// neighbour, hence the two touches.
TEST_F(SelectionTest, FoundTilesCannotBeSelected) {
    board().Setup(Letters());
    board().letterTiles[1]->Found = true;
    Touch({1});
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    Touch({0, 1});
    EXPECT_EQ(ChainPositions(), std::vector<int>{0});
}

TEST_F(SelectionTest, AWordOfTheLevelIsReportedWithItsTilesInOrder) {
    board().Setup(AtCat());
    Touch({6, 7, 8});
    // Drops the clicks and texts of the tracing, so the checks below see just what the submission
    // itself produces.
    pf().TakeSounds();
    shown.clear();
    board().TrySelectWord();

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::get<0>(found[0]), u"CAT");
    EXPECT_EQ(std::get<1>(found[0]), (std::vector<int>{6, 7, 8}));
    // AT is still open, so the level is not complete yet.
    EXPECT_FALSE(std::get<2>(found[0]));
    EXPECT_EQ(pf().TakeSounds(), std::vector<std::string>{"success"});
    EXPECT_EQ(board().foundWords, std::vector<std::u16string>{u"CAT"});
    for (int p : {6, 7, 8}) {
        EXPECT_TRUE(board().letterTiles[static_cast<std::size_t>(p)]->Found);
        EXPECT_FALSE(board().letterTiles[static_cast<std::size_t>(p)]->Selected);
    }
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    EXPECT_TRUE(board().selectedWord.empty());
    EXPECT_EQ(shown, std::vector<std::u16string>{u""});
}

TEST_F(SelectionTest, TheLastWordReportsThatAllWordsAreFound) {
    board().Setup(AtCat());
    Touch({6, 7, 8});
    board().TrySelectWord();
    Touch({0, 1});
    board().TrySelectWord();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(std::get<0>(found[1]), u"AT");
    EXPECT_TRUE(std::get<2>(found[1]));
    EXPECT_TRUE(board().FoundAllWords());
}

struct RejectCase {
    const char* name;
    std::vector<int> touches;
    // Puts CAT among the found words before tracing while its tiles stay selectable, so the chain
    // can still spell it and the refusal must come from the word list.
    bool findCatFirst;
};

class RejectTest : public SelectionTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(RejectTest, PlaysFailAndReportsNothing) {
    board().Setup(AtCat());
    if (GetParam().findCatFirst) {
        // Found before, its tiles given back (as a taken-back word would leave them).
        board().foundWords.push_back(u"CAT");
    }
    Touch(GetParam().touches);
    pf().TakeSounds();
    shown.clear();
    board().TrySelectWord();

    EXPECT_TRUE(found.empty());
    EXPECT_EQ(pf().TakeSounds(), std::vector<std::string>{"fail"});
    EXPECT_EQ(shown, std::vector<std::u16string>{u""});
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    EXPECT_TRUE(board().selectedWord.empty());
    // Positions without a letter hold no tile, hence the null check. A refused word must unlight
    // its tiles without marking them found.
    for (const auto& tile : board().letterTiles)
        if (tile) {
            EXPECT_FALSE(tile->Selected || tile->Found);
        }
}

// The chains spell CA, TAC, CAT and nothing. Direction matters, so TAC does not count as CAT, and
// submitting an empty chain still plays the fail sound and reports an empty text.
INSTANTIATE_TEST_SUITE_P(Submissions, RejectTest,
                         ::testing::Values(RejectCase{"NotAWord", {6, 7}, false},
                                           RejectCase{"Backwards", {8, 7, 6}, false},
                                           RejectCase{"AlreadyFound", {6, 7, 8}, true},
                                           RejectCase{"EmptyChain", {}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SelectionTest, FoundWordWithoutSubscribersStillRecordsTheWord) {
    // Removes the listener added in SetUp, so the event fires with nobody attached and the board's
    // own record has to be complete without it.
    board().OnWordFound.RemoveAllListeners();
    board().Setup(AtCat());
    Touch({0, 1});
    board().TrySelectWord();
    EXPECT_EQ(board().foundWords, std::vector<std::u16string>{u"AT"});
    EXPECT_TRUE(board().letterTiles[0]->Found);
}

TEST_F(SelectionTest, ANewSetupDropsAChainInProgress) {
    board().Setup(AtCat());
    Touch({6, 7});
    board().Setup(AtCat());
    EXPECT_TRUE(board().selectedWord.empty());
    EXPECT_EQ(shown.back(), u"");  // the shown letters go with the chain
    // If 6 and 7 were still in the chain, 0 would be refused as two rows away from 7, and AT could
    // not be spelled.
    Touch({0, 1});
    board().TrySelectWord();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::get<0>(found[0]), u"AT");
}

// --- through the engine's real input path

class DragTest : public SelectionTest {
protected:
    void Feed(PointerPhase phase, glm::vec2 p) { engine().eventSystem().FeedPointer(phase, p); }

    // Press on the first position, move across the centres of the others, release.
    void Drag(const std::vector<int>& positions) {
        // The list must not be empty, since the press uses its first point. All centres are read
        // before the first event.
        std::vector<glm::vec2> points;
        for (int p : positions) points.push_back(TileCentre(p));
        Feed(PointerPhase::Down, points.front());
        Frames();
        glm::vec2 at = points.front();
        // Past the drag threshold while still on the first tile.
        Feed(PointerPhase::Move, at + glm::vec2(12, 0));
        Frames();
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Four moves per tile at 25, 50, 75 and 100 percent of the way, all before the next
            // frame. Dividing by 4.0f matters: integer division would give 0, 0, 0, 1 and turn the
            // glide into a jump.
            for (int step = 1; step <= 4; ++step) Feed(PointerPhase::Move, glm::mix(at, points[i], step / 4.0f));
            Frames();
            at = points[i];
        }
        Feed(PointerPhase::Up, at);
        Frames();
    }
};

// Nothing here calls TrySelectWord: the release has to submit the chain, which accounts for the
// final empty text and the success sound.
TEST_F(DragTest, ADragAcrossTheTilesSubmitsTheWord) {
    board().Setup(AtCat());
    pf().TakeSounds();
    Drag({6, 7, 8});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::get<0>(found[0]), u"CAT");
    EXPECT_EQ(std::get<1>(found[0]), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"C", u"CA", u"CAT", u""}));
    EXPECT_EQ(pf().TakeSounds(), (std::vector<std::string>{"click", "click", "click", "success"}));
}

TEST_F(DragTest, DraggingBackAndOnAgainSpellsTheWord) {
    board().Setup(AtCat());
    Drag({6, 7, 6, 7, 8});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::get<0>(found[0]), u"CAT");
}

// Submitting an empty chain would play the fail sound, so the silence shows that a release without
// a drag does not submit at all.
TEST_F(DragTest, APressWithoutADragSelectsNothing) {
    board().Setup(AtCat());
    pf().TakeSounds();
    Feed(PointerPhase::Down, TileCentre(6));
    Frames();
    Feed(PointerPhase::Up, TileCentre(6));
    Frames();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(pf().TakeSounds().empty());
}

// G R A Y . . . .   on an 8 x 8 board: small tiles, so a quick finger leaves the pressed
// tile with its first move.
BoardState Gray8() {
    // MakeBoardState takes the board size from the number of rows, so each row must be eight
    // characters long. The dots give no tiles, which leaves tiles at positions 0 to 3.
    std::vector<std::u16string> rows(8, u"........");
    rows[0] = u"GRAY....";
    return MakeBoardState(rows, {u"GRAY"});
}

// Were the chain to start where the pointer is when the drag is noticed, it would spell RAY, which
// is not a word of this board.
TEST_F(DragTest, AFastFirstMoveKeepsThePressedTileAsTheFirstLetter) {
    board().Setup(Gray8());
    Feed(PointerPhase::Down, TileCentre(0));
    Frames();
    // The first move already lands on the next tile.
    Feed(PointerPhase::Move, TileCentre(1));
    Frames();
    Feed(PointerPhase::Move, TileCentre(2));
    Frames();
    Feed(PointerPhase::Move, TileCentre(3));
    Frames();
    Feed(PointerPhase::Up, TileCentre(3));
    Frames();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::get<0>(found[0]), u"GRAY");
    EXPECT_EQ(std::get<1>(found[0]), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(DragTest, ThePressedTileLightsUpAtTouchDownAndGoesOutWithoutADrag) {
    board().Setup(AtCat());
    pf().TakeSounds();
    Feed(PointerPhase::Down, TileCentre(6));
    Frames();
    EXPECT_TRUE(board().letterTiles[6]->Selected);
    // The light at touch-down is separate from the chain: the tile shows as selected while the
    // chain is empty, and no text or click is reported for it.
    EXPECT_TRUE(board().selectedLetterTiles.empty());
    Feed(PointerPhase::Up, TileCentre(6));
    Frames();
    EXPECT_FALSE(board().letterTiles[6]->Selected);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(pf().TakeSounds().empty());
}

}  // namespace
}  // namespace tilvora
