// The entry point of a front-end module (shell/front_ends.h): a shared object
// beside the program that defines
//
//   extern "C" verimont::platform::Host*
//   verimont_open_front_end(const verimont::platform::FrontEndSettings& settings,
//                           std::string& error);
//
// giving a new host (the caller owns it) or nullptr with the reason in
// `error`. The module uses the platform code of the program itself (the
// program exports it), so both share one copy of it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/edge/host.h"

namespace verimont::platform {

// What a front-end is opened with.
struct FrontEndSettings
{
    int scale = 0;  // window size: this many times 640x480; 0: the largest that fits
    bool fullscreen = false;
    std::string data_set_name;          // the DOS base name, for the title
    std::filesystem::path data_folder;  // where screenshots go, beside the data
    bool visual_bell = false;           // every tone also shown (--visual-bell)
    std::string title_note;             // shown in the title after the name, where not empty
};

inline constexpr const char* kOpenFrontEndSymbol = "verimont_open_front_end";
using OpenFrontEnd = Host* (*)(const FrontEndSettings& settings, std::string& error);

}  // namespace verimont::platform

extern "C" verimont::platform::Host* verimont_open_front_end(
    const verimont::platform::FrontEndSettings& settings, std::string& error);
