/*
 * Lays out a square board of letter tiles and turns a drag across them into a word. Setup builds
 * the cells and tiles from a board state; the pointer handlers then feed screen positions to
 * UpdateSelectedTiles, which grows or shrinks the chain, and the end of the drag submits it
 * through TrySelectWord. The chain lives in three places that must change together:
 * selectedLetterTiles, selectedWord and the Selected flag of its tiles. After a change to it,
 * UpdateLine redraws the line and OnSelectedWordChanged tells the listeners.
 */
#include "playfield/letter_board.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "platform/engine/engine.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/scene.h"
#include "playfield/selection_line.h"
#include "services/audio_controller.h"
#include "services/haptics_controller.h"
#include "ui/tween.h"

namespace tilvora {

namespace {

// Plays one of the controller's clips the way the board always has: set the current
// clip, then play it. Silent when the scene has no sound player.
void PlayClip(std::string AudioController::*clip) {
    if (!AudioController::Exists()) return;
    AudioController* audio = AudioController::Instance();
    audio->currentClip = audio->*clip;
    audio->PlaySound();
}

// A tile that flew to the word grid may still be in flight when the board is laid out
// again; its tweens would otherwise finish later and pull the reused tile off its cell.
void StopFlight(GameObject* tile) {
    for (TweenType type : {TweenType::ScaleX, TweenType::ScaleY, TweenType::PositionX, TweenType::PositionY})
        if (Tween* t = Tween::GetTween(tile, type)) t->DestroyTween();
}

}  // namespace

void LetterBoard::Initialize() {
    letterTiles.clear();
    selectedLetterTiles.clear();
    currentWords.clear();
    foundWords.clear();
    gridCells.clear();

    GameObject* container = lineContainer ? lineContainer->gameObject() : nullptr;
    if (lineSegmentTemplate && container) {
        lineSegmentPool = ObjectPool(lineSegmentTemplate->gameObject(), 5, container);
    } else {
        log::Error("LetterBoard", "lineSegmentTemplate or lineContainer is not set; no selection line is drawn.");
    }
    if (lineEndTemplate && container) {
        GameObject* end = scene().Instantiate(*lineEndTemplate->gameObject(), container, /*worldPositionStays=*/false);
        // Unlike the segments, the cap is a single copy that lives as long as the board;
        // UpdateLine shows, moves and hides it.
        lineEnd = end->GetComponent<Image>();
        end->SetActive(false);
    } else {
        log::Error("LetterBoard", "lineEndTemplate or lineContainer is not set; no end cap is drawn.");
    }
}

void LetterBoard::Setup(const BoardState& boardState) {
    // Has to run while letterTiles and gridCells still describe the old board, since Reset finds
    // the tiles to put away and the cells to destroy through them.
    Reset();
    letterTiles.clear();
    selectedLetterTiles.clear();
    // The chain is gone, so its text goes too (a restart during a drag would otherwise
    // leave letters that no tile carries), also from the screen that shows it.
    const bool hadSelection = !selectedWord.empty();
    selectedWord.clear();
    UpdateLine();
    if (hadSelection) OnSelectedWordChanged.Invoke(selectedWord);

    const std::int32_t n = boardState.wordBoardSize;
    // Stored before the checks below, so after a failed set-up the selection code sees the new
    // size; CheckCanSelectTile and UpdateLine both guard against a size of 0 or less.
    currentBoardSize = n;
    if (n <= 0) {
        log::Error("LetterBoard", "Board {} has no positions; nothing is laid out.", boardState.wordBoardId);
        return;
    }
    if (!letterTileContainer) {
        log::Error("LetterBoard", "letterTileContainer is not set; nothing is laid out.");
        return;
    }
    if (!letterTilePool) log::Error("LetterBoard", "No letter-tile pool was given; the cells stay empty.");

    const Rect area = letterTileContainer->rect();
    const float gaps = tileSpacing * static_cast<float>(n - 1);
    // The tighter side decides, so that the square board fits both ways. For n = 4, spacing 10 and
    // an area of 400 by 500, the gaps take 30 and the tile size is min(92.5, 117.5) = 92.5.
    currentTileSize = std::min((area.width - gaps) / static_cast<float>(n), (area.height - gaps) / static_cast<float>(n));

    GameObject* container = letterTileContainer->gameObject();
    auto* grid = container->GetComponent<GridLayoutGroup>();
    if (!grid) grid = container->AddComponent<GridLayoutGroup>();
    grid->cellSize = {currentTileSize, currentTileSize};
    grid->spacing = {tileSpacing, tileSpacing};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = n;

    const std::size_t positions = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    if (boardState.tileStates.size() < positions || boardState.tileLetters.size() < positions)
        log::Error("LetterBoard", "Board {} lists fewer tiles than its size needs; the rest stay empty.",
                   boardState.wordBoardId);

    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            // Positions run row by row: on a board of 4, row 1 and column 2 give index 6.
            // CheckCanSelectTile takes row and column back out of the same number.
            const std::size_t i = static_cast<std::size_t>(r * n + c);
            GameObject* cell = scene().CreateUIObject("grid_object", container);
            // The cell is made even when no tile goes into it, because the grid places its
            // children in order and a gap would shift the later ones.
            gridCells.emplace_back(cell);

            const bool hasTile = i < boardState.tileStates.size() && i < boardState.tileLetters.size() &&
                                 boardState.tileStates[i] == TileState::UsedButNotFound;
            GameObject* tileObject = hasTile && letterTilePool ? letterTilePool->GetObject() : nullptr;
            LetterTile* tile = tileObject ? tileObject->GetComponent<LetterTile>() : nullptr;
            if (!tile) {
                if (tileObject)
                    log::Error("LetterBoard", "The letter-tile pool hands out objects without a LetterTile.");
                // The empty entry keeps letterTiles in step with the board positions, so readers
                // of the list have to expect null.
                letterTiles.emplace_back(nullptr);
                continue;
            }
            // A pooled tile may come back from the word grid in another look.
            tile->SetSelected(false);
            tile->Found = false;
            tile->TileIndex = static_cast<std::int32_t>(i);
            tile->SetLetter(boardState.tileLetters[i]);
            tileObject->SetParent(cell, /*worldPositionStays=*/false);
            tileObject->transform()->SetLocalPosition({0, 0, 0});
            tileObject->SetActive(true);
            const RectTransform* rect = tileObject->rectTransform();
            const float width = rect ? rect->rect().width : 0.0f;
            // The tile is scaled and not resized, so its inner parts keep their proportions: a
            // tile 100 wide in a 92.5 cell gets scale 0.925. A width of 0 falls back to scale 1 to
            // avoid the division.
            const float s = width > 0 ? currentTileSize / width : 1.0f;
            tileObject->transform()->SetLocalScale({s, s, 1});
            letterTiles.emplace_back(tile);
        }
    }

    for (std::size_t k = 0; k < boardState.words.size(); ++k) {
        currentWords.push_back(boardState.words[k]);
        // The found flags run parallel to the words; a word beyond the end of the flags counts as
        // not found.
        if (k < boardState.foundWords.size() && boardState.foundWords[k]) foundWords.push_back(boardState.words[k]);
    }

    // Cell positions are needed at once (hit test, line), not only at the end of the frame.
    engine().layout().ForceRebuildLayoutImmediate(*letterTileContainer);
}

