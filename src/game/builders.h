#pragma once
// Small builders the scene is composed from, all in the one theme (game/theme.h).
//
//   GameObject* screen = build::ScreenObject(scene, "MainScreen", safeArea);   // full screen
//   GameObject* title = build::Label(scene, "Title", screen, "TILVORA", build::TextStyle::Title);
//   build::PlaceTop(title, 220, 160);                       // 220 from the top, 160 high
//   auto play = build::PillButton(scene, "Continue", screen, "CONTINUE", build::ButtonStyle::Primary);
//   build::Place(play.object, {0.5f, 0.5f}, {theme::kButtonWidth, theme::kButtonHeight}, {0, -200});
//   play.button->onClick.AddListener(mainScreen, &UIScreenMain::OnContinueButtonClicked);
//   auto back = build::BackButton(scene, "BackButton", screen);     // top-left arrow
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// Every builder returns the new object as the last child of `parent`; placement is a
// separate call, so a layout group can place the object instead.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/device/ui_types.h"

namespace tilvora {

class Button;
class Graphic;
class GameObject;
class Image;
class Scene;
class Text;

namespace build {

// --- objects and placement
// A UI object with a rectangle, not placed yet (centred, 100 x 100).
GameObject* Node(Scene& scene, std::string_view name, GameObject* parent);
// Anchored at one point of the parent: `anchor` (0..1, 0 bottom left), `size`,
// `position` the pivot's offset from the anchor.
void Place(GameObject* object, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0},
           glm::vec2 pivot = {0.5f, 0.5f});
// Fills the parent, inset from its edges.
void Stretch(GameObject* object, Padding inset = {});
// A strip across the parent's width (inset `side` on both sides), `top` from the
// parent's top edge to the strip's top edge, `height` high.
void PlaceTop(GameObject* object, float top, float height, float side = 0);

// --- graphics
Image* AddImage(GameObject* object, std::string_view picture, Color color, bool raycastTarget = false);

enum class TextStyle {
    Title,       // the logo: huge, bold, white
    Heading,     // screen titles: bold, white
    Subheading,  // bold, white, smaller
    Body,        // white
    Secondary,   // light lavender
    Small,       // light lavender, small
    Button,      // bold, dark ink (on amber and cream)
    ButtonLight, // bold, white (on translucent buttons)
    Letter,      // tile letters: bold, dark ink (size set by the tile)
};
Text* AddText(GameObject* object, std::string text, TextStyle style,
              TextAnchor alignment = TextAnchor::MiddleCenter);
// One line that shrinks to fit its box: from `fontSize` (the size it has when 0) down to
// `minFontSize`, never wrapped.
void ShrinkToFit(Text* text, float minFontSize, float fontSize = 0);
// A text label object that fills `parent` when placed with Stretch; not placed yet.
GameObject* Label(Scene& scene, std::string_view name, GameObject* parent, std::string text, TextStyle style,
                  TextAnchor alignment = TextAnchor::MiddleCenter);

// The deep-indigo gradient, filling `parent`.
GameObject* Background(Scene& scene, std::string_view name, GameObject* parent);
// A rounded card: translucent by default, with a soft shadow when `shadow` (and then
// best opaque, e.g. theme::kCream or theme::kDialog).
GameObject* Card(Scene& scene, std::string_view name, GameObject* parent, Color color, bool shadow = false);

// --- controls
enum class ButtonStyle {
    Primary,    // amber pill, dark label
    Secondary,  // translucent white pill, white label
    Light,      // cream pill, dark label
};
struct PillButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* background = nullptr;
    Text* label = nullptr;  // on the child "Label"
};
PillButtonParts PillButton(Scene& scene, std::string_view name, GameObject* parent, std::string label,
                           ButtonStyle style);

struct IconButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* background = nullptr;  // a circle
    Image* icon = nullptr;        // on the child "Icon"
};
// A round button (theme::kTouch across unless placed otherwise) with a picture on it,
// turned by `rotationDegrees` (the arrow points left at 0).
IconButtonParts IconButton(Scene& scene, std::string_view name, GameObject* parent, std::string_view picture,
                           ButtonStyle style, float rotationDegrees = 0);
// The back arrow in the top-left corner of a screen.
IconButtonParts BackButton(Scene& scene, std::string_view name, GameObject* parent);

// Buttons of one row share one text size: the largest at which every label fits its box
// (each down to its own minFontSize), kept up to date as their texts change.
void ShareTextSize(GameObject* holder, std::vector<Text*> labels);

// A column of a screen that uses the height it has: centred between `topReserve` and
// `bottomReserve` of its parent, grown (up to `maxScale`, never wider than the parent
// less the margins) and with the room left spread evenly over the gaps between `items`
// (top to bottom, each placed from the top of its own parent), at most `maxGap` more
// per gap; what is left stays even above and below.
void FillHeight(GameObject* column, std::vector<GameObject*> items, float topReserve, float bottomReserve,
                float maxScale = 1.2f, float maxGap = 140);

// An object stretched across its parent (inset `margin` on each side) that never gets
// wider than `maxWidth`: list cards keep to a phone's column on a wide screen.
void CapWidth(GameObject* object, float maxWidth, float margin);

// Gives a button the theme's state colours and fades over its target graphic.
void StyleButton(Button* button, Graphic* target);

// A picture of `size` across, not placed yet (centred).
GameObject* Icon(Scene& scene, std::string_view name, GameObject* parent, std::string_view picture, Color color,
                 float size);

struct BadgeParts {
    GameObject* object = nullptr;
    Image* badge = nullptr;  // the circle; SetCategoryIcon colours it
    Text* glyph = nullptr;   // the child "Glyph"; SetCategoryIcon writes its symbol
};
// A category icon badge of `size` across; fill it with SetCategoryIcon(badge, icon).
BadgeParts CategoryBadge(Scene& scene, std::string_view name, GameObject* parent, float size);

// A full-screen panel for one screen: fills `parent` (the safe area) and carries no
// graphic of its own, so the background behind all screens shows through. Add the
// UIScreen component to it.
GameObject* ScreenObject(Scene& scene, std::string_view name, GameObject* parent);

}  // namespace build
}  // namespace tilvora
