/*
 * Hands the status straight back, for main itself to return.
 */
#include "platform/shell/main_status.h"

namespace verimont::platform {

int main_status(int status)
{
    return status;
}

}  // namespace verimont::platform
