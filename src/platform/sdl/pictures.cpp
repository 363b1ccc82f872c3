#include "platform/sdl/pictures.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace tilvora::sdl {
namespace {

using glm::vec2;


float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// One block of a Raster: [x0, x1) x [y0, y1). With an exact sdf a block whose middle
// lies clear of the edge is filled at once (every pixel centre is nearer the middle than
// `reach`; a coverage is 0 beyond 0.5 outside and 1 beyond 0.5 inside, a pixel's margin
// more against rounding); one that is not is split in four, down to 2 x 2 pixels, so
// only the pixels next to the edge ask the sdf each.
template <class Sdf>
void RasterBlock(Bitmap& b, const Sdf& sdf, bool exact, int x0, int y0, int x1, int y1) {
    const int width = b.width, height = b.height;
    const int w = x1 - x0, h = y1 - y0;
    if (exact && w * h > 1) {
        const vec2 middle((x0 + x1) * 0.5f - width * 0.5f, height * 0.5f - (y0 + y1) * 0.5f);
        const float reach = 0.5f * glm::length(vec2(w, h));
        const float d = sdf(middle);
        if (d - reach > 1.5f || d + reach < -1.5f) {
            const std::uint8_t alpha = d > 0 ? 0 : 255;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) b.rgba[(y * width + x) * 4 + 3] = alpha;
            return;
        }
        if (w > 2 || h > 2) {
            const int mx = x0 + (w + 1) / 2, my = y0 + (h + 1) / 2;
            RasterBlock(b, sdf, exact, x0, y0, mx, my);
            if (mx < x1) RasterBlock(b, sdf, exact, mx, y0, x1, my);
            if (my < y1) RasterBlock(b, sdf, exact, x0, my, mx, y1);
            if (mx < x1 && my < y1) RasterBlock(b, sdf, exact, mx, my, x1, y1);
            return;
        }
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            vec2 p(x + 0.5f - width * 0.5f, height * 0.5f - (y + 0.5f));
            b.rgba[(y * width + x) * 4 + 3] = ToByte(Coverage(sdf(p)));
        }
    }
}

// A white shape: colour stays white everywhere so filtering never darkens edges.
// `sdf`: the signed distance in bitmap pixels of a point (centred, y up) to the shape's
// edge, negative inside; a template so every pixel's call is inlined. `exact`: the sdf
// changes no faster than the point moves (a true distance, or minima, maxima and
// offsets of such: unions, cuts, outlines), so a block of pixels whose centre lies well
// clear of the edge is wholly outside or inside, and is filled without asking for each
// pixel (most of a 256 x 256 picture; the same bytes). A shape with a jump in it (a
// half cut off by a 1e9) is not exact.
template <class Sdf>
Bitmap Raster(int width, int height, const Sdf& sdf, bool exact = false) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    constexpr int kBlock = 32;
    for (int by = 0; by < height; by += kBlock)
        for (int bx = 0; bx < width; bx += kBlock)
            RasterBlock(b, sdf, exact, bx, by, std::min(bx + kBlock, width), std::min(by + kBlock, height));
    return b;
}

