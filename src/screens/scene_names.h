#pragma once
// The names of the scene objects that scripts, tests and the game's own code find by
// name (click, expect text/active/inactive/children/covers, Scene::Find). The builders
// in src/game/ and the screens here name their objects with these constants, so a
// rename is one edit here; the scene test checks that each name of kGameSceneNames is
// in the built scene exactly once, and that every name an end-to-end script uses is in
// these lists or follows one of the patterns below.
//
//   build::PillButton(scene, names::kHintButton, column, "", ButtonStyle::Primary);
//   GameObject* hint = runner.FindActive(names::kHintButton);
//
// Names built at run time follow a pattern: a fixed prefix and a suffix of one kind (a
// category or board id, a language code, an index). A language button is named by the
// language's own name (LanguageButtonsPanel::DefaultSupportedLangs: English, Deutsche,
// ...). Objects made below src/screens (the progress ring's label, the canvas helper's
// safe area, the advert stand-in's objects) cannot use these constants; their names are
// listed here as they make them, and the scene test notices when they drift.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tilvora::names {

// --- the scene's frame
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kSafeArea = "SafeArea";  // found by CanvasHelper
inline constexpr std::string_view kTeachingHand = "TeachingHand";
inline constexpr std::string_view kSaveNotice = "SaveNotice";
inline constexpr std::string_view kSaveNoticePanel = "SaveNoticePanel";
inline constexpr std::string_view kSaveNoticeText = "SaveNoticeText";

// --- main
inline constexpr std::string_view kMainScreen = "MainScreen";
inline constexpr std::string_view kLanguageButton = "LanguageButton";
inline constexpr std::string_view kLanguageText = "LanguageText";
inline constexpr std::string_view kSoundButton = "SoundButton";
inline constexpr std::string_view kAboutButton = "AboutButton";
inline constexpr std::string_view kMainProgressRing = "MainProgressRing";
inline constexpr std::string_view kPercentText = "PercentText";  // the progress ring's label (ui/progress_ring.cpp)
inline constexpr std::string_view kCompleteText = "CompleteText";
inline constexpr std::string_view kContinueButton = "ContinueButton";
inline constexpr std::string_view kContinueTopText = "ContinueTopText";
inline constexpr std::string_view kContinueBottomText = "ContinueBottomText";
inline constexpr std::string_view kCategoriesButton = "CategoriesButton";
inline constexpr std::string_view kCategoriesText = "CategoriesText";
inline constexpr std::string_view kDailyPuzzleButton = "DailyPuzzleButton";
inline constexpr std::string_view kDailyPuzzleText = "DailyPuzzleText";
inline constexpr std::string_view kDailyPuzzleTime = "DailyPuzzleTime";
inline constexpr std::string_view kStatisticsButton = "StatisticsButton";
inline constexpr std::string_view kDailyStreakBadge = "DailyStreakBadge";
inline constexpr std::string_view kDailyStreakText = "DailyStreakText";
inline constexpr std::string_view kDailyStreakCaption = "DailyStreakCaption";

// --- categories
inline constexpr std::string_view kCategoriesScreen = "CategoriesScreen";
inline constexpr std::string_view kCategoriesBackButton = "CategoriesBackButton";
inline constexpr std::string_view kCategoriesHeading = "CategoriesHeading";
inline constexpr std::string_view kCategoriesList = "CategoriesList";
inline constexpr std::string_view kCategoriesListContent = "CategoriesListContent";

// --- category levels
inline constexpr std::string_view kCategoryLevelsScreen = "CategoryLevelsScreen";
inline constexpr std::string_view kLevelsBackButton = "LevelsBackButton";
inline constexpr std::string_view kLevelsHeading = "LevelsHeading";
inline constexpr std::string_view kLevelsList = "LevelsList";
inline constexpr std::string_view kLevelsListContent = "LevelsListContent";

