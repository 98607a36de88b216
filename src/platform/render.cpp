/*
 * Turns display memory into a picture, dot by dot. The entry point sets the picture's size from
 * the mode and then hands over to one of three painters: text cells, two-bit dots or one-bit dots.
 * All of them store through put, which places rows by picture.width, so the size must be set
 * before any painting.
 */
#include "platform/render.h"

#include "platform/cga_font.h"
#include "platform/video_bios.h"

namespace verimont::platform {
namespace {

// Mode 4 colours 1-3 of palettes 0 and 1, with intensity, and mode 5's.
constexpr std::array<std::array<int, 3>, 2> kMediumPalettes = {{{10, 12, 14}, {11, 13, 15}}};
constexpr std::array<int, 3> kMode5Colours = {11, 12, 15};

// Rows are packed at the current width, not the maximum: at width 320, dot 0 of row 1 is pixel
// 320. Nothing checks the range, so callers keep x and y inside the picture.
void put(Picture& picture, int x, int y, Rgb colour)
{
    picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = colour;
}

// The cursor's scan lines: start to end, or, with the start below the end,
// a cursor split in two, from the start down and from the top to the end.
bool cursor_covers(const Display& display, int line)
{
    const int start = display.cursor_start_line & 0x1F;
    const int end = display.cursor_end_line & 0x1F;
    return start <= end ? (line >= start && line <= end) : (line >= start || line <= end);
}

void render_cell(const Display& display, Picture& picture, int row, int column,
                 const RenderOptions& options)
{
    // A cell is two bytes, character then attribute: with 80 columns, row 2 column 5 is at (160 +
    // 5) * 2 = 330, its attribute at 331.
    const int offset = (row * text_columns(display.mode) + column) * 2;
    const std::uint8_t character = display.cga[static_cast<std::size_t>(offset)];
    const std::uint8_t attribute = display.cga[static_cast<std::size_t>(offset + 1)];
    const Rgb foreground = kCgaColours[attribute & 0x0F];
    // The background has three bits because bit 7 is the blink flag: attribute 9Eh is colour 14 on
    // colour 1, blinking.
    const Rgb background = kCgaColours[(attribute >> 4) & 0x07];
    const bool hidden_by_blink = (attribute & 0x80) != 0 && !options.blink_visible;
    const bool cursor_here = options.show_cursor && !cursor_hidden(display) &&
                             display.cursor_row == row && display.cursor_column == column;
    const auto glyph = cga_glyph(character);
    for (int line = 0; line < kGlyphLines; ++line) {
        std::uint8_t bits = hidden_by_blink ? 0 : glyph[static_cast<std::size_t>(line)];
        // Applied after the blink, so the cursor still shows on a character in its hidden phase.
        if (cursor_here && cursor_covers(display, line)) {
            bits = 0xFF;
        }
        for (int dot = 0; dot < 8; ++dot) {
            put(picture, column * 8 + dot, row * kGlyphLines + line,
                (bits & (0x80 >> dot)) != 0 ? foreground : background);
        }
    }
}

void render_text(const Display& display, Picture& picture, const RenderOptions& options)
{
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < text_columns(display.mode); ++column) {
            render_cell(display, picture, row, column, options);
        }
    }
}

void render_medium(const Display& display, Picture& picture)
{
    const std::array<int, 3>& colours =
        display.mode == 5 ? kMode5Colours
                          : kMediumPalettes[static_cast<std::size_t>(display.palette & 1)];
    for (int y = 0; y < kDotRows; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Four dots share a byte, the leftmost in the top bits: x = 5 reads byte 1 shifted
            // right by 4, which leaves bits 5-4.
            const int value = (display.cga[static_cast<std::size_t>(dot_row_offset(y, x / 4))] >>
                               (6 - 2 * (x % 4))) &
                              3;
            // Value 0 is black in either palette; values 1 to 3 index the table from 0, so value 2
            // in palette 1 is colour 13.
            put(picture, x, y,
                value == 0 ? kCgaColours[0]
                           : kCgaColours[static_cast<std::size_t>(
                                 colours[static_cast<std::size_t>(value - 1)])]);
        }
    }
}

void render_high(const Display& display, Picture& picture)
{
    for (int y = 0; y < kDotRows; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Eight dots share a byte, the leftmost in bit 7: x = 10 tests 20h in byte 1.
            const bool on = (display.cga[static_cast<std::size_t>(dot_row_offset(y, x / 8))] &
                             (0x80 >> (x % 8))) != 0;
            put(picture, x, y, on ? kCgaColours[15] : kCgaColours[0]);
        }
    }
}

}  // namespace

void render(const Display& display, Picture& picture, RenderOptions options)
{
    picture.width = display.mode == 6 ? 640 : text_columns(display.mode) * 8;
    picture.height = kPictureHeight;
    switch (mode_kind(display.mode)) {
        case ModeKind::text:
            render_text(display, picture, options);
            break;
        case ModeKind::medium_graphics:
            render_medium(display, picture);
            break;
        case ModeKind::high_graphics:
            render_high(display, picture);
            break;
    }
}

}  // namespace verimont::platform
