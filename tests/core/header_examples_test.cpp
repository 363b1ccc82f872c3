// The usage examples at the top of the game's core headers (and of the adverts, which
// wire into the game manager), compiled: each test's body is its header's example, with
// just enough around it to run, so a rename breaks the build.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/daily_puzzle_button.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/player_statistics.h"
#include "core/utilities.h"
#include "core_scene.h"
#include "platform/engine/options.h"
#include "platform/services/ad_client.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "services/ads_controller.h"

namespace tilvora {
namespace {

// Runs short usage snippets of the manager, the configuration, the utilities, the statistics, the
// daily button and the adverts against a booted scene. Blank lines set a snippet apart from its
// set-up and its checks. Statistics and adverts are joined to the manager through its callback
// members, which the caller fills in, so the wiring shown here is what makes a finished level
// counted or an earned reward turn into a hint.
class HeaderExamples : public test::CoreTest {};

TEST_F(HeaderExamples, GameManager) {
    Boot();
    std::size_t levels = 0;

    GameManager* gm = GameManager::Instance();
    gm->StartLevel("Animals", 0);            // then the caller shows "game"
    int hints = gm->CurrentHints();
    // The daily puzzles are summed too, since they form the last entry of CategoryInfos().
    for (auto& category : gm->CategoryInfos()) levels += category->levelInfos->size();

    EXPECT_EQ(gm->ActiveCategory(), "Animals");
    EXPECT_EQ(hints, 3);  // the fixture's startingHints
    EXPECT_EQ(levels, 2u + 2 + 1 + 2);  // the fixture's categories and its daily puzzles
}

TEST_F(HeaderExamples, GameConfig) {
    Boot();
    GameManager* gameManager = gm;

    // The manager already has its categories from Boot(), so this applies a configuration to one
    // that is running; the look-up at the end must still find two levels. A configuration that
    // could not be loaded is simply not applied.
    if (auto config = LoadGameConfig(engine().resources())) ApplyGameConfig(*config, *gameManager);
    // or LoadGameConfig(contentDir) for a folder
    auto fromFolder = LoadGameConfig(test::CoreFixtureDir());

    ASSERT_TRUE(fromFolder.has_value());
    EXPECT_EQ(gameManager->GetCategoryInfo("Flag Colors")->LevelCount(), 2);
}

TEST_F(HeaderExamples, Utilities) {
    Boot();

    // The space becomes an underscore because the id is also part of the board's file path, as in
    // en/Flag_Colors_0.
    std::string id = Utilities::FormatBoardId("Flag Colors", 0);         // Flag_Colors_0
    auto board = Utilities::LoadWordBoard(engine().resources(), id);       // <lang>/<id>
    std::string text = Utilities::ConvertToJsonString(JsonData::Map({{"a", -1}}));

    EXPECT_EQ(id, "Flag_Colors_0");
    EXPECT_TRUE(board.has_value());
    EXPECT_EQ(text, "{\"a\":-1}");
}

TEST_F(HeaderExamples, PlayerStatistics) {
    const DateTime now = engine().clock().Now();

    StatsRecord record;
    record.RecordDaily(now, 5, 1);             // a completed daily puzzle
    int streak = record.CurrentStreak(now);    // 0 once a day was missed
    EXPECT_EQ(streak, 1);
    // Two days later a whole calendar day has passed without a puzzle, so the streak reads 0; one
    // day later it would still read 1.
    EXPECT_EQ(record.CurrentStreak(now.AddDays(2)), 0);

    Boot();
    // The local has the same name as the fixture's method, and it is in scope inside its own
    // initialiser, so this-> is needed to reach the method.
    Scene& scene = this->scene();
    std::string completed;
    auto* stats = scene.CreateObject("Statistics")->AddComponent<PlayerStatistics>();
    // completed is captured by reference, so the callback may run only while this body does. The
    // false passed on says that the level was not a daily puzzle.
    gm->onLevelCompleted = [stats, &completed](auto& category, int words, int hints) {
        stats->LevelCompleted(category, false, words, hints);
        completed = category;
    };
    gm->StartLevel("Animals", 0);
    // AT is traced first and CAT next; they are the board's only words, so the second trace
    // completes the level and triggers the callback.
    Trace({test::kAtCatA, test::kAtCatT});
    Trace({test::kAtCatC, test::kAtCatA2, test::kAtCatT2});
    Settle();

    EXPECT_EQ(completed, "Animals");
    EXPECT_EQ(stats->record.LevelsIn("Animals"), 1);
}

TEST_F(HeaderExamples, DailyPuzzleButton) {
    Boot();
    GameObject* buttonObject = scene().CreateUIObject("DailyPuzzleButton", MakeCanvas("Menu"));
    buttonObject->AddComponent<Button>();
    Text* countdownLabel = scene().CreateUIObject("Time", buttonObject)->AddComponent<Text>();
    Text* nameLabel = scene().CreateUIObject("Label", buttonObject)->AddComponent<Text>();

    auto* daily = buttonObject->AddComponent<DailyPuzzleButton>();   // object has a Button
    daily->timeText = countdownLabel;
    daily->labelText = nameLabel;
    Frames();

    // After the frames above, the component has picked up the Button of its own object; nothing
    // here assigns it, which is why the Button is added first.
    ASSERT_EQ(daily->button.get(), buttonObject->GetComponent<Button>());
    daily->button->Press();
    Settle();
    EXPECT_EQ(gm->ActiveCategory(), GameManager::dailyPuzzleId);
    EXPECT_EQ(controller->Current()->id, UIScreenController::GameScreenId);
}

TEST_F(HeaderExamples, AdsController) {
    Boot();
    Scene& scene = this->scene();
    AppOptions options;
    options.ads = "latency=100,reward=0.5";
    GameObject* watch = scene.CreateUIObject("WatchButton", MakeCanvas("Game"));
    Image* watchButtonImage = watch->AddComponent<Image>();
    Button* watchButton = watch->AddComponent<Button>();
    // Taken before the advert runs, so the last check measures one added hint whatever the fixture
    // starts with.
    const int hintsBefore = gm->CurrentHints();

    GameObject* obj = scene.CreateObject("Ads");
    const AdsConfiguration configuration = AdsConfiguration::Load(engine().resources(), options.ads);
    auto* network = obj->AddComponent<AdClient>();     // this machine's; a phone brings its own
    network->settings = configuration.client;
    auto* ads = obj->AddComponent<AdsController>();
    ads->network = network;                             // a component of the scene
    ads->ApplyConfiguration(configuration);
    ads->rewardedVideoButtonAtGameScreen = watchButton;
    ads->rewardedVideoButtonImageAtGameScreen = watchButtonImage;
    ads->rewardedActive = "pill"; ads->rewardedPassive = "pill_grey";
    watchButton->onClick.AddListener(ads, &AdsController::ShowRewardedAd);
    // The manager is held through a Ref and tested on use, so a reward that arrives when it is
    // gone adds nothing.
    ads->onRewardEarned = [gm = Ref<GameManager>(gm)] { if (gm) gm->AddHint(); };
    gm->adsControllerExists = [] { return AdsController::Exists(); };
    // Needs a live controller, because Instance() is dereferenced directly; adsControllerExists
    // tells the manager whether there is one.
    gm->showInterstitialAd = [](std::function<void()> closed) {
        return AdsController::Instance()->ShowInterstitialAd(std::move(closed));
    };

    Frames(30);  // the rewarded advert loads
    // "pill" is the active sprite, so the advert has loaded. Stopping here otherwise avoids
    // pressing a button that has nothing to show.
    ASSERT_EQ(watchButtonImage->sprite, "pill");
    watchButton->Press();
    Frames(60);  // past the reward's countdown
    obj->GetComponent<AdClient>()->CloseFullScreen();
    Frames(10);
    EXPECT_EQ(gm->CurrentHints(), hintsBefore + 1);
    EXPECT_TRUE(gm->adsControllerExists());
}

}  // namespace
}  // namespace tilvora
