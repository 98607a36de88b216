// Opens a host file itself instead of asking the host edge.
#include <fcntl.h>

#include "platform/edge/host.h"
#include "platform/pc/display.h"
