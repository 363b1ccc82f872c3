/*
 * Runs routines on a component while stepping the engine frame by frame, and records in which
 * frame each step ran. The fixture has already run frame 0, so RunFrames(n) ends at frame n in a
 * fresh test. The expected numbers rest on 60 frames to a virtual second.
 */
#include "platform/scene/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "fixture.h"

namespace tilvora {
namespace {

class Host : public Component {
    TILVORA_COMPONENT(Host)
};

struct RoutineFixture : testing::EngineFixture, ::testing::Test {
    RoutineFixture() {
        host = scene.CreateObject("Host")->AddComponent<Host>();
        engine.RunFrame();  // frame 0, game time 0
    }
    // The frame numbers at which each note was taken.
    std::function<void()> Note(const std::string& what) {
        // The frame number is read when the step runs, not when the routine is built. The text is
        // captured by value because callers pass temporaries.
        return [this, what] { notes.push_back(what + "@" + std::to_string(engine.frameCount())); };
    }
    Host* host = nullptr;
    std::vector<std::string> notes;
};

TEST_F(RoutineFixture, WaitSecondsResumesInTheFirstFrameAtOrPastTheTimeOnTheVirtualClock) {
    host->StartRoutine(Routine().Do(Note("start")).WaitSeconds(1.0).Do(Note("after 1 s")).WaitSeconds(0.5).Do(
        Note("after 1.5 s")));
    EXPECT_EQ(notes, (std::vector<std::string>{"start@0"})) << "leading steps run at once";
    engine.RunFrames(59);
    EXPECT_EQ(notes.size(), 1u) << "59 frames are not yet a second";
    engine.RunFrame();
    EXPECT_EQ(notes.back(), "after 1 s@60");
    // The second wait counts from the frame that ended the first: 60 + 30 = 90.
    engine.RunFrames(30);
    EXPECT_EQ(notes.back(), "after 1.5 s@90");
}

TEST_F(RoutineFixture, AWaitOfZeroOrOneFrameYieldsUntilTheNextFrame) {
    // A zero wait still gives up the current frame, so nothing is noted yet. Then come frames 1, 1
    // + 1 = 2 and 2 + 3 = 5.
    host->StartRoutine(Routine().WaitSeconds(0).Do(Note("a")).WaitFrame().Do(Note("b")).WaitFrames(3).Do(Note("c")));
    EXPECT_TRUE(notes.empty());
    engine.RunFrames(5);
    EXPECT_EQ(notes, (std::vector<std::string>{"a@1", "b@2", "c@5"}));
}

TEST_F(RoutineFixture, WaitUntilPollsOncePerFrame) {
    bool ready = false;
    int polls = 0;
    host->StartRoutine(Routine()
                           .WaitUntil([&] {
                               ++polls;
                               return ready;
                           })
                           .Do(Note("ready")));
    engine.RunFrames(3);
    // Three frames give three polls, so StartRoutine itself does not poll.
    EXPECT_EQ(polls, 3);
    ready = true;
    engine.RunFrame();
    // The step after the wait runs in the same frame as the poll that succeeds.
    EXPECT_EQ(notes, (std::vector<std::string>{"ready@4"}));
}

TEST_F(RoutineFixture, ARoutineStopsWithItsObjectOrOnRequest) {
    host->StartRoutine(Routine().WaitSeconds(0.1).Do(Note("deactivated")));
    const auto id = host->StartRoutine(Routine().WaitFrame().Do(Note("stopped")));
    host->StopRoutine(id);
    host->gameObject()->SetActive(false);
    engine.RunFrames(20);
    // The wait of 0.1 s is 6 frames, well within the 20 that follow; reactivating the object must
    // not revive the routine.
    host->gameObject()->SetActive(true);
    engine.RunFrames(20);
    EXPECT_TRUE(notes.empty());

    host->StartRoutine(Routine().WaitFrame().Do(Note("destroyed")));
    scene.Destroy(host->gameObject());
    engine.RunFrames(3);
    EXPECT_TRUE(notes.empty());
}

TEST_F(RoutineFixture, ALoopRepeatsEveryStep) {
    int ticks = 0;
    const auto id = host->StartRoutine(Routine().WaitSeconds(0.25).Do([&] { ++ticks; }).Loop());
    engine.RunFrames(60);
    // A quarter second is 15 frames, so the step runs at frames 15, 30, 45 and 60.
    EXPECT_EQ(ticks, 4);
    host->StopRoutine(id);
    engine.RunFrames(60);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineFixture, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    log::Capture capture;
    // The throw ends this routine, so its next step must not run, while the second routine still
    // gets its turn in the same frame.
    host->StartRoutine(Routine().WaitFrame().Do([] { throw std::runtime_error("step failed"); }).Do(Note("never")));
    host->StartRoutine(Routine().WaitFrame().Do(Note("other")));
    engine.RunFrame();
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"other@1"}));
}

}  // namespace
}  // namespace tilvora
