#pragma once
// The letter board: the square playing area of the game screen. Per level it lays out one
// cell per board position in a grid layout and puts a pooled letter tile in every cell
// whose letter is still to be found; found positions stay empty cells. The player drags
// across neighbouring tiles to spell a word; lifting the finger submits it.
//
//   board->letterTilePool = &pool;         // the game manager's letter-tile pool, first
//   board->Initialize();                   // once, before any level
//   board->OnWordFound.AddListener(gm, &GameManager::OnWordFound);
//   board->Setup(boardState);              // every level start or restart
//
// Scene set-up (what src/game configures; see tests/playfield/playfield_scene.h):
// - the board's own object is a UI object with a (transparent) Image so a press anywhere
//   on it starts the drag; it is an ancestor of letterTileContainer, so presses on the
//   tiles reach it too;
// - letterTileContainer: a rectangle whose size is the area the board must fit in (sized
//   by anchors, not by a parent layout group); a GridLayoutGroup on it is configured by
//   Setup (added when missing); put childAlignment = MiddleCenter on it to centre the cells;
// - lineContainer: a rectangle with exactly the rectangle of letterTileContainer (same
//   parent, same anchors, offsets and pivot), drawn above it; segments and the end cap
//   take the cells' anchors, so the cells' anchored positions mean the same points;
// - lineSegmentTemplate / lineEndTemplate: inactive Image objects (pivot centre, raycast
//   target off); the segment's height is the line's thickness.
//
// Events are raised synchronously on the main thread. The tile list passed to OnWordFound
// is the selection chain itself, emptied as soon as the event returns: use it during the
// call only.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "board/board_state.h"
#include "platform/widgets/canvas.h"
#include "platform/scene/event.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/routine.h"
#include "playfield/letter_tile.h"
#include "playfield/object_pool.h"

namespace tilvora {

class LetterBoard final : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
    TILVORA_COMPONENT(LetterBoard)

public:
    // word, the traced tiles in letter order, whether every tile of the board is now found.
    using WordFoundEvent = Event<const std::u16string&, const std::vector<LetterTile*>&, bool>;
    using SelectedWordChangedEvent = Event<const std::u16string&>;

    // --- configuration (set with the scene)
    Ref<Canvas> uiCanvas;  // its scale factor turns layout units into pixels; the parent canvas when unset
    Ref<RectTransform> letterTileContainer;
    float tileTouchOffset = 1.0f;  // size factor of a tile's touch square
    float tileSpacing = 0.0f;      // gap between cells, layout units
    bool enableLine = true;
    Ref<Image> lineSegmentTemplate;
    Ref<Image> lineEndTemplate;
    Ref<RectTransform> lineContainer;
    // A chain the board did not take shakes this long and flashes in this colour.
    Color rejectedColor{0.95f, 0.4f, 0.55f, 1};
    float rejectedMs = 250;

    // Set by the game manager before Initialize: the shared letter-tile pool (not owned).
    ObjectPool* letterTilePool = nullptr;

    WordFoundEvent OnWordFound;
    SelectedWordChangedEvent OnSelectedWordChanged;

    // --- state (read by the game manager, the game screen and scripts)
    std::vector<Ref<LetterTile>> letterTiles;    // one per position; empty where no tile
    std::vector<LetterTile*> selectedLetterTiles;  // the chain, first tile first
    ObjectPool lineSegmentPool;
    Ref<Image> lineEnd;
    std::vector<std::u16string> currentWords;
    std::vector<std::u16string> foundWords;
    std::int32_t currentBoardSize = 0;
    float currentTileSize = 0;
    std::u16string selectedWord;
    std::vector<Ref<GameObject>> gridCells;

    // --- lifecycle
    void Initialize();
    void Setup(const BoardState& boardState);
    void Reset();
    // Forgets the first entry equal to `word` in foundWords (nothing when there is none).
    void RemoveFoundWord(const std::u16string& word);

    // --- selection
    // Hit test at a screen position (pixels, y up) and grow or shrink the chain.
    void UpdateSelectedTiles(glm::vec2 position);
    // Submits the chain: success and OnWordFound, or fail; then empties the chain.
    void TrySelectWord();
    // Drops the chain being traced without submitting it; the rest of that drag is
    // ignored (the board left the view under the finger).
    void CancelSelection();
    // The adjacency rule: true for any tile when the chain is empty, else for the eight
    // neighbours of the chain's last tile.
    bool CheckCanSelectTile(std::int32_t tileIndex) const;
    void AddSelectedLetter(LetterTile* letterTile);
    void FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTilesForWord);
    // Shakes and flashes the tiles of a chain the board did not take (a word the level
    // lacks, or a found word taken back), with a double buzz.
    void RejectTiles(const std::vector<LetterTile*>& tiles);
    // Every tile of the board is found (also true without tiles).
    bool FoundAllWords() const;
    void UpdateLine();
    // The click routine the board starts on every step of the chain.
    Routine PlayClickSound();

    // The half side of a tile's touch square in screen pixels.
    float TouchHalfSide() const;

    // The free tile whose touch square holds a screen position, or nullptr.
    LetterTile* TileAt(glm::vec2 position) const;

    // --- pointer notifications (only presses and drags that started on the board arrive here)
    // The pressed tile shows the traced look at once; it joins the chain only when the
    // press becomes a drag.
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // The chain starts where the finger went down, not where the drag threshold was
    // crossed: a quick first move may already be over the next tile.
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void VisitRefs(RefVisitor& v) override {
        v(uiCanvas);
        v(letterTileContainer);
        v(lineSegmentTemplate);
        v(lineEndTemplate);
        v(lineContainer);
        v(OnWordFound);
        v(OnSelectedWordChanged);
        v(letterTiles);
        v(lineEnd);
        v(gridCells);
        v(pressedTile_);
    }

private:
    bool dragCancelled_ = false;
    // Lights the pressed tile (or puts its light out when it is not in the chain).
    void ClearPressedLook();
    Ref<LetterTile> pressedTile_;
    // The anchored position of the cell that holds `tile` (its parent).
    glm::vec2 CellPosition(const LetterTile* tile) const;
};

}  // namespace tilvora
