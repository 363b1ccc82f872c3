#pragma once
// Automatic layout: the interfaces layout components implement, the size queries, and
// the rebuild of dirty rectangles.
//
// Rebuild of one layout root (a rectangle with layout controllers whose parent has no
// layout group): minimum/preferred/flexible widths bottom-up, then widths and x set
// top-down, then the same for heights. Controllers that size their own rectangle
// (ContentSizeFitter) run before the groups on the same object.
//
// A rectangle is dirty when its size, its children, its activation or the settings of
// a layout component on it or its children change (settings are compared once per
// frame, so plain field writes count). Engine::RunFrame rebuilds dirty roots at the end
// of every frame; LayoutSystem::ForceRebuildLayoutImmediate does it at once.
//
//   float h = LayoutUtility::GetPreferredSize(*rt, Axis::Vertical);
//   engine.layout().ForceRebuildLayoutImmediate(*listContent);
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <cstdint>
#include <vector>

#include "platform/scene/object.h"
#include "platform/device/ui_types.h"

namespace tilvora {

class RectTransform;

// Something that reports sizes to the layout. Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority wins per value.
    virtual int layoutPriority() const { return 0; }
    // Changes when a setting that affects sizes changes (for dirty detection).
    virtual std::uint64_t LayoutSettingsHash() const { return 0; }

    mutable std::uint64_t lastSeenLayoutSettings = ~0ull;  // kept by LayoutSystem
};

// Something that sets rectangle sizes and positions.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual std::uint64_t ControllerSettingsHash() const { return 0; }

    mutable std::uint64_t lastSeenControllerSettings = ~0ull;  // kept by LayoutSystem
};
// Controls its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rectangle.
class ILayoutSelfController : public ILayoutController {};
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, Axis axis);
float GetPreferredSize(const RectTransform& rect, Axis axis);  // at least the minimum
float GetFlexibleSize(const RectTransform& rect, Axis axis);
// Active, laid-out children of a layout group (not ignoring layout), in sibling order.
std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);
}  // namespace LayoutUtility

class LayoutSystem {
public:
    void MarkDirty(RectTransform& rect);
    // Rebuilds the layout of the subtree of `rect` now (its own controllers included).
    void ForceRebuildLayoutImmediate(RectTransform& rect);
    // End of frame: finds changed layout settings, then rebuilds every dirty root.
    void RebuildDirty(class Scene& scene);
    bool rebuilding() const { return rebuilding_; }

private:
    void Rebuild(RectTransform& root);
    bool rebuilding_ = false;
};

}  // namespace tilvora
