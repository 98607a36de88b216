/*
 * Stands between the program and its real host and file services, holding back output while quiet_
 * is true. The two classes keep separate flags, so both go_live calls are needed to open
 * everything. QuietHost picks its path by the flag, whereas QuietFiles, once a file is created,
 * goes by the handle it gave out.
 */
#include "platform/shell/replay_quiet.h"

namespace verimont::platform {

void QuietHost::go_live()
{
    if (!quiet_) {
        return;
    }
    quiet_ = false;
    if (last_display_ != nullptr) {
        host_.present(*last_display_);
    }
}

void QuietHost::present(const Display& display)
{
    // Kept by address, quiet or not: the display must stay alive until go_live, which draws what
    // it holds by then.
    last_display_ = &display;
    if (!quiet_) {
        host_.present(display);
    }
}

bool QuietHost::key_waiting()
{
    if (quiet_) {
        return replay_ != nullptr && replay_->key_waiting();
    }
    return host_.key_waiting();
}

std::optional<std::uint8_t> QuietHost::read_key()
{
    return quiet_ && replay_ != nullptr ? replay_->next_byte() : host_.read_key();
}

void QuietHost::tone(int frequency_hz, std::chrono::microseconds duration)
{
    if (!quiet_) {
        host_.tone(frequency_hz, duration);
    }
}

void QuietHost::idle(std::chrono::microseconds budget)
{
    host_.idle(quiet_ ? std::chrono::microseconds{0} : budget);
}

void QuietHost::write_standard_output(std::string_view bytes)
{
    if (!quiet_) {
        host_.write_standard_output(bytes);
    }
}

FileHandle QuietFiles::create(const char* dos_name)
{
    return quiet_ ? kDiscardingHandle : files_.create(dos_name);
}

int QuietFiles::read(FileHandle handle, std::uint8_t* buffer, int count)
{
    return handle == kDiscardingHandle ? 0 : files_.read(handle, buffer, count);
}

int QuietFiles::write(FileHandle handle, const std::uint8_t* bytes, int count)
{
    // The handle decides, not quiet_, so a file created during the replay goes on discarding after
    // go_live. Returning count makes it look like a complete write.
    return handle == kDiscardingHandle ? count : files_.write(handle, bytes, count);
}

std::int32_t QuietFiles::seek(FileHandle handle, std::int32_t offset, SeekOrigin origin)
{
    return handle == kDiscardingHandle ? 0 : files_.seek(handle, offset, origin);
}

void QuietFiles::close(FileHandle handle)
{
    if (handle != kDiscardingHandle) {
        files_.close(handle);
    }
}

void QuietFiles::print_text_page(std::string_view text)
{
    if (!quiet_) {
        files_.print_text_page(text);
    }
}

void QuietFiles::print_picture(const Picture& picture)
{
    if (!quiet_) {
        files_.print_picture(picture);
    }
}

}  // namespace verimont::platform
