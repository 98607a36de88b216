// Reading a host file of the user's (a key script, a statement file) whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace verimont::platform {

// The most bytes a key script or statement file may hold: far more than any
// run types or any program holds, and little enough that reading and parsing
// stay small (a device such as /dev/zero never ends).
inline constexpr std::size_t kMaxUserFileBytes = std::size_t{1} << 20;

struct WholeFile
{
    std::optional<std::string> text;
    // When there is no text: "cannot be read" (missing, unreadable, a
    // folder) or "is larger than 1048576 bytes".
    std::string error;
};

inline WholeFile read_whole_file(const std::filesystem::path& file,
                                 std::size_t max_bytes = kMaxUserFileBytes)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {std::nullopt, "cannot be read"};
    }
    std::string text;
    char chunk[65536];
    while (text.size() <= max_bytes) {
        stream.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(stream.gcount()));
        if (stream.eof()) {
            return {std::move(text), ""};
        }
        if (!stream) {
            return {std::nullopt, "cannot be read"};
        }
    }
    return {std::nullopt, "is larger than " + std::to_string(max_bytes) + " bytes"};
}

}  // namespace verimont::platform
