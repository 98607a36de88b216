// The video services of the PC BIOS as functions over the emulated display.
//
// Values come as the BIOS takes them from the registers: rows, columns,
// lines and attributes are bytes and counts are 16 bits, so whatever a
// caller passes lands somewhere in display memory, as on the PC, and never
// outside it (offsets wrap within the 16 KiB of CGA memory).
#pragma once

#include <cstdint>

#include "platform/pc/display.h"

namespace verimont::platform {

enum class ScrollDirection
{
    up,
    down
};

// Selects a mode from 0 to 6: memory cleared (text modes: blanks in
// attribute 07h; graphics modes: colour 0), cursor at 0,0 in lines 6-7,
// palette 1. Any other mode number changes nothing and gives false.
bool set_video_mode(Display& display, int mode);

void set_cursor_type(Display& display, int start_line, int end_line);
void set_cursor_position(Display& display, int row, int column);
// True when the cursor's start line has bit 5 set.
bool cursor_hidden(const Display& display);

// Scrolls the window by `lines` (0, or more than the window's height,
// blanks it) and fills the freed rows: blanks in `attribute` in text modes,
// bytes of value `attribute` in graphics modes.
void scroll_window(Display& display, ScrollDirection direction, int lines, int top, int left,
                   int bottom, int right, std::uint8_t attribute);

// `count` copies of the character from the cursor rightwards; the cursor
// stays. Text modes store character and attribute; graphics modes draw the
// BIOS's glyph (graphics_glyph): mode 4 in the colour's two low bits, mode 6
// as foreground whatever bits 0-6 hold; blank dots become colour 0, and bit
// 7 of the colour XORs the glyph instead.
void write_character(Display& display, std::uint8_t character, std::uint8_t attribute, int count);

// Teletype output at the cursor: CR, LF, BS and printable characters, the
// screen scrolling up at the bottom. Gives true for BEL, which the caller
// sounds; BEL writes nothing.
bool write_teletype(Display& display, std::uint8_t character);

// Graphics dots; bit 7 of the colour XORs. Dots off the screen, and dots in
// text modes, are neither written nor read (a read gives 0).
void write_dot(Display& display, int row, int column, std::uint8_t colour);
std::uint8_t read_dot(const Display& display, int row, int column);

// Colour palette, identifier 1: the mode 4 palette (bit 0 of the value).
// Other identifiers are not supported and change nothing.
void set_colour_palette(Display& display, int identifier, int value);

}  // namespace verimont::platform
