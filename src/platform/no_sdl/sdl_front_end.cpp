// A build without SDL2 has no SDL window (see ../sdl_front_end.cpp).
#include "platform/front_ends.h"

namespace verimont::platform {

std::span<const WindowFrontEnd> sdl_front_ends()
{
    return {};
}

}  // namespace verimont::platform
