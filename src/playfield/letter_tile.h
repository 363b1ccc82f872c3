#pragma once
// One letter tile: a background picture and a letter label. The same pooled tiles serve
// the letter board (where the player traces them) and the word grid (revealed and found
// letters).
//
//   auto* tile = tileObject->GetComponent<LetterTile>();
//   tile->SetLetter(u'K');        // Letter and the label's text
//   tile->SetSelected(true);      // traced look: selected sprite and colours
// (The example is compiled by tests/playfield/header_examples_test.cpp.)
//
// Template set-up (src/game builds it): the tile object carries an Image (backgroundImage,
// pivot in the centre) and a child with a Text label (letterText); the colours and sprites
// below are the two looks.
#include <cstdint>
#include <string>

#include "platform/widgets/graphic.h"
#include "platform/scene/object.h"
#include "platform/widgets/text.h"

namespace tilvora {

class LetterTile final : public Component {
    TILVORA_COMPONENT(LetterTile)

public:
    Ref<Image> backgroundImage;
    Ref<Text> letterText;
    Color backgroundNormalColor{1, 1, 1, 1};
    Color backgroundSelectedColor{1, 1, 1, 1};
    Color letterNormalColor{0, 0, 0, 1};
    Color letterSelectedColor{0, 0, 0, 1};
    std::string normalSprite;
    std::string selectedSprite;

    // Run-time state, read and written by the letter board, the word grid and the game manager.
    std::int32_t TileIndex = 0;  // board position, row * size + column
    bool Selected = false;
    bool Found = false;
    char16_t Letter = 0;

    Text* LetterText() const { return letterText.get(); }

    // Selected or normal look: sprite and tint of the background, colour of the letter.
    // Lighting a tile ends a warning flash that still runs on it.
    void SetSelected(bool selected);
    // The look of a tile the board did not take: it shakes sideways by `swing` (local
    // units) for `durationMs` and flashes from `warning` back to the normal colours.
    // Tweens do both; the tile ends at rest in its cell.
    void ShowRejected(Color warning, float swing, float durationMs);
    // Ends a shake and flash at once, the tile at rest with its current look.
    void StopRejected();
    // The label shows `letter` as a one-character text; Letter is left alone.
    void SetLabel(char16_t letter);
    // Letter and label together.
    void SetLetter(char16_t letter) {
        Letter = letter;
        SetLabel(letter);
    }

    void VisitRefs(RefVisitor& v) override {
        v(backgroundImage);
        v(letterText);
    }
};

}  // namespace tilvora
