#pragma once
// The main screen's daily-puzzle button: pressable with its label while the daily
// puzzle is open, otherwise a countdown "HH:mm:ss" to NextDailyPuzzleAt.
//
//   auto* daily = buttonObject->AddComponent<DailyPuzzleButton>();   // object has a Button
//   daily->timeText = countdownLabel;
//   daily->labelText = nameLabel;
// (The example is compiled by tests/core/header_examples_test.cpp.)
//
// A press plays the click, starts a daily puzzle and shows "game".
#include "platform/widgets/button.h"
#include "platform/scene/object.h"
#include "platform/widgets/text.h"

namespace tilvora {

class DailyPuzzleButton final : public Component {
    TILVORA_COMPONENT(DailyPuzzleButton)

public:
    Ref<Text> timeText;
    Ref<Text> labelText;
    // Says what the countdown counts down to (the next puzzle), shown with timeText.
    Ref<Text> nextPuzzleInText;
    Ref<Button> button;  // found on the same object at start

    void Start() override;
    void Update() override;
    void VisitRefs(RefVisitor& v) override {
        v(timeText);
        v(labelText);
        v(nextPuzzleInText);
        v(button);
    }

private:
    void OnClicked();
};

}  // namespace tilvora
