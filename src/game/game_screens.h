#pragma once
// The game screen and the completion overlay of the scene, and the letter-tile template
// they share with the game manager's pool.
//
//   GameObject* templates = scene.CreateUIObject("Templates", canvas);   // inactive holder
//   templates->SetActive(false);
//   LetterTile* tileTemplate = BuildLetterTileTemplate(scene, templates);
//   GameScreenParts game = BuildGameScreen(scene, safeArea, templates);
//   UIScreenCompleteOverlay* complete = BuildCompleteOverlay(scene, safeArea);   // after game
// (The example is compiled by tests/game/header_examples_test.cpp.)
//
// The names of the objects that scripts click or check, and the patterns of the ones
// made at run time, are in screens/scene_names.h.
#include "platform/widgets/button.h"

namespace tilvora {

class GameObject;
class Image;
class LetterBoard;
class LetterTile;
class Scene;
class UIScreenCompleteOverlay;
class UIScreenGame;
class WordGrid;

struct GameScreenParts {
    UIScreenGame* screen = nullptr;
    LetterBoard* letterBoard = nullptr;
    WordGrid* wordGrid = nullptr;
    // Bound by the scene: the game manager's hint and restart, the rewarded video.
    Button* hintButton = nullptr;
    Button* restartButton = nullptr;
    Button* watchVideoButton = nullptr;
    Image* watchVideoImage = nullptr;
};

// The screen "game" under `parent`, stretched to it; its own buttons (back, rating,
// the rewarded-video panel's open and close) are bound to the screen. The templates of
// the answer slot and the selection line go under `templates` (an inactive holder).
GameScreenParts BuildGameScreen(Scene& scene, GameObject* parent, GameObject* templates);

// The screen "complete" under `parent`, stretched to it.
UIScreenCompleteOverlay* BuildCompleteOverlay(Scene& scene, GameObject* parent);

// The letter tile that the pool copies: cream with dark letters, amber with white ones
// while traced, under `templates` (an inactive holder).
LetterTile* BuildLetterTileTemplate(Scene& scene, GameObject* templates);

}  // namespace tilvora
