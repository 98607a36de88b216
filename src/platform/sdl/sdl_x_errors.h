// Errors of the X connections the window library opens, where it runs on X.
//
// Xlib reports a failed request some time after it was sent, and its
// default handler ends the process. When an event arrives while the window
// waits for one, the window library sends its own window a wake-up message
// over a second connection. When the event is the program's last key, the
// program can end and destroy its window before the server has read that
// message from the other connection; the server then refuses the message
// (BadWindow), and a program that ended well would end with status 1.
//
// XErrorFilter lets a refused message to a window that is gone pass: there
// is nobody left to deliver it to. Every other error goes to the handler
// that was in place before it, as it would have without the filter.
#pragma once

namespace verimont::platform {

class XErrorFilter
{
  public:
    // Installs the filter where the window library's video driver is X11
    // (after SDL_Init); elsewhere does nothing.
    XErrorFilter();
    // Puts the replaced handler back (after SDL_Quit, when the window
    // library's connections are closed).
    ~XErrorFilter();
    XErrorFilter(const XErrorFilter&) = delete;
    XErrorFilter& operator=(const XErrorFilter&) = delete;

    bool installed() const { return installed_; }

  private:
    bool installed_ = false;
};

}  // namespace verimont::platform
