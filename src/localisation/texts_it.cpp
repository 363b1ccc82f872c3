/*
 * Registers the Italian wording under the language IT, a flat list of SetTranslation calls in
 * which each key appears once. The titles come as literals, so capitals, accents and numbering are
 * exactly what is typed here. Italian shares the key MOVIES2 with English alone, and it has pairs
 * for celebrities and footballers too. The templates for saving, streaks, sharing and counts
 * contain numbered placeholders that are filled after registration. Texts that get joined, such as
 * a save failure and its reason, have to be reworded with each other in mind.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The Italian texts.
void TranslationManager::CreateItalianTranslations() {
    SetTranslation(IT, CATEGORIES, "CATEGORIE");
    SetTranslation(IT, LEVELS, "LIVELLI");
    SetTranslation(IT, LEVEL, "LIVELLO");
    SetTranslation(IT, COMPLETE, "COMPLETARE");
    SetTranslation(IT, HINT, "SUGGERIMENTO");
    // Shares its wording with C_DAILY_PUZZLE, which is registered on its own; changing one leaves
    // the other as it was.
    SetTranslation(IT, DAILYPUZZLE, "GIORNALIERI");
    SetTranslation(IT, CONTINUE, "CONTINUA");
    SetTranslation(IT, PLAY, "GIOCARE");
    SetTranslation(IT, SIZE, "DIMENSIONE");
    SetTranslation(IT, SEND, "INVIARE");
    SetTranslation(IT, YES, "sì");
    SetTranslation(IT, NO, "No");
    SetTranslation(IT, YES_VIDEO_TEXT, "   Guardare");
    SetTranslation(IT, NO_VIDEO_TEXT, "No");
    SetTranslation(IT, C_DAILY_PUZZLE, "GIORNALIERI");
    SetTranslation(IT, CHANGELANGUAGE, "Cambia lingua");
    SetTranslation(IT, TILVORAPRO, "Tilvora");
    // The 1 is literal text, so it does not follow a change in the number of hints awarded.
    SetTranslation(IT, CATEGORY_COMPLETE_WARNING, "COMPLETO DI GUADAGNI 1 SUGGERIMENTO");
    SetTranslation(IT, WRONG_COMBINATION, "Hai trovato la parola! Prova un'altra combinazione");
    SetTranslation(IT, THANKS_FOR_RATING_US, "Grazie per\naverci valutato");
    SetTranslation(IT, RATE_US, "Si prega di Vota");
    SetTranslation(IT, DO_YOU_WANT_TO_RATE_US, "Vuoi valutare\nTilvora?");
    SetTranslation(IT, PRIVACY_POLICY, "politica sulla riservatezza");
    SetTranslation(IT, REWARDED_INFO_TEXT, "Desideri guardare l'annuncio video premiato e ottenere 1 suggerimento?");
    SetTranslation(IT, NOTIFICATION_MESSAGE, "Ci sei mancato!");
    SetTranslation(IT, SAVE_FAILED, "I tuoi progressi non possono essere salvati: {0}");
    SetTranslation(IT, SAVE_WORKS_AGAIN, "I tuoi progressi vengono di nuovo salvati.");
    SetTranslation(IT, SAVE_REASON_READ_ONLY, "non si può scrivere nella cartella del gioco.");
    SetTranslation(IT, SAVE_REASON_FULL, "la memoria del dispositivo è piena.");
    // For a folder standing where the save file belongs; it is kept apart from
    // SAVE_REASON_READ_ONLY, which concerns writing to the game's folder.
    SetTranslation(IT, SAVE_REASON_FOLDER, "una cartella occupa il posto del file di salvataggio.");
    SetTranslation(IT, SAVE_REASON_UNREADABLE, "il file di salvataggio non è stato letto ed è lasciato com'è.");
    // The detail goes into this text's own {0}, between the brackets, and the result then serves
    // as the reason in SAVE_FAILED.
    SetTranslation(IT, SAVE_REASON_OTHER, "il dispositivo ha rifiutato ({0}).");
    SetTranslation(IT, ANIMALS, "ANIMALI");
    SetTranslation(IT, COLORS, "COLORI");
    SetTranslation(IT, BODY, "CORPO");
    SetTranslation(IT, COMPUTERS, "COMPUTER");
    SetTranslation(IT, JOBS, "LAVORI");
    SetTranslation(IT, ART, "ARTE");
    SetTranslation(IT, SCIENCE, "SCIENZA");
    SetTranslation(IT, FOOD, "CIBO");
    SetTranslation(IT, NAMES, "NOMI");
    SetTranslation(IT, SPORTS, "GLI SPORT");
    SetTranslation(IT, COUNTRIES, "PAESI");
    SetTranslation(IT, VERBS, "VERBI");
    SetTranslation(IT, HOME_STUFF, "OGGETTI DI CASA");
    SetTranslation(IT, MATHS, "MATEMATICA");
    SetTranslation(IT, GEOMETRY, "GEOMETRIA");
    SetTranslation(IT, GEOGRAPHY, "GEOGRAFIA");
    SetTranslation(IT, HISTORY, "STORIA");
    SetTranslation(IT, DISEASES, "MALATTIE");
    SetTranslation(IT, TRAFFIC, "TRAFFICO");
    SetTranslation(IT, CLOTHES, "ABBIGLIAMENTO");
    // The number is needed in the first title too, although its key has none, because CITIES2
    // would otherwise be the only one marked. In UTF-8 the À makes this 9-character title 10 bytes
    // long.
    SetTranslation(IT, CITIES, "CITTÀ (1)");
    SetTranslation(IT, CITIES2, "CITTÀ (2)");
    SetTranslation(IT, CELEBRITIES1, "CELEBRITÀ (1)");
    SetTranslation(IT, CELEBRITIES2, "CELEBRITÀ (2)");
    SetTranslation(IT, FOOTBALLERS1, "CALCIATORI (1)");
    SetTranslation(IT, FOOTBALLERS2, "CALCIATORI (2)");
    // Numbered, unlike the German and French film titles, because Italian has a second film
    // category.
    SetTranslation(IT, MOVIES1, "FILM (1)");
    SetTranslation(IT, MOVIES2, "FILM (2)");
    SetTranslation(IT, CLASSICBOOKS1, "LIBRI CLASSICI");
    // The game's own texts.
    SetTranslation(IT, NEXT_PUZZLE_IN, "PROSSIMO PUZZLE TRA");
    SetTranslation(IT, AD_LABEL, "Pubblicità");
    SetTranslation(IT, HOUSE_AD_TEXT, "Senza pubblicità, tutte le categorie");
    // The word means "download", so it suits a button that leads to one; the other languages don't
    // all use that verb.
    SetTranslation(IT, HOUSE_AD_BUTTON, "SCARICA");
    SetTranslation(IT, STATISTICS, "STATISTICHE");
    SetTranslation(IT, STAT_CURRENT_STREAK, "Serie attuale");
    SetTranslation(IT, STAT_BEST_STREAK, "Serie migliore");
    SetTranslation(IT, STAT_DAILY_COMPLETED, "Puzzle giornalieri");
    SetTranslation(IT, STAT_LEVELS_COMPLETED, "Livelli completati");
    SetTranslation(IT, STAT_HINTS_USED, "Suggerimenti usati");
    // In capitals like STATISTICS, so it reads as a heading, while the other STAT_ texts are
    // written as labels for single figures.
    SetTranslation(IT, STAT_BY_CATEGORY, "LIVELLI PER CATEGORIA");
    SetTranslation(IT, STREAK_DAYS, "Giorni di fila: {0}");
    SetTranslation(IT, DAILY_SOLVED, "PUZZLE DEL GIORNO RISOLTO!");
    SetTranslation(IT, SHARE, "CONDIVIDI");
    SetTranslation(IT, CLOSE, "CHIUDI");
    SetTranslation(IT, SHARE_COPIED, "Copiato negli appunti");
    // Four values go in. {1} and {2} need their nouns supplied, so "5 parole" and "1 suggerimento"
    // give an ending of "5 parole, 1 suggerimento, serie 3".
    SetTranslation(IT, SHARE_TEXT, "Tilvora del giorno {0}: {1}, {2}, serie {3}");
    // Singular and plural differ in the noun itself, parola and parole, which is why one template
    // with {0} would not cover both.
    SetTranslation(IT, WORDS_ONE, "1 parola");
    SetTranslation(IT, WORDS_MANY, "{0} parole");
    SetTranslation(IT, HINTS_ONE, "1 suggerimento");
    SetTranslation(IT, HINTS_MANY, "{0} suggerimenti");
}

}  // namespace tilvora
