// Reading a host file of the user's (a key script, a statement file) whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace verimont::platform {

// The file's bytes; empty when it cannot be read: missing, unreadable, or a
// folder (which opens, but whose reading fails).
inline std::optional<std::string> read_whole_file(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    try {
        return std::string(std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

}  // namespace verimont::platform
