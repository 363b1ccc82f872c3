#include "services/notification_controller.h"

#include <climits>

#include "localisation/translation_manager.h"
#include "platform/device/application.h"
#include "platform/engine/engine.h"
#include "platform/device/random.h"

namespace tilvora {

NotificationScheduler& NotificationController::Scheduler() {
    if (!scheduler) {
        Engine& e = engine();
        scheduler = std::make_shared<NotificationScheduler>(
            NotificationScheduler::FileIn(e.application().persistentDataPath()), e.clock());
    }
    return *scheduler;
}

void NotificationController::CreateNotifications() {
    const std::string title(TranslationManager::TITLE);
    const std::string message = TranslationManager::Get(TranslationManager::NOTIFICATION_MESSAGE);
    std::vector<NotificationRequest> reminders;
    for (int days : kReminderDays) reminders.push_back(CreateCustomNotification(TimeSpan::FromDays(days), title, message));
    Scheduler().ReplaceAllNotifications(reminders);
}

NotificationRequest NotificationController::CreateCustomNotification(TimeSpan delay, const std::string& title,
                                                                     const std::string& message) {
    NotificationRequest r;
    r.id = Random::Range(0, INT_MAX);
    r.delay = delay;
    r.title = title;
    r.message = message;
    r.tickerText = message;
    r.sound = true;
    r.vibration = true;
    r.lights = true;
    r.smallIcon = std::string(NotificationScheduler::kBuiltInMessageIcon);
    r.smallIconColor = Color(1, 0, 1, 1);
    r.largeIcon = kLargeIcon;
    return r;
}

}  // namespace tilvora
