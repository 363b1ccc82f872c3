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

// The save file keeps board text (ids, words, letters) as the text between two double
// quotes, unchanged and without escapes: a double quote would end it early, and a
// control character (the zero character marks a position without a letter) or half of
// a character beyond 16 bits would not read back as it was. The position of the first
// such character of `text`, or nothing.
std::optional<std::size_t> FindSaveUnsafeCharacter(std::u16string_view text);
// "a double quote", "the control character U+0009", "half of a character beyond 16 bits
// (U+D83D)": the character at `at` of `text` for a message.
std::string DescribeSaveUnsafeCharacter(std::u16string_view text, std::size_t at);
// `text` with every save-unsafe character shown as <U+XXXX>, for a message.
std::string PrintableText(std::u16string_view text);

struct WordBoardParse {
    std::optional<WordBoard> board;  // set when the text is a usable board
    std::string error;               // why it was refused otherwise
};

// Pure: turns board-file text into a board or says why it cannot. A board
// whose tile count is not size x size is refused, since play indexes tiles by
// row * size + column; so is one whose id, words or letters the save file cannot
// hold (see FindSaveUnsafeCharacter).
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
