#pragma once
// The one look of the game: colours, sizes, fonts and motion, shared by every screen.
// Portrait, laid out at 1080 x 1920 reference units and scaled by the canvas.
//
//   image->color = theme::kCream;
//   label->fontSize = theme::kFontHeading;
//   build::PillButton(scene, "Continue", parent, "CONTINUE", build::ButtonStyle::Primary);
//
// Pictures are the generated ones of the SDL backend (no art files); an unknown picture
// name draws as a plain rectangle, so always use the names below.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui_types.h"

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

// --- fonts (DejaVu Sans; bold where said)
inline constexpr float kFontTitle = 110;      // logo
inline constexpr float kFontHeading = 68;     // screen titles, bold
inline constexpr float kFontSubheading = 50;
inline constexpr float kFontButton = 54;      // bold
inline constexpr float kFontBody = 44;
inline constexpr float kFontSmall = 34;
inline constexpr float kFontLevelLine = 45;   // game screen level line
inline constexpr float kFontDailyNote = 30;   // game screen daily-puzzle note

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
inline constexpr std::string_view kPicStar = "star";
inline constexpr std::string_view kPicCheck = "check";
inline constexpr std::string_view kPicLock = "lock";
inline constexpr std::string_view kPicArrow = "arrow";            // points left (turn 180 for right)
inline constexpr std::string_view kPicLineSegment = "line_segment";
inline constexpr std::string_view kPicLineCap = "line_cap";
inline constexpr std::string_view kPicHand = "hand";              // pointing up, fingertip at the top middle

}  // namespace tilvora::theme
