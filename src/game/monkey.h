#pragma once
// The exerciser: a seeded random player, in the spirit of a UI exerciser monkey.
//
//   monkey SEED STEPS [fixed-shape]   (a script command; scripts/monkey runs many seeds)
//
// For STEPS steps it picks one of the things a player can do at that moment: a drag
// across tiles (a word of the level, a random walk, a fast first move, a drag that
// leaves the board), a tap on any visible control, the back key, restart, hint, a
// resize or rotation between phone, tablet and landscape shapes, a change of the safe
// area, a change of what the advert network does (fill, no fill, failure to open), a
// press whose release is lost (the next press must still be answered), and
// it lets a random number of frames pass, so the next step may land mid-flight or
// mid-slide. "fixed-shape" leaves out the resizes, rotations and safe-area changes.
// After every step it checks:
//   - at rest, exactly one screen (the current one) and at most the overlay are in view,
//     and only their controls take a tap;
//   - no word flies and no screen slides for longer than 2 s;
//   - at rest, the back key (or the on-screen back button) answers within 2 s;
//   - nothing was logged as an error;
//   - save.dat parses.
// A failure ends the script with the seed, the step, what broke and the last actions;
// the same seed on a fresh data folder replays it exactly (the headless clock, the
// engine's random source and the advert client are all seeded).
#include "platform/script/script.h"

namespace tilvora {

class Engine;
struct GameScene;

void RegisterMonkeyCommand(ScriptRunner& runner, Engine& engine, const GameScene& scene);

}  // namespace tilvora
