#include "game/game_scene.h"

#include <any>
#include <charconv>
#include <memory>

#include "base/log.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/player_statistics.h"
#include "game/builders.h"
#include "game/game_screens.h"
#include "game/menu_screens.h"
#include "game/statistics_screens.h"
#include "game/theme.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/ad_client.h"
#include "platform/services/link_opener.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/storage_persistence.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "screens/category_list_item.h"
#include "screens/share_card.h"
#include "screens/teaching_hand.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/save_notice.h"
#include "screens/scene_names.h"
#include "screens/ui_screen_categories.h"
#include "screens/ui_screen_game.h"
#include "screens/ui_screen_general_info.h"
#include "screens/ui_screen_main.h"
#include "screens/ui_screen_statistics.h"
#include "services/ads_controller.h"
#include "services/audio_controller.h"
#include "services/haptics_controller.h"
#include "services/notification_controller.h"
#include "ui/camera.h"
#include "ui/canvas_helper.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {
namespace {

// Starts the level asked for on the command line once everything has set up: its Start
// runs after the screen controller's (which initialises the screens), since it comes
// last in the scene.
class LevelStarter final : public Component {
    TILVORA_COMPONENT(LevelStarter)

public:
    std::string category;
    int levelIndex = 0;
    GameScene scene;

    void Start() override {
        // The screens were just set up (a banner strip re-parents a screen's content, laid
        // out at the end of the frame): lay the canvas out now, so the board fits its area.
        if (scene.canvas) engine().layout().ForceRebuildLayoutImmediate(*scene.canvas->rectTransform());
        StartLevelAndShowGame(scene, category, levelIndex, false);
    }
};

// A player who comes back with progress has the browser asked to keep it at start, not
// only after the next completed level.
class StorageKeeper final : public Component {
    TILVORA_COMPONENT(StorageKeeper)

public:
    Ref<GameManager> manager;
    StoragePersistence* storage = nullptr;

    void Start() override {
        if (storage && manager && !manager->CompletedLevels().empty()) storage->RequestPersistence();
    }
    void VisitRefs(RefVisitor& v) override { v(manager); }
};

// Scales the canvas so the whole 1080 x 1920 reference fits the screen: the width is
// matched on screens narrower than the reference's shape, the height on wider ones, and
// the other side gets the extra room.
class CanvasFit final : public Component {
    TILVORA_COMPONENT(CanvasFit)

public:
    Ref<CanvasScaler> scaler;

    static float MatchFor(int width, int height) {
        if (width <= 0 || height <= 0) return 0;
        return static_cast<float>(width) / height > theme::kReferenceWidth / theme::kReferenceHeight ? 1.0f : 0.0f;
    }
    void Update() override {
        const ScreenInfo& s = engine().screen();
        if (scaler) scaler->matchWidthOrHeight = MatchFor(s.width, s.height);
    }
    void VisitRefs(RefVisitor& v) override { v(scaler); }
};

// Fits the board on the screen again after the screen changed its size or turned: the
// letter board and the answer rows are sized when a level is set up, so they are set up
// again from the same board state (nothing of the play changes). It waits for the canvas
// to take its new scale, and for a word in flight or a drag to end.
class BoardRefit final : public Component {
    TILVORA_COMPONENT(BoardRefit)

public:
    GameScene scene;

    void Awake() override {
        CanvasHelper::onResolutionChange.AddListener(this, &BoardRefit::ScreenChanged);
        CanvasHelper::onOrientationChange.AddListener(this, &BoardRefit::ScreenChanged);
    }
    void ScreenChanged() { framesToWait_ = 2; }

    void Update() override {
        if (framesToWait_ <= 0 || --framesToWait_ > 0) return;
        GameManager* gm = scene.gameManager;
        BoardState* state = gm ? gm->ActiveBoardState() : nullptr;
        if (!state || !scene.letterBoard || !scene.wordGrid) return;
        if (gm->AnimatingWord() || !scene.letterBoard->selectedLetterTiles.empty()) {
            framesToWait_ = 1;  // try again next frame
            return;
        }
        if (scene.canvas) engine().layout().ForceRebuildLayoutImmediate(*scene.canvas->rectTransform());
        scene.letterBoard->Setup(*state);
        scene.wordGrid->Setup(*state);
    }

private:
    int framesToWait_ = 0;
};

}  // namespace

