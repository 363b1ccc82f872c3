#pragma once
// The UI root and its helpers.
//
// Canvas on a root UI object makes it cover the screen: the engine sets its rectangle to
// screen size / scaleFactor, its scale to scaleFactor and its position to the screen
// centre, so world space is screen pixels (y up) while children lay out in reference units.
// CanvasScaler picks the scale factor: with ScaleWithScreenSize,
// 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
//
//   GameObject* root = scene.CreateUIObject("Canvas");
//   root->AddComponent<Canvas>();
//   auto* scaler = root->AddComponent<CanvasScaler>();   // 1080 x 1920 reference
//   scaler->matchWidthOrHeight = 0.5f;
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// CanvasGroup fades a subtree (alpha multiplies colours) and can make it ignore input.
// RectMask clips the drawing and the pointer hits of its subtree to its rectangle.
#include "platform/scene/object.h"
#include "platform/device/ui_types.h"

namespace tilvora {

class Canvas final : public Component {
    TILVORA_COMPONENT(Canvas)

public:
    int sortingOrder = 0;  // root canvases draw in increasing order (ties: scene order)
    float scaleFactor() const { return scaleFactor_; }

    // Fits the root rectangle to the screen (the engine calls it every frame).
    void FitToScreen(int screenWidth, int screenHeight);

private:
    float scaleFactor_ = 1.0f;
};

class CanvasScaler final : public Component {
    TILVORA_COMPONENT(CanvasScaler)

public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    float constantScaleFactor = 1.0f;

    float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

class CanvasGroup final : public Component {
    TILVORA_COMPONENT(CanvasGroup)

public:
    float alpha = 1.0f;
    bool interactable = true;    // false: selectables below act as not interactable
    bool blocksRaycasts = true;  // false: pointer hits pass through the subtree
};

class RectMask final : public Component {
    TILVORA_COMPONENT(RectMask)
};

}  // namespace tilvora
