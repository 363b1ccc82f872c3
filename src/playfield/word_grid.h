#pragma once
// The word grid: the answer area of the game screen. One empty slot per letter of every
// word of the level, word by word, packed greedily into centred rows. Hint letters and
// words found before the layout are shown by pooled letter tiles in the slots' stead;
// a word found during play makes the traced tiles fly onto its slots.
//
//   grid->letterTilePool = &pool;      // the game manager's letter-tile pool, first
//   grid->Initialize();                // once
//   grid->Setup(boardState);           // right after the letter board's Setup
//   int w, l;
//   if (grid->DisplayNextHint(boardState.nextHintIndex, w, l)) { /* record (w, l) */ }
//   grid->FoundWord(word, tiles, [](GameObject*, const Tween::Bundle&) { /* landed */ });
//
// Scene set-up (what src/game configures; see tests/playfield/playfield_scene.h):
// - tileTemplate: an inactive UI object (an Image, translucent white), any size: the rows
//   size the slots to tileSize;
// - tileContainer: a rectangle anchored to the top of its area and stretched across its
//   width (anchors (0,1)-(1,1), pivot (0.5,1)); Initialize adds its vertical layout and its
//   content-size fitter, so it grows downwards with the rows;
// - animationContainer: a rectangle drawn after (above) tileContainer, unscaled relative to
//   it (a sibling stretched over the same area is right); flown tiles rest there.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "platform/scene/rect_transform.h"
#include "playfield/letter_tile.h"
#include "playfield/object_pool.h"
#include "ui/tween.h"

namespace tilvora {

class WordGrid final : public Component {
    TILVORA_COMPONENT(WordGrid)

public:
    // One letter slot.
    struct GridTile {
        Ref<GameObject> gridTileObject;    // the slot, from tilePool
        Ref<GameObject> letterTileObject;  // the letter tile shown in the slot's stead, once revealed
        bool displayed = false;
        char16_t letter = 0;
        std::int32_t wordIndex = 0;
    };

    // --- configuration (set with the scene)
    Ref<GameObject> tileTemplate;
    Ref<RectTransform> tileContainer;
    Ref<RectTransform> animationContainer;
    float tileSize = 80;
    float spaceBetweenLetters = 10;
    float spaceBetweenWords = 40;
    float spaceBetweenRows = 10;

    // Set by the game manager before Initialize: the shared letter-tile pool (not owned).
    ObjectPool* letterTilePool = nullptr;

    // --- state
    ObjectPool tilePool;
    std::vector<std::u16string> currentWords;
    std::map<std::u16string, std::vector<GridTile>> allGridTiles;
    std::vector<Ref<GameObject>> rowObjects;

    // --- layout
    void Initialize();
    void SetupTileContainer();
    void Setup(const BoardState& boardState);
    void Reset();
    GameObject* CreateNewTileRow();
    void AddTileLayoutElement(GameObject* obj);
    // The width charged for a word of `letters` letters, spacer included unless first.
    float WordWidth(std::size_t letters, bool firstWordOfGrid) const;

    // --- reveals
    // Shows the slot's letter on a pooled tile; nothing when it is already displayed.
    void DisplayLetter(GridTile& gridTile);
    // Reveals the first hidden letter of the first word, from nextHintIndex on cyclically,
    // that has one; advances nextHintIndex past that word and plays the hint sound. False
    // (with -1, -1, nextHintIndex unchanged) when every letter is shown.
    bool DisplayNextHint(std::int32_t& nextHintIndex, std::int32_t& wordIndex, std::int32_t& letterIndex);
    // Flies the traced tiles (letter order) onto the word's slots; only the first tile's
    // flight calls onTweenFinished. A word not on the grid hides the tiles, no callback.
    void FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTiles,
                   Tween::OnTweenFinished onTweenFinished);
    // One tile's 400 ms flight onto the target's world position, scaling to tileSize.
    void TransitionAnimateOver(RectTransform* letterTileRectT, RectTransform* wordTileRectT,
                               Tween::OnTweenFinished onTweenFinished);

    // Lands every tile still in flight on its slot at once, calling the landing callbacks
    // (before the board is laid out again, or when the screen leaves the view).
    void LandFlights();
    bool HasFlights() const;

    // Milliseconds of one flight.
    static constexpr float kFlightDuration = 400;

private:
    std::vector<Ref<GameObject>> flyingTiles_;
public:

    void VisitRefs(RefVisitor& v) override {
        v(flyingTiles_);
        v(tileTemplate);
        v(tileContainer);
        v(animationContainer);
        v(rowObjects);
        for (auto& [word, tiles] : allGridTiles)
            for (GridTile& t : tiles) {
                v(t.gridTileObject);
                v(t.letterTileObject);
            }
    }
};

}  // namespace tilvora
