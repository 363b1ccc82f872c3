/*
 * Moves a hand along a chain of tiles that spells an unfound word, as a function of elapsed time.
 * Each Update first asks ShouldShow; once that fails, Hide drops the cached path. Otherwise
 * FindPath fills path_ when it is empty or belongs to another board, and the position follows from
 * the time since startMs_. WordFound stores the preference that Done reads back, which keeps
 * ShouldShow false from then on.
 */
#include "screens/teaching_hand.h"

#include <cmath>
#include <functional>

#include "board/acceptance.h"
#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/transform.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

bool TeachingHand::Done() const { return engine().preferences().GetString(kDonePreference) == "1"; }

void TeachingHand::WordFound() {
    Hide();
    // Later words stop here, so the preference is written and saved only once.
    if (Done()) return;
    engine().preferences().SetString(kDonePreference, "1");
    engine().preferences().Save();
}

void TeachingHand::Hide() {
    if (GameObject* h = hand.get()) h->SetActive(false);
    // With the path cleared, the next showing searches again and restarts its clock, so the hand
    // begins at the first tile instead of mid-way.
    path_.clear();
    startMs_ = -1;
}

bool TeachingHand::ShouldShow() {
    if (!GameManager::Exists() || !letterBoard || !hand || Done()) return false;
    GameManager* gm = GameManager::Instance();
    const BoardState* state = gm->ActiveBoardState();
    // A new player's first level: nothing completed yet and nothing found on it.
    if (!state || gm->totalCompletedLevels() > 0 || gm->AnimatingWord()) return false;
    for (bool found : state->foundWords)
        if (found) return false;
    if (!UIScreenController::Exists()) return false;
    UIScreenController* screens = UIScreenController::Instance();
    const UIScreen* current = screens->Current();
    if (!current || current->id != UIScreenController::GameScreenId || screens->isAnimating) return false;
    // A started selection makes this false, which hides the hand at the next Update; an emptied
    // selection lets it return.
    return letterBoard->selectedLetterTiles.empty();
}

// Needs an active board state and a set letterBoard, both of which ShouldShow has checked before
// Update calls this. An empty result means that no word is left or that no acceptable chain
// exists.
std::vector<int> TeachingHand::FindPath() const {
    const BoardState* state = GameManager::Instance()->ActiveBoardState();
    std::size_t wordIndex = 0;
    while (wordIndex < state->words.size() && state->foundWords[wordIndex]) ++wordIndex;
    if (wordIndex == state->words.size()) return {};
    const std::u16string& word = state->words[wordIndex];
    const LetterBoard& board = *letterBoard;
    const int size = board.currentBoardSize;
    const int count = static_cast<int>(board.letterTiles.size());
    auto free = [&](int p) {
        const LetterTile* t = board.letterTiles[static_cast<std::size_t>(p)].get();
        return t && !t->Found;
    };
    std::vector<int> chain, result;
    // Depth first; the first chain the acceptance rule takes is the one to show.
    std::function<bool()> search = [&]() {
        // A full chain is tried on a copy of the board, with its tiles and its word marked found.
        // If CheckBoard refuses that copy, returning false makes the caller pop the last tile and
        // try another, so a correctly spelled chain can still be passed over.
        if (chain.size() == word.size()) {
            BoardState after = *state;
            for (int p : chain) after.tileStates[static_cast<std::size_t>(p)] = TileState::Found;
            after.foundWords[wordIndex] = true;
            if (!CheckBoard(after)) return false;
            result = chain;
            return true;
        }
        for (int p = 0; p < count; ++p) {
            if (!free(p) || board.letterTiles[static_cast<std::size_t>(p)]->Letter != word[chain.size()]) continue;
            // A tile may serve only once in a chain, even when the word repeats its letter.
            if (std::find(chain.begin(), chain.end(), p) != chain.end()) continue;
            if (!chain.empty()) {
                const int last = chain.back();
                // Row is p / size and column is p % size, and neither may change by more than 1.
                // On a board of size 4, 5 (1,1) and 10 (2,2) touch diagonally, while 3 (0,3) and 4
                // (1,0) do not touch although their numbers are consecutive.
                if (std::abs(last / size - p / size) > 1 || std::abs(last % size - p % size) > 1) continue;
            }
            chain.push_back(p);
            if (search()) return true;
            chain.pop_back();
        }
        return false;
    };
    // A size of 0 would divide by zero in the neighbour test.
    if (size > 0) search();
    return result;
}

void TeachingHand::Update() {
    if (!ShouldShow()) {
        if (hand && hand->activeSelf()) Hide();
        return;
    }
    const std::string& id = GameManager::Instance()->ActiveBoardState()->wordBoardId;
    // The search runs over many chains, so its result is kept while the board id stays the same;
    // the clock restarts together with the path.
    if (path_.empty() || pathBoard_ != id) {
        path_ = FindPath();
        pathBoard_ = id;
        startMs_ = engine().clock().UtcMilliseconds();
    }
    if (path_.empty()) return;
    // Rest on the first tile, glide from tile to tile, rest on the last, then again.
    const double cycle = 2.0 * restMs + stepMs * static_cast<double>(path_.size() - 1);
    const double t = std::fmod(engine().clock().UtcMilliseconds() - startMs_, cycle);
    // Negative during the first rest and beyond the last index during the final one; the clamp
    // turns both into standing still. With 4 tiles and the default times a cycle is 1400 + 3 * 650
    // = 3350 ms, and t = 1675 gives 1.5, halfway between tiles 1 and 2.
    double along = (t - restMs) / stepMs;  // tiles travelled
    along = std::clamp(along, 0.0, static_cast<double>(path_.size() - 1));
    const std::size_t from = static_cast<std::size_t>(std::floor(along));
    // On the last tile from + 1 would run past the path, so both ends become the same tile.
    const std::size_t to = std::min(from + 1, path_.size() - 1);
    const float f = static_cast<float>(along - static_cast<double>(from));
    auto centre = [&](std::size_t i) {
        const LetterTile* tile = letterBoard->letterTiles[static_cast<std::size_t>(path_[i])].get();
        return tile ? tile->transform()->position() : glm::vec3(0.0f);
    };
    const glm::vec3 at = centre(from) + (centre(to) - centre(from)) * f;
    GameObject* h = hand.get();
    h->SetActive(true);
    // Only x and y follow the tiles; the hand keeps its own z.
    h->transform()->SetPosition({at.x, at.y, h->transform()->position().z});
}

}  // namespace tilvora
