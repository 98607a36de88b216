// The front-ends, chosen by name (--video=NAME) from one registry or, with
// --video=auto, the first in the registry's order that is available here
// and opens: the window, else the terminal, else headless.
//
// A front-end that needs a library (SDL2, ncursesw) is a module loaded at
// run time from beside the program (front_end_module.h), so that a run
// that does not use it maps neither it nor its library. A build without the
// library has no module; the front-end is then missing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/edge/front_end_module.h"
#include "platform/edge/host.h"

namespace verimont::platform {

struct FrontEnd
{
    std::string_view name;         // as --video names it
    bool (*available)();           // it can show here (a display, a terminal)
    std::string_view unavailable;  // why it is not available, for notes
    std::string_view running;      // for notes: "in the terminal", "headless"
    bool has_keyboard;             // keys come from it rather than standard input
    std::string_view module;       // the module's file name; empty: built in
};

// In the order --video=auto tries them.
std::span<const FrontEnd> front_ends();
const FrontEnd* find_front_end(std::string_view name);
// "auto, sdl, term or none", for messages.
std::string front_end_choices();

struct OpenedFrontEnd
{
    std::unique_ptr<Host> host;
    std::string error;  // why there is no host
};

OpenedFrontEnd open_front_end(const FrontEnd& front_end, const FrontEndSettings& settings);

}  // namespace verimont::platform
