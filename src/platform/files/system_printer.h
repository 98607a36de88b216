// The system printer, reached through the `lp` command (never a shell).
// Builds without a system printer give their own version of these, in which
// none exists.
#pragma once

#include <string>

#include <sys/types.h>

namespace verimont::platform {

struct Picture;

// An `lp` command is on the PATH.
bool system_printer_exists();

// A print job: `lp -s` reading its standard input from `input`, the write
// end of a pipe (-1 when it cannot start).
struct SystemPrintJob
{
    int input = -1;
    pid_t child = -1;
};

SystemPrintJob open_system_print_job();
// Waits for `lp` once its input is closed, for at most 5 seconds: false
// when it refused the job (ended otherwise than with status 0).
bool finish_system_print_job(const SystemPrintJob& job);

// The picture as a print job of its own (a PNG in a temporary file); what
// went wrong, or "" where `lp` took the job.
std::string print_picture_on_system_printer(const Picture& picture);

}  // namespace verimont::platform
