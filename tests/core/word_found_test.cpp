// A traced word: accepted or taken back, and the completion of a level.
#include <gtest/gtest.h>

#include "core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using test::CoreTest;
using TS = TileState;
using C = UIScreenController;

class WordFoundTest : public CoreTest {
protected:
    // Makes the game screen current without a transition, so a test can start its level straight
    // away and find the later changes of screen caused by play alone.
    void BootOnGameScreen() {
        Boot();
        controller->Show(C::GameScreenId, {.animate = false});
        Frames(1);
    }
    // Removes save.dat so a later save shows up.
    void ForgetSave() {
        // Waits first, because a save still being written could put the file back after its
        // removal and pass for a later one.
        gm->WaitForSaves();
        std::filesystem::remove(savePath());
    }
    bool SavedSinceForget() {
        // A save may still be on its way to disk. Looking before it has landed would report no
        // save where there is one.
        gm->WaitForSaves();
        return files::FileExists(savePath());
    }
};

TEST_F(WordFoundTest, ATracedWordThatLeavesTheLevelUnsolvableIsTakenBack) {
    BootOnGameScreen();
    gm->StartLevel("Animals", 0);
    ForgetSave();
    Trace({test::kAtCatA2, test::kAtCatT2});  // AT through CAT's A and T
    // The pointer is kept over both traces. The same state object is reset by the refusal and
    // updated by the accepted word, so the later checks read it without asking again.
    const BoardState* state = gm->ActiveBoardState();
    EXPECT_EQ(screens["game"]->infoMessages, 1);
    EXPECT_EQ(state->foundWords, (std::vector<bool>{false, false}));
    // A refused word puts its tiles back to UsedButNotFound in the state, and the checks below
    // require the same of the board: no found word and no tile left Found or Selected.
    EXPECT_EQ(state->tileStates[test::kAtCatA2], TS::UsedButNotFound);
    EXPECT_EQ(state->tileStates[test::kAtCatT2], TS::UsedButNotFound);
    EXPECT_TRUE(board->foundWords.empty());
    for (int p : {test::kAtCatA2, test::kAtCatT2}) {
        EXPECT_FALSE(board->letterTiles[p]->Found);
        EXPECT_FALSE(board->letterTiles[p]->Selected);
    }
    EXPECT_FALSE(gm->AnimatingWord());
    EXPECT_EQ(gm->CurrentHints(), 3);
    // Everything is given time to finish before the file is looked for, so a save made late in the
    // refusal would be noticed too.
    Settle();
    EXPECT_FALSE(SavedSinceForget());
    // The same word over its own tiles is accepted afterwards.
    Trace({test::kAtCatA, test::kAtCatT});
    EXPECT_TRUE(gm->AnimatingWord());
    EXPECT_EQ(state->foundWords, (std::vector<bool>{true, false}));
    Settle();
    EXPECT_FALSE(gm->AnimatingWord());
    EXPECT_EQ(screens["game"]->infoMessages, 1);
}

TEST_F(WordFoundTest, AnAcceptedWordMarksItsTilesAndFliesWithoutSaving) {
    BootOnGameScreen();
    gm->StartLevel("Animals", 0);
    ForgetSave();
    Trace({test::kAtCatA, test::kAtCatT});
    const BoardState* state = gm->ActiveBoardState();
    // The tiles are marked Found as soon as the word is accepted, while it is still flying. The
    // state does not wait for the animation.
    EXPECT_EQ(state->tileStates[test::kAtCatA], TS::Found);
    EXPECT_EQ(state->tileStates[test::kAtCatT], TS::Found);
    EXPECT_TRUE(gm->AnimatingWord());
    Settle();
    EXPECT_FALSE(gm->AnimatingWord());
    EXPECT_FALSE(SavedSinceForget());
    EXPECT_EQ(screens["game"]->infoMessages, 0);
}

// The restart control (or a new level) while a word is still in the air lays the board
// out again and stops the flight with it: nothing flies on the new board.
TEST_F(WordFoundTest, ARestartDuringAFlightLeavesNoWordFlying) {
    BootOnGameScreen();
    gm->StartLevel("Animals", 0);
    Trace({test::kAtCatA, test::kAtCatT});
    // Without a word in the air the restart would have nothing to stop, and the checks after it
    // would prove nothing.
    ASSERT_TRUE(gm->AnimatingWord());
    gm->RestartBoard();
    EXPECT_FALSE(gm->AnimatingWord());
    Settle();
    EXPECT_FALSE(gm->AnimatingWord());
    // Tracing the same two tiles again shows that the restart cleared their Found marks, and that
    // the stopped flight does not block a new one.
    Trace({test::kAtCatA, test::kAtCatT});
    EXPECT_TRUE(gm->AnimatingWord());
    Settle();
    EXPECT_FALSE(gm->AnimatingWord());
}

