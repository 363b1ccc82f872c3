/*
 * Keeps the notifications in a list and mirrors it to a text file. The constructor fills the list
 * through Decode; later changes clear it or go through Add and end in Write, which drops what has
 * fired and saves the rest through Encode. A file found damaged at load sets a flag, and the next
 * Write copies it aside before replacing it, so loading by itself leaves the disk as it was.
 * Encode and DecodeLine share the field order and the escaping, and must change together.
 */
#include "platform/services/notification_scheduler.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <ostream>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"

namespace tilvora {

namespace {

// Compared exactly with the first line at load; if this text changes, the header of files already
// written is reported as a bad line.
constexpr std::string_view kHeader = "tilvora-notifications 1";
// The colour counts as one field, since its four parts are joined by commas and not tabs.
constexpr std::size_t kFields = 12;

// After this no raw tab or line break is left in a text, so the separators of the file stay
// unambiguous. Backslash is escaped too, otherwise a typed backslash followed by t would come back
// as a tab.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the whole text is refused. The
        // increment also steps onto the escaped character for the switch below.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::optional<long long> Whole(const std::string& s) { return ParseWholeInteger(s); }

std::optional<float> Number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        float v = std::stof(s, &used);
        // stof stops at the first character it cannot use, so "0.5x" would pass as 0.5 without the
        // length check. It also accepts "inf" and "nan", which are no use as colour parts.
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<bool> Flag(const std::string& s) {
    if (s == "1") return true;
    if (s == "0") return false;
    return std::nullopt;
}

// Gives a notification only when every field is well formed; one bad field refuses the whole line,
// so nothing half filled reaches the list.
std::optional<PendingNotification> DecodeLine(std::string_view line) {
    // Split before unescaping: a tab inside a title is still the two characters \t here and does
    // not count as a separator.
    std::vector<std::string> raw = Split(line, '\t');
    if (raw.size() != kFields) return std::nullopt;
    std::vector<std::string> f;
    for (const std::string& r : raw) {
        auto u = Unescape(r);
        if (!u) return std::nullopt;
        f.push_back(std::move(*u));
    }
    PendingNotification n;
    auto id = Whole(f[0]);
    auto fire = Whole(f[1]);
    auto delay = Whole(f[2]);
    auto sound = Flag(f[6]);
    auto vibration = Flag(f[7]);
    auto lights = Flag(f[8]);
    // The id is parsed as long long and must fit a non-negative int before it is narrowed below;
    // 2147483648 refuses the line.
    if (!id || *id < 0 || *id > 2147483647LL || !fire || !delay || !sound || !vibration || !lights) return std::nullopt;
    std::vector<std::string> rgba = Split(f[10], ',');
    if (rgba.size() != 4) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        auto v = Number(rgba[static_cast<std::size_t>(i)]);
        if (!v) return std::nullopt;
        n.request.smallIconColor[i] = *v;
    }
    n.request.id = static_cast<int>(*id);
    n.fireTimeUtcMs = static_cast<double>(*fire);
    n.request.delay = TimeSpan::FromMilliseconds(*delay);
    n.request.title = f[3];
    n.request.message = f[4];
    n.request.tickerText = f[5];
    n.request.sound = *sound;
    n.request.vibration = *vibration;
    n.request.lights = *lights;
    n.request.smallIcon = f[9];
    n.request.largeIcon = f[11];
    return n;
}

}  // namespace

DateTime PendingNotification::LocalFireTime() const {
    // floor keeps the remainder between 0 and 999 ms on both sides of 1970: 1500 gives 1 s and 500
    // ms, and -500 gives -1 s and 500 ms, where truncation would give 0 s and -500 ms.
    const double seconds = std::floor(fireTimeUtcMs / 1000.0);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // When the time cannot be converted to local parts, the UTC time is returned instead.
    if (!localtime_r(&t, &local)) return DateTime::FromUnixMilliseconds(fireTimeUtcMs);
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(fireTimeUtcMs - seconds * 1000.0));
}

std::filesystem::path NotificationScheduler::FileIn(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / std::string(kFileName);
}

NotificationScheduler::NotificationScheduler(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock) {
    if (file_.empty() || !files::FileExists(file_)) return;
    auto text = files::ReadFile(file_);
    if (!text) {
        // The file exists but could not be read. The list starts empty, and the flag makes the
        // next Write try to copy the file before overwriting it.
        keepDamagedCopy_ = true;
        return;
    }
    std::vector<int> bad;
    all_ = Decode(*text, &bad);
    for (int line : bad)
        log::Warning("NotificationScheduler", "Line {} of {} is not a notification; it is skipped.", line,
                     file_.string());
    keepDamagedCopy_ = !bad.empty();
}

double NotificationScheduler::NowUtcMs() const { return clock_.UtcMilliseconds(); }

void NotificationScheduler::CancelAllNotifications() {
    all_.clear();
    Write();
}

