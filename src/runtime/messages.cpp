/*
 * Formats each message on the stack and passes it to the platform in one counted write.
 */
#include "runtime/messages.h"

#include <cstdarg>
#include <cstdio>

namespace verimont::runtime {

void print_message(State& rt, const char* format, ...)
{
    char text[kMessageBytes];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return;
    }
    // vsnprintf returns the uncut length: a 300-character message gives 300, though text holds
    // only 255 and the NUL.
    if (length >= static_cast<int>(sizeof text)) {
        length = static_cast<int>(sizeof text) - 1;
    }
    rt.pc.write_standard_output(text, length);
}

}  // namespace verimont::runtime
