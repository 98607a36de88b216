// The terminal as a front-end module (front_end_module.h).
#include "platform/edge/front_end_module.h"
#include "platform/term/term_host.h"

// Opens the terminal host and passes its ownership to the caller as a raw pointer, or returns null
// with the reason, prefixed, in `error`.
extern "C" verimont::platform::Host* verimont_open_front_end(
    const verimont::platform::FrontEndSettings& settings, std::string& error)
{
    std::unique_ptr<verimont::platform::TermHost> host =
        verimont::platform::TermHost::open(error, settings.visual_bell);
    if (!host) {
        error = "the terminal cannot be used: " + error;
    }
    return host.release();
}
