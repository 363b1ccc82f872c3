/*
 * Keeps each canvas's SafeArea child fitted to the screen and tells listeners about screen
 * changes. Awake registers the helper and finds the child, Start does the first fit, and from then
 * on the first live helper compares the screen with the last seen values each frame. Those values
 * are static and shared by the helpers, so a change is announced once, not once per canvas. They
 * are updated before the listeners run.
 */
#include "ui/canvas_helper.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "ui/ui_utilities.h"

namespace tilvora {

namespace {

// The engine's test for unequal vectors: a squared distance of at least this.
constexpr double kUnequalSquared = 9.999999439624929e-11;

glm::vec2 SafeAreaSize(const ScreenInfo& screen) { return screen.safeArea().size(); }

bool Unequal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    // A difference of 0.00001 squares to about 1e-10, so anything clearly smaller counts as equal
    // and rounding noise causes no re-fit.
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y >= kUnequalSquared;
}

}  // namespace

std::vector<CanvasHelper*> CanvasHelper::helpers() {
    // Handles of destroyed helpers are dropped first, so no pointer in the result is null. The
    // pointers own nothing and must not be kept across frames.
    helpers_.erase(std::remove_if(helpers_.begin(), helpers_.end(), [](const Ref<CanvasHelper>& h) { return !h; }),
                   helpers_.end());
    std::vector<CanvasHelper*> out;
    for (const auto& h : helpers_) out.push_back(h.get());
    return out;
}

ScreenOrientation CanvasHelper::OrientationOf(int width, int height) {
    // A square screen counts as portrait, and the result is one of these two values, never the
    // other two of the enum.
    return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// mobilePlatform_ keeps its setting. Helpers still alive leave the list as well and return to it
// only through Awake.
void CanvasHelper::ResetScreenState() {
    helpers_.clear();
    isLandscape_ = false;
    screenChangeVarsInitialized_ = false;
    lastOrientation_ = ScreenOrientation::Portrait;
    lastResolution_ = {0, 0};
    lastSafeArea_ = {0, 0};
    onOrientationChange.RemoveAllListeners();
    onResolutionChange.RemoveAllListeners();
}

void CanvasHelper::Awake() {
    const auto live = helpers();
    // Prevents a second entry if Awake runs again on a registered helper.
    if (std::find(live.begin(), live.end(), this) == live.end()) helpers_.emplace_back(this);

    canvas = GetComponent<Canvas>();
    layoutRect = rectTransform();
    safeAreaTransform = nullptr;
    for (const auto& child : gameObject()->children()) {
        if (child->name() == "SafeArea") {
            safeAreaTransform = child->rectTransform();
            break;
        }
    }

    // Only the first helper to wake takes the baseline. A later one would overwrite it and could
    // hide a change that has not been announced yet.
    if (!screenChangeVarsInitialized_) {
        const ScreenInfo& screen = engine().screen();
        lastOrientation_ = OrientationOf(screen.width, screen.height);
        lastResolution_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
        lastSafeArea_ = SafeAreaSize(screen);
        screenChangeVarsInitialized_ = true;
    }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::Update() {
    const auto live = helpers();
    // One helper samples the pointer and checks the screen for all; when it is destroyed, the next
    // in the list takes over.
    if (!live.empty() && live.front() == this) {
        ui::detail::SamplePointer(engine());
        CheckForScreenChanges();
    }
}

void CanvasHelper::OnDestroy() {
    helpers_.erase(std::remove_if(helpers_.begin(), helpers_.end(),
                                  [this](const Ref<CanvasHelper>& h) { return !h || h.get() == this; }),
                   helpers_.end());
}

void CanvasHelper::CheckForScreenChanges() {
    Engine& e = engine();
    const ScreenInfo& screen = e.screen();
    // On a phone, a size change that keeps the orientation raises no event.
    if (mobilePlatform_) {
        if (OrientationOf(screen.width, screen.height) != lastOrientation_) OrientationChanged(e);
    } else if (static_cast<float>(screen.width) != lastResolution_.x ||
               static_cast<float>(screen.height) != lastResolution_.y) {
        ResolutionChanged(e);
    }
    // Comes last, so when both change in one frame the listeners run before the canvases are
    // fitted again.
    if (Unequal(SafeAreaSize(screen), lastSafeArea_)) SafeAreaChanged(e);
}

void CanvasHelper::ApplySafeArea() {
    RectTransform* safe = safeAreaTransform.get();
    if (!safe) return;
    const ScreenInfo& screen = engine().screen();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    if (w <= 0 || h <= 0) return;  // no pixels to take fractions of
    const Rect area = screen.safeArea();
    // On a 1000 x 2000 screen, a safe area at (0, 100) of 1000 x 1800 gives anchors from (0, 0.05)
    // to (1, 0.95).
    safe->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
}

void CanvasHelper::OrientationChanged(Engine& engine) {
    const ScreenInfo& screen = engine.screen();
    lastOrientation_ = OrientationOf(screen.width, screen.height);
    lastResolution_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    isLandscape_ = lastOrientation_ == ScreenOrientation::LandscapeLeft ||
                   lastOrientation_ == ScreenOrientation::LandscapeRight;
    onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged(Engine& engine) {
    const ScreenInfo& screen = engine.screen();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // The method is public, so it tests for itself that the size differs before it raises the
    // event.
    if (size == lastResolution_) return;
    lastResolution_ = size;
    isLandscape_ = screen.width > screen.height;
    onResolutionChange.Invoke();
}

void CanvasHelper::SafeAreaChanged(Engine& engine) {
    const glm::vec2 size = SafeAreaSize(engine.screen());
    if (!Unequal(size, lastSafeArea_)) return;
    lastSafeArea_ = size;
    for (CanvasHelper* h : helpers()) h->ApplySafeArea();
}

glm::vec2 CanvasHelper::GetCanvasSize() {
    const auto live = helpers();
    if (live.empty() || !live.front()->layoutRect) return {0, 0};
    return live.front()->layoutRect->size();
}

glm::vec2 CanvasHelper::GetSafeAreaSize() {
    // The rectangle's real size: a stretched SafeArea child has a size delta of zero.
    for (CanvasHelper* h : helpers())
        if (h->safeAreaTransform) return h->safeAreaTransform->size();
    return GetCanvasSize();
}

}  // namespace tilvora
