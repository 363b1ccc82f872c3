#pragma once
// Sits on every UI canvas: fits the canvas's direct child named "SafeArea" to the
// screen's safe area (what notches and system bars leave free), and watches the screen
// for changes of orientation, resolution and safe area.
//
//   GameObject* canvas = scene.CreateUIObject("Canvas");
//   canvas->AddComponent<Canvas>();
//   GameObject* safe = scene.CreateUIObject("SafeArea", canvas);
//   safe->rectTransform()->Stretch();                  // zero offsets: covers the safe area
//   canvas->AddComponent<CanvasHelper>();
//   CanvasHelper::onResolutionChange.AddListener([] { ... });
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// The first live helper (in order of creation) runs the check every frame: on a phone
// it looks at the orientation, elsewhere at the screen size; on every platform a change
// of the safe area's size re-fits every canvas (a desktop window that is resized keeps
// its simulated insets). A safe area that only moves is not a change.
#include <vector>

#include <glm/glm.hpp>

#include "platform/widgets/canvas.h"
#include "platform/scene/event.h"
#include "platform/scene/rect_transform.h"

namespace tilvora {

class Engine;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class CanvasHelper final : public Component {
    TILVORA_COMPONENT(CanvasHelper)

public:
    Ref<Canvas> canvas;
    Ref<RectTransform> layoutRect;
    Ref<RectTransform> safeAreaTransform;

    static inline Event<> onOrientationChange;
    static inline Event<> onResolutionChange;

    static bool isLandscape() { return isLandscape_; }
    static void SetIsLandscape(bool value) { isLandscape_ = value; }

    // Sets the SafeArea child's anchors to the safe area's fractions of the canvas's
    // pixel rectangle; its offsets stay. Nothing without such a child.
    void ApplySafeArea();

    static void OrientationChanged(Engine& engine);
    static void ResolutionChanged(Engine& engine);
    static void SafeAreaChanged(Engine& engine);

    // The canvas size (in canvas units) of the first helper; (0, 0) without helpers.
    static glm::vec2 GetCanvasSize();
    // The size of the first helper's SafeArea child that has one; GetCanvasSize when none.
    static glm::vec2 GetSafeAreaSize();

    // Live helpers in order of creation.
    static std::vector<CanvasHelper*> helpers();

    // Phones check the orientation; other platforms the screen size. Desktop by default.
    static bool mobilePlatform() { return mobilePlatform_; }
    static void SetMobilePlatform(bool mobile) { mobilePlatform_ = mobile; }

    // The orientation of a screen as the helper sees it.
    static ScreenOrientation OrientationOf(int width, int height);

    // Forgets the process-wide screen state and the event listeners (tests, and a
    // program that builds a new scene).
    static void ResetScreenState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override {
        v(canvas);
        v(layoutRect);
        v(safeAreaTransform);
    }

private:
    void CheckForScreenChanges();

    static inline std::vector<Ref<CanvasHelper>> helpers_;
    static inline bool isLandscape_ = false;
    static inline bool mobilePlatform_ = false;
    static inline bool screenChangeVarsInitialized_ = false;
    static inline ScreenOrientation lastOrientation_ = ScreenOrientation::Portrait;
    static inline glm::vec2 lastResolution_{0, 0};
    static inline glm::vec2 lastSafeArea_{0, 0};
};

}  // namespace tilvora
