// The system printer, reached through the `lp` command (never a shell).
// Builds without a system printer give their own version of these, in which
// none exists.
#pragma once

#include <cstdio>

namespace verimont::platform {

struct Picture;

// An `lp` command is on the PATH.
bool system_printer_exists();

// A print job that output is written into (`lp -s` reading its standard
// input); nullptr when it cannot start. Closed with close_system_print_job,
// true when `lp` took the job (ended with status 0).
std::FILE* open_system_print_job();
bool close_system_print_job(std::FILE* job);

// The picture as a print job of its own (a PNG in a temporary file).
void print_picture_on_system_printer(const Picture& picture);

}  // namespace verimont::platform
