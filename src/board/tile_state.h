#pragma once
// The play state of one board position, shared by the game manager's board
// state and the acceptance rule of a found word.
#include <cstdint>

namespace tilvora {

enum class TileState : std::int32_t {
    NotUsed = 0,          // no letter stands here
    Found = 1,            // the letter belongs to a found word
    UsedButNotFound = 2,  // a letter still on the board
};

}  // namespace tilvora
