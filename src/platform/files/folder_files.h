// The host's files for the DOS file services: DOS names resolved in host
// folders by drive letter (drives.h), opened as host files (dos_files.h),
// and the printer (printer.h) for the device "PRN" and for print screen.
#pragma once

#include "platform/edge/host.h"
#include "platform/files/dos_files.h"
#include "platform/files/drives.h"
#include "platform/files/printer.h"

namespace verimont::platform {

class FolderFiles final : public HostFiles
{
  public:
    FolderFiles(DriveMap drives, PrinterTarget printer);

    const DriveMap& drives() const { return drives_; }

    FileHandle open(const char* dos_name) override { return files_.open(dos_name); }
    FileHandle create(const char* dos_name) override { return files_.create(dos_name); }
    int read(FileHandle handle, std::uint8_t* buffer, int count) override
    {
        return files_.read(handle, buffer, count);
    }
    int write(FileHandle handle, const std::uint8_t* bytes, int count) override
    {
        return files_.write(handle, bytes, count);
    }
    std::int32_t seek(FileHandle handle, std::int32_t offset, SeekOrigin origin) override
    {
        return files_.seek(handle, offset, origin);
    }
    void close(FileHandle handle) override { files_.close(handle); }

    void print_text_page(std::string_view text) override { printer_.print_text_page(text); }
    void print_picture(const Picture& picture) override { printer_.print_picture(picture); }

  private:
    DriveMap drives_;
    Printer printer_;
    DosFiles files_;
};

}  // namespace verimont::platform
