// Start-up, the category look-ups and the small setters of the game state.
#include <gtest/gtest.h>

#include "core_scene.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using test::CoreTest;

// Boots the game manager on the shared core fixture and checks its state after start-up, in the
// category look-ups and after the small setters. Start-up reads whatever save file exists, so a
// test that needs an earlier state calls WriteSave before Boot(). The rating and sound tests look
// at each change twice, through the getter and as text in the save file, where booleans are
// spelled True and False.
class GameManagerStartTest : public CoreTest {};

TEST_F(GameManagerStartTest, FirstStartGivesANewPlayersDefaults) {
    Boot();
    ASSERT_EQ(GameManager::Instance(), gm);
    EXPECT_EQ(gm->CurrentHints(), 3);
    EXPECT_EQ(gm->LevelsToCompleteBeforeAd(), 2);
    EXPECT_TRUE(gm->soundState());
    EXPECT_FALSE(gm->gameIsRated());
    EXPECT_FALSE(gm->askedForRateGame());
    EXPECT_EQ(gm->totalCompletedLevels(), 0);
    // A new player gets -1 here and 3 hints above; a readable save that merely lacks these keys
    // gives 0 for both, so the two kinds of default must stay apart.
    EXPECT_EQ(gm->ActiveDailyPuzzleIndex(), -1);
    EXPECT_EQ(gm->ActiveCategory(), "");
    EXPECT_EQ(gm->ActiveLevelIndex(), 0);
    EXPECT_EQ(gm->ActiveBoardState(), nullptr);
    EXPECT_LE(gm->NextDailyPuzzleAt(), engine().clock().Now());  // the daily puzzle is open
    EXPECT_EQ(gm->LetterTilePool().InstantiatedObjects().size(), 16u);
    EXPECT_FALSE(files::FileExists(savePath())) << "nothing changed, nothing saved";
}

// One saved category and index, with what start-up must make of them. A pair that names no level
// turns into "" and 0, the values a new player has.
struct ActiveLevelCase {
    const char* name;
    const char* category;
    int index;
    const char* expectedCategory;
    int expectedIndex;
};

class ActiveLevelValidationTest : public CoreTest, public ::testing::WithParamInterface<ActiveLevelCase> {};

TEST_P(ActiveLevelValidationTest, CurrentLevelIsKeptOnlyWhenItExists) {
    const ActiveLevelCase& c = GetParam();
    // Doubled braces are fmt's escape for a single one: the first case writes
    // {"currentHints":1,"activeCategory":"Animals","activeLevelIndex":1}.
    WriteSave(fmt::format(R"({{"currentHints":1,"activeCategory":"{}","activeLevelIndex":{}}})", c.category, c.index));
    Boot();
    EXPECT_EQ(gm->ActiveCategory(), c.expectedCategory);
    EXPECT_EQ(gm->ActiveLevelIndex(), c.expectedIndex);
}

// Animals and the daily pool hold two levels each, so index 1 is the last valid one and 2 the
// first refused. Both are tested on either side of that limit because the daily puzzle counts its
// pool rather than a configured category.
INSTANTIATE_TEST_SUITE_P(
    Saves, ActiveLevelValidationTest,
    ::testing::Values(ActiveLevelCase{"LastLevelOfCategory", "Animals", 1, "Animals", 1},
                      ActiveLevelCase{"DailyPuzzleBelowPoolSize", "DailyPuzzle", 1, "DailyPuzzle", 1},
                      ActiveLevelCase{"IndexEqualsLevelCount", "Animals", 2, "", 0},
                      ActiveLevelCase{"DailyIndexEqualsPoolSize", "DailyPuzzle", 2, "", 0},
                      ActiveLevelCase{"UnknownCategory", "Planets", 0, "", 0},
                      ActiveLevelCase{"NegativeIndex", "Animals", -3, "", 0}),
    [](const ::testing::TestParamInfo<ActiveLevelCase>& p) { return std::string(p.param.name); });

class CategoryLookupTest : public CoreTest {};

TEST_F(CategoryLookupTest, CategoryInfosEndsWithOneDailyPseudoCategory) {
    Boot();
    const auto& first = gm->CategoryInfos();
    const auto& second = gm->CategoryInfos();
    // The same list comes back on a second call, so asking repeatedly cannot append the daily
    // entry again: three configured categories and one daily make 4.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->name, "Animals");
    EXPECT_EQ(second[2]->name, "Flag Colors");
    EXPECT_EQ(second.back(), gm->DailyPuzzleInfo());
    EXPECT_EQ(second.back()->name, "DailyPuzzle");
    EXPECT_EQ(second.back()->displayName, "Daily Puzzle");
    EXPECT_EQ(second.back()->levelInfos, gm->dailyPuzzles) << "the pool itself, not a copy";
    EXPECT_EQ(second.back()->LevelCount(), 2);
}

