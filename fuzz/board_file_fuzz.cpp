// Board-file text from anywhere: the parse never reads past its input, never
// hands back a board whose tile count is not size x size, and a board it accepts
// reads back the same after being written out again. Small boards also go
// through the dead-end check, which indexes tiles by row * size + column.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "board/acceptance.h"
#include "board/board_file.h"

namespace {

using tilvora::TileState;
using tilvora::WordBoard;

[[noreturn]] void Broken(const char* what) {
    __builtin_printf("board file fuzz: %s\n", what);
    std::abort();
}

bool SameTiles(const WordBoard& a, const WordBoard& b) {
    if (a.wordTiles.size() != b.wordTiles.size()) return false;
    for (std::size_t i = 0; i < a.wordTiles.size(); ++i) {
        const WordBoard::WordTile& x = a.wordTiles[i];
        const WordBoard::WordTile& y = b.wordTiles[i];
        if (x.used != y.used || x.hasLetter != y.hasLetter) return false;
        if (x.hasLetter && x.letter != y.letter) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The refusals are expected here; a log line per input would only slow the run.
    tilvora::log::SetSink([](tilvora::log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tilvora::WordBoardParse parse = tilvora::ParseWordBoard(text);
    if (!parse.board) {
        if (parse.error.empty()) Broken("a refusal without a reason");
        return 0;
    }
    const WordBoard& board = *parse.board;
    if (board.size < 0) Broken("a negative size was accepted");
    if (board.wordTiles.size() != static_cast<std::size_t>(board.size) * static_cast<std::size_t>(board.size))
        Broken("the tile count is not size x size");

    // Letters are 16-bit characters: a character beyond them in the tile field leaves half of
    // it as one tile's letter, which has no UTF-8 form of its own and is written as U+FFFD.
    // Every other board reads back as it was.
    tilvora::WordBoardParse again = tilvora::ParseWordBoard(tilvora::FormatWordBoard(board));
    if (!again.board) Broken("a written board does not read back");
    const bool halfCharacters = std::any_of(board.wordTiles.begin(), board.wordTiles.end(), [](const WordBoard::WordTile& t) {
        return t.hasLetter && t.letter >= 0xD800 && t.letter <= 0xDFFF;
    });
    if (again.board->id != board.id || again.board->size != board.size || again.board->words != board.words ||
        (!halfCharacters && !SameTiles(*again.board, board)))
        Broken("a written board reads back different");

    WordBoard copy = board.Copy();
    if (!SameTiles(copy, board)) Broken("the copy differs");

    // The check's search grows fast with board size and word count, so only boards the
    // size of the test fixtures go through it.
    if (board.size <= 3 && board.words.size() <= 4) {
        std::vector<TileState> states;
        std::vector<char16_t> letters;
        for (const WordBoard::WordTile& tile : board.wordTiles) {
            states.push_back(tile.hasLetter ? TileState::UsedButNotFound : TileState::NotUsed);
            letters.push_back(tile.hasLetter ? tile.letter : u'\0');
        }
        std::vector<bool> found(board.words.size(), false);
        (void)tilvora::CheckBoard(board.words, found, states, letters, board.size);
    }
    return 0;
}
