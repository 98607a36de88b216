/*
 * Runs `lp` as a child process, fed either through a pipe or with the name of a temporary PNG.
 * Both ways start in start_lp and end in wait_for, which turns the child's exit into success or
 * refusal. For a piped job the caller holds the write end and must close it before
 * finish_system_print_job, or `lp` sees no end of input and the wait can run to its limit.
 */
#include "platform/files/system_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/edge/host_sleep.h"
#include "platform/files/output_file.h"
#include "platform/files/png_file.h"
#include "platform/pc/render.h"

extern char** environ;

namespace verimont::platform {
namespace {

// Starts `lp -s [FILE]` (no shell), its standard input `input` where that
// is not -1. SIGPIPE, which this program ignores, is as usual in `lp`.
pid_t start_lp(const char* file, int input)
{
    std::string program = "lp";
    std::string quiet = "-s";
    std::string name = file != nullptr ? file : "";
    char* arguments[] = {program.data(), quiet.data(), file != nullptr ? name.data() : nullptr,
                         nullptr};
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
    // An ignored signal stays ignored in a newly started program, so SIGPIPE has to be put back to
    // its default through the attributes.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    }
    pid_t child = -1;
    if (posix_spawnp(&child, "lp", &actions, &attributes, arguments, environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return child;
}

// Waits for `lp` to end, for at most kLongestWriteWait: false when it
// refused the job (ended otherwise than with status 0); one that takes
// longer is left to finish on its own and counts as taking it.
bool wait_for(pid_t child)
{
    constexpr std::chrono::milliseconds kStep{10};
    // Counts sleeps, not clock time: a limit of 5 seconds is 500 polls of 10 ms.
    for (auto waited = std::chrono::milliseconds{0}; waited < kLongestWriteWait; waited += kStep) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        // A result of 0 means still running, and EINTR is tried again; after another error there
        // is no exit status to wait for.
        if (ended < 0 && errno != EINTR) {
            return false;
        }
        host_sleep(kStep);
    }
    return true;
}

}  // namespace

bool system_printer_exists()
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    // For "/usr/bin::/bin" the folders are /usr/bin, an empty one that is skipped, and /bin; with
    // no further colon the rest becomes empty and ends the loop.
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty() && access((std::filesystem::path(folder) / "lp").c_str(), X_OK) == 0) {
            return true;
        }
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    }
    return false;
}

SystemPrintJob open_system_print_job()
{
    std::array<int, 2> pipe_ends{-1, -1};
    // Close-on-exec keeps the write end out of `lp`, which would otherwise hold its own input open
    // and never reach its end.
    if (::pipe2(pipe_ends.data(), O_CLOEXEC) != 0) {
        return {};
    }
    // The child has its own copy of the read end. This process drops its copy, so that writing
    // fails once `lp` is gone.
    const pid_t child = start_lp(nullptr, pipe_ends[0]);
    ::close(pipe_ends[0]);
    if (child < 0) {
        ::close(pipe_ends[1]);
        return {};
    }
    return {pipe_ends[1], child};
}

bool finish_system_print_job(const SystemPrintJob& job)
{
    // waitpid takes -1 as any child, so a job that never started is refused before the wait.
    return job.child >= 0 && wait_for(job.child);
}

std::string print_picture_on_system_printer(const Picture& picture)
{
    char name[] = "/tmp/verimont-screen-XXXXXX.png";
    // 4 is the length of ".png", which stays in place while the X's before it are replaced.
    const int descriptor = mkstemps(name, 4);
    if (descriptor < 0) {
        return std::string("no temporary file for the picture: ") + std::strerror(errno);
    }
    close(descriptor);
    std::string reason;
    if (!write_png(picture, name, reason)) {
        reason = "the picture cannot be written: " + reason;
    } else if (const pid_t child = start_lp(name, -1); child < 0) {
        reason = "cannot be started";
    } else if (!wait_for(child)) {
        reason = "did not take the job";
    }
    unlink(name);
    return reason;
}

}  // namespace verimont::platform
