/*
 * Gives the game one place to ask for the selected language, board ids, board loading and the text
 * of a save. Most calls forward to free functions of the localisation and board code. The save
 * text is built by a recursive walk over the value tree that appends to a single string.
 */
#include "core/utilities.h"

#include <fmt/format.h>

#include "board/board_file.h"
#include "localisation/selected_language.h"
#include "platform/device/resources.h"

namespace tilvora {

// The tilvora:: prefix, here and in the forwards below, picks the free function; the bare name
// would find this member and call itself.
const std::string& Utilities::SelectedLanguage() { return tilvora::SelectedLanguage(); }

std::string Utilities::FormatBoardId(std::string_view category, int index) {
    return tilvora::FormatBoardId(category, index);
}

std::optional<WordBoard> Utilities::LoadWordBoard(const Resources& resources, std::string_view boardId,
                                                  WordBoardLoad* status) {
    // The selected language is read at each call, so the same id loads another board after the
    // language changes.
    const std::string path = SelectedLanguage() + "/" + std::string(boardId);
    std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        if (status) *status = WordBoardLoad::Missing;
        return std::nullopt;
    }
    std::optional<WordBoard> board = ReadWordBoard(*text, path);
    if (status) *status = board ? WordBoardLoad::Loaded : WordBoardLoad::Malformed;
    return board;
}

void Utilities::SaveWordBoard(const WordBoard& wordBoard, std::string_view directoryInResources) {
    tilvora::SaveWordBoard(wordBoard, directoryInResources);
}

namespace {

// Visits the held type, and lists and maps call back here for their elements. A map of a to -1 and
// b to a list of true and x gives {"a":-1,"b":[True,"x"]}.
void Append(const JsonData& data, std::string& out) {
    struct Visitor {
        std::string& out;
        void operator()(std::int32_t v) const { out += fmt::format("{}", v); }
        void operator()(bool v) const { out += v ? "True" : "False"; }
        void operator()(const std::string& v) const {
            out += '"';
            out += v;
            out += '"';
        }
        void operator()(const JsonData::List& list) const {
            out += '[';
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The comma goes before each element but the first, so an empty list gives [] and
                // none trails.
                if (i > 0) out += ',';
                Append(list[i], out);
            }
            out += ']';
        }
        void operator()(const JsonData::Map& map) const {
            out += '{';
            for (std::size_t i = 0; i < map.size(); ++i) {
                if (i > 0) out += ',';
                out += '"';
                out += map[i].first;
                out += "\":";
                Append(map[i].second, out);
            }
            out += '}';
        }
    };
    std::visit(Visitor{out}, data.value);
}

}  // namespace

std::string Utilities::ConvertToJsonString(const JsonData& data) {
    std::string out;
    Append(data, out);
    return out;
}

}  // namespace tilvora
