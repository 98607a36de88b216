// Notes on standard error: one line each, "verimont: TEXT". Every byte of a
// note that could drive the terminal (control bytes, paths and file contents
// included) is shown escaped, so that a hostile file or folder name cannot
// re-title or redraw the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace verimont::platform {

// The text with its control bytes shown as \xHH (and a backslash doubled).
std::string escaped_controls(std::string_view text);

// Writes "verimont: TEXT" and a line feed on standard error, TEXT escaped.
void note(std::string_view text);

}  // namespace verimont::platform