void LetterBoard::Reset() {
    // Forgotten without touching its look, since the loop below unselects the tiles anyway.
    pressedTile_ = nullptr;
    for (const Ref<LetterTile>& entry : letterTiles) {
        LetterTile* tile = entry.get();
        if (!tile) continue;
        tile->StopRejected();
        tile->SetSelected(false);
        tile->Found = false;
        StopFlight(tile->gameObject());
        tile->gameObject()->SetActive(false);
        // The tiles come from a shared pool, so they are moved out of their cells before the cells
        // are destroyed below and do not go down with them.
        tile->gameObject()->SetParent(gameObject(), /*worldPositionStays=*/false);
    }
    for (const Ref<GameObject>& cell : gridCells)
        if (GameObject* c = cell.get()) c->Destroy();
    gridCells.clear();
    currentWords.clear();
    foundWords.clear();
}

void LetterBoard::RemoveFoundWord(const std::u16string& word) {
    auto it = std::find(foundWords.begin(), foundWords.end(), word);
    if (it != foundWords.end()) foundWords.erase(it);
}

float LetterBoard::TouchHalfSide() const {
    const Canvas* canvas = uiCanvas.get();
    if (!canvas) canvas = GetComponentInParent<Canvas>();
    const float scaleFactor = canvas ? canvas->scaleFactor() : 1.0f;
    // Half of the tile's side in pixels, times the touch factor. A tile size of 90 at canvas scale
    // 2 and factor 0.8 gives 72.
    return currentTileSize * scaleFactor * tileTouchOffset * 0.5f;
}

