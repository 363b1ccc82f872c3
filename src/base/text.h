#pragma once
// The game's 16-bit text (words, board letters) meets UTF-8 (everything else) here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora {

// Invalid input bytes become U+FFFD rather than failing: texts come from files.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t c);

// Positional placeholders "{0}", "{1}"... as in display texts such as "{0} {1}".
// A placeholder without an argument stays as written.
std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPositional(pattern, std::vector<std::string>{std::string(args)...});
}

// Capitals of a UTF-8 text by the rules of the language `lang` (a code such as "tr"):
// Latin with its accents, Turkish and Azeri dotted and dotless i (i -> İ, ı -> I), German
// ß -> SS, Cyrillic. Other characters stay as they are.
std::string UpperCase(std::string_view utf8, std::string_view lang);

// The language whose rules labels drawn in capitals follow when they name none; the
// selected interface language sets it.
const std::string& CasingLanguage();
void SetCasingLanguage(std::string_view lang);

std::vector<std::string> Split(std::string_view text, char separator);

// Without leading and trailing spaces, tabs and line ends.
std::string Trim(std::string_view text);

// nlohmann-json's error text without its exception id ("[json.exception.parse_error.101] "),
// which means nothing to a content author; other text is returned as it is.
std::string WithoutJsonExceptionId(std::string_view what);

// The whole text as a decimal number: none when it is empty, when anything follows the
// number, or when the value is out of range (or, for the double, not finite).
std::optional<long long> ParseWholeInteger(std::string_view text);
std::optional<double> ParseWholeDouble(std::string_view text);

}  // namespace tilvora
