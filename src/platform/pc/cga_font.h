// The 256 characters of the CGA 8x8 font, code page 437, and their Unicode
// code points (generated at build time by tools/fontgen), and the glyphs
// that the BIOS draws in the graphics modes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace verimont::platform {

// The glyph of a character as the display adapter's character ROM draws it
// in text modes: 8 rows from the top, each a byte with the leftmost dot in
// the most significant bit.
std::span<const std::uint8_t, 8> cga_glyph(std::uint8_t code);

// The glyph of a character written through the video services in a graphics
// mode: characters 0-127 come from the system BIOS's own 8x8 table, which
// differs from the adapter's ROM in six glyphs (05h, 06h, 0Fh, '2', ';' and
// 'S'); characters 128-255 are the adapter's.
std::span<const std::uint8_t, 8> graphics_glyph(std::uint8_t code);

// The character whose graphics-mode glyph (graphics_glyph) has exactly these
// rows, or none. Where characters share a glyph (the blanks 00h, 20h and
// FFh, for one) the first of 20h-FFh, then 00h-1Fh, is given, so that a
// printable character wins.
std::optional<std::uint8_t> graphics_character(std::span<const std::uint8_t, 8> rows);

// The Unicode code point of a code page 437 byte: the PC's symbols for
// 01h-1Fh and 7Fh (U+263A ... U+2302), 0 for byte 0.
char32_t cp437_code_point(std::uint8_t code);

}  // namespace verimont::platform
