/*
 * Registers the French wording under the language FR, passing one literal per key to
 * SetTranslation. Nothing is computed or checked on the way, so a slip in a key or a placeholder
 * would show up just when the text is displayed. Interface labels come first, then save messages,
 * category titles and the texts for advertising, statistics and sharing. French has a single title
 * each for celebrities, films and classic books, and pairs for cities and footballers. Several
 * texts put a space before the colon or the exclamation mark, as French typography does.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The French texts.
void TranslationManager::CreateFrenchTranslations() {
    // The accented capital belongs to the string. In UTF-8 the word is 10 letters and 11 bytes, so
    // saving this source in another encoding would alter the text.
    SetTranslation(FR, CATEGORIES, "CATÉGORIES");
    SetTranslation(FR, LEVELS, "LES NIVEAUX");
    SetTranslation(FR, LEVEL, "NIVEAU");
    SetTranslation(FR, COMPLETE, "ACHEVÉE");
    SetTranslation(FR, HINT, "ALLUSION");
    SetTranslation(FR, DAILYPUZZLE, "PUZZLE QUOTIDIEN");
    SetTranslation(FR, CONTINUE, "CONTINUER");
    SetTranslation(FR, PLAY, "JOUER");
    SetTranslation(FR, SIZE, "TAILLE");
    SetTranslation(FR, SEND, "ENVOYER");
    SetTranslation(FR, YES, "Oui");
    SetTranslation(FR, NO, "Non");
    // The three spaces before the word are part of the label, as in the other languages.
    SetTranslation(FR, YES_VIDEO_TEXT, "   Regarder");
    SetTranslation(FR, NO_VIDEO_TEXT, "Non");
    SetTranslation(FR, C_DAILY_PUZZLE, "PUZZLE QUOTIDIEN");
    SetTranslation(FR, CHANGELANGUAGE, "Changer de langue");
    SetTranslation(FR, TILVORAPRO, "Tilvora");
    SetTranslation(FR, CATEGORY_COMPLETE_WARNING, "REMPLIR POUR GAGNER 1 ALLUSION");
    SetTranslation(FR, WRONG_COMBINATION, "Vous avez trouvé le mot!Essayez une autre combinaison");
    SetTranslation(FR, THANKS_FOR_RATING_US, "Merci de nous\navoir noté");
    SetTranslation(FR, RATE_US, "S'il vous plaît nous évaluer");
    SetTranslation(FR, DO_YOU_WANT_TO_RATE_US, "Voulez-vous\nTilvora noter?");
    SetTranslation(FR, PRIVACY_POLICY, "Politique de confidentialité");
    SetTranslation(FR, REWARDED_INFO_TEXT, "Souhaitez-vous regarder une annonce vidéo récompensée et obtenir 1 indice?");
    SetTranslation(FR, NOTIFICATION_MESSAGE, "Tu nous as manqué!");
    // The space before the colon is French usage and not a stray character. The reason follows in
    // lower case: "Votre progression ne peut pas être enregistrée : le stockage de l'appareil est
    // plein."
    SetTranslation(FR, SAVE_FAILED, "Votre progression ne peut pas être enregistrée : {0}");
    SetTranslation(FR, SAVE_WORKS_AGAIN, "Votre progression est de nouveau enregistrée.");
    SetTranslation(FR, SAVE_REASON_READ_ONLY, "le dossier du jeu est en lecture seule.");
    SetTranslation(FR, SAVE_REASON_FULL, "le stockage de l'appareil est plein.");
    SetTranslation(FR, SAVE_REASON_FOLDER, "un dossier occupe la place du fichier de sauvegarde.");
    // Since this phrase comes after the colon of SAVE_FAILED, it joins its two halves with a
    // semicolon and so remains one sentence. It promises that the file is left as it is, which
    // must hold wherever this reason is given.
    SetTranslation(FR, SAVE_REASON_UNREADABLE, "le fichier de sauvegarde n'a pas pu être lu ; il est laissé tel quel.");
    // The {0} here takes a detail of the refusal, whereas the one in SAVE_FAILED takes this whole
    // phrase.
    SetTranslation(FR, SAVE_REASON_OTHER, "l'appareil a refusé ({0}).");
    SetTranslation(FR, ANIMALS, "ANIMAUX");
    SetTranslation(FR, COLORS, "COULEURS");
    SetTranslation(FR, BODY, "CORPS");
    SetTranslation(FR, COMPUTERS, "ORDINATEURS");
    SetTranslation(FR, JOBS, "TRAVAUX");
    SetTranslation(FR, ART, "ART");
    SetTranslation(FR, SCIENCE, "SCIENCE");
    SetTranslation(FR, FOOD, "ALIMENTS");
    SetTranslation(FR, NAMES, "NOMS");
    SetTranslation(FR, SPORTS, "SPORTS");
    SetTranslation(FR, COUNTRIES, "PAYS");
    SetTranslation(FR, VERBS, "VERBES");
    SetTranslation(FR, HOME_STUFF, "MAISON");
    SetTranslation(FR, MATHS, "MATHÉMATIQUES");
    SetTranslation(FR, GEOMETRY, "GÉOMÉTRIE");
    SetTranslation(FR, GEOGRAPHY, "GÉOGRAPHIE");
    SetTranslation(FR, HISTORY, "HISTOIRE");
    SetTranslation(FR, DISEASES, "MALADIES");
    SetTranslation(FR, TRAFFIC, "CIRCULATION");
    SetTranslation(FR, CLOTHES, "VÊTEMENTS");
    SetTranslation(FR, CITIES, "VILLES (1)");
    SetTranslation(FR, CITIES2, "VILLES (2)");
    // Unnumbered, as French has no title for CELEBRITIES2; German and Italian have both and number
    // them.
    SetTranslation(FR, CELEBRITIES1, "CÉLÉBRITÉS");
    SetTranslation(FR, FOOTBALLERS1, "FOOTBALLEUR (1)");
    SetTranslation(FR, FOOTBALLERS2, "FOOTBALLEUR (2)");
    SetTranslation(FR, MOVIES1, "FILMS");
    SetTranslation(FR, CLASSICBOOKS1, "LIVRES CLASSIQUES");
    // The game's own texts.
    SetTranslation(FR, NEXT_PUZZLE_IN, "PROCHAIN PUZZLE DANS");
    SetTranslation(FR, AD_LABEL, "Publicité");
    SetTranslation(FR, HOUSE_AD_TEXT, "Sans publicité, toutes les catégories");
    SetTranslation(FR, HOUSE_AD_BUTTON, "OBTENIR");
    SetTranslation(FR, STATISTICS, "STATISTIQUES");
    SetTranslation(FR, STAT_CURRENT_STREAK, "Série en cours");
    SetTranslation(FR, STAT_BEST_STREAK, "Meilleure série");
    SetTranslation(FR, STAT_DAILY_COMPLETED, "Puzzles quotidiens");
    SetTranslation(FR, STAT_LEVELS_COMPLETED, "Niveaux terminés");
    SetTranslation(FR, STAT_HINTS_USED, "Indices utilisés");
    SetTranslation(FR, STAT_BY_CATEGORY, "NIVEAUX PAR CATÉGORIE");
    // The count stands after the colon, so "Jours d'affilée" stays the same for 1 and for 8.
    SetTranslation(FR, STREAK_DAYS, "Jours d'affilée : {0}");
    SetTranslation(FR, DAILY_SOLVED, "PUZZLE DU JOUR RÉSOLU !");
    SetTranslation(FR, SHARE, "PARTAGER");
    SetTranslation(FR, CLOSE, "FERMER");
    SetTranslation(FR, SHARE_COPIED, "Copié dans le presse-papiers");
    // The slots keep the order of the other languages: {0} after the heading, {1} and {2} for
    // phrases that bring their nouns, {3} for the streak. The end of a filled text could be "5
    // mots, 1 indice, série 3".
    SetTranslation(FR, SHARE_TEXT, "Tilvora du jour {0} : {1}, {2}, série {3}");
    SetTranslation(FR, WORDS_ONE, "1 mot");
    // Meant for counts above one, for example "5 mots"; WORDS_ONE has the 1 written into it and
    // takes no value.
    SetTranslation(FR, WORDS_MANY, "{0} mots");
    SetTranslation(FR, HINTS_ONE, "1 indice");
    SetTranslation(FR, HINTS_MANY, "{0} indices");
}

}  // namespace tilvora
