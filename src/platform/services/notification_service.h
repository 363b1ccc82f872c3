#pragma once
// What the game asks of the device's local notifications: forget the ones this
// application has scheduled, and schedule one from a request. The desktop and browser
// builds keep them in a file (NotificationScheduler, notification_scheduler.h); a phone
// build hands its system's scheduler to the scene instead.
//
//   service.CancelAllNotifications();
//   NotificationRequest request;
//   request.id = 42;
//   request.delay = TimeSpan::FromDays(3);
//   request.title = "TILVORA";
//   request.message = request.tickerText = "We missed you!";
//   service.ScheduleNotification(request);      // shown 3 days from now
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/device/ui_types.h"

namespace tilvora {

struct NotificationRequest {
    int id = 0;
    TimeSpan delay;
    std::string title;
    std::string message;
    std::string tickerText;
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    std::string smallIcon = "icon_message";  // the service's built-in message icon
    Color smallIconColor{1, 1, 1, 1};
    std::string largeIcon;  // an application resource name, or empty
};

class NotificationService {
public:
    static constexpr std::string_view kBuiltInMessageIcon = "icon_message";

    virtual ~NotificationService() = default;
    virtual void CancelAllNotifications() = 0;
    // Schedules the request `delay` from now; an id already pending is replaced. False
    // (with the reason logged) when the device could not keep it.
    virtual bool ScheduleNotification(const NotificationRequest& request) = 0;
    // Cancels every pending notification and schedules `requests` in their place; false
    // when any of them could not be kept. A service that can replace them at one stroke
    // says so by overriding it.
    virtual bool ReplaceAllNotifications(const std::vector<NotificationRequest>& requests) {
        CancelAllNotifications();
        bool kept = true;
        for (const NotificationRequest& request : requests) kept = ScheduleNotification(request) && kept;
        return kept;
    }
};

}  // namespace tilvora
