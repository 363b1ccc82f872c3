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

}  // namespace tilvora
