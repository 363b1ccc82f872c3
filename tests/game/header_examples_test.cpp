// The usage examples at the top of the scene's and the screens' headers, compiled: each
// test's body is its header's example, with just enough around it to run, so a rename
// breaks the build.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player_statistics.h"
#include "game/builders.h"
#include "game/game_screens.h"
#include "game/menu_screens.h"
#include "game/statistics_screens.h"
#include "game/theme.h"
#include "localisation/selected_language.h"
#include "platform/services/clipboard.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "playfield/letter_tile.h"
#include "screens/category_icon.h"
#include "screens/select_language_button.h"
#include "screens/share_card.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/ui_screen_game.h"
#include "screens/ui_screen_languages.h"
#include "screens/ui_screen_main.h"
#include "screens/ui_screen_statistics.h"
#include "ui/camera.h"
#include "ui/scene_fixture.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

// Found by argument-dependent lookup, so a wrong rectangle prints as one.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

// Sets up what the examples take for granted: a camera, a safe area that fills the canvas and a
// controller with no screens yet. Each test adds its screens to the controller before it runs the
// first frames.
class HeaderExamples : public test::SceneTest {
protected:
    HeaderExamples() {
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
        safeArea_ = scene().CreateUIObject("SafeArea", MakeCanvas());
        safeArea_->rectTransform()->Stretch();
        controller_ = scene().CreateObject("Screens")->AddComponent<UIScreenController>();
        engine().preferences().SetString("language", "en");  // start on the main screen
    }

    // Where the continue button leads.
    void AddGameScreen() {
        // A bare UIScreen is enough as a destination, since the controller finds screens by id. It
        // must be added before the frames run, like the others.
        GameObject* game = build::ScreenObject(scene(), "GameScreen", safeArea_);
        auto* screen = game->AddComponent<UIScreen>();
        screen->id = std::string(UIScreenController::GameScreenId);
        controller_->uiScreens.emplace_back(screen);
    }

    GameObject* safeArea_ = nullptr;
    UIScreenController* controller_ = nullptr;
};

TEST_F(HeaderExamples, Builders) {
    Scene& scene = this->scene();
    GameObject* safeArea = safeArea_;
    GameObject* screen = build::ScreenObject(scene, "MainScreen", safeArea);   // full screen
    auto* mainScreen = screen->AddComponent<UIScreenMain>();
    mainScreen->id = std::string(UIScreenController::MainScreenId);
    controller_->uiScreens.emplace_back(mainScreen);

    GameObject* title = build::Label(scene, "Title", screen, "TILVORA", build::TextStyle::Title);
    build::PlaceTop(title, 220, 160);                       // 220 from the top, 160 high
    auto play = build::PillButton(scene, "Continue", screen, "CONTINUE", build::ButtonStyle::Primary);
    build::Place(play.object, {0.5f, 0.5f}, {theme::kButtonWidth, theme::kButtonHeight}, {0, -200});
    // The listener is tied to the main screen's own method, so the press further down goes through
    // the real path: button, screen, controller.
    play.button->onClick.AddListener(mainScreen, &UIScreenMain::OnContinueButtonClicked);
    auto back = build::BackButton(scene, "BackButton", screen);     // top-left arrow

    // Every builder appends to its parent.
    auto lastChild = [](GameObject* parent) {
        // Children are kept in the order they were added, so the last one is the newest.
        return parent->transform()->GetChild(parent->transform()->childCount() - 1)->gameObject();
    };
    EXPECT_EQ(lastChild(safeArea), screen);
    EXPECT_EQ(lastChild(screen), back.object);

    // Added only after the order checks, since it appends a second screen to the safe area and
    // would take the place of the last child there.
    AddGameScreen();
    Frames(2);

    const Rect whole = screen->rectTransform()->WorldRect();
    EXPECT_EQ(whole, (Rect{0, 0, 1080, 1920}));
    const Rect titleRect = title->rectTransform()->WorldRect();
    // World y grows upwards, so the top edge is y plus height: 1920 - 220 = 1700, which puts the
    // lower edge of the 160 high title at 1540.
    EXPECT_FLOAT_EQ(titleRect.y + titleRect.height, 1920 - 220);
    EXPECT_FLOAT_EQ(titleRect.height, 160);
    EXPECT_FLOAT_EQ(titleRect.width, 1080);
    const Rect playRect = play.object->rectTransform()->WorldRect();
    // The button is centred on its anchor point. The middle of the screen is at y 960 and the
    // offset of -200 brings the centre to 760, so the lower edge lies half a button height below
    // that.
    EXPECT_EQ(playRect, (Rect{(1080 - theme::kButtonWidth) / 2, 960 - 200 - theme::kButtonHeight / 2,
                              theme::kButtonWidth, theme::kButtonHeight}));
    const Rect backRect = back.object->rectTransform()->WorldRect();
    EXPECT_LT(backRect.x, 1080 / 4);
    // The lower edge must be above 1440, so the whole button lies in the top quarter. The bounds
    // are loose on purpose of layout: its exact size and margins may change without breaking this.
    EXPECT_GT(backRect.y, 1920 * 3 / 4);

    // The press only means something from the main screen, so the test stops here if another one
    // is current.
    ASSERT_EQ(controller_->Current(), mainScreen);
    play.button->Press();
    // Leaves the change of screen time to finish before the current one is read.
    Frames(60);
    EXPECT_EQ(controller_->Current()->id, UIScreenController::GameScreenId);
}

