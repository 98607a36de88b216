/*
 * Turns PNG files into dot images and back through libpng's simplified API, with packed 8-bit RGB
 * as the step between. Reading looks up each pixel in the colour tables and stops at the first one
 * that has no match. Writing goes through the same tables the other way, so a full-screen dot
 * image written here reads back unchanged in the same mode and palette. Failures of the file or
 * its pixels become PictureErrors that start with the path.
 */
#include "png_pictures.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <vector>

namespace verimont::pictool {

namespace {

constexpr std::array<std::uint32_t, 2> kMode6Colours{0x000000, 0xFFFFFF};
constexpr std::array<std::array<std::uint32_t, 4>, 2> kMode4Colours{{
    {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
    {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF},
}};

std::string hex_colour(std::uint32_t rgb)
{
    char text[8] = {};
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

std::string mode_name(PictureMode mode, int palette)
{
    return mode == PictureMode::mode6 ? "mode 6" : "mode 4 palette " + std::to_string(palette);
}

// The inverse of rgb_of, by trying each colour of the mode. Only an exact match counts: a shade
// one step off gives -1.
int colour_number(PictureMode mode, int palette, std::uint32_t rgb)
{
    for (int colour = 0; colour < colour_count(mode); ++colour) {
        if (rgb_of(mode, palette, colour) == rgb) {
            return colour;
        }
    }
    return -1;
}

}  // namespace

// A colour or palette outside the tables throws std::out_of_range, a negative one too, since at()
// takes an unsigned index. Mode 6 ignores the palette.
std::uint32_t rgb_of(PictureMode mode, int palette, int colour)
{
    if (mode == PictureMode::mode6) {
        return kMode6Colours.at(colour);
    }
    return kMode4Colours.at(palette).at(colour);
}

DotImage read_png_picture(const std::string& path, PictureMode mode, int palette)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        throw PictureError(path + ": " + png.message);
    }
    const int columns = screen_columns(mode);
    if (png.width != static_cast<png_uint_32>(columns) || png.height != kScreenRows) {
        // png_image_finish_read releases libpng's state itself; leaving before that call needs
        // this explicit free.
        png_image_free(&png);
        throw PictureError(path + ": " + std::to_string(png.width) + "x" +
                           std::to_string(png.height) + " pixels; " + mode_name(mode, palette) +
                           " needs " + std::to_string(columns) + "x200");
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from it. libpng then
    // converts grey or indexed files to three bytes a pixel.
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) {
        throw PictureError(path + ": " + png.message);
    }
    DotImage image{mode, std::vector<std::uint8_t>(pixels.size() / 3, 0)};
    for (std::size_t i = 0; i < image.colours.size(); ++i) {
        // Bytes 55 FF 55 make 0x55FF55, which is colour 1 of palette 0.
        const std::uint32_t rgb = pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2];
        const int colour = colour_number(mode, palette, rgb);
        if (colour < 0) {
            throw PictureError(path + ": the pixel at column " + std::to_string(i % columns) +
                               ", row " + std::to_string(i / columns) + " is " + hex_colour(rgb) +
                               ", not a colour of " + mode_name(mode, palette));
        }
        image.colours[i] = static_cast<std::uint8_t>(colour);
    }
    return image;
}

void write_png_picture(const std::string& path, const DotImage& image, int palette)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(image.colours.size() * 3);
    for (const std::uint8_t colour : image.colours) {
        const std::uint32_t rgb = rgb_of(image.mode, palette, colour);
        pixels.push_back(static_cast<std::uint8_t>(rgb >> 16));
        pixels.push_back(static_cast<std::uint8_t>(rgb >> 8));
        pixels.push_back(static_cast<std::uint8_t>(rgb));
    }
    write_png_rgb(path, screen_columns(image.mode), kScreenRows, pixels);
}

void write_png_rgb(const std::string& path, int width, int height,
                   const std::vector<std::uint8_t>& pixels)
{
    // libpng is given no buffer length, and the row stride of 0 means tightly packed rows, so a
    // shorter vector would be read past its end. A 320 x 200 image needs 192000 bytes.
    if (pixels.size() != static_cast<std::size_t>(width) * height * 3) {
        throw PictureError(path + ": the pixels do not fill " + std::to_string(width) + "x" +
                           std::to_string(height));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw PictureError(path + ": " + png.message);
    }
}

}  // namespace verimont::pictool
