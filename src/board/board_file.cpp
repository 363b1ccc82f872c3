/*
 * Reads and writes the one-line text form of a board: id, size, words and tiles, separated by
 * commas. ParseWordBoard checks each field in turn and fills in the board only when all of them
 * pass; otherwise it returns the first error. ReadWordBoard turns that error into a log line, and
 * FormatWordBoard produces the same layout again. The character helpers find what the save file
 * cannot hold and make it visible in messages.
 */
#include "board/board_file.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"

namespace tilvora {
namespace {

// Takes no account of the locale and, unlike std::isspace, accepts negative char values, which
// UTF-8 bytes can be.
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
    // A sign alone is not a number.
    if (b == e) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Allows one more than the largest positive value, so that "-2147483648" gets through; the
        // range check after the sign is applied refuses 2147483648 itself. Stopping here also
        // keeps the 64-bit value from overflowing on long input.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// At least four capital hex digits: a tab gives U+0009.
std::string CodePoint(char16_t c) { return fmt::format("U+{:04X}", static_cast<unsigned>(c)); }

}  // namespace

// Returns the index of the first double quote, control character or unpaired surrogate, or nothing
// when there is none.
std::optional<std::size_t> FindSaveUnsafeCharacter(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A low surrogate seen here has no partner, because the second half of a proper pair is
        // skipped below.
        if (c == u'"' || IsControl(c) || IsLowSurrogate(c)) return i;
        if (IsHighSurrogate(c)) {
            if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                ++i;  // a whole character beyond 16 bits
                continue;
            }
            return i;
        }
    }
    return std::nullopt;
}

// `at` must be an index found by FindSaveUnsafeCharacter: whatever is neither a quote nor a
// control character is described as half a character.
std::string DescribeSaveUnsafeCharacter(std::u16string_view text, std::size_t at) {
    const char16_t c = text[at];
    if (c == u'"') return "a double quote";
    if (IsControl(c)) return "the control character " + CodePoint(c);
    return "half of a character beyond 16 bits (" + CodePoint(c) + ")";
}

// Copies the stretches between unsafe characters and writes each of those visibly: a quote becomes
// \" and a tab <U+0009>. Cutting just after an unsafe character never splits a valid pair, since
// the search steps over pairs whole.
std::string PrintableText(std::u16string_view text) {
    std::string out;
    for (std::size_t from = 0; from < text.size();) {
        const std::optional<std::size_t> at = FindSaveUnsafeCharacter(text.substr(from));
        if (!at) {
            out += ToUtf8(text.substr(from));
            break;
        }
        out += ToUtf8(text.substr(from, *at));
        const char16_t c = text[from + *at];
        out += c == u'"' ? std::string("\\\"") : "<" + CodePoint(c) + ">";
        from += *at + 1;
    }
    return out;
}

// Spaces are replaced in the finished id, so "Easy Words" with index 3 gives "Easy_Words_3".
std::string FormatBoardId(std::string_view category, int index) {
    std::string id = Format("{0}_{1}", std::string(category), std::to_string(index));
    for (char& c : id)
        if (c == ' ') c = '_';
    return id;
}

WordBoardParse ParseWordBoard(std::string_view text) {
    WordBoardParse result;
    const std::vector<std::string> fields = Split(text, ',');
    // Fields after the fourth are ignored.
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
    // Tiles are counted in 16-bit units, three per tile: the used flag, the letter flag and the
    // letter. "11A" is a used tile with the letter A.
    const std::u16string tiles = ToUtf16(fields[3]);
    const std::size_t tileCount = tiles.size() / 3;  // a trailing line break is left over
    // Multiplied in 64 bits, because a size such as 50000 squares to 2500000000, beyond a 32-bit
    // integer.
    const std::int64_t expected = static_cast<std::int64_t>(*size) * *size;
    if (static_cast<std::int64_t>(tileCount) != expected) {
        result.error = Format("{0} tiles for a board of size {1} (expected {2})", std::to_string(tileCount),
                              std::to_string(*size), std::to_string(expected));
        return result;
    }

    // What the save file cannot hold would come back changed, or make the whole file unreadable.
    auto unsafe = [](std::u16string_view piece) -> std::optional<std::string> {
        if (std::optional<std::size_t> at = FindSaveUnsafeCharacter(piece))
            return DescribeSaveUnsafeCharacter(piece, *at) + ", which the save file cannot hold";
        return std::nullopt;
    };
    if (auto why = unsafe(ToUtf16(fields[0]))) {
        result.error = Format("the board id \"{0}\" holds {1}", PrintableText(ToUtf16(fields[0])), *why);
        return result;
    }
    for (const std::string& word : Split(fields[2], '_')) {
        if (auto why = unsafe(ToUtf16(word))) {
            result.error = Format("the word \"{0}\" holds {1}", PrintableText(ToUtf16(word)), *why);
            return result;
        }
    }
    for (std::size_t i = 0; i < tileCount; ++i) {
        if (tiles[3 * i + 1] != u'1') continue;  // no letter in play
        // A tile has room for one unit only, so a character beyond 16 bits cannot be a letter and
        // is reported as half of one.
        const std::u16string_view letter(&tiles[3 * i + 2], 1);
        if (auto why = unsafe(letter)) {
            result.error = Format("the letter of tile {0} is {1}", std::to_string(i), *why);
            return result;
        }
    }

    // Built only after every check, so a failed parse never hands out a partly filled board.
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
        log::Error(log::kNoTag, "Board file \"{}\" is malformed: {}.", source, parse.error);
        return std::nullopt;
    }
    return std::move(parse.board);
}

// Nothing is escaped: a comma in a field or an underscore in a word would be read back as a
// separator.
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
        // A tile without a letter is written with 0 in its place, whatever the field holds, so
        // every tile keeps its three units: "11A000" is a lettered tile followed by an empty one.
        tiles += tile.hasLetter ? tile.letter : u'0';
    }
    out += ToUtf8(tiles);
    return out;
}

void SaveWordBoard(const WordBoard& wordBoard, std::string_view /*directoryInResources*/) {
    if (wordBoard.id.starts_with("Colors"))
        log::Error("Utilities", "WordBoards can only be saved in the development editor.");
}

}  // namespace tilvora
