#pragma once
// Value tweening: the only animation mechanism of the game. A Tween is a component on the
// animated object; it animates one value (a position coordinate, a scale component, a
// rotation about a pivot, or a colour) over `duration` milliseconds of the system clock
// (ui::SystemTimeInMilliseconds), so it keeps its pace whatever the frame rate.
//
//   Tween* t = Tween::PositionX(screen->transform(), TweenStyle::EaseOut, 1080, 0, 300);
//   t->SetUseAnchoredPosition(true);                       // move the UI layout position
//   t->SetFinishCallback([](GameObject*, const Tween::Bundle& bundle) {
//       auto word = std::any_cast<std::u16string>(bundle[0]);
//   }, {std::u16string(u"CAT")});
//
//   Tween::ScaleX(tile, TweenStyle::Linear, 1, 0.5f, 400, LoopType::Reverse);
//   Tween::Colour(image, TweenStyle::Linear, from, to, 250);
//   Tween::RemoveTween(obj, TweenType::ScaleX);
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// An object carries at most one live tween per type: creating a tween of a type the
// object already runs reuses that tween (new values, the old start and end times).
// The clock starts just before the tween's first frame; at the end of a run a `None`
// tween writes its end value and removes itself, `Reset` jumps back to the start and
// runs again, `Reverse` runs the other way. The finish callback is called after every
// run. Destroying the object destroys its tweens without callbacks.
#include <any>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/object.h"
#include "platform/device/ui_types.h"

namespace tilvora {

class Graphic;
class Image;
class Text;
class Transform;

enum class TweenType {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    RotationPoint,
    ColourImage,
    ColourText,
    ColourMaterial
};

enum class TweenStyle { Linear, EaseIn, EaseOut };

enum class LoopType { None, Reset, Reverse };

class Tween final : public Component {
    TILVORA_COMPONENT(Tween)

public:
    using Bundle = std::vector<std::any>;
    // Called with the animated object and the values attached with SetFinishCallback.
    using OnTweenFinished = std::function<void(GameObject* tweenedObject, const Bundle& bundleObjects)>;

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    float duration = 0;    // ms
    double startTime = 0;  // ms of the system clock
    double endTime = 0;
    LoopType loopType = LoopType::None;
    bool useAnchoredPosition = false;
    OnTweenFinished finishCallback;
    bool isDestroyed = false;
    Bundle bundleObjects;
    float fromValue = 0;
    float toValue = 0;
    bool useLocal = false;
    glm::vec3 point{0.0f};
    Ref<Transform> pointT;
    glm::vec3 axis{0.0f};
    float angleSoFar = 0;
    glm::vec3 fromPoint{0.0f};
    glm::vec3 toPoint{0.0f};
    Color fromColour{0.0f};
    Color toColour{0.0f};

    // --- factories (nullptr when the thing to animate is absent)
    static Tween* PositionX(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                            float duration, bool transformLocal = false, LoopType loopType = LoopType::None);
    static Tween* PositionY(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                            float duration, bool transformLocal = false, LoopType loopType = LoopType::None);
    static Tween* PositionZ(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                            float duration, bool transformLocal = false, LoopType loopType = LoopType::None);
    // Scale tweens always work on the local scale.
    static Tween* ScaleX(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                         float duration, LoopType loopType = LoopType::None);
    static Tween* ScaleY(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                         float duration, LoopType loopType = LoopType::None);
    static Tween* ScaleZ(Transform* transform, TweenStyle tweenStyle, float fromValue, float toValue,
                         float duration, LoopType loopType = LoopType::None);
    // Turns the object by `angle` degrees about `axis` through a fixed world point...
    static Tween* RotateAround(Transform* transform, TweenStyle tweenStyle, glm::vec3 point, glm::vec3 axis,
                               float angle, float duration, LoopType loopType = LoopType::None);
    // ...or through the current world position of another object.
    static Tween* RotateAround(Transform* transform, TweenStyle tweenStyle, Transform* point, glm::vec3 axis,
                               float angle, float duration, LoopType loopType = LoopType::None);
    // The tint of an image, the colour of a text label.
    static Tween* Colour(Image* uiImage, TweenStyle tweenStyle, Color fromValue, Color toValue, float duration,
                         LoopType loopType = LoopType::None);
    static Tween* Colour(Text* uiText, TweenStyle tweenStyle, Color fromValue, Color toValue, float duration,
                         LoopType loopType = LoopType::None);
    // Any other drawn thing: the colour of its Graphic.
    static Tween* Colour(Graphic* renderer, TweenStyle tweenStyle, Color fromValue, Color toValue,
                         float duration, LoopType loopType = LoopType::None);

    // --- creators the factories forward to
    static Tween* CreateTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, float fromValue,
                              float toValue, float duration, bool transformLocal, LoopType loopType);
    static Tween* CreateRotationTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, glm::vec3 point,
                                      glm::vec3 axis, float angle, float duration, LoopType loopType);
    static Tween* CreateRotationTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, Transform* point,
                                      glm::vec3 axis, float angle, float duration, LoopType loopType);
    static Tween* CreateColourTween(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, Color fromValue,
                                    Color toValue, float duration, LoopType loopType);

    // --- look-up and removal
    // The live tween of that type on obj; nullptr when obj is absent or destroyed, or when
    // the first tween of that type has already been marked destroyed.
    static Tween* GetTween(GameObject* obj, TweenType tweenType);
    // Destroys that tween at the end of the frame.
    static void RemoveTween(GameObject* obj, TweenType tweenType);

    // --- operations on one tween
    void SetFinishCallback(OnTweenFinished callback, Bundle bundle = {});
    void SetUseAnchoredPosition(bool value) { useAnchoredPosition = value; }
    // On a Rotation tween: also moves its pivot from fromPoint to toPoint. nullptr (after a
    // warning) on any other type.
    Tween* TweenRotationPoint(TweenStyle style, glm::vec3 fromPointValue, glm::vec3 toPointValue, float durationMs,
                              LoopType loop = LoopType::None);
    // Removes the tween at the end of the frame; GetTween stops returning it at once.
    void DestroyTween();
    // Ends the run now, as if its time were up and it did not loop: writes the end value,
    // removes the tween and calls the finish callback once.
    void FinishNow();
    glm::vec3 Point() const { return point; }
    void SetPoint(glm::vec3 value) { point = value; }

    // Progress of the current run at `now`, eased, not clamped.
    float GetLerpT(double now) const;
    // Writes the end value / the start value of the run; swaps start and end.
    void SetToValue();
    void Reset();
    void Reverse();

    void VisitRefs(RefVisitor& v) override { v(pointT); }
    void Start() override;
    void Update() override;

private:
    static Tween* Attach(GameObject* obj, TweenType tweenType);
    // A rotation tween with everything but its pivot set.
    static Tween* AttachRotation(GameObject* obj, TweenType tweenType, TweenStyle tweenStyle, glm::vec3 rotationAxis,
                                 float angle, float duration, LoopType loopType);
    void Apply(float t);
    // The end value of the run (end) or its start value.
    void WriteRunBound(bool end);
    // Sets the pivot of this object's Rotation tween; without one, this tween ends.
    void MoveRotationPivot(glm::vec3 pivot);
    void WriteValue(float v);
    void WriteColour(const Color& c);
    void Turn(float degrees);
    glm::vec3 Pivot() const;
    void StartClock(double now);
};

}  // namespace tilvora
