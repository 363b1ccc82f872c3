/*
 * Checks which clips an AudioController sends to a recording output. Each play operation sets
 * currentClip, then the sound switch is asked through soundStateSource, and only if it is on does
 * the AudioSource on the same object play the clip. The switch source is static, so the fixture
 * installs it before a test and removes it afterwards.
 */
#include "services/audio_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/scene_fixture.h"

namespace tilvora {
namespace {

class AudioControllerTest : public test::SceneTest {
protected:
    void SetUp() override {
        GameObject* obj = scene().CreateObject("Audio");
        obj->AddComponent<AudioSource>()->output = &output;
        controller = obj->AddComponent<AudioController>();
        // The lambda reads the fixture's soundState at each call, so a test can flip the switch
        // midway.
        AudioController::soundStateSource = [this] { return soundState; };
        Frames(1);
    }

    // The static function holds a pointer to this fixture and would dangle once the test object is
    // gone.
    void TearDown() override { AudioController::soundStateSource = nullptr; }

    RecordingAudio output;
    AudioController* controller = nullptr;
    bool soundState = true;
};

TEST_F(AudioControllerTest, EachOperationPlaysItsClip) {
    struct Case {
        void (*play)(AudioController&);
        const char* clip;
    };
    const Case cases[] = {
        {[](AudioController& a) { a.PlayClick(); }, "click"},
        {[](AudioController& a) { a.PlayHint(); }, "hint"},
        {[](AudioController& a) { a.PlaySuccess(); }, "success"},
        {[](AudioController& a) { a.PlayFail(); }, "fail"},
        {[](AudioController& a) { a.PlayLevelCompleted(); }, "complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Emptied for each case, so the comparison proves that exactly one clip was played.
        output.Clear();
        c.play(*controller);
        EXPECT_EQ(controller->currentClip, c.clip);
        EXPECT_EQ(output.Played(), std::vector<std::string>{c.clip});
    }
}

TEST_F(AudioControllerTest, SoundOffChangesTheClipButPlaysNothing) {
    soundState = false;
    controller->PlayClick();
    controller->PlayFail();
    EXPECT_EQ(controller->currentClip, "fail");
    EXPECT_TRUE(output.Played().empty());
}

TEST_F(AudioControllerTest, TheSwitchIsReadAtPlayTime) {
    controller->PlayClick();
    soundState = false;
    controller->PlayHint();
    soundState = true;
    controller->PlaySuccess();
    // The hint is missing because the switch was off when it was asked for; it is not played later
    // when sound returns.
    EXPECT_EQ(output.Played(), (std::vector<std::string>{"click", "success"}));
}

TEST_F(AudioControllerTest, PlaySoundPlaysTheCurrentClip) {
    // PlaySound chooses no clip itself, it plays whatever currentClip holds.
    controller->currentClip = controller->success;
    controller->PlaySound();
    EXPECT_EQ(output.Played(), std::vector<std::string>{"success"});
}

TEST_F(AudioControllerTest, IsTheOneInstance) {
    EXPECT_EQ(AudioController::Instance(), controller);
}

TEST(AudioControllerWithoutSource, PlaysNothingAndDoesNotFail) {
    Engine engine;
    GameObject* obj = engine.scene().CreateObject("Audio");
    auto* controller = obj->AddComponent<AudioController>();
    // Capturing starts before the first frame, so the single warning covers both start-up and the
    // click.
    log::Capture capture;
    engine.RunFrames(1);
    controller->PlayClick();
    EXPECT_EQ(controller->currentClip, "click");
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
}

}  // namespace
}  // namespace tilvora
