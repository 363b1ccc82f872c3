/*
 * Switches between screens by sliding them horizontally, one current screen at a time with
 * overlays above it. Show finds a screen by id, lets the leaving screen finish its work, and
 * starts both slides through TransitionUIScreen; a finish callback then clears isAnimating, which
 * until then makes Show ignore requests. KeepParkedScreensAway decides from the current screen,
 * the overlays and the running tweens which screens are drawn and take input. It runs after each
 * change of screen and again in LateUpdate, so a screen that has slid out disappears without a
 * callback of its own.
 */
#include "ui/ui_screen_controller.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "localisation/selected_language.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "ui/ui_utilities.h"

namespace tilvora {

namespace {

constexpr std::string_view kLanguageKey = "language";

// A screen without a layout rectangle counts as 0 wide, so callers need no null test.
float WidthOf(const UIScreen* screen) {
    const RectTransform* rect = screen->RectT();
    return rect ? rect->rect().width : 0.0f;
}

}  // namespace

// Each screen is initialised before it is activated, then parked one width to the left without a
// tween. Only after that is the first one shown, so no other screen is left in the view.
void UIScreenController::Start() {
    for (const Ref<UIScreen>& screen : uiScreens) {
        UIScreen* s = screen.get();
        if (!s) continue;
        s->Initialize();
        s->gameObject()->SetActive(true);
        HideUIScreen(s, false, false, TweenStyle::EaseOut, nullptr);
    }

    std::string_view first = LanguagesScreenId;
    Preferences& prefs = engine().preferences();
    if (prefs.HasKey(kLanguageKey)) {
        const std::string stored = prefs.GetString(kLanguageKey);
        if (IsKnownLanguage(stored)) {
            SetSelectedLanguage(stored);
            first = MainScreenId;
        } else {
            // A damaged preference: every text look-up would fail in it, so start as a
            // first start and let the player choose again.
            log::Warning("UIScreenController",
                         "Ignoring the stored language \"{}\", which is not one of the game's languages.", stored);
        }
    }
    Show(first, {.animate = false});
}

void UIScreenController::Update() {
    if (engine().input().GetKeyDown(Key::Back)) OnBackKey();
}

void UIScreenController::LateUpdate() { KeepParkedScreensAway(); }

// True for the current screen and for listed overlays, even while they are still sliding in.
bool UIScreenController::InView(const UIScreen* screen) const {
    if (!screen) return false;
    if (screen == currentUIScreen.get()) return true;
    return std::any_of(overlays_.begin(), overlays_.end(), [screen](const Ref<UIScreen>& o) { return o.get() == screen; });
}

void UIScreenController::KeepParkedScreensAway() {
    for (const Ref<UIScreen>& entry : uiScreens) {
        UIScreen* screen = entry.get();
        if (!screen) continue;
        const bool inView = InView(screen);
        // A running slide owns the position, so the correction below must wait until its tween is
        // gone.
        const bool sliding = Tween::GetTween(screen->gameObject(), TweenType::PositionX) != nullptr;
        if (RectTransform* rect = screen->RectT(); rect && !sliding) {
            // The view may have changed its width (a resize, a turn, new insets) since the
            // screen came to rest.
            const float x = rect->anchoredPosition().x;
            // A parked screen stays on the side it left by: one resting at -1080 moves to -1200
            // when the width grows to 1200. At exactly 0 it goes to the right.
            const float want = inView ? 0.0f : (x < 0 ? -WidthOf(screen) : WidthOf(screen));
            if (x != want) rect->SetAnchoredPosition({want, rect->anchoredPosition().y});
        }
        // A leaving screen is no longer in view but must be drawn until its slide ends.
        const bool drawn = inView || sliding;
        auto* group = screen->GetComponent<CanvasGroup>();
        if (!group) group = screen->gameObject()->AddComponent<CanvasGroup>();
        group->alpha = drawn ? 1.0f : 0.0f;
        group->blocksRaycasts = drawn;
        group->interactable = drawn;
    }
}

// Handlers are asked from the last added to the first, and the first to return true consumes the
// key. Otherwise the listener is told, the current screen may use the key itself, and only then
// does the id decide where to go.
void UIScreenController::OnBackKey() {
    for (auto it = backKeyHandlers.rbegin(); it != backKeyHandlers.rend(); ++it)
        if (*it && (*it)()) return;
    UIScreen* current = currentUIScreen.get();
    if (!current) return;
    if (backKeyListener) backKeyListener();
    if (auto* panels = dynamic_cast<IBackKeyScreen*>(current); panels && panels->OnBackKey()) return;
    const std::string& id = current->id;
    std::string_view target;
    if (id == MainScreenId) {
        engine().application().Quit();
        return;
    }
    if (id == CategoriesScreenId || id == GameScreenId || id == GeneralInfosScreenId || id == StatisticsScreenId) {
        target = MainScreenId;
    } else if (id == CategoryLevelsScreenId) {
        target = CategoriesScreenId;
    } else if (id == LanguagesScreenId) {
        // With no language chosen yet there is nothing to go back to, so the player stays on the
        // selection.
        if (SelectedLanguage().empty()) return;
        target = MainScreenId;
    } else {
        return;  // "complete" and anything else
    }
    Show(target);
}

void UIScreenController::Show(std::string_view id) { Show(id, ShowOptions{}); }

void UIScreenController::Show(std::string_view id, ShowOptions options) {
    // Requests made during an animated change are dropped, not queued, and their callback is never
    // called.
    if (isAnimating) return;
    UIScreen* screen = GetScreenInfo(id);
    if (!screen) return;
    if (!options.overlay && screen == currentUIScreen.get()) {
        // Already in place: sliding it in would first slide it out of the view.
        screen->OnShowing(options.data);
        if (options.animate && options.onTweenFinished) options.onTweenFinished();
        return;
    }
    // An overlay leaves the current screen in place, so that screen gets no OnHiding and does not
    // slide.
    UIScreen* previous = options.overlay ? nullptr : currentUIScreen.get();
    // What the leaving screen ends may show something itself (the last word landing
    // shows the completion overlay), before this change goes on.
    if (previous) previous->OnHiding();
    // The new screen's OnShowing runs in here, while currentUIScreen still names the previous
    // screen.
    ShowUIScreen(screen, options.animate, options.fromLeft, options.style, std::move(options.onTweenFinished),
                 options.data);
    if (options.overlay) {
        // Showing an overlay again, or the current screen as an overlay, must not add a second
        // entry.
        if (!InView(screen)) overlays_.emplace_back(screen);
    } else {
        HideUIScreen(previous, options.animate, options.fromLeft, options.style, nullptr);
        currentUIScreen = screen;
        // A screen that was an overlay is current now, no more an overlay.
        overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(),
                                       [screen](const Ref<UIScreen>& o) { return !o || o.get() == screen; }),
                        overlays_.end());
    }
    // Applied at once so that the arriving screen is visible from the start of its slide, without
    // waiting for LateUpdate.
    KeepParkedScreensAway();
}

