/*
 * Ends through std::exit, which leaves the callers' local objects undestroyed.
 */
#include <cstdlib>

#include "platform/shell/main_status.h"

namespace verimont::platform {

int main_status(int status)
{
    std::exit(status);
}

}  // namespace verimont::platform
