// Writes a picture as an 8-bit RGB PNG file.
#pragma once

#include <filesystem>

#include "platform/pc/render.h"

namespace verimont::platform {

bool write_png(const Picture& picture, const std::filesystem::path& path);

}  // namespace verimont::platform
