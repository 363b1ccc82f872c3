// The usage example at the top of builders.h, compiled: the test's body is the example,
// with just enough around it to run, so a rename breaks the build.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/builders.h"
#include "game/theme.h"
#include "platform/widgets/button.h"
#include "screens/ui_screen_main.h"
#include "ui/camera.h"
#include "ui/scene_fixture.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

// Found by argument-dependent lookup, so a wrong rectangle prints as one.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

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
    play.button->onClick.AddListener(mainScreen, &UIScreenMain::OnContinueButtonClicked);
    auto back = build::BackButton(scene, "BackButton", screen);     // top-left arrow

    // Every builder appends to its parent.
    auto lastChild = [](GameObject* parent) {
        return parent->transform()->GetChild(parent->transform()->childCount() - 1)->gameObject();
    };
    EXPECT_EQ(lastChild(safeArea), screen);
    EXPECT_EQ(lastChild(screen), back.object);

    AddGameScreen();
    Frames(2);

    const Rect whole = screen->rectTransform()->WorldRect();
    EXPECT_EQ(whole, (Rect{0, 0, 1080, 1920}));
    const Rect titleRect = title->rectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(titleRect.y + titleRect.height, 1920 - 220);
    EXPECT_FLOAT_EQ(titleRect.height, 160);
    EXPECT_FLOAT_EQ(titleRect.width, 1080);
    const Rect playRect = play.object->rectTransform()->WorldRect();
    EXPECT_EQ(playRect, (Rect{(1080 - theme::kButtonWidth) / 2, 960 - 200 - theme::kButtonHeight / 2,
                              theme::kButtonWidth, theme::kButtonHeight}));
    const Rect backRect = back.object->rectTransform()->WorldRect();
    EXPECT_LT(backRect.x, 1080 / 4);
    EXPECT_GT(backRect.y, 1920 * 3 / 4);

    ASSERT_EQ(controller_->current(), mainScreen);
    play.button->Press();
    Frames(60);
    EXPECT_EQ(controller_->current()->id, UIScreenController::GameScreenId);
}

}  // namespace
}  // namespace tilvora
