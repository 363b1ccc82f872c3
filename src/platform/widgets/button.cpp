/*
 * Works out which state a control is in and fades its target graphic to the matching colour.
 * Pointer and selection events set flags and call ApplyState, which derives the state afresh and
 * remembers it in shown_. Update compares that with the current state to notice changes that
 * raised no event. Button adds the click, which is raised only while the control can be used.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/canvas.h"

namespace tilvora {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Otherwise a control disabled under a held pointer would look pressed again once re-enabled.
    if (!value) pressed_ = false;
    if (isActiveAndEnabled()) ApplyState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at the object itself; one enabled, non-interactable CanvasGroup anywhere up
    // the chain is enough to disable the control.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // The order sets the priority. A press shows only while the pointer is over the control:
    // dragging off leaves Selected or Normal, and coming back shows Pressed again.
    if (pressed_ && hovered_) return State::Pressed;
    if (selected_) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState(bool instant) {
    const State s = currentState();
    shown_ = s;
    shownOnce_ = true;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (s) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Selected: c = colors.selectedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, instant);
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0, true);
    shownOnce_ = false;
}

void Selectable::Update() {
    // Catches changes made around us (a CanvasGroup turned off, colours edited).
    if (!shownOnce_ || currentState() != shown_) ApplyState(!shownOnce_);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace tilvora
