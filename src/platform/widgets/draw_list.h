#pragma once
// What the renderer draws, in order: every enabled Image and Text of every active
// object, walking root canvases by sortingOrder and each tree depth first in sibling
// order (parents before children, so later siblings draw on top). An entry of a scroll
// view's content (a child of its content) lying, with a margin of its own size on every
// side, wholly outside the clip is left out with everything below it, here and in the
// pointer's raycast: a long list costs what its entries in view cost.
//
//   for (const DrawItem& item : engine.CollectDrawList()) {
//       if (auto* img = dynamic_cast<const Image*>(item.graphic)) DrawImage(*img, item);
//       else if (auto* txt = dynamic_cast<const Text*>(item.graphic)) DrawText(*txt, item);
//   }
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Corners and clip are in world space = screen pixels, origin bottom left, y up (flip y
// for a top-left backend).
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/device/ui_types.h"

namespace tilvora {

class Graphic;
class RectTransform;
class Scene;

struct DrawItem {
    const Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;
    std::array<glm::vec2, 4> corners{};  // bottom left, top left, top right, bottom right
    glm::mat4 localToWorld{1.0f};
    Rect localRect;                      // rect in its own space (see RectTransform::rect)
    Color color{1, 1, 1, 1};             // EffectiveColor x CanvasGroup alphas
    std::optional<Rect> clip;            // intersection of enclosing RectMasks
    int depth = 0;                       // index in the list
};

std::vector<DrawItem> CollectDrawList(const Scene& scene);

// The walk behind the draw list and the pointer raycast: every enabled Graphic of an
// active object in drawing order, with what its ancestors impose on it.
struct GraphicVisit {
    const Graphic* graphic = nullptr;
    float alpha = 1.0f;           // product of enclosing CanvasGroup alphas
    bool blocksRaycasts = true;   // false under a CanvasGroup that lets the pointer through
    std::optional<Rect> clip;     // intersection of enclosing RectMasks (world space)
};
void VisitGraphicsInDrawOrder(const Scene& scene, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace tilvora
