/*
 * Builds step lists and runs them across frames. Start() stores a routine and calls Advance(),
 * which runs actions until a wait begins and records when it may end; Resume() checks that wait
 * each frame and calls Advance() again once it is over. Stopping only sets a flag, and Resume()
 * alone erases entries, after its loop. Callbacks can therefore start or stop routines while the
 * list is being walked.
 */
#include "platform/scene/routine.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace tilvora {

Routine& Routine::Do(std::function<void()> action) {
    Step s{Step::Kind::Do};
    s.action = std::move(action);
    steps_.push_back(std::move(s));
    return *this;
}

Routine& Routine::WaitSeconds(double seconds) {
    Step s{Step::Kind::Seconds};
    s.seconds = seconds;
    steps_.push_back(std::move(s));
    return *this;
}

Routine& Routine::WaitFrames(int frames) {
    Step s{Step::Kind::Frames};
    // Zero or negative counts become 1, so WaitFrames(0) still yields until the next frame.
    s.frames = std::max(1, frames);
    steps_.push_back(std::move(s));
    return *this;
}

Routine& Routine::WaitUntil(std::function<bool()> condition) {
    Step s{Step::Kind::Until};
    s.condition = std::move(condition);
    steps_.push_back(std::move(s));
    return *this;
}

Routine& Routine::Loop() {
    loop_ = true;
    return *this;
}

namespace {
// Game time is a sum of frame steps; a wait of exactly n steps must not miss by a rounding.
constexpr double kTimeSlack = 1e-6;

bool HasWait(const Routine& r) {
    for (const auto& s : r.steps())
        if (s.kind != Routine::Step::Kind::Do) return true;
    return false;
}
}  // namespace

std::uint64_t RoutineRunner::Start(Component* owner, Routine routine, double now, std::int64_t frame) {
    // Without a wait, Advance() would circle through the actions forever and never return. The
    // steps are copied into a routine that does not loop.
    if (routine.loops() && !HasWait(routine)) {
        Scene::LogFailure("A looping routine", owner, "it has no wait, so it runs once");
        Routine once;
        for (const auto& s : routine.steps()) once.Do(s.action);
        routine = std::move(once);
    }
    // Each entry has its own allocation, so references to it survive when an action starts another
    // routine and running_ reallocates.
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->owner = owner;
    r->routine = std::move(routine);
    Running* raw = r.get();
    running_.push_back(std::move(r));
    // A routine that ends here stays in the list, flagged, until the next Resume(). Its id is used
    // up, but the caller gets 0, which is no routine's id because numbering starts at 1.
    if (!Advance(*raw, now, frame)) {
        raw->stopped = true;
        return 0;
    }
    return raw->id;
}

bool RoutineRunner::Advance(Running& r, double now, std::int64_t frame) {
    const auto& steps = r.routine.steps();
    while (true) {
        if (r.next >= steps.size()) {
            // The check for an empty list matters for loops, since going back to index 0 would
            // read a step that does not exist.
            if (!r.routine.loops() || steps.empty()) return false;
            r.next = 0;
        }
        // next moves on before the step runs, so during a wait the current step is next - 1.
        // Resume() relies on this.
        const Routine::Step& step = steps[r.next++];
        switch (step.kind) {
            case Routine::Step::Kind::Do:
                try {
                    if (step.action) step.action();
                } catch (const std::exception& e) {
                    Scene::LogFailure("A routine", r.owner.get(), e.what());
                    return false;
                } catch (...) {
                    Scene::LogFailure("A routine", r.owner.get(), "unknown exception");
                    return false;
                }
                // The action may have stopped its own routine, for example through
                // StopAllRoutines(); the steps after it must then not run.
                if (r.stopped) return false;
                break;
            case Routine::Step::Kind::Seconds:
                // WaitSeconds(1.0) begun at time 5.0 in frame 100 stores until 6.0 and frame 101.
                // Both must be reached, so even a wait of 0 seconds lasts until frame 101.
                r.until = now + step.seconds;
                r.frame = frame + 1;
                return true;
            case Routine::Step::Kind::Frames:
                r.frame = frame + step.frames;
                return true;
            case Routine::Step::Kind::Until:
                r.frame = frame + 1;
                return true;
        }
    }
}

void RoutineRunner::Resume(double now, std::int64_t frame) {
    const std::size_t count = running_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *running_[i];
        if (r.stopped) continue;
        Component* owner = r.owner.get();
        // This looks at the owner's object, not at the component's enabled flag.
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() ||
            owner->gameObject()->destroyPending()) {
            r.stopped = true;
            continue;
        }
        // For a Frames wait this is the whole test, which is why that case below is simply ready.
        if (frame < r.frame) continue;
        const Routine::Step& wait = r.routine.steps()[r.next - 1];
        bool ready = false;
        switch (wait.kind) {
            case Routine::Step::Kind::Seconds: ready = now + kTimeSlack >= r.until; break;
            case Routine::Step::Kind::Frames: ready = true; break;
            case Routine::Step::Kind::Until:
                try {
                    // An empty condition counts as met, just as an empty action is skipped in
                    // Advance().
                    ready = !wait.condition || wait.condition();
                } catch (const std::exception& e) {
                    Scene::LogFailure("A routine's condition", owner, e.what());
                    r.stopped = true;
                } catch (...) {
                    Scene::LogFailure("A routine's condition", owner, "unknown exception");
                    r.stopped = true;
                }
                break;
            case Routine::Step::Kind::Do: ready = true; break;
        }
        // stopped is tested again because the condition may have thrown or stopped its own
        // routine.
        if (ready && !r.stopped && !Advance(r, now, frame)) r.stopped = true;
    }
    // Erasing only after the loop keeps the indexes valid and does not destroy a callback while it
    // runs.
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto& r) { return r->stopped; }),
                   running_.end());
}

void RoutineRunner::Stop(std::uint64_t id) {
    for (auto& r : running_)
        if (r->id == id) r->stopped = true;
}

// Also flags routines whose owner no longer exists, whichever component is asked for.
void RoutineRunner::StopAll(const Component* owner) {
    for (auto& r : running_)
        if (r->owner.object() == owner || !r->owner) r->stopped = true;
}

void RoutineRunner::StopAllOf(const GameObject* root) {
    for (auto& r : running_) {
        Component* owner = r->owner.get();
        if (!owner || (owner->gameObject() && owner->gameObject()->IsChildOf(root))) r->stopped = true;
    }
}

// An entry that is flagged but not yet erased reads as not running, and so does an unknown id.
bool RoutineRunner::IsRunning(std::uint64_t id) const {
    for (const auto& r : running_)
        if (r->id == id) return !r->stopped;
    return false;
}

}  // namespace tilvora

namespace tilvora {
// Leaves out stopped entries still waiting for removal, so the result can be smaller than
// running_.size().
std::size_t RoutineRunner::count() const {
    std::size_t n = 0;
    for (const auto& r : running_)
        if (!r->stopped) ++n;
    return n;
}
}  // namespace tilvora
