/*
 * Defines the layout components' callbacks and helpers with neutral results: the settings hashes,
 * offsets and alignment are 0, the child list is empty, and the remaining methods change nothing.
 * No rectangle is moved or resized from here.
 */
#include "platform/layout_groups.h"

#include "platform/rect_transform.h"

namespace tilvora {

std::uint64_t LayoutGroup::ControllerSettingsHash() const { return 0; }
void LayoutGroup::OnEnable() {}
void LayoutGroup::OnDisable() {}
void LayoutGroup::SetLayoutInputForAxis(float, float, float, int) {}
float LayoutGroup::GetStartOffset(int, float) const { return 0; }
float LayoutGroup::AlignmentOnAxis(int) const { return 0; }
void LayoutGroup::SetChildAlongAxis(RectTransform&, int, float, float) {}
// Callers get an empty list, so a loop over the children runs zero times.
std::vector<RectTransform*> LayoutGroup::Children() const { return {}; }

std::uint64_t HorizontalOrVerticalLayoutGroup::ControllerSettingsHash() const { return 0; }
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int, bool) {}
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int, bool) {}
// The three reference outputs are not written, so a caller must initialize them before the call.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform&, int, bool, bool, float&, float&, float&) const {}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {}
void GridLayoutGroup::CalculateLayoutInputVertical() {}
void GridLayoutGroup::SetLayoutHorizontal() {}
void GridLayoutGroup::SetLayoutVertical() {}
// Constant, so comparing two of these hashes does not tell different grid settings apart.
std::uint64_t GridLayoutGroup::ControllerSettingsHash() const { return 0; }
void GridLayoutGroup::SetCells() {}

std::uint64_t LayoutElement::SettingsHash() const { return 0; }
void LayoutElement::OnEnable() {}
void LayoutElement::OnDisable() {}

void ContentSizeFitter::SetLayoutHorizontal() {}
void ContentSizeFitter::SetLayoutVertical() {}
std::uint64_t ContentSizeFitter::ControllerSettingsHash() const { return 0; }
void ContentSizeFitter::OnEnable() {}
void ContentSizeFitter::OnDisable() {}
void ContentSizeFitter::Fit(int) {}

}  // namespace tilvora
