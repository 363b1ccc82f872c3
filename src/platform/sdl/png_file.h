#pragma once
// PNG files of whole pictures, for screenshots and their golden copies: a test feature,
// so it is stb's small reader and writer rather than an image library in every start.
//
//   std::string error;
//   WritePng("shot.png", pixels, width, height, error);    // 0xAARRGGBB, row-major
//   ReadPng("golden.png", pixels, width, height, error);
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora::sdl {

// Writes the picture (0xAARRGGBB per pixel, from the top row) as an RGBA PNG; parent
// folders are created. The file appears whole or not at all (written beside it, then
// renamed). False with a reason when it cannot.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width, int height,
              std::string& error);

// Reads a PNG of any colour type into 0xAARRGGBB pixels. False with a reason when the
// file is missing or not a PNG.
bool ReadPng(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height,
             std::string& error);

}  // namespace tilvora::sdl
