/*
 * Checks the reminders that a NotificationController schedules at launch and on request. Launch
 * starts an Engine at a given time on the test's data folder and runs one frame, in which the
 * reminders are created. PendingOnDisk then reads them through a second scheduler on the same
 * file, so the tests see what was stored and not what the first scheduler holds in memory. The
 * selected language is global and decides the message text.
 */
#include "services/notification_controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "localisation/selected_language.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "platform/services/notification_scheduler.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

class NotificationControllerTest : public ::testing::Test {
protected:
    NotificationControllerTest() {
        dataDir = temp.path();
        // The message depends on the global language, so it is fixed here and put back in the
        // destructor for the tests that follow.
        SetSelectedLanguage("en");
    }
    ~NotificationControllerTest() override {
        SetSelectedLanguage(DEFAULT_LANGUAGE);
    }

    // One run of the game up to its first frame, at `start`; the engine stays for inspection.
    NotificationController* Launch(DateTime start) {
        EngineConfig config;
        config.start = start;
        config.dataDir = dataDir;
        // This replaces the engine of an earlier run, so a controller returned by that run must no
        // longer be used.
        engine = std::make_unique<Engine>(config);
        auto* controller = engine->scene().CreateObject("Notifications")->AddComponent<NotificationController>();
        // The scheduler has to be in place before the frame below, which creates the reminders.
        controller->scheduler = std::make_shared<NotificationScheduler>(NotificationScheduler::FileIn(dataDir), engine->clock());
        engine->RunFrame();
        return controller;
    }

    // Needs a launched engine, since the reader takes its clock.
    std::vector<PendingNotification> PendingOnDisk() const {
        NotificationScheduler reader(NotificationScheduler::FileIn(dataDir), engine->clock());
        return reader.Pending();
    }

    TempDir temp{"tilvora-reminders"};
    fs::path dataDir;
    // Declared after temp, so it is destroyed first and the engine is gone before the folder
    // object is.
    std::unique_ptr<Engine> engine;
};

TEST_F(NotificationControllerTest, TwoLaunchesLeaveSevenRemindersCountedFromTheLastLaunch) {
    Launch(DateTime::FromParts(2024, 3, 1, 12, 0, 0));
    ASSERT_EQ(PendingOnDisk().size(), 7u);
    // Ends the first run before the second begins; otherwise the new engine would be built while
    // the old one still existed.
    engine.reset();

    Launch(DateTime::FromParts(2024, 3, 3, 9, 30, 0));
    const auto pending = PendingOnDisk();
    // Seven and not fourteen: the second launch replaces the reminders of the first.
    ASSERT_EQ(pending.size(), 7u);
    const double launchedAt = engine->clock().UtcMilliseconds();
    const std::vector<int> days{3, 7, 15, 25, 30, 45, 60};
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i]);
        // A day is 86400000 ms, so the first reminder lies 259200000 ms after the second launch.
        // The index also ties the order of the list to the order of the days.
        EXPECT_DOUBLE_EQ(pending[i].fireTimeUtcMs - launchedAt, days[i] * 86400000.0);
        EXPECT_EQ(pending[i].request.delay, TimeSpan::FromDays(days[i]));
    }
}

TEST_F(NotificationControllerTest, EveryReminderCarriesTheRequestValues) {
    Launch(DateTime::FromParts(2024, 3, 1, 12, 0, 0));
    for (const auto& n : PendingOnDisk()) {
        const NotificationRequest& r = n.request;
        EXPECT_EQ(r.title, "TILVORA");
        EXPECT_EQ(r.message, "We missed you!");
        EXPECT_EQ(r.tickerText, r.message);
        EXPECT_TRUE(r.sound);
        EXPECT_TRUE(r.vibration);
        EXPECT_TRUE(r.lights);
        EXPECT_EQ(r.smallIcon, NotificationScheduler::kBuiltInMessageIcon);
        EXPECT_EQ(r.smallIconColor, Color(1, 0, 1, 1));
        EXPECT_EQ(r.largeIcon, "app_icon");
        EXPECT_GE(r.id, 0);
        EXPECT_LT(r.id, INT_MAX);
    }
}

TEST_F(NotificationControllerTest, AfterSwitchingToGermanTheRemindersCarryTheGermanMessage) {
    NotificationController* controller = Launch(DateTime::FromParts(2024, 3, 1, 12, 0, 0));
    ASSERT_TRUE(SetSelectedLanguage("de"));
    // Reminders already stored keep their text, so they are created again after the language
    // change, which replaces them and leaves the count at seven.
    controller->CreateNotifications();
    const auto pending = PendingOnDisk();
    ASSERT_EQ(pending.size(), 7u);
    for (const auto& n : pending) {
        EXPECT_EQ(n.request.message, TranslationManager::Get("de", TranslationManager::NOTIFICATION_MESSAGE));
        // The literal is checked beside the lookup, because the lookup alone would also match if
        // both sides fell back to another language.
        EXPECT_EQ(n.request.message, "Wir haben dich vermisst!");
        EXPECT_EQ(n.request.title, "TILVORA");  // the title is not translated
    }
}

TEST_F(NotificationControllerTest, AGivenSchedulerIsUsedAndWithoutADataFolderTheyStayInMemory) {
    Engine memoryOnly;
    // An empty path gives a scheduler without a file, so the test asks this object directly
    // instead of using PendingOnDisk.
    auto scheduler = std::make_shared<NotificationScheduler>(fs::path(), memoryOnly.clock());
    auto* controller = memoryOnly.scene().CreateObject("Notifications")->AddComponent<NotificationController>();
    controller->scheduler = scheduler;
    memoryOnly.RunFrame();
    EXPECT_EQ(scheduler->Pending().size(), 7u);
    controller->CreateNotifications();
    EXPECT_EQ(scheduler->Pending().size(), 7u);
}

}  // namespace
}  // namespace tilvora
