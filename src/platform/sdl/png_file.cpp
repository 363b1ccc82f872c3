/*
 * Turns 0xAARRGGBB pixels into PNG bytes and back, always by way of a buffer that holds the whole
 * file. Writing repacks the pixels as RGBA, lets stb encode them into memory and touches the disk
 * only once that has worked; reading loads the file, decodes it and repacks the other way. Both
 * functions answer a failure with false and a text in `error`, and the reader assigns its output
 * pixels and size only after a successful decode.
 */
#include "platform/sdl/png_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "platform/device/files.h"

// stb's implementations live in this file only; the reader is limited to PNG.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace tilvora::sdl {
namespace {

// stb's output callback: `context` is the vector given to the encoder, and appending keeps the
// bytes in order however many calls they arrive in.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width, int height,
              std::string& error) {
    // Both sides are widened before multiplying, so a large size cannot overflow int and match by
    // accident. Past this check the encoder reads exactly the pixels that exist.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = fmt::format("no picture of {}x{} to write", width, height);
        return false;
    }
    std::vector<unsigned char> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t p = argb[i];
        // The bytes are picked by shifting, so the result does not depend on the machine's byte
        // order: 0x80FF4000 becomes FF 40 00 80.
        rgba[i * 4] = static_cast<unsigned char>(p >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(p);
        rgba[i * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    std::vector<unsigned char> file;
    if (stbi_write_png_to_func(Append, &file, width, height, 4, rgba.data(), width * 4) == 0 || file.empty()) {
        error = "the picture could not be encoded";
        return false;
    }
    int code = 0;
    if (!files::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()),
                                &code)) {
        error = fmt::format("{} could not be written ({})", path, std::strerror(code));
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height,
             std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("{} could not be opened", path);
        return false;
    }
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // stb takes the length as an int, so a larger file has to be refused before the cast below.
    if (file.empty() || file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = fmt::format("{} is empty or too large", path);
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand grey, palette and RGB files, so the loop below can
    // rely on four bytes a pixel.
    unsigned char* rgba = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
    if (rgba == nullptr) {
        error = fmt::format("{} is not a PNG picture ({})", path, stbi_failure_reason());
        return false;
    }
    argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        argb[i] = static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                  static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]);
    }
    // The decoded buffer is stb's own allocation, so stb frees it once the pixels are copied.
    stbi_image_free(rgba);
    width = w;
    height = h;
    return true;
}

}  // namespace tilvora::sdl
