/*
 * Registers the German wording of the interface under the language DE, with one SetTranslation
 * call per key. The method is a straight run without branches, and no key occurs twice, so no
 * German text competes with another. General labels and save messages come first, then the
 * category titles, then the newer screens such as statistics and sharing. Placeholders such as {0}
 * are passed on unfilled, so they have to survive any rewording. The category keys are not the
 * same set as in English: FOOTBALLERS1 and FOOTBALLERS2 have a title here and none there, while
 * MOVIES2 is the reverse.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The German texts.
void TranslationManager::CreateGermanTranslations() {
    SetTranslation(DE, CATEGORIES, "KATEGORIEN");
    SetTranslation(DE, LEVELS, "STUFEN");
    SetTranslation(DE, LEVEL, "STUFE");
    SetTranslation(DE, COMPLETE, "KOMPLETT");
    SetTranslation(DE, HINT, "HINWEIS");
    SetTranslation(DE, DAILYPUZZLE, "TÄGLICHES PUZZLE");
    SetTranslation(DE, CONTINUE, "FORTSETZEN");
    SetTranslation(DE, PLAY, "SPIELEN");
    // The umlaut sits in an ordinary string literal, so its bytes depend on the encoding of this
    // source file. In UTF-8 this word has 6 letters but 7 bytes. The capitals are part of the
    // text, with ß written as SS.
    SetTranslation(DE, SIZE, "GRÖSSE");
    SetTranslation(DE, SEND, "SENDEN");
    SetTranslation(DE, YES, "Ja");
    SetTranslation(DE, NO, "Nein");
    // The three leading spaces belong to the text and appear in the other languages too;
    // NO_VIDEO_TEXT has none.
    SetTranslation(DE, YES_VIDEO_TEXT, "   Beobachten");
    SetTranslation(DE, NO_VIDEO_TEXT, "Nein");
    SetTranslation(DE, C_DAILY_PUZZLE, "TÄGLICHES PUZZLE");
    SetTranslation(DE, CHANGELANGUAGE, "Sprache ändern");
    SetTranslation(DE, TILVORAPRO, "Tilvora");
    SetTranslation(DE, CATEGORY_COMPLETE_WARNING, "KOMPLETT ZU GEWINNEN 1 HINWEIS");
    SetTranslation(DE, WRONG_COMBINATION, "Du hast das Wort gefunden! Probieren Sie eine andere Kombination aus");
    SetTranslation(DE, THANKS_FOR_RATING_US, "Danke für\ndie Bewertung");
    SetTranslation(DE, RATE_US, "Bitte bewerten Sie uns");
    SetTranslation(DE, DO_YOU_WANT_TO_RATE_US, "Möchten Sie\nTilvora bewerten?");
    SetTranslation(DE, PRIVACY_POLICY, "Datenschutz-Bestimmungen");
    SetTranslation(DE, REWARDED_INFO_TEXT, "Möchten Sie eine prämierte Videoanzeige ansehen und einen Tipp erhalten?");
    SetTranslation(DE, NOTIFICATION_MESSAGE, "Wir haben dich vermisst!");
    // The reason goes after the colon, which is why this text has no full stop and the SAVE_REASON
    // texts start in lower case and end with one. With SAVE_REASON_FULL it reads "Dein Fortschritt
    // kann nicht gespeichert werden: der Speicher des Geräts ist voll."
    SetTranslation(DE, SAVE_FAILED, "Dein Fortschritt kann nicht gespeichert werden: {0}");
    SetTranslation(DE, SAVE_WORKS_AGAIN, "Dein Fortschritt wird wieder gespeichert.");
    SetTranslation(DE, SAVE_REASON_READ_ONLY, "in den Ordner des Spiels kann nicht geschrieben werden.");
    SetTranslation(DE, SAVE_REASON_FULL, "der Speicher des Geräts ist voll.");
    SetTranslation(DE, SAVE_REASON_FOLDER, "ein Ordner steht der Speicherdatei im Weg.");
    SetTranslation(DE, SAVE_REASON_UNREADABLE, "die Speicherdatei konnte nicht gelesen werden und bleibt unverändert.");
    // This {0} is separate from the one in SAVE_FAILED and has to be filled for this text itself.
    SetTranslation(DE, SAVE_REASON_OTHER, "das Gerät hat abgelehnt ({0}).");
    SetTranslation(DE, ANIMALS, "TIERE");
    SetTranslation(DE, COLORS, "FARBEN");
    SetTranslation(DE, BODY, "KÖRPER");
    SetTranslation(DE, COMPUTERS, "COMPUTERS");
    SetTranslation(DE, JOBS, "ARBEITSPLÄTZE");
    SetTranslation(DE, ART, "KUNST");
    SetTranslation(DE, SCIENCE, "WISSENSCHAFT");
    SetTranslation(DE, FOOD, "LEBENSMITTEL");
    SetTranslation(DE, NAMES, "NAMEN");
    SetTranslation(DE, SPORTS, "SPORTEN");
    SetTranslation(DE, COUNTRIES, "LÄNDER");
    SetTranslation(DE, VERBS, "VERBEN");
    SetTranslation(DE, HOME_STUFF, "HAUSHALT");
    SetTranslation(DE, MATHS, "MATHEMATIK");
    SetTranslation(DE, GEOMETRY, "GEOMETRIE");
    SetTranslation(DE, GEOGRAPHY, "GEOGRAFIE");
    SetTranslation(DE, HISTORY, "GESCHICHTE");
    SetTranslation(DE, DISEASES, "KRANKHEITEN");
    SetTranslation(DE, TRAFFIC, "VERKEHR");
    SetTranslation(DE, CLOTHES, "KLEIDUNG");
    SetTranslation(DE, CITIES, "STÄDTE (1)");
    SetTranslation(DE, CITIES2, "STÄDTE (2)");
    SetTranslation(DE, CELEBRITIES1, "BERÜHMTHEITEN (1)");
    SetTranslation(DE, CELEBRITIES2, "BERÜHMTHEITEN (2)");
    SetTranslation(DE, FOOTBALLERS1, "FUSSBALLER (1)");
    SetTranslation(DE, FOOTBALLERS2, "FUSSBALLER (2)");
    // No number in the title, because German has an entry for just this one film category; a
    // second would call for "(1)" and "(2)" as with the cities.
    SetTranslation(DE, MOVIES1, "FILME");
    SetTranslation(DE, CLASSICBOOKS1, "KLASSISCHE BÜCHER");
    // The game's own texts.
    SetTranslation(DE, NEXT_PUZZLE_IN, "NÄCHSTES RÄTSEL IN");
    SetTranslation(DE, AD_LABEL, "Anzeige");
    SetTranslation(DE, HOUSE_AD_TEXT, "Ohne Werbung, alle Kategorien");
    SetTranslation(DE, HOUSE_AD_BUTTON, "HOLEN");
    SetTranslation(DE, STATISTICS, "STATISTIK");
    SetTranslation(DE, STAT_CURRENT_STREAK, "Aktuelle Serie");
    SetTranslation(DE, STAT_BEST_STREAK, "Beste Serie");
    SetTranslation(DE, STAT_DAILY_COMPLETED, "Tägliche Rätsel");
    SetTranslation(DE, STAT_LEVELS_COMPLETED, "Geschaffte Stufen");
    SetTranslation(DE, STAT_HINTS_USED, "Genutzte Hinweise");
    SetTranslation(DE, STAT_BY_CATEGORY, "STUFEN NACH KATEGORIE");
    // Putting the count after a colon avoids a singular form: 1 and 5 both fit behind "Tage in
    // Folge:".
    SetTranslation(DE, STREAK_DAYS, "Tage in Folge: {0}");
    SetTranslation(DE, DAILY_SOLVED, "TAGESRÄTSEL GELÖST!");
    SetTranslation(DE, SHARE, "TEILEN");
    SetTranslation(DE, CLOSE, "SCHLIESSEN");
    SetTranslation(DE, SHARE_COPIED, "In die Zwischenablage kopiert");
    // {1} and {2} have no noun of their own here, so the values must bring one, as the WORDS and
    // HINTS texts do: "5 Wörter, 1 Hinweis, Serie 3".
    SetTranslation(DE, SHARE_TEXT, "Tilvora Tagesrätsel {0}: {1}, {2}, Serie {3}");
    SetTranslation(DE, WORDS_ONE, "1 Wort");
    SetTranslation(DE, WORDS_MANY, "{0} Wörter");
    SetTranslation(DE, HINTS_ONE, "1 Hinweis");
    SetTranslation(DE, HINTS_MANY, "{0} Hinweise");
}

}  // namespace tilvora
