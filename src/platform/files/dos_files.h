// The DOS file services over host files: a small table of handles, each a
// host file descriptor or the printer device.
#pragma once

#include <array>
#include <cstdint>

#include "platform/files/drives.h"
#include "platform/files/printer.h"
#include "platform/pc.h"

namespace verimont::platform {

class DosFiles
{
  public:
    DosFiles(const DriveMap& drives, Printer& printer);
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    FileHandle open(const char* dos_name);
    FileHandle create(const char* dos_name);
    int read(FileHandle handle, std::uint8_t* buffer, int count);
    int write(FileHandle handle, const std::uint8_t* bytes, int count);
    std::int32_t seek(FileHandle handle, std::int32_t offset, SeekOrigin origin);
    void close(FileHandle handle);

  private:
    struct Slot
    {
        bool used = false;
        bool printer = false;
        int descriptor = -1;
    };
    static constexpr int kFirstHandle = 5;  // after DOS's standard handles
    static constexpr int kSlots = 16;

    Slot* slot(FileHandle handle);
    FileHandle take_slot(bool printer, int descriptor);
    // A slot for an open descriptor of a regular file; any other kind of
    // file is closed and cannot be opened.
    FileHandle take_regular_file(int descriptor);

    const DriveMap& drives_;
    Printer& printer_;
    std::array<Slot, kSlots> slots_{};
};

}  // namespace verimont::platform
