#pragma once
// Selectable controls and the Button.
//
//   auto* button = obj->AddComponent<Button>();
//   button->targetGraphic = obj->GetComponent<Image>();   // tinted by state
//   button->colors.pressedColor = Rgba(200, 200, 200);
//   button->onClick.AddListener(screen, &MainScreen::OnContinue);
//   button->SetInteractable(false);                       // shows disabledColor, ignores input
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// State colours: normal, highlighted (pointer over), pressed (held), selected (the event
// system's current selection), disabled (not interactable, also under a CanvasGroup with
// interactable off). The target's stateTint becomes state colour x colorMultiplier,
// faded over fadeDuration seconds.
#include "platform/scene/event.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"

namespace tilvora {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and not under a CanvasGroup with interactable off.
    bool IsInteractable() const;
    State currentState() const;

    void VisitRefs(RefVisitor& v) override { v(targetGraphic); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void ApplyState(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    State shown_ = State::Normal;
    bool shownOnce_ = false;
};

class Button final : public Selectable, public IPointerClickHandler {
    TILVORA_COMPONENT(Button)

public:
    Event<> onClick;

    void VisitRefs(RefVisitor& v) override {
        Selectable::VisitRefs(v);
        v(onClick);
    }
    void OnPointerClick(PointerEventData& e) override;
    // What a click does (used by scripts as well): invokes onClick when interactable.
    void Press();
};

}  // namespace tilvora
