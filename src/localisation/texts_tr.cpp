/*
 * Fills the "tr" row of the translation table, one SetTranslation call for each key. Build() in
 * the translation manager runs it while the table is open for writing; a call at another time ends
 * in std::logic_error. The order of the lines has no effect, but a key may appear only once, since
 * a second entry throws DuplicateTranslation and stops the build. A key without a line here, such
 * as MOVIES5, makes Get throw MissingTranslation for Turkish.
 */
#include "localisation/translation_manager.h"

namespace tilvora {

// The Turkish texts.
// The SongNames1 to SongNames7 and Kavrel1, Kavrel2 titles are people's names: they
// belong to the configuration of those categories, which we do not ship, so they have
// no entry here.
void TranslationManager::CreateTurkishTranslations() {
    // Capitals are stored ready-made because Turkish pairs i with İ and ı with I: upper-casing
    // "Kategoriler" without Turkish rules would give KATEGORILER, without the dot.
    SetTranslation(TR, CATEGORIES, "KATEGORİLER");
    SetTranslation(TR, LEVELS, "SEVİYELER");
    SetTranslation(TR, LEVEL, "SEVİYE");
    SetTranslation(TR, COMPLETE, "TAMAMLANDI");
    SetTranslation(TR, HINT, "İPUCU");
    SetTranslation(TR, DAILYPUZZLE, "GÜNLÜK PUZZLE");
    SetTranslation(TR, CONTINUE, "DEVAM ET");
    SetTranslation(TR, PLAY, "OYNA");
    SetTranslation(TR, SIZE, "BOYUT");
    SetTranslation(TR, SEND, "GÖNDER");
    SetTranslation(TR, YES, "Evet");
    SetTranslation(TR, NO, "Hayır");
    // The leading spaces belong to the stored text and reach the caller unchanged, so trimming
    // them alters what Get returns.
    SetTranslation(TR, YES_VIDEO_TEXT, "   İzle");
    SetTranslation(TR, NO_VIDEO_TEXT, "Hayır");
    // Same text as DAILYPUZZLE but another key ("Daily Puzzle" against "dailyPuzzle"), so the two
    // do not clash, and a new wording has to be entered in both.
    SetTranslation(TR, C_DAILY_PUZZLE, "GÜNLÜK PUZZLE");
    SetTranslation(TR, CHANGELANGUAGE, "Dil Değiştir");
    SetTranslation(TR, TILVORAPRO, "Tilvora");
    // The 1 is plain text, not a placeholder, so the sentence promises one hint whatever number is
    // granted. REWARDED_INFO_TEXT does the same.
    SetTranslation(TR, CATEGORY_COMPLETE_WARNING, "ÇÖZ VE 1 İPUCU KAZAN");
    SetTranslation(TR, WRONG_COMBINATION, "Kelimeyi buldun! Farklı bir kombinasyon dene");
    // The \n is a line break inside the text and is stored as such.
    SetTranslation(TR, THANKS_FOR_RATING_US, "Değerlendirdiğiniz\nİçin Teşekkürler");
    SetTranslation(TR, RATE_US, "Lütfen Bizi Değerlendirin");
    SetTranslation(TR, DO_YOU_WANT_TO_RATE_US, "Tilvora'na puan\nvermek ister misiniz?");
    SetTranslation(TR, PRIVACY_POLICY, "Gizlilik Politikası");
    SetTranslation(TR, REWARDED_INFO_TEXT, "Ödüllü Video İzleyip 1 İpucu Kazanmak İster misiniz?");
    SetTranslation(TR, NOTIFICATION_MESSAGE, "Seni Özledik!");
    // The table keeps {0} as it stands; filling it is left to whoever calls Get. The reasons below
    // start in lower case and end with a full stop because they finish this sentence: with
    // SAVE_REASON_FULL it reads "İlerlemeniz kaydedilemiyor: cihazın depolama alanı dolu."
    SetTranslation(TR, SAVE_FAILED, "İlerlemeniz kaydedilemiyor: {0}");
    SetTranslation(TR, SAVE_WORKS_AGAIN, "İlerlemeniz yeniden kaydediliyor.");
    SetTranslation(TR, SAVE_REASON_READ_ONLY, "oyunun klasörüne yazılamıyor.");
    SetTranslation(TR, SAVE_REASON_FULL, "cihazın depolama alanı dolu.");
    SetTranslation(TR, SAVE_REASON_FOLDER, "kayıt dosyasının yerinde bir klasör var.");
    SetTranslation(TR, SAVE_REASON_UNREADABLE, "kayıt dosyası okunamadı, olduğu gibi bırakıldı.");
    // This reason has a {0} of its own, so the full notice takes two fills, this one and that of
    // SAVE_FAILED.
    SetTranslation(TR, SAVE_REASON_OTHER, "cihaz izin vermedi ({0}).");
    // From here on the keys are category display names, so the text is the title a player sees for
    // that category.
    SetTranslation(TR, ANIMALS, "HAYVANLAR");
    SetTranslation(TR, COLORS, "RENKLER");
    SetTranslation(TR, BODY, "VÜCUT");
    SetTranslation(TR, COMPUTERS, "BİLGİSAYAR");
    SetTranslation(TR, JOBS, "MESLEKLER");
    SetTranslation(TR, ART, "SANAT");
    SetTranslation(TR, SCIENCE, "BİLİM");
    SetTranslation(TR, FOOD, "YİYECEK");
    SetTranslation(TR, NAMES, "İSİMLER");
    SetTranslation(TR, SPORTS, "SPOR");
    SetTranslation(TR, COUNTRIES, "ÜLKELER");
    SetTranslation(TR, VERBS, "FİİLLER");
    SetTranslation(TR, HOME_STUFF, "EV EŞYALARI");
    SetTranslation(TR, MATHS, "MATEMATİK");
    SetTranslation(TR, GEOMETRY, "GEOMETRİ");
    SetTranslation(TR, GEOGRAPHY, "COĞRAFYA");
    SetTranslation(TR, HISTORY, "TARİH");
    SetTranslation(TR, DISEASES, "HASTALIKLAR");
    SetTranslation(TR, TRAFFIC, "TRAFİK");
    SetTranslation(TR, CLOTHES, "GİYECEKLER");
    // The bracket tells the two city titles apart. Only keys are checked for duplicates, so two
    // categories with equal titles would go unnoticed.
    SetTranslation(TR, CITIES, "ŞEHİRLER (TR)");
    SetTranslation(TR, CITIES2, "ŞEHİRLER (AVR)");
    SetTranslation(TR, CELEBRITIES1, "ÜNLÜLER (1)");
    SetTranslation(TR, CELEBRITIES2, "ÜNLÜLER (2)");
    SetTranslation(TR, CELEBRITIES3, "ÜNLÜLER (3)");
    SetTranslation(TR, CELEBRITIES4, "ÜNLÜLER (4)");
    SetTranslation(TR, CELEBRITIES5, "ÜNLÜLER (5)");
    SetTranslation(TR, CELEBRITIES6, "ÜNLÜLER (6)");
    SetTranslation(TR, ISTANBUL, "İSTANBUL");
    SetTranslation(TR, BESIKTAS, "BEŞİKTAŞ");
    SetTranslation(TR, FENERBAHCE, "FENERBAHÇE");
    SetTranslation(TR, GALATASARAY, "GALATASARAY");
    SetTranslation(TR, MOVIES1, "FİLMLER (1)");
    SetTranslation(TR, MOVIES2, "FİLMLER (2)");
    SetTranslation(TR, MOVIES3, "FİLMLER (3)");
    SetTranslation(TR, MOVIES4, "FİLMLER (4)");
    // The number in the title is not the one in the key: SongNames8 reads (1) and SongNames9 reads
    // (2).
    SetTranslation(TR, SONGNAMES8, "TÜRKÜLER (1)");
    SetTranslation(TR, SONGNAMES9, "TÜRKÜLER (2)");
    SetTranslation(TR, CLASSICBOOKS1, "KLASİK KİTAPLAR");
    // The game's own texts.
    SetTranslation(TR, NEXT_PUZZLE_IN, "SONRAKİ BULMACAYA");
    SetTranslation(TR, AD_LABEL, "Reklam");
    SetTranslation(TR, HOUSE_AD_TEXT, "Reklamsız, tüm kategoriler");
    SetTranslation(TR, HOUSE_AD_BUTTON, "İNDİR");
    SetTranslation(TR, STATISTICS, "İSTATİSTİKLER");
    SetTranslation(TR, STAT_CURRENT_STREAK, "Güncel seri");
    SetTranslation(TR, STAT_BEST_STREAK, "En iyi seri");
    SetTranslation(TR, STAT_DAILY_COMPLETED, "Günlük bulmacalar");
    SetTranslation(TR, STAT_LEVELS_COMPLETED, "Tamamlanan seviyeler");
    SetTranslation(TR, STAT_HINTS_USED, "Kullanılan ipuçları");
    SetTranslation(TR, STAT_BY_CATEGORY, "KATEGORİYE GÖRE SEVİYELER");
    SetTranslation(TR, STREAK_DAYS, "{0} günlük seri");
    SetTranslation(TR, DAILY_SOLVED, "GÜNLÜK BULMACA ÇÖZÜLDÜ!");
    SetTranslation(TR, SHARE, "PAYLAŞ");
    SetTranslation(TR, CLOSE, "KAPAT");
    SetTranslation(TR, SHARE_COPIED, "Panoya kopyalandı");
    // Numbered placeholders let each language put the four values in its own order without a
    // change to the caller.
    SetTranslation(TR, SHARE_TEXT, "Tilvora günlük {0}: {1}, {2}, seri {3}");
    // Turkish keeps the noun singular after a number, so 5 gives "5 kelime" just as 1 gives "1
    // kelime". Both keys still need an entry, because looking up either without one throws.
    SetTranslation(TR, WORDS_ONE, "1 kelime");
    SetTranslation(TR, WORDS_MANY, "{0} kelime");
    SetTranslation(TR, HINTS_ONE, "1 ipucu");
    SetTranslation(TR, HINTS_MANY, "{0} ipucu");
}

}  // namespace tilvora
