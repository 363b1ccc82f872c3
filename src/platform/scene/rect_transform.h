#pragma once
// A UI rectangle inside its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent rectangle (0,0 bottom left .. 1,1 top
// right); pivot is the fraction of this rectangle that anchoredPosition places;
// anchoredPosition is the pivot's offset from the anchor reference point
// (lerp(anchorMin, anchorMax, pivot) in the parent); sizeDelta is the size beyond the
// anchors' span: size = parentSize * (anchorMax - anchorMin) + sizeDelta.
//
//   rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});     // centred, fixed size
//   rt->SetSizeDelta({120, 120});
//   rt->SetAnchoredPosition({0, -300});
//   rt->Stretch();                                 // fill the parent
//   Rect r = rt->WorldRect();                      // screen pixels, y up
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Changes of size (not of position) mark the layout dirty; it is rebuilt at the end of
// the frame (see layout.h).
#include <array>

#include "platform/scene/transform.h"
#include "platform/device/ui_types.h"

namespace tilvora {

class RectTransform final : public Transform {
    TILVORA_COMPONENT(RectTransform)

public:
    enum class Edge { Left, Right, Top, Bottom };

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    // Anchors to all parent corners with zero offsets.
    void Stretch();

    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // Size along an axis with the anchors as they are (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge; inset from that edge and the size along its axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space, relative to the pivot (x = -pivot.x * width).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The rectangle of the parent (empty at the origin when the parent has none).
    Rect ParentRect() const;

    // Local position follows from the anchors and the parent's rectangle.
    glm::vec3 localPosition() const override;
    void SetLocalPosition(const glm::vec3& p) override;

    // World corners: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // Whether a screen point (y up) falls inside this rectangle, rotation included.
    bool ContainsScreenPoint(glm::vec2 point) const;
    // Screen point to a point in this rectangle's local space.
    glm::vec2 ScreenToLocal(glm::vec2 point) const;

    // Marks this rectangle for a layout rebuild at the end of the frame.
    void MarkLayoutDirty();

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace tilvora
