// The screen as text: its characters and attributes as the text dumps show
// them (screen_dump.h), and as print screen prints a text screen.
//
//   screen_text        25 lines of exactly 80 characters, code page 437 as
//                      UTF-8 (byte 0 as a blank); in graphics modes the
//                      characters written through the character services,
//                      blanks elsewhere
//   screen_attributes  25 lines of 80 two-digit upper-case hex attributes
//                      (in graphics modes the colour of each character
//                      written)
//
// Columns beyond a 40-column mode's are blanks with attribute 00.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc/display.h"

namespace verimont::platform {

std::string screen_text(const Display& display);
std::string screen_attributes(const Display& display);

}  // namespace verimont::platform
