// The open frame file and index, the character that ends each frame's text,
// and the frame buffer that DISPLY shares.
#pragma once

#include <array>

#include "platform/pc.h"

namespace verimont::frames {

inline constexpr int kFrameBufferBytes = 1921;  // at most 1920 characters and a NUL

struct FrameFile
{
    platform::FileHandle frame_handle = platform::kNoFile;  // base name + ".FRM"
    platform::FileHandle index_handle = platform::kNoFile;  // base name + ".IND"
    // Given by the configuration record when start-up decodes it.
    char terminator = ' ';
    std::array<char, kFrameBufferBytes> buffer{};
};

}  // namespace verimont::frames
