/*
 * Reduces drags, wheel steps and leftover speed to one number, the distance the content is
 * scrolled down from its top, and applies it to the content's anchored y. All moves go through
 * SetOffset, which clamps them. The input handlers move the content at once; LateUpdate derives a
 * speed from the offsets of successive frames while dragging and spends it after release. A jump
 * that is no drag must therefore also refresh lastOffset_.
 */
#include "platform/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/device/clock.h"
#include "platform/scene/scene.h"

namespace tilvora {

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : rectTransform(); }

namespace {
// Top and height of the content in its parent's space (the viewport's, by convention).
float ContentTop(const RectTransform& c) { return c.localPosition().y + c.rect().max().y * c.localScale().y; }
float ContentHeight(const RectTransform& c) { return c.rect().height * c.localScale().y; }
}  // namespace

float ScrollRect::ScrollRange() const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    if (!view || !c) return 0;
    return std::max(0.0f, ContentHeight(*c) - view->rect().height);
}

float ScrollRect::Offset() const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    if (!view || !c) return 0;
    return ContentTop(*c) - view->rect().max().y;
}

void ScrollRect::SetOffset(float offset) {
    RectTransform* c = content.get();
    if (!c || !View()) return;
    offset = std::clamp(offset, 0.0f, ScrollRange());
    // Moving by the difference from the present place makes this work for any anchors and pivot of
    // the content.
    const float delta = offset - Offset();
    if (delta == 0) return;
    glm::vec2 ap = c->anchoredPosition();
    ap.y += delta;
    c->SetAnchoredPosition(ap);
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = ScrollRange();
    // With a range of 600, an offset of 150 gives 0.75. Content that fits has range 0, which must
    // not be divided by, and counts as at the top.
    return range > 0 ? 1.0f - std::clamp(Offset() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    velocity_ = {0, 0};
    SetOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * ScrollRange());
    lastOffset_ = Offset();
}

void ScrollRect::LateUpdate() {
    if (!content || !vertical) return;
    const float dt = scene().clock().deltaTime();
    const float offset = Offset();
    const float range = ScrollRange();
    if (dragging_) {
        if (dt > 0) {
            const float v = (offset - lastOffset_) / dt;
            // Blends towards the measured speed so that one uneven frame counts less: the share is
            // 0.2 at a dt of 0.02 and is capped at 1 from 0.1 on.
            velocity_.y += (v - velocity_.y) * std::min(1.0f, dt * 10.0f);
        }
    } else if (inertia && std::abs(velocity_.y) > 1.0f && dt > 0) {
        SetOffset(offset + velocity_.y * dt);
        // Raising to dt makes the decay independent of the frame rate: at 0.135, a speed of 1000
        // falls to 135 in one second.
        velocity_.y *= std::pow(decelerationRate, dt);
        const float now = Offset();
        if (now <= 0.0f || now >= range) velocity_.y = 0;
    } else {
        velocity_.y = 0;
        // Content that shrank (or grew past the top) goes back inside the range.
        if (offset < 0.0f || offset > range) SetOffset(offset);
    }
    lastOffset_ = Offset();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!vertical || !content) return;
    dragging_ = true;
    dragStartPointer_ = e.position;
    dragStartOffset_ = Offset();
    lastOffset_ = dragStartOffset_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    const RectTransform* view = View();
    const float scale = view ? view->lossyScale().y : 1.0f;
    // Dividing by the view's scale turns pointer movement into layout units: 100 at scale 2 moves
    // the content 50.
    const float moved = (e.position.y - dragStartPointer_.y) / (scale != 0 ? scale : 1.0f);
    SetOffset(dragStartOffset_ + moved);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!vertical || !content) return;
    velocity_ = {0, 0};
    SetOffset(Offset() - e.scrollDelta.y * scrollSensitivity);
    lastOffset_ = Offset();
}

}  // namespace tilvora
