/*
 * Gives a tile its resting look from Selected and plays the shake and colour flash of a refused
 * one. The effects run as tweens on the tile's own object and are looked up again by type, so the
 * tile keeps no handle to them. Both SetSelected and StopRejected remove colour tweens before
 * painting, and StopRejected ends in SetSelected.
 */
#include "playfield/letter_tile.h"

#include <memory>

#include "base/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "ui/tween.h"

namespace tilvora {

void LetterTile::SetSelected(bool selected) {
    // A colour tween that still runs would paint over the selected colours set below. Deselecting
    // leaves a flash alone, as it ends on the normal colours anyway.
    if (selected) {
        for (TweenType type : {TweenType::ColourImage, TweenType::ColourText})
            if (Tween* t = Tween::GetTween(gameObject(), type)) t->DestroyTween();
    }
    Selected = selected;
    if (Image* background = backgroundImage.get()) {
        background->sprite = selected ? selectedSprite : normalSprite;
        background->color = selected ? backgroundSelectedColor : backgroundNormalColor;
    }
    if (Text* label = letterText.get()) label->color = selected ? letterSelectedColor : letterNormalColor;
}

void LetterTile::ShowRejected(Color warning, float swing, float durationMs) {
    // Five sideways runs, back and forth, then back to the middle of the cell.
    constexpr int kRuns = 5;
    GameObject* object = gameObject();
    // The shake drives x only, so y and z are put at rest here.
    object->transform()->SetLocalPosition({0, 0, 0});
    if (Tween* shake = Tween::PositionX(object->transform(), TweenStyle::Linear, -swing, swing, durationMs / kRuns,
                                        /*transformLocal=*/true, LoopType::Reverse)) {
        // The callback owns the count, which must outlast this call and change between runs; an
        // int captured by value would be const in the lambda.
        auto runs = std::make_shared<int>(0);
        shake->SetFinishCallback([runs](GameObject* tweened, const Tween::Bundle&) {
            // The fifth finish makes the count 5, and 5 < 5 is false, so the shake ends there.
            if (++*runs < kRuns || !tweened) return;
            if (Tween* t = Tween::GetTween(tweened, TweenType::PositionX)) t->DestroyTween();
            tweened->transform()->SetLocalPosition({0, 0, 0});
        });
    }
    if (Image* background = backgroundImage.get())
        Tween::Colour(background, TweenStyle::EaseIn, warning, backgroundNormalColor, durationMs);
    if (Text* label = letterText.get())
        Tween::Colour(label, TweenStyle::EaseIn, letterSelectedColor, letterNormalColor, durationMs);
}

void LetterTile::StopRejected() {
    GameObject* object = gameObject();
    const Tween* shake = Tween::GetTween(object, TweenType::PositionX);
    // Only a shake moves a tile on its cell; a flight (world position) is not ours to stop.
    if (shake && shake->useLocal) {
        Tween::GetTween(object, TweenType::PositionX)->DestroyTween();
        object->transform()->SetLocalPosition({0, 0, 0});
    }
    for (TweenType type : {TweenType::ColourImage, TweenType::ColourText})
        if (Tween* t = Tween::GetTween(object, type)) t->DestroyTween();
    // A flash cut short leaves mixed colours behind, so the look is painted again from Selected.
    SetSelected(Selected);
}

void LetterTile::SetLabel(char16_t letter) {
    if (Text* label = letterText.get()) label->text = ToUtf8(letter);
}

}  // namespace tilvora
