#include "screens/category_icon.h"

#include <array>

#include "platform/scene/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"

namespace tilvora {
namespace {

// The badge palette of the game's theme.
constexpr Color kAmber = Hex(0xFFB020);
constexpr Color kTeal = Hex(0x2EC4A6);
constexpr Color kRose = Hex(0xF2668B);
constexpr Color kSky = Hex(0x6C8CFF);
constexpr Color kViolet = Hex(0xA77BFF);
constexpr Color kOrange = Hex(0xFF7A45);
constexpr Color kCyan = Hex(0x4FC3F7);
constexpr Color kLeaf = Hex(0x8BC34A);

struct Entry {
    std::string_view icon;
    std::string_view symbol;
    Color colour;
    std::string_view picture = {};
};

// Symbols that DejaVu Sans Bold has (no emoji: the game has one font).
constexpr std::array kIcons{
    Entry{"icon_daily", "", kAmber, "calendar"},  // the star means ratings and medals
    Entry{"icon_language", "Aa", kSky},
    Entry{"icon_pro", "\u2726", kAmber},         // four-pointed star
    Entry{"icon_animals", "\u265E", kOrange},    // knight
    Entry{"icon_colors", "\u25D0", kRose},       // half-filled circle
    Entry{"icon_body", "\u2665", kRose},         // heart
    Entry{"icon_food", "\u2615", kOrange},       // hot drink
    Entry{"icon_jobs", "\u2692", kSky},          // hammer and pick
    Entry{"icon_sports", "\u272A", kLeaf},       // circled star
    Entry{"icon_countries", "\u2691", kTeal},    // flag
    Entry{"icon_cities", "\u265C", kViolet},     // tower
    Entry{"icon_names", "\u263A", kAmber},       // smiling face
    Entry{"icon_art", "\u273F", kRose},          // flower
    Entry{"icon_science", "\u269B", kCyan},      // atom
    Entry{"icon_computers", "\u2328", kSky},     // keyboard
    Entry{"icon_verbs", "\u279C", kTeal},        // arrow
    Entry{"icon_home", "\u2302", kOrange},       // house
    Entry{"icon_maths", "\u2211", kViolet},      // sum
    Entry{"icon_geometry", "\u25B3", kCyan},     // triangle
    Entry{"icon_geography", "\u263C", kAmber},   // sun
    Entry{"icon_history", "\u2654", kViolet},    // king
    Entry{"icon_diseases", "\u271A", kRose},     // cross
    Entry{"icon_traffic", "\u26A0", kAmber},     // warning sign
    Entry{"icon_clothes", "\u2702", kTeal},      // scissors
    Entry{"icon_books", "\u270E", kLeaf},        // pencil
};

}  // namespace

CategoryIconLook CategoryIconFor(std::string_view icon) {
    for (const Entry& e : kIcons)
        if (e.icon == icon) return {std::string(e.symbol), e.colour, std::string(e.picture)};
    return {"\u2022", kSky};
}

void SetCategoryIcon(Image* badge, std::string_view icon) {
    if (!badge) return;
    CategoryIconLook look = CategoryIconFor(icon);
    badge->sprite = "circle";
    badge->color = look.colour;
    if (GameObject* glyph = badge->gameObject()->FindChild("Glyph"))
        if (auto* text = glyph->GetComponent<Text>()) text->text = look.symbol;
    if (GameObject* picture = badge->gameObject()->FindChild("Picture")) {
        picture->SetActive(!look.picture.empty());
        if (auto* image = picture->GetComponent<Image>(); image && !look.picture.empty()) image->sprite = look.picture;
    }
}

}  // namespace tilvora
