/*
 * Answers scroll queries with constants and ignores drag, wheel and setter calls, so no call here
 * changes state and their order does not matter.
 */
#include "platform/scroll_rect.h"

#include "platform/rect_transform.h"

namespace tilvora {

// Stays 1 even after SetVerticalNormalizedPosition(0).
float ScrollRect::verticalNormalizedPosition() const { return 1; }
void ScrollRect::SetVerticalNormalizedPosition(float) {}
void ScrollRect::LateUpdate() {}
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}
void ScrollRect::OnBeginDrag(PointerEventData&) {}
void ScrollRect::OnDrag(PointerEventData&) {}
void ScrollRect::OnEndDrag(PointerEventData&) {}
void ScrollRect::OnScroll(PointerEventData&) {}
// Always null, so callers must check before dereferencing.
RectTransform* ScrollRect::View() const { return nullptr; }
float ScrollRect::ScrollRange() const { return 0; }
float ScrollRect::Offset() const { return 0; }
void ScrollRect::SetOffset(float) {}

}  // namespace tilvora
