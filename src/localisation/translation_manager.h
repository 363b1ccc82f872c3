#pragma once
// The one table of the game's own texts in its eight interface languages.
//
// Keys are the text constants below; callers always pass the constant (or, for a
// category title, the category's displayName, which is one of the category keys).
// A look-up has no fallback: a key the language lacks, or a language code the table
// lacks, throws MissingTranslation. The main screen's continue button catches it to
// disable itself; anywhere else the exception abandons the caller's current step and
// the engine's dispatcher logs it.
//
// The language in use lives in localisation/selected_language.h.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tilvora {

// A look-up found no text: the language has no entry for the key, or the language
// code is not one of the eight.
class MissingTranslation : public std::runtime_error {
public:
    MissingTranslation(std::string_view lang, std::string_view key, bool knownLanguage);

    const std::string& Language() const noexcept { return lang_; }
    const std::string& Key() const noexcept { return key_; }

private:
    std::string lang_;
    std::string key_;
};

// A language got two entries for one key while the table was built (a fault in the
// text data, never in play).
class DuplicateTranslation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TranslationManager {
public:
    TranslationManager() = delete;

    // Language codes; they also name the board-file folders, are stored under the
    // preference "language" and prefix the per-language progress keys.
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view TR = "tr";
    static constexpr std::string_view DE = "de";
    static constexpr std::string_view ES = "es";
    static constexpr std::string_view FR = "fr";
    static constexpr std::string_view PT = "pt";
    static constexpr std::string_view IT = "it";
    static constexpr std::string_view RU = "ru";

    // The eight codes in the order the table is built.
    static constexpr std::array<std::string_view, 8> LANGUAGES{EN, TR, DE, FR, ES, PT, IT, RU};

    // Interface keys.
    static constexpr std::string_view CATEGORIES = "categories";
    static constexpr std::string_view LEVELS = "levels";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view HINT = "hint";
    static constexpr std::string_view DAILYPUZZLE = "dailyPuzzle";
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view SIZE = "size";
    static constexpr std::string_view THANKS_FOR_RATING_US = "THANKS_FOR_RATING_US";
    static constexpr std::string_view RATE_US = "RATE_US";
    static constexpr std::string_view SEND = "SEND";
    static constexpr std::string_view PRIVACY_POLICY = "PRIVACY_POLICY";
    static constexpr std::string_view REWARDED_INFO_TEXT = "REWARDED_INFO_TEXT";
    static constexpr std::string_view YES_VIDEO_TEXT = "YES_VIDEO_TEXT";
    static constexpr std::string_view NO_VIDEO_TEXT = "NO_VIDEO_TEXT";
    static constexpr std::string_view CATEGORY_COMPLETE_WARNING = "categoryCompleteWarning";
    static constexpr std::string_view WRONG_COMBINATION = "wrongCombination";
    static constexpr std::string_view DO_YOU_WANT_TO_RATE_US = "DO_YOU_WANT_TO_RATE_US";
    static constexpr std::string_view YES = "YES";
    static constexpr std::string_view NO = "NO";
    static constexpr std::string_view NOTIFICATION_MESSAGE = "NotificationMessage";
    static constexpr std::string_view TITLE = "TILVORA";
    // The game's own keys beyond the published tables.
    static constexpr std::string_view NEXT_PUZZLE_IN = "nextPuzzleIn";    // over the daily countdown
    static constexpr std::string_view AD_LABEL = "adLabel";               // marks a stand-in advert
    static constexpr std::string_view HOUSE_AD_TEXT = "houseAdText";      // the house advert's line
    static constexpr std::string_view HOUSE_AD_BUTTON = "houseAdButton";  // and its button

