#include "ui/progress_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/scene.h"

namespace tilvora {

namespace {

void SetZRotation(RectTransform* rect, float degrees) {
    if (!rect) return;
    glm::vec3 euler = rect->localEulerAngles();
    euler.z = degrees;
    rect->SetLocalEulerAngles(euler);
}

Image* AddHalfRing(GameObject* object, Color color) {
    auto* image = object->AddComponent<Image>();
    image->sprite = "half_ring";
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void ShowHalf(RectTransform* half, bool shown) {
    if (!half) return;
    if (auto* image = half->gameObject()->GetComponentInChildren<Image>(true); image && image->enabled() != shown)
        image->SetEnabled(shown);
}

}  // namespace

std::int32_t ProgressRing::RoundedPercent(float percent) {
    const float v = percent * 100.0f;
    const double rounded = std::nearbyint(static_cast<double>(v));  // ties to even
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rounded, lo, hi));
}

void ProgressRing::SetProgress(float percent) {
    if (std::isnan(percent)) {
        log::Warning("ProgressRing", "SetProgress was given NaN; showing 0%.");
        percent = 0.0f;
    }
    if (percentText) percentText->text = std::to_string(RoundedPercent(percent)) + "%";
    const float a = std::clamp(2.0f * percent, 0.0f, 1.0f);
    const float b = std::clamp(2.0f * (percent - 0.5f), 0.0f, 1.0f);
    SetZRotation(firstHalf.get(), 180.0f - 180.0f * a);
    SetZRotation(secondHalf.get(), 180.0f - 180.0f * b);
    // The half pictures reach a little past their cut so the halves meet without a
    // seam; a half with nothing to show is not drawn, or that margin would peek out.
    ShowHalf(firstHalf.get(), a > 0.0f);
    ShowHalf(secondHalf.get(), b > 0.0f);
}

ProgressRing* BuildProgressRing(Scene& scene, GameObject* parent, const ProgressRingLook& look) {
    const float s = look.size;
    GameObject* root = scene.CreateUIObject("ProgressRing", parent);
    root->rectTransform()->SetSizeDelta({s, s});

    // The track: the whole ring in a dim colour, in one piece (two translucent halves
    // would show their meeting lines).
    GameObject* track = scene.CreateUIObject("Track", root);
    track->rectTransform()->Stretch();
    AddHalfRing(track, look.trackColor)->sprite = "ring";

    // Right mask: the first half (the picture's own right half) at 0 degrees fills it;
    // at 180 it stands in the left half and is clipped away.
    GameObject* firstMask = scene.CreateUIObject("FirstHalfMask", root);
    firstMask->rectTransform()->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    firstMask->rectTransform()->SetSizeDelta({0, 0});
    firstMask->AddComponent<RectMask>();
    GameObject* first = scene.CreateUIObject("FirstHalf", firstMask);
    first->rectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});  // the ring's centre
    first->rectTransform()->SetSizeDelta({s, s});
    AddHalfRing(first, look.fillColor);

    // Left mask: the second half holds the picture turned by 180, so at 0 degrees it
    // fills the left half and at 180 it is clipped away.
    GameObject* secondMask = scene.CreateUIObject("SecondHalfMask", root);
    secondMask->rectTransform()->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    secondMask->rectTransform()->SetSizeDelta({0, 0});
    secondMask->AddComponent<RectMask>();
    GameObject* second = scene.CreateUIObject("SecondHalf", secondMask);
    second->rectTransform()->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    second->rectTransform()->SetSizeDelta({s, s});
    GameObject* secondImage = scene.CreateUIObject("SecondHalfImage", second);
    secondImage->rectTransform()->Stretch();
    secondImage->transform()->SetLocalEulerAngles({0, 0, 180});
    AddHalfRing(secondImage, look.fillColor);

    GameObject* label = scene.CreateUIObject("PercentText", root);
    label->rectTransform()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = look.fontSize;
    text->bold = true;
    text->wrap = false;
    text->color = look.textColor;
    text->raycastTarget = false;

    auto* ring = root->AddComponent<ProgressRing>();
    ring->firstHalf = first->rectTransform();
    ring->secondHalf = second->rectTransform();
    ring->percentText = text;
    ring->SetProgress(0);
    return ring;
}

}  // namespace tilvora
