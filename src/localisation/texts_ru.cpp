/*
 * Registers the Russian wording under the language RU, one SetTranslation call for each key. It
 * has the shortest list of category titles of the seven languages: the general subjects, two city
 * lists and one for classic books, with no films, celebrities or footballers. Apart from the
 * product name, the texts are Cyrillic, so they depend on the source encoding from end to end.
 * Texts with a count place the number after a colon, because Russian nouns change form with the
 * number before them. The placeholders keep the numbering used in the other languages.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The Russian texts.
void TranslationManager::CreateRussianTranslations() {
    SetTranslation(RU, CATEGORIES, "КАТЕГОРИИ");
    // Each Cyrillic letter takes two bytes in UTF-8, so these 6 letters make 12 bytes. A limit
    // counted in bytes would be reached about twice as fast as with the English texts.
    SetTranslation(RU, LEVELS, "УРОВНИ");
    SetTranslation(RU, LEVEL, "УРОВЕНЬ");
    SetTranslation(RU, COMPLETE, "ПОЛНОЕ");
    SetTranslation(RU, HINT, "ПОДСКАЗКА");
    SetTranslation(RU, DAILYPUZZLE, "ЕЖЕДНЕВНО");
    SetTranslation(RU, CONTINUE, "ПРОДОЛЖАТЬ");
    SetTranslation(RU, PLAY, "ИГРАТЬ");
    SetTranslation(RU, SIZE, "РАЗМЕР");
    SetTranslation(RU, SEND, "ОТПРАВИТЬ");
    SetTranslation(RU, YES, "да");
    SetTranslation(RU, NO, "нет");
    SetTranslation(RU, YES_VIDEO_TEXT, "   Часы");
    SetTranslation(RU, NO_VIDEO_TEXT, "нет");
    SetTranslation(RU, C_DAILY_PUZZLE, "ЕЖЕДНЕВНО");
    SetTranslation(RU, CHANGELANGUAGE, "изменение языка");
    SetTranslation(RU, TILVORAPRO, "Tilvora");
    SetTranslation(RU, CATEGORY_COMPLETE_WARNING, "ПОЛНОЕ ДЛЯ ПРИНЯТИЯ 1 ПОДСКАЗКА");
    SetTranslation(RU, WRONG_COMBINATION, "Вы нашли это слово! Попробуйте другую комбинацию");
    // Breaks after the preposition, leaving the single word "оценку" for the second line.
    SetTranslation(RU, THANKS_FOR_RATING_US, "Спасибо за\nоценку");
    SetTranslation(RU, RATE_US, "Пожалуйста, оцените");
    SetTranslation(RU, DO_YOU_WANT_TO_RATE_US, "Вы хотите оценить\nTilvora?");
    SetTranslation(RU, PRIVACY_POLICY, "политика конфиденциальности");
    SetTranslation(RU, REWARDED_INFO_TEXT, "Хотели бы вы посмотреть вознагражденное видеообъявление и получить 1 подсказку?");
    SetTranslation(RU, NOTIFICATION_MESSAGE, "Мы скучали по тебе!");
    // The reason is appended after the colon and closes the sentence: "Ваш прогресс не удаётся
    // сохранить: память устройства заполнена."
    SetTranslation(RU, SAVE_FAILED, "Ваш прогресс не удаётся сохранить: {0}");
    SetTranslation(RU, SAVE_WORKS_AGAIN, "Ваш прогресс снова сохраняется.");
    SetTranslation(RU, SAVE_REASON_READ_ONLY, "в папку игры нельзя записывать.");
    SetTranslation(RU, SAVE_REASON_FULL, "память устройства заполнена.");
    SetTranslation(RU, SAVE_REASON_FOLDER, "на месте файла сохранения находится папка.");
    SetTranslation(RU, SAVE_REASON_UNREADABLE, "файл сохранения не удалось прочитать, он оставлен как есть.");
    // Its {0} is for a detail of the refusal and is distinct from the {0} in SAVE_FAILED, into
    // which this finished phrase goes.
    SetTranslation(RU, SAVE_REASON_OTHER, "устройство отказало ({0}).");
    SetTranslation(RU, ANIMALS, "ЖИВОТНЫЕ");
    SetTranslation(RU, COLORS, "ЦВЕТА");
    SetTranslation(RU, BODY, "ТЕЛО");
    SetTranslation(RU, COMPUTERS, "КОМПЬЮТЕРЫ");
    SetTranslation(RU, JOBS, "КАРЬЕРА");
    SetTranslation(RU, ART, "ИСКУССТВО");
    SetTranslation(RU, SCIENCE, "НАУКА");
    SetTranslation(RU, FOOD, "ПИТАНИЕ");
    SetTranslation(RU, NAMES, "ИМЕНА");
    SetTranslation(RU, SPORTS, "СПОРТ");
    SetTranslation(RU, COUNTRIES, "СТРАНЫ");
    SetTranslation(RU, VERBS, "ГЛАГОЛЫ");
    SetTranslation(RU, HOME_STUFF, "ДЛЯ ДОМА");
    SetTranslation(RU, MATHS, "МАТЕМАТИКА");
    SetTranslation(RU, GEOMETRY, "ГЕОМЕТРИЯ");
    SetTranslation(RU, GEOGRAPHY, "ГЕОГРАФИЯ");
    SetTranslation(RU, HISTORY, "ИСТОРИЯ");
    SetTranslation(RU, DISEASES, "БОЛЕЗНИ");
    SetTranslation(RU, TRAFFIC, "ТРАНСПОРТ");
    SetTranslation(RU, CLOTHES, "ОДЕЖДА");
    // Numbered because the pair has no country marks in Russian; English, Spanish and Portuguese
    // do mark the country.
    SetTranslation(RU, CITIES, "ГОРОДА (1)");
    SetTranslation(RU, CITIES2, "ГОРОДА (2)");
    SetTranslation(RU, CLASSICBOOKS1, "КЛАССИЧЕСКИЕ");
    // The game's own texts.
    SetTranslation(RU, NEXT_PUZZLE_IN, "НОВЫЙ ПАЗЛ ЧЕРЕЗ");
    SetTranslation(RU, AD_LABEL, "Реклама");
    SetTranslation(RU, HOUSE_AD_TEXT, "Без рекламы, все категории");
    SetTranslation(RU, HOUSE_AD_BUTTON, "СКАЧАТЬ");
    SetTranslation(RU, STATISTICS, "СТАТИСТИКА");
    SetTranslation(RU, STAT_CURRENT_STREAK, "Текущая серия");
    SetTranslation(RU, STAT_BEST_STREAK, "Лучшая серия");
    SetTranslation(RU, STAT_DAILY_COMPLETED, "Ежедневные головоломки");
    SetTranslation(RU, STAT_LEVELS_COMPLETED, "Пройдено уровней");
    SetTranslation(RU, STAT_HINTS_USED, "Использовано подсказок");
    SetTranslation(RU, STAT_BY_CATEGORY, "УРОВНИ ПО КАТЕГОРИЯМ");
    // "Дней" would change form directly after a number, as in 1 день, 2 дня and 5 дней. After the
    // colon one form serves them all.
    SetTranslation(RU, STREAK_DAYS, "Дней подряд: {0}");
    SetTranslation(RU, DAILY_SOLVED, "ГОЛОВОЛОМКА ДНЯ РЕШЕНА!");
    SetTranslation(RU, SHARE, "ПОДЕЛИТЬСЯ");
    SetTranslation(RU, CLOSE, "ЗАКРЫТЬ");
    SetTranslation(RU, SHARE_COPIED, "Скопировано в буфер обмена");
    // {1} and {2} take the count phrases, which contain colons of their own, so a filled text can
    // end in "слов: 5, подсказок: 1, серия 3".
    SetTranslation(RU, SHARE_TEXT, "Tilvora, головоломка дня {0}: {1}, {2}, серия {3}");
    // Uses the same pattern as WORDS_MANY with the 1 written in, so both keys give the same shape
    // of text.
    SetTranslation(RU, WORDS_ONE, "слов: 1");
    // Russian needs more than two noun forms: 1 слово, 2 слова, 5 слов. Placing the number after
    // the colon keeps "слов" fixed, so the two keys are enough: 2 gives "слов: 2" and 21 gives
    // "слов: 21".
    SetTranslation(RU, WORDS_MANY, "слов: {0}");
    SetTranslation(RU, HINTS_ONE, "подсказок: 1");
    // Built like WORDS_MANY and for the same reason; "{0} подсказок" would be wrong for 2, which
    // calls for "подсказки".
    SetTranslation(RU, HINTS_MANY, "подсказок: {0}");
}

}  // namespace tilvora