float RoundBox(vec2 p, vec2 half, float r) {
    vec2 q = glm::abs(p) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// Five-pointed star, one point up; r is the outer radius, rf the inner ratio.
float Star5(vec2 p, float r, float rf) {
    const vec2 k1(0.809016994375f, -0.587785252292f);
    const vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0f, 1.0f);
    float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

Bitmap MakeRoundedRect(int width, int height, float radius) {
    vec2 half(width * 0.5f - 0.5f, height * 0.5f - 0.5f);
    return Raster(width, height, [=](vec2 p) { return RoundBox(p, half, radius); }, true);
}

Bitmap MakeRoundedRectWithShadow(int body, float radius, int margin, float offset, float blur,
                                 float shadowAlpha) {
    int size = body + 2 * margin;
    vec2 half(body * 0.5f - 0.5f, body * 0.5f - 0.5f);
    Bitmap b;
    b.width = size;
    b.height = size;
    b.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    // Wholly inside the body a pixel is opaque white whatever the shadow: blocks well
    // inside it (see Raster) skip the shadow's erfc.
    std::vector<bool> inside(static_cast<std::size_t>(size) * size, false);
    constexpr int kBlock = 8;
    for (int by = 0; by < size; by += kBlock) {
        for (int bx = 0; bx < size; bx += kBlock) {
            const int x1 = std::min(bx + kBlock, size), y1 = std::min(by + kBlock, size);
            const vec2 middle((bx + x1) * 0.5f - size * 0.5f, size * 0.5f - (by + y1) * 0.5f);
            if (RoundBox(middle, half, radius) + 0.5f * glm::length(vec2(x1 - bx, y1 - by)) < -1.5f)
                for (int y = by; y < y1; ++y)
                    for (int x = bx; x < x1; ++x) inside[static_cast<std::size_t>(y) * size + x] = true;
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (inside[static_cast<std::size_t>(y) * size + x]) {
                std::uint8_t* px = &b.rgba[(y * size + x) * 4];
                px[0] = px[1] = px[2] = px[3] = 255;
                continue;
            }
            vec2 p(x + 0.5f - size * 0.5f, size * 0.5f - (y + 0.5f));
            float body_a = Coverage(RoundBox(p, half, radius));
            // A Gaussian-blurred edge is close to erfc of the distance to the shape.
            float d = RoundBox(p + vec2(0.0f, offset), half, radius);
            float shadow_a = shadowAlpha * 0.5f * std::erfc(d / (blur * 1.41421356f));
            float a = body_a + shadow_a * (1.0f - body_a);
            float white = a > 0.0f ? body_a / a : 0.0f;
            std::uint8_t* px = &b.rgba[(y * size + x) * 4];
            px[0] = px[1] = px[2] = ToByte(white);
            px[3] = ToByte(a);
        }
    }
    return b;
}

Bitmap MakeCircle(int size) {
    float r = size * 0.5f - 1.0f;
    return Raster(size, size, [=](vec2 p) { return glm::length(p) - r; }, true);
}

Bitmap MakeHalfRing(int size, float thickness) {
    float outer = size * 0.5f - 1.0f;
    float mid = outer - thickness * 0.5f;
    // The right half, reaching a few pixels past the centre line: the halves stand under
    // masks that cut them at that line, so the overlap is clipped away and no filtered
    // edge (a hairline seam at 12 and 6 o'clock) reaches the screen.
    const float overlap = 4.0f;
    return Raster(size, size, [=](vec2 p) {
        if (p.x < -overlap) return 1e9f;
        return std::abs(glm::length(p) - mid) - thickness * 0.5f;
    });
}

Bitmap MakeRing(int size, float thickness) {
    float outer = size * 0.5f - 1.0f;
    float mid = outer - thickness * 0.5f;
    return Raster(size, size, [=](vec2 p) { return std::abs(glm::length(p) - mid) - thickness * 0.5f; }, true);
}

Bitmap MakeBulb(int size) {
    float s = static_cast<float>(size);
    return Raster(size, size, [=](vec2 p) {
        // The glass: a disc narrowing into a neck; the base: two bands under a gap.
        float glass = glm::length(p - vec2(0.0f, 0.12f * s)) - 0.27f * s;
        float neck = RoundBox(p - vec2(0.0f, -0.12f * s), vec2(0.13f * s, 0.1f * s), 0.03f * s);
        float top = std::min(glass, neck);
        float band1 = RoundBox(p - vec2(0.0f, -0.29f * s), vec2(0.13f * s, 0.035f * s), 0.03f * s);
        float band2 = RoundBox(p - vec2(0.0f, -0.385f * s), vec2(0.08f * s, 0.03f * s), 0.03f * s);
        // A highlight arc cut out of the glass's upper left, so the sign reads as a bulb.
        vec2 q = p - vec2(0.0f, 0.12f * s);
        float shine = std::abs(glm::length(q) - 0.17f * s) - 0.03f * s;
        float shineArc = std::max({shine, q.x + 0.02f * s, -q.y - 0.02f * s});
        return std::max(std::min({top, band1, band2}), -shineArc);
    }, true);
}

Bitmap MakeCalendar(int size) {
    float s = static_cast<float>(size);
    return Raster(size, size, [=](vec2 p) {
        float page = RoundBox(p - vec2(0.0f, -0.04f * s), vec2(0.38f * s, 0.34f * s), 0.07f * s);
        // The page's face, cut out under the header band; a grid of day squares on it.
        float face = RoundBox(p - vec2(0.0f, -0.11f * s), vec2(0.31f * s, 0.21f * s), 0.035f * s);
        float days = 1e9f;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                vec2 centre(-0.19f * s + c * 0.19f * s, -0.03f * s - r * 0.16f * s);
                days = std::min(days, RoundBox(p - centre, vec2(0.06f * s, 0.05f * s), 0.015f * s));
            }
        float rings = std::min(RoundBox(p - vec2(-0.19f * s, 0.35f * s), vec2(0.04f * s, 0.09f * s), 0.04f * s),
                               RoundBox(p - vec2(0.19f * s, 0.35f * s), vec2(0.04f * s, 0.09f * s), 0.04f * s));
        float body = std::min(std::max(page, -face), days);
        return std::min(body, rings);
    }, true);
}

