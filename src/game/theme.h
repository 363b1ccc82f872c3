#pragma once
// The one look of the game: colours, sizes, fonts and motion, shared by every screen.
// Portrait, laid out at 1080 x 1920 reference units and scaled by the canvas.
//
//   image->color = theme::kCream;
//   label->fontSize = theme::kFontHeading;
//   build::PillButton(scene, "Continue", parent, "CONTINUE", build::ButtonStyle::Primary);
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// Pictures are the generated ones of the SDL backend (no art files); an unknown picture
// name draws as a plain rectangle, so always use the names below.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/device/ui_types.h"

namespace tilvora::theme {

// --- palette
// Background: deep indigo, a soft vertical gradient (the "gradient" picture darkens
// towards the bottom; its tint is the top colour).
inline constexpr Color kBackground = Hex(0x3B3494);
inline constexpr Color kBackgroundDeep = Hex(0x1E1A55);  // behind everything, window clear colour
inline constexpr Color kInk = Hex(0x231C5A);             // letters on cream, text on amber
inline constexpr Color kCream = Hex(0xFFF3DA);           // letter tiles, found letters
inline constexpr Color kAmber = Hex(0xFFB020);           // primary: traced tiles, primary buttons
inline constexpr Color kAmberDeep = Hex(0xE8930C);
inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kLavender = Hex(0xC9C3F5);        // secondary text
inline constexpr Color kTeal = Hex(0x2EC4A6);            // success, completed
inline constexpr Color kRose = Hex(0xF2668B);            // warnings, take-back message
inline constexpr Color kSky = Hex(0x6C8CFF);
// The selection stroke runs beneath the tiles and shows in the gaps between traced ones.
inline constexpr Color kSelectionLine = Color(1.0f, 0.69f, 0.125f, 0.85f);
inline constexpr Color kAnswerSlot = Color(1, 1, 1, 0.16f);                  // empty answer slot
inline constexpr Color kHintLetter = Hex(0x9A8FE0);                          // a revealed hint letter
inline constexpr Color kPanelStrong = Color(1, 1, 1, 0.16f);
inline constexpr Color kDialog = Hex(0x2C2675);                              // modal card
inline constexpr Color kScrim = Color(0.05f, 0.04f, 0.16f, 0.72f);           // behind modal cards
inline constexpr Color kMutedInk = Hex(0x5A5284);      // secondary text on cream
inline constexpr Color kInkOnAmber = Hex(0x3A2A10);    // secondary text on amber
inline constexpr Color kStarEmpty = Color(1, 1, 1, 0.22f);
inline constexpr Color kLockedCard = Color(1, 1, 1, 0.10f);  // a locked level's card

// Letters and marks on the light fills (amber, cream, teal, rose, the hint lavender, the
// badge colours) are dark ink: white on them stays under 3:1.
inline constexpr Color kOnLight = kInk;

// Category icons are badges: a coloured circle with a symbol, chosen per icon name by
// SetCategoryIcon (screens/category_icon.h), whose palette follows this one.

// Button state colours (multiplied onto the button's own tint).
inline constexpr Color kPressedTint = Color(0.82f, 0.82f, 0.86f, 1);
inline constexpr Color kHighlightTint = Color(1, 1, 1, 1);
inline constexpr Color kDisabledTint = Color(0.62f, 0.62f, 0.70f, 0.55f);

// --- sizes (reference units)
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kMargin = 60;          // screen side margin
inline constexpr float kTouch = 120;          // smallest thing a thumb hits
inline constexpr float kButtonHeight = 140;
inline constexpr float kButtonWidth = 640;
inline constexpr float kLetterFraction = 0.6f;  // letter size / tile side
// The narrowest supported column (the phone column on wide screens, cards never wider).
inline constexpr float kColumnMax = 1080;

// --- fonts (DejaVu Sans; bold where said)
inline constexpr float kFontTitle = 110;      // logo
inline constexpr float kFontHeading = 68;     // screen titles, bold
inline constexpr float kFontSubheading = 50;
inline constexpr float kFontButton = 54;      // bold
inline constexpr float kFontBody = 44;
inline constexpr float kFontSmall = 36;
inline constexpr float kFontLevelLine = 45;   // game screen level line
inline constexpr float kFontDailyNote = 36;   // game screen daily-puzzle note (30 fell under the minimum)
// The smallest text a player must read. The smallest supported screen is 480 x 800 CSS
// px, where the canvas scale is 800 / 1920: 34 units are 14 px there, a little above
// the 12 pt the phone platforms ask for body text.
inline constexpr float kFontMinimum = 34;
inline constexpr float kSmallestScreenScale = 800.0f / 1920.0f;

// --- motion (milliseconds; tweens run on the wall clock)
inline constexpr float kScreenSlideMs = 300;
inline constexpr float kButtonFade = 0.08f;   // seconds, button state fades

// --- pictures
inline constexpr std::string_view kPicGradient = "gradient";
inline constexpr std::string_view kPicRounded = "rounded";
inline constexpr std::string_view kPicCard = "rounded_shadow";   // rounded with a soft shadow
inline constexpr std::string_view kPicPill = "pill";
inline constexpr std::string_view kPicCircle = "circle";
inline constexpr std::string_view kPicHalfRing = "half_ring";
inline constexpr std::string_view kPicStar = "star";              // ratings and the medal only
inline constexpr std::string_view kPicBulb = "bulb";              // the hint
inline constexpr std::string_view kPicCalendar = "calendar";      // the daily puzzle
inline constexpr std::string_view kPicRing = "ring";
inline constexpr std::string_view kPicTileTraced = "tile_traced"; // a traced letter: a thick dark border
inline constexpr std::string_view kPicTileHint = "tile_hint";     // a hint letter: a thin dark border
inline constexpr std::string_view kPicCheck = "check";
inline constexpr std::string_view kPicLock = "lock";
inline constexpr std::string_view kPicArrow = "arrow";            // points left (turn 180 for right)
inline constexpr std::string_view kPicLineSegment = "line_segment";
inline constexpr std::string_view kPicLineCap = "line_cap";
inline constexpr std::string_view kPicHand = "hand";              // pointing up, fingertip at the top middle

// --- contrast
// Every text colour of the screens with the colour it stands on: what the contrast test
// checks (WCAG 2.2: 4.5:1, or 3:1 for large text, at least 45 units bold, 14 pt bold at
// the smallest screen). Translucent grounds lie over `over` (the background by default).
struct TextOnGround {
    std::string_view what;
    Color text;
    Color ground;
    bool large = false;
    Color over = kBackground;
};
inline const TextOnGround kTextOnGround[] = {
    {"tile letter", kInk, kCream},
    {"traced tile letter", kOnLight, kAmber, true},
    {"traced word", kOnLight, kAmber, true},
    {"hint letter", kOnLight, kHintLetter, true},
    {"found letter", kInk, kCream},
    {"heading", kWhite, kBackground},
    {"secondary text", kLavender, kBackground},
    {"secondary text, bottom of the gradient", kLavender, kBackground * Color(0.55f, 0.55f, 0.55f, 1)},
    {"primary button", kInk, kAmber},
    {"light button", kInk, kCream},
    {"translucent button", kWhite, kPanelStrong},
    {"daily countdown and its caption", kWhite, kPanelStrong},
    {"disabled primary button", kWhite, kAmber * kDisabledTint, false, kDialog},
    {"hint badge (+1)", kOnLight, kTeal},
    {"take-back message", kOnLight, kRose},
    {"save notice, failing", kOnLight, kRose},
    {"save notice, working again", kOnLight, kTeal},
    {"category title", kInk, kCream},
    {"category info line", kMutedInk, kCream},
    {"continue card title", kInk, kAmber},
    {"continue card level line", kInkOnAmber, kAmber},
    {"open level", kInk, kAmber},
    {"completed level", kInk, kCream},
    {"locked level", kWhite, kLockedCard, true},
    {"selected language", kOnLight, kAmber, true},
    {"dialog text", kWhite, kDialog},
    {"dialog secondary", kLavender, kDialog},
    {"completion title", kAmber, kDialog, true},
    {"privacy link", kLavender, Color(1, 1, 1, 0.06f)},
    {"badge glyph on amber", kOnLight, kAmber, true},
    {"badge glyph on sky", kOnLight, kSky, true},
    {"badge glyph on teal", kOnLight, kTeal, true},
    {"rewarded-video glyph", kOnLight, kTeal, true},
    {"sound sign, on", kOnLight, kAmber, true},
    {"sound sign, off", kWhite, kPanelStrong, true},
    {"badge glyph on rose", kOnLight, kRose, true},
    {"house advert", kInk, kCream},
    {"house advert button", kInk, kAmber},
};

}  // namespace tilvora::theme