LetterTile* LetterBoard::TileAt(glm::vec2 position) const {
    const float h = TouchHalfSide();
    for (const Ref<LetterTile>& entry : letterTiles) {
        LetterTile* tile = entry.get();
        if (!tile) continue;
        const glm::vec3 p = tile->transform()->position();
        // The comparisons are strict, so a point exactly on an edge is a miss. With a touch factor
        // above 1 neighbouring squares can overlap, and then the lower board index wins. Found and
        // selected tiles are returned too; callers filter them.
        if (p.x - h < position.x && position.x < p.x + h && p.y - h < position.y && position.y < p.y + h) return tile;
    }
    return nullptr;
}

void LetterBoard::UpdateSelectedTiles(glm::vec2 position) {
    LetterTile* hit = TileAt(position);
    if (!hit) return;

    const std::size_t chain = selectedLetterTiles.size();
    // Going back to the tile before the last one undoes the last step: with C, A, T traced,
    // returning to A drops T and leaves "CA". Touching an older tile of the chain, here C, changes
    // nothing.
    if (hit->Selected && !hit->Found && chain >= 2 && selectedLetterTiles[chain - 2]->TileIndex == hit->TileIndex) {
        selectedLetterTiles.back()->SetSelected(false);
        selectedLetterTiles.pop_back();
        // Each tile adds exactly one char16_t in AddSelectedLetter, so removing one unit matches
        // removing one tile.
        if (!selectedWord.empty()) selectedWord.pop_back();
        StartRoutine(PlayClickSound());
        UpdateLine();
        OnSelectedWordChanged.Invoke(selectedWord);
        return;
    }
    if (hit->Selected || hit->Found) return;
    if (!CheckCanSelectTile(hit->TileIndex)) return;
    AddSelectedLetter(hit);
}

bool LetterBoard::CheckCanSelectTile(std::int32_t tileIndex) const {
    if (selectedLetterTiles.empty()) return true;
    const std::int32_t n = currentBoardSize;
    if (n <= 0) return false;
    const std::int32_t last = selectedLetterTiles.back()->TileIndex;
    const double lastRow = std::floor(static_cast<double>(last) / n);
    const double row = std::floor(static_cast<double>(tileIndex) / n);
    if (std::abs(lastRow - row) > 1) return false;
    // The columns need their own check because indexes wrap at the row end. On a board of 4, tiles
    // 3 and 4 differ by 1 and lie in adjacent rows, yet their columns are 3 and 0, so the step is
    // refused.
    return std::abs(last % n - tileIndex % n) <= 1;
}

// Does not test adjacency or the Found flag; UpdateSelectedTiles does that before calling. The
// tile, the chain and the word are all updated before the event, so listeners see a consistent
// state.
void LetterBoard::AddSelectedLetter(LetterTile* letterTile) {
    StartRoutine(PlayClickSound());
    letterTile->SetSelected(true);
    selectedLetterTiles.push_back(letterTile);
    selectedWord.push_back(letterTile->Letter);
    UpdateLine();
    OnSelectedWordChanged.Invoke(selectedWord);
}

Routine LetterBoard::PlayClickSound() {
    return Routine().Do([] { PlayClip(&AudioController::click); }).WaitFrame();
}

