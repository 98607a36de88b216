// The process's standard streams, made safe before anything else runs:
//
//   - descriptors 0, 1 and 2 are open (on /dev/null where they were closed),
//     so that no file the program opens becomes its standard output or error
//   - SIGPIPE is ignored: a standard output that has gone (a pipe whose
//     reader ended) is a failed write the program survives, not its end
//
// and standard output written so that a failure is said once on standard
// error and the session goes on.
#pragma once

#include <cstdio>
#include <string_view>

namespace verimont::platform {

void make_standard_streams_safe();

// Writes and flushes `bytes` to `stream` (standard output); the first failure
// is said once on standard error, later ones quietly lose their bytes.
void write_standard_output_bytes(std::FILE* stream, std::string_view bytes);

}  // namespace verimont::platform
