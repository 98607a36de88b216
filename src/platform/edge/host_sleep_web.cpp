// Sleeping in the browser build: the program is suspended (Asyncify) and
// the page runs on until the time has passed. Durations below a millisecond
// add up until they make one, so that many short busy loops still last as
// long as they should.
#include <emscripten.h>

#include "platform/edge/host_sleep.h"

namespace verimont::platform {

void host_sleep(std::chrono::microseconds duration)
{
    static std::chrono::microseconds owed{0};
    if (duration.count() > 0) {
        owed += duration;
    }
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(owed);
    if (whole.count() > 0) {
        owed -= whole;
        emscripten_sleep(static_cast<unsigned>(whole.count()));
    }
}

}  // namespace verimont::platform