bool ParseLevelOption(const std::string& text, std::string& category, int& levelIndex) {
    auto comma = text.rfind(',');
    if (comma == std::string::npos || comma == 0) return false;
    const char* first = text.data() + comma + 1;
    const char* last = text.data() + text.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last || value < 0) return false;
    category = text.substr(0, comma);
    levelIndex = value;
    return true;
}

bool StartLevelAndShowGame(const GameScene& scene, const std::string& category, int levelIndex, bool animate) {
    GameManager* gm = scene.gameManager;
    if (!gm || !scene.screens) return false;
    std::shared_ptr<CategoryInfo> info = gm->GetCategoryInfo(category);
    if (!info) {
        log::Error("GameScene", "No category named {}", category);
        return false;
    }
    if (levelIndex < 0 || levelIndex >= info->LevelCount()) {
        log::Error("GameScene", "{} has no level {}", category, levelIndex);
        return false;
    }
    gm->StartLevel(category, levelIndex);
    // A board that could not be loaded leaves the previous one (the log says why).
    const BoardState* state = gm->ActiveBoardState();
    if (!state || state->wordBoardId != Utilities::FormatBoardId(category, levelIndex) ||
        gm->ActiveCategory() != category) {
        return false;
    }
    // A level started over the game screen (a script's `start`) keeps the screen and
    // refreshes its lines: showing the screen that is already current would slide it out.
    UIScreen* current = scene.screens->Current();
    if (current && current->id == UIScreenController::GameScreenId)
        current->OnShowing(std::any{});
    else
        scene.screens->Show(UIScreenController::GameScreenId, {.animate = animate});
    return true;
}

