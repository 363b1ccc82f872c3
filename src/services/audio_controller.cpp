/*
 * Each effect method stores its clip name in currentClip and goes through PlaySound, which asks
 * the sound switch, hands the clip to the source and starts it. While sound is off, currentClip
 * still changes but nothing reaches the source.
 */
#include "services/audio_controller.h"

#include "base/log.h"

namespace tilvora {

void AudioController::Start() {
    source = GetComponent<AudioSource>();
    if (!source) log::Warning("AudioController", "No AudioSource on {}; sounds stay silent.", gameObject()->name());
}

void AudioController::PlaySound() {
    // With no function set, sound counts as on; calling an empty std::function would throw.
    const bool soundState = soundStateSource ? soundStateSource() : true;
    if (!soundState) return;
    // A play before Start (say from another component's creation hook) still finds the source.
    if (!source) source = GetComponent<AudioSource>();
    if (!source) return;
    source->clip = currentClip;
    source->Play();
}

void AudioController::Play(const std::string& clip) {
    currentClip = clip;
    PlaySound();
}

void AudioController::PlayClick() { Play(click); }
void AudioController::PlayHint() { Play(hint); }
void AudioController::PlaySuccess() { Play(success); }
void AudioController::PlayFail() { Play(fail); }
void AudioController::PlayLevelCompleted() { Play(levelCompleted); }

}  // namespace tilvora
