// Level start, restart and the language switch of the current level.
#include <gtest/gtest.h>

#include "core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using test::CoreTest;
using TS = TileState;

// Follows StartLevel from loading a board to saving it, then the restart and the change of
// language. A start reads the board of the selected language, builds a fresh state that keeps only
// the still fitting revealed letters, and stores it under language plus board id. It also replaces
// that language's active entry, lays out the board and saves. Selecting another language does not
// load its entry here; the tests call SetActiveState() or StartLevel afterwards.
class LevelStartTest : public CoreTest {};

TEST_F(LevelStartTest, FirstStartMakesAFreshBoardStateAndSavesBeforeSetUp) {
    Boot();
    gm->StartLevel("Animals", 0);
    const BoardState* state = gm->ActiveBoardState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->wordBoardId, "Animals_0");
    EXPECT_EQ(state->language, "en");
    EXPECT_EQ(state->wordBoardSize, 3);
    EXPECT_EQ(state->words, (std::vector<std::u16string>{u"AT", u"CAT"}));
    EXPECT_EQ(state->foundWords, (std::vector<bool>{false, false}));
    // Cells are numbered row by row: AT fills 0 and 1, the middle row is empty, and CAT fills 6 to
    // 8. An unused cell has the letter 0 below.
    EXPECT_EQ(state->tileStates, (std::vector<TS>{TS::UsedButNotFound, TS::UsedButNotFound, TS::NotUsed, TS::NotUsed,
                                                  TS::NotUsed, TS::NotUsed, TS::UsedButNotFound, TS::UsedButNotFound,
                                                  TS::UsedButNotFound}));
    EXPECT_EQ(state->tileLetters, (std::vector<char16_t>{u'A', u'T', 0, 0, 0, 0, u'C', u'A', u'T'}));
    EXPECT_EQ(state->nextHintIndex, 0);
    EXPECT_TRUE(state->hintLettersShown.empty());
    // The active state is the very object in the saved list, not a copy, so finding a word or
    // using a hint changes what the next save writes.
    EXPECT_EQ(gm->SavedBoardStates().Find("enAnimals_0")->get(), state);
    EXPECT_EQ(gm->ActiveCategory(), "Animals");
    EXPECT_EQ(gm->ActiveLevelIndex(), 0);
    // The board is set up from the state.
    EXPECT_EQ(board->currentBoardSize, 3);
    // Only used cells get a tile: 6 holds the C of CAT, while 2 is empty and stays null.
    EXPECT_NE(board->letterTiles[6].get(), nullptr);
    EXPECT_EQ(board->letterTiles[2].get(), nullptr);
    EXPECT_NE(ReadSave().find(R"("savedBoardStates":[{"wordBoardId":"Animals_0")"), std::string::npos);
}

TEST_F(LevelStartTest, StartingAgainKeepsOnlyTheRevealedLetters) {
    // The stored level is half played: CAT and DOG found, three letters revealed, the next hint
    // due at word 2.
    WriteSave(std::string(R"({"currentHints":2,"savedBoardStates":[{"wordBoardId":"Animals_1","wordBoardSize":3,)") +
              R"("nextHintIndex":2,"language":"en","words":["CAT","DOG","EEL"],"foundWords":[True,True,False],)" +
              R"("tileStates":[1,1,1,1,1,1,2,2,2],"tileLetters":["C","A","T","D","O","G","E","E","L"],)" +
              R"("hintLetters":["2,0","2,1","0,0"]}]})");
    Boot();
    gm->StartLevel("Animals", 1);
    const BoardState* state = gm->ActiveBoardState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(std::count(state->tileStates.begin(), state->tileStates.end(), TS::UsedButNotFound), 9);
    // The turn of the hints begins again at the first word, although the letters already shown
    // stay shown.
    EXPECT_EQ(state->nextHintIndex, 0);
    EXPECT_EQ(state->hintLettersShown, (std::vector<BoardState::HintLetter>{{2, 0}, {2, 1}, {0, 0}}));
    // The new state takes the place of the old one under the same key, enAnimals_1.
    EXPECT_EQ(gm->SavedBoardStates().size(), 1u);
}

TEST_F(LevelStartTest, RevealedLettersThatNoLongerFitTheBoardAreDropped) {
    // The stored words differ from the shipped board. "0,3" was the D of ABCD, but word 0 is now
    // AT with letters 0 and 1, so it goes; "1,0" fits CAT and "0,1" fits AT, and both stay in
    // their stored order.
    WriteSave(std::string(R"({"savedBoardStates":[{"wordBoardId":"Animals_0","wordBoardSize":2,"language":"en",)") +
              R"("words":["ABCD","X"],"foundWords":[False,False],"tileStates":[2,2,2,2],)" +
              R"("tileLetters":["A","B","C","D"],"hintLetters":["0,3","1,0","0,1"]}]})");
    Boot();
    gm->StartLevel("Animals", 0);  // now AT and CAT
    EXPECT_EQ(gm->ActiveBoardState()->hintLettersShown, (std::vector<BoardState::HintLetter>{{1, 0}, {0, 1}}));
}

TEST_F(LevelStartTest, ReplacesOnlyTheActiveStateOfTheSelectedLanguage) {
    WriteSave(R"({"activeStates":[{"language":"de","category":"Animals","levelIndex":1,"dailyPuzzleIndex":-1}]})");
    Boot();
    gm->StartLevel("Colors", 0);
    ASSERT_EQ(gm->ActiveStates().size(), 2u);
    const auto* de = gm->ActiveStates().Find("de");
    const auto* en = gm->ActiveStates().Find("en");
    EXPECT_EQ(de->category, "Animals");
    EXPECT_EQ(de->levelIndex, 1);
    EXPECT_EQ(en->category, "Colors");
    EXPECT_EQ(en->levelIndex, 0);
    // Compared with the manager rather than a fixed number: the entry must copy whatever daily
    // index is current, and this save file sets none at the top level.
    EXPECT_EQ(en->dailyPuzzleIndex, gm->ActiveDailyPuzzleIndex());
}

