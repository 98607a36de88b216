// Where the running program finds what was built or installed with it,
// from its own folder: installed as bin/verimont, its front-end modules are
// in ../lib/verimont and the sample data set in ../share/verimont/sample;
// in the build tree the modules sit beside it and the sample in
// data/sample.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/shell/command_line.h"

namespace verimont::platform {

// The folder of the running program ("." when the system does not say).
std::filesystem::path program_folder();

// The folders where a front-end module may be, in the order to look.
std::filesystem::path built_module_folder();
std::filesystem::path installed_module_folder();

// The sample data set's base name (.../KW52) where its configuration record
// is there: installed beside the program, or built in its build tree.
std::optional<std::filesystem::path> installed_sample();
std::optional<std::filesystem::path> built_sample();

// Without a BASENAME (and without --run): the installed sample, with what
// the program creates beside it kept in the user's state folder
// (state_folder.h, "sample"), since the installed folder is not the user's.
// Without one, an error that says what BASENAME is and where a build put
// its sample.
std::string use_installed_sample(Options& options);

}  // namespace verimont::platform
