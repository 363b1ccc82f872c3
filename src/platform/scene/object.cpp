/*
 * Implements the parts of Component that reach its object and, through it, the scene. Everything
 * goes through owner_: the transform and routine calls tolerate a null owner, but scene() and
 * engine() dereference it, so they need an attached component.
 */
#include "platform/scene/object.h"

#include "base/log.h"
#include "platform/device/clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace tilvora {

// Only enabled_ is carried over. The owner and the awoken, started, live and destroy flags keep
// their defaults, so a clone starts unattached.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

RectTransform* Component::rectTransform() const { return owner_ ? owner_->rectTransform() : nullptr; }

Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ already holds the new value here, so isActiveAndEnabled() reports the new state
    // during Refresh.
    if (owner_) owner_->scene().Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyPending_;
}

std::uint64_t Component::StartRoutine(Routine routine) {
    // The component's own enabled_ is not checked, so a disabled component on an active object can
    // start routines.
    if (!owner_ || !owner_->activeInHierarchy() || destroyPending_) {
        log::Warning("Scene", "A routine of {} on '{}' was not started: the object is inactive.", TypeName(),
                     owner_ ? owner_->name() : std::string("?"));
        return 0;
    }
    const Clock& clock = scene().clock();
    return scene().routines().Start(this, std::move(routine), clock.time(), clock.frameCount());
}

void Component::StopRoutine(std::uint64_t id) {
    if (owner_) scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (owner_) scene().routines().StopAll(this);
}

bool Component::IsRoutineRunning(std::uint64_t id) const {
    return owner_ && owner_->scene().routines().IsRunning(id);
}

}  // namespace tilvora
