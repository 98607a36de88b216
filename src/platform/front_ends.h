// The window front-ends of this build, chosen by name (--video=NAME) or, with
// --video=auto, the first whose display is available. Without any, or
// without a display, the program runs headless (headless_host.h, the
// template for every front-end).
//
// A window front-end adds one entry to the table in front_ends.cpp.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/host.h"

namespace verimont::platform {

struct WindowSettings
{
    int scale = 2;  // window size: this many times the display
    bool fullscreen = false;
};

struct WindowFrontEnd
{
    std::string_view name;        // as --video names it
    bool (*display_available)();  // a window can open here
    // The front-end's host, or nullptr when the window could not open.
    std::unique_ptr<Host> (*open)(const WindowSettings& settings);
};

std::span<const WindowFrontEnd> window_front_ends();

}  // namespace verimont::platform
