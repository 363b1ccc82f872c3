// The category and level lists: what each language offers, the entries' lines and
// marks, the locking rule, and the scrolling.
#include "menu_scene.h"
#include "platform/widgets/scroll_rect.h"
#include "screens/category_list_item.h"
#include "screens/level_list_item.h"

namespace tilvora::test {
namespace {

// One language and the object names its category list must show, from top to bottom.
struct OfferedCase {
    const char* language;
    std::vector<std::string> entries;
};

class CategoryListOffers : public MenuTest, public ::testing::WithParamInterface<OfferedCase> {};

// Runs once for each OfferedCase. The screen is asserted first, so that a failed click is not
// reported as a wrong list.
TEST_P(CategoryListOffers, ExactlyTheCategoriesWithALevel0BoardAndTheSpecialEntriesInPlace) {
    Boot(GetParam().language);
    Click("CategoriesButton");
    Settle();
    ASSERT_EQ(CurrentScreen(), "categories");
    // ActiveEntries skips inactive children and keeps their order, so equality catches missing,
    // extra and misplaced entries alike.
    EXPECT_EQ(ActiveEntries("CategoriesListContent"), GetParam().entries);
}

// Sports has no board in any language and so appears in no row. Spanish has no boards at all,
// which leaves just the two special entries. Food has boards in English and German only, so it is
// missing from the Turkish row. The last argument names each case after its language code.
INSTANTIATE_TEST_SUITE_P(
    Languages, CategoryListOffers,
    ::testing::Values(
        OfferedCase{"en", {"Category_Animals", "Category_ChangeLanguage", "Category_Colors", "Category_Food",
                           "Category_TilvoraPRO"}},
        OfferedCase{"de", {"Category_Animals", "Category_ChangeLanguage", "Category_Food", "Category_TilvoraPRO"}},
        // Russian has a board for Celebrities3 but no title for it: the list stops there.
        OfferedCase{"ru", {"Category_Animals", "Category_ChangeLanguage", "Category_Colors"}},
        OfferedCase{"tr", {"Category_Animals", "Category_ChangeLanguage", "Category_TilvoraPRO"}},
        OfferedCase{"es", {"Category_ChangeLanguage", "Category_TilvoraPRO"}}),
    [](const auto& param_info) { return std::string(param_info.param.language); });

class CategoryListTest : public MenuTest {
protected:
    // Gives null when the entry is not active or lacks the component; the tests use the result
    // unchecked, so the list must be open first.
    CategoryListItem* Entry(const std::string& name) { return FindComponent<CategoryListItem>("Category_" + name); }
};

// German offers no Colors. After the switch to English it has to appear between ChangeLanguage and
// Food, so adding new entries at the end of the old list would fail.
TEST_F(CategoryListTest, SwitchingLanguageRebuildsTheListInConfiguredOrder) {
    Boot("de");
    Click("CategoriesButton");
    Settle();
    Click("Category_ChangeLanguage");
    Settle();
    ASSERT_EQ(CurrentScreen(), "languages");
    Click("English");
    Settle();
    Click("CategoriesButton");
    Settle();
    EXPECT_EQ(ActiveEntries("CategoriesListContent"),
              (std::vector<std::string>{"Category_Animals", "Category_ChangeLanguage", "Category_Colors",
                                        "Category_Food", "Category_TilvoraPRO"}));
}

// Progress is set before the list is opened, since the entries are read after that showing.
TEST_F(CategoryListTest, EntriesShowTitleSizeAndProgressAndTheSpecialLines) {
    Boot("en");
    Complete("Colors", 0);
    Complete("Colors", 1);
    // Only the middle level of Animals is completed. The expected "1/3" shows that the line counts
    // completed levels and does not report the highest one reached.
    Complete("Animals", 1);
    Click("CategoriesButton");
    Settle();
    EXPECT_EQ(Entry("Animals")->categoryText->text, "ANIMALS");
    EXPECT_EQ(Entry("Animals")->infoText->text, "SIZE: 3x3 - LEVEL: 1/3");
    EXPECT_FALSE(Entry("Animals")->completedImage->enabled());
    EXPECT_EQ(Entry("Colors")->infoText->text, "SIZE: 3x3 - LEVEL: 2/2");
    // Colors has both of its levels completed, 2/2, and that is what turns the completed image on;
    // Animals at 1/3 keeps it off.
    EXPECT_TRUE(Entry("Colors")->completedImage->enabled());
    EXPECT_EQ(Entry("ChangeLanguage")->categoryText->text, "Change Language");
    EXPECT_EQ(Entry("ChangeLanguage")->infoText->text, "");
    EXPECT_FALSE(Entry("ChangeLanguage")->completedImage->enabled());
    EXPECT_EQ(Entry("TilvoraPRO")->infoText->text, "PRO (Advertisement -->)");
    EXPECT_FALSE(Entry("TilvoraPRO")->completedImage->enabled());
}

TEST_F(CategoryListTest, ThePaidEditionEntryOpensItsStorePageAndStays) {
    Boot("en");
    Click("CategoriesButton");
    Settle();
    Click("Category_TilvoraPRO");
    Settle();
    // The entry opens a page outside the game, so the current screen must not change.
    EXPECT_EQ(CurrentScreen(), "categories");
    EXPECT_EQ(engine().application().openedUrls(),
              std::vector<std::string>{"https://example.org/store/tilvora-pro"});
}

// The indexes completed beforehand, counted from 0, and the type expected for each of the three
// Animals levels.
struct LockCase {
    const char* name;
    std::vector<int> completed;
    std::vector<LevelListItem::Type> types;
};

class LevelLocking : public MenuTest, public ::testing::WithParamInterface<LockCase> {};

// The rule: completed levels count only as an unbroken run from the first; the level after that
// run is open and the rest are locked.
TEST_P(LevelLocking, LeadingCompletedThenOneOpenThenLocked) {
    using T = LevelListItem::Type;
    (void)T::Normal;
    Boot("en");
    for (int i : GetParam().completed) Complete("Animals", i);
    Click("CategoriesButton");
    Settle();
    Click("Category_Animals");
    Settle();
    ASSERT_EQ(CurrentScreen(), "category_levels");
    // Also guards the loop below, which looks up these three names and uses the items without a
    // null check.
    ASSERT_EQ(ActiveEntries("LevelsListContent"),
              (std::vector<std::string>{"Level_Animals_0", "Level_Animals_1", "Level_Animals_2"}));
    std::vector<LevelListItem::Type> types;
    for (int i = 0; i < 3; ++i) {
        auto* item = FindComponent<LevelListItem>("Level_Animals_" + std::to_string(i));
        types.push_back(item->type);
        // Each picture must agree with the item's own type, so an open level shows neither of
        // them.
        EXPECT_EQ(item->completedImage->activeSelf(), item->type == T::Completed);
        EXPECT_EQ(item->lockedImage->activeSelf(), item->type == T::Locked);
        EXPECT_EQ(item->levelText->text, "ANIMALS - LEVEL " + std::to_string(i + 1));
    }
    EXPECT_EQ(types, GetParam().types);
}

using LT = LevelListItem::Type;
// In FirstAndLastNotMiddle, levels 0 and 2 are completed. The run ends after 0, so 1 is open and 2
// is locked in spite of its completion. OnlyLast has no run at all, so 0 is open and 2 is locked
// again. With All there is no open level left.
INSTANTIATE_TEST_SUITE_P(
    Completion, LevelLocking,
    ::testing::Values(LockCase{"None", {}, {LT::Normal, LT::Locked, LT::Locked}},
                      LockCase{"First", {0}, {LT::Completed, LT::Normal, LT::Locked}},
                      LockCase{"FirstAndLastNotMiddle", {0, 2}, {LT::Completed, LT::Normal, LT::Locked}},
                      LockCase{"OnlyLast", {2}, {LT::Normal, LT::Locked, LT::Locked}},
                      LockCase{"All", {0, 1, 2}, {LT::Completed, LT::Completed, LT::Completed}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class LevelListTest : public MenuTest {
protected:
    // Expects the main screen to be current, because the first click looks for an active
    // CategoriesButton.
    void OpenAnimals() {
        Click("CategoriesButton");
        Settle();
        Click("Category_Animals");
        Settle();
    }
};

TEST_F(LevelListTest, ALockedLevelDoesNothingAndPlaysNoSound) {
    Boot("en");
    OpenAnimals();
    // Drops what the clicks on the way here may have played, so that anything recorded afterwards
    // belongs to the locked level.
    audio_.Clear();
    Click("Level_Animals_1");
    Settle();
    EXPECT_EQ(CurrentScreen(), "category_levels");
    EXPECT_TRUE(audio_.Played().empty());
    // With nothing completed, index 1 is locked; no board may have been started behind the
    // unchanged screen.
    EXPECT_EQ(gm()->ActiveBoardState(), nullptr);
}

TEST_F(LevelListTest, TheOpenLevelStartsAndShowsTheGame) {
    Boot("en");
    OpenAnimals();
    Click("Level_Animals_0");
    Settle();
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(gm()->ActiveCategory(), "Animals");
    EXPECT_EQ(gm()->ActiveLevelIndex(), 0);
    // Asserted because the next line reads through the pointer.
    ASSERT_NE(gm()->ActiveBoardState(), nullptr);
    EXPECT_EQ(gm()->ActiveBoardState()->wordBoardId, "Animals_0");
}

// Completion must not close a level: the click starts index 0 itself and not the next open level.
TEST_F(LevelListTest, ACompletedLevelCanBeReplayed) {
    Boot("en");
    Complete("Animals", 0);
    OpenAnimals();
    Click("Level_Animals_0");
    Settle();
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(gm()->ActiveLevelIndex(), 0);
}

class ScrollingTest : public MenuTest {
protected:
    // Enough entries to scroll: English has five, so the view is made short.
    ScrollRect* ShortCategoryList() {
        auto* scroll = FindComponent<ScrollRect>("CategoriesList");
        // Raising the lower edge shrinks the view below the height of its content; without that
        // there would be nothing to scroll. The frames that follow let the layout take it in.
        scroll->gameObject()->rectTransform()->SetOffsetMin({40, 1400});
        Frames(2);
        return scroll;
    }
    // 0 is the top of the list, and the value grows as the content moves up.
    float ContentTop() {
        return Find("CategoriesListContent")->rectTransform()->anchoredPosition().y;
    }
};

TEST_F(ScrollingTest, TheListFollowsADragAndTheWheelAndStartsAtTheTopAtEveryShowing) {
    Boot("en");
    Click("CategoriesButton");
    Settle();
    ScrollRect* scroll = ShortCategoryList();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(ContentTop(), 0);

    // Drag upwards by 300 pixels over the list: the content follows.
    glm::vec2 at = scroll->gameObject()->rectTransform()->WorldRect().center();
    engine().eventSystem().FeedPointer(PointerPhase::Down, at);
    Frames(1);
    // Each move is measured from the starting point, not from the last move: 50, 100 and so on up
    // to 300 pixels. A frame after each lets the list follow step by step.
    for (int step = 1; step <= 6; ++step) {
        engine().eventSystem().FeedPointer(PointerPhase::Move, at + glm::vec2(0, 50.0f * step));
        Frames(1);
    }
    float dragged = ContentTop();
    // Less than the full 300, so the test does not depend on the exact distance the content
    // covers.
    EXPECT_GT(dragged, 200);
    engine().eventSystem().FeedPointer(PointerPhase::Up, at + glm::vec2(0, 300));
    Frames(60);
    // A drag that began on an entry is no click.
    EXPECT_EQ(CurrentScreen(), "categories");

    // The wheel moves it back down.
    scroll->StopMovement();
    // Read after the movement is stopped, so that leftover speed from the drag cannot pass for the
    // effect of the wheel.
    float before = ContentTop();
    engine().eventSystem().FeedScroll(at, {0, 1});
    Frames(1);
    EXPECT_LT(ContentTop(), before);

    // Leave and come back: the list starts at its top.
    engine().eventSystem().FeedScroll(at, {0, -3});
    Frames(1);
    // The list must be away from its top here, or the final check for 0 would prove nothing.
    ASSERT_GT(ContentTop(), 0);
    Click("CategoriesBackButton");
    Settle();
    Click("CategoriesButton");
    Settle();
    EXPECT_FLOAT_EQ(ContentTop(), 0);
}

}  // namespace
}  // namespace tilvora::test
