#include "platform/front_ends.h"

#include <array>

namespace verimont::platform {
namespace {

// In the order --video=auto tries them.
constexpr std::array<WindowFrontEnd, 0> kWindowFrontEnds{};

}  // namespace

std::span<const WindowFrontEnd> window_front_ends()
{
    return kWindowFrontEnds;
}

}  // namespace verimont::platform
