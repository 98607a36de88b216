// The front-ends of the web build: the page's canvas where the program runs
// in a web page, else headless (under Node).
#include <emscripten.h>

#include <cstdio>

#include "platform/edge/headless_host.h"
#include "platform/shell/front_ends.h"
#include "platform/web/web_host.h"

EM_JS(int, verimont_page_has_screen, (),
      { return typeof document == 'object' && document.getElementById('screen') ? 1 : 0; });

namespace verimont::platform {
namespace {

bool page_available()
{
    return verimont_page_has_screen() != 0;
}

bool always()
{
    return true;
}

constexpr FrontEnd kFrontEnds[] = {
    {"web", page_available, "not in a web page", "in the page", true, ""},
    {"none", always, "", "headless", false, ""},
};

}  // namespace

std::span<const FrontEnd> front_ends()
{
    return kFrontEnds;
}

OpenedFrontEnd open_front_end(const FrontEnd& front_end, const FrontEndSettings&)
{
    if (front_end.name == "web") {
        return {std::make_unique<WebHost>(), ""};
    }
    return {std::make_unique<HeadlessHost>(stdout), ""};
}

}  // namespace verimont::platform
