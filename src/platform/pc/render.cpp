/*
 * Turns display memory into pixels, either a whole picture at once or only the parts that differ
 * from the last call. The free render draws everything; Renderer keeps the picture, a copy of the
 * memory and the state it was drawn from, and compares each new display with them. Both ways end
 * in the same cell and dot row functions, so a partial redraw gives the same pixels as a full one.
 * The copies are replaced only after the comparison and drawing are done.
 */
#include "platform/pc/render.h"

#include <algorithm>
#include <utility>

#include "platform/pc/cga_font.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// Mode 4 colours 1-3 of palettes 0 and 1, with intensity, and mode 5's.
constexpr std::array<std::array<int, 3>, 2> kMediumPalettes = {{{10, 12, 14}, {11, 13, 15}}};
// As in the palettes above, entry 0 belongs to dot value 1; value 0 is black and is not looked up
// here.
constexpr std::array<int, 3> kMode5Colours = {11, 12, 15};

// Rows are packed at the picture's current width, so dot (5, 2) of a 320-dot picture is pixel 645.
// The width must be set before drawing, and nothing here checks the range.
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
    // A cell is two bytes, character then attribute: in 80 columns, row 1 column 2 starts at (80 +
    // 2) * 2 = 164.
    const int offset = (row * text_columns(display.mode) + column) * 2;
    const std::uint8_t character = display.cga[static_cast<std::size_t>(offset)];
    const std::uint8_t attribute = display.cga[static_cast<std::size_t>(offset + 1)];
    const Rgb foreground = kCgaColours[attribute & 0x0F];
    // Bit 7 is left out because it means blinking: attribute 9Eh is colour 14 on colour 1,
    // blinking.
    const Rgb background = kCgaColours[(attribute >> 4) & 0x07];
    const bool hidden_by_blink = (attribute & 0x80) != 0 && !options.blink_visible;
    const bool cursor_here = options.show_cursor && !cursor_hidden(display) &&
                             display.cursor_row == row && display.cursor_column == column;
    const auto glyph = cga_glyph(character);
    for (int line = 0; line < kGlyphLines; ++line) {
        std::uint8_t bits = hidden_by_blink ? 0 : glyph[static_cast<std::size_t>(line)];
        // Applied after the blink, so the cursor shows in the foreground colour even over a
        // character that is blinked away.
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

void render_medium_row(const Display& display, Picture& picture, int y)
{
    const std::array<int, 3>& colours =
        display.mode == 5 ? kMode5Colours
                          : kMediumPalettes[static_cast<std::size_t>(display.palette & 1)];
    {
        for (int x = 0; x < picture.width; ++x) {
            // Four dots share a byte, the leftmost in the top two bits: x = 5 reads byte 1 of the
            // row, shifted right by 4.
            const int value = (display.cga[static_cast<std::size_t>(dot_row_offset(y, x / 4))] >>
                               (6 - 2 * (x % 4))) &
                              3;
            put(picture, x, y,
                value == 0 ? kCgaColours[0]
                           : kCgaColours[static_cast<std::size_t>(
                                 colours[static_cast<std::size_t>(value - 1)])]);
        }
    }
}

void render_high_row(const Display& display, Picture& picture, int y)
{
    {
        for (int x = 0; x < picture.width; ++x) {
            // Eight dots share a byte, the leftmost in bit 7: x = 10 tests mask 20h of byte 1.
            const bool on = (display.cga[static_cast<std::size_t>(dot_row_offset(y, x / 8))] &
                             (0x80 >> (x % 8))) != 0;
            put(picture, x, y, on ? kCgaColours[15] : kCgaColours[0]);
        }
    }
}

void render_dot_row(const Display& display, Picture& picture, int y)
{
    if (mode_kind(display.mode) == ModeKind::medium_graphics) {
        render_medium_row(display, picture, y);
    } else {
        render_high_row(display, picture, y);
    }
}

int picture_width(int mode)
{
    return mode == 6 ? 640 : text_columns(mode) * 8;
}

bool cursor_drawn(const Display& display, const RenderOptions& options)
{
    return options.show_cursor && !cursor_hidden(display);
}

// Grows `area` by the pixels of one text cell.
void add_cell(PictureArea& area, int row, int column)
{
    // Right and bottom are exclusive: row 2, column 3 spans x 24 to 32.
    const PictureArea cell{column * 8, row * kGlyphLines, (column + 1) * 8,
                           (row + 1) * kGlyphLines};
    // An empty area has its corners at 0, so taking minimums with it would wrongly stretch the
    // result to the top left corner.
    if (area.empty()) {
        area = cell;
        return;
    }
    area.left = std::min(area.left, cell.left);
    area.top = std::min(area.top, cell.top);
    area.right = std::max(area.right, cell.right);
    area.bottom = std::max(area.bottom, cell.bottom);
}

}  // namespace

