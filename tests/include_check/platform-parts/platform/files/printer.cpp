// The files reach up into the shell.
#include "platform/files/printer.h"
#include "platform/shell/trace.h"
