/*
 * Checks a board before release, in steps that build on each other: structure and word list,
 * letter count, an exact search for word chains, then a replay of finding orders against the
 * acceptance rule. Unlike that rule, ChainSearch backtracks across words, so it finds a layout
 * whenever one exists. Replay then marks words along those chains and asks CheckBoard after each
 * one. The random orders are drawn from a seed made from the board id, which keeps the result
 * repeatable.
 */
#include "board/board_check.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_map>
#include <utility>

#include "base/text.h"
#include "board/acceptance.h"

namespace tilvora {
namespace {

// PlaceWord and Extend call each other: Extend adds one letter and, once the word is complete,
// hands over to PlaceWord for the next word. A failure there returns into Extend, which then tries
// another path for the earlier word. Run is meant to be called once, since success leaves the
// marks in used_.
class ChainSearch {
public:
    explicit ChainSearch(const WordBoard& board) : board_(board), used_(board.wordTiles.size(), false) {
        order_.resize(board.words.size());
        std::iota(order_.begin(), order_.end(), 0);
        // Long words first: they constrain the most.
        std::stable_sort(order_.begin(), order_.end(),
                         [&](int a, int b) { return Word(a).size() > Word(b).size(); });
        chains_.resize(board.words.size());
    }

    std::optional<WordChains> Run() {
        if (PlaceWord(0)) return chains_;
        return std::nullopt;
    }

private:
    const std::u16string& Word(int w) const { return board_.words[static_cast<std::size_t>(w)]; }

    // Does no range check; both callers pass only positions on the board.
    bool Free(int p, char16_t letter) const {
        const auto& tile = board_.wordTiles[static_cast<std::size_t>(p)];
        return tile.hasLetter && tile.letter == letter && !used_[static_cast<std::size_t>(p)];
    }

    bool PlaceWord(std::size_t k) {
        // Every word has its chain, and chains_ is left as it stands for Run to return.
        if (k == order_.size()) return true;
        const int w = order_[k];
        const std::u16string& word = Word(w);
        std::vector<int>& chain = chains_[static_cast<std::size_t>(w)];
        chain.clear();
        if (word.empty()) return PlaceWord(k + 1);
        for (int p = 0; p < static_cast<int>(board_.wordTiles.size()); ++p) {
            if (!Free(p, word[0])) continue;
            if (Extend(k, word, p)) return true;
        }
        return false;
    }

    // Takes position p for the next letter of the word; the caller has checked that it is free and
    // fits. Either everything after it succeeds, or the chain and the mark are put back before
    // returning false.
    bool Extend(std::size_t k, const std::u16string& word, int p) {
        std::vector<int>& chain = chains_[static_cast<std::size_t>(order_[k])];
        used_[static_cast<std::size_t>(p)] = true;
        chain.push_back(p);
        if (chain.size() == word.size()) {
            if (PlaceWord(k + 1)) return true;
        } else {
            const int size = board_.size;
            const int row = p / size, column = p % size;
            // The chain already includes p, so its length is the index of the letter to look for
            // next.
            const char16_t next = word[chain.size()];
            for (int r = std::max(0, row - 1); r <= std::min(size - 1, row + 1); ++r)
                for (int c = std::max(0, column - 1); c <= std::min(size - 1, column + 1); ++c)
                    if (Free(r * size + c, next) && Extend(k, word, r * size + c)) return true;
        }
        chain.pop_back();
        used_[static_cast<std::size_t>(p)] = false;
        return false;
    }

    const WordBoard& board_;
    std::vector<bool> used_;
    std::vector<int> order_;
    WordChains chains_;
};

// The acceptance rule's verdict after the words of `mask` were traced along their chains.
class Replay {
public:
    // Keeps a reference to the chains, which must outlive the replay and hold one entry per word.
    Replay(const WordBoard& board, const WordChains& chains) : fresh_(NewBoardState(board, {})), chains_(chains) {}

    // The state depends on which words were found, not on their order, so verdicts are remembered
    // per set. Six words have 720 orders but only 63 non-empty sets.
    bool Accepts(std::uint32_t mask) {
        auto it = memo_.find(mask);
        if (it != memo_.end()) return it->second;
        BoardState state = fresh_;
        const std::vector<std::u16string>& words = state.words;
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (!(mask & (1u << w))) continue;
            for (int p : chains_[w]) state.tileStates[static_cast<std::size_t>(p)] = TileState::Found;
            // Marks equal entries together, as EnterTracedWord does.
            for (std::size_t v = 0; v < words.size(); ++v)
                if (words[v] == words[w]) state.foundWords[v] = true;
        }
        const bool accepted = CheckBoard(state);
        memo_.emplace(mask, accepted);
        return accepted;
    }

    // The prefix of `order` up to its first rejected word, if any.
    std::optional<RejectedOrder> Play(const std::vector<int>& order) {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // For the order {2, 0, 1} the sets asked about are 4, 5 and 7. If 5 is refused, the
            // result is {2, 0}, with the refused word last.
            mask |= 1u << order[i];
            if (!Accepts(mask)) return RejectedOrder{std::vector<int>(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i) + 1)};
        }
        return std::nullopt;
    }

private:
    const BoardState fresh_;
    const WordChains& chains_;
    std::unordered_map<std::uint32_t, bool> memo_;
};

// A draw in [0, n) from a generator whose output the standard fixes, so the
// same seed checks the same orders with every standard library.
std::uint32_t Below(std::mt19937& engine, std::uint32_t n) {
    // The limit is a multiple of n, and draws at or above it are repeated so that each remainder
    // is equally likely. For n = 6 it is 4294967292, so the top four values are drawn again. n
    // must not be 0.
    const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;
    std::uint32_t v;
    do v = static_cast<std::uint32_t>(engine()); while (v >= limit);
    return v % n;
}

