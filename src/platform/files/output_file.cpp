/*
 * Opens output files without blocking and writes them with every failure reported as a reason in
 * words. open_output applies the rule to the descriptor it has just opened and empties the file
 * only afterwards, so a refused file keeps its contents. write_all does the writing and waits when
 * a pipe or device is full. OutputFile joins the two and remembers the first failure, which makes
 * later writes do nothing and close return false.
 */
#include "platform/files/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace verimont::platform {
namespace {

std::string system_reason(int error_number)
{
    // With O_NOFOLLOW, open gives ELOOP when the last part of the path is a link.
    if (error_number == ELOOP) {
        return "is a link";
    }
    // Opening a named pipe for writing without blocking gives ENXIO while it has no reader.
    if (error_number == ENXIO) {
        return "is a pipe or device that nothing reads";
    }
    return std::strerror(error_number);
}

// A descriptor that the data-file rule accepts: a regular file with one
// link. Says why not otherwise.
bool acceptable_data_file(int descriptor, std::string& reason)
{
    struct stat status
    {
    };
    if (fstat(descriptor, &status) != 0) {
        reason = system_reason(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "is not a regular file";
        return false;
    }
    // Writing would also change the file seen under its other names. A file just created has a
    // count of 1 and passes.
    if (status.st_nlink > 1) {
        reason = "has other hard links";
        return false;
    }
    return true;
}

}  // namespace

int open_output(const std::filesystem::path& path, OutputMode mode, OutputRule rule,
                std::string& reason, unsigned permissions)
{
    // Never O_TRUNC here: a file is emptied only once it has passed the rule.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (mode == OutputMode::append) {
        flags |= O_APPEND;
    }
    if (rule == OutputRule::data_file) {
        flags |= O_NOFOLLOW;
    }
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), flags, static_cast<mode_t>(permissions));
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        reason = system_reason(errno);
        return -1;
    }
    // The check looks at the open descriptor, not the path, so the file examined is the one that
    // will be written.
    if (rule == OutputRule::data_file && !acceptable_data_file(descriptor, reason)) {
        ::close(descriptor);
        return -1;
    }
    struct stat status
    {
    };
    // Pipes and devices, which the named rule lets through, have no length to cut, so only a
    // regular file is emptied.
    const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (mode == OutputMode::replace && regular && ::ftruncate(descriptor, 0) != 0) {
        reason = system_reason(errno);
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool write_all(int descriptor, std::string_view bytes, std::string& reason)
{
    // A write may take only part: of 1000 bytes with 600 taken, the next turn offers the remaining
    // 400.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // The pipe or device is full for now. The wait starts afresh each time, so a slow reader
        // that keeps taking bytes is never given up on.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd watched{descriptor, POLLOUT, 0};
            int ready = 0;
            do {
                ready = ::poll(&watched, 1, static_cast<int>(kLongestWriteWait.count()));
            } while (ready < 0 && errno == EINTR);
            if (ready > 0 && (watched.revents & POLLOUT) != 0) {
                continue;
            }
            // A poll result of 0 is the timeout. Being woken without POLLOUT means the other end
            // is gone or in error, and is reported as a broken pipe.
            reason = ready == 0 ? "takes no output" : system_reason(ready < 0 ? errno : EPIPE);
            return false;
        }
        reason = written == 0 ? "takes no output" : system_reason(errno);
        return false;
    }
    return true;
}

OutputFile::OutputFile(const std::filesystem::path& path, OutputMode mode, OutputRule rule)
{
    descriptor_ = open_output(path, mode, rule, reason_);
    failed_ = descriptor_ < 0;
}

OutputFile::OutputFile(int descriptor) : descriptor_(descriptor), failed_(descriptor < 0)
{
    if (failed_) {
        reason_ = "cannot be started";
    } else {
        ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
    }
}

OutputFile::~OutputFile()
{
    close();
}

bool OutputFile::write(std::string_view bytes)
{
    if (failed_) {
        return false;
    }
    // An empty write succeeds and leaves the file usable.
    failed_ = !write_all(descriptor_, bytes, reason_);
    return !failed_;
}

bool OutputFile::close()
{
    if (descriptor_ >= 0) {
        // A close that fails (a full disk on a network file system, a quota)
        // may have lost what was written.
        if (::close(descriptor_) != 0 && !failed_) {
            // An earlier failure keeps its own reason, since only the first one is told.
            failed_ = true;
            reason_ = system_reason(errno);
        }
        // Lets the destructor call close again after an explicit close without closing a number
        // that may by then belong to another file.
        descriptor_ = -1;
    }
    return !failed_;
}

std::filesystem::path first_free_numbered_file(const std::filesystem::path& folder,
                                               std::string_view stem, std::string_view suffix)
{
    for (int number = 1; number <= kMaxNumberedFiles; ++number) {
        char digits[16] = {};
        // Three digits at least, so 7 with stem "SCREEN" and suffix ".png" gives "SCREEN-007.png".
        std::snprintf(digits, sizeof digits, "-%03d", number);
        std::filesystem::path candidate =
            folder / (std::string(stem) + digits + std::string(suffix));
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    return {};
}

bool write_output_file(const std::filesystem::path& path, std::string_view bytes,
                       std::string& reason)
{
    OutputFile file(path, OutputMode::replace);
    // The result can be ignored here because the failure is kept and close returns it.
    file.write(bytes);
    const bool written = file.close();
    reason = file.reason();
    return written;
}

}  // namespace verimont::platform
