#include "base/text.h"

#include <cmath>
#include <stdexcept>

#include <utf8.h>

namespace tilvora {

std::u16string ToUtf16(std::string_view utf8) {
    std::string valid;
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
            c = 0x10000 + ((c - 0xD800) << 10) + (*it++ - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // lone surrogate
        }
        utf8::append(c, std::back_inserter(out));
    }
    return out;
}

std::string ToUtf8(char16_t c) { return ToUtf8(std::u16string_view(&c, 1)); }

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
        out += pattern[i];
    }
    return out;
}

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

std::optional<long long> ParseWholeInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    try {
        std::size_t used = 0;
        const long long v = std::stoll(s, &used);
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
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tilvora