    // The game's own keys: the notice shown when progress cannot be saved ({0} is one
    // of the reasons) and when saving works again.
    static constexpr std::string_view SAVE_FAILED = "saveFailed";
    static constexpr std::string_view SAVE_WORKS_AGAIN = "saveWorksAgain";
    static constexpr std::string_view SAVE_REASON_READ_ONLY = "saveReasonReadOnly";
    static constexpr std::string_view SAVE_REASON_FULL = "saveReasonFull";
    static constexpr std::string_view SAVE_REASON_FOLDER = "saveReasonFolder";
    static constexpr std::string_view SAVE_REASON_UNREADABLE = "saveReasonUnreadable";
    static constexpr std::string_view SAVE_REASON_OTHER = "saveReasonOther";

    // Statistics, the daily streak and its share card.
    static constexpr std::string_view STATISTICS = "statistics";
    static constexpr std::string_view STAT_CURRENT_STREAK = "statCurrentStreak";
    static constexpr std::string_view STAT_BEST_STREAK = "statBestStreak";
    static constexpr std::string_view STAT_DAILY_COMPLETED = "statDailyCompleted";
    static constexpr std::string_view STAT_LEVELS_COMPLETED = "statLevelsCompleted";
    static constexpr std::string_view STAT_HINTS_USED = "statHintsUsed";
    static constexpr std::string_view STAT_BY_CATEGORY = "statByCategory";
    static constexpr std::string_view STREAK_DAYS = "streakDays";
    static constexpr std::string_view DAILY_SOLVED = "dailySolved";
    static constexpr std::string_view SHARE = "share";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SHARE_COPIED = "shareCopied";
    static constexpr std::string_view SHARE_TEXT = "shareText";
    static constexpr std::string_view WORDS_ONE = "wordsOne";
    static constexpr std::string_view WORDS_MANY = "wordsMany";
    static constexpr std::string_view HINTS_ONE = "hintsOne";
    static constexpr std::string_view HINTS_MANY = "hintsMany";

