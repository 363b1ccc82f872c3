#include "boards/word_checks.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <utf8.h>

#include "base/text.h"

namespace tilvora::boards {
namespace {

struct LanguageAlphabet {
    const char* lang;
    const char* letters;
};

// The one place the alphabets are written. German keeps ß: its usual upper case, SS,
// would change the word's letters. Turkish has no Q, W or X.
constexpr LanguageAlphabet kAlphabets[] = {
    {"en", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"tr", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"},
    {"de", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß"},
    {"fr", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
    {"es", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ"},
    {"pt", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÀÇÉÊÍÓÔÕÚ"},
    {"it", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÒÓÙ"},
    {"ru", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
};

// A letter and a following combining mark that make one letter of an alphabet, in
// either case: the composed form (NFC) of every letter the alphabets hold.
struct Composition {
    char32_t base, mark, composed;
};
constexpr Composition kCompositions[] = {
    {U'A', 0x300, 0xC0}, {U'a', 0x300, 0xE0}, {U'A', 0x301, 0xC1}, {U'a', 0x301, 0xE1}, {U'A', 0x302, 0xC2},
    {U'a', 0x302, 0xE2}, {U'A', 0x303, 0xC3}, {U'a', 0x303, 0xE3}, {U'A', 0x308, 0xC4}, {U'a', 0x308, 0xE4},
    {U'C', 0x327, 0xC7}, {U'c', 0x327, 0xE7}, {U'E', 0x300, 0xC8}, {U'e', 0x300, 0xE8}, {U'E', 0x301, 0xC9},
    {U'e', 0x301, 0xE9}, {U'E', 0x302, 0xCA}, {U'e', 0x302, 0xEA}, {U'E', 0x308, 0xCB}, {U'e', 0x308, 0xEB},
    {U'I', 0x300, 0xCC}, {U'i', 0x300, 0xEC}, {U'I', 0x301, 0xCD}, {U'i', 0x301, 0xED}, {U'I', 0x302, 0xCE},
    {U'i', 0x302, 0xEE}, {U'I', 0x308, 0xCF}, {U'i', 0x308, 0xEF}, {U'N', 0x303, 0xD1}, {U'n', 0x303, 0xF1},
    {U'O', 0x300, 0xD2}, {U'o', 0x300, 0xF2}, {U'O', 0x301, 0xD3}, {U'o', 0x301, 0xF3}, {U'O', 0x302, 0xD4},
    {U'o', 0x302, 0xF4}, {U'O', 0x303, 0xD5}, {U'o', 0x303, 0xF5}, {U'O', 0x308, 0xD6}, {U'o', 0x308, 0xF6},
    {U'U', 0x300, 0xD9}, {U'u', 0x300, 0xF9}, {U'U', 0x301, 0xDA}, {U'u', 0x301, 0xFA}, {U'U', 0x302, 0xDB},
    {U'u', 0x302, 0xFB}, {U'U', 0x308, 0xDC}, {U'u', 0x308, 0xFC}, {U'G', 0x306, 0x11E}, {U'g', 0x306, 0x11F},
    {U'I', 0x307, 0x130}, {U'S', 0x327, 0x15E}, {U's', 0x327, 0x15F}, {U'Y', 0x308, 0x178}, {U'y', 0x308, 0xFF},
    {0x415, 0x308, 0x401}, {0x435, 0x308, 0x451}, {0x418, 0x306, 0x419}, {0x438, 0x306, 0x439},
};

bool IsCombiningMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x9 && c <= 0xD) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Invisible characters that join or shape others (zero-width space and joiners, marks of
// direction, the byte-order mark inside a text).
bool IsFormat(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF ||
           c == 0xAD;
}

bool IsEmoji(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F1E6 && c <= 0x1F1FF) || c == 0x20E3;
}

bool IsHyphen(char32_t c) { return c == U'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0x2E3A; }

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'`' || c == 0xB4 || c == 0x2018 || c == 0x2019 || c == 0x201B || c == 0x2032 ||
           c == 0x2BC || c == 0x2B9 || c == 0x2BB;
}

// Upper case by the rules of `lang`, for the letters the alphabets hold (others are
// refused anyway): Turkish i and ı become İ and I; ß stays ß, and the capital ẞ is
// written ß as well, so a German word has one spelling.
char32_t ToUpper(std::string_view lang, char32_t c) {
    if (lang == "tr" && c == U'i') return 0x130;
    if (lang == "tr" && c == 0x131) return U'I';
    if (c == 0x1E9E) return 0xDF;
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F && c != 0x178) {
        // Latin Extended-A pairs capital and small letters at even and odd code points,
        // shifted by one between U+0139 and U+0148 and from U+0179 on.
        const bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        const bool small = shifted ? (c % 2 == 0) : (c % 2 == 1);
        return small ? c - 1 : c;
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return "?";
    utf8::append(c, std::back_inserter(out));
    return out;
}

std::string CodePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// The word as a message shows it: what cannot be seen is written as its code point.
std::string Shown(const std::u32string& word) {
    std::string out;
    for (char32_t c : word) {
        if (IsWhiteSpace(c) || IsControl(c) || IsFormat(c) || IsCombiningMark(c))
            out += "<" + CodePoint(c) + ">";
        else
            out += Utf8(c);
    }
    return out;
}

// Why `c` cannot stand in a word of `lang`; nothing when it can.
std::optional<std::string> CharacterProblem(std::string_view lang, std::string_view alphabet, char32_t c) {
    if (c == U'\t') return std::string("holds a tab");
    if (IsWhiteSpace(c)) return "holds white space (" + CodePoint(c) + ")";
    if (IsControl(c)) return "holds the control character " + CodePoint(c);
    if (c == U'"') return std::string("holds a double quote");
    if (IsCombiningMark(c)) return "holds a separate combining mark (" + CodePoint(c) + ") that makes no letter of the alphabet";
    if (IsFormat(c)) return "holds an invisible character (" + CodePoint(c) + ")";
    if (c >= U'0' && c <= U'9') return "holds the digit " + Utf8(c);
    if (IsHyphen(c)) return "holds a hyphen (" + CodePoint(c) + ")";
    if (IsApostrophe(c)) return "holds an apostrophe (" + CodePoint(c) + ")";
    if (IsEmoji(c)) return "holds an emoji or symbol (" + CodePoint(c) + ")";
    if (c == 0xFFFD) return std::string("is not valid UTF-8");
    std::u32string letters;
    utf8::utf8to32(alphabet.begin(), alphabet.end(), std::back_inserter(letters));
    if (std::find(letters.begin(), letters.end(), c) != letters.end()) return std::nullopt;
    const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (c < 0x80 && !latin) return "holds \"" + Utf8(c) + "\", which is no letter";
    return "holds \"" + Utf8(c) + "\" (" + CodePoint(c) + "), which is no letter of the " + std::string(lang) +
           " alphabet";
}

}  // namespace

std::optional<std::string_view> Alphabet(std::string_view lang) {
    for (const LanguageAlphabet& a : kAlphabets)
        if (lang == a.lang) return std::string_view(a.letters);
    return std::nullopt;
}

WordLineCheck CheckWordLine(std::string_view lang, std::string_view line) {
    WordLineCheck result;
    const std::optional<std::string_view> alphabet = Alphabet(lang);
    if (!alphabet) {
        result.problem = "no alphabet is defined for the language \"" + std::string(lang) + "\"";
        return result;
    }
    if (line.ends_with(' ')) {
        result.problem = "trailing space";
        return result;
    }
    if (line.starts_with(' ')) {
        result.problem = "leading space";
        return result;
    }
    for (const std::string& raw : Split(line, ' ')) {
        std::string valid;
        utf8::replace_invalid(raw.begin(), raw.end(), std::back_inserter(valid));
        std::u32string decoded;
        utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));

        std::u32string word;
        for (char32_t c : decoded) {
            if (IsCombiningMark(c) && !word.empty()) {
                const auto it = std::find_if(std::begin(kCompositions), std::end(kCompositions),
                                             [&](const Composition& k) { return k.base == word.back() && k.mark == c; });
                if (it != std::end(kCompositions)) {
                    word.back() = it->composed;
                    continue;
                }
            }
            word.push_back(c);
        }
        for (char32_t& c : word) c = ToUpper(lang, c);

        for (char32_t c : word)
            if (std::optional<std::string> problem = CharacterProblem(lang, *alphabet, c)) {
                result.problem = "word \"" + Shown(word) + "\" " + *problem;
                return result;
            }
        if (word.size() > static_cast<std::size_t>(kMaxWordLetters)) {
            result.problem = Format("word \"{0}\" has {1} letters; the answer rows show at most {2}", Shown(word),
                                    std::to_string(word.size()), std::to_string(kMaxWordLetters));
            return result;
        }
        std::u16string board;
        for (char32_t c : word) board.push_back(static_cast<char16_t>(c));  // every alphabet letter is in the BMP
        result.words.push_back(std::move(board));
    }
    return result;
}

}  // namespace tilvora::boards
