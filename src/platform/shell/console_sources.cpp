/*
 * Hands console input over one byte at a time, from a queue filled beforehand or straight from the
 * standard input descriptor, and tells whether input and output are terminals.
 */
#include "platform/shell/console_sources.h"

#include <unistd.h>

#include <cerrno>

namespace verimont::platform {

void ByteQueueSource::append(std::string_view bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<std::uint8_t> ByteQueueSource::next_byte()
{
    if (bytes_.empty()) {
        return std::nullopt;
    }
    const std::uint8_t byte = bytes_.front();
    bytes_.pop_front();
    return byte;
}

std::optional<std::uint8_t> StandardInputSource::next_byte()
{
    std::uint8_t byte = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got == 1) {
            return byte;
        }
        // A signal may interrupt the read before a byte arrives; that is not the end of input, so
        // the read is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return std::nullopt;
    }
}

bool standard_input_is_terminal()
{
    return isatty(STDIN_FILENO) == 1;
}

bool standard_output_is_terminal()
{
    return isatty(STDOUT_FILENO) == 1;
}

}  // namespace verimont::platform
