#pragma once
// Script commands for what the game hands to the device and to its own statistics file
// (headless runs record the clipboard and the vibrations):
//
//   expect clipboard TEXT        the clipboard holds exactly TEXT
//   expect vibration PATTERN     PATTERN ("40" or "40,80,40", milliseconds on, off, on)
//                                was felt since the previous "expect vibration"
//   expect novibration           nothing was felt since the previous check
//   expect stats KEY VALUE       stats.json on disk: KEY's value is VALUE
//                                (levelsByCategory.Animals reaches into an object)
#include "platform/script/script.h"
#include "platform/services/clipboard.h"
#include "platform/services/vibration.h"

namespace tilvora {

class Engine;
struct GameScene;

// The recordings are the headless run's (nullptr in a window: their expectations fail).
void RegisterDeviceCommands(ScriptRunner& runner, const GameScene& scene, RecordingClipboard* clipboard,
                            RecordingVibration* vibration);

}  // namespace tilvora