TEST_F(WordFoundTest, AWordListedTwiceIsFoundTwiceAtOnce) {
    BootOnGameScreen();
    // The language is chosen before StartLevel, so the level is laid out from the German board.
    SetSelectedLanguage("de");
    gm->StartLevel("Colors", 0);  // ROT ROT EIS
    Trace({0, 1, 2});
    // One trace over tiles 0, 1 and 2 marks both entries of ROT, since found words are kept by
    // position in the list. Only EIS stays open.
    EXPECT_EQ(gm->ActiveBoardState()->foundWords, (std::vector<bool>{true, true, false}));
}

TEST_F(WordFoundTest, CheckBoardWithoutABoardIsTrue) {
    Boot();
    // No level has been started after the boot, so there is no board to judge, and the answer must
    // be true rather than a failure.
    EXPECT_TRUE(gm->CheckBoard({}));
}

// Plays levels to their end and checks what completion changes: the hints, the active level, the
// current screen, the advert counter and the save file.
class CompletionTest : public WordFoundTest {
protected:
    void Play(const std::vector<std::vector<int>>& words) {
        for (const auto& positions : words) {
            Trace(positions);
            // Each word gets time to fly before the next is traced. The callers settle once more
            // for the completion that follows the last word.
            Settle(40);
        }
    }
    // Shows the game screen, starts the level and finds its words.
    void PlayLevel(const char* category, int index, const std::vector<std::vector<int>>& words) {
        // A completed level can leave the category list or the main screen current, so the game
        // screen is shown again before every level. This lets a test call PlayLevel several times
        // in a row.
        controller->Show(C::GameScreenId, {.animate = false});
        gm->StartLevel(category, index);
        Play(words);
        Settle();
    }
    // Tiles are numbered row by row on a board three wide, so these are its three full rows,
    // traced left to right.
    static std::vector<std::vector<int>> Rows() { return {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}; }
    // AT lies on tiles 0 and 1 and CAT on 6 to 8. AT must use its own tiles, as taking it from CAT
    // would be refused.
    static std::vector<std::vector<int>> AtCat() { return {{0, 1}, {6, 7, 8}}; }
    int Showings(const char* id) { return static_cast<int>(screens[id]->showings.size()); }
    bool HintEarnedShown() {
        // The overlay's last showing carries a bool that says whether a hint was earned. No
        // showing counts as false, and data of another type would make any_cast throw.
        const auto& showings = screens["complete"]->showings;
        return !showings.empty() && std::any_cast<bool>(showings.back());
    }
};

TEST_F(CompletionTest, AnOrdinaryLevelMovesOnToTheNextLevel) {
    BootOnGameScreen();
    gm->StartLevel("Animals", 0);
    // Counted after the level has started, so the difference at the end holds only the showings
    // caused by completing it.
    const int gameShowings = Showings("game");
    Play(AtCat());
    Settle();
    EXPECT_EQ(Showings("complete"), 1);
    EXPECT_FALSE(HintEarnedShown());
    EXPECT_EQ(gm->CurrentHints(), 3);
    EXPECT_EQ(gm->totalCompletedLevels(), 1);
    // The counter starts at 2 here and each completion takes one off, so 1 is left after the first
    // level.
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), 1);
    EXPECT_EQ(gm->ActiveCategory(), "Animals");
    EXPECT_EQ(gm->ActiveLevelIndex(), 1);
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    EXPECT_EQ(gm->ActiveBoardState()->wordBoardId, "Animals_1");
    // Saved boards are keyed by language and board id. The finished board's entry is gone, while
    // the next level's board is already active.
    EXPECT_EQ(gm->SavedBoardStates().Find("enAnimals_0"), nullptr);
    EXPECT_EQ(controller->Current()->id, "game");
    EXPECT_EQ(Showings("game"), gameShowings + 1) << "the overlay left and the game screen was refreshed";
    const std::string save = ReadSave();
    EXPECT_NE(save.find(R"("completedLevels":["enAnimals_0"])"), std::string::npos);
    EXPECT_NE(save.find(R"("LevelsToCompleteBeforeAd":1,)"), std::string::npos);
}

TEST_F(CompletionTest, TheLastOpenLevelOfACategoryEarnsAHintAndEndsOnTheList) {
    // Written before the boot so the game starts from it. With level 0 already completed,
    // finishing level 1 leaves no level of Animals open, which is what earns the hint.
    WriteSave(R"({"currentHints":3,"completedLevels":["enAnimals_0"]})");
    BootOnGameScreen();
    gm->StartLevel("Animals", 1);
    Play(Rows());
    Settle();
    EXPECT_TRUE(HintEarnedShown());
    EXPECT_EQ(gm->CurrentHints(), 4);
    EXPECT_EQ(gm->ActiveCategory(), "");
    // An empty category and index -1 together stand for no active level, and the save file holds
    // the same pair.
    EXPECT_EQ(gm->ActiveLevelIndex(), -1);
    EXPECT_EQ(gm->ActiveBoardState(), nullptr);
    EXPECT_EQ(controller->Current()->id, "categories");
    const std::string save = ReadSave();
    EXPECT_NE(save.find(R"("currentHints":4,"activeCategory":"","activeLevelIndex":-1,)"), std::string::npos);
    EXPECT_NE(save.find(R"("completedLevels":["enAnimals_0","enAnimals_1"])"), std::string::npos);
}

