/*
 * Merges mouse and finger input into one stream of pointer phases for the event system.
 * `mouseDown_` and `activeFinger_` (-1 for none) say who holds the press and are never both set: a
 * finger cancels a mouse press before it takes over, and the mouse is ignored while a finger is
 * followed.
 */
#include "platform/sdl/pointer_tracker.h"

namespace tilvora::sdl {

void PointerTracker::Cancel() {
    // Without a press nothing is sent, so a repeated focus loss gives one Cancel.
    if (!mouseDown_ && activeFinger_ < 0) return;
    mouseDown_ = false;
    activeFinger_ = -1;
    events_.FeedPointer(PointerPhase::Cancel, last_);
}

void PointerTracker::MouseDown(glm::vec2 p) {
    if (activeFinger_ >= 0) return;
    mouseDown_ = true;
    last_ = p;
    events_.FeedPointer(PointerPhase::Down, p);
}

void PointerTracker::MouseUp(glm::vec2 p) {
    // Drops a release whose press was already cancelled.
    if (!mouseDown_) return;
    mouseDown_ = false;
    last_ = p;
    events_.FeedPointer(PointerPhase::Up, p);
}

void PointerTracker::MouseMove(glm::vec2 p) {
    if (activeFinger_ >= 0) return;
    // Moves pass with no button held too.
    last_ = p;
    events_.FeedPointer(PointerPhase::Move, p);
}

void PointerTracker::FingerDown(long long id, glm::vec2 p, const StillDown& stillDown) {
    if (activeFinger_ >= 0) {
        // A second finger while the first is really down is ignored; a first finger whose
        // release never came is let go.
        if (id != activeFinger_ && stillDown && stillDown(activeFinger_)) return;
        Cancel();
    } else if (mouseDown_) {
        Cancel();
    }
    activeFinger_ = id;
    last_ = p;
    events_.FeedPointer(PointerPhase::Down, p);
}

void PointerTracker::FingerMove(long long id, glm::vec2 p) {
    if (id != activeFinger_) return;
    last_ = p;
    events_.FeedPointer(PointerPhase::Move, p);
}

void PointerTracker::FingerUp(long long id, glm::vec2 p) {
    if (id != activeFinger_) return;
    activeFinger_ = -1;
    last_ = p;
    events_.FeedPointer(PointerPhase::Up, p);
}

void PointerTracker::FocusLost() { Cancel(); }

}  // namespace tilvora::sdl