GameScene BuildGameScene(Engine& engine, AudioOutput& audio, const GameSceneOptions& options) {
    Scene& scene = engine.scene();
    GameScene out;

    scene.CreateObject("Main Camera")->AddComponent<Camera>();

    // --- the one-instance controllers first (see the header)
    GameObject* audioObject = scene.CreateObject("Audio");
    audioObject->AddComponent<AudioSource>()->output = &audio;
    out.audio = audioObject->AddComponent<AudioController>();
    audioObject->AddComponent<HapticsController>()->vibration = options.vibration;
    out.statistics = scene.CreateObject("Statistics")->AddComponent<PlayerStatistics>();

    // The adverts register as the screens' banner service when they wake, before the
    // screen controller initialises the screens.
    GameObject* adsObject = scene.CreateObject("Ads");
    const AdsConfiguration adsConfiguration = AdsConfiguration::Load(engine.resources(), options.ads);
    AdNetwork* network = options.adNetwork;
    if (!network) {
        auto* standIn = adsObject->AddComponent<AdClient>();
        standIn->settings = adsConfiguration.client;
        network = standIn;
    }
    AdsController* ads = adsObject->AddComponent<AdsController>();
    ads->network = network;
    ads->ApplyConfiguration(adsConfiguration);
    ads->houseAdvert.ground = theme::kCream;
    ads->houseAdvert.ink = theme::kInk;
    ads->houseAdvert.accent = theme::kAmber;
    ads->houseAdvert.screen = theme::kBackgroundDeep;
    ads->houseAdvert.screenText = theme::kWhite;
    out.ads = ads;

    GameObject* controllerObject = scene.CreateObject("UIScreenController");
    out.screens = controllerObject->AddComponent<UIScreenController>();
    out.screens->animationSpeed = theme::kScreenSlideMs;
    // Components start in the order their objects were made: the reminders are written
    // once the screen controller has applied the stored language.
    std::shared_ptr<NotificationService> notifications = options.notifications;
    if (!notifications)
        notifications = std::make_shared<NotificationScheduler>(
            NotificationScheduler::FileIn(engine.application().persistentDataPath()), engine.clock());
    scene.CreateObject("Notifications")->AddComponent<NotificationController>()->scheduler = notifications;

    // --- canvas: the background covers the whole screen, the screens the safe area
    GameObject* canvas = scene.CreateUIObject(std::string(names::kCanvas));
    auto* canvasComponent = canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {theme::kReferenceWidth, theme::kReferenceHeight};
    scaler->matchWidthOrHeight = CanvasFit::MatchFor(engine.screen().width, engine.screen().height);
    canvas->AddComponent<CanvasFit>()->scaler = scaler;
    out.canvas = canvas;
    build::Background(scene, "Background", canvas);
    GameObject* safeArea = build::Node(scene, names::kSafeArea, canvas);
    build::Stretch(safeArea);
    out.safeArea = safeArea;
    auto* helper = canvas->AddComponent<CanvasHelper>();
    helper->canvas = canvasComponent;
    helper->safeAreaTransform = safeArea->rectTransform();

    GameObject* templates = build::Node(scene, "Templates", canvas);
    templates->SetActive(false);
    out.letterTileTemplate = BuildLetterTileTemplate(scene, templates);

    // The game manager's object holds the letter-tile pool, so it is a UI object.
    GameObject* managerObject = build::Node(scene, "GameManager", canvas);
    GameManager* gm = managerObject->AddComponent<GameManager>();
    out.gameManager = gm;

    // --- the seven screens; the overlay last so it draws above the game screen
    MenuScreens menus = BuildMenuScreens(scene, safeArea);
    std::shared_ptr<LinkOpener> links = options.links;
    if (!links) links = std::make_shared<ApplicationLinks>(engine.application());
    if (menus.categories && menus.categories->categoryListItemTemplate)
        menus.categories->categoryListItemTemplate->links = links;
    if (menus.generalInfo) menus.generalInfo->links = links;
    GameScreenParts game = BuildGameScreen(scene, safeArea, templates);
    out.completeOverlay = BuildCompleteOverlay(scene, safeArea);
    out.gameScreen = game.screen;
    out.letterBoard = game.letterBoard;
    out.wordGrid = game.wordGrid;
    for (UIScreen* s : menus.All())
        if (s) out.screens->uiScreens.push_back(s);
    out.screens->uiScreens.push_back(game.screen);
    out.screens->uiScreens.push_back(out.completeOverlay);
    // The first level's teaching hand, above the board and below the game screen's panels.
    GameObject* hand = build::Node(scene, names::kTeachingHand, game.letterBoard->gameObject()->parent());
    build::Place(hand, {0.5f, 0.5f}, {230, 230}, {0, 0}, {0.46f, 0.93f});
    build::AddImage(hand, theme::kPicHand, theme::kWhite);
    hand->SetActive(false);
    auto* teacher = game.screen->gameObject()->AddComponent<TeachingHand>();
    teacher->letterBoard = game.letterBoard;
    game.letterBoard->rejectedColor = theme::kRose;
    teacher->hand = hand;
    UIScreenStatistics* statistics = BuildStatisticsScreen(scene, safeArea);
    out.screens->uiScreens.push_back(statistics);
    if (menus.main) AddStreakAndStatistics(scene, *menus.main);
    // Above every screen and the overlay: the card covers whichever screen shows it.
    out.shareCard = BuildShareCard(scene, safeArea);
    out.shareCard->clipboard = options.clipboard;
    if (menus.main) menus.main->shareCard = out.shareCard;
    statistics->shareCard = out.shareCard;
    out.screens->backKeyListener = [card = Ref<ShareCard>(out.shareCard)] {
        if (card && card->IsShown()) card->OnCloseClicked();
    };

    // --- the save notice, above every screen; it takes no input
    GameObject* noticeHolder = build::Node(scene, names::kSaveNotice, safeArea);
    build::Stretch(noticeHolder);
    GameObject* noticePanel = build::Card(scene, names::kSaveNoticePanel, noticeHolder, theme::kRose, true);
    build::Place(noticePanel, {0.5f, 1}, {980, 190}, {0, -30}, {0.5f, 1});
    GameObject* noticeLabel = build::Label(scene, names::kSaveNoticeText, noticePanel, "", build::TextStyle::Body);
    build::Stretch(noticeLabel, {44, 44, 14, 14});
    Text* noticeText = noticeLabel->GetComponent<Text>();
    noticeText->bold = true;
    noticeText->color = theme::kOnLight;
    noticeText->fontSize = 38;
    noticeText->bestFit = true;
    noticeText->minFontSize = theme::kFontMinimum;
    noticeText->raycastTarget = false;
    noticePanel->SetActive(false);
    auto* notice = noticeHolder->AddComponent<SaveNotice>();
    notice->panel = noticePanel;
    notice->text = noticeText;
    notice->background = noticePanel->GetComponent<Image>();
    notice->failingColor = theme::kRose;
    notice->workingColor = theme::kTeal;
    out.saveNotice = notice;

    // --- the game manager's configuration
    gm->links = links;
    gm->letterBoard = game.letterBoard;
    gm->wordGrid = game.wordGrid;
    gm->letterTileTemplate = out.letterTileTemplate;
    game.letterBoard->uiCanvas = canvasComponent;
    if (auto config = LoadGameConfig(engine.resources()))
        ApplyGameConfig(*config, *gm);
    else
        log::Error("GameScene", "No game configuration (categories.json): the game has no categories.");

    game.hintButton->onClick.AddListener(gm, &GameManager::DisplayNextHint);
    game.restartButton->onClick.AddListener(gm, &GameManager::RestartBoard);
    // The panel's watch button closes the panel and starts the rewarded video, whose
    // reward is one hint. It is pressable while a video is ready.
    game.watchVideoButton->onClick.AddListener(game.screen, &UIScreenGame::closeRewardedVideoPanelClicked);
    game.watchVideoButton->onClick.AddListener(ads, &AdsController::ShowRewardedAd);
    ads->rewardedVideoButtonAtGameScreen = game.watchVideoButton;
    ads->rewardedVideoButtonImageAtGameScreen = game.watchVideoImage;
    ads->rewardedActive = std::string(theme::kPicPill);
    ads->rewardedPassive = std::string(theme::kPicPill);
    ads->onRewardEarned = [manager = Ref<GameManager>(gm)] {
        if (manager) manager->AddHint();
    };
    // A full-screen advert above the game takes the back key before any screen.
    out.screens->backKeyHandlers.push_back([adverts = Ref<AdsController>(ads)] { return adverts && adverts->OnBackKey(); });
    gm->adsControllerExists = [] { return AdsController::Exists(); };
    gm->showInterstitialAd = [](std::function<void()> onAdClosed) {
        return AdsController::Exists() && AdsController::Instance()->ShowInterstitialAd(std::move(onAdClosed));
    };

    // Progress worth keeping: a browser is asked not to clear the data folder.
    gm->onLevelCompleted = [stats = Ref<PlayerStatistics>(out.statistics), storage = options.storage](
                               const std::string& category, int words, int hints) {
        if (stats) stats->LevelCompleted(category, category == GameManager::dailyPuzzleId, words, hints);
        if (storage) storage->RequestPersistence();
    };
    gm->onWordAccepted = [teacher = Ref<TeachingHand>(teacher)](const std::u16string&) {
        if (teacher) teacher->WordFound();
    };
    gm->onHintUsed = [stats = Ref<PlayerStatistics>(out.statistics)] {
        if (stats) stats->HintUsed();
    };

    managerObject->AddComponent<BoardRefit>()->scene = out;
    if (options.storage) {
        auto* keeper = managerObject->AddComponent<StorageKeeper>();
        keeper->manager = gm;
        keeper->storage = options.storage;
    }

    if (!options.startLevel.empty()) {
        auto* starter = scene.CreateObject("LevelStarter")->AddComponent<LevelStarter>();
        if (!ParseLevelOption(options.startLevel, starter->category, starter->levelIndex))
            log::Error("GameScene", "--start wants CATEGORY,INDEX, for example Animals,0; got {}", options.startLevel);
        else
            starter->scene = out;
    }
    return out;
}

}  // namespace tilvora