std::string OrderText(const WordBoard& board, const std::vector<int>& order) {
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += ' ';
        text += ToUtf8(board.words[static_cast<std::size_t>(order[i])]);
    }
    return text;
}

// The lettered positions of the board, and the letters its words need.
std::pair<std::size_t, std::size_t> LetterCounts(const WordBoard& board) {
    std::size_t letters = 0, wordLetters = 0;
    for (const auto& tile : board.wordTiles) letters += tile.hasLetter ? 1 : 0;
    // Sizes count 16-bit units, which matches one unit per tile.
    for (const auto& word : board.words) wordLetters += word.size();
    return {letters, wordLetters};
}

}  // namespace

std::uint32_t Fnv1a32(std::string_view text) {
    std::uint32_t h = 2166136261u;
    // Reading the bytes as unsigned keeps those above 0x7F from being sign-extended before the
    // xor. The multiplication wraps modulo 2^32 by design.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Reports the first problem met, counting words from 1 in the message.
std::optional<std::string> FindWordListProblem(const std::vector<std::u16string>& words) {
    if (words.size() > static_cast<std::size_t>(kMaxBoardWords))
        return Format("{0} words; a board of more than {1} can never be completed", std::to_string(words.size()),
                      std::to_string(kMaxBoardWords));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::u16string& word = words[i];
        if (word.empty()) return Format("word {0} is empty: two separators in a row", std::to_string(i + 1));
        for (char16_t bad : {u'_', u','})
            if (word.find(bad) != std::u16string::npos)
                return Format("word \"{0}\" contains \"{1}\"", ToUtf8(word), ToUtf8(bad));
        for (std::size_t j = 0; j < i; ++j)
            if (words[j] == word)
                return Format("word \"{0}\" appears twice; finding it once marks both, so the level cannot end",
                              ToUtf8(word));
    }
    return std::nullopt;
}

std::optional<WordChains> FindWordChains(const WordBoard& board) {
    // The sign test is needed on its own: cast to unsigned, -2 times -2 wraps round to 4 and would
    // match four tiles. The tile count must equal the square because the search derives rows and
    // columns from the size.
    if (board.size < 0 || board.wordTiles.size() != static_cast<std::size_t>(board.size) * static_cast<std::size_t>(board.size))
        return std::nullopt;
    // The search itself only keeps chains apart. With equal totals, separate chains must also
    // cover every letter; it also spares a search that could not meet this.
    if (const auto [letters, wordLetters] = LetterCounts(board); letters != wordLetters) return std::nullopt;
    return ChainSearch(board).Run();
}

std::optional<RejectedOrder> FindRejectedOrder(const WordBoard& board, const WordChains& chains, std::uint32_t seed,
                                               int randomOrders) {
    const int n = static_cast<int>(board.words.size());
    // The replay keys found words by bit; past 31 words the rule rejects every word anyway
    // (it tries no order beyond 12), so the first word found is the one taken back.
    if (n > 31) return RejectedOrder{{0}};
    Replay replay(board, chains);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // next_permutation visits every order only when it starts from the sorted one, which iota has
    // just produced.
    if (n <= kAllOrdersUpTo) {
        do {
            if (auto rejected = replay.Play(order)) return rejected;
        } while (std::next_permutation(order.begin(), order.end()));
        return std::nullopt;
    }
    std::mt19937 engine(seed);
    for (int k = 0; k < randomOrders; ++k) {
        // A Fisher-Yates shuffle that starts from the previous order, so each order depends on all
        // draws before it. Finding nothing here means that no drawn order was refused, not that
        // none exists.
        for (int i = n - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[Below(engine, static_cast<std::uint32_t>(i) + 1)]);
        if (auto rejected = replay.Play(order)) return rejected;
    }
    return std::nullopt;
}

std::optional<std::string> CheckShippableBoard(const WordBoard& board) {
    const std::size_t expected = board.size > 0 ? static_cast<std::size_t>(board.size) * static_cast<std::size_t>(board.size) : 0;
    if (board.size < 0 || board.wordTiles.size() != expected)
        return Format("{0} tiles for a board of size {1} (expected {2})", std::to_string(board.wordTiles.size()),
                      std::to_string(board.size), std::to_string(expected));
    if (std::optional<std::string> problem = FindWordListProblem(board.words)) return problem;
    for (const auto& tile : board.wordTiles)
        if (tile.hasLetter && tile.letter == u',') return std::string("a letter is \",\"");

    // FindWordChains makes the same comparison, but here it yields a message with both numbers.
    if (const auto [letters, wordLetters] = LetterCounts(board); letters != wordLetters)
        return Format("{0} letters on the board for {1} letters of words", std::to_string(letters),
                      std::to_string(wordLetters));

    const std::optional<WordChains> chains = FindWordChains(board);
    if (!chains) return std::string("the words cannot be traced on the letters using every letter exactly once");

    // The seed comes from the id, so renaming a board of more than six words can change which
    // orders are tried.
    if (auto rejected = FindRejectedOrder(board, *chains, Fnv1a32(board.id))) {
        const std::u16string& last = board.words[static_cast<std::size_t>(rejected->order.back())];
        return Format("finding the words in the order {0} takes \"{1}\" back", OrderText(board, rejected->order),
                      ToUtf8(last));
    }
    return std::nullopt;
}

}  // namespace tilvora
