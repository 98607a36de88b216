// The browser build's PNG files, natively: read back with libpng they are
// the picture dot for dot, and a screen comes out small.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/files/png_file.h"
#include "platform/pc/display.h"
#include "platform/pc/render.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

namespace fs = std::filesystem;

// The file's dots as RGB bytes, read by libpng; empty if it cannot read it.
std::vector<std::uint8_t> read_back(const fs::path& file, int width, int height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> dots(PNG_IMAGE_SIZE(image));
    if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height ||
        png_image_finish_read(&image, nullptr, dots.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return dots;
}

std::vector<std::uint8_t> dots_of(const Picture& picture)
{
    std::vector<std::uint8_t> dots;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb dot = picture.at(x, y);
            dots.insert(dots.end(), {dot.red, dot.green, dot.blue});
        }
    }
    return dots;
}

class WebPng : public testing::Test
{
  protected:
    void TearDown() override { fs::remove(file_); }

    // Writes the picture, reads it back and gives the file's size.
    std::uintmax_t round_trip(const Picture& picture)
    {
        std::string reason;
        EXPECT_TRUE(write_png(picture, file_, reason)) << reason;
        EXPECT_EQ(read_back(file_, picture.width, picture.height), dots_of(picture));
        return fs::file_size(file_);
    }

    fs::path file_ = fs::temp_directory_path() /
                     ("verimont-web-png-" + std::to_string(std::random_device{}()) + ".png");
};

TEST_F(WebPng, AScreenIsItsPictureAndSmall)
{
    // Given a graphics screen with text, lines and a filled area, and a text
    // screen of every character in every attribute
    Display graphics;
    set_video_mode(graphics, 6);
    for (int row = 0; row < 200; row += 7) {
        for (int column = row; column < 640; column += 3) {
            write_dot(graphics, row, column, 1);
        }
    }
    for (int character = 0; character < 256; ++character) {
        write_character(graphics, static_cast<std::uint8_t>(character), 1, 1);
        set_cursor_position(graphics, character / 80, character % 80);
    }
    Display text;
    set_video_mode(text, 3);
    for (int cell = 0; cell < 80 * 25; ++cell) {
        set_cursor_position(text, cell / 80, cell % 80);
        write_character(text, static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(cell / 7),
                        1);
    }
    const auto picture = std::make_unique<Picture>();
    for (const Display* display : {&graphics, &text}) {
        render(*display, *picture);
        // Then each reads back as it was, at a fraction of its raw size
        EXPECT_LT(round_trip(*picture), 96u * 1024);
    }
}

TEST_F(WebPng, NoiseReadsBackAsItWas)
{
    // Every byte value as a literal, matches of every length and distance.
    const auto picture = std::make_unique<Picture>();
    picture->width = 320;
    picture->height = 200;
    std::mt19937 random(7);
    for (Rgb& dot : picture->pixels) {
        const auto value = static_cast<std::uint8_t>(random());
        dot = (random() % 4 == 0) ? Rgb{value, static_cast<std::uint8_t>(value * 3), 0}
                                  : Rgb{0x55, 0x55, 0xFF};
    }
    round_trip(*picture);
}

}  // namespace
}  // namespace verimont::platform
