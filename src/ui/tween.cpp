/*
 * Animates one property of a scene object per Tween component: a position or scale axis, a colour,
 * a rotation about a pivot, or that pivot itself. The factories find or add the component and fill
 * in its fields, Start sets the clock, and Update writes an interpolated value each frame until
 * endTime. The loop type then decides whether the tween ends, jumps back or turns round, and the
 * finish callback is called. Tweens are looked up by object and tweenType, and one marked
 * isDestroyed is skipped by Update.
 */
#include "ui/tween.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "base/log.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"
#include "ui/ui_utilities.h"

namespace tilvora {

namespace {

// Passes an absent component on as an absent object, so the factories need no null check of their
// own: Attach logs it and the caller gets nullptr.
GameObject* ObjectOf(const Component* c) { return c ? c->gameObject() : nullptr; }

// These types keep their ends in fromColour and toColour; fromValue and toValue mean nothing to
// them.
bool IsColourType(TweenType type) {
    return type == TweenType::ColourImage || type == TweenType::ColourText || type == TweenType::ColourMaterial;
}

}  // namespace

// ---------------------------------------------------------------- factories

Tween* Tween::PositionX(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                        bool transformLocal, LoopType loopType) {
    return CreateTween(ObjectOf(transform), TweenType::PositionX, tweenStyle, fromValue, toValue, duration,
                       transformLocal, loopType);
}

Tween* Tween::PositionY(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                        bool transformLocal, LoopType loopType) {
    return CreateTween(ObjectOf(transform), TweenType::PositionY, tweenStyle, fromValue, toValue, duration,
                       transformLocal, loopType);
}

Tween* Tween::PositionZ(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                        bool transformLocal, LoopType loopType) {
    return CreateTween(ObjectOf(transform), TweenType::PositionZ, tweenStyle, fromValue, toValue, duration,
                       transformLocal, loopType);
}

Tween* Tween::ScaleX(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                     LoopType loopType) {
    // The `true` only fills the transformLocal parameter: scale is written through localScale
    // whatever useLocal says.
    return CreateTween(ObjectOf(transform), TweenType::ScaleX, tweenStyle, fromValue, toValue, duration, true,
                       loopType);
}

Tween* Tween::ScaleY(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                     LoopType loopType) {
    return CreateTween(ObjectOf(transform), TweenType::ScaleY, tweenStyle, fromValue, toValue, duration, true,
                       loopType);
}

Tween* Tween::ScaleZ(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue, float duration,
                     LoopType loopType) {
    return CreateTween(ObjectOf(transform), TweenType::ScaleZ, tweenStyle, fromValue, toValue, duration, true,
                       loopType);
}

Tween* Tween::RotateAround(Transform* transform, TweenStyle tweenStyle, glm::vec3 pivot, glm::vec3 rotationAxis,
                           float angle, float duration, LoopType loopType) {
    return CreateRotationTween(ObjectOf(transform), TweenType::Rotation, tweenStyle, pivot, rotationAxis, angle,
                               duration, loopType);
}

Tween* Tween::RotateAround(Transform* transform, TweenStyle tweenStyle, Transform* pivot, glm::vec3 rotationAxis,
                           float angle, float duration, LoopType loopType) {
    return CreateRotationTween(ObjectOf(transform), TweenType::Rotation, tweenStyle, pivot, rotationAxis, angle,
                               duration, loopType);
}

Tween* Tween::Colour(Image* uiImage, TweenStyle tweenStyle, Color fromValue, Color toValue, float duration,
                     LoopType loopType) {
    return CreateColourTween(ObjectOf(uiImage), TweenType::ColourImage, tweenStyle, fromValue, toValue, duration,
                             loopType);
}

Tween* Tween::Colour(Text* uiText, TweenStyle tweenStyle, Color fromValue, Color toValue, float duration,
                     LoopType loopType) {
    return CreateColourTween(ObjectOf(uiText), TweenType::ColourText, tweenStyle, fromValue, toValue, duration,
                             loopType);
}

Tween* Tween::Colour(Graphic* renderer, TweenStyle tweenStyle, Color fromValue, Color toValue, float duration,
                     LoopType loopType) {
    return CreateColourTween(ObjectOf(renderer), TweenType::ColourMaterial, tweenStyle, fromValue, toValue,
                             duration, loopType);
}

// ---------------------------------------------------------------- creators

Tween* Tween::Attach(GameObject* obj, TweenType type) {
    if (!obj || obj->destroyPending()) {
        log::Warning("Tween", "Cannot tween an object that is absent or destroyed.");
        return nullptr;
    }
    // A reused tween keeps every field that the creator does not set, its finish callback among
    // them.
    if (Tween* existing = GetTween(obj, type)) return existing;
    return obj->AddComponent<Tween>();
}

Tween* Tween::CreateTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, float fromValue,
                          float toValue, float duration, bool transformLocal, LoopType loopType) {
    Tween* t = Attach(obj, tweenType);
    if (!t) return nullptr;
    // Attach does not set the type on a new component. Each creator has to, because GetTween finds
    // a tween by this field alone.
    t->tweenType = tweenType;
    t->tweenStyle = tweenStyle;
    t->fromValue = fromValue;
    t->toValue = toValue;
    t->duration = duration;
    t->useLocal = transformLocal;
    t->loopType = loopType;
    return t;
}

