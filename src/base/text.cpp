/*
 * Converts between UTF-8 and UTF-16, fills numbered placeholders, splits and trims text, parses
 * numbers strictly and upper-cases by language. Damaged text is repaired with U+FFFD instead of
 * being refused, while a number that does not parse whole gives nullopt. Upper-casing works on
 * UTF-16 units between the two conversions. The casing language is the one piece of shared state,
 * and it has no lock.
 */
#include "base/text.h"

#include <cmath>
#include <stdexcept>

#include <utf8.h>

namespace tilvora {

std::u16string ToUtf16(std::string_view utf8) {
    std::string valid;
    // Repair comes first because utf8to16 throws on malformed input.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
    std::u16string out;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    auto it = utf16.begin();
    while (it != utf16.end()) {
        char32_t c = *it++;
        if (c >= 0xD800 && c <= 0xDBFF && it != utf16.end() && *it >= 0xDC00 && *it <= 0xDFFF) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (*it++ - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // lone surrogate
        }
        utf8::append(c, std::back_inserter(out));
    }
    return out;
}

std::string ToUtf8(char16_t c) { return ToUtf8(std::u16string_view(&c, 1)); }

// Replaces {0}, {1} and so on: "{0} of {1}" with "3" and "8" gives "3 of 8". Inserted text is not
// scanned again, so braces inside an argument stay as they are.
std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = digits.size() <= 3;
                size_t index = 0;
                for (char d : digits) {
                    if (d < '0' || d > '9') numeric = false;
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        // A brace that opens no usable placeholder is copied alone and scanning resumes right
        // after it, so "{{0}" still has its inner {0} filled and "{9}" with two arguments stays
        // literal.
        out += pattern[i];
    }
    return out;
}

// Empty parts are kept: "a,,b" gives three parts, and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        parts.emplace_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return parts;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Turns "[json.exception.parse_error.101] parse error" into "parse error"; text without that
// prefix comes back whole.
std::string WithoutJsonExceptionId(std::string_view what) {
    const auto end = what.find("] ");
    if (what.starts_with("[json.exception.") && end != std::string_view::npos) what.remove_prefix(end + 2);
    return std::string(what);
}

std::optional<long long> ParseWholeInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    try {
        std::size_t used = 0;
        const long long v = std::stoll(s, &used);
        // stoll stops quietly at the first character it cannot use, so "12x" has used 2 of 3 and
        // is refused. Overflow throws and ends as nullopt too.
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<double> ParseWholeDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        // stod also reads "inf" and "nan", which the finite check turns away.
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

// Returns a string because one letter may become two, as U+00DF does. Characters outside the
// ranges below come back unchanged.
std::u16string UpperOf(char16_t c, bool turkic) {
    if (turkic && c == u'i') return u"\u0130";
    if (c == u'\u0131') return u"I";  // dotless i
    if (c >= u'a' && c <= u'z') return std::u16string(1, static_cast<char16_t>(c - 0x20));
    if (c == u'\u00DF') return u"SS";
    // Must precede the next range rule's neighbours: its capital lies outside Latin-1, and
    // subtracting 0x20 would give U+00DF.
    if (c == u'\u00FF') return u"\u0178";
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return std::u16string(1, static_cast<char16_t>(c - 0x20));
    // Latin Extended-A: pairs, upper first, except in the two runs that start on an odd
    // code point.
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177))
        return std::u16string(1, static_cast<char16_t>(c & 1 ? c - 1 : c));
    // Here capitals are odd, so U+013A becomes U+0139 and U+0139 stays.
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E))
        return std::u16string(1, static_cast<char16_t>(c & 1 ? c : c - 1));
    if (c >= 0x0430 && c <= 0x044F) return std::u16string(1, static_cast<char16_t>(c - 0x20));
    if (c >= 0x0450 && c <= 0x045F) return std::u16string(1, static_cast<char16_t>(c - 0x50));
    return std::u16string(1, c);
}

std::string& CasingLanguageSlot() {
    static std::string lang = "tr";  // the selected language before any choice
    return lang;
}

}  // namespace

std::string UpperCase(std::string_view utf8, std::string_view lang) {
    const bool turkic = lang == "tr" || lang == "az";
    std::u16string out;
    // Surrogate halves match no rule in UpperOf, so they pass through in order and ToUtf8 joins
    // them again.
    for (char16_t c : ToUtf16(utf8)) out += UpperOf(c, turkic);
    return ToUtf8(out);
}

// The reference is to the slot itself, so a caller still holding it sees later SetCasingLanguage
// calls; copy it to keep the old value.
const std::string& CasingLanguage() { return CasingLanguageSlot(); }
void SetCasingLanguage(std::string_view lang) { CasingLanguageSlot() = std::string(lang); }

}  // namespace tilvora
