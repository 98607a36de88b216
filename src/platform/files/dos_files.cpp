/*
 * Serves DOS-style file calls from a fixed table of slots, where a handle is the slot's index plus
 * five. Names go through resolve_dos_name, the resulting descriptor goes into a slot, and read,
 * write, seek and close find it again by handle. A slot owns its descriptor until close empties
 * it. Files from open can only be read and those from create only written, so the wrong call on
 * either returns 0.
 */
#include "platform/files/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/files/output_file.h"

namespace verimont::platform {

DosFiles::DosFiles(const DriveMap& drives, Printer& printer) : drives_(drives), printer_(printer) {}

DosFiles::~DosFiles()
{
    // Closing an unused slot does nothing. A printer slot still open ends its job here, so the
    // printer must outlive this object.
    for (int index = 0; index < kSlots; ++index) {
        close(kFirstHandle + index);
    }
}

DosFiles::Slot* DosFiles::slot(FileHandle handle)
{
    const int index = handle - kFirstHandle;
    // Handle 7 is index 2; a handle out of range or already closed gives null, which every caller
    // tests first.
    if (index < 0 || index >= kSlots || !slots_[static_cast<std::size_t>(index)].used) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(index)];
}

FileHandle DosFiles::take_slot(bool printer, int descriptor)
{
    for (int index = 0; index < kSlots; ++index) {
        Slot& free_slot = slots_[static_cast<std::size_t>(index)];
        if (!free_slot.used) {
            free_slot = {true, printer, descriptor};
            return kFirstHandle + index;
        }
    }
    // The caller has handed the descriptor over, so with the table full it is closed here or it
    // would leak; the printer passes -1.
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    return kNoFile;
}

FileHandle DosFiles::take_regular_file(int descriptor)
{
    if (descriptor < 0) {
        return kNoFile;
    }
    struct stat status
    {
    };
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return kNoFile;
    }
    return take_slot(false, descriptor);
}

FileHandle DosFiles::open(const char* dos_name)
{
    const DosTarget target = resolve_dos_name(drives_, dos_name);
    // A missing file fails resolves_inside too, so a name that matched no entry stops here. The
    // printer is refused as well and can only be had through create.
    if (target.kind != DosTargetKind::file || !resolves_inside(target.path, target.folder)) {
        return kNoFile;
    }
    // Without blocking, so that a named pipe or a device is refused at once
    // by the check below rather than waited on; a regular file reads alike.
    const int descriptor = ::open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return kNoFile;
    }
    return take_regular_file(descriptor);
}

FileHandle DosFiles::create(const char* dos_name)
{
    const DosTarget target = resolve_dos_name(drives_, dos_name);
    if (target.kind == DosTargetKind::printer) {
        return take_slot(true, -1);
    }
    if (target.kind != DosTargetKind::file) {
        return kNoFile;
    }
    // A link is never followed (not even a dangling one, which would create
    // its target), and only a regular file of one link is written and emptied.
    std::string reason;
    const int descriptor =
        open_output(target.path, OutputMode::replace, OutputRule::data_file, reason);
    return descriptor < 0 ? kNoFile : take_slot(false, descriptor);
}

int DosFiles::read(FileHandle handle, std::uint8_t* buffer, int count)
{
    Slot* file = slot(handle);
    if (file == nullptr || file->printer || buffer == nullptr || count <= 0) {
        return 0;
    }
    // Short reads are continued: with 200 bytes left and 512 asked for, the reads give 200, then
    // 0, and 200 is returned. An error also ends the loop and keeps what came before it.
    int total = 0;
    while (total < count) {
        const ssize_t got =
            ::read(file->descriptor, buffer + total, static_cast<std::size_t>(count - total));
        if (got <= 0) {
            break;
        }
        total += static_cast<int>(got);
    }
    return total;
}

int DosFiles::write(FileHandle handle, const std::uint8_t* bytes, int count)
{
    Slot* file = slot(handle);
    if (file == nullptr || bytes == nullptr || count <= 0) {
        return 0;
    }
    if (file->printer) {
        const std::string_view text(reinterpret_cast<const char*>(bytes),
                                    static_cast<std::size_t>(count));
        return printer_.write(text) ? count : 0;
    }
    std::string reason;
    const std::string_view text(reinterpret_cast<const char*>(bytes),
                                static_cast<std::size_t>(count));
    // A result of 0 can still mean that some of the bytes reached the file.
    return write_all(file->descriptor, text, reason) ? count : 0;
}

std::int32_t DosFiles::seek(FileHandle handle, std::int32_t offset, SeekOrigin origin)
{
    Slot* file = slot(handle);
    if (file == nullptr || file->printer) {
        return -1;
    }
    // Any origin but start counts from the end, so offset 0 there returns the file's size.
    const off_t position =
        lseek(file->descriptor, offset, origin == SeekOrigin::start ? SEEK_SET : SEEK_END);
    return position < 0 ? -1 : static_cast<std::int32_t>(position);
}

void DosFiles::close(FileHandle handle)
{
    Slot* file = slot(handle);
    if (file == nullptr) {
        return;
    }
    if (file->printer) {
        printer_.end_job();
    } else {
        ::close(file->descriptor);
    }
    *file = Slot{};
}

}  // namespace verimont::platform
