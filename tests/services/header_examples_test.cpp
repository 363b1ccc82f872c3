// The usage examples at the top of the services' headers, compiled: each test's body is
// its header's example, with just enough around it to run, so a rename breaks the build.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/notification_scheduler.h"
#include "platform/services/vibration.h"
#include "services/audio_controller.h"
#include "services/haptics_controller.h"
#include "services/notification_controller.h"
#include "ui/scene_fixture.h"

namespace tilvora {
namespace {

// What the examples call `app`: the backend's device outputs, recorded.
struct App {
    RecordingAudio audioOutput;
    RecordingVibration vibrationMotor;
    AudioOutput& audio() { return audioOutput; }
    Vibration& vibration() { return vibrationMotor; }
};

using HeaderExamples = test::SceneTest;

TEST_F(HeaderExamples, AudioController) {
    Scene& scene = this->scene();
    App app;

    GameObject* obj = scene.CreateObject("Audio");
    obj->AddComponent<AudioSource>()->output = &app.audio();
    obj->AddComponent<AudioController>();
    Frames();

    auto* audio = AudioController::Instance();
    audio->PlayClick();

    EXPECT_EQ(app.audioOutput.Played(), std::vector<std::string>{"click"});
}

TEST_F(HeaderExamples, HapticsController) {
    GameObject* obj = scene().CreateObject("Haptics");
    App app;

    obj->AddComponent<HapticsController>()->vibration = &app.vibration();
    Frames();
    if (HapticsController::Exists()) HapticsController::Instance()->PlayFoundWord();

    EXPECT_EQ(app.vibrationMotor.Played(), std::vector<std::vector<int>>{{40}});
}

TEST_F(HeaderExamples, NotificationController) {
    GameObject* obj = scene().CreateObject("Notifications");
    auto scheduler = std::make_shared<NotificationScheduler>(std::filesystem::path(), engine().clock());  // in memory
    std::shared_ptr<NotificationService> service = scheduler;

    obj->AddComponent<NotificationController>()->scheduler = service;
    Frames();
    scheduler->CancelAllNotifications();
    NotificationController::Instance()->CreateNotifications();   // after a language change

    EXPECT_EQ(scheduler->Pending().size(), NotificationController::kReminderDays.size());
}

}  // namespace
}  // namespace tilvora
