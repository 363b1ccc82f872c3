#pragma once
// The log facade: every message of the game goes through here, so tests can
// capture and compare them verbatim.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace tilvora::log {

enum class Level { Information, Warning, Error };

struct Entry {
    Level level;
    std::string message;
};

using Sink = std::function<void(Level, std::string_view)>;

// Replaces the sink (the default writes to stderr). Returns the previous one.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view message);

// The one way to log: a tag naming the subsystem, then a fmt pattern and its arguments.
// Info("Files", "Could not read {}", path) logs "[Files] Could not read ...". Messages whose
// text is fixed without a tag (the advert network's, the script runner's) pass kNoTag.
inline constexpr std::string_view kNoTag{};

void Write(Level level, std::string_view tag, fmt::string_view pattern, fmt::format_args args);

template <typename... Args>
void Info(std::string_view tag, fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Information, tag, pattern, fmt::make_format_args(args...));
}
template <typename... Args>
void Warning(std::string_view tag, fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, tag, pattern, fmt::make_format_args(args...));
}
template <typename... Args>
void Error(std::string_view tag, fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, tag, pattern, fmt::make_format_args(args...));
}

const char* LevelName(Level level);

// Collects every message while alive; restores the previous sink afterwards.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(Level level, std::string_view message) const;
    int Count(Level level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Sink previous_;
};

}  // namespace tilvora::log
