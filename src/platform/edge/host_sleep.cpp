/*
 * Blocks the calling thread for at least the given duration.
 */
#include "platform/edge/host_sleep.h"

#include <thread>

namespace verimont::platform {

void host_sleep(std::chrono::microseconds duration)
{
    std::this_thread::sleep_for(duration);
}

}  // namespace verimont::platform
