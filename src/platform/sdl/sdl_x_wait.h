// The window's wait for events where it runs on X11.
//
// SDL's own event wait sends the window a wake-up message over a second X
// connection whenever it hands on an event it read while waiting. When
// that event is the program's last key, the program ends and destroys its
// window before the server has read the message from the other connection;
// the server refuses it (BadWindow), and Xlib's default handler, which SDL
// puts back as it closes its connections, ends the finished program with
// status 1. XConnectionWait sleeps on the window's connection itself: it
// flushes what the window sent and waits until the connection holds an
// event or the time is up, and the events are then read by SDL's poll,
// which sends no wake-up message.
#pragma once

#include <optional>

struct SDL_Window;
struct _XDisplay;

namespace verimont::platform {

class XConnectionWait
{
  public:
    // The wait on the window's X connection; none where SDL does not run
    // it on X11 (its own wait serves there).
    static std::optional<XConnectionWait> of(SDL_Window* window);

    // Until an event is queued or readable, or for `timeout_milliseconds`
    // (-1: without end). A signal ends it early.
    void wait(int timeout_milliseconds) const;

  private:
    explicit XConnectionWait(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};

}  // namespace verimont::platform
