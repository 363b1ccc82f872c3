/*
 * Exercises a word grid that gives each answer letter a slot, shows letters at setup or as hints,
 * and receives the tiles of a traced word. The tests describe a level as a BoardState and pass it
 * to SetupBoth, then read the layout through rowObjects and the slots of a word through
 * allGridTiles. Slots and letter tiles come from pools, so counts of active objects show whether a
 * second setup or a refused hint left something behind. Hints are asked for directly, while a
 * flight normally starts with Touch and TrySelectWord, whose OnWordFound event leads to FoundWord.
 * A flight ends only after enough frames have run, so positions are compared after RunMs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/text.h"
#include "playfield_fixture.h"

namespace tilvora {
namespace {

using test::AtCat;
using test::MakeBoardState;
using test::PlayfieldTest;

// Three words of 3, 2 and 4 letters on a 3 x 3 board.
BoardState CatNoBird() { return MakeBoardState({u"CAT", u"NOB", u"IRD"}, {u"CAT", u"NO", u"BIRD"}); }


class WordGridTest : public PlayfieldTest {
protected:
    // Names come in sibling order and inactive children are left out. A slot whose letter is shown
    // at setup is switched off but stays in the row, so it would otherwise be listed beside the
    // holder that replaced it.
    std::vector<std::string> ChildNames(GameObject* row) {
        std::vector<std::string> names;
        for (const auto& c : row->children())
            if (c->activeSelf()) names.push_back(c->name());
        return names;
    }
    // Returns a reference into the grid's own map, so a slot taken from here can be handed to
    // DisplayLetter and checked afterwards. A word that is not on the grid makes at() throw, which
    // fails the test.
    std::vector<WordGrid::GridTile>& Slots(const std::u16string& word) { return grid().allGridTiles.at(word); }
    std::vector<bool> Displayed(const std::u16string& word) {
        std::vector<bool> out;
        for (const auto& t : Slots(word)) out.push_back(t.displayed);
        return out;
    }
};

TEST_F(WordGridTest, InitializeFillsThePoolAndPreparesTheContainer) {
    // The pool is filled before any level is set up; later setups with up to 25 letters need no
    // new slot objects.
    EXPECT_EQ(grid().tilePool.InstantiatedObjects().size(), 25u);
    GameObject* container = grid().tileContainer->gameObject();
    auto* rows = container->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(rows, nullptr);
    EXPECT_FLOAT_EQ(rows->spacing, 10);
    EXPECT_TRUE(rows->childForceExpandWidth);
    EXPECT_FALSE(rows->childForceExpandHeight);
    auto* fitter = container->GetComponent<ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    // The vertical fit lets the container grow with its rows, while the unconstrained width stays
    // as given, because that width decides where a row breaks.
    EXPECT_EQ(fitter->verticalFit, ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(fitter->horizontalFit, ContentSizeFitter::FitMode::Unconstrained);
}

TEST_F(WordGridTest, WordsArePackedGreedilyIntoCentredRows) {
    // tileSize 80, 10 between letters, 40 between words, 1000 wide.
    EXPECT_FLOAT_EQ(grid().WordWidth(5, true), 440);
    // The flag tells whether the word is first in its row. Four letters take 4 x 80 + 3 x 10 =
    // 350, and a word that is not first adds the 40 before it, giving 390; five letters in first
    // place take 400 + 40 = 440 with nothing added.
    EXPECT_FLOAT_EQ(grid().WordWidth(4, false), 390);
    EXPECT_FLOAT_EQ(grid().WordWidth(6, false), 570);
    // The dot is a position without a letter: 15 letters on a 4 x 4 board. ABCDE and FGHI need 440
    // + 390 = 830 and share a row; JKLMNO would add 570 and pass 1000, so it opens the second row.
    SetupBoth(MakeBoardState({u"ABCD", u"EFGH", u"IJKL", u"MNO."}, {u"ABCDE", u"FGHI", u"JKLMNO"}));

    ASSERT_EQ(grid().rowObjects.size(), 2u);
    GameObject* row1 = grid().rowObjects[0].get();
    GameObject* row2 = grid().rowObjects[1].get();
    EXPECT_EQ(row1->name(), "tile_row");
    // The spacer stands only between two words, so neither row begins or ends with one.
    std::vector<std::string> first(5, "answer_slot");
    first.push_back("word_space");
    first.insert(first.end(), 4, "answer_slot");
    EXPECT_EQ(ChildNames(row1), first);
    EXPECT_EQ(ChildNames(row2), std::vector<std::string>(6, "answer_slot"));

    // Slots are tileSize squares; row 1 (850 wide) is centred in 1000.
    const RectTransform* slot = Slots(u"ABCDE")[0].gridTileObject->rectTransform();
    EXPECT_EQ(slot->rect().size(), glm::vec2(80, 80));
    // Nine slots (720), the spacer (40) and nine gaps of 10 make 850, which leaves 75 on each
    // side. The anchored position is the middle of the slot, hence the extra 40.
    EXPECT_NEAR(slot->anchoredPosition().x, 75 + 40, 1e-3);
    const RectTransform* space = row1->GetChild(5)->rectTransform();
    EXPECT_NEAR(space->rect().width, 40, 1e-3);
    // Rows stack from the top, 10 apart; the container grows to hold them.
    EXPECT_NEAR(grid().tileContainer->rect().height, 80 + 10 + 80, 1e-3);
    // Negative because y grows upwards: the second row lies one slot height and one gap below the
    // first.
    EXPECT_NEAR(row2->rectTransform()->anchoredPosition().y - row1->rectTransform()->anchoredPosition().y, -90, 1e-3);

    // A slot knows its letter from the start, but nothing is shown and no letter tile is taken
    // until the letter is revealed.
    for (const auto& [word, slots] : grid().allGridTiles)
        for (std::size_t j = 0; j < slots.size(); ++j) {
            EXPECT_EQ(slots[j].letter, word[j]);
            EXPECT_FALSE(slots[j].displayed);
            EXPECT_FALSE(slots[j].letterTileObject);
        }
    // wordIndex is the place in the level's word list, the same numbering that currentWords and
    // the hint indexes use.
    EXPECT_EQ(Slots(u"JKLMNO")[0].wordIndex, 2);
    EXPECT_EQ(grid().currentWords, (std::vector<std::u16string>{u"ABCDE", u"FGHI", u"JKLMNO"}));
}

TEST_F(WordGridTest, AFirstWordWiderThanTheContainerStaysInRowOneWithAWarning) {
    log::Capture capture;
    // Twelve letters take 12 x 80 + 11 x 10 = 1070, more than the 1000 available. The word must
    // still go into the first row, without an empty row before it, and MN then opens the next.
    SetupBoth(MakeBoardState({u"ABCD", u"EFGH", u"IJKL", u"MN.."}, {u"ABCDEFGHIJKL", u"MN"}));
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "The word \"ABCDEFGHIJKL\" is to large to fit in the tileContainer using a size of 80"));
    // Only the oversized word is reported; MN moving to a new row is ordinary wrapping.
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
    ASSERT_EQ(grid().rowObjects.size(), 2u);
    EXPECT_EQ(ChildNames(grid().rowObjects[0].get()).size(), 12u);
}

// 920 wide: two five-letter words fill a row to the pixel (440 + 40 + 440).
class WordGridExactFitTest : public WordGridTest {
protected:
    // Builds with its own look and does not call the base SetUp, since the width has to be in
    // place before the grid is laid out.
    void SetUp() override {
        test::PlayfieldLook look;
        look.gridWidth = 920;
        Build(look);
    }
};

TEST_F(WordGridExactFitTest, AWordThatFillsTheRowExactlyStaysInIt) {
    // Guards the boundary of the comparison: a total equal to the width still fits. If equality
    // counted as too wide, FGHIJ would move down and the first row would hold 5 children instead
    // of 11.
    SetupBoth(MakeBoardState({u"ABCD", u"EFGH", u"IJKL", u"MN.."}, {u"ABCDE", u"FGHIJ", u"KLMN"}));
    ASSERT_EQ(grid().rowObjects.size(), 2u);
    EXPECT_EQ(ChildNames(grid().rowObjects[0].get()).size(), 11u) << "five slots, a space, five slots";
    EXPECT_EQ(ChildNames(grid().rowObjects[1].get()).size(), 4u);
}

TEST_F(WordGridTest, ASingleWordHasOneRowAndNoSpacer) {
    SetupBoth(MakeBoardState({u"CA", u"T."}, {u"CAT"}));
    ASSERT_EQ(grid().rowObjects.size(), 1u);
    EXPECT_EQ(ChildNames(grid().rowObjects[0].get()), std::vector<std::string>(3, "answer_slot"));
}

// A layout element already on a slot is respected, not overwritten or doubled; only slots without
// one receive an element of tileSize.
TEST_F(WordGridTest, ASlotWithALayoutElementOfItsOwnKeepsIt) {
    // The first slot the pool hands out already carries an element of another size.
    GameObject* own = grid().tilePool.InstantiatedObjects().front().get();
    auto* element = own->AddComponent<LayoutElement>();
    element->preferredWidth = 60;
    element->preferredHeight = 60;
    SetupBoth(MakeBoardState({u"CA", u"T."}, {u"CAT"}));

    // Confirms that the prepared object really became the first slot; without this the size checks
    // below could be looking at an ordinary one.
    ASSERT_EQ(Slots(u"CAT")[0].gridTileObject.get(), own);
    EXPECT_EQ(own->GetComponents<LayoutElement>().size(), 1u);
    EXPECT_EQ(own->rectTransform()->rect().size(), glm::vec2(60, 60));
    // The others get one of tileSize.
    EXPECT_EQ(Slots(u"CAT")[1].gridTileObject->rectTransform()->rect().size(), glm::vec2(80, 80));
}

TEST_F(WordGridTest, FoundWordsAndRevealedLettersAreShownAtSetup) {
    BoardState state = CatNoBird();
    state.foundWords = {false, true, false};
    state.hintLettersShown = {{2, 1}, {0, 0}};
    SetupBoth(state);

    EXPECT_EQ(Displayed(u"CAT"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Displayed(u"NO"), (std::vector<bool>{true, true}));
    EXPECT_EQ(Displayed(u"BIRD"), (std::vector<bool>{false, true, false, false}));
    // A shown letter is a pooled tile in a holder that took the slot's place in the row.
    const WordGrid::GridTile& i = Slots(u"BIRD")[1];
    ASSERT_TRUE(i.letterTileObject);
    EXPECT_FALSE(i.gridTileObject->activeSelf());
    GameObject* holder = i.letterTileObject->parent();
    EXPECT_EQ(holder->name(), "letter_tile_container");
    EXPECT_EQ(holder->parent(), i.gridTileObject->parent());
    // The holder sits directly before the switched-off slot, so the letter keeps its place among
    // its neighbours when the row is laid out.
    EXPECT_EQ(holder->GetSiblingIndex() + 1, i.gridTileObject->GetSiblingIndex());
    EXPECT_EQ(i.letterTileObject->GetComponent<LetterTile>()->LetterText()->text, "I");
    EXPECT_NEAR(i.letterTileObject->transform()->localScale().x, 80.0f / 200, 1e-5);
    EXPECT_EQ(holder->rectTransform()->rect().size(), glm::vec2(80, 80));
    // Nine letters less the four shown (C, N, O and I) leave five active slots.
    EXPECT_EQ(CountActiveIn(grid().tilePool), 9 - 4);
}

TEST_F(WordGridTest, ASecondSetupLeavesOneSetOfRowsSlotsAndTiles) {
    BoardState state = CatNoBird();
    state.hintLettersShown = {{0, 0}};
    SetupBoth(state);
    // Taken after the first setup, so it includes the tile of the revealed letter; an equal count
    // after the second setup means that tile was not left active beside a new one.
    const int boardTiles = CountActiveIn(*pf().letterTilePool);
    SetupBoth(state);
    // The counts are read only after frames have run, so the old rows need not be gone the moment
    // SetupBoth returns.
    Frames();

    EXPECT_EQ(grid().rowObjects.size(), 1u);
    EXPECT_EQ(grid().tileContainer->gameObject()->childCount(), 1);
    EXPECT_EQ(CountActiveIn(grid().tilePool), 9 - 1);
    EXPECT_EQ(CountActiveIn(*pf().letterTilePool), boardTiles);
    EXPECT_EQ(grid().tilePool.InstantiatedObjects().size(), 25u);
}

TEST_F(WordGridTest, ARevealedLetterOutsideTheLevelIsSkipped) {
    log::Capture capture;
    BoardState state = CatNoBird();
    // Word 5 and word -1 do not exist and NO has no letter 7, which makes three warnings. The
    // valid pair comes last to show that a bad one does not stop the rest from being read.
    state.hintLettersShown = {{5, 0}, {1, 7}, {-1, 0}, {1, 1}};
    SetupBoth(state);
    EXPECT_EQ(Displayed(u"NO"), (std::vector<bool>{false, true}));
    EXPECT_EQ(capture.Count(log::Level::Warning), 3);
}

// --- hints

struct HintCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // characters GoogleTest accepts there.
    const char* name;
    std::vector<bool> found;
    std::vector<BoardState::HintLetter> shown;
    // Index of the word to try first, not a count of hints given.
    std::int32_t nextHintIndex;
    std::vector<BoardState::HintLetter> expected;  // one hint each
    std::int32_t nextAfter;
};

class HintOrderTest : public WordGridTest, public ::testing::WithParamInterface<HintCase> {};

// Each hint shows the first hidden letter of the next word that still has one, then moves the
// index to the word after it, wrapping at the end. With NO found and the index at 1, the hint is
// {2, 0} and the index becomes 0.
TEST_P(HintOrderTest, HintsGoThroughTheWordsInTurn) {
    const HintCase& c = GetParam();
    BoardState state = CatNoBird();
    state.foundWords = c.found;
    state.hintLettersShown = c.shown;
    SetupBoth(state);
    // Discards whatever setup played, so the final check sees the hint sounds alone.
    pf().TakeSounds();

    std::int32_t next = c.nextHintIndex;
    for (const auto& [w, l] : c.expected) {
        // 99 is no valid index here, so a call that leaves the outputs unwritten fails the
        // comparison.
        std::int32_t word = 99, letter = 99;
        ASSERT_TRUE(grid().DisplayNextHint(next, word, letter));
        EXPECT_EQ(word, w);
        EXPECT_EQ(letter, l);
        EXPECT_TRUE(Slots(grid().currentWords[static_cast<std::size_t>(w)])[static_cast<std::size_t>(l)].displayed);
    }
    EXPECT_EQ(next, c.nextAfter);
    EXPECT_EQ(pf().TakeSounds(), std::vector<std::string>(c.expected.size(), "hint"));
}

// Index -1 wraps to the last word, so its first hint is {2, 0}. In the revealed-letters case CAT
// already shows 0 and 1, so its next hint is letter 2.
INSTANTIATE_TEST_SUITE_P(
    Order, HintOrderTest,
    ::testing::Values(HintCase{"OneLetterPerWordFromTheFront", {false, false, false}, {}, 0,
                               {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, 1},
                      HintCase{"StartsAtNextHintIndex", {false, false, false}, {}, 2, {{2, 0}, {0, 0}}, 1},
                      HintCase{"FoundWordIsSkipped", {false, true, false}, {}, 1, {{2, 0}}, 0},
                      HintCase{"OnlyTheLastWordIsLeft", {true, true, false}, {}, 0, {{2, 0}, {2, 1}, {2, 2}}, 0},
                      HintCase{"RevealedLettersAreSkipped", {false, false, false}, {{0, 0}, {0, 1}}, 0,
                               {{0, 2}, {1, 0}}, 2},
                      HintCase{"AnIndexOutOfRangeWraps", {false, false, false}, {}, -1, {{2, 0}, {0, 0}}, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WordGridTest, NoHintIsLeftOnceEveryLetterIsShown) {
    BoardState state = CatNoBird();
    state.foundWords = {true, true, false};
    state.hintLettersShown = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    SetupBoth(state);
    pf().TakeSounds();
    const int tiles = CountActiveIn(*pf().letterTilePool);

    // Starts at 1 so that a reset to 0 would be noticed: a refused hint leaves the index alone,
    // sets both outputs to -1, plays nothing and takes no tile.
    std::int32_t next = 1, word = 5, letter = 5;
    EXPECT_FALSE(grid().DisplayNextHint(next, word, letter));
    EXPECT_EQ(next, 1);
    EXPECT_EQ(word, -1);
    EXPECT_EQ(letter, -1);
    EXPECT_TRUE(pf().TakeSounds().empty());
    EXPECT_EQ(CountActiveIn(*pf().letterTilePool), tiles);
}

TEST_F(WordGridTest, NoHintOnAnEmptyGrid) {
    // With no words there is no index to wrap to, so the request must be refused before any
    // wrapping by the word count.
    SetupBoth(MakeBoardState({u"."}, {}));
    std::int32_t next = 0, word = 5, letter = 5;
    EXPECT_FALSE(grid().DisplayNextHint(next, word, letter));
    EXPECT_EQ(word, -1);
    EXPECT_EQ(letter, -1);
}

TEST_F(WordGridTest, DisplayLetterOnAShownSlotTakesNoTile) {
    BoardState state = CatNoBird();
    state.hintLettersShown = {{0, 0}};
    SetupBoth(state);
    const std::size_t made = pf().letterTilePool->InstantiatedObjects().size();
    const int active = CountActiveIn(*pf().letterTilePool);
    WordGrid::GridTile& slot = Slots(u"CAT")[0];
    // Keeps the tile itself for comparison, because equal counts alone would also hold if the old
    // tile were returned and another one taken.
    const Ref<GameObject> shown = slot.letterTileObject;

    grid().DisplayLetter(slot);
    EXPECT_EQ(pf().letterTilePool->InstantiatedObjects().size(), made);
    EXPECT_EQ(CountActiveIn(*pf().letterTilePool), active);
    EXPECT_EQ(slot.letterTileObject, shown);
}

// --- found words fly onto their slots

class FlightTest : public WordGridTest {
protected:
    // The base SetUp has to run first, since the listener is attached to the board it creates.
    void SetUp() override {
        WordGridTest::SetUp();
        // What the game manager does with an accepted word.
        board().OnWordFound.AddListener(
            [this](const std::u16string& word, const std::vector<LetterTile*>& tiles, bool) {
                for (LetterTile* t : tiles) traced.emplace_back(t);
                // The callback belongs to the whole word, not to each tile: it is counted in
                // landings and its object kept, so a test can tell one report from three.
                grid().FoundWord(word, tiles, [this](GameObject* obj, const Tween::Bundle& bundle) {
                    ++landings;
                    landed = obj;
                    EXPECT_TRUE(bundle.empty());
                });
            });
    }

    // Counts Tween components still attached to the tiles; zero means nothing is left that could
    // move them.
    int TweensOn(const std::vector<Ref<LetterTile>>& tiles) {
        int n = 0;
        for (const auto& t : tiles) n += static_cast<int>(t->gameObject()->GetComponents<Tween>().size());
        return n;
    }
    // The division is cut down to whole frames, so two more are added to be sure the time has
    // passed. At 20 ms a frame, 200 ms would run 12 frames.
    void RunMs(double ms) { Frames(static_cast<int>(ms / FrameMs()) + 2); }

    std::vector<Ref<LetterTile>> traced;
    int landings = 0;
    GameObject* landed = nullptr;
};

TEST_F(FlightTest, TracedTilesFlyOntoTheirSlotsAndReportOnce) {
    SetupBoth(AtCat());
    Touch({6, 7, 8});
    board().TrySelectWord();
    ASSERT_EQ(traced.size(), 3u);
    // Four tweens on each of the three tiles. The tiles have already moved to the animation
    // container, so the row layout does not act on them in flight.
    EXPECT_EQ(TweensOn(traced), 12);
    for (const auto& t : traced) EXPECT_EQ(t->gameObject()->parent(), grid().animationContainer->gameObject());

    RunMs(200);
    // Still in the air after about 200 ms, landed after about 450; a change of the flight time has
    // to keep both checks true.
    EXPECT_EQ(landings, 0);
    RunMs(250);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(landed, traced[0]->gameObject());
    const auto& slots = Slots(u"CAT");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 at = traced[i]->transform()->position();
        const glm::vec3 slot = slots[i].gridTileObject->transform()->position();
        EXPECT_NEAR(at.x, slot.x, 1e-2);
        EXPECT_NEAR(at.y, slot.y, 1e-2);
        EXPECT_NEAR(traced[i]->transform()->localScale().x, 80.0f / 200, 1e-5);
        EXPECT_NEAR(traced[i]->transform()->localScale().y, 80.0f / 200, 1e-5);
        EXPECT_TRUE(slots[i].displayed);
        // Unlike a letter shown at setup, a flown tile gets no holder in the row, so the slot
        // stays active and keeps its place in the layout.
        EXPECT_TRUE(slots[i].gridTileObject->activeSelf());
        EXPECT_TRUE(traced[i]->Found);
    }
    EXPECT_EQ(TweensOn(traced), 0);
    // Runs well past the landing to show that the report is not repeated.
    RunMs(500);
    EXPECT_EQ(landings, 1);
}

TEST_F(FlightTest, ALetterRevealedByAHintReceivesItsTileOnTop) {
    BoardState state = AtCat();
    state.hintLettersShown = {{1, 1}};  // the A of CAT
    SetupBoth(state);
    Touch({6, 7, 8});
    board().TrySelectWord();
    RunMs(450);

    const auto& slots = Slots(u"CAT");
    ASSERT_TRUE(slots[1].letterTileObject);
    // The slot of a hinted letter is switched off and its holder has the place in the row, so the
    // flight has to aim at the shown letter tile instead of the slot.
    const glm::vec3 hint = slots[1].letterTileObject->transform()->position();
    EXPECT_NEAR(traced[1]->transform()->position().x, hint.x, 1e-2);
    EXPECT_NEAR(traced[1]->transform()->position().y, hint.y, 1e-2);
    const glm::vec3 slot = slots[0].gridTileObject->transform()->position();
    EXPECT_NEAR(traced[0]->transform()->position().x, slot.x, 1e-2);
    // Drawn above the row: the flown tile is in the animation container, after the rows.
    EXPECT_GT(grid().animationContainer->gameObject()->GetSiblingIndex(),
              grid().tileContainer->gameObject()->GetSiblingIndex());
}

TEST_F(FlightTest, AWordThatIsNotOnTheGridHidesItsTiles) {
    log::Capture capture;
    SetupBoth(AtCat());
    std::vector<LetterTile*> tiles{board().letterTiles[0].get(), board().letterTiles[1].get()};
    int calls = 0;
    // Called directly, because the board would not report TA as found. The tiles are switched off
    // without any tween, and the callback is not run, so a caller cannot count on it for an
    // unknown word.
    grid().FoundWord(u"TA", tiles, [&](GameObject*, const Tween::Bundle&) { ++calls; });
    RunMs(450);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "There is no word \"TA\" on the WordGrid. Hidding the GameTiles."));
    for (LetterTile* t : tiles) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_TRUE(t->gameObject()->GetComponents<Tween>().empty());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(FlightTest, ANewSetupDuringAFlightLeavesTheTilesOnTheBoard) {
    SetupBoth(AtCat());
    Touch({6, 7, 8});
    board().TrySelectWord();
    RunMs(100);
    // The second setup comes while tweens are running. Any that survived would pull the tiles
    // towards the answer slots, so the test waits out a full flight before comparing positions.
    SetupBoth(AtCat());
    RunMs(450);

    // The positions that hold a letter in AtCat, including the three that were in flight.
    for (int p : {0, 1, 6, 7, 8}) {
        SCOPED_TRACE(p);
        LetterTile* tile = board().letterTiles[static_cast<std::size_t>(p)].get();
        ASSERT_NE(tile, nullptr);
        const glm::vec3 cell = board().gridCells[static_cast<std::size_t>(p)]->transform()->position();
        EXPECT_NEAR(tile->transform()->position().x, cell.x, 1e-2);
        EXPECT_NEAR(tile->transform()->position().y, cell.y, 1e-2);
        // Back at the board's scale, not the grid's; a scale tween left running would end at the
        // slot size instead.
        EXPECT_NEAR(tile->transform()->localScale().x, board().currentTileSize / 200, 1e-5);
    }
    // An interrupted flight does not report a landing, neither at the new setup nor later.
    EXPECT_EQ(landings, 0);
}

}  // namespace
}  // namespace tilvora