// A tile body whose edge carries a band of `shade` (0 black .. 1 white): the tint then
// darkens the band, a border that shows in grey scale too.
Bitmap MakeBorderedTile(int body, float radius, int margin, float border, float shade) {
    Bitmap b = MakeRoundedRectWithShadow(body, radius, margin, 12.0f, 13.0f, 0.45f);
    vec2 half(body * 0.5f - 0.5f, body * 0.5f - 0.5f);
    const int size = b.width;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            vec2 p(x + 0.5f - size * 0.5f, size * 0.5f - (y + 0.5f));
            float d = RoundBox(p, half, radius);
            // 1 inside the band, 0 in the face, a one-pixel soft edge between.
            float band = std::clamp(d + border + 0.5f, 0.0f, 1.0f);
            std::uint8_t* px = &b.rgba[(y * size + x) * 4];
            if (px[3] == 0) continue;
            float white = px[0] / 255.0f;
            float v = white * (1.0f - band * (1.0f - shade));
            px[0] = px[1] = px[2] = ToByte(v);
        }
    }
    return b;
}

Bitmap MakeStar(int size) {
    float s = static_cast<float>(size);
    float rounding = s * 0.03f;
    return Raster(size, size, [=](vec2 p) {
        return Star5(p + vec2(0.0f, s * 0.03f), s * 0.47f - rounding, 0.48f) - rounding;
    }, true);
}

Bitmap MakeCheck(int size) {
    float s = static_cast<float>(size);
    vec2 a(-0.30f * s, 0.02f * s), b(-0.09f * s, -0.20f * s), c(0.31f * s, 0.22f * s);
    float t = 0.065f * s;
    return Raster(size, size, [=](vec2 p) { return std::min(Segment(p, a, b), Segment(p, b, c)) - t; }, true);
}

Bitmap MakeLock(int size) {
    float s = static_cast<float>(size);
    return Raster(size, size, [=](vec2 p) {
        float body = RoundBox(p - vec2(0.0f, -0.17f * s), vec2(0.33f * s, 0.25f * s), 0.07f * s);
        // Shackle: the upper half of a ring, continued straight down into the body.
        vec2 c(0.0f, 0.12f * s);
        float r = 0.19f * s, t = 0.045f * s;
        float arc = p.y > c.y ? std::abs(glm::length(p - c) - r) - t : 1e9f;
        // The legs reach a little above the arc's centre so the joint has no seam.
        float legs = std::max({std::abs(std::abs(p.x) - r) - t, p.y - c.y - 2.0f, -p.y});
        float shackle = std::min(arc, legs);
        float hole = std::min(glm::length(p - vec2(0.0f, -0.12f * s)) - 0.055f * s,
                              RoundBox(p - vec2(0.0f, -0.22f * s), vec2(0.025f * s, 0.08f * s), 0.02f * s));
        return std::max(std::min(body, shackle), -hole);
    });
}

Bitmap MakeArrow(int size) {
    float s = static_cast<float>(size);
    vec2 tip(-0.31f * s, 0.0f);
    float t = 0.055f * s;
    return Raster(size, size, [=](vec2 p) {
        float shaft = Segment(p, tip, vec2(0.31f * s, 0.0f));
        float up = Segment(p, tip, vec2(-0.05f * s, 0.26f * s));
        float down = Segment(p, tip, vec2(-0.05f * s, -0.26f * s));
        return std::min({shaft, up, down}) - t;
    }, true);
}

Bitmap MakeHand(int size) {
    const float s = static_cast<float>(size);
    // A hand pointing up with its index finger: finger, palm, thumb and two folded
    // fingers. The fingertip is at the top middle of the picture.
    auto hand = [s](vec2 p) {
        float finger = Segment(p, vec2(-0.04f * s, 0.0f), vec2(-0.04f * s, 0.33f * s)) - 0.1f * s;
        float palm = RoundBox(p - vec2(0.05f * s, -0.2f * s), vec2(0.21f * s, 0.2f * s), 0.12f * s);
        float thumb = Segment(p, vec2(-0.14f * s, -0.1f * s), vec2(-0.33f * s, 0.05f * s)) - 0.085f * s;
        float knuckle1 = glm::length(p - vec2(0.12f * s, 0.02f * s)) - 0.095f * s;
        float knuckle2 = glm::length(p - vec2(0.23f * s, -0.03f * s)) - 0.09f * s;
        return std::min({finger, palm, thumb, knuckle1, knuckle2});
    };
    // White inside a dark rim, so the hand shows on cream tiles and on the background alike.
    const float rim = 0.03f * s;
    Bitmap b;
    b.width = b.height = size;
    b.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            vec2 p(x + 0.5f - size * 0.5f, size * 0.5f - (y + 0.5f));
            const float d = hand(p);
            const float white = Coverage(d + rim);
            std::uint8_t* px = &b.rgba[(y * size + x) * 4];
            px[0] = px[1] = px[2] = ToByte(0.14f + 0.86f * white);
            px[3] = ToByte(Coverage(d));
        }
    }
    return b;
}

