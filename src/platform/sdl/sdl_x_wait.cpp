#include "platform/sdl/sdl_x_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace verimont::platform {

std::optional<XConnectionWait> XConnectionWait::of(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return std::nullopt;
    }
    return XConnectionWait(info.info.x11.display);
}

void XConnectionWait::wait(int timeout_milliseconds) const
{
    // Flushes the window's requests, and reads what has arrived: an event
    // already queued needs no wait.
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) {
        return;
    }
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, timeout_milliseconds);
}

}  // namespace verimont::platform
