/*
 * Decides whether the unfound words of a board can still be laid out on its free letters.
 * CheckBoard takes its word orders from a cache that is filled once, and for each order places the
 * words one after another; CheckForWord traces each letter by letter, and the shared `used` marks
 * keep a letter from being taken twice. A placed word is not moved again to make room for a later
 * one: another order or the other pass is the only second chance. EnterTracedWord builds on the
 * verdict by changing the record first, asking, and undoing the change on a no.
 */
#include "board/acceptance.h"

#include <algorithm>
#include <array>

namespace tilvora {
namespace {

// The orders tried for 6 to 12 words, index 0 = 6 words. For 6 to 9 words the
// first two are both the identity order.
const std::vector<std::vector<WordOrder>>& FixedOrders() {
    // The numbers are indexes into the word list, so the verdict can depend on the sequence in
    // which a board lists its words. One order that places everything is enough; the sequence of
    // the rows therefore affects only the time taken, while removing an order that has no twin can
    // turn an accepted word into a rejected one.
    static const std::vector<std::vector<WordOrder>> orders = {
    // 6 words, 14 orders
    {
        {0, 1, 2, 3, 4, 5},
        {0, 1, 2, 3, 4, 5},
        {1, 2, 0, 4, 5, 3},
        {1, 4, 0, 3, 2, 5},
        {2, 1, 0, 3, 5, 4},
        {2, 0, 1, 3, 4, 5},
        {3, 2, 1, 0, 4, 5},
        {2, 3, 0, 4, 5, 1},
        {3, 1, 0, 4, 5, 2},
        {4, 3, 2, 1, 0, 5},
        {4, 2, 1, 3, 0, 5},
        {4, 3, 0, 1, 2, 5},
        {5, 4, 3, 2, 1, 0},
        {5, 4, 0, 2, 1, 3},
    },
    // 7 words, 17 orders
    {
        {0, 1, 2, 3, 4, 5, 6},
        {0, 1, 2, 3, 4, 5, 6},
        {1, 2, 0, 3, 4, 5, 6},
        {1, 4, 0, 3, 2, 5, 6},
        {2, 1, 0, 3, 4, 5, 6},
        {2, 0, 1, 3, 4, 6, 5},
        {3, 1, 0, 4, 5, 6, 2},
        {2, 3, 0, 1, 4, 5, 6},
        {3, 1, 0, 2, 4, 5, 6},
        {4, 3, 2, 6, 1, 0, 5},
        {4, 2, 1, 3, 0, 5, 6},
        {4, 0, 1, 2, 5, 6, 3},
        {5, 4, 3, 2, 1, 0, 6},
        {5, 4, 0, 2, 1, 3, 6},
        {6, 5, 4, 3, 2, 1, 0},
        {6, 2, 4, 3, 5, 1, 0},
        {6, 2, 0, 3, 5, 1, 4},
    },
    // 8 words, 20 orders
    {
        {0, 1, 2, 3, 4, 5, 6, 7},
        {0, 1, 2, 3, 4, 5, 6, 7},
        {1, 2, 3, 4, 5, 6, 7, 0},
        {1, 4, 0, 3, 5, 6, 7, 2},
        {2, 1, 0, 3, 4, 5, 6, 7},
        {2, 0, 1, 4, 5, 6, 7, 3},
        {3, 2, 1, 0, 4, 5, 6, 7},
        {2, 3, 0, 7, 1, 5, 6, 4},
        {3, 1, 0, 2, 4, 5, 6, 7},
        {4, 3, 2, 1, 0, 5, 6, 7},
        {4, 2, 1, 3, 0, 5, 6, 7},
        {4, 3, 0, 1, 2, 5, 7, 6},
        {5, 4, 3, 2, 1, 0, 6, 7},
        {5, 4, 0, 2, 1, 3, 6, 7},
        {6, 5, 4, 3, 2, 1, 0, 7},
        {6, 2, 4, 3, 5, 1, 0, 7},
        {6, 2, 0, 3, 5, 1, 4, 7},
        {7, 6, 2, 0, 3, 5, 1, 4},
        {7, 3, 4, 0, 2, 6, 5, 1},
        {7, 5, 6, 0, 3, 2, 1, 4},
    },
    // 9 words, 20 orders
    {
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {8, 1, 2, 0, 3, 4, 5, 6, 7},
        {8, 0, 3, 2, 5, 1, 4, 6, 7},
        {2, 1, 8, 0, 6, 7, 3, 4, 5},
        {2, 0, 1, 8, 3, 4, 5, 6, 7},
        {3, 2, 1, 5, 6, 7, 0, 8, 4},
        {2, 3, 0, 7, 1, 4, 8, 5, 6},
        {3, 1, 0, 2, 4, 5, 8, 6, 7},
        {4, 3, 2, 1, 0, 5, 6, 8, 7},
        {4, 2, 1, 3, 0, 5, 6, 7, 8},
        {4, 3, 0, 1, 2, 8, 5, 6, 7},
        {5, 4, 3, 1, 8, 0, 6, 7, 2},
        {5, 4, 0, 8, 2, 1, 3, 6, 7},
        {6, 8, 5, 4, 7, 3, 2, 1, 0},
        {8, 6, 2, 4, 3, 5, 1, 0, 7},
        {8, 6, 2, 0, 3, 5, 1, 4, 7},
        {7, 8, 6, 2, 0, 3, 5, 1, 4},
        {7, 3, 8, 4, 0, 2, 6, 5, 1},
        {8, 7, 5, 6, 0, 3, 2, 1, 4},
    },
    // 10 words, 20 orders
    {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {9, 0, 1, 2, 3, 4, 5, 6, 7, 8},
        {9, 8, 1, 2, 0, 3, 4, 5, 6, 7},
        {8, 1, 9, 4, 0, 3, 2, 5, 6, 7},
        {2, 1, 8, 9, 0, 3, 4, 5, 6, 7},
        {2, 0, 1, 8, 9, 3, 4, 7, 5, 6},
        {3, 2, 1, 0, 8, 9, 4, 5, 6, 7},
        {2, 3, 0, 1, 4, 8, 6, 7, 9, 5},
        {3, 1, 0, 2, 4, 5, 8, 9, 6, 7},
        {4, 3, 2, 1, 0, 5, 6, 8, 9, 7},
        {4, 2, 1, 3, 0, 5, 6, 9, 7, 8},
        {4, 3, 0, 1, 2, 8, 5, 6, 9, 7},
        {5, 4, 3, 2, 1, 8, 0, 6, 7, 9},
        {9, 5, 4, 8, 2, 1, 3, 6, 7, 0},
        {6, 9, 8, 5, 4, 3, 2, 1, 0, 7},
        {8, 6, 9, 2, 4, 3, 5, 1, 0, 7},
        {8, 6, 2, 9, 0, 3, 5, 1, 4, 7},
        {7, 8, 6, 2, 9, 0, 3, 5, 1, 4},
        {7, 3, 8, 4, 0, 9, 2, 6, 5, 1},
        {8, 7, 5, 6, 0, 3, 9, 2, 1, 4},
    },
    // 11 words, 20 orders
    {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10},
        {9, 8, 1, 2, 0, 3, 4, 5, 6, 7, 10},
        {8, 1, 9, 4, 0, 3, 2, 5, 6, 10, 7},
        {2, 1, 8, 9, 0, 3, 4, 5, 10, 7, 6},
        {10, 2, 0, 1, 8, 9, 3, 4, 5, 6, 7},
        {3, 2, 1, 0, 8, 9, 5, 10, 6, 7, 4},
        {2, 3, 0, 1, 4, 8, 9, 10, 5, 6, 7},
        {3, 1, 0, 2, 4, 5, 8, 9, 10, 6, 7},
        {4, 3, 2, 1, 0, 5, 6, 8, 9, 10, 7},
        {4, 2, 1, 3, 0, 5, 6, 9, 7, 10, 8},
        {4, 3, 0, 1, 2, 8, 5, 10, 6, 9, 7},
        {5, 4, 3, 2, 1, 8, 0, 6, 10, 7, 9},
        {9, 5, 4, 0, 8, 2, 1, 3, 6, 10, 7},
        {6, 9, 8, 5, 4, 3, 2, 1, 10, 0, 7},
        {8, 10, 6, 9, 2, 4, 3, 5, 1, 0, 7},
        {8, 6, 2, 9, 0, 3, 5, 1, 4, 10, 7},
        {7, 8, 6, 2, 9, 0, 3, 5, 1, 10, 4},
        {7, 3, 8, 4, 0, 9, 2, 6, 5, 10, 1},
        {10, 8, 7, 5, 6, 0, 3, 9, 2, 1, 4},
    },
    // 12 words, 20 orders
    {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11},
        {9, 8, 1, 2, 0, 3, 4, 5, 6, 7, 10, 11},
        {11, 8, 1, 9, 4, 0, 3, 2, 5, 6, 10, 7},
        {11, 2, 1, 8, 9, 0, 3, 4, 5, 6, 10, 7},
        {10, 2, 11, 0, 1, 8, 7, 9, 3, 4, 5, 6},
        {3, 2, 1, 0, 11, 8, 9, 4, 5, 10, 6, 7},
        {2, 3, 0, 1, 4, 11, 8, 9, 10, 5, 6, 7},
        {3, 1, 0, 2, 5, 11, 8, 9, 10, 6, 7, 4},
        {4, 3, 2, 1, 0, 5, 6, 11, 8, 9, 10, 7},
        {4, 2, 1, 3, 0, 5, 6, 9, 11, 7, 10, 8},
        {4, 3, 0, 1, 2, 8, 5, 11, 10, 6, 9, 7},
        {5, 4, 3, 2, 1, 8, 0, 6, 11, 10, 7, 9},
        {9, 5, 4, 0, 8, 2, 1, 11, 3, 6, 10, 7},
        {6, 9, 8, 5, 4, 11, 1, 10, 0, 7, 3, 2},
        {8, 10, 6, 9, 2, 4, 3, 11, 5, 1, 0, 7},
        {8, 6, 2, 9, 0, 3, 5, 1, 4, 11, 10, 7},
        {7, 8, 6, 2, 9, 0, 3, 5, 1, 10, 11, 4},
        {7, 3, 8, 4, 0, 9, 2, 6, 5, 10, 11, 1},
        {10, 8, 7, 5, 6, 0, 3, 9, 11, 2, 1, 4},
    },
    };
    return orders;
}

}  // namespace

