/*
 * Delivers printed output either to the lp command or to the end of a file, as the target's kind
 * says. Bytes passed to write go into one open job, which starts at the first write and lasts
 * until end_job or the destructor closes it. Pages and pictures are jobs of their own, so they
 * close whatever is open before they start.
 */
#include "platform/printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/png_file.h"
#include "platform/render.h"

extern char** environ;

namespace verimont::platform {
namespace {

constexpr int kMaxPictureFiles = 999;

// Tries each folder of PATH in turn, skipping empty entries. With "/usr/bin:/bin" the first pass
// tests /usr/bin/lp, the second /bin/lp, and the missing colon then empties the list and ends the
// loop.
bool lp_exists()
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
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

// Runs `lp -s FILE` (no shell) and waits for it.
void print_file_with_lp(const std::filesystem::path& file)
{
    std::string program = "lp";
    std::string quiet = "-s";
    std::string name = file.string();
    // The argument list must end in a null pointer, and the three strings must outlive the spawn
    // call because the list only points into them.
    char* arguments[] = {program.data(), quiet.data(), name.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "lp", nullptr, nullptr, arguments, environ) == 0) {
        int status = 0;
        // The caller deletes its temporary file as soon as this returns, so lp has to finish
        // first.
        waitpid(child, &status, 0);
    }
}

// The first free name STEM-NNN.png beside the printer file.
std::filesystem::path next_picture_path(const std::filesystem::path& printer_file)
{
    const std::filesystem::path folder = printer_file.parent_path();
    const std::string stem = printer_file.stem().string();
    for (int number = 1; number <= kMaxPictureFiles; ++number) {
        char suffix[16] = {};
        std::snprintf(suffix, sizeof suffix, "-%03d.png", number);
        std::filesystem::path candidate = folder / (stem + suffix);
        std::error_code error;
        // The overload with an error code does not throw; a failed check counts as a free name.
        if (!std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    // With all 999 names taken, the last one is given again.
    return folder / (stem + "-999.png");
}

}  // namespace

PrinterTarget default_printer(const std::filesystem::path& data_folder)
{
    if (lp_exists()) {
        return {PrinterKind::system, {}};
    }
    return {PrinterKind::file, data_folder / "PRINTER.TXT"};
}

Printer::Printer(PrinterTarget target) : target_(std::move(target)) {}

Printer::~Printer()
{
    end_job();
}

bool Printer::write(std::string_view bytes)
{
    // If opening fails, job_ stays null and the next write tries again.
    if (job_ == nullptr) {
        if (target_.kind == PrinterKind::file) {
            job_ = std::fopen(target_.file.c_str(), "ab");
            job_is_pipe_ = false;
        } else {
            job_ = popen("lp -s", "w");
            job_is_pipe_ = true;
        }
    }
    const bool written =
        job_ != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), job_) == bytes.size();
    if (!written) {
        report_lost_output();
    }
    return written;
}

void Printer::report_lost_output()
{
    // The message appears once in a Printer's life, however many writes fail.
    if (reported_lost_output_) {
        return;
    }
    reported_lost_output_ = true;
    if (target_.kind == PrinterKind::file) {
        std::fprintf(stderr, "verimont: %s: cannot be written; printed output is lost\n",
                     target_.file.c_str());
    } else {
        std::fprintf(stderr,
                     "verimont: the system printer cannot be reached; printed output is lost\n");
    }
}

void Printer::end_job()
{
    if (job_ == nullptr) {
        return;
    }
    // A stream from popen must be closed by pclose, which also waits for the command to end.
    if (job_is_pipe_) {
        pclose(job_);
    } else {
        std::fclose(job_);
    }
    job_ = nullptr;
}

void Printer::print_text_page(std::string_view text)
{
    end_job();
    write(text);
    end_job();
}

void Printer::print_picture(const Picture& picture)
{
    end_job();
    if (target_.kind == PrinterKind::system) {
        char name[] = "/tmp/verimont-screen-XXXXXX.png";
        // The 4 is the length of ".png", which mkstemps leaves in place while it fills in the X's
        // before it.
        const int descriptor = mkstemps(name, 4);
        if (descriptor < 0) {
            return;
        }
        close(descriptor);
        if (write_png(picture, name)) {
            print_file_with_lp(name);
        }
        unlink(name);
        return;
    }
    const std::filesystem::path path = next_picture_path(target_.file);
    if (write_png(picture, path)) {
        // The printer file receives a line naming the picture, and the form feed ends that page.
        write("Screen picture: " + path.filename().string() + "\n\f");
    } else {
        report_lost_output();
    }
    end_job();
}

}  // namespace verimont::platform
