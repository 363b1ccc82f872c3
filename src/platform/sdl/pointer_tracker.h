#pragma once
// The one pointer the game follows, out of the window's mouse and fingers: the first
// finger down (or the left mouse button) is followed until it lifts.
//
//   PointerTracker tracker(engine.eventSystem());
//   tracker.FingerDown(id, p, [&](long long f) { return FingerStillDown(f); });
//   tracker.FocusLost();   // the window lost the input focus: the press is cancelled
//
// A release can go missing (the window lost focus, the finger left the screen during a
// phone call): then the press is cancelled on focus loss, and a new finger-down takes
// over from a finger the device no longer reports down, so later touches still work.
// No SDL here: the backend hands in positions already in screen pixels.
#include <functional>

#include <glm/glm.hpp>

#include "platform/widgets/event_system.h"

namespace tilvora::sdl {

class PointerTracker {
public:
    using StillDown = std::function<bool(long long fingerId)>;

    explicit PointerTracker(EventSystem& events) : events_(events) {}

    void MouseDown(glm::vec2 p);
    void MouseUp(glm::vec2 p);
    void MouseMove(glm::vec2 p);
    // `stillDown` tells whether the device still reports the followed finger down.
    void FingerDown(long long id, glm::vec2 p, const StillDown& stillDown);
    void FingerMove(long long id, glm::vec2 p);
    void FingerUp(long long id, glm::vec2 p);
    // Focus lost, window hidden or the app sent to the background.
    void FocusLost();

    bool mouseDown() const { return mouseDown_; }
    long long activeFinger() const { return activeFinger_; }

private:
    void Cancel();

    EventSystem& events_;
    bool mouseDown_ = false;
    long long activeFinger_ = -1;
    glm::vec2 last_{0, 0};
};

}  // namespace tilvora::sdl