void render(const Display& display, Picture& picture, RenderOptions options)
{
    // The size comes first because put() finds pixels by the width. In a 320-dot mode the array's
    // tail keeps whatever it held.
    picture.width = picture_width(display.mode);
    picture.height = kPictureHeight;
    if (mode_kind(display.mode) == ModeKind::text) {
        render_text(display, picture, options);
        return;
    }
    for (int y = 0; y < kDotRows; ++y) {
        render_dot_row(display, picture, y);
    }
}

PictureArea Renderer::render(const Display& display, RenderOptions options)
{
    PictureArea changed;
    // The initial mode of -1 matches no real mode, so the first call draws everything. A new mode
    // changes the layout and a new palette recolours dots whose bytes stay the same, so comparing
    // memory would not be enough.
    if (display.mode != shown_.mode || display.palette != shown_.palette) {
        // Qualified because the member function of the same name hides the free one.
        platform::render(display, picture_, options);
        changed = PictureArea{0, 0, picture_.width, picture_.height};
    } else if (mode_kind(display.mode) == ModeKind::text) {
        changed = render_text_changes(display, options);
    } else {
        changed = render_graphics_changes(display);
    }
    // Recorded last: the functions above still need the previous memory and state to compare with.
    memory_ = display.cga;
    shown_ = Shown{display.mode,
                   display.palette,
                   options,
                   cursor_drawn(display, options),
                   display.cursor_row,
                   display.cursor_column,
                   display.cursor_start_line,
                   display.cursor_end_line};
    return changed;
}

PictureArea Renderer::render_text_changes(const Display& display, const RenderOptions& options)
{
    PictureArea changed;
    const int columns = text_columns(display.mode);
    const bool blink_changed = options.blink_visible != shown_.options.blink_visible;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto offset = static_cast<std::size_t>((row * columns + column) * 2);
            const bool cell_changed = display.cga[offset] != memory_[offset] ||
                                      display.cga[offset + 1] != memory_[offset + 1];
            const bool blinking = (display.cga[offset + 1] & 0x80) != 0;
            // A blink flip redraws only cells with bit 7 set. A changed cell under a resting
            // cursor keeps it, since render_cell draws the cursor too.
            if (cell_changed || (blinking && blink_changed)) {
                render_cell(display, picture_, row, column, options);
                add_cell(changed, row, column);
            }
        }
    }
    // The cell the cursor left and the cell it is on, when anything about
    // the cursor changed.
    const bool drawn = cursor_drawn(display, options);
    // A cursor blink arrives here as a change of drawn, even though the position and lines are the
    // same.
    const bool cursor_changed = drawn != shown_.cursor_drawn ||
                                display.cursor_row != shown_.cursor_row ||
                                display.cursor_column != shown_.cursor_column ||
                                display.cursor_start_line != shown_.cursor_start_line ||
                                display.cursor_end_line != shown_.cursor_end_line;
    if (cursor_changed) {
        // The old cell loses its cursor because render_cell tests the new position. If only the
        // shape or phase changed, both pairs name the same cell and it is simply drawn twice.
        for (const auto& [row, column] : {std::pair{shown_.cursor_row, shown_.cursor_column},
                                          std::pair{display.cursor_row, display.cursor_column}}) {
            // The cursor may stand outside the visible cells; drawing there would write beyond the
            // picture's rows or columns.
            if (row >= 0 && row < kTextRows && column >= 0 && column < columns) {
                render_cell(display, picture_, row, column, options);
                add_cell(changed, row, column);
            }
        }
    }
    return changed;
}

// Takes no options, as neither blinking nor the cursor is drawn in graphics modes.
PictureArea Renderer::render_graphics_changes(const Display& display)
{
    PictureArea changed;
    for (int y = 0; y < kDotRows; ++y) {
        const auto offset = static_cast<std::size_t>(dot_row_offset(y, 0));
        if (std::equal(display.cga.begin() + offset, display.cga.begin() + offset + kRowBytes,
                       memory_.begin() + offset)) {
            continue;
        }
        render_dot_row(display, picture_, y);
        // The first changed row fixes the top and later ones only move the bottom, so changes in
        // rows 10 and 50 give rows 10 to 51, with the untouched ones between included.
        if (changed.empty()) {
            changed = PictureArea{0, y, picture_.width, y + 1};
        }
        changed.bottom = y + 1;
    }
    return changed;
}

}  // namespace verimont::platform
