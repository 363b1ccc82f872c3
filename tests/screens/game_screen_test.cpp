// The game screen and the completion overlay in the game's own scene.
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "game/game_scene.h"
#include "game/theme.h"
#include "playfield/word_grid.h"
#include "localisation/translation_manager.h"
#include "screens/category_icon.h"
#include "screens/game_scene_fixture.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/ui_screen_game.h"

namespace tilvora {
namespace {

using test::GameSceneTest;

// Drives the game screen and the completion overlay inside a fully built scene and reads back
// their texts, panels, colours and animation states. The tests build the scene, start a level and
// then act by dragging over the board, feeding pointer or key events, or calling a screen handler
// directly. Frames and Seconds move the engine on between an action and a check that depends on
// updates or animations. Whatever must be in place when the scene comes up, such as the language,
// a rating save or the screen's safe bands, is set before Build.
UIScreenGame& GameScreen(const GameScene& s) { return *s.gameScreen; }

// --- what the screen shows for the level on the board

struct LevelLineCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
    // no spaces.
    const char* name;
    const char* category;
    // Zero-based, while the line on the screen counts from one: index 1 is shown as "LEVEL 2".
    int index;
    const char* title;
    const char* levelLine;
    float fontSize;
};

class GameScreenLevelLine : public GameSceneTest, public ::testing::WithParamInterface<LevelLineCase> {};

// The font size is checked together with the text because the daily puzzle puts a longer note in
// the same label, at a size of its own.
TEST_P(GameScreenLevelLine, ShowsTitleAndLevelLineOfTheLevelOnTheBoard) {
    const LevelLineCase& c = GetParam();
    Build();
    Start(c.category, c.index);
    UIScreenGame& game = GameScreen(scene_);
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(game.categoryText->text, c.title);
    EXPECT_EQ(game.levelText->text, c.levelLine);
    EXPECT_FLOAT_EQ(game.levelText->fontSize, c.fontSize);
}

// Both DailyPuzzle and SecondLevel use index 1, yet the daily puzzle shows the hint note instead
// of "LEVEL 2", so the category and not the index decides the wording.
INSTANTIATE_TEST_SUITE_P(
    Levels, GameScreenLevelLine,
    ::testing::Values(LevelLineCase{"SecondLevel", "Animals", 1, "ANIMALS", "LEVEL 2", theme::kFontLevelLine},
                      LevelLineCase{"FirstLevel", "Colors", 0, "COLORS", "LEVEL 1", theme::kFontLevelLine},
                      LevelLineCase{"DailyPuzzle", "DailyPuzzle", 1, "DAILY PUZZLE", "COMPLETE TO GAIN 1 HINT", theme::kFontDailyNote}),
    [](const ::testing::TestParamInfo<LevelLineCase>& p) { return std::string(p.param.name); });

class GameScreenTest : public GameSceneTest {};

TEST_F(GameScreenTest, RussianTextsComeFromTheSelectedLanguage) {
    // Chosen before Build, so the scene comes up in Russian and no change of language is needed
    // while it runs.
    SetSelectedLanguage("ru");
    Build();
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    EXPECT_EQ(game.categoryText->text, "ЖИВОТНЫЕ");
    EXPECT_EQ(game.levelText->text, "УРОВЕНЬ 1");
    EXPECT_EQ(game.hintBtnText->text, "ПОДСКАЗКА (3)");
    // Compared with the translation table rather than a literal, so rewording this long text does
    // not break the test.
    EXPECT_EQ(game.rewardedInfoText->text, TranslationManager::Get("ru", TranslationManager::REWARDED_INFO_TEXT));
}

TEST_F(GameScreenTest, HintLabelAndVideoButtonFollowTheHintsWithinAFrame) {
    Build();
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    EXPECT_EQ(game.hintBtnText->text, "HINT (3)");
    EXPECT_EQ(game.rewardVideoAnimation->currentState(), UIScreenGame::kIdleState);

    // The level starts with three hints, so three calls bring the count to exactly 0, the value at
    // which the video button begins to pulse.
    for (int i = 0; i < 3; ++i) gm().DisplayNextHint();
    Frames(1);
    EXPECT_EQ(game.hintBtnText->text, "HINT (0)");
    EXPECT_EQ(game.rewardVideoAnimation->currentState(), UIScreenGame::kRewardVideoState);
    // The pulse runs on: the state is not restarted every frame.
    Frames(10);
    EXPECT_GT(game.rewardVideoAnimation->normalizedTime(), 0.0f);

    // One hint is enough to end the pulse: the count goes from 0 to 1 and the next frame puts the
    // animation back to idle.
    gm().AddHint();
    Frames(1);
    EXPECT_EQ(game.hintBtnText->text, "HINT (1)");
    EXPECT_EQ(game.rewardVideoAnimation->currentState(), UIScreenGame::kIdleState);
}

TEST_F(GameScreenTest, HintButtonRevealsALetterThroughThePointer) {
    Build();
    Start("Animals", 0);
    // Searched for below the game screen's own object, so a button of the same name elsewhere in
    // the scene could not be picked up.
    GameObject* button = scene_.gameScreen->gameObject()->FindInChildren("HintButton");
    ASSERT_NE(button, nullptr);
    glm::vec2 p = button->rectTransform()->WorldRect().center();
    engine_.eventSystem().FeedPointer(PointerPhase::Down, p);
    Frames(1);
    engine_.eventSystem().FeedPointer(PointerPhase::Up, p);
    Frames(1);
    // One press spends one hint, 3 down to 2, and reveals one letter; a press handled twice would
    // show up in both counts.
    EXPECT_EQ(gm().CurrentHints(), 2);
    ASSERT_NE(gm().ActiveBoardState(), nullptr);
    EXPECT_EQ(gm().ActiveBoardState()->hintLettersShown.size(), 1u);
    EXPECT_EQ(GameScreen(scene_).hintBtnText->text, "HINT (2)");
}

TEST_F(GameScreenTest, RevealedLetterLooksApartUntilItsWordIsFound) {
    Build();
    Start("Animals", 0);
    gm().DisplayNextHint();  // the C of CAT, the first word
    Frames(1);
    // The grid is keyed by the word in UTF-16, and slot 0 is its first letter, here the C of CAT.
    const WordGrid::GridTile& slot = scene_.wordGrid->allGridTiles.at(u"CAT").at(0);
    ASSERT_TRUE(slot.letterTileObject);
    LetterTile* revealed = slot.letterTileObject->GetComponent<LetterTile>();
    EXPECT_EQ(revealed->backgroundImage->color, theme::kHintLetter);
    EXPECT_EQ(revealed->letterText->text, "C");

    // The word is found by tracing it on the board, although its first letter is already revealed
    // in the grid.
    Drag({4, 6, 3});  // CAT
    Seconds(0.5);
    ASSERT_TRUE(gm().ActiveBoardState()->foundWords[0]);
    // The same tile is read before and after the find, so this shows that the slot's tile is
    // recoloured in place.
    EXPECT_EQ(revealed->backgroundImage->color, revealed->backgroundNormalColor);
}

TEST_F(GameScreenTest, TracedLettersAreEchoedWhileTheFingerIsDown) {
    Build();
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    EXPECT_FALSE(game.selectedWordPanel->activeSelf());
    // Without the lift the pointer stays down after the last tile, which is the only time the echo
    // can be read.
    Drag({4, 6, 3}, /*lift=*/false);  // C, A, T
    EXPECT_EQ(game.selectedWordText->text, "CAT");
    EXPECT_TRUE(game.selectedWordPanel->activeSelf());
    // Ends the drag by hand on tile 3, the T where it stopped, so no further tile is crossed on
    // the way to the release.
    engine_.eventSystem().FeedPointer(PointerPhase::Up, scene_.letterBoard->letterTiles[3]->rectTransform()->WorldRect().center());
    Frames(1);
    EXPECT_EQ(game.selectedWordText->text, "");
    EXPECT_FALSE(game.selectedWordPanel->activeSelf());
}

TEST_F(GameScreenTest, TakenBackWordShowsTheMessageForTwoSeconds) {
    Build();
    Start("Art", 0);
    UIScreenGame& game = GameScreen(scene_);
    Drag({7, 8});  // AT where the C would lose its A
    ASSERT_TRUE(game.infoTextPanel->activeSelf());
    EXPECT_EQ(game.infoText->text, "You have found the word! Just try another combination");
    // The two waits bracket the two seconds: the message is still up at 1.9 s and gone at 2.1 s.
    Seconds(1.9);
    EXPECT_TRUE(game.infoTextPanel->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(game.infoTextPanel->activeSelf());
}

TEST_F(GameScreenTest, TwoMessagesOneSecondApartHideTwoSecondsAfterTheFirst) {
    Build();
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    game.ShowInfoMessage();
    Seconds(1.0);
    game.ShowInfoMessage();
    // The check falls 2.05 s after the first message but only 1.05 s after the second. A second
    // call that restarted the timer would leave the panel open here.
    Seconds(1.05);
    EXPECT_FALSE(game.infoTextPanel->activeSelf());
}

TEST_F(GameScreenTest, ShowingAgainHidesMessageAndRewardedPanel) {
    Build();
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    game.ShowInfoMessage();
    game.showRewardedVideoPanelClicked();
    EXPECT_TRUE(game.rewardedVideoPanel->activeSelf());
    // Calls the handler directly with an empty payload, as a repeated showing of the screen; both
    // panels opened above must close without their own buttons being used.
    game.OnShowing({});
    EXPECT_FALSE(game.infoTextPanel->activeSelf());
    EXPECT_FALSE(game.rewardedVideoPanel->activeSelf());
    EXPECT_EQ(game.yesVideoText->text, "   Watch");
    EXPECT_EQ(game.noVideoText->text, "No");
}

TEST_F(GameScreenTest, BoardFitsTheScreenAgainAfterItChangedSize) {
    Build();
    Start("Colors", 1);  // 4 x 4
    // Counting four tiles to a line, 10 is (2,2), 15 is (3,3), 11 is (2,3) and 7 is (1,3), so each
    // step goes to a neighbour, diagonals included.
    Drag({10, 15, 11, 7});  // BLUE
    Seconds(0.5);
    ASSERT_TRUE(gm().ActiveBoardState()->foundWords[0]);
    // Kept so that the last size check can tell a real refit from a board that stayed as it was.
    const float before = scene_.letterBoard->currentTileSize;

    engine_.SetScreenSize(1536, 2048);  // a tablet: the board's area is less tall
    Frames(4);
    LetterBoard& board = *scene_.letterBoard;
    Rect area = board.letterTileContainer->rect();
    // Four tiles in a line have three gaps between them. With a shorter side of 1000 and a spacing
    // of 10, for example, 970 is left and each tile is 242.5 wide.
    float fit = std::min(area.width, area.height) - board.tileSpacing * 3;
    EXPECT_NEAR(board.currentTileSize, fit / 4, 0.5f);
    EXPECT_NE(board.currentTileSize, before);
    // The play is unchanged: BLUE stays found, its tiles off the board, its row filled.
    EXPECT_TRUE(gm().ActiveBoardState()->foundWords[0]);
    // Tile 10 was the B of BLUE and must stay gone after the refit, while tile 0 belongs to no
    // found word and must still be there.
    EXPECT_EQ(board.letterTiles[10].get(), nullptr);
    ASSERT_NE(board.letterTiles[0].get(), nullptr);
    for (const WordGrid::GridTile& slot : scene_.wordGrid->allGridTiles.at(u"BLUE")) EXPECT_TRUE(slot.displayed);
}

// --- back button

struct BackCase {
    const char* name;
    const char* category;
    // Name of the screen expected once the transition has ended, in the form CurrentScreen
    // returns.
    const char* target;
};

class GameScreenBack : public GameSceneTest, public ::testing::WithParamInterface<BackCase> {};

// The handler is called directly, so this covers where it leads and not the button's wiring. The
// half second lets the change of screen finish before the name is read.
TEST_P(GameScreenBack, LeavesForTheListOfTheCategoryOrTheMainScreen) {
    Build();
    Start(GetParam().category, 0);
    GameScreen(scene_).OnBackClicked();
    Seconds(0.5);
    EXPECT_EQ(CurrentScreen(), GetParam().target);
}

// An ordinary level goes back to its category's level list, whereas the daily puzzle goes straight
// to the main screen.
INSTANTIATE_TEST_SUITE_P(Levels, GameScreenBack,
                         ::testing::Values(BackCase{"OrdinaryLevel", "Animals", "category_levels"},
                                           BackCase{"DailyPuzzle", "DailyPuzzle", "main"}),
                         [](const ::testing::TestParamInfo<BackCase>& p) { return std::string(p.param.name); });

TEST_F(GameScreenTest, BackButtonDoesNothingWhileAWordFlies) {
    Build();
    Start("Animals", 0);
    Drag({4, 6, 3});
    // No time has passed since the drag, so the word is still in flight; the assertion makes sure
    // the next call really meets that state.
    ASSERT_TRUE(gm().AnimatingWord());
    GameScreen(scene_).OnBackClicked();
    // This wait does two jobs: a change of screen begun by mistake would have time to show, and
    // the flight ends so that the same call can be tried again.
    Seconds(0.5);
    EXPECT_EQ(CurrentScreen(), "game");
    ASSERT_FALSE(gm().AnimatingWord());
    GameScreen(scene_).OnBackClicked();
    Seconds(0.5);
    EXPECT_EQ(CurrentScreen(), "category_levels");
}

// --- rating prompt

struct RatingCase {
    const char* name;
    int completions;
    bool rated;
    bool asked;
    // Whether the prompt is expected to be open once the level has started.
    bool prompt;
};

class GameScreenRating : public GameSceneTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(GameScreenRating, AsksOnlyAtExactlyNineteenCompletionsWhenNeverAnswered) {
    const RatingCase& c = GetParam();
    Build(test::RatingSave(c.completions, c.rated, c.asked));
    // Confirms that the save was read; otherwise the cases without a prompt would pass even if the
    // count had never been loaded.
    ASSERT_EQ(gm().totalCompletedLevels(), c.completions);
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    EXPECT_EQ(game.rateGamePanel->activeSelf(), c.prompt);
    if (c.prompt) {
        EXPECT_EQ(game.rateGameText->text, "Do you want to\nrate Tilvora?");
        EXPECT_EQ(game.yesButtonText->text, "Yes");
        EXPECT_EQ(game.noButtonText->text, "No");
    }
}

// 18 and 20 lie on either side of the one count that prompts, so a "19 or more" test would fail on
// Twenty. The two other cases at 19 show that either flag alone suppresses the prompt.
INSTANTIATE_TEST_SUITE_P(
    Answers, GameScreenRating,
    ::testing::Values(RatingCase{"Eighteen", 18, false, false, false}, RatingCase{"Nineteen", 19, false, false, true},
                      RatingCase{"NineteenRated", 19, true, false, false},
                      RatingCase{"NineteenAsked", 19, false, true, false},
                      RatingCase{"Twenty", 20, false, false, false}),
    [](const ::testing::TestParamInfo<RatingCase>& p) { return std::string(p.param.name); });

TEST_F(GameScreenTest, YesToRatingSetsBothFlagsAndOpensTheStorePage) {
    Build(test::RatingSave(19, false, false));
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    ASSERT_TRUE(game.rateGamePanel->activeSelf());
    game.yesToRateGame();
    EXPECT_FALSE(game.rateGamePanel->activeSelf());
    EXPECT_TRUE(gm().gameIsRated());
    EXPECT_TRUE(gm().askedForRateGame());
    // The size is asserted first because the next line indexes the list; it also shows that the
    // page is opened once.
    ASSERT_EQ(engine_.application().openedUrls().size(), 1u);
    EXPECT_EQ(engine_.application().openedUrls()[0], "https://example.org/tilvora");
    // The count is still 19, so only the flags set by the answer keep the prompt closed on this
    // second showing.
    game.OnShowing({});
    EXPECT_FALSE(game.rateGamePanel->activeSelf());
}

TEST_F(GameScreenTest, NoToRatingOnlyRemembersTheAnswer) {
    Build(test::RatingSave(19, false, false));
    Start("Animals", 0);
    UIScreenGame& game = GameScreen(scene_);
    // Only the asked flag is set, which is enough to stop later prompts, as the NineteenAsked case
    // shows.
    game.noToRateGame();
    EXPECT_FALSE(game.rateGamePanel->activeSelf());
    EXPECT_FALSE(gm().gameIsRated());
    EXPECT_TRUE(gm().askedForRateGame());
    EXPECT_TRUE(engine_.application().openedUrls().empty());
}

// The rating prompt's dimming layer covers the whole screen, the system's bands too, and
// the prompt takes the back key (it closes, unanswered).
TEST_F(GameScreenTest, RatingPromptDimsTheWholeScreenAndTakesTheBackKey) {
    // A reference to the live screen data: the bands set here are in force when the scene is
    // built, and the width and height are read from it again below.
    ScreenInfo& screen = engine_.application().screen();
    screen.safeTop = 80;
    screen.safeBottom = 40;
    screen.safeLeft = 30;
    Build(test::RatingSave(19, false, false));
    Start("Animals", 0);
    Frames(2);
    UIScreenGame& game = GameScreen(scene_);
    ASSERT_TRUE(game.rateGamePanel->activeSelf());
    GameObject* scrim = game.rateGamePanel->FindChild("RateGamePanelScrim");
    ASSERT_NE(scrim, nullptr);
    const Rect r = scrim->rectTransform()->WorldRect();
    // A layer confined to the safe area would start at x = 30 and be 30 narrower and 120 shorter
    // (80 + 40) than the screen, so these four checks tell the two apart.
    EXPECT_NEAR(r.x, 0, 0.5f);
    EXPECT_NEAR(r.y, 0, 0.5f);
    EXPECT_NEAR(r.width, screen.width, 0.5f);
    EXPECT_NEAR(r.height, screen.height, 0.5f);

    engine_.eventSystem().FeedBackKey();
    Frames(1);
    EXPECT_FALSE(game.rateGamePanel->activeSelf());
    // The key must be used up by the prompt: if it also reached the screen beneath, the game would
    // be left for the level list.
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_FALSE(gm().askedForRateGame()) << "closed, not answered";
}

// --- a failed look-up

TEST_F(GameScreenTest, MissingTranslationAbandonsTheShowing) {
    Build();
    Start("Animals", 0);
    // Changed only after Start, so the first showing succeeds and the failure comes from the
    // explicit OnShowing below.
    gm().GetCategoryInfo("Animals")->displayName = "NoSuchTitle";
    EXPECT_THROW(GameScreen(scene_).OnShowing({}), MissingTranslation);
    // The every-frame refresh is not affected by a bad category title.
    EXPECT_NO_THROW(Frames(1));
}

// --- completion overlay

TEST_F(GameScreenTest, OverlayShowsTheCompletedLevelAndTheHintNoteOnlyWhenEarned) {
    Build();
    Start("Animals", 1);
    UIScreenCompleteOverlay& overlay = *scene_.completeOverlay;
    // The payload is a bool that says whether the level earned a hint; the overlay takes the
    // category and level from the level in play.
    overlay.OnShowing(std::any(false));
    EXPECT_EQ(overlay.categoryNameText->text, "ANIMALS");
    EXPECT_TRUE(overlay.categoryLevelText->gameObject()->activeSelf());
    EXPECT_EQ(overlay.categoryLevelText->text, "LEVEL 2");
    EXPECT_EQ(overlay.completedText->text, "COMPLETE");
    EXPECT_FALSE(overlay.plusOneHintText->activeSelf());
    EXPECT_EQ(overlay.categoryIconImage->color, CategoryIconFor("icon_animals").colour);

    // The same overlay is shown again without a rebuild, so the note has to be set on each showing
    // and not just once.
    overlay.OnShowing(std::any(true));
    EXPECT_TRUE(overlay.plusOneHintText->activeSelf());
    EXPECT_EQ(overlay.plusOneHintLabel->text, "+1 HINT");
}

TEST_F(GameScreenTest, OverlayHidesTheLevelLineForTheDailyPuzzleAndPlaysTheSound) {
    Build();
    Start("DailyPuzzle", 0);
    // Drops the sounds made while the level started, so the last one played below must come from
    // the overlay.
    audio_.Clear();
    UIScreenCompleteOverlay& overlay = *scene_.completeOverlay;
    overlay.OnShowing(std::any(true));
    EXPECT_EQ(overlay.categoryNameText->text, "DAILY PUZZLE");
    EXPECT_FALSE(overlay.categoryLevelText->gameObject()->activeSelf());
    EXPECT_TRUE(overlay.plusOneHintText->activeSelf());
    ASSERT_FALSE(audio_.Played().empty());
    EXPECT_EQ(audio_.Played().back(), "complete");
}

TEST_F(GameScreenTest, CompletingALevelSlidesTheOverlayInAndOutOverTheNextLevel) {
    Build();
    Start("Animals", 0);
    Drag({4, 6, 3});  // CAT
    Seconds(0.5);
    Drag({2, 1, 0});  // DOG
    Seconds(0.5);
    // The third and last word of the level; finding it brings up the overlay with no further call.
    Drag({7, 8, 5});  // COW
    Seconds(0.9);
    // At 0.9 s the overlay rests at the centre while the next level is already on the board under
    // it, which is why the active index is 1 by now.
    EXPECT_NEAR(scene_.completeOverlay->RectT()->anchoredPosition().x, 0.0f, 1.0f);
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(gm().ActiveLevelIndex(), 1);
    Seconds(1.5);
    // The absolute value leaves open which side the overlay leaves by; only its being far from the
    // centre matters.
    EXPECT_GT(std::abs(scene_.completeOverlay->RectT()->anchoredPosition().x), 500.0f);
    EXPECT_EQ(GameScreen(scene_).levelText->text, "LEVEL 2");
}

}  // namespace
}  // namespace tilvora
