/*
 * Opens any closed standard descriptor on /dev/null and ignores SIGPIPE, so a write to a broken
 * pipe returns an error, which the output function reports once.
 */
#include "platform/edge/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/edge/notes.h"

namespace verimont::platform {

void make_standard_streams_safe()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        // Only EBADF means the descriptor is closed.
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor: this one, since those below are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
    ::signal(SIGPIPE, SIG_IGN);
}

void write_standard_output_bytes(std::FILE* stream, std::string_view bytes)
{
    static bool reported = false;
    // Flushing each time brings a write error out here rather than at some later call.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0;
    if (!written && !reported) {
        reported = true;
        note(std::string("standard output cannot be written (") + std::strerror(errno) +
             "); the program's output to it is lost");
    }
    if (!written) {
        // Clears the stream's error flag so that the next write is tried afresh.
        std::clearerr(stream);
    }
}

}  // namespace verimont::platform
