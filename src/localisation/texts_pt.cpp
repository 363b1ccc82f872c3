/*
 * Registers the Portuguese wording under the language PT, handing SetTranslation one key and one
 * literal at a time. The method takes no input and makes no choices, so the same texts are
 * registered on each call. The category titles leave out films and celebrities and mark the city
 * and football pairs by country. Messages with placeholders are templates: the number in the
 * braces says which value goes where, and it must match the other languages. Line breaks and
 * leading spaces inside the literals are layout and need the same care as the words.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The Portuguese texts.
void TranslationManager::CreatePortugueseTranslations() {
    SetTranslation(PT, CATEGORIES, "CATEGORIAS");
    // Í takes two bytes in UTF-8, so this 6-letter word occupies 7 bytes; the literal depends on
    // the file keeping its encoding.
    SetTranslation(PT, LEVELS, "NÍVEIS");
    SetTranslation(PT, LEVEL, "NÍVEL");
    SetTranslation(PT, COMPLETE, "COMPLETO");
    SetTranslation(PT, HINT, "DICA");
    SetTranslation(PT, DAILYPUZZLE, "DIÁRIO PUZZLE");
    SetTranslation(PT, CONTINUE, "CONTINUAR");
    SetTranslation(PT, PLAY, "JOGAR");
    SetTranslation(PT, SIZE, "TAMANHO");
    SetTranslation(PT, SEND, "ENVIAR");
    SetTranslation(PT, YES, "sim");
    SetTranslation(PT, NO, "Não");
    SetTranslation(PT, YES_VIDEO_TEXT, "   Ver");
    SetTranslation(PT, NO_VIDEO_TEXT, "Não");
    SetTranslation(PT, C_DAILY_PUZZLE, "DIÁRIO PUZZLE");
    SetTranslation(PT, CHANGELANGUAGE, "Mudar idioma");
    // The name stays the same in all the languages, so this is not an entry waiting for a
    // translation.
    SetTranslation(PT, TILVORAPRO, "Tilvora");
    SetTranslation(PT, CATEGORY_COMPLETE_WARNING, "COMPLETE A GANHAR 1 DICA");
    SetTranslation(PT, WRONG_COMBINATION, "Você encontrou a palavra! Tente outra combinação");
    SetTranslation(PT, THANKS_FOR_RATING_US, "Obrigado por\nnos avaliar");
    SetTranslation(PT, RATE_US, "Por favor, classifique-nos");
    // The break comes after the article so that the name starts the second line.
    SetTranslation(PT, DO_YOU_WANT_TO_RATE_US, "Você quer avaliar o\nTilvora?");
    SetTranslation(PT, PRIVACY_POLICY, "Política de Privacidade");
    // The single hint is expressed in words, "uma dica", so a search for the digit 1 would miss
    // this text if the reward changed.
    SetTranslation(PT, REWARDED_INFO_TEXT, "Você gostaria de assistir um anúncio de vídeo premiado e receber uma dica?");
    SetTranslation(PT, NOTIFICATION_MESSAGE, "Nós sentimos saudades de você!");
    // A SAVE_REASON text finishes this sentence and brings the full stop: "Seu progresso não pode
    // ser salvo: o armazenamento do dispositivo está cheio."
    SetTranslation(PT, SAVE_FAILED, "Seu progresso não pode ser salvo: {0}");
    SetTranslation(PT, SAVE_WORKS_AGAIN, "Seu progresso está sendo salvo novamente.");
    SetTranslation(PT, SAVE_REASON_READ_ONLY, "não é possível gravar na pasta do jogo.");
    SetTranslation(PT, SAVE_REASON_FULL, "o armazenamento do dispositivo está cheio.");
    SetTranslation(PT, SAVE_REASON_FOLDER, "há uma pasta no lugar do arquivo de salvamento.");
    // States that the file was left as it was, so it fits a failed read and not a failed write.
    SetTranslation(PT, SAVE_REASON_UNREADABLE, "o arquivo de salvamento não pôde ser lido e foi deixado como está.");
    SetTranslation(PT, SAVE_REASON_OTHER, "o dispositivo recusou ({0}).");
    SetTranslation(PT, ANIMALS, "ANIMAIS");
    SetTranslation(PT, COLORS, "CORES");
    SetTranslation(PT, BODY, "CORPO");
    SetTranslation(PT, COMPUTERS, "COMPUTADORES");
    SetTranslation(PT, JOBS, "TRABALHO");
    SetTranslation(PT, ART, "ARTE");
    SetTranslation(PT, SCIENCE, "CIÊNCIA");
    SetTranslation(PT, FOOD, "COMIDA");
    SetTranslation(PT, NAMES, "NOMES");
    SetTranslation(PT, SPORTS, "ESPORTES");
    SetTranslation(PT, COUNTRIES, "PAÍSES");
    SetTranslation(PT, VERBS, "VERBOS");
    SetTranslation(PT, HOME_STUFF, "COISAS DE CASA");
    SetTranslation(PT, MATHS, "MATEMÁTICA");
    SetTranslation(PT, GEOMETRY, "GEOMETRIA");
    SetTranslation(PT, GEOGRAPHY, "GEOGRAFIA");
    SetTranslation(PT, HISTORY, "HISTÓRIA");
    SetTranslation(PT, DISEASES, "DOENÇAS");
    SetTranslation(PT, TRAFFIC, "TRÂNSITO");
    SetTranslation(PT, CLOTHES, "ROUPAS");
    // The key has no country in it; the mark in the title is what separates this list from
    // CITIES2, and Spanish uses different countries for the same two keys.
    SetTranslation(PT, CITIES, "CIDADES (PTG)");
    SetTranslation(PT, CITIES2, "CIDADES (BRS)");
    SetTranslation(PT, FOOTBALLERS1, "FUTEBOL (PTG)");
    SetTranslation(PT, FOOTBALLERS2, "FUTEBOL (BRS)");
    // With no title for CLASSICBOOKS2 in Portuguese, there is nothing to number against.
    SetTranslation(PT, CLASSICBOOKS1, "LIVROS CLÁSSICOS");
    // The game's own texts.
    SetTranslation(PT, NEXT_PUZZLE_IN, "PRÓXIMO PUZZLE EM");
    SetTranslation(PT, AD_LABEL, "Anúncio");
    SetTranslation(PT, HOUSE_AD_TEXT, "Sem anúncios, todas as categorias");
    SetTranslation(PT, HOUSE_AD_BUTTON, "OBTER");
    SetTranslation(PT, STATISTICS, "ESTATÍSTICAS");
    // A label without a placeholder, so the figure has to be displayed separately from it.
    SetTranslation(PT, STAT_CURRENT_STREAK, "Sequência atual");
    SetTranslation(PT, STAT_BEST_STREAK, "Melhor sequência");
    SetTranslation(PT, STAT_DAILY_COMPLETED, "Puzzles diários");
    SetTranslation(PT, STAT_LEVELS_COMPLETED, "Níveis concluídos");
    SetTranslation(PT, STAT_HINTS_USED, "Dicas usadas");
    SetTranslation(PT, STAT_BY_CATEGORY, "NÍVEIS POR CATEGORIA");
    // The noun comes before the number, which lets 1 and 30 share one text.
    SetTranslation(PT, STREAK_DAYS, "Dias seguidos: {0}");
    SetTranslation(PT, DAILY_SOLVED, "PUZZLE DIÁRIO RESOLVIDO!");
    SetTranslation(PT, SHARE, "PARTILHAR");
    SetTranslation(PT, CLOSE, "FECHAR");
    SetTranslation(PT, SHARE_COPIED, "Copiado para a área de transferência");
    // {0} follows the heading, and {1} and {2} rely on WORDS and HINTS style phrases for their
    // nouns, as in "5 palavras, 1 dica, sequência 3".
    SetTranslation(PT, SHARE_TEXT, "Tilvora diário {0}: {1}, {2}, sequência {3}");
    SetTranslation(PT, WORDS_ONE, "1 palavra");
    SetTranslation(PT, WORDS_MANY, "{0} palavras");
    SetTranslation(PT, HINTS_ONE, "1 dica");
    // Takes the count through {0}, so 4 gives "4 dicas"; the singular next to it is fixed text
    // without a value.
    SetTranslation(PT, HINTS_MANY, "{0} dicas");
}

}  // namespace tilvora
