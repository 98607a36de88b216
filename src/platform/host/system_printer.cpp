/*
 * Prints by handing work to the `lp` command, either through a stream the caller fills or through
 * a temporary PNG holding one picture. The caller owns the stream between opening and closing it,
 * and learns only at the close whether the job was taken. The picture route gives its caller no
 * result.
 */
#include "platform/host/system_printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host/png_file.h"
#include "platform/pc/render.h"

extern char** environ;

namespace verimont::platform {
namespace {

// Runs `lp -s FILE` (no shell) and waits for it.
void print_file_with_lp(const std::filesystem::path& file)
{
    std::string program = "lp";
    std::string quiet = "-s";
    std::string name = file.string();
    char* arguments[] = {program.data(), quiet.data(), name.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "lp", nullptr, nullptr, arguments, environ) == 0) {
        int status = 0;
        // The caller unlinks the file as soon as this returns, so `lp` must have ended first;
        // waiting also reaps the child.
        waitpid(child, &status, 0);
    }
}

}  // namespace

bool system_printer_exists()
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty() && access((std::filesystem::path(folder) / "lp").c_str(), X_OK) == 0) {
            return true;
        }
        // With "/usr/bin:/bin" the rest is "/bin"; after the last folder it is empty, which ends
        // the loop.
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    }
    return false;
}

std::FILE* open_system_print_job()
{
    return popen("lp -s", "w");
}

bool close_system_print_job(std::FILE* job)
{
    const int status = pclose(job);
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void print_picture_on_system_printer(const Picture& picture)
{
    char name[] = "/tmp/verimont-screen-XXXXXX.png";
    // The 4 is the length of ".png", which mkstemps keeps behind the replaced XXXXXX.
    const int descriptor = mkstemps(name, 4);
    if (descriptor < 0) {
        return;
    }
    close(descriptor);
    std::string reason;
    if (write_png(picture, name, reason)) {
        print_file_with_lp(name);
    }
    unlink(name);
}

}  // namespace verimont::platform