// --- information
inline constexpr std::string_view kGeneralInfoScreen = "GeneralInfoScreen";
inline constexpr std::string_view kInfoBackButton = "InfoBackButton";
inline constexpr std::string_view kRatePanel = "RatePanel";
inline constexpr std::string_view kRateUsText = "RateUsText";
// The rating stars are named by their star counts.
inline constexpr std::array<std::string_view, 5> kRateStars = {"1", "2", "3", "4", "5"};
inline constexpr std::string_view kPointDown = "PointDown";
inline constexpr std::string_view kSendRateButton = "SendRateButton";
inline constexpr std::string_view kSendText = "SendText";
inline constexpr std::string_view kThanksText = "ThanksText";
inline constexpr std::string_view kTilvoraLinkButton = "TilvoraLinkButton";
inline constexpr std::string_view kTilvoraProLinkButton = "TilvoraProLinkButton";
inline constexpr std::string_view kFacebookButton = "FacebookButton";
inline constexpr std::string_view kTwitterButton = "TwitterButton";
inline constexpr std::string_view kPrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr std::string_view kPrivacyPolicyText = "PrivacyPolicyText";

// --- languages
inline constexpr std::string_view kLanguagesScreen = "LanguagesScreen";
inline constexpr std::string_view kLanguageButtons = "LanguageButtons";

// --- game
inline constexpr std::string_view kGameScreen = "GameScreen";
inline constexpr std::string_view kGameBackButton = "GameBackButton";
inline constexpr std::string_view kRestartButton = "RestartButton";
inline constexpr std::string_view kGameIcon = "GameIcon";
inline constexpr std::string_view kGameCategoryText = "GameCategoryText";
inline constexpr std::string_view kGameLevelText = "GameLevelText";
inline constexpr std::string_view kWordGrid = "WordGrid";
inline constexpr std::string_view kSelectedWordPanel = "SelectedWordPanel";
inline constexpr std::string_view kSelectedWordText = "SelectedWordText";
inline constexpr std::string_view kInfoTextPanel = "InfoTextPanel";
inline constexpr std::string_view kInfoText = "InfoText";
inline constexpr std::string_view kLetterBoard = "LetterBoard";
inline constexpr std::string_view kLetterTileContainer = "LetterTileContainer";
inline constexpr std::string_view kHintButton = "HintButton";
inline constexpr std::string_view kHintButtonText = "HintButtonText";
inline constexpr std::string_view kRewardVideoButton = "RewardVideoButton";
inline constexpr std::string_view kRateGamePanel = "RateGamePanel";
inline constexpr std::string_view kRateGamePanelScrim = "RateGamePanelScrim";
inline constexpr std::string_view kRateGamePanelCard = "RateGamePanelCard";
inline constexpr std::string_view kRateGameText = "RateGameText";
inline constexpr std::string_view kRateYesButton = "RateYesButton";
inline constexpr std::string_view kRateNoButton = "RateNoButton";
inline constexpr std::string_view kRewardedVideoPanel = "RewardedVideoPanel";
inline constexpr std::string_view kRewardedVideoPanelScrim = "RewardedVideoPanelScrim";
inline constexpr std::string_view kRewardedVideoPanelCard = "RewardedVideoPanelCard";
inline constexpr std::string_view kRewardedInfoText = "RewardedInfoText";
inline constexpr std::string_view kWatchVideoButton = "WatchVideoButton";
inline constexpr std::string_view kNoVideoButton = "NoVideoButton";

// --- complete
inline constexpr std::string_view kCompleteOverlay = "CompleteOverlay";
inline constexpr std::string_view kCompleteScrim = "CompleteScrim";
inline constexpr std::string_view kCompleteCard = "CompleteCard";
inline constexpr std::string_view kCompletedText = "CompletedText";
inline constexpr std::string_view kCompleteIcon = "CompleteIcon";
inline constexpr std::string_view kCompleteCategoryName = "CompleteCategoryName";
inline constexpr std::string_view kCompleteLevelText = "CompleteLevelText";
inline constexpr std::string_view kPlusOneHint = "PlusOneHint";
inline constexpr std::string_view kPlusOneHintText = "PlusOneHintText";

// --- statistics
inline constexpr std::string_view kStatisticsScreen = "StatisticsScreen";
inline constexpr std::string_view kStatisticsBackButton = "StatisticsBackButton";
inline constexpr std::string_view kStatisticsHeading = "StatisticsHeading";
inline constexpr std::string_view kCurrentStreakValue = "CurrentStreakValue";
inline constexpr std::string_view kCurrentStreakCaption = "CurrentStreakCaption";
inline constexpr std::string_view kBestStreakValue = "BestStreakValue";
inline constexpr std::string_view kBestStreakCaption = "BestStreakCaption";
inline constexpr std::string_view kDailyCompletedValue = "DailyCompletedValue";
inline constexpr std::string_view kDailyCompletedCaption = "DailyCompletedCaption";
inline constexpr std::string_view kLevelsCompletedValue = "LevelsCompletedValue";
inline constexpr std::string_view kLevelsCompletedCaption = "LevelsCompletedCaption";
inline constexpr std::string_view kHintsUsedValue = "HintsUsedValue";
inline constexpr std::string_view kHintsUsedCaption = "HintsUsedCaption";
inline constexpr std::string_view kChartCaption = "ChartCaption";
inline constexpr std::string_view kStatsShareButton = "StatsShareButton";

