#pragma once
// Category icons. A category's icon is a name ("icon_animals"); on screen it is a badge:
// a coloured circle with a symbol of the game font on it. The badge image is the
// screen's icon image; its child "Glyph" (a Text) carries the symbol.
//
//   SetCategoryIcon(iconImage.get(), category->icon);
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// An unknown icon name gets a neutral badge with a dot, never a blank rectangle.
#include <string>
#include <string_view>

#include "platform/device/ui_types.h"

namespace tilvora {

class Image;

struct CategoryIconLook {
    std::string symbol;  // UTF-8, one or two characters of DejaVu Sans Bold
    Color colour;        // the badge
    std::string picture; // a picture instead of the symbol, when not empty
};

// The look of an icon name.
CategoryIconLook CategoryIconFor(std::string_view icon);

// Paints `badge` (a circle) and its child "Glyph" for the icon name. Nothing for a null badge.
void SetCategoryIcon(Image* badge, std::string_view icon);

}  // namespace tilvora
