#include "platform/front_ends.h"

namespace verimont::platform {

// In the order --video=auto tries them: the SDL window is the only one yet.
std::span<const WindowFrontEnd> window_front_ends()
{
    return sdl_front_ends();
}

}  // namespace verimont::platform
