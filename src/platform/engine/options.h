#pragma once
// Command-line options of `tilvora`.
//
//   AppOptions options;
//   if (auto exit = ParseOptions(argc, argv, options)) return *exit;  // --help, --version, errors
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// To add an option elsewhere, extend AppOptions and AddOptions (one place), or build a
// CLI::App yourself and call AddOptions(app, options) before adding your own.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tilvora {

struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct AppOptions {
    bool headless = false;
    std::string script;                  // --script FILE
    std::string now;                     // --now YYYY-MM-DDTHH:MM:SS (local); empty: real time
    std::optional<std::uint32_t> seed;   // --seed N
    int width = 1080;                    // --size WxH
    int height = 1920;
    std::string dataDir;                 // --data-dir
    std::string contentDir;              // --content-dir
    SafeAreaInsets safeArea;             // --safe-area L,T,R,B (pixels from each edge)
    std::string shotsDir;                // --shots-dir: relative screenshot paths resolve here
    std::string demo;                    // --demo NAME: a demo scene instead of the game
    std::string ads;                     // --ads off | fill=0.5,latency=300 (see ad_client.h)
    bool listNotifications = false;      // --list-notifications: print the pending reminders
    bool timings = false;                // --timings: start-up phases and frame times to stderr
};

// The version shown by --version ("tilvora 0.1.0").
std::string VersionText();

void AddOptions(CLI::App& app, AppOptions& options);

// Parses argv into options. Returns an exit code when the program should stop now
// (0 after --help or --version, which print to stdout; non-zero after a usage error,
// printed to stderr); nullopt to go on.
std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options);

}  // namespace tilvora
