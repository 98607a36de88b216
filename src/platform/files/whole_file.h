// Reading a host file of the user's (a key script, a statement file) whole.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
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

struct ClosesFile
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Read with the C library's streams rather than the C++ ones, whose locales
// would take a seventh of the browser page's program (110 KB).
inline WholeFile read_whole_file(const std::filesystem::path& file,
                                 std::size_t max_bytes = kMaxUserFileBytes)
{
    const std::unique_ptr<std::FILE, ClosesFile> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) {
        return {std::nullopt, "cannot be read"};
    }
    std::string text;
    char chunk[65536];
    while (text.size() <= max_bytes) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, stream.get());
        text.append(chunk, count);
        if (std::ferror(stream.get())) {
            return {std::nullopt, "cannot be read"};
        }
        if (std::feof(stream.get())) {
            return {std::move(text), ""};
        }
    }
    return {std::nullopt, "is larger than " + std::to_string(max_bytes) + " bytes"};
}

}  // namespace verimont::platform
