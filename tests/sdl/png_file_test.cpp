/*
 * Writes small pictures to a temporary folder and reads them back, then checks the refusals: a
 * missing file, a damaged one, and pixels that do not fill the stated size. Failures come back as
 * false with a reason in the error string.
 */
#include "platform/sdl/png_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace tilvora::sdl {
namespace {

TEST(PngFile, PixelsComeBackAsTheyWereWrittenAlphaIncluded) {
    TempDir dir;
    // Neither folder exists yet, so writing has to create both.
    const std::string path = (dir.path() / "shots" / "deep" / "a.png").string();
    // Three pixels by two, with full, partial and zero alpha, so a lost or premultiplied alpha
    // would show.
    const std::vector<std::uint32_t> pixels = {0xFF102030u, 0x80FFFFFFu, 0x00000000u,
                                               0xFFFF0000u, 0xFF00FF00u, 0x400000FFu};
    std::string error;
    ASSERT_TRUE(WritePng(path, pixels, 3, 2, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::vector<std::uint32_t> read;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPng(path, read, w, h, error)) << error;
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(read, pixels);
}

TEST(PngFile, AMissingOrDamagedFileIsRefusedWithAReason) {
    TempDir dir;
    std::vector<std::uint32_t> read;
    int w = 0, h = 0;
    std::string error;
    EXPECT_FALSE(ReadPng((dir.path() / "none.png").string(), read, w, h, error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
    const auto damaged = dir.path() / "damaged.png";
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n and then nothing of a picture";
    error.clear();
    EXPECT_FALSE(ReadPng(damaged.string(), read, w, h, error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
}

TEST(PngFile, NoPictureIsNotWritten) {
    TempDir dir;
    std::string error;
    // One pixel is given for a 2 x 2 picture, which needs four.
    EXPECT_FALSE(WritePng((dir.path() / "a.png").string(), {0xFF000000u}, 2, 2, error));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
}

}  // namespace
}  // namespace tilvora::sdl