Tween* Tween::CreateRotationTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, glm::vec3 pivot,
                                  glm::vec3 rotationAxis, float angle, float duration, LoopType loopType) {
    Tween* t = AttachRotation(obj, tweenType, tweenStyle, rotationAxis, angle, duration, loopType);
    if (!t) return nullptr;
    t->point = pivot;
    // A reused tween may still follow a pivot object, which Pivot would prefer to the fixed point.
    t->pointT = nullptr;
    return t;
}

Tween* Tween::CreateRotationTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, Transform* pivot,
                                  glm::vec3 rotationAxis, float angle, float duration, LoopType loopType) {
    // The pivot object decides; `point` keeps whatever it held.
    Tween* t = AttachRotation(obj, tweenType, tweenStyle, rotationAxis, angle, duration, loopType);
    if (!t) return nullptr;
    // Pivot reads this object's position at every turn, so the rotation follows a pivot that
    // moves. With a null pivot, `point` is used.
    t->pointT = pivot;
    return t;
}

Tween* Tween::AttachRotation(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, glm::vec3 rotationAxis,
                             float angle, float duration, LoopType loopType) {
    Tween* t = Attach(obj, tweenType);
    if (!t) return nullptr;
    // The new angle counts from where the object stands now, not from where an earlier run began.
    t->angleSoFar = 0;
    t->tweenType = tweenType;
    t->tweenStyle = tweenStyle;
    t->axis = rotationAxis;
    // A rotation is relative: it runs from 0 to the given angle, whatever the object's present
    // rotation.
    t->fromValue = 0;
    t->toValue = angle;
    t->duration = duration;
    t->loopType = loopType;
    return t;
}

Tween* Tween::CreateColourTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, Color fromValue,
                                Color toValue, float duration, LoopType loopType) {
    Tween* t = Attach(obj, tweenType);
    if (!t) return nullptr;
    t->tweenType = tweenType;
    t->tweenStyle = tweenStyle;
    t->fromColour = fromValue;
    t->toColour = toValue;
    t->duration = duration;
    t->loopType = loopType;
    return t;
}

// ---------------------------------------------------------------- look-up

Tween* Tween::GetTween(GameObject* obj, TweenType tweenType) {
    if (!obj || obj->destroyPending()) return nullptr;
    for (Tween* t : obj->GetComponents<Tween>()) {
        // The first of the type decides: one marked destroyed hides any later one, so a
        // creator adds a fresh tween instead of reviving the ended one.
        if (t->tweenType == tweenType) return t->isDestroyed ? nullptr : t;
    }
    return nullptr;
}

void Tween::RemoveTween(GameObject* obj, TweenType tweenType) {
    // Asks the scene to destroy the tween without writing its end value or calling its finish
    // callback.
    if (Tween* t = GetTween(obj, tweenType)) t->scene().Destroy(t);
}

// ---------------------------------------------------------------- operations

void Tween::SetFinishCallback(OnTweenFinished callback, Bundle bundle) {
    finishCallback = std::move(callback);
    bundleObjects = std::move(bundle);
}

Tween* Tween::TweenRotationPoint(TweenStyle style, glm::vec3 fromPointValue, glm::vec3 toPointValue,
                                 float durationMs, LoopType loop) {
    if (tweenType != TweenType::Rotation) {
        log::Warning(log::kNoTag, "Cannot set a TweenType.RotationPoint on a Tween that is not a TweenType.Rotation.");
        return nullptr;
    }
    // The pivot gets a Tween of its own on the same object, with its own clock, style and loop.
    // Each frame it writes `point` of the rotation tween, which has an effect only while that
    // rotation has no pivot object.
    Tween* t = Attach(gameObject(), TweenType::RotationPoint);
    if (!t) return nullptr;
    t->fromPoint = fromPointValue;
    t->toPoint = toPointValue;
    t->duration = durationMs;
    t->tweenType = TweenType::RotationPoint;
    t->tweenStyle = style;
    t->loopType = loop;
    return t;
}

