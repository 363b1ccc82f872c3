#pragma once
// Shared settings and small operations of the game: the selected language, board ids,
// loading a board of the selected language, the save file's writer, and the link
// addresses (configuration, filled from content/categories.json by ApplyGameConfig).
//
//   std::string id = Utilities::FormatBoardId("Flag Colors", 0);         // Flag_Colors_0
//   auto board = Utilities::LoadWordBoard(engine.resources(), id);       // <lang>/<id>
//   std::string text = Utilities::ConvertToJsonString(JsonData::Map({{"a", -1}}));
// (The example is compiled by tests/core/header_examples_test.cpp.)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "board/board_file.h"
#include "board/word_board.h"

namespace tilvora {

class Resources;

// A value for the save file's writer: an integer, a bool, a text, a list, or a map
// from texts to values that keeps its insertion order.
struct JsonData {
    using List = std::vector<JsonData>;
    using Map = std::vector<std::pair<std::string, JsonData>>;

    JsonData(std::int32_t v) : value(v) {}
    JsonData(bool v) : value(v) {}
    JsonData(std::string v) : value(std::move(v)) {}
    JsonData(const char* v) : value(std::string(v)) {}
    JsonData(List v) : value(std::move(v)) {}
    JsonData(Map v) : value(std::move(v)) {}

    std::variant<std::int32_t, bool, std::string, List, Map> value;
};

// What became of a board load, for callers that report the two failures differently.
enum class WordBoardLoad { Loaded, Missing, Malformed };

struct Utilities {
    // Forwards to the localisation's selection ("tr" until one is chosen).
    static const std::string& SelectedLanguage();

    // "{category}_{index}" with every space replaced by "_".
    static std::string FormatBoardId(std::string_view category, int index);

    // The board of that id in the selected language: the packaged text resource
    // "<lang>/<boardId>" (content/boards/<lang>/<boardId>). Nothing when there is no
    // such resource (nothing is logged) or when it is malformed (the format error is
    // logged). `status`, when given, says which.
    static std::optional<WordBoard> LoadWordBoard(const Resources& resources, std::string_view boardId,
                                                  WordBoardLoad* status = nullptr);

    // The development-time save of a board: boards are saved only from the development
    // editor, so this writes nothing (it logs that for the boards that editor saved).
    static void SaveWordBoard(const WordBoard& wordBoard, std::string_view directoryInResources);
    // Declared folder of boards saved during development; nothing reads it.
    static constexpr const char* BoardFilesDirectory = tilvora::BoardFilesDirectory;

    // The save file's writer: maps as {"key":value,...} in insertion order, lists as
    // [...], texts between double quotes unchanged (no escapes), integers in decimal,
    // bools as True and False.
    static std::string ConvertToJsonString(const JsonData& data);

    // Link addresses (configuration).
    static inline std::string TILVORA_LINK;
    static inline std::string TILVORA_PRO_LINK;
    static inline std::string TILVORA_FACEBOOK_LINK;
    static inline std::string TILVORA_TWITTER_LINK;
    static inline std::string PRIVACY_POLICY_LINK;
};

}  // namespace tilvora
