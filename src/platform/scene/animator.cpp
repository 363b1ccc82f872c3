/*
 * Poses an object over time from named states, one state at a time. Play selects a state and
 * rewinds it, Update advances the time, and both go through Sample to call the state's pose
 * function.
 */
#include "platform/scene/animator.h"

#include <cmath>

#include "base/log.h"
#include "platform/device/clock.h"
#include "platform/scene/scene.h"

namespace tilvora {

void Animator::AddState(const std::string& name, AnimationState state) { states_[name] = std::move(state); }

void Animator::Play(const std::string& name) {
    if (!states_.count(name)) {
        log::Warning("Animator", "'{}' has no state named \"{}\".",
                     gameObject() ? gameObject()->name() : std::string("?"), name);
        return;
    }
    current_ = name;
    time_ = 0;
    playing_ = true;
    const AnimationState& st = states_[name];
    if (st.duration <= 0) {
        Sample(1.0f);
        // Cleared before the event, so a listener that calls Play starts a state that stays
        // playing.
        playing_ = false;
        onStateFinished.Invoke(current_);
        return;
    }
    Sample(0.0f);
}

void Animator::Stop() { playing_ = false; }

float Animator::normalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end()) return 0;
    if (it->second.duration <= 0) return 1;
    const float t = time_ / it->second.duration;
    // A looping state reports its rounds too: 1.5 s into a 0.6 s loop gives 2.5, while a state
    // that does not loop stops at 1.
    return it->second.loop ? t : std::min(t, 1.0f);
}

void Animator::Update() {
    if (!playing_) return;
    auto it = states_.find(current_);
    if (it == states_.end()) {
        playing_ = false;
        return;
    }
    const AnimationState& st = it->second;
    time_ += scene().clock().deltaTime() * speed;
    float t = time_ / st.duration;
    if (st.loop) {
        // Keeps only the fraction, so 2.5 rounds pose at 0.5.
        Sample(t - std::floor(t));
        return;
    }
    if (t >= 1.0f) {
        Sample(1.0f);
        playing_ = false;
        onStateFinished.Invoke(current_);
        return;
    }
    Sample(t);
}

void Animator::Sample(float t) {
    auto it = states_.find(current_);
    if (it == states_.end() || !it->second.sample || !gameObject()) return;
    Scene::Guard("Animation", this, [&] { it->second.sample(*gameObject(), t); });
}

}  // namespace tilvora