// The overlay leaves the list before its slide starts, so only the tween keeps it drawn from here
// on. The current screen is refreshed immediately, not when the slide ends.
void UIScreenController::HideOverlay(std::string_view id, bool fromLeft, TweenStyle style,
                                     Callback onTweenFinished) {
    UIScreen* screen = GetScreenInfo(id);
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(),
                                   [screen](const Ref<UIScreen>& o) { return !o || o.get() == screen; }),
                    overlays_.end());
    HideUIScreen(screen, true, fromLeft, style, std::move(onTweenFinished));
    if (UIScreen* current = currentUIScreen.get()) current->OnShowing({});
}

// Ids are expected to be unique: the first match in list order wins. An unknown id is logged and
// gives nullptr, which callers must handle.
UIScreen* UIScreenController::GetScreenInfo(std::string_view id) const {
    for (const Ref<UIScreen>& screen : uiScreens)
        if (screen && screen->id == id) return screen.get();
    log::Error("UIScreenController", "No UIScreen exists with the id {}", id);
    return nullptr;
}

void UIScreenController::ShowInfoMessage() {
    UIScreen* current = currentUIScreen.get();
    if (!current || current->id != GameScreenId) return;
    if (auto* game = dynamic_cast<IInfoMessageScreen*>(current)) game->ShowInfoMessage();
}

