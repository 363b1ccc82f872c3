#include "platform/sdl/golden.h"

#include <algorithm>
#include <cstdlib>

namespace tilvora::sdl {
namespace {

// The largest channel difference still counted as the same colour.
constexpr int kChannelTolerance = 24;

bool Near(std::uint32_t p, std::uint32_t q) {
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((p >> shift) & 255), b = static_cast<int>((q >> shift) & 255);
        if (std::abs(a - b) > kChannelTolerance) return false;
    }
    return true;
}

// Whether `colour` stands at (x, y) of `picture` or next to it.
bool NearbyIn(const std::vector<std::uint32_t>& picture, int width, int height, int x, int y, std::uint32_t colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (Near(picture[static_cast<std::size_t>(ny) * width + nx], colour)) return true;
        }
    return false;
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
            d.mask[i] = 0xFF000000u | ((p >> 2) & 0x3F3F3Fu);
            if (Near(p, q)) continue;
            if (NearbyIn(b, width, height, x, y, p) && NearbyIn(a, width, height, x, y, q)) {
                ++d.excused;
                continue;
            }
            ++d.differing;
            d.mask[i] = 0xFFFF0000u;
        }
    return d;
}

long long AllowedDifferences(int width, int height) {
    return std::max(16LL, static_cast<long long>(width) * height / 20000);
}

}  // namespace tilvora::sdl
