#pragma once
// Navigation between the screens. Every screen exists from the start; the current one
// sits in the view, the others are parked just outside it, left or right, and slides
// move them in and out horizontally by the screen width (their world objects by the
// camera's visible world width).
//
//   auto* screens = UIScreenController::Instance();
//   screens->Show(UIScreenController::CategoriesScreenId);                   // forward slide
//   screens->Show(UIScreenController::MainScreenId, {.fromLeft = true});     // backward slide
//   screens->Show(UIScreenController::CategoryLevelsScreenId,
//                 {.data = std::string("Animals")});                        // data for OnShowing
//   screens->Show(UIScreenController::CompleteScreenId,
//                 {.overlay = true, .onTweenFinished = [] { /* overlay is in */ }, .data = true});
//   screens->HideOverlay(UIScreenController::CompleteScreenId, true, TweenStyle::EaseIn);
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// While a screen shown with animation is sliding in, every Show is dropped (not queued).
// An overlay never becomes the current screen. At start-up the first screen is "main"
// when a language is stored under the preference "language", else "languages". The
// back key (Escape on desktop) navigates by the current screen's id, unless something
// full-screen above it takes the key first (backKeyHandlers, IBackKeyScreen).
// Showing the current screen again refreshes it where it stands. A screen that is
// neither current, nor an overlay in place, nor sliding is parked beside the view at the
// view's current width and is neither drawn nor pressable, whatever the screen's size.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/singleton_component.h"
#include "ui/tween.h"
#include "ui/ui_screen.h"

namespace tilvora {

// Implemented by the game screen: the two-second info message.
class IInfoMessageScreen {
public:
    virtual ~IInfoMessageScreen() = default;
    virtual void ShowInfoMessage() = 0;
};

// Implemented by a screen whose panels take the back key while they are up: true when
// the key was taken (a panel closed).
class IBackKeyScreen {
public:
    virtual ~IBackKeyScreen() = default;
    virtual bool OnBackKey() = 0;
};

// Implemented by the language screen.
class ILanguageSelectionScreen {
public:
    virtual ~ILanguageSelectionScreen() = default;
    virtual void SelectLanguage(std::string_view selectedLang) = 0;
};

class UIScreenController final : public SingletonComponent<UIScreenController> {
    TILVORA_COMPONENT(UIScreenController)

public:
    static constexpr std::string_view MainScreenId = "main";
    static constexpr std::string_view CategoriesScreenId = "categories";
    static constexpr std::string_view CategoryLevelsScreenId = "category_levels";
    static constexpr std::string_view GameScreenId = "game";
    static constexpr std::string_view CompleteScreenId = "complete";
    static constexpr std::string_view LanguagesScreenId = "languages";
    static constexpr std::string_view GeneralInfosScreenId = "general_info";
    static constexpr std::string_view StatisticsScreenId = "statistics";

    using Callback = std::function<void()>;

    float animationSpeed = 300;  // duration of every slide, ms
    // Told of every back key before the screens answer it as always (a card over the
    // screens closes itself).
    std::function<void()> backKeyListener;
    std::vector<Ref<UIScreen>> uiScreens;
    Ref<UIScreen> currentUIScreen;
    bool isAnimating = false;
    // Asked first when the back key is pressed, the last added first; one that returns
    // true has taken the key (a full-screen advert is up, for example).
    std::vector<std::function<bool()>> backKeyHandlers;

    // How Show moves to a screen; name only what differs (designated initializers keep
    // this order).
    struct ShowOptions {
        // The new screen comes in from the left and the old one leaves to the right
        // (backward); otherwise the reverse (forward).
        bool fromLeft = false;
        bool animate = true;
        // Shown above the current screen, which stays current.
        bool overlay = false;
        TweenStyle style = TweenStyle::EaseOut;
        // When the slide-in has ended (never for animate false).
        Callback onTweenFinished = nullptr;
        // Goes to the new screen's OnShowing.
        std::any data = {};
    };

    // A forward slide with no callback and no data.
    void Show(std::string_view id);
    void Show(std::string_view id, ShowOptions options);
    // Slides an overlay out (always animated) and refreshes the current screen.
    void HideOverlay(std::string_view id, bool fromLeft, TweenStyle style = TweenStyle::EaseOut,
                     Callback onTweenFinished = nullptr);
    // The first screen with that id; nullptr after an error when none has it.
    UIScreen* GetScreenInfo(std::string_view id) const;

    // Forwarded to the game screen / the language screen while it is current.
    void ShowInfoMessage();
    void selectLanguageButtonClicked(std::string_view selectedLang);

    UIScreen* Current() const { return currentUIScreen.get(); }
    // The current screen or an overlay in place: the screens the player may see at rest.
    bool InView(const UIScreen* screen) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override {
        v(uiScreens);
        v(currentUIScreen);
        v(overlays_);
    }

private:
    void ShowUIScreen(UIScreen* uiScreen, bool animate, bool fromLeft, TweenStyle style, Callback onTweenFinished,
                      const std::any& data);
    void HideUIScreen(UIScreen* uiScreen, bool animate, bool fromBack, TweenStyle style, Callback onTweenFinished);
    void TransitionUIScreen(UIScreen* uiScreen, float fromX, float toX, float worldFromX, float worldToX,
                            bool animate, TweenStyle style, Callback onTweenFinished);
    void OnBackKey();
    // Parks the screens out of view at the view's width, and draws only what may be seen.
    void KeepParkedScreensAway();

    std::vector<Ref<UIScreen>> overlays_;  // shown as overlays and not hidden since
};

}  // namespace tilvora