TEST_F(LevelStartTest, TheSameLevelInTwoLanguagesHasTwoBoardStates) {
    Boot();
    gm->StartLevel("Animals", 0);
    SetSelectedLanguage("de");
    gm->StartLevel("Animals", 0);
    // The same category and index lead to different words, since boards are looked up by language
    // first.
    EXPECT_EQ(gm->ActiveBoardState()->words, (std::vector<std::u16string>{u"KUH", u"REH", u"AAL"}));
    EXPECT_EQ(gm->ActiveBoardState()->language, "de");
    ASSERT_NE(gm->SavedBoardStates().Find("enAnimals_0"), nullptr);
    ASSERT_NE(gm->SavedBoardStates().Find("deAnimals_0"), nullptr);
    EXPECT_NE(gm->SavedBoardStates().Find("enAnimals_0")->get(), gm->ActiveBoardState());
}

TEST_F(LevelStartTest, MissingAndMalformedBoardsStopTheStart) {
    Boot();
    gm->StartLevel("Colors", 0);
    const BoardState* before = gm->ActiveBoardState();
    struct Case {
        const char* category;
        int index;
        const char* logged;
    };
    // The first board has no file, the second has one that cannot be parsed. Both must stop the
    // start, each with one logged error.
    const Case cases[] = {
        {"Colors", 5, "Could not load WordBoard with the boardId: Colors_5"},
        {"Flag Colors", 1, "en/Flag_Colors_1"},  // the format error names the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Made anew in each round, so errors of the previous case are not counted.
        log::Capture capture;
        gm->StartLevel(c.category, c.index);
        // Has to stop on failure, because the first entry is read on the next line.
        ASSERT_EQ(capture.Count(log::Level::Error), 1);
        EXPECT_NE(capture.Entries()[0].message.find(c.logged), std::string::npos) << capture.Entries()[0].message;
        EXPECT_EQ(gm->ActiveCategory(), c.category);
        // Category and index already name the failed level at this point, while the board state
        // and the stored active entry still belong to Colors 0. Code that reads them after a
        // failed start must not assume that they agree.
        EXPECT_EQ(gm->ActiveLevelIndex(), c.index);
        EXPECT_EQ(gm->ActiveBoardState(), before);
        EXPECT_EQ(gm->ActiveStates().Find("en")->category, "Colors");
    }
}

TEST_F(LevelStartTest, ABoardFileEndingWithALineBreakLoads) {
    Boot();
    gm->StartLevel("Flag Colors", 0);  // the file ends with \r\n
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_EQ(gm->ActiveBoardState()->wordBoardId, "Flag_Colors_0");
    // Nine letters are a 3 by 3 board: the line break at the end must not count as a tile.
    EXPECT_EQ(gm->ActiveBoardState()->tileLetters.size(), 9u);
}

class RestartTest : public CoreTest {};

TEST_F(RestartTest, WithoutABoardOnlyClicks) {
    Boot();
    TakeSounds();
    gm->RestartBoard();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    // With no board there is nothing to clear, so no save is made either.
    EXPECT_FALSE(files::FileExists(savePath()));
}

TEST_F(RestartTest, ClearsFoundWordsAndKeepsHints) {
    Boot();
    gm->StartLevel("Animals", 1);
    Trace({0, 1, 2});  // CAT
    Settle();
    // CAT is already found, so the hint falls on DOG, which is then found too: the restart has to
    // keep a letter of a word it resets.
    gm->DisplayNextHint();
    Trace({3, 4, 5});  // DOG
    Settle();
    BoardState* state = gm->ActiveBoardState();
    ASSERT_EQ(state->foundWords, (std::vector<bool>{true, true, false}));
    // A copy, because the restart works on the same state object and the comparison needs the
    // values from before.
    const auto hints = state->hintLettersShown;
    const int nextHint = state->nextHintIndex;
    TakeSounds();
    gm->RestartBoard();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    EXPECT_EQ(state->foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(std::count(state->tileStates.begin(), state->tileStates.end(), TS::UsedButNotFound), 9);
    EXPECT_EQ(state->hintLettersShown, hints);
    // Unlike StartLevel, which sets the index back to 0, a restart leaves it where it was.
    EXPECT_EQ(state->nextHintIndex, nextHint);
    EXPECT_NE(board->letterTiles[0].get(), nullptr) << "the board is laid out again";
    EXPECT_NE(ReadSave().find(R"("foundWords":[False,False,False])"), std::string::npos);
}

class ActiveStateTest : public CoreTest {};

TEST_F(ActiveStateTest, TakesTheEntryOfTheSelectedLanguageOrResets) {
    WriteSave(R"({"activeStates":[{"language":"de","category":"Animals","levelIndex":1,"dailyPuzzleIndex":0}]})");
    Boot();
    // Gives the manager an English level first, so that the German values below can only come from
    // the stored entry.
    gm->StartLevel("Colors", 0);
    SetSelectedLanguage("de");
    gm->SetActiveState();
    EXPECT_EQ(gm->ActiveCategory(), "Animals");
    EXPECT_EQ(gm->ActiveLevelIndex(), 1);
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), 0);
    SetSelectedLanguage("fr");
    gm->SetActiveState();
    // French has no entry, so the three values fall back to those of a new player instead of
    // keeping the German ones.
    EXPECT_EQ(gm->ActiveCategory(), "");
    EXPECT_EQ(gm->ActiveLevelIndex(), 0);
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), -1);
}

}  // namespace
}  // namespace tilvora
