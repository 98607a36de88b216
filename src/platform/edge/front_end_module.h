// The entry point of a front-end module (front_ends.h): a shared object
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

#include <string>

#include "platform/shell/front_ends.h"

namespace verimont::platform {

inline constexpr const char* kOpenFrontEndSymbol = "verimont_open_front_end";
using OpenFrontEnd = Host* (*)(const FrontEndSettings& settings, std::string& error);

}  // namespace verimont::platform

extern "C" verimont::platform::Host* verimont_open_front_end(
    const verimont::platform::FrontEndSettings& settings, std::string& error);