Bitmap MakeVerticalGradient(int height, float bottomShade) {
    Bitmap b;
    b.width = 4;
    b.height = height;
    b.rgba.resize(static_cast<std::size_t>(4) * height * 4);
    for (int y = 0; y < height; ++y) {
        float t = height > 1 ? static_cast<float>(y) / (height - 1) : 0.0f;
        std::uint8_t v = ToByte(1.0f + (bottomShade - 1.0f) * t);
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* px = &b.rgba[(y * 4 + x) * 4];
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    }
    return b;
}

const std::vector<std::string>& PictureNames() {
    static const std::vector<std::string> names = {
        "white", "rounded", "rounded_shadow", "pill", "circle", "half_ring", "star", "check",
        "lock", "arrow", "line_segment", "line_cap", "gradient", "ring", "bulb", "calendar",
        "tile_traced", "tile_hint", "hand"};
    return names;
}

bool MakePicture(std::string_view name, Picture& out) {
    out = Picture{};
    out.name = std::string(name);
    // Rounded corners: 48 bitmap pixels shown as 28 reference pixels.
    constexpr int kBody = 128;
    constexpr int kRadius = 48;
    constexpr float kRoundedScale = 28.0f / kRadius;
    auto slice_all = [&](int border) {
        out.sliceLeft = out.sliceTop = out.sliceRight = out.sliceBottom = border;
    };
    if (name == "white") {
        out.bitmap = MakeRoundedRect(4, 4, 0.0f);
        std::fill(out.bitmap.rgba.begin(), out.bitmap.rgba.end(), 255);
    } else if (name == "rounded") {
        out.bitmap = MakeRoundedRect(kBody, kBody, kRadius);
        slice_all(kRadius);
        out.cornerRadius = kRadius;
        out.referenceScale = kRoundedScale;
    } else if (name == "rounded_shadow") {
        constexpr int kMargin = 40;
        out.bitmap = MakeRoundedRectWithShadow(kBody, kRadius, kMargin, 12.0f, 13.0f, 0.45f);
        slice_all(kMargin + kRadius);
        out.outsetLeft = out.outsetTop = out.outsetRight = out.outsetBottom = kMargin;
        out.cornerRadius = kRadius;
        out.referenceScale = kRoundedScale;
    } else if (name == "pill" || name == "line_segment") {
        // A round-ended stroke: stretched along its length, the ends stay half discs.
        constexpr int kHalf = 64;
        out.bitmap = MakeRoundedRect(2 * kHalf + 2, 2 * kHalf + 2, kHalf);
        slice_all(kHalf);
        out.cornerRadius = kHalf;
        out.cornerSizing = CornerSizing::HalfShortSide;
    } else if (name == "circle" || name == "line_cap") {
        out.bitmap = MakeCircle(256);
    } else if (name == "half_ring") {
        out.bitmap = MakeHalfRing(256, 30.0f);
    } else if (name == "ring") {
        out.bitmap = MakeRing(256, 30.0f);
    } else if (name == "bulb") {
        out.bitmap = MakeBulb(256);
    } else if (name == "calendar") {
        out.bitmap = MakeCalendar(256);
    } else if (name == "tile_traced" || name == "tile_hint") {
        // Letter tiles with a dark border (traced: a thick one; a hint letter: a thin one),
        // sliced like "rounded_shadow" so they stretch the same way.
        constexpr int kMargin = 40;
        const bool traced = name == "tile_traced";
        out.bitmap = MakeBorderedTile(kBody, kRadius, kMargin, traced ? 16.0f : 9.0f, traced ? 0.42f : 0.55f);
        slice_all(kMargin + kRadius);
        out.outsetLeft = out.outsetTop = out.outsetRight = out.outsetBottom = kMargin;
        out.cornerRadius = kRadius;
        out.referenceScale = kRoundedScale;
    } else if (name == "star") {
        out.bitmap = MakeStar(256);
    } else if (name == "check") {
        out.bitmap = MakeCheck(256);
    } else if (name == "lock") {
        out.bitmap = MakeLock(256);
    } else if (name == "arrow") {
        out.bitmap = MakeArrow(256);
    } else if (name == "hand") {
        out.bitmap = MakeHand(256);
    } else if (name == "gradient") {
        out.bitmap = MakeVerticalGradient(256, 0.55f);
    } else {
        return false;
    }
    return true;
}

}  // namespace tilvora::sdl
