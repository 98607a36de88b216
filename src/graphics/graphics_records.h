// The shared graphics state: the circle aspect that SCREEN sets, and the
// picture buffer that every picture file passes through.
#pragma once

#include <array>
#include <cstdint>

namespace verimont::graphics {

struct CircleAspect
{
    std::int16_t numerator = 1;
    std::int16_t denominator = 1;
};

inline constexpr int kPictureBufferBytes = 16384;

using PictureBuffer = std::array<std::uint8_t, kPictureBufferBytes>;

}  // namespace verimont::graphics
