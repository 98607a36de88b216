// The browser build has no system printer: printed output goes to files in
// the in-memory file system, which the page offers for download.
#include "platform/host/system_printer.h"

namespace verimont::platform {

bool system_printer_exists()
{
    return false;
}

std::FILE* open_system_print_job()
{
    return nullptr;
}

bool close_system_print_job(std::FILE*)
{
    return false;
}

void print_picture_on_system_printer(const Picture&) {}

}  // namespace verimont::platform
