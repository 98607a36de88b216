/*
 * Builds the drive map and the printer before the file table, which keeps references to both.
 */
#include "platform/files/folder_files.h"

#include <utility>

namespace verimont::platform {

FolderFiles::FolderFiles(DriveMap drives, PrinterTarget printer)
    : drives_(std::move(drives)), printer_(std::move(printer)), files_(drives_, printer_)
{
}

}  // namespace verimont::platform
