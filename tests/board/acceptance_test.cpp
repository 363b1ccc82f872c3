#include "board/acceptance.h"

#include <numeric>

#include <gtest/gtest.h>

namespace tilvora {
namespace {

// A level in play: rows of letters ('.' = no letter) and its words, nothing found yet.
struct Level {
    Level(const std::vector<std::u16string>& rows, std::vector<std::u16string> words) {
        state.wordBoardSize = static_cast<int>(rows.size());
        for (const auto& row : rows)
            for (char16_t c : row) {
                state.tileLetters.push_back(c == u'.' ? 0 : c);
                state.tileStates.push_back(c == u'.' ? TileState::NotUsed : TileState::UsedButNotFound);
            }
        state.foundWords.assign(words.size(), false);
        state.words = std::move(words);
    }

    // Enters a traced word as the word-found flow does; a rejected word is taken back.
    bool Trace(const std::u16string& word, const std::vector<int>& positions) {
        return EnterTracedWord(state, word, positions);
    }

    BoardState state;
};

TEST(AcceptanceRule, AtCatBoardRejectsTheTraceThatStrandsTheC) {
    Level level({u"AT.", u"...", u"CAT"}, {u"AT", u"CAT"});
    EXPECT_FALSE(level.Trace(u"AT", {7, 8}));
    EXPECT_TRUE(level.Trace(u"AT", {0, 1}));
    EXPECT_TRUE(level.Trace(u"CAT", {6, 7, 8}));
}

TEST(AcceptanceRule, LastUnfoundWordIsAcceptedAtOnce) {
    Level level({u"RED", u"TAN", u"SKY"}, {u"RED", u"TAN", u"SKY"});
    EXPECT_TRUE(level.Trace(u"RED", {0, 1, 2}));
    EXPECT_TRUE(level.Trace(u"TAN", {3, 4, 5}));
    EXPECT_TRUE(level.Trace(u"SKY", {6, 7, 8}));
}

TEST(AcceptanceRule, TracesFollowDiagonalsAndSnakes) {
    // RED down the left column, then TAN and SKY weaving through the rest.
    Level level({u"RTA", u"ESN", u"DKY"}, {u"RED", u"TAN", u"SKY"});
    EXPECT_TRUE(level.Trace(u"TAN", {1, 2, 5}));
    EXPECT_TRUE(level.Trace(u"RED", {0, 3, 6}));
    EXPECT_TRUE(level.Trace(u"SKY", {4, 7, 8}));
}

TEST(AcceptanceRule, EachPassOfTheSearchPlacesBoardsTheOtherCannot) {
    // The greedy trace takes the first free neighbour it meets, so the direction it scans
    // in decides which tiles a word takes. On these boards only one direction leaves room
    // for the other word, so the rule must keep both passes to accept them.
    struct Row {
        const char* why;
        std::vector<std::u16string> rows;
        std::vector<std::u16string> words;
    };
    const Row rows[] = {
        {"only the scan from the bottom right", {u"AAB", u"BBB", u"BAB"}, {u"BBA", u"ABBBAB"}},
        {"only the scan from the bottom right", {u"ABA", u"ABA", u"BAA"}, {u"AAAABB", u"ABA"}},
        {"only the scan from the top left", {u"BAA", u"ABA", u"BBA"}, {u"AABB", u"BBAAA"}},
        {"only the scan from the top left", {u"BAA", u"AAB", u"BBB"}, {u"BBABAA", u"ABB"}},
    };
    for (const Row& row : rows) {
        Level level(row.rows, row.words);
        EXPECT_TRUE(CheckBoard(level.state)) << row.why;
    }
}

TEST(AcceptanceRule, ATileServesOneWordPerOrder) {
    // AB and CB both need the single B.
    Level level({u"AB", u"C."}, {u"AB", u"CB"});
    EXPECT_FALSE(CheckBoard(level.state));
}

TEST(AcceptanceRule, LettersCompareExactly) {
    Level level({u"ab", u".."}, {u"AB"});
    EXPECT_FALSE(CheckBoard(level.state));
}

TEST(AcceptanceRule, ThirteenWordsAreAlwaysRejected) {
    std::vector<std::u16string> words;
    std::u16string row;
    for (int i = 0; i < 13; ++i) {
        words.push_back(std::u16string(1, static_cast<char16_t>(u'A' + i)));
        row += static_cast<char16_t>(u'A' + i);
    }
    std::vector<std::u16string> rows;
    for (int r = 0; r < 4; ++r) rows.push_back(row.substr(static_cast<std::size_t>(r * 4), 4));
    rows[3].resize(4, u'.');
    Level level(rows, words);
    for (int i = 0; i < 13; ++i) EXPECT_FALSE(level.Trace(words[static_cast<std::size_t>(i)], {i}));
    // Twelve words on the same kind of board can be completed.
    words.pop_back();
    rows[3][0] = u'.';
    Level twelve(rows, words);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(twelve.Trace(words[static_cast<std::size_t>(i)], {i}));
}

TEST(AcceptanceRule, EmptyWordHasNothingToTrace) {
    Level level({u"AB", u".."}, {u"AB", u""});
    EXPECT_TRUE(CheckBoard(level.state));
}

TEST(WordOrders, ThreeWordsInSwapOrder) {
    EXPECT_EQ(AcceptanceRule::WordOrders(3),
              (std::vector<WordOrder>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}));
}

TEST(WordOrders, EveryPermutationUpToFiveThenTheFixedLists) {
    const std::size_t expected[] = {1, 1, 2, 6, 24, 120, 14, 17, 20, 20, 20, 20, 20, 0};
    for (int n = 0; n <= 13; ++n) {
        const std::vector<WordOrder>& orders = AcceptanceRule::WordOrders(n);
        EXPECT_EQ(orders.size(), expected[n]) << n << " words";
        for (const WordOrder& order : orders) {
            WordOrder sorted = order;
            std::sort(sorted.begin(), sorted.end());
            WordOrder identity(static_cast<std::size_t>(n));
            std::iota(identity.begin(), identity.end(), 0);
            EXPECT_EQ(sorted, identity) << n << " words";
        }
    }
    for (int n = 6; n <= 9; ++n) EXPECT_EQ(AcceptanceRule::WordOrders(n)[0], AcceptanceRule::WordOrders(n)[1]);
    EXPECT_EQ(AcceptanceRule::WordOrders(8)[2], (WordOrder{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(AcceptanceRule::WordOrders(12)[19], (WordOrder{10, 8, 7, 5, 6, 0, 3, 9, 11, 2, 1, 4}));
}

TEST(WordOrders, PermuteHelperSkipsOrdersAlreadyListed) {
    std::vector<WordOrder> result;
    std::vector<int> arr{0, 1};
    AcceptanceRule::PermuteHelper(arr, 0, result);
    AcceptanceRule::PermuteHelper(arr, 0, result);
    EXPECT_EQ(result, (std::vector<WordOrder>{{0, 1}, {1, 0}}));
    EXPECT_TRUE(AcceptanceRule::listContainsArray(result, {1, 0}));
    EXPECT_FALSE(AcceptanceRule::listContainsArray(result, {1, 1}));
}

}  // namespace
}  // namespace tilvora
