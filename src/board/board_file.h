#pragma once
// The board file: one line "id,size,W1_W2_...,tiles" with three characters per
// position (used, hasLetter, letter), and the board-id rule.
#include <optional>
#include <string>
#include <string_view>

#include "board/word_board.h"

namespace tilvora {

// Declared folder for boards saved during development; nothing reads it.
inline constexpr const char* BoardFilesDirectory = "TilvoraBoardFiles";

// "{category}_{index}" with every space replaced by "_": Flag Colors, 0 -> Flag_Colors_0.
std::string FormatBoardId(std::string_view category, int index);

struct WordBoardParse {
    std::optional<WordBoard> board;  // set when the text is a usable board
    std::string error;               // why it was refused otherwise
};

// Pure: turns board-file text into a board or says why it cannot. A board
// whose tile count is not size x size is refused, since play indexes tiles by
// row * size + column.
WordBoardParse ParseWordBoard(std::string_view text);

// ParseWordBoard that logs the refusal as an error naming `source`.
std::optional<WordBoard> ReadWordBoard(std::string_view text, std::string_view source);

// The board-file text of a board (no line break): used and hasLetter as "1"
// or "0", then the letter, or "0" where there is none.
std::string FormatWordBoard(const WordBoard& board);

// Development-time save: boards are written only from the development editor,
// so here it only reports that for the boards that editor would have saved.
void SaveWordBoard(const WordBoard& wordBoard, std::string_view directoryInResources);

}  // namespace tilvora
