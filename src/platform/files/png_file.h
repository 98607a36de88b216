// Writes a picture as an 8-bit RGB PNG file, under the data-file rule of
// output_file.h (never through a link).
#pragma once

#include <filesystem>
#include <string>

#include "platform/pc/render.h"

namespace verimont::platform {

// False, with `reason`, when the file could not be written in full.
bool write_png(const Picture& picture, const std::filesystem::path& path, std::string& reason);

}  // namespace verimont::platform
