#pragma once
// A fraction shown as a circular ring with the percentage in the middle. Two half-ring
// images, each under a mask that shows one half of the ring: the first half turns
// through 180 degrees for 0..50 %, then the second for 50..100 %.
//
//   ProgressRing* ring = BuildProgressRing(scene, parent, ProgressRingLook{});
//   ring->SetProgress(0.25f);     // "25%", the first half at 90 degrees
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// A hand-built ring only needs the three references: `firstHalf` and `secondHalf` are the
// rectangles whose rotation about z is written (each masked so that at 180 degrees it is
// hidden and at 0 it fills its half), `percentText` the label.
#include <cstdint>

#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"

namespace tilvora {

class Scene;

class ProgressRing final : public Component {
    TILVORA_COMPONENT(ProgressRing)

public:
    Ref<RectTransform> firstHalf;
    Ref<RectTransform> secondHalf;
    Ref<Text> percentText;

    // percent is a fraction (1 = 100 %). The text shows the rounded percentage, even
    // beyond 100; the halves stop at 0 and 100 %. No animation.
    void SetProgress(float percent);

    // p x 100 rounded to the nearest integer, halves to even (12.5 -> 12, 37.5 -> 38).
    static std::int32_t RoundedPercent(float percent);

    void Awake() override { SetProgress(0); }
    void VisitRefs(RefVisitor& v) override {
        v(firstHalf);
        v(secondHalf);
        v(percentText);
    }
};

struct ProgressRingLook {
    float size = 360;                      // side of the ring's square, in UI units
    Color trackColor{1, 1, 1, 0.18f};      // the unfilled ring
    Color fillColor{1.0f, 0.70f, 0.0f, 1}; // the filled part
    Color textColor{1, 1, 1, 1};
    float fontSize = 72;
};

// Builds a ring under `parent`, centred in it, with the generated "half_ring" picture.
ProgressRing* BuildProgressRing(Scene& scene, GameObject* parent, const ProgressRingLook& look = {});

}  // namespace tilvora
