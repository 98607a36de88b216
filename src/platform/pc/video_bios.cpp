/*
 * Carries out the PC's video services on the memory and state held in a Display. Text modes store
 * a character and an attribute byte for each cell. Graphics modes store dots in two banks and keep
 * beside them a record of the character and colour written to each cell, which scrolling moves
 * along with the dots. The display's mode decides which of the two layouts is written, so
 * set_video_mode stores it before clearing memory. Cursor, window and count arguments are cut to
 * register width, so negative or large values wrap.
 */
#include "platform/pc/video_bios.h"

#include <algorithm>

#include "platform/pc/cga_font.h"

namespace verimont::platform {
namespace {

// Masking wraps an offset back into range, which works only while the sizes are powers of two.
constexpr int kMemoryMask = kCgaMemoryBytes - 1;
constexpr int kBankMask = kBankOffset - 1;
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kXorBit = 0x80;
// Bytes of one bank that one text row of a graphics mode occupies.
constexpr int kCharacterRowBankBytes = kGlyphLines / 2 * kRowBytes;

constexpr int byte_register(int value)
{
    return value & 0xFF;
}
constexpr int word_register(int value)
{
    return value & 0xFFFF;
}

bool graphics(const Display& display)
{
    return mode_kind(display.mode) != ModeKind::text;
}

// Bytes of a graphics mode's dot row that one character column covers.
int bytes_per_character(const Display& display)
{
    return mode_kind(display.mode) == ModeKind::medium_graphics ? 2 : 1;
}

int text_offset(const Display& display, int row, int column)
{
    // Two bytes a cell: row 1, column 2 of an 80-column mode is 164. The offset stays even after
    // wrapping, so the attribute at offset + 1 is still inside memory.
    return ((row * text_columns(display.mode) + column) * 2) & kMemoryMask;
}

// --- Text modes ---

void copy_text_row(Display& display, int from_row, int to_row, int left, int right)
{
    for (int column = left; column <= right; ++column) {
        const int from = text_offset(display, from_row, column);
        const int to = text_offset(display, to_row, column);
        display.cga[static_cast<std::size_t>(to)] = display.cga[static_cast<std::size_t>(from)];
        display.cga[static_cast<std::size_t>(to + 1)] =
            display.cga[static_cast<std::size_t>(from + 1)];
    }
}

void blank_text_row(Display& display, int row, int left, int right, std::uint8_t attribute)
{
    for (int column = left; column <= right; ++column) {
        const int offset = text_offset(display, row, column);
        display.cga[static_cast<std::size_t>(offset)] = kBlank;
        display.cga[static_cast<std::size_t>(offset + 1)] = attribute;
    }
}

// --- Graphics modes ---

std::size_t cell_index(int row, int column)
{
    // The stride is the same in each graphics mode, even one that shows 40 columns; cell_at in
    // screen_text.cpp relies on this layout.
    return static_cast<std::size_t>(row * kMaxTextColumns + column);
}

// Offset of glyph line `line` of the character whose top line starts at
// `address` in the first bank.
std::size_t glyph_line_offset(int address, int line)
{
    return static_cast<std::size_t>((line % 2) * kBankOffset +
                                    ((address + line / 2 * kRowBytes) & kBankMask));
}

void copy_graphics_row(Display& display, int from_row, int to_row, int left, int right)
{
    const int width = bytes_per_character(display);
    for (int line = 0; line < kGlyphLines; ++line) {
        for (int byte = left * width; byte < (right + 1) * width; ++byte) {
            display.cga[glyph_line_offset(to_row * kCharacterRowBankBytes + byte, line)] =
                display.cga[glyph_line_offset(from_row * kCharacterRowBankBytes + byte, line)];
        }
    }
    // The record moves with the dots; otherwise screen_text would report the characters in their
    // old rows.
    for (int column = left; column <= right; ++column) {
        display.graphics_characters[cell_index(to_row, column)] =
            display.graphics_characters[cell_index(from_row, column)];
        display.graphics_colours[cell_index(to_row, column)] =
            display.graphics_colours[cell_index(from_row, column)];
    }
}

void blank_graphics_row(Display& display, int row, int left, int right, std::uint8_t value)
{
    const int width = bytes_per_character(display);
    for (int line = 0; line < kGlyphLines; ++line) {
        for (int byte = left * width; byte < (right + 1) * width; ++byte) {
            display.cga[glyph_line_offset(row * kCharacterRowBankBytes + byte, line)] = value;
        }
    }
    for (int column = left; column <= right; ++column) {
        display.graphics_characters[cell_index(row, column)] = 0;
        display.graphics_colours[cell_index(row, column)] = 0;
    }
}

// The glyph row as mode 4 bytes: each dot doubled to 2 bits of the colour.
std::uint16_t medium_glyph_row(std::uint8_t bits, std::uint8_t colour)
{
    std::uint16_t wide = 0;
    for (int dot = 0; dot < 8; ++dot) {
        if ((bits & (0x80 >> dot)) != 0) {
            // The leftmost dot goes to the top two bits: glyph row 0x81 in colour 2 gives 0x8002.
            wide = static_cast<std::uint16_t>(wide | ((colour & 3) << (14 - 2 * dot)));
        }
    }
    return wide;
}

void store(Display& display, std::size_t offset, std::uint8_t value, bool exclusive_or)
{
    display.cga[offset] =
        exclusive_or ? static_cast<std::uint8_t>(display.cga[offset] ^ value) : value;
}

// Draws one glyph whose top line starts at `address` in the first bank, as
// the BIOS does: mode 4 paints its dots in the colour's two low bits; mode 6
// has one foreground, so the dots are set whatever the colour's bits 0-6.
// In both, bit 7 XORs the glyph into what is there.
void draw_glyph(Display& display, int address, std::uint8_t character, std::uint8_t colour)
{
    const auto glyph = graphics_glyph(character);
    const bool exclusive_or = (colour & kXorBit) != 0;
    for (int line = 0; line < kGlyphLines; ++line) {
        const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
        if (mode_kind(display.mode) == ModeKind::medium_graphics) {
            const std::uint16_t wide = medium_glyph_row(bits, colour);
            store(display, glyph_line_offset(address, line), static_cast<std::uint8_t>(wide >> 8),
                  exclusive_or);
            store(display, glyph_line_offset(address + 1, line),
                  static_cast<std::uint8_t>(wide & 0xFF), exclusive_or);
        } else {
            store(display, glyph_line_offset(address, line), bits, exclusive_or);
        }
    }
}

void write_graphics_characters(Display& display, std::uint8_t character, std::uint8_t colour,
                               int count)
{
    const int row = display.cursor_row;
    const int column = display.cursor_column;
    const int width = bytes_per_character(display);
    for (int k = 0; k < count; ++k) {
        draw_glyph(display, row * kCharacterRowBankBytes + (column + k) * width, character, colour);
        // Past the right edge the drawing goes on at the following addresses, but only visible
        // cells are recorded. Without the test, column 80 would be noted as column 0 of the next
        // row.
        if (row < kTextRows && column + k < text_columns(display.mode)) {
            display.graphics_characters[cell_index(row, column + k)] = character;
            display.graphics_colours[cell_index(row, column + k)] = colour;
        }
    }
}

// The byte and the shift of a dot; false when the dot is off the screen.
bool locate_dot(const Display& display, int row, int column, std::size_t& offset, int& shift)
{
    if (!graphics(display) || row < 0 || row >= kDotRows || column < 0 ||
        column >= dot_columns(display.mode)) {
        return false;
    }
    const int dots_per_byte = display.mode == 6 ? 8 : 4;
    const int bits_per_dot = 8 / dots_per_byte;
    offset = static_cast<std::size_t>(dot_row_offset(row, column / dots_per_byte));
    // The leftmost dot has the largest shift: column 5 in mode 4 is in byte 1 with shift 4, and
    // column 10 in mode 6 is in byte 1 with shift 5.
    shift = (dots_per_byte - 1 - column % dots_per_byte) * bits_per_dot;
    return true;
}

std::uint8_t dot_mask(const Display& display)
{
    return display.mode == 6 ? 1 : 3;
}

}  // namespace

bool set_video_mode(Display& display, int mode)
{
    if (!is_supported_mode(mode)) {
        return false;
    }
    // Stored first, because graphics() below reads it to choose how memory is cleared.
    display.mode = mode;
    if (graphics(display)) {
        display.cga.fill(0);
    } else {
        for (std::size_t offset = 0; offset < display.cga.size(); offset += 2) {
            // write_teletype keeps the attribute it finds in a text cell, so clearing to zeros
            // would leave its output black on black.
            display.cga[offset] = kBlank;
            display.cga[offset + 1] = 0x07;
        }
    }
    display.cursor_row = 0;
    display.cursor_column = 0;
    display.cursor_start_line = 6;
    display.cursor_end_line = 7;
    display.palette = 1;
    display.graphics_characters.fill(0);
    display.graphics_colours.fill(0);
    return true;
}

void set_cursor_type(Display& display, int start_line, int end_line)
{
    display.cursor_start_line = byte_register(start_line);
    display.cursor_end_line = byte_register(end_line);
}

void set_cursor_position(Display& display, int row, int column)
{
    display.cursor_row = byte_register(row);
    display.cursor_column = byte_register(column);
}

bool cursor_hidden(const Display& display)
{
    return (display.cursor_start_line & 0x20) != 0;
}

void scroll_window(Display& display, ScrollDirection direction, int lines, int top, int left,
                   int bottom, int right, std::uint8_t attribute)
{
    top = byte_register(top);
    left = byte_register(left);
    bottom = std::min(byte_register(bottom), kTextRows - 1);
    right = std::min(byte_register(right), text_columns(display.mode) - 1);
    if (top > bottom || left > right) {
        return;
    }
    const int height = bottom - top + 1;
    lines = byte_register(lines);
    // Both 0 and a count above the window's height clear the whole window: with lines equal to
    // height, neither copy loop runs.
    if (lines == 0 || lines > height) {
        lines = height;
    }
    const bool in_graphics = graphics(display);
    auto copy_row = [&](int from, int to) {
        in_graphics ? copy_graphics_row(display, from, to, left, right)
                    : copy_text_row(display, from, to, left, right);
    };
    auto blank_row = [&](int row) {
        // In graphics modes the attribute is the byte that fills the dots, not a colour: 0x55 in
        // mode 4 paints four dots of value 1.
        in_graphics ? blank_graphics_row(display, row, left, right, attribute)
                    : blank_text_row(display, row, left, right, attribute);
    };
    if (direction == ScrollDirection::up) {
        // Top row first, so that a row is read before it is overwritten; scrolling down goes from
        // the bottom for the same reason. Scrolling rows 5 to 10 up by 2 moves 7 to 10 into 5 to 8
        // and blanks 9 and 10.
        for (int row = top; row + lines <= bottom; ++row) {
            copy_row(row + lines, row);
        }
        for (int row = bottom - lines + 1; row <= bottom; ++row) {
            blank_row(row);
        }
    } else {
        for (int row = bottom; row - lines >= top; --row) {
            copy_row(row - lines, row);
        }
        for (int row = top; row < top + lines; ++row) {
            blank_row(row);
        }
    }
}

void write_character(Display& display, std::uint8_t character, std::uint8_t attribute, int count)
{
    count = word_register(count);
    if (graphics(display)) {
        write_graphics_characters(display, character, attribute, count);
        return;
    }
    const int start = text_offset(display, display.cursor_row, display.cursor_column);
    for (int k = 0; k < count; ++k) {
        // The run carries on into the next row and wraps at the end of memory. The cursor does not
        // move; write_teletype advances it itself.
        const int offset = (start + 2 * k) & kMemoryMask;
        display.cga[static_cast<std::size_t>(offset)] = character;
        display.cga[static_cast<std::size_t>(offset + 1)] = attribute;
    }
}

namespace {

// The cursor to the next row; at the bottom the screen scrolls up, the new
// row taking the attribute of the cursor's cell (colour 0 in graphics modes).
void teletype_line_feed(Display& display)
{
    if (display.cursor_row < kTextRows - 1) {
        ++display.cursor_row;
        return;
    }
    display.cursor_row = kTextRows - 1;
    // Read before the scroll, which moves this cell up a row. After a full line the column is
    // already 0, so the attribute comes from the start of the bottom row.
    const std::uint8_t fill =
        graphics(display)
            ? 0
            : display.cga[static_cast<std::size_t>(
                  text_offset(display, display.cursor_row, display.cursor_column) + 1)];
    scroll_window(display, ScrollDirection::up, 1, 0, 0, kTextRows - 1,
                  text_columns(display.mode) - 1, fill);
}

}  // namespace

bool write_teletype(Display& display, std::uint8_t character)
{
    constexpr std::uint8_t kBell = 7;
    constexpr std::uint8_t kBackspace = 8;
    constexpr std::uint8_t kLineFeed = 10;
    constexpr std::uint8_t kCarriageReturn = 13;
    switch (character) {
        case kBell:
            // True is given for the bell alone and leaves the sound to the caller; screen and
            // cursor are unchanged.
            return true;
        case kBackspace:
            // Moves without erasing, and stops at the left edge rather than going up a row.
            if (display.cursor_column > 0) {
                --display.cursor_column;
            }
            break;
        case kCarriageReturn:
            display.cursor_column = 0;
            break;
        case kLineFeed:
            teletype_line_feed(display);
            break;
        default:
            // The masked colour is 3 in modes 4 and 5 and 1 in mode 6. Bit 7 is clear, so the
            // glyph replaces what is there. In text modes the cell keeps its attribute.
            if (graphics(display)) {
                // The foreground of the console, attribute 07h, within the
                // colours of the mode.
                write_character(display, character, 0x07 & dot_mask(display), 1);
            } else {
                display.cga[static_cast<std::size_t>(
                    text_offset(display, display.cursor_row, display.cursor_column))] = character;
            }
            // Filling the last column wraps at once, so a character in the bottom right cell
            // scrolls the screen. The comparison also catches a cursor set beyond the edge.
            if (++display.cursor_column >= text_columns(display.mode)) {
                display.cursor_column = 0;
                teletype_line_feed(display);
            }
            break;
    }
    return false;
}

void write_dot(Display& display, int row, int column, std::uint8_t colour)
{
    std::size_t offset = 0;
    int shift = 0;
    if (!locate_dot(display, row, column, offset, shift)) {
        return;
    }
    // Colour 2 at shift 4 in mode 4 has mask 0x30 and value 0x20. Bit 7 of the colour is not part
    // of the value; it only selects XOR, which leaves the neighbouring dots as they are.
    const auto mask = static_cast<std::uint8_t>(dot_mask(display) << shift);
    const auto value = static_cast<std::uint8_t>(((colour & dot_mask(display)) << shift));
    std::uint8_t& byte = display.cga[offset];
    byte = (colour & kXorBit) != 0 ? static_cast<std::uint8_t>(byte ^ value)
                                   : static_cast<std::uint8_t>((byte & ~mask) | value);
}

std::uint8_t read_dot(const Display& display, int row, int column)
{
    std::size_t offset = 0;
    int shift = 0;
    if (!locate_dot(display, row, column, offset, shift)) {
        // The same answer as for a dot of colour 0, so the result alone does not tell the two
        // apart.
        return 0;
    }
    return static_cast<std::uint8_t>((display.cga[offset] >> shift) & dot_mask(display));
}

void set_colour_palette(Display& display, int identifier, int value)
{
    // Other identifiers change nothing. For 1, bit 0 of the value picks the palette, so 2 acts
    // like 0.
    if (byte_register(identifier) == 1) {
        display.palette = value & 1;
    }
}

}  // namespace verimont::platform
