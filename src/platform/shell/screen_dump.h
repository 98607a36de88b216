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

#include "platform/pc/display.h"
#include "platform/pc/screen_text.h"

namespace verimont::platform {

// Writes the three files (each under the data-file rule of output_file.h:
// never through a link); false, with `reason` naming the first file that
// could not be written and why, when one could not.
bool write_screen_dump(const Display& display, const std::filesystem::path& prefix,
                       std::string& reason);

}  // namespace verimont::platform
