#pragma once
// The one scene of the game, built in code: the camera, the canvas with its safe area and
// shared background, the screen controller with the seven screens, the game manager
// configured from content/categories.json, the letter board and the word grid, the
// audio controller over the backend's sound output, the adverts (content/ads.json) and
// the reminder notifications.
//
//   Engine engine(EngineConfig::FromOptions(options));
//   sdl::SdlApp app(engine, options);
//   if (!app.Start()) return 1;
//   GameScene scene = BuildGameScene(engine, app.audio());
//   RegisterGameCommands(app.script(), engine, scene, app.recordingAudio());   // game_commands.h
//   return app.Run();
// (The example is compiled by tests/game/game_scene_example_test.cpp.)
//
// Scene order matters for the first frame: the game manager and the screen controller
// come before the canvas, so the controller has read the stored language before the
// language screen marks its button, and the manager has set up before any screen shows;
// the reminders come after the controller, so they are written in the stored language.
//
// The device's services (platform/services/) come in GameSceneOptions: a phone build
// gives its own. An advert network, notification service or link opener left unset is
// this machine's stand-in; without a clipboard, vibration or storage nothing is copied,
// felt or kept.
#include <memory>
#include <string>

#include "game/game_screens.h"  // the game screen's parts, which the scene hands out

namespace tilvora {

class AdNetwork;
class AdsController;
class AudioController;
class AudioOutput;
class Clipboard;
class LinkOpener;
class NotificationService;
class StoragePersistence;
class PlayerStatistics;
class ShareCard;
class Vibration;
class Engine;
class GameManager;
class SaveNotice;
class UIScreenController;

struct GameScene {
    GameObject* canvas = nullptr;
    GameObject* safeArea = nullptr;
    GameManager* gameManager = nullptr;
    UIScreenController* screens = nullptr;
    AudioController* audio = nullptr;
    AdsController* ads = nullptr;
    UIScreenGame* gameScreen = nullptr;
    UIScreenCompleteOverlay* completeOverlay = nullptr;
    LetterBoard* letterBoard = nullptr;
    WordGrid* wordGrid = nullptr;
    LetterTile* letterTileTemplate = nullptr;
    SaveNotice* saveNotice = nullptr;
    PlayerStatistics* statistics = nullptr;
    ShareCard* shareCard = nullptr;
};

struct GameSceneOptions {
    // A level to start as soon as the game has set up ("Animals,0" or "DailyPuzzle,2"),
    // showing the game screen; empty for the usual first screen.
    std::string startLevel;
    // The --ads text over content/ads.json ("off", "fill=0.5,latency=300", ...).
    std::string ads;
    // The device's clipboard (the share card) and vibration (found and wrong words);
    // not owned, and without them nothing is copied or felt.
    Clipboard* clipboard = nullptr;
    Vibration* vibration = nullptr;
    // Asked to keep the data folder once a level is completed; not owned, none: not asked.
    StoragePersistence* storage = nullptr;
    // The advertising network, a component of the scene; unset: the stand-in AdClient
    // with the settings of content/ads.json and --ads.
    AdNetwork* adNetwork = nullptr;
    // The reminders' notification service; unset: NotificationScheduler over the data folder.
    std::shared_ptr<NotificationService> notifications;
    // Opens the store and privacy pages; unset: the application's (ApplicationLinks).
    std::shared_ptr<LinkOpener> links;
};

// Builds the scene into the engine (before its first frame). A missing or unreadable
// configuration is logged and leaves the game without categories.
GameScene BuildGameScene(Engine& engine, AudioOutput& audio, const GameSceneOptions& options = {});

// Starts a level and shows the game screen, as the level list does. False (after an
// error in the log) when the category is unknown, the index is out of its range or the
// board of the selected language cannot be loaded; the game screen is not shown then.
bool StartLevelAndShowGame(const GameScene& scene, const std::string& category, int levelIndex,
                           bool animate = true);

// Parses "Category,index"; false when it is not one.
bool ParseLevelOption(const std::string& text, std::string& category, int& levelIndex);

}  // namespace tilvora