void Tween::DestroyTween() {
    if (isDestroyed) return;
    // The flag works at once, whenever the scene removes the component: Update does nothing more
    // and GetTween no longer returns this tween.
    isDestroyed = true;
    scene().Destroy(this);
}

void Tween::FinishNow() {
    if (isDestroyed) return;
    SetToValue();
    DestroyTween();
    // Callback and bundle are moved out, so this call is their last use and the callback can
    // change the members freely. The tween is already marked destroyed here, so a callback that
    // starts the same type of tween on this object gets a fresh component.
    const OnTweenFinished callback = std::move(finishCallback);
    finishCallback = nullptr;
    const Bundle bundle = std::move(bundleObjects);
    if (callback) callback(gameObject(), bundle);
}

// ---------------------------------------------------------------- running

float Tween::GetLerpT(double now) const {
    // Written as a negation so that a NaN duration also counts as complete; it keeps the division
    // below away from zero.
    if (!(duration > 0)) return 1.0f;  // a zero-length run is always complete
    // The subtraction is done in double and only the small difference is narrowed, since large
    // millisecond times would lose precision as floats.
    float p = static_cast<float>(now - startTime) / duration;
    // Half-way through, at p = 0.5, Linear gives 0.5, EaseIn 0.125 (slow start) and EaseOut 0.875
    // (slow end).
    switch (tweenStyle) {
        case TweenStyle::Linear: return p;
        case TweenStyle::EaseIn: return p * p * p;
        case TweenStyle::EaseOut: {
            const float q = 1.0f - p;
            return 1.0f - q * q * q;
        }
    }
    return p;
}

// Update compares the time with endTime to see whether the run is over, while GetLerpT divides by
// `duration`; both are in milliseconds.
void Tween::StartClock(double now) {
    startTime = now;
    endTime = now + duration;
}

// The run is timed from Start, not from the factory call, so the fields can still be set in
// between.
void Tween::Start() { StartClock(ui::SystemTimeInMilliseconds(engine())); }

void Tween::Update() {
    if (isDestroyed) return;
    const double now = ui::SystemTimeInMilliseconds(engine());
    if (now < endTime) {
        // endTime is fixed when the clock starts. If `duration` is shortened during a run, the
        // fraction could pass 1, and the clamp holds it there.
        Apply(std::clamp(GetLerpT(now), 0.0f, 1.0f));
        return;
    }
    // The run is over. The exact end values are written from here on, so a late frame does not
    // overshoot.
    switch (loopType) {
        case LoopType::None:
            SetToValue();
            DestroyTween();
            break;
        case LoopType::Reset:
            // The next run counts from now, not from the old endTime, so a late frame delays the
            // following runs and does not shorten them.
            StartClock(now);
            // A rotation has turned only angleSoFar by now; completing the turn first
            // makes the jump back land exactly on the start angle every run.
            if (tweenType == TweenType::Rotation) SetToValue();
            // With an angle of 90 and 84 degrees turned so far, SetToValue has just added the
            // missing 6 and this turns back the full 90.
            Reset();
            break;
        case LoopType::Reverse:
            StartClock(now);
            // The end is written before the swap, while toValue still holds it. A position moved
            // from 0 to 10 is set to 10, and the next run goes from 10 to 0.
            SetToValue();
            Reverse();
            break;
    }
    // A looping tween calls back after every run. One without a loop is already marked destroyed
    // here, so its callback can start a new tween of the same type.
    if (finishCallback) {
        // Copies: the callback may replace this tween's callback or bundle.
        const OnTweenFinished callback = finishCallback;
        const Bundle bundle = bundleObjects;
        callback(gameObject(), bundle);
    }
}

void Tween::Apply(float p) {
    switch (tweenType) {
        case TweenType::Rotation: {
            const float angle = fromValue + (toValue - fromValue) * p;
            // Turn adds to the current pose, so only the step since the last frame is passed. For
            // 0 to 90 degrees, p = 0.2 and then 0.3 turn 18 and then 9 degrees.
            Turn(angle - angleSoFar);
            angleSoFar = angle;
            return;
        }
        case TweenType::RotationPoint: MoveRotationPivot(fromPoint + (toPoint - fromPoint) * p); return;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial: WriteColour(fromColour + (toColour - fromColour) * p); return;
        default: WriteValue(fromValue + (toValue - fromValue) * p); return;
    }
}

void Tween::SetToValue() { WriteRunBound(true); }

void Tween::Reset() { WriteRunBound(false); }

