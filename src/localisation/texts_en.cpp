/*
 * Registers the English wording under the language EN, one SetTranslation call per key, in a fixed
 * run without conditions. It holds the longest list of category titles of the seven languages,
 * with whole series such as MOVIES1 to MOVIES12. It is still not a complete list of keys, since
 * FOOTBALLERS1 and FOOTBALLERS2 have titles in other languages and none here. Texts with {0} to
 * {3} are templates whose values are put in later, so the numbers matter more than their position
 * in the sentence. Unlike the other languages, its texts use plain ASCII characters throughout.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The English texts.
// The SongNames1 to SongNames7 titles are performers' names: they belong to the
// configuration of those categories, which we do not ship, so they have no entry here.
void TranslationManager::CreateEnglishTranslations() {
    SetTranslation(EN, CATEGORIES, "CATEGORIES");
    SetTranslation(EN, LEVELS, "LEVELS");
    SetTranslation(EN, LEVEL, "LEVEL");
    SetTranslation(EN, COMPLETE, "COMPLETE");
    SetTranslation(EN, HINT, "HINT");
    // Carries the same text as C_DAILY_PUZZLE. The two are separate keys, so a new wording has to
    // be entered at both, in each language.
    SetTranslation(EN, DAILYPUZZLE, "DAILY PUZZLE");
    SetTranslation(EN, CONTINUE, "CONTINUE");
    SetTranslation(EN, PLAY, "PLAY");
    SetTranslation(EN, SIZE, "SIZE");
    SetTranslation(EN, SEND, "SEND");
    SetTranslation(EN, YES, "Yes");
    SetTranslation(EN, NO, "No");
    // The three spaces in front are part of the string; trimming them would change what is
    // displayed, and the other languages carry them as well.
    SetTranslation(EN, YES_VIDEO_TEXT, "   Watch");
    SetTranslation(EN, NO_VIDEO_TEXT, "No");
    SetTranslation(EN, C_DAILY_PUZZLE, "DAILY PUZZLE");
    SetTranslation(EN, CHANGELANGUAGE, "Change Language");
    // The name is left untranslated: all seven languages register the same string for this key.
    SetTranslation(EN, TILVORAPRO, "Tilvora");
    // The number of hints is written into the sentence and not passed as a placeholder. If the
    // reward changed from 1 to 2, this text and its translations would need editing by hand.
    SetTranslation(EN, CATEGORY_COMPLETE_WARNING, "COMPLETE TO GAIN 1 HINT");
    // Worded for the case where the word itself is right but the combination used for it is not
    // the accepted one, so it confirms the find before asking for another try.
    SetTranslation(EN, WRONG_COMBINATION, "You have found the word! Just try another combination");
    // The \n breaks the text into two lines at a place chosen for the English words; each language
    // sets its own break.
    SetTranslation(EN, THANKS_FOR_RATING_US, "Thanks For\nRating Us");
    SetTranslation(EN, RATE_US, "Please Rate Us");
    SetTranslation(EN, DO_YOU_WANT_TO_RATE_US, "Do you want to\nrate Tilvora?");
    SetTranslation(EN, PRIVACY_POLICY, "Privacy Policy");
    // The promised hint is a fixed 1 in the text, so it has to agree with what watching the video
    // really gives.
    SetTranslation(EN, REWARDED_INFO_TEXT, "Would You Like to Watch Rewarded Video Ad And Get 1 Hint?");
    SetTranslation(EN, NOTIFICATION_MESSAGE, "We missed you!");
    // Ends in an open placeholder because a SAVE_REASON text completes the sentence. With
    // SAVE_REASON_FULL the result is "Your progress cannot be saved: the device's storage is
    // full."
    SetTranslation(EN, SAVE_FAILED, "Your progress cannot be saved: {0}");
    SetTranslation(EN, SAVE_WORKS_AGAIN, "Your progress is being saved again.");
    SetTranslation(EN, SAVE_REASON_READ_ONLY, "the game's folder cannot be written to.");
    SetTranslation(EN, SAVE_REASON_FULL, "the device's storage is full.");
    SetTranslation(EN, SAVE_REASON_FOLDER, "a folder is in the way of the save file.");
    // Tells the player that the file stays untouched, so it suits just those failures after which
    // nothing has been written over the file.
    SetTranslation(EN, SAVE_REASON_UNREADABLE, "the save file could not be read, so it is left as it is.");
    // Has a {0} of its own inside a text that itself goes into the {0} of SAVE_FAILED. With a
    // detail of 5 it becomes "the device refused (5).", and that whole phrase then follows the
    // colon.
    SetTranslation(EN, SAVE_REASON_OTHER, "the device refused ({0}).");
    SetTranslation(EN, ANIMALS, "ANIMALS");
    SetTranslation(EN, COLORS, "COLORS");
    SetTranslation(EN, BODY, "BODY");
    SetTranslation(EN, COMPUTERS, "COMPUTERS");
    SetTranslation(EN, JOBS, "JOBS");
    SetTranslation(EN, ART, "ART");
    SetTranslation(EN, SCIENCE, "SCIENCE");
    SetTranslation(EN, FOOD, "FOOD");
    SetTranslation(EN, NAMES, "NAMES");
    SetTranslation(EN, SPORTS, "SPORTS");
    SetTranslation(EN, COUNTRIES, "COUNTRIES");
    SetTranslation(EN, VERBS, "VERBS");
    SetTranslation(EN, HOME_STUFF, "HOME STUFF");
    SetTranslation(EN, MATHS, "MATHS");
    SetTranslation(EN, GEOMETRY, "GEOMETRY");
    SetTranslation(EN, GEOGRAPHY, "GEOGRAPHY");
    SetTranslation(EN, HISTORY, "HISTORY");
    SetTranslation(EN, DISEASES, "DISEASES");
    SetTranslation(EN, TRAFFIC, "TRAFFIC");
    SetTranslation(EN, CLOTHES, "CLOTHES");
    // CITIES and CITIES2 are told apart by country here, by other countries in Spanish and
    // Portuguese, and by plain numbers in the rest. The key alone therefore doesn't say which
    // cities are meant.
    SetTranslation(EN, CITIES, "CITIES (US)");
    SetTranslation(EN, CITIES2, "CITIES (UK)");
    SetTranslation(EN, CELEBRITIES1, "CELEBRITIES (1)");
    SetTranslation(EN, CELEBRITIES2, "CELEBRITIES (2)");
    SetTranslation(EN, CELEBRITIES3, "CELEBRITIES (3)");
    SetTranslation(EN, CELEBRITIES4, "CELEBRITIES (4)");
    SetTranslation(EN, CELEBRITIES5, "CELEBRITIES (5)");
    SetTranslation(EN, NBA1, "NBA PLAYERS (1)");
    SetTranslation(EN, NBA2, "NBA PLAYERS (2)");
    SetTranslation(EN, TENNISMEN1, "TENNIS (MEN 1)");
    SetTranslation(EN, TENNISMEN2, "TENNIS (MEN 2)");
    SetTranslation(EN, TENNISWOMEN1, "TENNIS (WOMEN 1)");
    SetTranslation(EN, TENNISWOMEN2, "TENNIS (WOMEN 2)");
    SetTranslation(EN, F1DRIVERS1, "F1 DRIVERS (1)");
    SetTranslation(EN, F1DRIVERS2, "F1 DRIVERS (2)");
    // The key's spelling has to be used as it stands; the title is a different word from the key.
    SetTranslation(EN, AUTOMANIFACTURERS, "AUTOMOBILES");
    SetTranslation(EN, MOVIES1, "MOVIES (1)");
    SetTranslation(EN, MOVIES2, "MOVIES (2)");
    SetTranslation(EN, MOVIES3, "MOVIES (3)");
    SetTranslation(EN, MOVIES4, "MOVIES (4)");
    SetTranslation(EN, MOVIES5, "MOVIES (5)");
    SetTranslation(EN, MOVIES6, "MOVIES (6)");
    SetTranslation(EN, MOVIES7, "MOVIES (7)");
    SetTranslation(EN, MOVIES8, "MOVIES (8)");
    SetTranslation(EN, MOVIES9, "MOVIES (9)");
    SetTranslation(EN, MOVIES10, "MOVIES (10)");
    SetTranslation(EN, MOVIES11, "MOVIES (11)");
    SetTranslation(EN, MOVIES12, "MOVIES (12)");
    SetTranslation(EN, BOXERS, "BOXERS");
    SetTranslation(EN, PHILOSOPHERS1, "PHILOSOPHERS (1)");
    SetTranslation(EN, PHILOSOPHERS2, "PHILOSOPHERS (2)");
    SetTranslation(EN, LOTR, "LOTR");
    SetTranslation(EN, CLASSICBOOKS1, "CLASSIC BOOKS (1)");
    SetTranslation(EN, CLASSICBOOKS2, "CLASSIC BOOKS (2)");
    // The game's own texts.
    SetTranslation(EN, NEXT_PUZZLE_IN, "NEXT PUZZLE IN");
    SetTranslation(EN, AD_LABEL, "Advertisement");
    SetTranslation(EN, HOUSE_AD_TEXT, "No adverts, every category");
    SetTranslation(EN, HOUSE_AD_BUTTON, "GET IT");
    SetTranslation(EN, STATISTICS, "STATISTICS");
    SetTranslation(EN, STAT_CURRENT_STREAK, "Current streak");
    SetTranslation(EN, STAT_BEST_STREAK, "Best streak");
    SetTranslation(EN, STAT_DAILY_COMPLETED, "Daily puzzles");
    SetTranslation(EN, STAT_LEVELS_COMPLETED, "Levels completed");
    SetTranslation(EN, STAT_HINTS_USED, "Hints used");
    SetTranslation(EN, STAT_BY_CATEGORY, "LEVELS BY CATEGORY");
    // The hyphenated form needs no plural: 1 gives "1-day streak" and 5 gives "5-day streak".
    SetTranslation(EN, STREAK_DAYS, "{0}-day streak");
    SetTranslation(EN, DAILY_SOLVED, "DAILY PUZZLE SOLVED!");
    SetTranslation(EN, SHARE, "SHARE");
    SetTranslation(EN, CLOSE, "CLOSE");
    SetTranslation(EN, SHARE_COPIED, "Copied to the clipboard");
    // The numbered placeholders tie each value to its slot, so a translation may move them but
    // must not renumber them. {1} and {2} stand without a noun and need complete phrases, for
    // example "5 words" and "1 hint", giving "5 words, 1 hint, streak 3".
    SetTranslation(EN, SHARE_TEXT, "Tilvora daily {0}: {1}, {2}, streak {3}");
    // The singular has its 1 written out and no placeholder, while WORDS_MANY takes the count.
    // English uses the plural for zero as well, so 0 belongs with WORDS_MANY: "0 words".
    SetTranslation(EN, WORDS_ONE, "1 word");
    SetTranslation(EN, WORDS_MANY, "{0} words");
    SetTranslation(EN, HINTS_ONE, "1 hint");
    SetTranslation(EN, HINTS_MANY, "{0} hints");
}

}  // namespace tilvora
