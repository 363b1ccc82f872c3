#pragma once
// Whether a board is fit to ship: its words are spelled on its letters along
// chains of neighbouring positions that use every letter once, and a player
// who traces the words along those chains is never turned back by the
// acceptance rule, whatever order the words are found in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/word_board.h"

namespace tilvora {

// Per word, its positions in tracing order.
using WordChains = std::vector<std::vector<int>>;

inline constexpr int kMaxBoardWords = 12;
inline constexpr int kAllOrdersUpTo = 6;
inline constexpr int kRandomOrders = 2000;

// What makes a list of words unfit for any board, whatever its letters: more than
// kMaxBoardWords words, an empty word, a word holding a separator of the board file,
// or a word listed twice. Nothing when the list is fit.
std::optional<std::string> FindWordListProblem(const std::vector<std::u16string>& words);

// FNV-1a (32 bits) of the bytes of `text`. Seeds derive from board ids through it, so
// a board is checked, and built, the same way on every machine.
std::uint32_t Fnv1a32(std::string_view text);

// Exact search for chains that spell every word, each lettered position used
// by exactly one word. The first such set found, or nothing.
std::optional<WordChains> FindWordChains(const WordBoard& board);

struct RejectedOrder {
    std::vector<int> order;  // word indexes in finding order, up to the rejected word
};

// Plays the words along `chains` in every order (up to kAllOrdersUpTo words)
// or in `randomOrders` orders drawn from `seed`, and returns the first order in
// which the acceptance rule takes a word back.
std::optional<RejectedOrder> FindRejectedOrder(const WordBoard& board, const WordChains& chains,
                                               std::uint32_t seed, int randomOrders = kRandomOrders);

// Everything above plus the structural rules; nothing when the board is fit,
// otherwise the first reason it is not.
std::optional<std::string> CheckShippableBoard(const WordBoard& board);

}  // namespace tilvora