// Writes a bound as it is stored, not through the interpolation, where rounding could miss it
// slightly.
void Tween::WriteRunBound(bool end) {
    switch (tweenType) {
        case TweenType::Rotation:
            // The end turns what is left of the run; the start undoes the whole angle.
            Turn(end ? toValue - angleSoFar : -toValue);
            // The finished run's angle must not be subtracted from the steps of the next one.
            angleSoFar = 0;
            return;
        case TweenType::RotationPoint: MoveRotationPivot(end ? toPoint : fromPoint); return;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial: WriteColour(end ? toColour : fromColour); return;
        default: WriteValue(end ? toValue : fromValue); return;
    }
}

void Tween::MoveRotationPivot(glm::vec3 pivot) {
    // A pivot tween outlives its rotation only until its next frame.
    if (Tween* rotation = GetTween(gameObject(), TweenType::Rotation)) {
        // Takes effect at the rotation's next turn; the pivot tween itself does not move the
        // object.
        rotation->point = pivot;
    } else {
        DestroyTween();
    }
}

// Swaps the pair of ends that this type uses and leaves the others alone.
void Tween::Reverse() {
    if (tweenType == TweenType::RotationPoint) {
        std::swap(fromPoint, toPoint);
    } else if (IsColourType(tweenType)) {
        std::swap(fromColour, toColour);
    } else {
        std::swap(fromValue, toValue);
    }
}

void Tween::WriteValue(float v) {
    Transform* t = transform();
    switch (tweenType) {
        case TweenType::PositionX:
        case TweenType::PositionY: {
            const int i = tweenType == TweenType::PositionX ? 0 : 1;
            // useLocal is tested first, so an anchored-position tween also needs transformLocal to
            // be false.
            if (useLocal) {
                // The whole vector is read and one component replaced, so tweens on the other axes
                // of the same object can run alongside.
                glm::vec3 p = t->localPosition();
                p[i] = v;
                t->SetLocalPosition(p);
            } else if (useAnchoredPosition) {
                RectTransform* rect = rectTransform();
                if (!rect) {
                    log::Error("Tween", "An anchored-position tween needs an object laid out by the UI: {}",
                               gameObject()->name());
                    // Ending the tween here keeps the error from being logged again on every
                    // frame.
                    DestroyTween();
                    return;
                }
                glm::vec2 p = rect->anchoredPosition();
                p[i] = v;
                rect->SetAnchoredPosition(p);
            } else {
                glm::vec3 p = t->position();
                p[i] = v;
                t->SetPosition(p);
            }
            return;
        }
        // Anchored positions have only x and y, so depth is written in local or world space.
        case TweenType::PositionZ: {
            glm::vec3 p = useLocal ? t->localPosition() : t->position();
            p.z = v;
            if (useLocal) {
                t->SetLocalPosition(p);
            } else {
                t->SetPosition(p);
            }
            return;
        }
        case TweenType::ScaleX:
        case TweenType::ScaleY:
        case TweenType::ScaleZ: {
            glm::vec3 s = t->localScale();
            // Relies on ScaleX, ScaleY and ScaleZ standing next to each other in this order in the
            // enum: the difference 0, 1 or 2 picks the component.
            s[static_cast<int>(tweenType) - static_cast<int>(TweenType::ScaleX)] = v;
            t->SetLocalScale(s);
            return;
        }
        default: return;
    }
}

void Tween::WriteColour(const Color& c) {
    // The target is looked up on the object at each write; the tween keeps no pointer to the
    // component given to the factory.
    Graphic* target = nullptr;
    if (tweenType == TweenType::ColourImage) {
        target = GetComponent<Image>();
    } else if (tweenType == TweenType::ColourText) {
        target = GetComponent<Text>();
    } else {
        target = GetComponent<Graphic>();
    }
    if (!target) {
        log::Error("Tween", "A colour tween found nothing to colour on {}", gameObject()->name());
        // Stops the tween, as it would otherwise search and log on every frame.
        DestroyTween();
        return;
    }
    target->color = c;
}

// Both kinds of pivot are world positions, because Turn works on the world position.
glm::vec3 Tween::Pivot() const { return pointT ? pointT->position() : point; }

void Tween::Turn(float degrees) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return;  // no axis, no turn
    // angleAxis expects radians and a unit axis, so an axis of any length above zero can be given.
    const glm::quat q = glm::angleAxis(glm::radians(degrees), axis / length);
    Transform* t = transform();
    const glm::vec3 pivot = Pivot();
    // Rotates the offset from the pivot and adds the pivot back. An object at offset (1, 0, 0),
    // turned 90 degrees about z, lands at offset (0, 1, 0).
    t->SetPosition(pivot + q * (t->position() - pivot));
    // With q on the left the turn is about the world axis, not the object's own. Normalizing keeps
    // the rounding errors of many small steps from building up.
    t->SetRotation(glm::normalize(q * t->rotation()));
}

}  // namespace tilvora
