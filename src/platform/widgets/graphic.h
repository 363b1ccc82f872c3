#pragma once
// Things the renderer draws: the Graphic base and Image. Plain data; the renderer walks
// the tree in sibling order (see draw_list.h) and draws each enabled graphic of an
// active object into its RectTransform.
//
//   auto* img = obj->AddComponent<Image>();
//   img->sprite = "rounded";              // picture name the renderer knows
//   img->color = Rgba(255, 248, 225);
//   img->type = Image::Type::Filled;      // half ring: fillMethod Radial360, fillAmount 0.5
//   img->raycastTarget = false;           // let pointer events pass through
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// The colour drawn is color x stateTint (a Button fades stateTint between its state
// colours) x the alpha of enclosing CanvasGroups.
#include <string>

#include "platform/scene/object.h"
#include "platform/device/ui_types.h"

namespace tilvora {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Set by selectables; fades over `duration` seconds of unscaled game time.
    void CrossFadeColor(Color target, float duration, bool instant = false);
    Color stateTint() const { return stateTint_; }
    Color EffectiveColor() const { return color * stateTint_; }

    void Update() override;

private:
    Color stateTint_{1, 1, 1, 1};
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
};

class Image final : public Graphic {
    TILVORA_COMPONENT(Image)

public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // empty: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;    // 0..1 of the picture shown when Filled
    int fillOrigin = 0;         // Radial360: 0 bottom, 1 right, 2 top, 3 left; linear: 0 left/bottom
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace tilvora
