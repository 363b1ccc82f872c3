#pragma once
// A scroll view: drags and the mouse wheel move `content` inside `viewport`.
//
//   GameObject* view = scene.CreateUIObject("List", screen);   // has the viewport's size
//   view->AddComponent<Image>()->color = {0, 0, 0, 0};          // catches the pointer
//   view->AddComponent<RectMask>();
//   GameObject* content = scene.CreateUIObject("Content", view);
//   // content: anchors top stretch, pivot (0.5, 1), a VerticalLayoutGroup and a
//   // ContentSizeFitter (vertical PreferredSize)
//   auto* scroll = view->AddComponent<ScrollRect>();
//   scroll->content = content->rectTransform();
//   scroll->ScrollToTop();
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Vertical by default. The content is clamped so it never leaves the viewport's top or
// bottom (content shorter than the viewport stays at the top); after a drag it keeps
// moving with inertia that decays by decelerationRate per second. The viewport defaults
// to this object's rectangle. verticalNormalizedPosition is 1 at the top and 0 at the
// bottom. Drags go here also when they begin on a button inside the content.
// The content's children are its entries: one lying farther outside the clip than its
// own size is neither drawn nor hit (draw_list.h), so an entry keeps what it shows
// within that margin around its rectangle.
#include "platform/widgets/event_system.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace tilvora {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    TILVORA_COMPONENT(ScrollRect)

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;  // pixels per wheel step

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }
    void StopMovement() { velocity_ = {0, 0}; }
    glm::vec2 velocity() const { return velocity_; }

    void VisitRefs(RefVisitor& v) override {
        v(content);
        v(viewport);
    }
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View() const;
    // How far content may move along y: 0 at the top .. range at the bottom.
    float ScrollRange() const;
    float Offset() const;  // current distance scrolled down from the top
    void SetOffset(float offset);

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0, 0};
    float dragStartOffset_ = 0;
    glm::vec2 velocity_{0, 0};
    float lastOffset_ = 0;
};

}  // namespace tilvora
