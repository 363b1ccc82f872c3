#pragma once
// A headless engine with one full-screen canvas at the reference size (scale 1).
#include <string>
#include <vector>

#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"

namespace tilvora::testing {

struct EngineFixture {
    EngineFixture() : engine(EngineConfig{}), scene(engine.scene()) {
        canvas = scene.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }

    // A child rectangle anchored at the parent's bottom left, pivot bottom left, so its
    // anchoredPosition is its lower-left corner in the parent.
    GameObject* Box(const std::string& name, GameObject* parent, Rect r, bool image = true) {
        GameObject* o = scene.CreateUIObject(name, parent);
        RectTransform* rt = o->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        if (image) o->AddComponent<Image>();
        return o;
    }

    Engine engine;
    Scene& scene;
    GameObject* canvas = nullptr;
};

}  // namespace tilvora::testing
