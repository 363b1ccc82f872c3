/*
 * Keeps a rectangle as anchors, pivot, anchored position and size delta, and computes its size,
 * local position and corners from them on each query. rect() asks ParentRect(), which calls the
 * parent's rect(), so a query climbs the chain of RectTransforms and sees changes above it at
 * once. The setters that feed the size mark the layout dirty when a value really changes; the
 * pivot and position are written without that.
 */
#include "platform/scene/rect_transform.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace tilvora {

void RectTransform::MarkLayoutDirty() {
    if (gameObject()) scene().MarkLayoutDirty(*this);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(glm::vec2 v) { pivot_ = v; }

void RectTransform::SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkLayoutDirty();
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    anchoredPosition_ = {0, 0};
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// Moves the lower-left corner and leaves offsetMax() where it was. With pivot 0.5, size delta 100
// and position 0, offsetMin is -50; setting -30 gives offset 20, size delta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    // Must be taken before SetSizeDelta, because offsetMax() reads sizeDelta_. The position then
    // moves by the pivot's share, which keeps offsetMin() fixed.
    const glm::vec2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    anchoredPosition_ += offset * pivot_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const glm::vec2 parentSize = ParentRect().size();
    glm::vec2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta: in a parent 400 wide with anchors 0.25 and 0.75 the
    // span is 200, so a size of 250 stores 50.
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    glm::vec2 amin = anchorMin_, amax = anchorMax_;
    // Equal anchors make the span zero on this axis, so the size delta below is the full size. The
    // other axis keeps its anchors and size.
    amin[axis] = anchor;
    amax[axis] = anchor;
    SetAnchors(amin, amax);
    glm::vec2 sd = sizeDelta_;
    sd[axis] = size;
    SetSizeDelta(sd);
    // For Right with inset 10, size 100 and pivot 0.5 this gives -60; the right side then lies 50
    // further, at -10 from the parent's edge.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
}

Rect RectTransform::ParentRect() const {
    GameObject* o = gameObject();
    if (!o || !o->parent()) return {};
    const RectTransform* p = o->parent()->rectTransform();
    // With an empty parent rectangle the anchors add nothing, and the size is just sizeDelta.
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const glm::vec2 parentSize = ParentRect().size();
    const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec3 RectTransform::localPosition() const {
    const Rect pr = ParentRect();
    // pr.min() is relative to the parent's pivot, and so is the result. A parent 400 wide with
    // pivot 0.5 starts at -200; with both anchors at 0 and anchored position 30, x is -170.
    const glm::vec2 ref = pr.min() + pr.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    return {ref + anchoredPosition_, localPosition_.z};
}

void RectTransform::SetLocalPosition(const glm::vec3& p) {
    const Rect pr = ParentRect();
    const glm::vec2 ref = pr.min() + pr.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    // Inverts localPosition(). Only z is kept in localPosition_; x and y live on as an anchored
    // offset, so they shift if the parent's rectangle changes later.
    anchoredPosition_ = glm::vec2(p) - ref;
    localPosition_.z = p.z;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = LocalToWorldMatrix();
    const glm::vec2 lo = r.min(), hi = r.max();
    return {glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)),
            glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1))};
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 point) const {
    return glm::vec2(WorldToLocalMatrix() * glm::vec4(point, 0.0f, 1.0f));
}

// Testing in local space respects rotation, where the bounds from WorldRect() would also accept
// points beside a rotated rectangle.
bool RectTransform::ContainsScreenPoint(glm::vec2 point) const { return rect().Contains(ScreenToLocal(point)); }

}  // namespace tilvora
