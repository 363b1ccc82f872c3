/*
 * Builds a level's fresh play record from its board and checks hint letters against such a record;
 * each tile adds one entry to both the state list and the letter list, so the two share the
 * board's positions.
 */
#include "board/board_state.h"

#include "board/word_board.h"

namespace tilvora {

BoardState NewBoardState(const WordBoard& board, std::string language) {
    BoardState state;
    state.wordBoardId = board.id;
    state.wordBoardSize = board.size;
    state.words = board.words;
    state.nextHintIndex = 0;
    state.language = std::move(language);
    state.foundWords.assign(board.words.size(), false);
    state.tileStates.reserve(board.wordTiles.size());
    state.tileLetters.reserve(board.wordTiles.size());
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        if (tile.hasLetter) {
            state.tileLetters.push_back(tile.letter);
            state.tileStates.push_back(TileState::UsedButNotFound);
        } else {
            state.tileLetters.push_back(0);
            state.tileStates.push_back(TileState::NotUsed);
        }
    }
    return state;
}

// The word index is tested first because it selects the word whose length bounds the letter index:
// with the single word CAT, (0, 2) passes while (0, 3) and (1, 0) do not.
bool NamesALetter(const BoardState& state, const BoardState::HintLetter& hint) {
    const auto [wordIndex, letterIndex] = hint;
    return wordIndex >= 0 && wordIndex < static_cast<std::int32_t>(state.words.size()) && letterIndex >= 0 &&
           letterIndex < static_cast<std::int32_t>(state.words[static_cast<std::size_t>(wordIndex)].size());
}

}  // namespace tilvora
