/*
 * Routes log messages to one process-wide sink that can be swapped at run time. Tagged messages
 * are formatted first, then handed to the plain Write, which calls the sink under the mutex that
 * also guards its replacement. Capture builds on that swap, storing entries until its destructor
 * puts the former sink back.
 */
#include "base/log.h"

#include <cstdio>
#include <iterator>
#include <mutex>

namespace tilvora::log {
namespace {

// The save writer and board workers may log too, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so logging also works during static initialisation. Callers hold SinkMutex
// for as long as they use the reference.
Sink& CurrentSink() {
    static Sink sink = [](Level level, std::string_view message) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    };
    return sink;
}

}  // namespace

const char* LevelName(Level level) {
    switch (level) {
        case Level::Information: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Write(Level level, std::string_view message) {
    // The lock stays held while the sink runs and is not recursive, so a sink must not log or call
    // SetSink itself.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) CurrentSink()(level, message);
}

void Write(Level level, std::string_view tag, fmt::string_view pattern, fmt::format_args args) {
    fmt::memory_buffer text;
    if (!tag.empty()) fmt::format_to(std::back_inserter(text), "[{}] ", tag);
    fmt::vformat_to(std::back_inserter(text), pattern, args);
    Write(level, std::string_view(text.data(), text.size()));
}

Capture::Capture() {
    // The sink keeps a pointer to this object, so nested captures must end in reverse order of
    // creation.
    previous_ = SetSink([this](Level level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

Capture::~Capture() { SetSink(std::move(previous_)); }

bool Capture::Contains(Level level, std::string_view message) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message == message) return true;
    return false;
}

int Capture::Count(Level level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace tilvora::log
