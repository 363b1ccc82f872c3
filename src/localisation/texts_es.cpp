/*
 * Registers the Spanish wording under the language ES through a plain sequence of SetTranslation
 * calls, each with a different key. The category titles cover a smaller range than in English:
 * there are no film or celebrity titles, but there are two football ones. City and football titles
 * carry a country mark in place of a number. Templates keep their {0} to {3} unfilled, and the
 * sentences around them are built so that the inserted value fits grammatically. Accented letters
 * and the opening ¡ and ¿ are part of the literals, so the source encoding has to be kept.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The Spanish texts.
void TranslationManager::CreateSpanishTranslations() {
    SetTranslation(ES, CATEGORIES, "CATEGORÍAS");
    SetTranslation(ES, LEVELS, "NIVELES");
    SetTranslation(ES, LEVEL, "NIVEL");
    SetTranslation(ES, COMPLETE, "COMPLETAR");
    SetTranslation(ES, HINT, "INDICIO");
    SetTranslation(ES, DAILYPUZZLE, "PUZZLE DIARIO");
    SetTranslation(ES, CONTINUE, "CONTINUAR");
    SetTranslation(ES, PLAY, "JUGAR");
    // In UTF-8 the Ñ takes two bytes, so this word has 6 letters and 7 bytes; a length counted in
    // bytes is not the number of letters.
    SetTranslation(ES, SIZE, "TAMAÑO");
    SetTranslation(ES, SEND, "ENVIAR");
    SetTranslation(ES, YES, "Sí");
    SetTranslation(ES, NO, "No");
    SetTranslation(ES, YES_VIDEO_TEXT, "   Reloj");
    SetTranslation(ES, NO_VIDEO_TEXT, "No");
    SetTranslation(ES, C_DAILY_PUZZLE, "PUZZLE DIARIO");
    SetTranslation(ES, CHANGELANGUAGE, "Cambiar idioma");
    SetTranslation(ES, TILVORAPRO, "Tilvora");
    SetTranslation(ES, CATEGORY_COMPLETE_WARNING, "COMPLETAR PARA GANAR 1 INDICIO");
    SetTranslation(ES, WRONG_COMBINATION, "¡Has encontrado la palabra!Prueba con otra combinación");
    // The line break follows the preposition, which leaves the long verb on a line of its own.
    SetTranslation(ES, THANKS_FOR_RATING_US, "Gracias por\ncalificarnos");
    SetTranslation(ES, RATE_US, "Por favor califícanos");
    SetTranslation(ES, DO_YOU_WANT_TO_RATE_US, "¿Quieres calificar\nel Tilvora?");
    SetTranslation(ES, PRIVACY_POLICY, "Política de privacidad");
    SetTranslation(ES, REWARDED_INFO_TEXT, "¿Le gustaría ver un anuncio de video premiado y obtener 1 pista?");
    SetTranslation(ES, NOTIFICATION_MESSAGE, "¡Te extrañamos!");
    // The colon leads into a SAVE_REASON text, which supplies the closing full stop. With
    // SAVE_REASON_FULL it reads "Tu progreso no se puede guardar: el almacenamiento del
    // dispositivo está lleno."
    SetTranslation(ES, SAVE_FAILED, "Tu progreso no se puede guardar: {0}");
    // The counterpart to SAVE_FAILED: a complete sentence with no reason to insert.
    SetTranslation(ES, SAVE_WORKS_AGAIN, "Tu progreso vuelve a guardarse.");
    SetTranslation(ES, SAVE_REASON_READ_ONLY, "no se puede escribir en la carpeta del juego.");
    SetTranslation(ES, SAVE_REASON_FULL, "el almacenamiento del dispositivo está lleno.");
    SetTranslation(ES, SAVE_REASON_FOLDER, "hay una carpeta en el lugar del archivo de guardado.");
    SetTranslation(ES, SAVE_REASON_UNREADABLE, "no se pudo leer el archivo de guardado; se deja como está.");
    // The brackets hold a detail for this text's own {0}; the full stop comes after them because
    // the phrase ends the SAVE_FAILED sentence.
    SetTranslation(ES, SAVE_REASON_OTHER, "el dispositivo lo rechazó ({0}).");
    SetTranslation(ES, ANIMALS, "ANIMALES");
    SetTranslation(ES, COLORS, "COLORES");
    SetTranslation(ES, BODY, "CUERPO");
    SetTranslation(ES, COMPUTERS, "ORDENADORES");
    SetTranslation(ES, JOBS, "TRABAJOS");
    SetTranslation(ES, ART, "ARTE");
    SetTranslation(ES, SCIENCE, "CIENCIA");
    SetTranslation(ES, FOOD, "COMIDA");
    SetTranslation(ES, NAMES, "NOMBRES");
    SetTranslation(ES, SPORTS, "DEPORTES");
    SetTranslation(ES, COUNTRIES, "PAÍSES");
    SetTranslation(ES, VERBS, "VERBOS");
    SetTranslation(ES, HOME_STUFF, "COSAS DE CASA");
    SetTranslation(ES, MATHS, "MATEMÁTICAS");
    SetTranslation(ES, GEOMETRY, "GEOMETRÍA");
    SetTranslation(ES, GEOGRAPHY, "GEOGRAFÍA");
    SetTranslation(ES, HISTORY, "HISTORIA");
    SetTranslation(ES, DISEASES, "ENFERMEDADES");
    SetTranslation(ES, TRAFFIC, "TRÁFICO");
    SetTranslation(ES, CLOTHES, "ROPA");
    // Marks the country where German, French, Italian and Russian have "(1)" and "(2)", so the
    // titles of this pair cannot be carried over from another language.
    SetTranslation(ES, CITIES, "CIUDADES (ESP)");
    SetTranslation(ES, CITIES2, "CIUDADES (MEX)");
    SetTranslation(ES, FOOTBALLERS1, "FÚTBOL (ESP)");
    SetTranslation(ES, FOOTBALLERS2, "FÚTBOL (ARG)");
    // Stands without a number because Spanish has no title for CLASSICBOOKS2; English numbers
    // both.
    SetTranslation(ES, CLASSICBOOKS1, "LIBROS CLÁSICOS");
    // The game's own texts.
    SetTranslation(ES, NEXT_PUZZLE_IN, "PRÓXIMO PUZZLE EN");
    SetTranslation(ES, AD_LABEL, "Anuncio");
    SetTranslation(ES, HOUSE_AD_TEXT, "Sin anuncios, todas las categorías");
    SetTranslation(ES, HOUSE_AD_BUTTON, "OBTENER");
    SetTranslation(ES, STATISTICS, "ESTADÍSTICAS");
    SetTranslation(ES, STAT_CURRENT_STREAK, "Racha actual");
    SetTranslation(ES, STAT_BEST_STREAK, "Mejor racha");
    SetTranslation(ES, STAT_DAILY_COMPLETED, "Puzles diarios");
    SetTranslation(ES, STAT_LEVELS_COMPLETED, "Niveles completados");
    SetTranslation(ES, STAT_HINTS_USED, "Pistas usadas");
    SetTranslation(ES, STAT_BY_CATEGORY, "NIVELES POR CATEGORÍA");
    // With the count at the end, the same text serves 1 and 12 without a separate singular.
    SetTranslation(ES, STREAK_DAYS, "Días seguidos: {0}");
    SetTranslation(ES, DAILY_SOLVED, "¡PUZLE DIARIO RESUELTO!");
    SetTranslation(ES, SHARE, "COMPARTIR");
    SetTranslation(ES, CLOSE, "CERRAR");
    SetTranslation(ES, SHARE_COPIED, "Copiado al portapapeles");
    // {1} and {2} expect finished phrases with their nouns, such as "5 palabras" and "1 pista"; a
    // bare 5 would leave the reader without a unit. {3} follows its own label, so there a bare
    // number is enough.
    SetTranslation(ES, SHARE_TEXT, "Tilvora diario {0}: {1}, {2}, racha {3}");
    // Fixed text for a count of one. Other counts, zero included, take the plural with a
    // placeholder, as in "0 palabras".
    SetTranslation(ES, WORDS_ONE, "1 palabra");
    SetTranslation(ES, WORDS_MANY, "{0} palabras");
    SetTranslation(ES, HINTS_ONE, "1 pista");
    SetTranslation(ES, HINTS_MANY, "{0} pistas");
}

}  // namespace tilvora
