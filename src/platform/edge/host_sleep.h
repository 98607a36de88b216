// Lets time pass on the host without using the processor. In a browser the
// page's own work (painting, events) goes on meanwhile.
#pragma once

#include <chrono>

namespace verimont::platform {

void host_sleep(std::chrono::microseconds duration);

}  // namespace verimont::platform
