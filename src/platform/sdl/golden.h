#pragma once
// Comparing a picture with its golden copy, tolerant of anti-aliasing noise only: a pixel
// that differs counts unless each picture's colour there is a blend of the other's
// colours around it (an edge that moved by a sub-pixel or blended a little differently).
//
//   GoldenDifference d = ComparePictures(shot, golden, width, height);
//   if (d.differing > AllowedDifferences(width, height)) ... a change of the look
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora::sdl {

struct GoldenDifference {
    long long differing = 0;   // pixels that differ beyond the tolerance, not excused
    long long excused = 0;     // pixels that differ but match a neighbour (anti-aliasing)
    std::vector<std::uint32_t> mask;  // 0xFFFF0000 where differing, else a dimmed copy of `a`
};

// Two pictures of the same size, 0xAARRGGBB per pixel, row-major.
GoldenDifference ComparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width,
                                 int height);

// How many unexcused pixels a match allows: a few, for a glyph's hinting.
long long AllowedDifferences(int width, int height);

}  // namespace tilvora::sdl