// game_screens.h's, menu_screens.h's and statistics_screens.h's examples, one scene.
TEST_F(HeaderExamples, ScreenBuilders) {
    Scene& scene = this->scene();
    // The examples start from the canvas and look the safe area up by name. The check after the
    // frames confirms that this finds the fixture's own object.
    GameObject* canvas = safeArea_->transform()->parent()->gameObject();
    GameObject* safeArea = safeArea_;
    UIScreenController* controller = controller_;

    GameObject* safe = canvas->FindChild("SafeArea");
    MenuScreens menus = BuildMenuScreens(scene, safe);
    for (UIScreen* s : menus.All()) controller->uiScreens.push_back(s);

    GameObject* templates = scene.CreateUIObject("Templates", canvas);   // inactive holder
    // The holder is switched off before anything is built under it, so the templates are never
    // active in the scene themselves.
    templates->SetActive(false);
    LetterTile* tileTemplate = BuildLetterTileTemplate(scene, templates);
    GameScreenParts game = BuildGameScreen(scene, safeArea, templates);
    UIScreenCompleteOverlay* complete = BuildCompleteOverlay(scene, safeArea);   // after game

    UIScreenStatistics* stats = BuildStatisticsScreen(scene, safeArea);
    // Takes the main screen by reference and adds to it, so the menus must be built first. The
    // search for "StatisticsButton" below checks that it did.
    AddStreakAndStatistics(scene, *menus.main);
    ShareCard* card = BuildShareCard(scene, safeArea);     // after every screen: it covers them

    // All screens are registered before the first frames, so the controller starts with the full
    // list, the menu screens at its front.
    controller->uiScreens.push_back(game.screen);
    controller->uiScreens.push_back(complete);
    controller->uiScreens.push_back(stats);
    Frames(2);

    EXPECT_EQ(safe, safeArea);
    EXPECT_EQ(menus.All().size(), 5u);
    EXPECT_EQ(controller->Current(), menus.main);
    EXPECT_EQ(tileTemplate->gameObject()->transform()->parent()->gameObject(), templates);
    EXPECT_NE(game.letterBoard, nullptr);
    EXPECT_NE(game.wordGrid, nullptr);
    EXPECT_NE(menus.main->gameObject()->FindInChildren("StatisticsButton"), nullptr);
    // The card covers the other screens only as the last child of the safe area. A screen built
    // after it would break this check.
    EXPECT_EQ(safeArea->transform()->GetChild(safeArea->transform()->childCount() - 1)->gameObject(),
              card->gameObject());
}

// share_card.h's, select_language_button.h's and category_icon.h's examples, on the
// built screens.
TEST_F(HeaderExamples, ScreenParts) {
    Scene& scene = this->scene();
    MenuScreens menus = BuildMenuScreens(scene, safeArea_);
    for (UIScreen* s : menus.All()) controller_->uiScreens.push_back(s);
    ShareCard* card = BuildShareCard(scene, safeArea_);
    // Gives the example the app.clipboard() call it uses, while the test keeps hold of the
    // recording behind it.
    struct {
        RecordingClipboard recording;
        Clipboard& clipboard() { return recording; }
    } app;
    const DailyResult result{"2026-12-25", 5, 1};
    const int streak = 4;
    Frames();

    card->clipboard = &app.clipboard();
    card->Show(ShareCard::ShareText(result, streak));
    EXPECT_TRUE(card->IsShown());
    card->OnShareClicked();
    // Both sides come from ShareText, so this checks that the shown text reaches the clipboard
    // unchanged, not how it is worded.
    EXPECT_EQ(app.recording.Text(), ShareCard::ShareText(result, streak));

    // Selected before Setup runs, because Setup compares the button's language with the current
    // one.
    SetSelectedLanguage("de");
    // The button is found by the language's own name for itself, not by the English one, and Setup
    // then fills it again with the same language.
    GameObject* copy = menus.languages->gameObject()->FindInChildren("Deutsche");
    ASSERT_NE(copy, nullptr);
    auto* b = copy->GetComponent<SelectLanguageButton>();
    b->Setup(LangWithAbbr("German", "Deutsche", "de"));   // marks itself when "de" is selected
    EXPECT_TRUE(b->Marked());

    Image* image = scene.CreateUIObject("Badge", safeArea_)->AddComponent<Image>();
    Ref<Image> iconImage(image);
    // The glyph is a child of the badge image. SetCategoryIcon is given only the image, so text
    // turning up here shows that it reached the child.
    Text* glyph = scene.CreateUIObject("Glyph", image->gameObject())->AddComponent<Text>();
    auto category = std::make_shared<CategoryInfo>();
    category->icon = "icon_animals";
    SetCategoryIcon(iconImage.get(), category->icon);
    EXPECT_FALSE(glyph->text.empty());
}

TEST_F(HeaderExamples, Theme) {
    Scene& scene = this->scene();
    GameObject* parent = safeArea_;
    Image* image = scene.CreateUIObject("Tile", parent)->AddComponent<Image>();
    Text* label = scene.CreateUIObject("Heading", parent)->AddComponent<Text>();

    image->color = theme::kCream;
    label->fontSize = theme::kFontHeading;
    build::PillButton(scene, "Continue", parent, "CONTINUE", build::ButtonStyle::Primary);

    // The label is not the button object itself but a Text beneath it, hence the search through
    // its children.
    EXPECT_EQ(parent->FindInChildren("Continue")->GetComponentInChildren<Text>()->text, "CONTINUE");
}

}  // namespace
}  // namespace tilvora
