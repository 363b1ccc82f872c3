#pragma once
// A named-state animation player. A state is a small track: a duration, whether it
// loops, and a function that poses the object at a normalized time 0..1.
//
//   auto* anim = obj->AddComponent<Animator>();
//   anim->AddState("pulse", {.duration = 0.6f, .loop = true,
//       .sample = [](GameObject& o, float t) {
//           float s = 1.0f + 0.1f * std::sin(t * 6.2831853f);
//           o.transform()->SetLocalScale({s, s, 1});
//       }});
//   anim->Play("pulse");
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Play starts the state from its beginning (the same state again restarts it) and
// samples time 0 at once. A state that does not loop stays posed at 1 when it ends.
// Time is game time scaled by `speed`. Sample functions get the animated object, so
// copies made by Instantiate animate themselves. An unknown state name is logged as a
// warning and changes nothing.
#include <functional>
#include <map>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tilvora {

struct AnimationState {
    float duration = 1.0f;  // seconds; <= 0 poses at 1 at once
    bool loop = false;
    std::function<void(GameObject& target, float normalizedTime)> sample;
};

class Animator final : public Component {
    TILVORA_COMPONENT(Animator)

public:
    float speed = 1.0f;
    Event<const std::string&> onStateFinished;  // a non-looping state reached its end

    void AddState(const std::string& name, AnimationState state);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    void Play(const std::string& name);
    void Stop();  // keeps the current pose
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float normalizedTime() const;

    void VisitRefs(RefVisitor& v) override { v(onStateFinished); }
    void Update() override;

private:
    void Sample(float t);

    std::map<std::string, AnimationState> states_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace tilvora
