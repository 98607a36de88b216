// The window front-ends of this build, chosen by name (--video=NAME) or, with
// --video=auto, the first whose display is available. Without any, or
// without a display, the program runs headless (headless_host.h, the
// template for every front-end).
//
// A window front-end adds its entries to those that front_ends.cpp gives.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace verimont::platform {

struct WindowSettings
{
    int scale = 0;  // window size: this many times 640x480; 0: the largest that fits
    bool fullscreen = false;
    std::string data_set_name;          // the DOS base name, for the title
    std::filesystem::path data_folder;  // where screenshots go, beside the data
};

struct WindowFrontEnd
{
    std::string_view name;        // as --video names it
    bool (*display_available)();  // a window can open here
    // The front-end's host, or nullptr when the window could not open.
    std::unique_ptr<Host> (*open)(const WindowSettings& settings);
};

std::span<const WindowFrontEnd> window_front_ends();

// The SDL window (sdl_front_end.cpp); none where the build has no SDL2.
std::span<const WindowFrontEnd> sdl_front_ends();

}  // namespace verimont::platform