TEST_F(CategoryLookupTest, GetCategoryInfoIsExactAndFindsTheDailyPuzzle) {
    Boot();
    EXPECT_EQ(gm->GetCategoryInfo("Colors")->LevelCount(), 1);
    // The match is case-sensitive and a miss gives null, which callers have to test before using
    // the result.
    EXPECT_EQ(gm->GetCategoryInfo("colors"), nullptr);
    EXPECT_EQ(gm->GetCategoryInfo("DailyPuzzle"), gm->DailyPuzzleInfo());
}

TEST_F(CategoryLookupTest, CompletionIsKeptPerLanguage) {
    // A completion key is language, category, underscore and zero-based index, so "enAnimals_1"
    // marks the second Animals level in English only.
    WriteSave(R"({"completedLevels":["enAnimals_1","deAnimals_0"]})");
    Boot();
    const CategoryInfo& animals = *gm->GetCategoryInfo("Animals");
    SetSelectedLanguage("en");
    EXPECT_FALSE(gm->IsLevelCompleted(animals, 0));
    EXPECT_TRUE(gm->IsLevelCompleted(animals, 1));
    EXPECT_EQ(gm->GetCompletedLevelCount(animals), 1);
    SetSelectedLanguage("de");
    EXPECT_TRUE(gm->IsLevelCompleted(animals, 0));
    EXPECT_FALSE(gm->IsLevelCompleted(animals, 1));
    SetSelectedLanguage("fr");
    // Two Animals keys are stored, yet French counts 0, because the language is part of the key
    // that is looked up.
    EXPECT_EQ(gm->GetCompletedLevelCount(animals), 0);
}

class GameStateSetterTest : public CoreTest {};

TEST_F(GameStateSetterTest, RatingAnswerWithoutRatingOpensNoLink) {
    Boot();
    gm->answeredForRatingTheGame(false);
    EXPECT_TRUE(gm->askedForRateGame());
    EXPECT_FALSE(gm->gameIsRated());
    EXPECT_TRUE(engine().application().openedUrls().empty());
    // The searched text spans three neighbouring keys, so it pins their order in the file as well
    // as their values.
    EXPECT_NE(ReadSave().find(R"("gameIsRated":False,"totalCompletedLevels":0,"askedForRateGame":True)"),
              std::string::npos);
}

TEST_F(GameStateSetterTest, RatingAnswerWithRatingSavesThenOpensTheStorePage) {
    Boot();
    gm->answeredForRatingTheGame(true);
    EXPECT_TRUE(gm->askedForRateGame());
    EXPECT_TRUE(gm->gameIsRated());
    // Comparing with a list of one entry also fails if the page were opened twice.
    EXPECT_EQ(engine().application().openedUrls(), std::vector<std::string>{"https://example.org/store/tilvora"});
    EXPECT_NE(ReadSave().find(R"("gameIsRated":True,"totalCompletedLevels":0,"askedForRateGame":True)"),
              std::string::npos);
}

TEST_F(GameStateSetterTest, SetGameIsRatedSaves) {
    Boot();
    gm->setGameIsRated(true);
    EXPECT_TRUE(gm->gameIsRated());
    EXPECT_NE(ReadSave().find(R"("gameIsRated":True)"), std::string::npos);
}

TEST_F(GameStateSetterTest, FlipSoundStateTwiceRestoresItAndSavesEachTime) {
    Boot();
    gm->FlipSoundState();
    EXPECT_FALSE(gm->soundState());
    // Reading the file between the two flips shows that the first one was written by itself; at
    // the end alone, the value would equal the starting one.
    EXPECT_NE(ReadSave().find(R"("SoundState":False)"), std::string::npos);
    gm->FlipSoundState();
    EXPECT_TRUE(gm->soundState());
    EXPECT_NE(ReadSave().find(R"("SoundState":True)"), std::string::npos);
}

TEST_F(GameStateSetterTest, AudioFollowsTheSoundSwitchAtPlayTime) {
    Boot();
    // Drops the sounds recorded so far, so that the final check sees only what follows.
    TakeSounds();
    AudioController::Instance()->PlayClick();
    gm->FlipSoundState();
    AudioController::Instance()->PlayClick();
    // Two clicks are asked for and one is recorded: the second comes while sound is off.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace tilvora