// Keeps references and spans and copies no data, so the caller's vectors and arrays must outlive
// the rule object.
AcceptanceRule::AcceptanceRule(const std::vector<std::u16string>& words, const std::vector<bool>& foundWords,
                               std::span<const TileState> tileStates, std::span<const char16_t> tileLetters,
                               std::int32_t wordBoardSize)
    : words_(words), foundWords_(foundWords), tileStates_(tileStates), tileLetters_(tileLetters),
      size_(wordBoardSize) {}

// A position is free for a letter when it lies on the board, its tile is still unfound, it carries
// that very letter and the current attempt has not taken it. The range tests come first because
// the later ones index with p. tileLetters_ has no test of its own, since CheckBoard sizes `used`
// from it.
bool AcceptanceRule::Available(std::int32_t position, const std::vector<bool>& used, char16_t letter) const {
    const auto p = static_cast<std::size_t>(position);
    return position >= 0 && p < used.size() && p < tileStates_.size() &&
           tileStates_[p] == TileState::UsedButNotFound && tileLetters_[p] == letter && !used[p];
}

// Stops at the first order that places everything. Without words there is one empty order, so the
// answer is true; with more than 12 words there is no order at all, so the answer is false even
// when every word is found.
bool AcceptanceRule::CheckBoard() const {
    const int n = static_cast<int>(words_.size());
    const std::vector<WordOrder>& orders = WordOrders(n);
    const std::size_t positions = tileLetters_.size();
    // Start positions are scanned upwards in both passes. Only the neighbour scan differs, and
    // with it which of several possible traces of a word is met first and kept.
    for (int pass = 0; pass < 2; ++pass) {
        const bool goReverse = pass == 0;
        for (const WordOrder& order : orders) {
            std::vector<bool> used(positions, false);
            // Each order starts from fresh marks, so letters taken by an order that failed do not
            // block the next one.
            for (std::size_t p = 0; p < positions && p < tileStates_.size(); ++p)
                used[p] = tileStates_[p] == TileState::Found;
            bool placedAll = true;
            for (int w : order) {
                const auto wi = static_cast<std::size_t>(w);
                // A found word needs no letters and is passed over. If foundWords_ is shorter than
                // the word list, the words beyond its end count as unfound.
                if (wi < foundWords_.size() && foundWords_[wi]) continue;
                const std::u16string& word = words_[wi];
                // An empty word has nothing to trace.
                if (word.empty()) continue;
                bool placed = false;
                for (std::size_t p = 0; p < positions && !placed; ++p) {
                    const auto position = static_cast<std::int32_t>(p);
                    // On success the word's letters stay marked in `used`, which stops the
                    // following words from sharing them. A failed trace leaves the marks as they
                    // were, so the next start position can be tried straight away.
                    if (Available(position, used, word[0]) &&
                        CheckForWord(used, std::u16string_view(word).substr(1), position, goReverse))
                        placed = true;
                }
                if (!placed) {
                    placedAll = false;
                    break;
                }
            }
            if (placedAll) return true;
        }
    }
    return false;
}

