#pragma once
// The play record of one level: which words are found, what stands on each
// position and which hint letters were revealed. The game manager owns every
// record (as GameManager::BoardState); the letter board and the word grid read
// it and keep no copy.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/tile_state.h"

namespace tilvora {

class WordBoard;

struct BoardState {
    using TileState = tilvora::TileState;
    // (word index into `words`, letter position within that word), both from 0.
    using HintLetter = std::pair<std::int32_t, std::int32_t>;

    std::string language;  // the selected language when the record was made
    std::string wordBoardId;
    std::int32_t wordBoardSize = 0;
    std::vector<std::u16string> words;  // board-file order
    std::vector<bool> foundWords;       // one per word
    std::vector<TileState> tileStates;  // position = row * wordBoardSize + column
    std::vector<char16_t> tileLetters;  // 0 where the position has no letter
    std::int32_t nextHintIndex = 0;
    std::vector<HintLetter> hintLettersShown;  // in the order of revealing
};

// The record of a level started afresh on `board`: no word found, every lettered
// position UsedButNotFound with its letter, every other NotUsed with letter 0, no
// revealed letters. The game, the content check and its trace replay all start here.
BoardState NewBoardState(const WordBoard& board, std::string language);

// True when `hint` names a letter of one of the record's words, so the word grid can
// show it.
bool NamesALetter(const BoardState& state, const BoardState::HintLetter& hint);

}  // namespace tilvora