// --- share card
inline constexpr std::string_view kShareCard = "ShareCard";
inline constexpr std::string_view kShareTitle = "ShareTitle";
inline constexpr std::string_view kShareResultText = "ShareResultText";
inline constexpr std::string_view kShareConfirmation = "ShareConfirmation";
inline constexpr std::string_view kShareButton = "ShareButton";
inline constexpr std::string_view kShareCloseButton = "ShareCloseButton";

// Every name above: each is in the game's scene exactly once, from the first frame on.
inline constexpr std::array kGameSceneNames = {
    kCanvas, kSafeArea, kTeachingHand, kSaveNotice, kSaveNoticePanel, kSaveNoticeText,
    // main
    kMainScreen, kLanguageButton, kLanguageText, kSoundButton, kAboutButton, kMainProgressRing, kPercentText,
    kCompleteText, kContinueButton, kContinueTopText, kContinueBottomText, kCategoriesButton, kCategoriesText,
    kDailyPuzzleButton, kDailyPuzzleText, kDailyPuzzleTime, kStatisticsButton, kDailyStreakBadge, kDailyStreakText,
    kDailyStreakCaption,
    // categories, category levels
    kCategoriesScreen, kCategoriesBackButton, kCategoriesHeading, kCategoriesList, kCategoriesListContent,
    kCategoryLevelsScreen, kLevelsBackButton, kLevelsHeading, kLevelsList, kLevelsListContent,
    // information
    kGeneralInfoScreen, kInfoBackButton, kRatePanel, kRateUsText, kRateStars[0], kRateStars[1], kRateStars[2],
    kRateStars[3], kRateStars[4], kPointDown, kSendRateButton, kSendText, kThanksText, kTilvoraLinkButton,
    kTilvoraProLinkButton, kFacebookButton, kTwitterButton, kPrivacyPolicyButton, kPrivacyPolicyText,
    // languages
    kLanguagesScreen, kLanguageButtons,
    // game
    kGameScreen, kGameBackButton, kRestartButton, kGameIcon, kGameCategoryText, kGameLevelText, kWordGrid,
    kSelectedWordPanel, kSelectedWordText, kInfoTextPanel, kInfoText, kLetterBoard, kLetterTileContainer, kHintButton,
    kHintButtonText, kRewardVideoButton, kRateGamePanel, kRateGamePanelScrim, kRateGamePanelCard, kRateGameText,
    kRateYesButton, kRateNoButton, kRewardedVideoPanel, kRewardedVideoPanelScrim, kRewardedVideoPanelCard,
    kRewardedInfoText, kWatchVideoButton, kNoVideoButton,
    // complete
    kCompleteOverlay, kCompleteScrim, kCompleteCard, kCompletedText, kCompleteIcon, kCompleteCategoryName,
    kCompleteLevelText, kPlusOneHint, kPlusOneHintText,
    // statistics, share card
    kStatisticsScreen, kStatisticsBackButton, kStatisticsHeading, kCurrentStreakValue, kCurrentStreakCaption,
    kBestStreakValue, kBestStreakCaption, kDailyCompletedValue, kDailyCompletedCaption, kLevelsCompletedValue,
    kLevelsCompletedCaption, kHintsUsedValue, kHintsUsedCaption, kChartCaption, kStatsShareButton, kShareCard,
    kShareTitle, kShareResultText, kShareConfirmation, kShareButton, kShareCloseButton,
};

// Templates whose copies carry their names: in the scene at least once (the template),
// and once more for every copy in use.
inline constexpr std::string_view kLetterTile = "LetterTile";
inline constexpr std::string_view kLetter = "Letter";  // a letter tile's label
inline constexpr std::string_view kLineSegment = "LineSegment";
inline constexpr std::string_view kLineEnd = "LineEnd";
inline constexpr std::array kGameTemplateNames = {kLetterTile, kLetter, kLineSegment, kLineEnd};