// Changes the list only; callers follow with Write, which lets ReplaceAllNotifications add many
// for one save. An earlier entry with the same id is removed first, so of two requests with one id
// the later wins.
void NotificationScheduler::Add(const NotificationRequest& request) {
    all_.erase(std::remove_if(all_.begin(), all_.end(),
                              [&](const PendingNotification& n) { return n.request.id == request.id; }),
               all_.end());
    PendingNotification n;
    n.request = request;
    // Rounded to a whole millisecond because the file stores whole ones, so the time reads back
    // the same after a restart.
    n.fireTimeUtcMs = std::round(NowUtcMs() + static_cast<double>(request.delay.totalMilliseconds()));
    all_.push_back(std::move(n));
}

bool NotificationScheduler::ScheduleNotification(const NotificationRequest& request) {
    Add(request);
    return Write();
}

bool NotificationScheduler::ReplaceAllNotifications(const std::vector<NotificationRequest>& requests) {
    all_.clear();
    for (const NotificationRequest& request : requests) Add(request);
    return Write();
}

std::vector<PendingNotification> NotificationScheduler::Pending() const {
    const double now = NowUtcMs();
    std::vector<PendingNotification> out;
    for (const auto& n : all_)
        if (n.fireTimeUtcMs > now) out.push_back(n);
    // Stable, so notifications with equal fire times keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(), [](const PendingNotification& a, const PendingNotification& b) {
        return a.fireTimeUtcMs < b.fireTimeUtcMs;
    });
    return out;
}

// Prunes and sorts the list even when there is no file, so it does not gather delivered entries in
// memory. The result is false only when saving the file fails.
bool NotificationScheduler::Write() {
    // Delivered ones go; what is still pending stays.
    all_ = Pending();
    if (file_.empty()) return true;
    if (keepDamagedCopy_) {
        // Cleared before the copy is tried: it is attempted once, and a failure is logged without
        // stopping the save. A later attempt would copy the newly written file over the damaged
        // one.
        keepDamagedCopy_ = false;
        std::error_code ec;
        std::filesystem::path copy = file_;
        copy += ".bad";
        std::filesystem::copy_file(file_, copy, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            log::Warning("NotificationScheduler", "Could not keep a copy of the damaged {}: {}", file_.string(),
                         ec.message());
        else
            log::Warning("NotificationScheduler", "The damaged file was kept as {}.", copy.string());
    }
    return files::WriteFileAtomic(file_, Encode(all_));
}

std::string NotificationScheduler::Encode(const std::vector<PendingNotification>& notifications) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& n : notifications) {
        const auto& r = n.request;
        const Color& c = r.smallIconColor;
        // The order here is the order of the indexes in DecodeLine. {:g} keeps six significant
        // digits, so a colour part of 0.1234567 is stored as 0.123457.
        out += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:g},{:g},{:g},{:g}\t{}\n", r.id,
                           static_cast<long long>(std::llround(n.fireTimeUtcMs)),
                           static_cast<long long>(r.delay.totalMilliseconds()), Escape(r.title), Escape(r.message),
                           Escape(r.tickerText), r.sound ? 1 : 0, r.vibration ? 1 : 0, r.lights ? 1 : 0,
                           Escape(r.smallIcon), c.r, c.g, c.b, c.a, Escape(r.largeIcon));
    }
    return out;
}

std::vector<PendingNotification> NotificationScheduler::Decode(std::string_view text, std::vector<int>* badLines) {
    std::vector<PendingNotification> out;
    std::vector<std::string> lines = Split(text, '\n');
    int number = 0;
    for (std::string& line : lines) {
        // Blank lines are counted too, so the reported numbers match what an editor shows.
        ++number;
        // Accepts files saved with CRLF line ends. A carriage return belonging to a text is
        // escaped, so this cannot cut one off.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (number == 1 && line == kHeader) continue;
        if (number != 1)
            if (auto n = DecodeLine(line)) {
                out.push_back(std::move(*n));
                continue;
            }
        // A first line other than the header is not trusted either.
        if (badLines) badLines->push_back(number);
    }
    return out;
}

// Only loads and lists, so running it changes nothing in the file. A `now` that does not parse
// falls back to the real clock, as an empty one does.
int PrintPendingNotifications(const std::string& dataDir, const std::string& now, std::ostream& out) {
    // Declared before the scheduler, which holds a reference to the clock and must be destroyed
    // first.
    std::unique_ptr<Clock> clock;
    if (auto at = now.empty() ? std::nullopt : DateTime::ParseIso(now))
        clock = std::make_unique<VirtualClock>(*at);
    else
        clock = std::make_unique<RealClock>();
    clock->BeginFrame();
    const std::filesystem::path file = NotificationScheduler::FileIn(paths::DataDir(dataDir));
    NotificationScheduler scheduler(file, *clock);
    const auto pending = scheduler.Pending();
    if (pending.empty()) {
        out << "No pending notifications in " << file.string() << "\n";
        return 0;
    }
    out << pending.size() << (pending.size() == 1 ? " pending notification in " : " pending notifications in ")
        << file.string() << "\n";
    for (const auto& n : pending) {
        out << fmt::format("{}  id {}  {}: {}\n", n.LocalFireTime().ToString("yyyy-MM-dd HH:mm:ss"), n.request.id,
                           n.request.title, n.request.message);
    }
    return 0;
}

}  // namespace tilvora
