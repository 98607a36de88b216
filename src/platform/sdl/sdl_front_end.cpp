// The SDL window as a front-end module (front_end_module.h).
#include <cstdlib>

#include "platform/edge/front_end_module.h"
#include "platform/sdl/sdl_host.h"

// Null means failure, with the reason in `error`.
extern "C" verimont::platform::Host* verimont_open_front_end(
    const verimont::platform::FrontEndSettings& settings, std::string& error)
{
    using namespace verimont::platform;
    WindowOptions options;
    options.data_set_name = settings.data_set_name;
    options.title_note = settings.title_note;
    options.screenshot_folder = settings.data_folder;
    options.size = WindowSize{settings.scale, settings.fullscreen};
    options.visual_bell = settings.visual_bell;
    // A variable set to the empty string counts as unset.
    const char* timing = std::getenv("VERIMONT_WINDOW_TIMING");
    options.report_timing = timing != nullptr && timing[0] != '\0';
    std::unique_ptr<SdlHost> host = SdlHost::open(options, error);
    if (!host) {
        // Puts the window's context before the reason that open left in `error`.
        error = "the window cannot open: " + error;
    }
    // The bare pointer carries ownership to the caller; nothing here deletes the host afterwards.
    return host.release();
}
