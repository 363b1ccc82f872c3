// The main screen: the continue target, the progress ring, the sound switch; and the
// back key across the screens.
#include "menu_scene.h"
#include "platform/widgets/button.h"
#include "screens/ui_screen_main.h"
#include "ui/back_key_cases.h"

namespace tilvora::test {
namespace {

class MainScreenTest : public MenuTest {
protected:
    Button* ContinueButton() { return FindComponent<Button>("ContinueButton"); }
    // Shows the main screen again so it refills, as coming back from another screen does.
    void ShowMainAgain() {
        Click("CategoriesButton");
        Settle();
        Click("CategoriesBackButton");
        Settle();
        ASSERT_EQ(CurrentScreen(), "main");
    }
};

TEST_F(MainScreenTest, ANewPlayerIsOfferedLevel1OfTheFirstCategoryAt0Percent) {
    Boot("en");
    EXPECT_EQ(TextOf("ContinueTopText"), "PLAY");
    EXPECT_EQ(TextOf("ContinueBottomText"), "ANIMALS LEVEL 1");
    EXPECT_EQ(TextOf("PercentText"), "0%");
    EXPECT_TRUE(ContinueButton()->interactable());
    Click("ContinueButton");
    Settle();
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(gm()->ActiveBoardState()->wordBoardId, "Animals_0");
}

TEST_F(MainScreenTest, WithoutACurrentLevelTheFirstUnfinishedLevelIsOffered) {
    Boot("en");
    Complete("Animals", 0);
    Complete("Animals", 2);
    ShowMainAgain();
    EXPECT_EQ(TextOf("ContinueTopText"), "PLAY");
    EXPECT_EQ(TextOf("ContinueBottomText"), "ANIMALS LEVEL 2");
    // 2 of the 10 configured levels: every category counts, offered or not.
    EXPECT_EQ(TextOf("PercentText"), "20%");
}

TEST_F(MainScreenTest, EveryLevelCompletedOffersLevel1OfTheFirstCategory) {
    Boot("en");
    for (const auto& category : gm()->CategoryInfos())
        if (category->name != GameManager::dailyPuzzleId)
            for (int i = 0; i < category->LevelCount(); ++i) Complete(category->name, i);
    ShowMainAgain();
    EXPECT_EQ(TextOf("ContinueTopText"), "PLAY");
    EXPECT_EQ(TextOf("ContinueBottomText"), "ANIMALS LEVEL 1");
    EXPECT_EQ(TextOf("PercentText"), "100%");
}

TEST_F(MainScreenTest, TheCurrentLevelIsContinued) {
    Boot("en");
    gm()->StartLevel("Colors", 1);
    ShowMainAgain();
    EXPECT_EQ(TextOf("ContinueTopText"), "CONTINUE");
    EXPECT_EQ(TextOf("ContinueBottomText"), "COLORS LEVEL 2");
}

TEST_F(MainScreenTest, ADailyPuzzleInPlayIsNotWhatContinueOffers) {
    Boot("en");
    gm()->StartLevel(std::string(GameManager::dailyPuzzleId), 0);
    ShowMainAgain();
    EXPECT_EQ(TextOf("ContinueTopText"), "PLAY");
    EXPECT_EQ(TextOf("ContinueBottomText"), "ANIMALS LEVEL 1");
}

TEST_F(MainScreenTest, ATitleTheLanguageLacksDisablesTheContinueButton) {
    Boot("de");
    ASSERT_EQ(TextOf("ContinueBottomText"), "TIERE STUFE 1");
    // German has no title for "Celebrities3"; its board is missing too, but the level
    // becomes the current one all the same.
    gm()->StartLevel("Celebrities3", 0);
    ShowMainAgain();
    EXPECT_FALSE(ContinueButton()->interactable());
    EXPECT_EQ(TextOf("ContinueBottomText"), "TIERE STUFE 1");
    EXPECT_EQ(TextOf("CategoriesText"), "KATEGORIEN");
}

TEST_F(MainScreenTest, NoLevelsAnywhereShows0Percent) {
    // A content folder without configuration: no categories, no levels.
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "tilvora-menus-empty-content";
    std::filesystem::create_directories(empty);
    Boot("en", empty);
    EXPECT_EQ(UIScreenMain::OverallProgress(), 0.0f);
    EXPECT_EQ(TextOf("PercentText"), "0%");
    EXPECT_FALSE(ContinueButton()->interactable());
}

TEST_F(MainScreenTest, TheLanguageButtonShowsTRBeforeAnyChoice) {
    Boot();
    BackKey();
    Settle();
    ASSERT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(TextOf("LanguageText"), "TR");
}

TEST_F(MainScreenTest, TheSoundSwitchFlipsTheStateAndItsPicture) {
    Boot("en");
    auto* main = engine().scene().FindObjectOfType<UIScreenMain>();
    ASSERT_TRUE(gm()->soundState());
    Click("SoundButton");
    EXPECT_FALSE(gm()->soundState());
    EXPECT_EQ(main->soundButtonImage->color, main->soundOff.color);
    EXPECT_TRUE(main->soundOffMark->activeSelf());
    audio_.Clear();
    Click("SoundButton");
    EXPECT_TRUE(gm()->soundState());
    EXPECT_EQ(main->soundButtonImage->color, main->soundOn.color);
    EXPECT_FALSE(main->soundOffMark->activeSelf());
    // The click is heard when the switch turns sound on.
    EXPECT_EQ(audio_.Played(), std::vector<std::string>{std::string(clips::kClick)});
}

// The back key on the screens as the game builds them, reached by clicks from main.
class BackKeyTest : public MenuTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, ActsOnTheCurrentScreen) {
    Boot("en");
    for (const char* name : GetParam().clicks) {
        Click(name);
        Settle();
    }
    ASSERT_EQ(CurrentScreen(), GetParam().current);
    BackKey();
    if (std::string(GetParam().after) == "quit") {
        EXPECT_TRUE(engine().application().quitRequested());
        return;
    }
    Settle();
    EXPECT_EQ(CurrentScreen(), GetParam().after);
    EXPECT_FALSE(engine().application().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(BackKeyCasesInMenus()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace tilvora::test
