/*
 * Registers the script commands that check what the game handed to the clipboard, the vibrator and
 * its statistics file. The handlers read a recording or the file on disk and compare it as text
 * with what the script expects; a mismatch goes to Fail, which must not return, as the lines after
 * it use what was just tested. The two vibration commands share a position in the recording, so
 * the order of their calls matters.
 */
#include "game/device_commands.h"

#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/player_statistics.h"
#include "game/game_scene.h"
#include "platform/device/files.h"

namespace tilvora {

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

void RegisterDeviceCommands(ScriptRunner& runner, const GameScene& scene, RecordingClipboard* clipboard,
                            RecordingVibration* vibration) {
    runner.RegisterCommand("expect clipboard", [clipboard](ScriptCall& c) {
        c.ExpectArgs(1);
        if (!clipboard) c.Fail("a headless run that records its clipboard", "a window");
        const std::string want = c.RestFrom(0);
        if (clipboard->Writes() == 0) c.Fail(fmt::format("the clipboard holding {}", Quote(want)), "nothing copied");
        if (clipboard->Text() != want)
            c.Fail(fmt::format("the clipboard holding {}", Quote(want)), Quote(clipboard->Text()));
    });

    // Index of the first vibration not yet checked, shared by both handlers and kept alive by
    // them. A match moves it past that entry: after 40 and 80 were felt, expecting 80 sets it to 2
    // and the 40 can't be matched any more.
    auto checked = std::make_shared<std::size_t>(0);
    runner.RegisterCommand("expect vibration", [vibration, checked](ScriptCall& c) {
        c.ExpectArgs(1, 1);
        if (!vibration) c.Fail("a headless run that records its vibrations", "a window");
        const auto& felt = vibration->Played();
        std::string seen;
        for (std::size_t i = *checked; i < felt.size(); ++i) {
            const std::string pattern = Vibration::Describe(felt[i]);
            if (pattern == c.arg(0)) {
                *checked = i + 1;
                return;
            }
            seen += (seen.empty() ? "" : " ") + pattern;
        }
        c.Fail(fmt::format("the vibration {}", c.arg(0)), seen.empty() ? "none since the last check" : seen);
    });
    runner.RegisterCommand("expect novibration", [vibration, checked](ScriptCall& c) {
        c.ExpectArgs(0, 0);
        if (!vibration) c.Fail("a headless run that records its vibrations", "a window");
        const auto& felt = vibration->Played();
        if (*checked < felt.size()) c.Fail("no vibration since the last check", Vibration::Describe(felt[*checked]));
    });

    runner.RegisterCommand("expect stats", [stats = scene.statistics](ScriptCall& c) {
        c.ExpectArgs(2);
        if (!stats) c.Fail("the statistics in the scene", "none");
        const auto text = files::ReadFile(stats->FilePath());
        if (!text) c.Fail("a stats.json in the data folder", "none");
        nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_discarded()) c.Fail("a readable stats.json", "damaged JSON");
        const nlohmann::json* value = &root;
        const std::string key = c.arg(0);
        // Walks down one member per dotted part. For levelsByCategory.Animals, 24 characters long,
        // the parts start at 0 and 17, and the next start, 25, ends the loop.
        for (std::size_t start = 0; start <= key.size();) {
            std::size_t dot = key.find('.', start);
            if (dot == std::string::npos) dot = key.size();
            const std::string part = key.substr(start, dot - start);
            if (!value->is_object() || !value->contains(part)) c.Fail(fmt::format("stats.json {}", Quote(key)), "no such member");
            value = &(*value)[part];
            start = dot + 1;
        }
        // Strings are compared without their quotes, other values as their JSON text, so a number
        // 3 matches the argument 3.
        const std::string have = value->is_string() ? value->get<std::string>() : value->dump();
        const std::string want = c.RestFrom(1);
        if (have != want) c.Fail(fmt::format("stats.json {} holding {}", Quote(key), Quote(want)), Quote(have));
    });
}

}  // namespace tilvora
