// The front-ends of the native build: the window and the terminal as
// modules beside the program, and headless. (The web build has its own
// table, platform/shell/web_front_end_table.cpp.)
#include "platform/shell/front_ends.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/edge/front_end_module.h"
#include "platform/edge/headless_host.h"
#include "platform/shell/console_sources.h"
#include "platform/shell/install_paths.h"

namespace verimont::platform {
namespace {

bool environment_set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// A desktop is there to show a window on.
bool display_available()
{
    return environment_set("DISPLAY") || environment_set("WAYLAND_DISPLAY");
}

bool terminal_available()
{
    return standard_input_is_terminal() && standard_output_is_terminal();
}

bool always()
{
    return true;
}

constexpr FrontEnd kFrontEnds[] = {
    {"sdl", display_available, "no display available", "in the window", true, "verimont-sdl.so"},
    {"term", terminal_available, "standard input and output are not a terminal", "in the terminal",
     true, "verimont-term.so"},
    {"none", always, "", "headless", false, ""},
};

// Beside the program in its build tree, else where it was installed.
OpenedFrontEnd open_module(const FrontEnd& front_end, const FrontEndSettings& settings)
{
    std::filesystem::path path = built_module_folder() / front_end.module;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        path = installed_module_folder() / front_end.module;
    }
    if (!std::filesystem::exists(path, missing)) {
        return {nullptr, "this build has no " + std::string(front_end.name) + " front-end (" +
                             path.filename().string() + " is neither in " +
                             built_module_folder().string() + " nor in " +
                             installed_module_folder().string() + ")"};
    }
    // Never closed: the host's code lives in it until the program ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return {nullptr, std::string("cannot load ") + ::dlerror()};
    }
    const auto open = reinterpret_cast<OpenFrontEnd>(::dlsym(module, kOpenFrontEndSymbol));
    if (open == nullptr) {
        return {nullptr, path.string() + " is no front-end module"};
    }
    OpenedFrontEnd opened;
    opened.host.reset(open(settings, opened.error));
    return opened;
}

}  // namespace

std::span<const FrontEnd> front_ends()
{
    return kFrontEnds;
}

OpenedFrontEnd open_front_end(const FrontEnd& front_end, const FrontEndSettings& settings)
{
    if (front_end.module.empty()) {
        return {std::make_unique<HeadlessHost>(stdout), ""};
    }
    return open_module(front_end, settings);
}

}  // namespace verimont::platform
