#pragma once
// Small value types of the UI: rectangles, colours, alignments, axes.
//
//   Rect r{10, 20, 100, 50};        // x, y (bottom left), width, height; y up
//   Color amber = Rgba(255, 179, 0);
//   TextAnchor a = TextAnchor::MiddleCenter;
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <cstdint>

#include <glm/glm.hpp>

namespace tilvora {

using Color = glm::vec4;  // r, g, b, a in 0..1

// From 0..255 components.
constexpr Color Rgba(int r, int g, int b, int a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
// From 0xRRGGBB or 0xRRGGBBAA (when `withAlpha`).
constexpr Color Hex(std::uint32_t value, bool withAlpha = false) {
    return withAlpha ? Rgba((value >> 24) & 255, (value >> 16) & 255, (value >> 8) & 255, value & 255)
                     : Rgba((value >> 16) & 255, (value >> 8) & 255, value & 255);
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
};

inline Rect Rect::Intersect(const Rect& a, const Rect& b) {
    glm::vec2 lo = glm::max(a.min(), b.min());
    glm::vec2 hi = glm::min(a.max(), b.max());
    hi = glm::max(hi, lo);
    return FromMinMax(lo, hi);
}

// Horizontal 0 (x, width) and vertical 1 (y, height).
enum class Axis { Horizontal = 0, Vertical = 1 };

// Where content sits inside a rectangle: rows upper/middle/lower, columns left/center/right.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// 0, 0.5 or 1 from the left.
inline float HorizontalFraction(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
// 0, 0.5 or 1 from the TOP (upper = 0).
inline float FractionFromTop(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

}  // namespace tilvora
