#pragma once
// The reminder notifications: seven local notifications, 3, 7, 15, 25, 30, 45 and 60
// days ahead, cancelled and scheduled afresh at every launch and every change of
// language, so only a player who stops playing receives them.
//
// Scene set-up (see src/game): an object with a NotificationController and the device's
// notification service (platform/services/notification_service.h):
//
//   obj->AddComponent<NotificationController>()->scheduler = service;
//   ...
//   NotificationController::Instance()->CreateNotifications();   // after a language change
// (The example is compiled by tests/services/header_examples_test.cpp.)
#include <array>
#include <memory>
#include <string>

#include "platform/services/notification_service.h"
#include "ui/singleton_component.h"

namespace tilvora {

class NotificationController final : public SingletonComponent<NotificationController> {
    TILVORA_COMPONENT(NotificationController)

public:
    // Days from now of the seven reminders, in the order they are scheduled.
    static constexpr std::array<int, 7> kReminderDays{3, 7, 15, 25, 30, 45, 60};
    static constexpr const char* kLargeIcon = "app_icon";

    // The device's notification service; unset, no reminder is scheduled (said once).
    std::shared_ptr<NotificationService> scheduler;

    // Cancels the pending reminders and schedules the seven again, with the message in
    // the language selected now.
    void CreateNotifications();

    void Start() override { CreateNotifications(); }

private:
    NotificationRequest CreateCustomNotification(TimeSpan delay, const std::string& title, const std::string& message);
    bool saidNoService_ = false;
};

}  // namespace tilvora
