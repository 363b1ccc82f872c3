/*
 * Builds one request per entry of kReminderDays, all with the same title and message, and hands
 * the whole list to the scheduler in a single call. Start does this once, and a later call repeats
 * it with the text of the language then selected.
 */
#include "services/notification_controller.h"

#include <climits>

#include "localisation/translation_manager.h"
#include "base/log.h"
#include "platform/device/random.h"

namespace tilvora {

void NotificationController::CreateNotifications() {
    if (!scheduler) {
        // The flag keeps repeated calls, such as one per language change, from logging the same
        // warning again.
        if (!saidNoService_)
            log::Warning("NotificationController", "No notification service: no reminders are scheduled.");
        saidNoService_ = true;
        return;
    }
    const std::string title(TranslationManager::TITLE);
    const std::string message = TranslationManager::Get(TranslationManager::NOTIFICATION_MESSAGE);
    std::vector<NotificationRequest> reminders;
    for (int days : kReminderDays) reminders.push_back(CreateCustomNotification(TimeSpan::FromDays(days), title, message));
    scheduler->ReplaceAllNotifications(reminders);
}

// Only fills in a request, scheduling nothing; the ticker repeats the message.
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
    r.smallIcon = std::string(NotificationService::kBuiltInMessageIcon);
    r.smallIconColor = Color(1, 0, 1, 1);
    r.largeIcon = kLargeIcon;
    return r;
}

}  // namespace tilvora
