// The one renderer: display memory and video state into an RGB picture at
// the mode's native resolution, in the standard CGA colours.
//
// Text modes draw every cell with the CGA font, foreground and background
// from the attribute (bit 7 blinks); mode 4 shows its four colours in the
// palette in force (both palettes with intensity; colour 0 black); mode 6 is
// white on black.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace verimont::platform {

inline constexpr int kMaxPictureWidth = 640;
inline constexpr int kPictureHeight = 200;

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 standard CGA colours.
inline constexpr std::array<Rgb, 16> kCgaColours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

struct Picture
{
    int width = kMaxPictureWidth;
    int height = kPictureHeight;
    std::array<Rgb, kMaxPictureWidth * kPictureHeight> pixels{};

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct RenderOptions
{
    // Blinking characters (attribute bit 7) in their visible phase, or
    // drawn in their background.
    bool blink_visible = true;
    // Draws the text cursor (when not hidden) over its cell's glyph lines.
    bool show_cursor = false;
};

// Width: 640 for modes 2, 3 and 6; 320 for modes 0, 1, 4 and 5.
void render(const Display& display, Picture& picture, RenderOptions options = {});

}  // namespace verimont::platform