    // Category keys: the displayName of a category record is one of these.
    static constexpr std::string_view C_DAILY_PUZZLE = "Daily Puzzle";
    static constexpr std::string_view CHANGELANGUAGE = "ChangeLanguage";
    static constexpr std::string_view TILVORAPRO = "TilvoraPRO";
    static constexpr std::string_view ANIMALS = "Animals";
    static constexpr std::string_view COLORS = "Colors";
    static constexpr std::string_view BODY = "Body";
    static constexpr std::string_view COMPUTERS = "Computers";
    static constexpr std::string_view JOBS = "Jobs";
    static constexpr std::string_view ART = "Art";
    static constexpr std::string_view SCIENCE = "Science";
    static constexpr std::string_view FOOD = "Food";
    static constexpr std::string_view NAMES = "Names";
    static constexpr std::string_view SPORTS = "Sports";
    static constexpr std::string_view COUNTRIES = "Countries";
    static constexpr std::string_view VERBS = "Verbs";
    static constexpr std::string_view HOME_STUFF = "Home Stuff";
    static constexpr std::string_view MATHS = "Maths";
    static constexpr std::string_view GEOMETRY = "Geometry";
    static constexpr std::string_view GEOGRAPHY = "Geography";
    static constexpr std::string_view HISTORY = "History";
    static constexpr std::string_view DISEASES = "Diseases";
    static constexpr std::string_view TRAFFIC = "Traffic";
    static constexpr std::string_view CLOTHES = "Clothes";
    static constexpr std::string_view CITIES = "Cities";
    static constexpr std::string_view CITIES2 = "Cities2";
    static constexpr std::string_view CELEBRITIES1 = "Celebrities1";
    static constexpr std::string_view CELEBRITIES2 = "Celebrities2";
    static constexpr std::string_view CELEBRITIES3 = "Celebrities3";
    static constexpr std::string_view CELEBRITIES4 = "Celebrities4";
    static constexpr std::string_view CELEBRITIES5 = "Celebrities5";
    static constexpr std::string_view CELEBRITIES6 = "Celebrities6";
    static constexpr std::string_view ISTANBUL = "Istanbul";
    static constexpr std::string_view BESIKTAS = "Besiktas";
    static constexpr std::string_view FENERBAHCE = "Fenerbahce";
    static constexpr std::string_view GALATASARAY = "Galatasaray";
    static constexpr std::string_view FOOTBALLERS1 = "Footballers1";
    static constexpr std::string_view FOOTBALLERS2 = "Footballers2";
    static constexpr std::string_view NBA1 = "NBA1";
    static constexpr std::string_view NBA2 = "NBA2";
    static constexpr std::string_view TENNISMEN1 = "TennisMen1";
    static constexpr std::string_view TENNISMEN2 = "TennisMen2";
    static constexpr std::string_view TENNISWOMEN1 = "TennisWomen1";
    static constexpr std::string_view TENNISWOMEN2 = "TennisWomen2";
    static constexpr std::string_view F1DRIVERS1 = "F1Drivers1";
    static constexpr std::string_view F1DRIVERS2 = "F1Drivers2";
    static constexpr std::string_view AUTOMANIFACTURERS = "AutoManifacturers";
    static constexpr std::string_view MOVIES1 = "Movies1";
    static constexpr std::string_view MOVIES2 = "Movies2";
    static constexpr std::string_view MOVIES3 = "Movies3";
    static constexpr std::string_view MOVIES4 = "Movies4";
    static constexpr std::string_view MOVIES5 = "Movies5";
    static constexpr std::string_view MOVIES6 = "Movies6";
    static constexpr std::string_view MOVIES7 = "Movies7";
    static constexpr std::string_view MOVIES8 = "Movies8";
    static constexpr std::string_view MOVIES9 = "Movies9";
    static constexpr std::string_view MOVIES10 = "Movies10";
    static constexpr std::string_view MOVIES11 = "Movies11";
    static constexpr std::string_view MOVIES12 = "Movies12";
    static constexpr std::string_view BOXERS = "Boxers";
    static constexpr std::string_view PHILOSOPHERS1 = "Philosophers1";
    static constexpr std::string_view PHILOSOPHERS2 = "Philosophers2";
    static constexpr std::string_view SONGNAMES1 = "SongNames1";
    static constexpr std::string_view SONGNAMES2 = "SongNames2";
    static constexpr std::string_view SONGNAMES3 = "SongNames3";
    static constexpr std::string_view SONGNAMES4 = "SongNames4";
    static constexpr std::string_view SONGNAMES5 = "SongNames5";
    static constexpr std::string_view SONGNAMES6 = "SongNames6";
    static constexpr std::string_view SONGNAMES7 = "SongNames7";
    static constexpr std::string_view SONGNAMES8 = "SongNames8";
    static constexpr std::string_view SONGNAMES9 = "SongNames9";
    static constexpr std::string_view LOTR = "Lotr";
    static constexpr std::string_view KAVREL1 = "Kavrel1";
    static constexpr std::string_view KAVREL2 = "Kavrel2";
    static constexpr std::string_view CLASSICBOOKS1 = "ClassicBooks1";
    static constexpr std::string_view CLASSICBOOKS2 = "ClassicBooks2";

    using LanguageTable = std::map<std::string, std::string, std::less<>>;
    using Translations = std::map<std::string, LanguageTable, std::less<>>;

    // The text for key in the selected language.
    static const std::string& Get(std::string_view key);
    // The text for key in the language lang.
    static const std::string& Get(std::string_view lang, std::string_view key);

    // The whole table (language code -> key -> text), built on first use and never
    // changed afterwards.
    static const Translations& Table();

private:
    static Translations Build();

    // Adds one entry to the table being built; throws DuplicateTranslation when the
    // language already holds the key.
    static void SetTranslation(std::string_view lang, std::string_view key, std::string_view translation);

    static void CreateEnglishTranslations();
    static void CreateTurkishTranslations();
    static void CreateGermanTranslations();
    static void CreateFrenchTranslations();
    static void CreateSpanishTranslations();
    static void CreatePortugueseTranslations();
    static void CreateItalianTranslations();
    static void CreateRussianTranslations();
};

}  // namespace tilvora
