#pragma once
// What the game's benchmarks share: the content they play, a data folder of their own,
// and a quiet log (the game's notes are not the figures).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/log.h"

namespace tilvora::bench {

// TILVORA_BENCH_CONTENT, else the source tree's content folder.
inline std::filesystem::path ContentDir() {
    if (const char* dir = std::getenv("TILVORA_BENCH_CONTENT"); dir && *dir) return dir;
    return TILVORA_SOURCE_CONTENT;
}

// The game can start levels only from built boards.
inline bool BoardsPresent() {
    std::error_code ec;
    return std::filesystem::is_directory(ContentDir() / "boards" / "en", ec);
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("tilvora-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

// Keeps errors (unless told not to), drops information and warnings while it lives.
class QuietLog {
public:
    explicit QuietLog(bool keepErrors = true)
        : previous_(log::SetSink([keepErrors](log::Level level, std::string_view message) {
              if (keepErrors && level == log::Level::Error)
                  std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(message.size()), message.data());
          })) {}
    ~QuietLog() { log::SetSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    log::Sink previous_;
};

}  // namespace tilvora::bench
