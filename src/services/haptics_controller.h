#pragma once
// Short vibrations that go with the play: one buzz for a found word, two for a word the
// board does not take. Silent while the player has switched sound off (the same switch
// as the sound effects, AudioController::soundStateSource).
//
//   obj->AddComponent<HapticsController>()->vibration = &app.vibration();
//   if (HapticsController::Exists()) HapticsController::Instance()->PlayFoundWord();
// (The example is compiled by tests/services/header_examples_test.cpp.)
#include <vector>

#include "platform/services/vibration.h"
#include "ui/singleton_component.h"

namespace tilvora {

class HapticsController final : public SingletonComponent<HapticsController> {
    TILVORA_COMPONENT(HapticsController)

public:
    Vibration* vibration = nullptr;  // not owned; nothing is felt without one
    std::vector<int> foundWord{40};
    std::vector<int> wrongWord{40, 80, 40};

    void PlayFoundWord() { Play(foundWord); }
    void PlayWrongWord() { Play(wrongWord); }

private:
    void Play(const std::vector<int>& pattern);
};

}  // namespace tilvora