TEST_F(CompletionTest, ACategoryOfOneLevelEarnsAHintTheFirstTimeOnly) {
    BootOnGameScreen();
    PlayLevel("Colors", 0, Rows());
    EXPECT_EQ(gm->CurrentHints(), 4);
    // The second round completes a level already in the list. It earns no hint, so the hints stay
    // at 4, yet it still counts in the total, which reaches 2.
    PlayLevel("Colors", 0, Rows());
    EXPECT_FALSE(HintEarnedShown());
    EXPECT_EQ(gm->CurrentHints(), 4);
    EXPECT_EQ(gm->totalCompletedLevels(), 2);
}

TEST_F(CompletionTest, ReplayingACompletedLevelEarnsNoHintWithOneLevelStillOpen) {
    WriteSave(R"({"currentHints":3,"completedLevels":["enAnimals_0"]})");
    BootOnGameScreen();
    // Level 0 is already completed and level 1 is still open. The replay therefore completes
    // nothing new, earns no hint and simply moves on to index 1.
    gm->StartLevel("Animals", 0);
    Play(AtCat());
    Settle();
    EXPECT_FALSE(HintEarnedShown());
    EXPECT_EQ(gm->CurrentHints(), 3);
    EXPECT_EQ(gm->ActiveLevelIndex(), 1);
}

TEST_F(CompletionTest, InterstitialsAreRequestedEveryConfiguredNumberOfCompletions) {
    adsExist = true;
    BootOnGameScreen();
    std::vector<int> requestedAfter;
    for (int completion = 1; completion <= 6; ++completion) {
        PlayLevel("Colors", 0, Rows());
        // The request count only grows, and the list holds one entry per request seen so far, so a
        // larger count means this completion made a new one. After the second completion 1 > 0
        // records 2; after the third 1 > 1 is false.
        if (interstitialsRequested > static_cast<int>(requestedAfter.size())) requestedAfter.push_back(completion);
    }
    EXPECT_EQ(requestedAfter, (std::vector<int>{2, 4, 6}));
}

TEST_F(CompletionTest, WithoutAnAdsControllerTheCounterKeepsFalling) {
    BootOnGameScreen();
    for (int completion = 1; completion <= 3; ++completion) PlayLevel("Colors", 0, Rows());
    EXPECT_EQ(interstitialsRequested, 0);
    // The counter goes 2, 1, 0, -1. It is set back only when there is an ads controller to ask for
    // an interstitial.
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), -1);
}

TEST_F(CompletionTest, AShownInterstitialHoldsTheOverlayUntilItCloses) {
    adsExist = true;
    adShows = true;
    // With one level left on the counter, the very next completion is due an interstitial.
    WriteSave(R"({"currentHints":3,"LevelsToCompleteBeforeAd":1})");
    BootOnGameScreen();
    gm->StartLevel("Animals", 0);
    const int gameShowings = Showings("game");
    Play(AtCat());
    // A long wait, so that an overlay which left on its own while the advert was up would be
    // caught by the showings check below.
    Settle(300);
    ASSERT_EQ(interstitialsRequested, 1);
    // The counter is already back at 2 while the advert is still open, so the reset does not
    // depend on its closing.
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), 2);
    EXPECT_EQ(Showings("game"), gameShowings) << "the overlay stays while the advert shows";
    ASSERT_TRUE(pendingAdClose);
    pendingAdClose();
    Settle();
    EXPECT_EQ(Showings("game"), gameShowings + 1);
}

TEST_F(CompletionTest, ADailyPuzzleEarnsAHintAndClosesUntilTheNextMidnight) {
    BootOnGameScreen();
    gm->StartDailyPuzzle();
    ASSERT_NE(gm->ActiveBoardState(), nullptr);
    // Read while the puzzle is active. The test does not fix which daily puzzle is chosen, so the
    // index is needed to build the completed level's key at the end.
    const int index = gm->ActiveDailyPuzzleIndex();
    EXPECT_EQ(gm->ActiveCategory(), "DailyPuzzle");
    Play(Rows());
    Settle();
    EXPECT_TRUE(HintEarnedShown());
    EXPECT_EQ(gm->CurrentHints(), 4);
    // Built from a date alone, this is midnight at the start of 6 March, and the save file writes
    // it as the eight digits 20240306.
    EXPECT_EQ(gm->NextDailyPuzzleAt(), DateTime::FromParts(2024, 3, 6));
    EXPECT_EQ(controller->Current()->id, "main");
    EXPECT_EQ(gm->ActiveCategory(), "");
    const std::string save = ReadSave();
    EXPECT_NE(save.find(R"("NextDailyPuzzleAt":"20240306")"), std::string::npos);
    EXPECT_NE(save.find(fmt::format(R"("completedLevels":["enDailyPuzzle_{}"])", index)), std::string::npos);
}

}  // namespace
}  // namespace tilvora
