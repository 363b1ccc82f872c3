#pragma once
// Laying a word list onto a board: pick the shape from the letter total, then
// a randomised depth-first search with full backtracking that lays the first
// word anywhere and fills the regions left over with the remaining words.
// Runs on the board's own worker thread; touches only that board.
#include <string>
#include <vector>

#include "board/word_board.h"

namespace tilvora::generation {

// Sizes the board, searches, and publishes DoneSuccess or DoneFailed as the
// last write to the board. A board whose stop was requested gets no final
// state. The board's rand is created from randSeed when absent.
void ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words);

bool CompleteBoard(WordBoard& board, int extraTilesToPick, const std::vector<std::u16string>& words);
bool PlaceLetters(WordBoard& board, const std::vector<int>& validIndexes, const std::vector<std::u16string>& words,
                  int letterIndex, int lastPlacedIndex);
std::vector<int> GetPossibleLetterPositions(const WordBoard& board, const std::vector<int>& validIndexes,
                                            int fromTile);
bool FillRestOfWords(WordBoard& board, const std::vector<int>& validIndexes,
                     const std::vector<std::u16string>& words);

// True once the search must unwind: a stop was requested or the step limit is spent.
bool Halted(const WordBoard& board);

}  // namespace tilvora::generation
