// PNG files of a whole graphics screen in the display's colours: mode 6
// black and white, mode 4 black and the three colours of palette 0 (55FF55,
// FF5555, FFFF55) or palette 1 (55FFFF, FF55FF, FFFFFF).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_formats.h"

namespace verimont::pictool {

// 0xRRGGBB of a colour number in the mode (and palette, for mode 4).
std::uint32_t rgb_of(PictureMode mode, int palette, int colour);

// A 320 x 200 (mode 4) or 640 x 200 (mode 6) PNG as colour numbers. A pixel
// whose colour is not one of the mode's is an error naming the pixel.
DotImage read_png_picture(const std::string& path, PictureMode mode, int palette);
void write_png_picture(const std::string& path, const DotImage& image, int palette);

// Any 8-bit RGB image, three bytes a pixel, row after row.
void write_png_rgb(const std::string& path, int width, int height,
                   const std::vector<std::uint8_t>& pixels);

}  // namespace verimont::pictool
