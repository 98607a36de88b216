// Characters between the PC's code page 437 and Unicode text as the host
// types it (UTF-8).
#pragma once

#include <cstdint>
#include <optional>

namespace verimont::platform {

// The code page 437 byte (1-255) that shows `character`, as cp437_code_point
// (cga_font.h) maps them; none for a character the code page lacks.
std::optional<std::uint8_t> cp437_code(char32_t character);

// Decodes the next UTF-8 character of a NUL-terminated text at `offset` and
// advances `offset` past it; U+FFFD for a malformed sequence, 0 at the end.
char32_t next_utf8_character(const char* text, int& offset);

}  // namespace verimont::platform
