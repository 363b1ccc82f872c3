/*
 * Keeps a list of rectangles marked for layout, which RebuildDirty empties.
 */
#include "platform/layout.h"

#include "platform/rect_transform.h"
#include "platform/scene.h"

namespace tilvora {

float LayoutUtility::GetMinSize(const RectTransform&, Axis) { return 0; }
float LayoutUtility::GetPreferredSize(const RectTransform&, Axis) { return 0; }
float LayoutUtility::GetFlexibleSize(const RectTransform&, Axis) { return 0; }
std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform&) { return {}; }

void LayoutSystem::MarkDirty(RectTransform& rect) {
    // Marks made while rebuilding_ is set are dropped, so a rebuild cannot queue more work for
    // itself. The same rectangle may be listed more than once.
    if (!rebuilding_) dirty_.emplace_back(&rect);
}
void LayoutSystem::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }
void LayoutSystem::RebuildDirty(Scene&) { dirty_.clear(); }
void LayoutSystem::Rebuild(RectTransform&) {}

}  // namespace tilvora
