#include "playfield/letter_tile.h"

#include "base/text.h"

namespace tilvora {

void LetterTile::SetSelected(bool selected) {
    Selected = selected;
    if (Image* background = backgroundImage.get()) {
        background->sprite = selected ? selectedSprite : normalSprite;
        background->color = selected ? backgroundSelectedColor : backgroundNormalColor;
    }
    if (Text* label = letterText.get()) label->color = selected ? letterSelectedColor : letterNormalColor;
}

void LetterTile::SetLabel(char16_t letter) {
    if (Text* label = letterText.get()) label->text = ToUtf8(letter);
}

}  // namespace tilvora
