#pragma once
// The game's five sound effects through one sound source, silent while the player
// has switched sound off.
//
//   auto* audio = AudioController::Instance();
//   audio->PlayClick();
//
// Scene set-up (see src/game): an object carrying an AudioSource (whose output is the
// backend's audio) and an AudioController. The game manager sets soundStateSource in its
// creation hook (whichever of the two wakes first), so every play reads the switch at
// the moment it plays:
//
//   GameObject* obj = scene.CreateObject("Audio");
//   obj->AddComponent<AudioSource>()->output = &app.audio();
//   obj->AddComponent<AudioController>();
// (The example is compiled by tests/services/header_examples_test.cpp.)
#include <functional>
#include <string>

#include "platform/device/audio.h"
#include "platform/scene/game_object.h"
#include "ui/singleton_component.h"

namespace tilvora {

// The engine's one sound source on a scene object: a clip and an output to play it on.
class AudioSource final : public Component {
    TILVORA_COMPONENT(AudioSource)

public:
    AudioOutput* output = nullptr;  // not owned; nothing is heard without one
    std::string clip;

    // Starts `clip`; a clip still playing is cut off.
    void Play() {
        if (output && !clip.empty()) output->Play(clip);
    }
};

class AudioController final : public SingletonComponent<AudioController> {
    TILVORA_COMPONENT(AudioController)

public:
    // Clip names the backend synthesizes.
    std::string click{clips::kClick};
    std::string hint{clips::kHint};
    std::string success{clips::kSuccess};
    std::string fail{clips::kFail};
    std::string levelCompleted{clips::kLevelComplete};
    std::string currentClip;
    Ref<AudioSource> source;

    // Whether sound is on; read at every play. Unset means on.
    static inline std::function<bool()> soundStateSource;

    void PlaySound();
    void PlayClick();
    void PlayHint();
    void PlaySuccess();
    void PlayFail();
    void PlayLevelCompleted();

    void Start() override;
    void VisitRefs(RefVisitor& v) override { v(source); }

private:
    // Makes `clip` the current clip and plays it.
    void Play(const std::string& clip);
};

}  // namespace tilvora
