// The front-ends of the browser build: the page's canvas, where the program
// runs in a page (under Node it runs headless).
#include <emscripten.h>

#include "platform/front_ends.h"
#include "platform/web/web_host.h"

EM_JS(int, verimont_page_has_screen, (),
      { return typeof document == 'object' && document.getElementById('screen') ? 1 : 0; });

namespace verimont::platform {
namespace {

bool page_available()
{
    return verimont_page_has_screen() != 0;
}

std::unique_ptr<Host> open_page(const WindowSettings&)
{
    return std::make_unique<WebHost>();
}

constexpr WindowFrontEnd kWebFrontEnds[] = {{"web", page_available, open_page}};

}  // namespace

std::span<const WindowFrontEnd> window_front_ends()
{
    return kWebFrontEnds;
}

}  // namespace verimont::platform