void UIScreenController::selectLanguageButtonClicked(std::string_view selectedLang) {
    UIScreen* current = currentUIScreen.get();
    if (!current || current->id != LanguagesScreenId) return;
    if (auto* languages = dynamic_cast<ILanguageSelectionScreen*>(current)) languages->SelectLanguage(selectedLang);
}

// OnShowing comes before the slide, so the texts are filled in when the screen enters the view.
// The callback belongs to animated changes only; without animation the screen is placed directly
// and nothing is called.
void UIScreenController::ShowUIScreen(UIScreen* uiScreen, bool animate, bool fromLeft, TweenStyle style,
                                      Callback onTweenFinished, const std::any& data) {
    if (!uiScreen) return;
    uiScreen->OnShowing(data);
    const float d = fromLeft ? -1.0f : 1.0f;
    isAnimating = animate;
    // The tween may outlive this controller, so the callback holds a Ref and tests it instead of
    // using a bare pointer.
    Ref<UIScreenController> self(this);
    Callback finished = [self, callback = std::move(onTweenFinished)] {
        // Cleared before the caller's callback, which may therefore call Show itself.
        if (self) self->isAnimating = false;
        if (callback) callback();
    };
    TransitionUIScreen(uiScreen, d * WidthOf(uiScreen), 0, d * ui::WorldWidth(), 0, animate, style,
                       std::move(finished));
}

void UIScreenController::HideUIScreen(UIScreen* uiScreen, bool animate, bool fromBack, TweenStyle style,
                                      Callback onTweenFinished) {
    if (!uiScreen) return;
    // The sign is the reverse of ShowUIScreen's, so both screens travel the same way. At a width
    // of 1080 with the flag set, the new screen goes from -1080 to 0 while the old one goes from 0
    // to 1080.
    const float d = fromBack ? 1.0f : -1.0f;
    TransitionUIScreen(uiScreen, 0, d * WidthOf(uiScreen), 0, d * ui::WorldWidth(), animate, style,
                       std::move(onTweenFinished));
}

void UIScreenController::TransitionUIScreen(UIScreen* uiScreen, float fromX, float toX, float worldFromX,
                                            float worldToX, bool animate, TweenStyle style,
                                            Callback onTweenFinished) {
    if (RectTransform* rect = uiScreen->RectT()) {
        // Placed at the start by hand because the tween's clock starts only with its first frame;
        // until then the screen would stay at its old position.
        rect->SetAnchoredPosition({fromX, rect->anchoredPosition().y});
        if (animate) {
            Tween* tween = Tween::PositionX(rect, style, fromX, toX, animationSpeed, false, LoopType::None);
            if (tween) {
                // Layout rectangles are moved by their anchored position, the same value
                // KeepParkedScreensAway reads and corrects.
                tween->SetUseAnchoredPosition(true);
                if (onTweenFinished)
                    tween->SetFinishCallback(
                        [callback = std::move(onTweenFinished)](GameObject*, const Tween::Bundle&) { callback(); },
                        {});
            }
        } else {
            rect->SetAnchoredPosition({toX, rect->anchoredPosition().y});
        }
    } else {
        log::Error("UIScreenController", "The screen {} is not a UI object and cannot slide.", uiScreen->id);
    }

    // World objects use distances based on the world's width instead of the screen's. Only x
    // changes, and each object in view rests at x = 0, so any sideways offset between them has to
    // come from their children.
    for (const Ref<GameObject>& worldObject : uiScreen->worldObjects) {
        GameObject* o = worldObject.get();
        if (!o) continue;
        Transform* t = o->transform();
        glm::vec3 p = t->position();
        p.x = worldFromX;
        t->SetPosition(p);
        if (animate) {
            Tween::PositionX(t, style, worldFromX, worldToX, animationSpeed, false, LoopType::None);
        } else {
            p.x = worldToX;
            t->SetPosition(p);
        }
    }
}

}  // namespace tilvora
