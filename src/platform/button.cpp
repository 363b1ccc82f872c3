/*
 * Keeps an interactable flag and turns a pointer click into a press, which reaches onClick only
 * while the button is interactable, active and enabled.
 */
#include "platform/button.h"

namespace tilvora {

void Selectable::SetInteractable(bool value) { interactable_ = value; }
bool Selectable::IsInteractable() const { return interactable_; }
Selectable::State Selectable::currentState() const { return State::Normal; }
void Selectable::OnEnable() {}
void Selectable::OnDisable() {}
void Selectable::Update() {}
void Selectable::OnPointerDown(PointerEventData&) {}
void Selectable::OnPointerUp(PointerEventData&) {}
void Selectable::OnPointerEnter(PointerEventData&) {}
void Selectable::OnPointerExit(PointerEventData&) {}
void Selectable::OnSelect() {}
void Selectable::OnDeselect() {}
void Selectable::ApplyState(bool) {}

void Button::OnPointerClick(PointerEventData&) { Press(); }
// The check sits here, so direct calls obey the same rule as clicks; a refused press does nothing.
void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace tilvora
