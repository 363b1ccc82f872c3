// The language screen: the first start, the mark on the selected language, and what a
// choice changes.
#include "menu_scene.h"
#include "localisation/translation_manager.h"
#include "platform/services/notification_scheduler.h"
#include "screens/language_buttons_panel.h"
#include "screens/ui_screen_languages.h"
#include "services/notification_controller.h"

namespace tilvora::test {
namespace {

class LanguageScreenTest : public MenuTest {
protected:
    // Gathers the code of each button that reports itself marked. Returning a list rather than one
    // code lets a test see no mark, or two at once, as a failure.
    std::vector<std::string> MarkedLanguages() {
        std::vector<std::string> marked;
        for (auto* b : engine().scene().FindObjectsOfType<SelectLanguageButton>())
            if (b->Marked()) marked.push_back(b->langWithAbbr.abbr);
        // The order is the one in which the scene search yields the buttons, which matters only if
        // more than one is marked.
        return marked;
    }
};

// Compares the whole vector, so a misspelt name, a missing button and a swapped pair all fail.
TEST_F(LanguageScreenTest, EightButtonsInTheirOwnNamesAndOrder) {
    Boot();
    auto* panel = engine().scene().FindObjectOfType<LanguageButtonsPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> labels;
    for (const auto& b : panel->allSelectLanguageButtons) labels.push_back(b->nameLabel->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"English", "Deutsche", "Español", "Français", "Italiano",
                                                "Português", "Türkçe", "русский"}));
}

// Boot without an argument writes no "language" preference, which is what makes this a first
// start. Find sees active objects only, so the null for "Selected_de" holds whether that mark is
// hidden or absent.
TEST_F(LanguageScreenTest, FirstStartShowsTheLanguageScreenWithTurkishMarked) {
    Boot();
    EXPECT_EQ(CurrentScreen(), "languages");
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"tr"});
    EXPECT_NE(Find("Selected_tr"), nullptr);
    EXPECT_EQ(Find("Selected_de"), nullptr);
}

// Boot writes the preference before it builds the scene, so startup itself has to pick it up; no
// click is involved.
TEST_F(LanguageScreenTest, StoredLanguageStartsOnMainInThatLanguageWithItsButtonMarked) {
    Boot("de");
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(SelectedLanguage(), "de");
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"de"});
    EXPECT_EQ(TextOf("LanguageText"), "DE");
    EXPECT_EQ(TextOf("CategoriesText"), "KATEGORIEN");
}

// Checks the stored preference, the selection in memory and the refilled texts separately, since
// each could be right while another is stale.
TEST_F(LanguageScreenTest, ChoosingGermanStoresItAndTheMainScreenReadsGerman) {
    Boot();
    Click("Deutsche");
    Settle();
    EXPECT_EQ(engine().preferences().GetString("language"), "de");
    EXPECT_EQ(SelectedLanguage(), "de");
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(TextOf("LanguageText"), "DE");
    EXPECT_EQ(TextOf("ContinueTopText"), "SPIELEN");
    EXPECT_EQ(TextOf("ContinueBottomText"), "TIERE STUFE 1");
    EXPECT_EQ(TextOf("CompleteText"), "KOMPLETT");
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"de"});
}

// The one-element vector also proves that "de" has lost its mark, not just that "ru" has gained
// one.
TEST_F(LanguageScreenTest, PressingAnotherLanguageMovesTheMark) {
    Boot("de");
    Click("LanguageButton");
    Settle();
    ASSERT_EQ(CurrentScreen(), "languages");
    Click("русский");
    Settle();
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"ru"});
    EXPECT_EQ(engine().preferences().GetString("language"), "ru");
    EXPECT_EQ(TextOf("CategoriesText"), "КАТЕГОРИИ");
}

// Choosing what is already chosen must still leave the screen, or the player would be stuck on a
// press that changes nothing.
TEST_F(LanguageScreenTest, PressingTheMarkedLanguageAgainReturnsToMain) {
    Boot("en");
    Click("LanguageButton");
    Settle();
    Click("English");
    Settle();
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"en"});
    EXPECT_EQ(engine().preferences().GetString("language"), "en");
}

TEST_F(LanguageScreenTest, APressLeavesTheTemplateButtonAsItWasBuilt) {
    Boot();
    auto* panel = engine().scene().FindObjectOfType<LanguageButtonsPanel>();
    ASSERT_NE(panel, nullptr);
    Button* templ = panel->selectLanguageButtonTemplate->GetComponent<Button>();
    // A copy taken before the click. A reference would compare the colours with themselves and
    // always pass.
    const ColorBlock built = templ->colors;
    Click("English");
    Settle();
    EXPECT_EQ(templ->colors.normalColor, built.normalColor);
    EXPECT_EQ(templ->colors.pressedColor, built.pressedColor);
}

TEST_F(LanguageScreenTest, EachLanguageKeepsItsOwnCurrentLevel) {
    Boot("en");
    // Level indexes count from 0, so index 1 is the "ANIMALS LEVEL 2" expected after the return to
    // English.
    gm()->StartLevel("Animals", 1);
    Click("LanguageButton");
    Settle();
    Click("Deutsche");
    Settle();
    // German has no current level yet: the main screen offers German level 1.
    EXPECT_EQ(gm()->ActiveCategory(), "");
    EXPECT_EQ(TextOf("ContinueTopText"), "SPIELEN");
    // The second switch shows that the English level was kept aside and not merely cleared when
    // German was chosen.
    Click("LanguageButton");
    Settle();
    Click("English");
    Settle();
    EXPECT_EQ(gm()->ActiveCategory(), "Animals");
    EXPECT_EQ(TextOf("ContinueTopText"), "CONTINUE");
    EXPECT_EQ(TextOf("ContinueBottomText"), "ANIMALS LEVEL 2");
}

TEST_F(LanguageScreenTest, AChoiceReschedulesTheSevenRemindersInTheNewLanguage) {
    Boot();
    Click("Deutsche");
    Settle();
    auto* notifications = engine().scene().FindObjectOfType<NotificationController>();
    ASSERT_NE(notifications, nullptr);
    // The controller's scheduler pointer is cast down to the concrete class to reach Pending; the
    // null check stops the test if another implementation is in place.
    auto* scheduler = dynamic_cast<NotificationScheduler*>(notifications->scheduler.get());
    ASSERT_NE(scheduler, nullptr);
    auto pending = scheduler->Pending();
    // Checked before the loop, because an empty list would pass the loop without comparing a
    // single message.
    ASSERT_EQ(pending.size(), 7u);
    for (const auto& p : pending)
        EXPECT_EQ(p.request.message, TranslationManager::Get("de", TranslationManager::NOTIFICATION_MESSAGE));
}

TEST_F(LanguageScreenTest, AnUnknownCodeIsRefusedAndNothingIsStored) {
    Boot();
    auto* languages = engine().scene().FindObjectOfType<UIScreenLanguages>();
    // Called directly, as a click can only pass on a code that belongs to a button.
    languages->SelectLanguage("xx");
    Settle();
    // Boot stored nothing, so a key found here could only come from the refused call.
    EXPECT_FALSE(engine().preferences().HasKey("language"));
    EXPECT_EQ(SelectedLanguage(), "tr");
    EXPECT_EQ(CurrentScreen(), "languages");
}

}  // namespace
}  // namespace tilvora::test