void LetterBoard::TrySelectWord() {
    const bool onBoard = std::find(currentWords.begin(), currentWords.end(), selectedWord) != currentWords.end();
    const bool alreadyFound = std::find(foundWords.begin(), foundWords.end(), selectedWord) != foundWords.end();
    std::vector<LetterTile*> rejected;
    if (onBoard && !alreadyFound) {
        PlayClip(&AudioController::success);
        // Runs while the chain is still whole, because the listeners receive these very tiles; the
        // clean-up below comes after they have returned.
        FoundWord(selectedWord, selectedLetterTiles);
    } else {
        PlayClip(&AudioController::fail);
        // A copy, since the chain is emptied before the tiles are shaken. The shake comes last so
        // that taking away the selected look cannot disturb it.
        rejected = selectedLetterTiles;
    }
    for (LetterTile* tile : selectedLetterTiles) tile->SetSelected(false);
    selectedLetterTiles.clear();
    selectedWord.clear();
    UpdateLine();
    OnSelectedWordChanged.Invoke(selectedWord);
    if (!rejected.empty()) RejectTiles(rejected);
}

void LetterBoard::RejectTiles(const std::vector<LetterTile*>& tiles) {
    bool any = false;
    for (LetterTile* tile : tiles) {
        // Found tiles are left out, so a caller that takes a found word back has to clear Found on
        // its tiles first.
        if (!tile || tile->Found) continue;
        tile->ShowRejected(rejectedColor, 0.08f * currentTileSize, rejectedMs);
        any = true;
    }
    // One buzz for the whole chain, and none when no tile was shaken.
    if (any && HapticsController::Exists()) HapticsController::Instance()->PlayWrongWord();
}

void LetterBoard::FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTilesForWord) {
    foundWords.push_back(word);
    // A tile still shaking from an earlier chain must be at rest before it flies.
    for (LetterTile* tile : letterTilesForWord) tile->StopRejected();
    // The flags must be set before FoundAllWords is asked below, or the last word of a level would
    // not be reported as completing the board.
    for (LetterTile* tile : letterTilesForWord) tile->Found = true;
    if (OnWordFound.listenerCount() > 0) OnWordFound.Invoke(word, letterTilesForWord, FoundAllWords());
}

// Judges by the tiles and not by the word lists, so RemoveFoundWord alone does not change the
// answer. Empty positions are skipped.
bool LetterBoard::FoundAllWords() const {
    for (const Ref<LetterTile>& entry : letterTiles)
        if (const LetterTile* tile = entry.get(); tile && !tile->Found) return false;
    return true;
}

// Reads the cell and not the tile, so movement of the tile inside its cell does not bend the line.
// The tile must still be a child of its cell.
glm::vec2 LetterBoard::CellPosition(const LetterTile* tile) const {
    const GameObject* cell = tile->gameObject()->parent();
    const RectTransform* rect = cell ? cell->rectTransform() : nullptr;
    return rect ? rect->anchoredPosition() : glm::vec2(0, 0);
}

namespace {
// Segments and the cap share the cells' anchoring, so the cells' anchored positions
// mean the same points in the line container.
void TakeCellAnchors(RectTransform& piece, const LetterTile* tile) {
    const GameObject* cell = tile->gameObject()->parent();
    if (const RectTransform* rect = cell ? cell->rectTransform() : nullptr)
        piece.SetAnchors(rect->anchorMin(), rect->anchorMax());
}
}  // namespace

