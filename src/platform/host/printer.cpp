/*
 * Sends printed output to a file or to the system printer through one job stream. The first write
 * opens the stream, and later writes go on in it until the job is ended. Text pages and pictures
 * end a running job first, so that they do not mix with device output.
 */
#include "platform/host/printer.h"

#include <string>
#include <system_error>

#include "platform/host/png_file.h"
#include "platform/host/system_printer.h"
#include "platform/pc/render.h"

namespace verimont::platform {
namespace {

constexpr int kMaxPictureFiles = 999;

// The first free name STEM-NNN.png beside the printer file.
std::filesystem::path next_picture_path(const std::filesystem::path& printer_file)
{
    // For PRINTER.TXT the names are PRINTER-001.png, PRINTER-002.png and so on.
    const std::filesystem::path folder = printer_file.parent_path();
    const std::string stem = printer_file.stem().string();
    for (int number = 1; number <= kMaxPictureFiles; ++number) {
        char suffix[16] = {};
        std::snprintf(suffix, sizeof suffix, "-%03d.png", number);
        std::filesystem::path candidate = folder / (stem + suffix);
        std::error_code error;
        // With an error code exists does not throw; a check that fails gives false, so that name
        // is taken as free.
        if (!std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    // With 001 to 999 all taken, the last name is used again and its picture is replaced.
    return folder / (stem + "-999.png");
}

}  // namespace

PrinterTarget default_printer(const std::filesystem::path& data_folder)
{
    if (system_printer_exists()) {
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
    if (job_ == nullptr) {
        if (target_.kind == PrinterKind::file) {
            job_ = std::fopen(target_.file.c_str(), "ab");
            job_is_pipe_ = false;
        } else {
            job_ = open_system_print_job();
            job_is_pipe_ = true;
        }
    }
    // When the opening failed, job_ stays null and the next write tries again. The stream is
    // buffered, so true means that the bytes were accepted, not that they have reached their
    // target.
    const bool written =
        job_ != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), job_) == bytes.size();
    if (!written) {
        report_lost_output();
    }
    return written;
}

void Printer::report_lost_output()
{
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
    // A stream from popen has to be closed with pclose, not fclose, hence the flag set at the
    // opening.
    if (job_is_pipe_) {
        close_system_print_job(job_);
    } else {
        std::fclose(job_);
    }
    // Null means that no job is open: a second end_job does nothing, and the next write starts a
    // new job.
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
        print_picture_on_system_printer(picture);
        return;
    }
    const std::filesystem::path path = next_picture_path(target_.file);
    // The picture comes first, so that the printer file does not name one that failed. The form
    // feed ends the page.
    if (write_png(picture, path)) {
        write("Screen picture: " + path.filename().string() + "\n\f");
    } else {
        report_lost_output();
    }
    end_job();
}

}  // namespace verimont::platform
