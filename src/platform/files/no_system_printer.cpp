// The browser build has no system printer: printed output goes to files in
// the in-memory file system, which the page offers for download.
#include "platform/files/system_printer.h"

namespace verimont::platform {

bool system_printer_exists()
{
    return false;
}

SystemPrintJob open_system_print_job()
{
    return {};
}

bool finish_system_print_job(const SystemPrintJob&)
{
    return false;
}

std::string print_picture_on_system_printer(const Picture&)
{
    return "there is none";
}

}  // namespace verimont::platform
