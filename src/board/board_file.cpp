#include "board/board_file.h"

#include <cstdint>
#include <limits>

#include "base/log.h"
#include "base/text.h"

namespace tilvora {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Decimal 32-bit integer with an optional sign and surrounding white space.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    bool negative = false;
    if (text[b] == '+' || text[b] == '-') {
        negative = text[b] == '-';
        ++b;
    }
    if (b == e) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string FormatBoardId(std::string_view category, int index) {
    std::string id = Format("{0}_{1}", std::string(category), std::to_string(index));
    for (char& c : id)
        if (c == ' ') c = '_';
    return id;
}

WordBoardParse ParseWordBoard(std::string_view text) {
    WordBoardParse result;
    const std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 4) {
        result.error = Format("expected 4 comma-separated fields, found {0}", std::to_string(fields.size()));
        return result;
    }
    const std::optional<std::int32_t> size = ParseInt32(fields[1]);
    if (!size) {
        result.error = Format("the board size \"{0}\" is not an integer", fields[1]);
        return result;
    }
    if (*size < 0) {
        result.error = Format("the board size {0} is negative", std::to_string(*size));
        return result;
    }
    const std::u16string tiles = ToUtf16(fields[3]);
    const std::size_t tileCount = tiles.size() / 3;  // a trailing line break is left over
    const std::int64_t expected = static_cast<std::int64_t>(*size) * *size;
    if (static_cast<std::int64_t>(tileCount) != expected) {
        result.error = Format("{0} tiles for a board of size {1} (expected {2})", std::to_string(tileCount),
                              std::to_string(*size), std::to_string(expected));
        return result;
    }

    WordBoard board;
    board.id = fields[0];
    board.size = *size;
    for (const std::string& word : Split(fields[2], '_')) board.words.push_back(ToUtf16(word));
    board.wordTiles.resize(tileCount);
    for (std::size_t i = 0; i < tileCount; ++i) {
        WordBoard::WordTile& tile = board.wordTiles[i];
        tile.used = tiles[3 * i] == u'1';
        tile.hasLetter = tiles[3 * i + 1] == u'1';
        tile.letter = tiles[3 * i + 2];
    }
    result.board = std::move(board);
    return result;
}

std::optional<WordBoard> ReadWordBoard(std::string_view text, std::string_view source) {
    WordBoardParse parse = ParseWordBoard(text);
    if (!parse.board) {
        log::Error(Format("Board file \"{0}\" is malformed: {1}.", std::string(source), parse.error));
        return std::nullopt;
    }
    return std::move(parse.board);
}

std::string FormatWordBoard(const WordBoard& board) {
    std::string out = board.id;
    out += ',';
    out += std::to_string(board.size);
    out += ',';
    for (std::size_t i = 0; i < board.words.size(); ++i) {
        if (i > 0) out += '_';
        out += ToUtf8(board.words[i]);
    }
    out += ',';
    std::u16string tiles;
    tiles.reserve(board.wordTiles.size() * 3);
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        tiles += tile.used ? u'1' : u'0';
        tiles += tile.hasLetter ? u'1' : u'0';
        tiles += tile.hasLetter ? tile.letter : u'0';
    }
    out += ToUtf8(tiles);
    return out;
}

void SaveWordBoard(const WordBoard& wordBoard, std::string_view /*directoryInResources*/) {
    if (wordBoard.id.starts_with("Colors"))
        log::Error("[Utilities] WordBoards can only be saved in the development editor.");
}

}  // namespace tilvora
