/*
 * Estimates the size of a text block from code point counts alone. The text is split at newlines,
 * and each piece is either taken whole or wrapped word by word; the widest row and the row count
 * then give the result.
 */
#include "platform/device/text_measure.h"

#include <algorithm>
#include <vector>

namespace tilvora {

namespace {

// Code points of one line (UTF-8 continuation bytes do not count).
int CountCodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

glm::vec2 EstimatingTextMeasurer::Measure(std::string_view utf8, const TextStyle& style, float maxWidth) const {
    const float charWidth = style.fontSize * (style.bold ? 0.6f : 0.55f);
    const float lineHeight = style.fontSize * 1.2f * style.lineSpacing;
    if (utf8.empty()) return {0, 0};
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // <= lets a final newline open one more, empty row: "a\n" counts as 2.
    while (start <= utf8.size()) {
        const auto nl = utf8.find('\n', start);
        const std::string_view line = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (maxWidth <= 0) {
            widest = std::max(widest, CountCodePoints(line) * charWidth);
            ++lines;
        } else {
            // Greedy word wrap on spaces; a word longer than the width gets a line of its own.
            float current = 0;
            int lineCount = 1;
            std::size_t pos = 0;
            while (pos <= line.size()) {
                const auto sp = line.find(' ', pos);
                const std::string_view word = line.substr(pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
                const float w = CountCodePoints(word) * charWidth;
                // With font size 40, line spacing 1 and maxWidth 120 a regular character is 22
                // wide: "aa bb" takes 44 + 22 + 44 = 110 and fits, while adding " cc" would make
                // 176, so cc starts row two and the result is {110, 96}.
                const float withSpace = current > 0 ? current + charWidth + w : w;
                if (current > 0 && withSpace > maxWidth) {
                    widest = std::max(widest, current);
                    ++lineCount;
                    current = w;
                } else {
                    current = withSpace;
                }
                if (sp == std::string_view::npos) break;
                pos = sp + 1;
            }
            widest = std::max(widest, current);
            lines += lineCount;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return {widest, lines * lineHeight};
}

}  // namespace tilvora
