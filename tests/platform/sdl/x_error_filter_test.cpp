// The filter of X errors against a real X server (run under xvfb-run): a
// message sent over a second connection to a window another connection has
// destroyed passes; any other error reaches the handler the filter
// replaced; the filter's end puts that handler back.
#include <gtest/gtest.h>

#include <vector>

// After the test library: Xlib's macros (None, Bool) would clash with it.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/sdl/sdl_x_errors.h"

namespace verimont::platform {
namespace {

// Stands for Xlib's default handler, which would end the process.
std::vector<int> failed_requests;
int record_error(Display*, XErrorEvent* error)
{
    failed_requests.push_back(error->request_code);
    return 0;
}

TEST(XErrorFilter, LetsAMessageToAGoneWindowPassAndHandsOnEveryOtherError)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    XSetErrorHandler(&record_error);
    {
        XErrorFilter filter;
        ASSERT_TRUE(filter.installed());
        Display* owner = XOpenDisplay(nullptr);
        Display* sender = XOpenDisplay(nullptr);
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(sender, nullptr);
        const Window window =
            XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 16, 16, 0, 0, 0);
        XSync(owner, False);
        XDestroyWindow(owner, window);
        XSync(owner, False);

        XEvent wake_up{};
        wake_up.xclient.type = ClientMessage;
        wake_up.xclient.window = window;
        wake_up.xclient.format = 8;
        XSendEvent(sender, window, False, NoEventMask, &wake_up);
        XSync(sender, False);
        EXPECT_TRUE(failed_requests.empty());

        XMapWindow(sender, window);
        XSync(sender, False);
        EXPECT_EQ(failed_requests, std::vector<int>{X_MapWindow});
        XCloseDisplay(sender);
        XCloseDisplay(owner);
    }
    EXPECT_EQ(XSetErrorHandler(nullptr), &record_error);
    SDL_Quit();
}

}  // namespace
}  // namespace verimont::platform