// Depth-first search with one call per letter: it takes fromIndex, then seeks the first letter of
// `word` among the neighbours and recurses with the rest. The caller must have checked that
// fromIndex is available. The direction flips at each step: for "CAT" started with goReverse true,
// the A is sought from the highest neighbour down and the T from the lowest up.
bool AcceptanceRule::CheckForWord(std::vector<bool>& used, std::u16string_view word, std::int32_t fromIndex,
                                  bool goReverse) const {
    // Marking before the scan also rules out the tile itself, which lies inside the scanned
    // square.
    used[static_cast<std::size_t>(fromIndex)] = true;
    if (word.empty()) return true;
    // Guards the division below; without a positive size only one-letter words can be placed.
    if (size_ > 0) {
        const std::int32_t row = fromIndex / size_;
        const std::int32_t column = fromIndex % size_;
        // The clamping keeps a trace from wrapping round an edge. At size 4, position 3 is row 0,
        // column 3, so rows 0 to 1 and columns 2 to 3 are scanned: 2, 6 and 7 are candidates, 4 is
        // not.
        const std::int32_t rowLow = std::max(0, row - 1), rowHigh = std::min(size_ - 1, row + 1);
        const std::int32_t colLow = std::max(0, column - 1), colHigh = std::min(size_ - 1, column + 1);
        const std::int32_t rowStep = goReverse ? -1 : 1;
        // Testing both bounds lets the same loop run in either direction.
        for (std::int32_t r = goReverse ? rowHigh : rowLow; r >= rowLow && r <= rowHigh; r += rowStep) {
            for (std::int32_t c = goReverse ? colHigh : colLow; c >= colLow && c <= colHigh; c += rowStep) {
                const std::int32_t q = r * size_ + c;
                if (Available(q, used, word[0]) && CheckForWord(used, word.substr(1), q, !goReverse)) return true;
            }
        }
    }
    // A dead end gives the tile back, so that another path can still use it.
    used[static_cast<std::size_t>(fromIndex)] = false;
    return false;
}

