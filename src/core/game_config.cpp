/*
 * Turns the configuration text into a GameConfig and copies that into the game manager and the
 * static link fields of Utilities. Both loaders hand their text to one logging helper, which calls
 * the parser; the parser throws inside itself at the first problem and turns the exception into an
 * empty result with a message. Parsing touches no game state, so a refused configuration leaves
 * the game as it was. Applying is a separate step that trusts the ranges the parser has checked.
 */
#include "core/game_config.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "board/board_file.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "platform/device/files.h"
#include "platform/device/resources.h"

namespace tilvora {

namespace {

using Json = nlohmann::json;

// Reads member `key` of `object` into `out` when present; a present member of the wrong
// type throws with the member's name.
template <typename T>
void ReadMember(const Json& object, const char* key, T& out, const std::string& where) {
    // The path in `where` makes messages point at the member: with where = categories[2]. and key
    // = levels, a value of -1 gives "categories[2].levels is out of range".
    auto it = object.find(key);
    // A null member counts as missing, so `out` keeps the default its struct gave it.
    if (it == object.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::runtime_error(where + key + " must be a text");
        out = it->get<std::string>();
    } else {
        // Numbers written with a fraction are refused, even 3.0, because the JSON library stores
        // them as floating point.
        if (!it->is_number_integer()) throw std::runtime_error(where + key + " must be an integer");
        const auto v = it->get<std::int64_t>();
        // The check runs on the 64-bit value, before the cast below could cut it to 32 bits. Zero
        // is allowed, and negative counts are kept out because they later become list sizes.
        if (v < 0 || v > 1000000) throw std::runtime_error(where + key + " is out of range");
        out = static_cast<T>(v);
    }
}

}  // namespace

std::optional<GameConfig> ParseGameConfig(std::string_view text, std::string* error) {
    // One handler around the whole parse turns any refusal below into a message. The configuration
    // is built in a local, so a half-filled one is not handed out.
    try {
        Json root;
        try {
            // Only syntax errors get the "not JSON" prefix; refusals of well-formed JSON pass
            // straight to the outer handler with their own text.
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            // nlohmann's own text names the line, column and what it expected.
            throw std::runtime_error("not JSON: " + WithoutJsonExceptionId(e.what()));
        }
        if (!root.is_object()) throw std::runtime_error("the configuration must be an object");
        GameConfig config;
        ReadMember(root, "startingHints", config.startingHints, "");
        ReadMember(root, "adLevelCompleteAmount", config.adLevelCompleteAmount, "");
        // A missing section keeps its defaults, but one that is present as null is refused, unlike
        // a null member inside it.
        if (auto daily = root.find("dailyPuzzle"); daily != root.end()) {
            if (!daily->is_object()) throw std::runtime_error("dailyPuzzle must be an object");
            ReadMember(*daily, "displayName", config.dailyPuzzleDisplayName, "dailyPuzzle.");
            ReadMember(*daily, "icon", config.dailyPuzzleIcon, "dailyPuzzle.");
            ReadMember(*daily, "levels", config.dailyPuzzleLevels, "dailyPuzzle.");
        }
        if (auto links = root.find("links"); links != root.end()) {
            if (!links->is_object()) throw std::runtime_error("links must be an object");
            ReadMember(*links, "TILVORA_LINK", config.links.TILVORA_LINK, "links.");
            ReadMember(*links, "TILVORA_PRO_LINK", config.links.TILVORA_PRO_LINK, "links.");
            ReadMember(*links, "TILVORA_FACEBOOK_LINK", config.links.TILVORA_FACEBOOK_LINK, "links.");
            ReadMember(*links, "TILVORA_TWITTER_LINK", config.links.TILVORA_TWITTER_LINK, "links.");
            ReadMember(*links, "PRIVACY_POLICY_LINK", config.links.PRIVACY_POLICY_LINK, "links.");
        }
        if (auto categories = root.find("categories"); categories != root.end()) {
            if (!categories->is_array()) throw std::runtime_error("categories must be an array");
            for (std::size_t i = 0; i < categories->size(); ++i) {
                const Json& entry = (*categories)[i];
                // Entries are counted from 0 in messages, so the third category is categories[2].
                const std::string entryName = "categories[" + std::to_string(i) + "]";
                const std::string where = entryName + ".";
                if (!entry.is_object()) throw std::runtime_error(entryName + " must be an object");
                GameConfig::Category category;
                ReadMember(entry, "name", category.name, where);
                ReadMember(entry, "displayName", category.displayName, where);
                ReadMember(entry, "description", category.description, where);
                ReadMember(entry, "icon", category.icon, where);
                ReadMember(entry, "levels", category.levels, where);
                // This also catches a missing or null name, since ReadMember leaves the text empty
                // then.
                if (category.name.empty()) throw std::runtime_error(where + "name must not be empty");
                // The name is saved as the current category and inside level keys.
                const std::u16string name = ToUtf16(category.name);
                if (std::optional<std::size_t> at = FindSaveUnsafeCharacter(name))
                    throw std::runtime_error(where + "name holds " + DescribeSaveUnsafeCharacter(name, *at) +
                                             ", which the save file cannot hold");
                config.categories.push_back(std::move(category));
            }
        }
        return config;
    } catch (const std::exception& e) {
        // The caller may pass no error pointer and learn of the refusal from the empty result
        // alone.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

namespace {

// Takes the text as an optional so that a file that cannot be read and a text that is refused are
// both logged here, each naming its source; the caller just sees an empty result.
std::optional<GameConfig> ParseLogged(const std::optional<std::string>& text, const std::string& source) {
    if (!text) {
        log::Error("GameConfig", "No configuration at {}", source);
        return std::nullopt;
    }
    std::string error;
    auto config = ParseGameConfig(*text, &error);
    if (!config) log::Error("GameConfig", "Could not read {}: {}", source, error);
    return config;
}

}  // namespace

std::optional<GameConfig> LoadGameConfig(const Resources& resources) {
    return ParseLogged(resources.LoadText("categories"), "categories.json");
}

std::optional<GameConfig> LoadGameConfig(const std::filesystem::path& contentDir) {
    const std::filesystem::path path = contentDir / "categories.json";
    return ParseLogged(files::ReadFile(path), path.string());
}

// Has to run before GameManager::Awake: that is where a new player's hints are taken from
// startingHints, and where a saved current level is dropped if its category is not configured.
void ApplyGameConfig(const GameConfig& config, GameManager& gameManager) {
    gameManager.startingHints = config.startingHints;
    gameManager.adLevelCompleteAmount = config.adLevelCompleteAmount;
    // This also drops the daily pseudo-category if it was in the list; GameManager::CategoryInfos
    // adds it back at the end on its next call.
    gameManager.categoryInfos.clear();
    for (const GameConfig::Category& c : config.categories) {
        auto info = std::make_shared<CategoryInfo>();
        info->name = c.name;
        info->displayName = c.displayName;
        info->description = c.description;
        info->icon = c.icon;
        // The cast relies on the parser's range of 0 to 1000000. A GameConfig filled by hand must
        // keep to it, as a negative count would become a huge size.
        info->levelInfos->resize(static_cast<std::size_t>(c.levels));
        gameManager.categoryInfos.push_back(std::move(info));
    }
    // Replaced in place: the daily pseudo-category, once made, holds this very list.
    gameManager.dailyPuzzles->assign(static_cast<std::size_t>(config.dailyPuzzleLevels), LevelInfo{});
    // GameManager::DailyPuzzleInfo copies the icon and the name on its first call, so a later
    // change here does not reach the category it made.
    gameManager.dailyPuzzleIcon = config.dailyPuzzleIcon;
    gameManager.dailyPuzzleDisplayName = config.dailyPuzzleDisplayName;
    // The links are shared by the whole program, and one left out of the configuration overwrites
    // the earlier address with an empty text.
    Utilities::TILVORA_LINK = config.links.TILVORA_LINK;
    Utilities::TILVORA_PRO_LINK = config.links.TILVORA_PRO_LINK;
    Utilities::TILVORA_FACEBOOK_LINK = config.links.TILVORA_FACEBOOK_LINK;
    Utilities::TILVORA_TWITTER_LINK = config.links.TILVORA_TWITTER_LINK;
    Utilities::PRIVACY_POLICY_LINK = config.links.PRIVACY_POLICY_LINK;
}

}  // namespace tilvora
