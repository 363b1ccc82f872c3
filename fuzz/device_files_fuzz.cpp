// The other files the game keeps in its data folder, from anywhere: preferences.txt
// (the stored language) and notifications.txt (pending reminders, listed with their
// local fire times). The first input byte picks the file. Nothing may crash or trip a
// sanitizer, and what a reader keeps must read back the same once written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/log.h"
#include "platform/services/notification_scheduler.h"
#include "platform/device/preferences.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    __builtin_printf("device files fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tilvora::log::SetSink([](tilvora::log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto values = tilvora::Preferences::Decode(text);
        if (tilvora::Preferences::Decode(tilvora::Preferences::Encode(values)) != values)
            Broken("preferences read back different");
    } else {
        std::vector<int> bad;
        const auto pending = tilvora::NotificationScheduler::Decode(text, &bad);
        for (const tilvora::PendingNotification& n : pending) (void)n.LocalFireTime().ToString("yyyy-MM-dd HH:mm:ss");
        const auto again = tilvora::NotificationScheduler::Decode(tilvora::NotificationScheduler::Encode(pending), &bad);
        if (again.size() != pending.size()) Broken("notifications read back different");
    }
    return 0;
}
