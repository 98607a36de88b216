// The 256 characters of the CGA 8x8 font, code page 437, and their Unicode
// code points (generated at build time by tools/fontgen).
#pragma once

#include <cstdint>
#include <span>

namespace verimont::platform {

// The glyph of a character: 8 rows from the top, each a byte with the
// leftmost dot in the most significant bit.
std::span<const std::uint8_t, 8> cga_glyph(std::uint8_t code);

// The Unicode code point of a code page 437 byte: the PC's symbols for
// 01h-1Fh and 7Fh (U+263A ... U+2302), 0 for byte 0.
char32_t cp437_code_point(std::uint8_t code);

}  // namespace verimont::platform
