/*
 * Compares two pictures pixel by pixel and sorts each pixel into same, excused or differing. A
 * pixel beyond the tolerance gets a second look at its 3 x 3 surroundings in both pictures before
 * it counts. The caller weighs the count against an allowance that grows with the picture's area.
 */
#include "platform/sdl/golden.h"

#include <algorithm>
#include <cstdlib>

namespace tilvora::sdl {
namespace {

// The largest channel difference still counted as the same colour.
constexpr int kChannelTolerance = 24;

// Alpha is ignored. A channel difference of 24 still passes, 25 does not.
bool Near(std::uint32_t p, std::uint32_t q) {
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((p >> shift) & 255), b = static_cast<int>((q >> shift) & 255);
        if (std::abs(a - b) > kChannelTolerance) return false;
    }
    return true;
}

// Whether `colour` lies, channel by channel, within the colours around (x, y) of
// `picture`: a blend of its neighbours, as an anti-aliased edge is.
bool BetweenNeighboursIn(const std::vector<std::uint32_t>& picture, int width, int height, int x, int y,
                         std::uint32_t colour) {
    for (int shift : {0, 8, 16}) {
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                // At the border the range comes from the pixels that exist; the centre always
                // counts.
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                int v = static_cast<int>((picture[static_cast<std::size_t>(ny) * width + nx] >> shift) & 255);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        int c = static_cast<int>((colour >> shift) & 255);
        if (c < lo - kChannelTolerance || c > hi + kChannelTolerance) return false;
    }
    return true;
}

}  // namespace

GoldenDifference ComparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width,
                                 int height) {
    GoldenDifference d;
    d.mask.assign(a.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const std::uint32_t p = a[i], q = b[i];
            // Each channel is quartered; the mask removes bits shifted in from the channel above,
            // so 0xFF804020 becomes 0xFF201008.
            d.mask[i] = 0xFF000000u | ((p >> 2) & 0x3F3F3Fu);
            if (Near(p, q)) continue;
            // Both directions are needed: a lone white dot missing from `a` leaves black there,
            // which fits the dot's surroundings in `b`, but white does not fit all-black `a`.
            if (BetweenNeighboursIn(b, width, height, x, y, p) && BetweenNeighboursIn(a, width, height, x, y, q)) {
                ++d.excused;
                continue;
            }
            ++d.differing;
            d.mask[i] = 0xFFFF0000u;
        }
    return d;
}

long long AllowedDifferences(int width, int height) {
    // 540 x 960 allows 25 pixels; below 340000 pixels the minimum of 16 holds.
    return std::max(16LL, static_cast<long long>(width) * height / 20000);
}

}  // namespace tilvora::sdl
