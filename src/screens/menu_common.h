#pragma once
// Small pieces the menu screens share: a picture with its tint (what a screen swaps
// into an image, such as the stars and the sound switch), the click sound when the
// audio controller is there, and the slide arguments the menus use.
#include <string>

#include "platform/graphic.h"

namespace tilvora {

class Image;
class ScrollRect;

struct MenuSprite {
    std::string picture;
    Color color{1, 1, 1, 1};
};

// Sets the image's picture and tint; nothing for a null image.
void ApplySprite(Image* image, const MenuSprite& sprite);

// The click sound, when the scene has an audio controller.
void PlayMenuClick();

// Every list starts at its top when its screen is shown.
void ScrollListToTop(ScrollRect* scroll);

}  // namespace tilvora
