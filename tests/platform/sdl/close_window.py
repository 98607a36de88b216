#!/usr/bin/python3
"""close_window.py WINDOW_ID: asks an X window to close, as a window
manager's close button does (a WM_DELETE_WINDOW message)."""
import sys

from Xlib import X, display, protocol

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=window,
    client_type=screen.intern_atom("WM_PROTOCOLS"),
    data=(32, [screen.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]),
)
window.send_event(message, event_mask=X.NoEventMask)
# A round trip before the connection closes: a busy server can take the
# closed connection first and drop a request that was only flushed.
screen.sync()
screen.close()
