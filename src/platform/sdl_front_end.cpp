// The SDL window as a front-end of the registry (front_ends.h).
#include <cstdio>
#include <cstdlib>

#include "platform/front_ends.h"
#include "platform/sdl_host.h"

namespace verimont::platform {
namespace {

// A variable that is set but empty counts as not set.
bool environment_set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// A desktop is there to show a window on.
bool display_available()
{
    // Either X11 or Wayland will do. This looks at the variables only, so opening the window can
    // still fail afterwards.
    return environment_set("DISPLAY") || environment_set("WAYLAND_DISPLAY");
}

std::unique_ptr<Host> open_window(const WindowSettings& settings)
{
    WindowOptions options;
    options.data_set_name = settings.data_set_name;
    options.screenshot_folder = settings.data_folder;
    options.size = WindowSize{settings.scale, settings.fullscreen};
    options.report_timing = environment_set("VERIMONT_WINDOW_TIMING");
    std::string error;
    std::unique_ptr<SdlHost> host = SdlHost::open(options, error);
    // The reason goes to standard error here, and the caller receives an empty pointer.
    if (!host) {
        std::fprintf(stderr, "verimont: the window cannot open: %s\n", error.c_str());
    }
    return host;
}

constexpr WindowFrontEnd kSdlFrontEnds[] = {{"sdl", display_available, open_window}};

}  // namespace

std::span<const WindowFrontEnd> sdl_front_ends()
{
    // The span points into a constant array of static lifetime, so it stays valid for the whole
    // run.
    return kSdlFrontEnds;
}

}  // namespace verimont::platform
