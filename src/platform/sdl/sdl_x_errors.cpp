#include "platform/sdl/sdl_x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstring>

namespace verimont::platform {
namespace {

// Xlib keeps one error handler for the whole process; the one it hands
// back is never empty (its own default where none was set).
XErrorHandler replaced_handler = nullptr;

int filter_errors(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return replaced_handler(display, error);
}

}  // namespace

XErrorFilter::XErrorFilter()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return;
    }
    replaced_handler = XSetErrorHandler(&filter_errors);
    installed_ = true;
}

XErrorFilter::~XErrorFilter()
{
    if (installed_) {
        XSetErrorHandler(replaced_handler);
        replaced_handler = nullptr;
    }
}

}  // namespace verimont::platform