// Appends to `result` and leaves it unchanged for sizes outside 0 to 12. `arr` must hold `size`
// elements up to 5; the fixed lists ignore it.
void AcceptanceRule::retrievePermutatedArrays(std::vector<int> arr, int size, std::vector<WordOrder>& result) {
    if (size >= 0 && size <= 5) {
        PermuteHelper(arr, 0, result);
    } else if (size >= 6 && size <= 12) {
        for (const WordOrder& order : FixedOrders()[static_cast<std::size_t>(size - 6)]) result.push_back(order);
    }
}

// Brings each remaining element to `index` in turn and permutes what follows, so {0, 1, 2} yields
// 012, 021, 102, 120, 210, 201.
void AcceptanceRule::PermuteHelper(std::vector<int>& arr, int index, std::vector<WordOrder>& returnResult) {
    const int length = static_cast<int>(arr.size());
    if (index >= length - 1) {
        // The call for the last element does not return here: it recurses once more with the same
        // arrangement, and the lookup keeps that from being stored twice. An empty array is stored
        // as one empty order.
        if (!listContainsArray(returnResult, arr)) returnResult.push_back(arr);
    }
    for (int i = index; i < length; ++i) {
        std::swap(arr[static_cast<std::size_t>(index)], arr[static_cast<std::size_t>(i)]);
        PermuteHelper(arr, index + 1, returnResult);
        // Undoes the swap, so that the next element is exchanged into the arrangement this call
        // was given.
        std::swap(arr[static_cast<std::size_t>(index)], arr[static_cast<std::size_t>(i)]);
    }
}

