// A returning player's launch: what follows the language stored by an earlier run.
#include <string>

#include <gtest/gtest.h>

#include "localisation/translation_manager.h"
#include "platform/services/notification_scheduler.h"
#include "screens/game_scene_fixture.h"

namespace tilvora {
namespace {

class Relaunch : public test::GameSceneTest {};

TEST_F(Relaunch, RemindersAreWrittenInTheStoredLanguage) {
    // The fixture's constructor has selected "en", so "ru" must be stored before Build for the
    // launch to find it.
    engine_.preferences().SetString("language", "ru");
    Build();
    ASSERT_EQ(CurrentScreen(), "main");
    // A separate scheduler on the data folder's file, so the check covers what the launch left on
    // disk.
    NotificationScheduler reader(NotificationScheduler::FileIn(dataDir_), engine_.clock());
    const auto pending = reader.Pending();
    // Stops here on a wrong count; over an empty list the loop below would pass without checking
    // anything.
    ASSERT_EQ(pending.size(), 7u);
    const std::string russian = TranslationManager::Get("ru", TranslationManager::NOTIFICATION_MESSAGE);
    for (const auto& reminder : pending) EXPECT_EQ(reminder.request.message, russian);
}

}  // namespace
}  // namespace tilvora
