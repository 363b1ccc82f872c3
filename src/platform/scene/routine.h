#pragma once
// Routines: work that waits across frames, without C++ coroutines. A routine is a list
// of steps; the scene resumes it once per frame after the Update pass.
//
//   StartRoutine(Routine()
//       .WaitSeconds(1.0)                     // on the game clock
//       .Do([this] { overlay->Hide(); })
//       .WaitFrame()
//       .Do([this] { ... }));
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// StartRoutine runs the leading Do steps at once, up to the first wait. A wait always
// yields at least until the next frame. WaitSeconds(s) resumes in the first frame whose
// game time is at least the start time plus s. Loop() repeats the steps until the
// routine is stopped. A routine stops when its component's object is deactivated or
// destroyed, when the component is destroyed, or by StopRoutine/StopAllRoutines.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace tilvora {

class Routine {
public:
    Routine& Do(std::function<void()> action);
    Routine& WaitSeconds(double seconds);
    Routine& WaitFrame() { return WaitFrames(1); }
    Routine& WaitFrames(int frames);
    // Polled once per frame (first poll in the frame after the wait begins).
    Routine& WaitUntil(std::function<bool()> condition);
    Routine& Loop();

    struct Step {
        enum class Kind { Do, Seconds, Frames, Until } kind;
        std::function<void()> action;
        std::function<bool()> condition;
        double seconds = 0;
        int frames = 0;
    };
    const std::vector<Step>& steps() const { return steps_; }
    bool loops() const { return loop_; }

private:
    std::vector<Step> steps_;
    bool loop_ = false;
};

// Keeps the running routines of one scene; used by Scene and Component.
class RoutineRunner {
public:
    // Returns 0 when nothing was left to wait for (the routine finished at once).
    std::uint64_t Start(Component* owner, Routine routine, double now, std::int64_t frame);
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    void StopAllOf(const GameObject* subtreeRoot);  // owners in that subtree
    bool IsRunning(std::uint64_t id) const;
    std::size_t count() const;

    void Resume(double now, std::int64_t frame);

private:
    struct Running {
        std::uint64_t id;
        Ref<Component> owner;
        Routine routine;
        std::size_t next = 0;   // index of the step to run
        double until = 0;       // time a Seconds wait ends
        std::int64_t frame = 0; // frame a Frames wait ends
        bool stopped = false;
    };
    // Runs steps from `next` until a wait begins; false when the routine ended.
    bool Advance(Running& r, double now, std::int64_t frame);

    std::vector<std::unique_ptr<Running>> running_;
    std::uint64_t nextId_ = 1;
};

}  // namespace tilvora
