#pragma once
// The game's own script commands, for end-to-end tests of play. Pointer commands go
// through the script host's real pointer events, as a finger would.
//
//   start CATEGORY INDEX        start that level and show the game screen (waits for the slide)
//   trace WORD                  find free neighbouring tiles spelling WORD and drag across them
//   trace WORD p,p,p            the same over the given board positions (row * size + column)
//   hold WORD [p,p,p]           like trace, but the finger stays down (for screenshots)
//   release                     lift the finger held by hold
//   solve                       trace every unfound word of the level on the board, in board
//                               order, waiting for each flight (a chain taken back gives
//                               way to the next chain that spells the word)
//   daily                       start a daily puzzle (as its button does) and show the game
//   hint                        press the hint button
//   language CODE               select and store a language, as the language screen does
//   settle                      run frames until no word flies, no screen slides and no
//                               overlay is in (at most 20 seconds of game time)
//   expect found WORD           WORD is found on the level on the board
//   expect unfound WORD
//   expect landed WORD          a tile with the right letter rests on every answer slot of WORD
//   expect hints N
//   expect screen ID            the current screen ("game", "main", "categories", ...)
//   expect overlay ID|none      the overlay in view, or none
//   expect message TEXT|none    the take-back message shown, or none
//   expect notice TEXT|none     the save notice shown over the screens, or none (after the
//                               saves handed over so far are written and one frame)
//   expect traced TEXT          the traced letters shown above the board
//   expect level CATEGORY INDEX the level on the board, or "expect level none"
//   expect revealed N           hint letters revealed on the level on the board
//   expect completed LEVELKEY   the game holds the level as completed (e.g. enAnimals_0;
//                               "daily" for the daily puzzle last drawn)
//   expect save KEY VALUE       save.dat on disk: KEY's value is VALUE, or an array holding it
//   expect nosave KEY VALUE     ... KEY is not VALUE and no array element of it is
//   expect sound CLIP           CLIP was played since the previous "expect sound"
//   monkey SEED STEPS           the seeded random exerciser (monkey.h)
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/device/audio.h"
#include "platform/script/script.h"

namespace tilvora {

class Engine;
struct GameScene;

// `recording` is the headless run's audio (nullptr in a window: "expect sound" then fails).
void RegisterGameCommands(ScriptRunner& runner, Engine& engine, const GameScene& scene,
                          RecordingAudio* recording);

// The ids of the screens that show anything in a view of `view` pixels: a drawn, visible
// piece of the screen overlapping it by more than a pixel, or a press somewhere in it
// that would reach the screen. Sorted.
std::vector<std::string> ScreensInView(Engine& engine, const GameScene& scene, glm::vec2 view);

}  // namespace tilvora