// Redraws everything from the chain instead of patching it: the segments go back to the pool and
// the cap is hidden first, so an empty chain or a disabled line leaves nothing visible. A chain of
// k tiles takes k - 1 segments.
void LetterBoard::UpdateLine() {
    lineSegmentPool.ReturnAllObjectsToPool();
    if (Image* end = lineEnd.get()) end->gameObject()->SetActive(false);
    if (!enableLine || selectedLetterTiles.empty() || currentBoardSize <= 0) return;

    // Shrinks the line as boards grow: size 3 gives 1 and size 6 gives 0.5.
    const float s = 3.0f / static_cast<float>(currentBoardSize);
    for (std::size_t k = 0; k + 1 < selectedLetterTiles.size(); ++k) {
        GameObject* segment = lineSegmentPool.GetObject();
        RectTransform* rect = segment ? segment->rectTransform() : nullptr;
        if (!rect) break;
        // Read before the new anchors and size are applied, since both can change the rectangle's
        // height.
        const float thickness = rect->rect().height;
        TakeCellAnchors(*rect, selectedLetterTiles[k]);
        const SegmentPlacement placed =
            PlaceSegment(CellPosition(selectedLetterTiles[k]), CellPosition(selectedLetterTiles[k + 1]), s, thickness);
        rect->SetLocalScale({placed.scale, 1});
        rect->SetAnchoredPosition(placed.position);
        rect->SetSizeDelta(placed.size);
        segment->SetActive(true);
        rect->SetLocalEulerAngles({0, 0, placed.rotationZ});
    }

    Image* end = lineEnd.get();
    if (!end) return;
    RectTransform* rect = end->rectTransform();
    if (!rect) return;
    const LetterTile* last = selectedLetterTiles.back();
    const bool hasPrevious = selectedLetterTiles.size() >= 2;
    // A chain of one tile has no direction to take; last only fills the argument, and hasPrevious
    // tells PlaceEndCap so.
    const LetterTile* previous = hasPrevious ? selectedLetterTiles[selectedLetterTiles.size() - 2] : last;
    TakeCellAnchors(*rect, last);
    const EndCapPlacement cap = PlaceEndCap(CellPosition(last), CellPosition(previous), hasPrevious, s);
    rect->SetAnchoredPosition(cap.position);
    end->gameObject()->SetActive(true);
    // The segments go into the same container, so the cap is moved behind them in the child order
    // each time.
    end->gameObject()->SetAsLastSibling();
    rect->SetLocalEulerAngles({0, 0, cap.rotationZ});
    rect->SetLocalScale({cap.scale, 1});
}

void LetterBoard::CancelSelection() {
    // Stays set until the drag ends or the next one begins, so OnDrag cannot start a new chain and
    // OnEndDrag does not submit one.
    dragCancelled_ = true;
    ClearPressedLook();
    for (LetterTile* tile : selectedLetterTiles)
        if (tile) tile->SetSelected(false);
    selectedLetterTiles.clear();
    const bool hadSelection = !selectedWord.empty();
    selectedWord.clear();
    UpdateLine();
    if (hadSelection) OnSelectedWordChanged.Invoke(selectedWord);
}

void LetterBoard::ClearPressedLook() {
    LetterTile* tile = pressedTile_.get();
    pressedTile_ = nullptr;
    if (!tile || tile->Found) return;
    // A tile that has joined the chain keeps its look, as the chain now owns it.
    if (std::find(selectedLetterTiles.begin(), selectedLetterTiles.end(), tile) != selectedLetterTiles.end()) return;
    tile->SetSelected(false);
}

void LetterBoard::OnPointerDown(PointerEventData& e) {
    ClearPressedLook();
    if (!selectedLetterTiles.empty()) return;  // a chain of an earlier press is still open
    LetterTile* tile = TileAt(e.position);
    if (!tile || tile->Found || tile->Selected) return;
    tile->SetSelected(true);
    pressedTile_ = tile;
}

void LetterBoard::OnPointerUp(PointerEventData& e) {
    // During a drag the pressed look is already gone, and the chain is dealt with by OnEndDrag.
    if (!e.dragging) ClearPressedLook();
}

void LetterBoard::OnBeginDrag(PointerEventData& e) {
    dragCancelled_ = false;
    // Must precede the hit tests: the pressed tile still carries Selected, and UpdateSelectedTiles
    // would refuse it as the first tile of the chain.
    ClearPressedLook();
    UpdateSelectedTiles(e.pressPosition);
    // Adds the tile now under the finger if it neighbours the first. When both positions hit the
    // same tile, this second call changes nothing.
    UpdateSelectedTiles(e.position);
}

void LetterBoard::OnDrag(PointerEventData& e) {
    if (dragCancelled_) return;
    UpdateSelectedTiles(e.position);
}

void LetterBoard::OnEndDrag(PointerEventData&) {
    if (dragCancelled_) {
        dragCancelled_ = false;
        return;
    }
    TrySelectWord();
}

}  // namespace tilvora
