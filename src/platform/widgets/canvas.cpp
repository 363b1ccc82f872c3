/*
 * Works out a canvas's scale factor from the screen size and fits the root rectangle with it.
 * FitToScreen takes the factor from a CanvasScaler on the same object, or 1 without one.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/rect_transform.h"

namespace tilvora {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    // FitToScreen divides by this result, so a zero or negative setting falls back to 1.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms balances ratios: at twice the reference width, half its height and
    // match 0.5, this gives 2^(1 + (-1 - 1) * 0.5) = 1.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFactorFor(screenWidth, screenHeight) : 1.0f;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({screenWidth / scaleFactor_, screenHeight / scaleFactor_});
    rt->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
    rt->SetLocalPosition({screenWidth * 0.5f, screenHeight * 0.5f, 0.0f});
}

}  // namespace tilvora