// The advert stand-in's own objects (src/platform/services/ad_client.cpp), there while an
// advert is: a real advert network draws its own.
inline constexpr std::string_view kAdFullScreen = "AdFullScreen";
inline constexpr std::string_view kAdFullScreenTitle = "AdFullScreenTitle";
inline constexpr std::string_view kAdCountdown = "AdCountdown";
inline constexpr std::string_view kAdLearnMore = "AdLearnMore";
inline constexpr std::string_view kAdCloseButton = "AdCloseButton";
inline constexpr std::string_view kAdBannerBottom = "AdBannerBottom";
inline constexpr std::string_view kAdBannerShade = "AdBannerShade";
inline constexpr std::array kAdvertNames = {kAdFullScreen,  kAdFullScreenTitle, kAdCountdown,  kAdLearnMore,
                                           kAdCloseButton, kAdBannerBottom,    kAdBannerShade};

// The demonstration scenes (--demo engine, ring, icon; src/game/demo_scene.cpp).
inline constexpr std::string_view kDemoTitle = "Title";
inline constexpr std::string_view kDemoButton = "DemoButton";
inline constexpr std::string_view kDemoButtonLabel = "DemoButtonLabel";
inline constexpr std::string_view kEnglishText = "EnglishText";
inline constexpr std::string_view kTurkishText = "TurkishText";
inline constexpr std::string_view kRussianText = "RussianText";
inline constexpr std::string_view kIconBoard = "IconBoard";
inline constexpr std::array kDemoSceneNames = {kCanvas,      kDemoTitle,   kDemoButton, kDemoButtonLabel,
                                              kEnglishText, kTurkishText, kRussianText, kIconBoard};

// Lists joined into one (constexpr).
template <std::size_t... N>
constexpr auto JoinNames(const std::array<std::string_view, N>&... lists) {
    std::array<std::string_view, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + i), i += N), ...);
    return all;
}

// Every fixed name of every scene (Canvas is in the game's and the demos').
inline constexpr auto kAllSceneNames = JoinNames(kGameSceneNames, kGameTemplateNames, kAdvertNames, kDemoSceneNames);

// --- names made at run time: a prefix and a suffix of one kind.
enum class NameSuffix {
    Id,            // a category's name or a board id: letters, digits and "_"
    LanguageCode,  // two lower-case letters
    Index,         // digits
};
struct NamePattern {
    std::string_view prefix;
    NameSuffix suffix;
};

// An entry of the category list: Category_<name> (Category_Animals, Category_ChangeLanguage).
inline constexpr NamePattern kCategoryEntry = {"Category_", NameSuffix::Id};
// An entry of a level list: Level_<board id> (Level_Animals_0).
inline constexpr NamePattern kLevelEntry = {"Level_", NameSuffix::Id};
// A language button's check: Selected_<code> (Selected_tr).
inline constexpr NamePattern kSelectedMark = {"Selected_", NameSuffix::LanguageCode};
// The rows of the statistics chart, 0 at the top.
inline constexpr NamePattern kChartRow = {"ChartRow", NameSuffix::Index};
inline constexpr NamePattern kChartName = {"ChartName", NameSuffix::Index};
inline constexpr NamePattern kChartTrack = {"ChartTrack", NameSuffix::Index};
inline constexpr NamePattern kChartBar = {"ChartBar", NameSuffix::Index};
inline constexpr NamePattern kChartCount = {"ChartCount", NameSuffix::Index};
inline constexpr std::array kGameScenePatterns = {kCategoryEntry, kLevelEntry, kSelectedMark, kChartRow,
                                                 kChartName,     kChartTrack, kChartBar,     kChartCount};

// The ring demo's rings by their percentage (Ring0 .. Ring100); the icon's tiles and
// their letters, 0 at the top left.
inline constexpr NamePattern kDemoRing = {"Ring", NameSuffix::Index};
inline constexpr NamePattern kIconTile = {"IconTile", NameSuffix::Index};
inline constexpr NamePattern kIconLetter = {"IconLetter", NameSuffix::Index};
inline constexpr std::array kDemoScenePatterns = {kDemoRing, kIconTile, kIconLetter};

// A pattern's name for one suffix.
inline std::string Named(const NamePattern& pattern, std::string_view suffix) {
    std::string name(pattern.prefix);
    name += suffix;
    return name;
}

}  // namespace tilvora::names
