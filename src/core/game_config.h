#pragma once
// The game's configuration, read at start-up from content/categories.json (plain JSON):
//
//   {"startingHints":3,"adLevelCompleteAmount":3,
//    "dailyPuzzle":{"displayName":"Daily Puzzle","icon":"icon_daily","levels":30},
//    "links":{"TILVORA_LINK":"https://...", ...},
//    "categories":[{"name":"Animals","displayName":"Animals","description":"3x3 - 6x6",
//                   "icon":"icon_animals","levels":20}, ...]}
//
// src/game, while it builds the scene and before the first frame:
//
//   if (auto config = LoadGameConfig(engine.resources())) ApplyGameConfig(*config, *gameManager);
//   // or LoadGameConfig(contentDir) for a folder
// (The example is compiled by tests/core/header_examples_test.cpp.)
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora {

class GameManager;
class Resources;

struct GameConfig {
    struct Category {
        std::string name;
        std::string displayName;
        std::string description;
        std::string icon;
        std::int32_t levels = 0;
    };
    struct Links {
        std::string TILVORA_LINK;
        std::string TILVORA_PRO_LINK;
        std::string TILVORA_FACEBOOK_LINK;
        std::string TILVORA_TWITTER_LINK;
        std::string PRIVACY_POLICY_LINK;
    };

    std::int32_t startingHints = 0;
    std::int32_t adLevelCompleteAmount = 0;
    std::string dailyPuzzleDisplayName;
    std::string dailyPuzzleIcon;
    std::int32_t dailyPuzzleLevels = 0;
    Links links;
    std::vector<Category> categories;  // display order
};

// Parses the configuration text. Nothing (and `error` says why) when the text is not
// JSON or a member has the wrong type; missing members keep their defaults.
std::optional<GameConfig> ParseGameConfig(std::string_view text, std::string* error = nullptr);
// The resource "categories" (categories.json in the content folder); errors are logged.
std::optional<GameConfig> LoadGameConfig(const Resources& resources);
// <contentDir>/categories.json; errors are logged.
std::optional<GameConfig> LoadGameConfig(const std::filesystem::path& contentDir);

// Sets the game manager's configuration fields (categories with one empty LevelInfo per
// level, the daily pool, hints, advert cadence) and the link addresses of Utilities.
void ApplyGameConfig(const GameConfig& config, GameManager& gameManager);

}  // namespace tilvora
