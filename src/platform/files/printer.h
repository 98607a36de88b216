// The host printer: where the printer device "PRN" and printed screens go.
// Either a file that output is appended to, or the system printer through
// the `lp` command (one print job per opening of the device and per screen).
// Every write and every job's end are checked; lost output is said once on
// standard error.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/output_file.h"

namespace verimont::platform {

struct Picture;

enum class PrinterKind
{
    file,
    system
};

struct PrinterTarget
{
    PrinterKind kind = PrinterKind::file;
    std::filesystem::path file;  // for PrinterKind::file
    // The file was named on the command line: it is written as named, a
    // device or a named pipe too (output_file.h). The file in the data
    // folder is written only as a regular file, never through a link.
    bool named = false;
};

// The system printer where an `lp` command exists, else PRINTER.TXT in the
// data folder.
PrinterTarget default_printer(const std::filesystem::path& data_folder);

class Printer
{
  public:
    explicit Printer(PrinterTarget target);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Device output ("PRN"): appended to the current job, which starts with
    // the first write and ends with end_job.
    bool write(std::string_view bytes);
    void end_job();

    // A printed text screen as one job of its own.
    void print_text_page(std::string_view text);
    // A printed graphics screen: a PNG beside the printer file (named
    // STEM-NNN.png after the printer file's stem, the first free name) and a
    // line in the file that names it; on the system printer, the picture as
    // a job. Once all 999 names are taken, a picture is lost, said once.
    void print_picture(const Picture& picture);

    const PrinterTarget& target() const { return target_; }

  private:
    bool open_job();
    // Says once on standard error that printed output is being lost, and
    // why: the printer's file, or `file` (a printed picture), cannot be written.
    void report_lost_output(const std::string& reason, const std::filesystem::path& file = {});

    PrinterTarget target_;
    // The job being written: the printer's file, or the pipe into `lp`.
    std::unique_ptr<OutputFile> job_;
    pid_t lp_ = -1;            // the `lp` of a system printer's job
    bool job_failed_ = false;  // the current job's output is lost
    bool reported_lost_output_ = false;
    bool reported_pictures_full_ = false;
};

}  // namespace verimont::platform