bool AcceptanceRule::listContainsArray(const std::vector<WordOrder>& returnResult, const std::vector<int>& arr) {
    return std::find(returnResult.begin(), returnResult.end(), arr) != returnResult.end();
}

// The first call builds the lists for all sizes from 0 to 12. The references returned stay valid
// afterwards, as both the cache and the empty list are static.
const std::vector<WordOrder>& AcceptanceRule::WordOrders(int size) {
    static const std::array<std::vector<WordOrder>, 13> cache = [] {
        std::array<std::vector<WordOrder>, 13> all;
        for (int n = 0; n <= 12; ++n) {
            std::vector<int> arr(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) arr[static_cast<std::size_t>(i)] = i;
            retrievePermutatedArrays(arr, n, all[static_cast<std::size_t>(n)]);
        }
        return all;
    }();
    static const std::vector<WordOrder> none;
    if (size < 0 || size > 12) return none;
    return cache[static_cast<std::size_t>(size)];
}

bool CheckBoard(const std::vector<std::u16string>& words, const std::vector<bool>& foundWords,
                std::span<const TileState> tileStates, std::span<const char16_t> tileLetters,
                std::int32_t wordBoardSize) {
    return AcceptanceRule(words, foundWords, tileStates, tileLetters, wordBoardSize).CheckBoard();
}

bool CheckBoard(const BoardState& state) {
    return CheckBoard(state.words, state.foundWords, state.tileStates, state.tileLetters, state.wordBoardSize);
}

// The undo writes fixed values, not saved ones, so the word and its positions must be unfound on
// entry.
bool EnterTracedWord(BoardState& state, const std::u16string& word, const std::vector<int>& positions) {
    auto mark = [&](bool found) {
        for (int p : positions)
            state.tileStates[static_cast<std::size_t>(p)] = found ? TileState::Found : TileState::UsedButNotFound;
        // Equal entries change together, so a word listed twice is found, or taken back, as a
        // whole.
        for (std::size_t i = 0; i < state.words.size(); ++i)
            if (state.words[i] == word) state.foundWords[i] = found;
    };
    mark(true);
    // The word must already be marked here: the question is whether the others fit on what remains
    // without it.
    const bool accepted = CheckBoard(state);
    if (!accepted) mark(false);
    return accepted;
}

}  // namespace tilvora
