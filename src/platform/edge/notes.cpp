/*
 * Escapes control bytes and writes prefixed lines to standard error.
 */
#include "platform/edge/notes.h"

#include <cstdio>

namespace verimont::platform {

std::string escaped_controls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 128 up pass unchanged, so UTF-8 text stays readable.
        if (byte < 32 || byte == 127) {
            char piece[5];
            std::snprintf(piece, sizeof piece, "\\x%02X", byte);
            shown += piece;
        } else if (c == '\\') {
            // Doubling keeps a literal \x1B in the text distinct from an escaped byte 27.
            shown += "\\\\";
        } else {
            shown += c;
        }
    }
    return shown;
}

void note(std::string_view text)
{
    const std::string line = "verimont: " + escaped_controls(text) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace verimont::platform
