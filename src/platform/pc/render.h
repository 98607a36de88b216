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

#include "platform/pc/display.h"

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

// The part of a picture that a render changed: pixel rows [top, bottom) and
// columns [left, right); empty when top == bottom.
struct PictureArea
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return top >= bottom || left >= right; }
};

// The same pictures as render(), kept from one call to the next: each call
// redraws only what changed since the last one -- text cells whose
// character or attribute changed, the cursor's cells, blinking cells when
// the blink phase changes, graphics dot rows whose memory changed -- and
// the whole picture after a change of mode or palette.
class Renderer
{
  public:
    // Brings the picture up to date; gives the area that changed.
    PictureArea render(const Display& display, RenderOptions options = {});
    const Picture& picture() const { return picture_; }

  private:
    struct Shown
    {
        int mode = -1;  // nothing rendered yet
        int palette = 0;
        RenderOptions options;
        bool cursor_drawn = false;
        int cursor_row = 0;
        int cursor_column = 0;
        int cursor_start_line = 0;
        int cursor_end_line = 0;
    };

    PictureArea render_text_changes(const Display& display, const RenderOptions& options);
    PictureArea render_graphics_changes(const Display& display);

    Picture picture_;
    std::array<std::uint8_t, kCgaMemoryBytes> memory_{};  // as last rendered
    Shown shown_;
};

}  // namespace verimont::platform
