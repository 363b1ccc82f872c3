#pragma once
// What a word of a word list may be: letters of its language's alphabet only, no longer
// than an answer row can show. A word is first brought to the form the board shows
// (composed letters, upper case by the language's own rules); what cannot be brought
// there is refused with the reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora::boards {

// The longest word the answer rows show on one row at every supported screen: the rows
// are 960 units wide at any screen shape (the 1080-wide reference column less its
// margins), and a word of L slots takes 84 L + 8 (L - 1) units.
inline constexpr int kMaxWordLetters = 10;

// The upper-case letters of a content language ("en", "tr", ...), UTF-8; nothing for a
// language without one.
std::optional<std::string_view> Alphabet(std::string_view lang);

struct WordLineCheck {
    std::vector<std::u16string> words;  // in the board's form; empty words stay empty
    std::optional<std::string> problem;  // names the word; nothing when every word is fit
};

// Checks one line of a word list of `lang` (single spaces between the words, no line
// break). Empty words (two spaces in a row) are left to the word-list rules of the board.
WordLineCheck CheckWordLine(std::string_view lang, std::string_view line);

}  // namespace tilvora::boards
