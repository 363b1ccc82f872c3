#pragma once
// The acceptance rule of a found word: can the words still unfound be traced
// on the letters still on the board? A bounded greedy search over fixed word
// orders, in two passes that differ in the direction neighbours are tried.
// It may reject a word that some other placement would have allowed; levels
// are checked against this very rule by the content tool.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/tile_state.h"

namespace tilvora {

using WordOrder = std::vector<int>;

class AcceptanceRule {
public:
    // Views of one level's state; all spans cover the board's positions.
    AcceptanceRule(const std::vector<std::u16string>& words, const std::vector<bool>& foundWords,
                   std::span<const TileState> tileStates, std::span<const char16_t> tileLetters,
                   std::int32_t wordBoardSize);

    // True when some order places every unfound word.
    bool CheckBoard() const;

    // Traces the rest of a word (`word` without its first letter) from
    // fromIndex through free neighbours; on failure it leaves no marks.
    bool CheckForWord(std::vector<bool>& used, std::u16string_view word, std::int32_t fromIndex,
                      bool goReverse) const;

    // The word orders tried for `size` words: every permutation up to 5, the
    // fixed lists for 6 to 12, none beyond.
    static void retrievePermutatedArrays(std::vector<int> arr, int size, std::vector<WordOrder>& result);
    static void PermuteHelper(std::vector<int>& arr, int index, std::vector<WordOrder>& returnResult);
    static bool listContainsArray(const std::vector<WordOrder>& returnResult, const std::vector<int>& arr);

    // retrievePermutatedArrays for 0 .. size-1, computed once per size.
    static const std::vector<WordOrder>& WordOrders(int size);

private:
    bool Available(std::int32_t position, const std::vector<bool>& used, char16_t letter) const;

    const std::vector<std::u16string>& words_;
    const std::vector<bool>& foundWords_;
    std::span<const TileState> tileStates_;
    std::span<const char16_t> tileLetters_;
    std::int32_t size_;
};

bool CheckBoard(const std::vector<std::u16string>& words, const std::vector<bool>& foundWords,
                std::span<const TileState> tileStates, std::span<const char16_t> tileLetters,
                std::int32_t wordBoardSize);
bool CheckBoard(const BoardState& state);

// The word-found flow on the record alone: marks `positions` Found and every entry
// equal to `word` found, asks CheckBoard, and on a reject puts both back. Positions
// must lie on the board.
bool EnterTracedWord(BoardState& state, const std::u16string& word, const std::vector<int>& positions);

}  // namespace tilvora
