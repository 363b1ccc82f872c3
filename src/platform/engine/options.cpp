/*
 * Turns the command line into an AppOptions. ParseOptions builds a CLI11 parser, lets AddOptions
 * bind each option to a field of the caller's struct and then parses, so an option that is not
 * given leaves its field's default alone. Sizes and insets pass through two strict text parsers
 * first. A value they refuse is thrown as a validation error, which ParseOptions turns into an
 * exit code along with the other parse errors.
 */
#include "platform/engine/options.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/text.h"
#include "platform/services/ad_client.h"
#include "platform/device/date_time.h"

#ifndef TILVORA_VERSION
// Used only when the build does not define a version itself.
#define TILVORA_VERSION "0.0.0"
#endif

namespace tilvora {

std::string VersionText() { return std::string("tilvora ") + TILVORA_VERSION; }

namespace {

// Writes w and h only on success, so a refused text leaves the defaults in place. Both sides must
// be in 1..16384.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        const int pw = std::stoi(text.substr(0, x), &used);
        // std::stoi stops at the first character it cannot use, so the used count is compared with
        // the full length. "1080x1920x2" splits into "1080" and "1920x2"; the second reads 4 of 6
        // characters and is refused.
        if (used != x) return false;
        const std::string rest = text.substr(x + 1);
        const int ph = std::stoi(rest, &used);
        if (used != rest.size()) return false;
        if (pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) return false;
        w = pw;
        h = ph;
        return true;
    } catch (const std::exception&) {
        // std::stoi throws on text without a number, as in "x1920", and on values outside int.
        return false;
    }
}

bool ParseInsets(const std::string& text, SafeAreaInsets& out) {
    const auto parts = Split(text, ',');
    if (parts.size() != 4) return false;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        try {
            std::size_t used = 0;
            v[i] = std::stof(parts[static_cast<std::size_t>(i)], &used);
            if (used != parts[static_cast<std::size_t>(i)].size() || v[i] < 0) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    // The order follows the fields of SafeAreaInsets: "0,80,0,40" gives left 0, top 80, right 0,
    // bottom 40.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

// The parser keeps references to the fields of options, so options must outlive every parse done
// with app.
void AddOptions(CLI::App& app, AppOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window (virtual clock, scripted input)");
    app.add_option("--script", options.script, "Headless script to play, one command a line")
        ->check(CLI::ExistingFile);
    // Only the format is checked here, where an empty string means valid; the field keeps the text
    // itself.
    app.add_option("--now", options.now, "Start the clock at this local time, YYYY-MM-DDTHH:MM:SS")
        ->check([](const std::string& v) {
            return DateTime::ParseIso(v) ? std::string() : std::string("expected YYYY-MM-DDTHH:MM:SS");
        });
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& v) {
               if (!ParseSize(v, options.width, options.height))
                   throw CLI::ValidationError("--size", "expected WxH, for example 1080x1920");
           },
           "Screen size in pixels, WxH (default 1080x1920)");
    // Has no existence check, unlike the content folder, so a folder that does not exist yet is
    // accepted.
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences");
    app.add_option("--content-dir", options.contentDir, "Folder with the game's content")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--safe-area",
           [&options](const std::string& v) {
               if (!ParseInsets(v, options.safeArea))
                   throw CLI::ValidationError("--safe-area", "expected L,T,R,B in pixels, for example 0,80,0,40");
           },
           "Screen insets the system covers, L,T,R,B in pixels");
    app.add_option("--shots-dir", options.shotsDir, "Folder where relative screenshot paths of a script go");
    app.add_option("--demo", options.demo, "Show a demo scene instead of the game (engine checks)");
    app.add_option("--ads", options.ads, "Adverts: off, on, or fill=F,latency=MS,openfail=F,reward=S,seed=N")->check(AdsOption::Check);
    app.add_flag("--list-notifications", options.listNotifications, "Print the pending reminder notifications and exit");
    app.add_flag("--timings", options.timings,
                 "Print the start-up phases and every frame's update and drawing time to stderr "
                 "(headless runs then draw every frame)");
}

std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options) {
    CLI::App app{"Tilvora: find the hidden words on a board of letter tiles.", "tilvora"};
    app.set_version_flag("--version", VersionText());
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports help and version requests by throwing; exit prints the right text and
        // returns 0 for those.
        return app.exit(e);
    }
    return std::nullopt;
}

}  // namespace tilvora
