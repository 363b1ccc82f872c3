/*
 * Fades a graphic's state tint over time: CrossFadeColor sets the goal and Update advances it each
 * call until the duration is used up.
 */
#include "platform/widgets/graphic.h"

#include <algorithm>

#include "platform/device/clock.h"
#include "platform/scene/scene.h"

namespace tilvora {

void Graphic::CrossFadeColor(Color target, float duration, bool instant) {
    if (instant || duration <= 0) {
        stateTint_ = fadeFrom_ = fadeTo_ = target;
        fadeDuration_ = 0;
        return;
    }
    // Starting from the current tint keeps an interrupted fade from jumping.
    fadeFrom_ = stateTint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
}

void Graphic::Update() {
    if (fadeDuration_ <= 0) return;
    fadeElapsed_ += scene().clock().deltaTime();
    const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    stateTint_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    // Zero marks the fade as finished, so later updates return early.
    if (t >= 1.0f) fadeDuration_ = 0;
}

}  // namespace tilvora
