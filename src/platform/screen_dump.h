// Screen dumps: the screen as text, as attributes and as a picture.
//
//   PREFIX.txt   25 lines of exactly 80 characters, code page 437 as UTF-8
//                (byte 0 as a blank); in graphics modes the characters
//                written through the character services, blanks elsewhere
//   PREFIX.attr  25 lines of 80 two-digit upper-case hex attributes (in
//                graphics modes the colour of each character written)
//   PREFIX.png   the display at its native resolution
//
// Columns beyond a 40-column mode's are blanks with attribute 00.
#pragma once

#include <filesystem>
#include <string>

#include "platform/display.h"

namespace verimont::platform {

std::string screen_text(const Display& display);
std::string screen_attributes(const Display& display);

// Appends the UTF-8 form of a code page 437 byte (byte 0 as a blank).
void append_cp437(std::string& text, std::uint8_t code);

// Writes the three files; false when one could not be written.
bool write_screen_dump(const Display& display, const std::filesystem::path& prefix);

}  // namespace verimont::platform
