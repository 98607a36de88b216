// The host printer: where the printer device "PRN" and printed screens go.
// Either a file that output is appended to, or the system printer through
// the `lp` command (one print job per opening of the device and per screen).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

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
    // SCREEN-NNN.png after the printer file's stem) and a line in the file
    // that names it; on the system printer, the picture as a job.
    void print_picture(const Picture& picture);

    const PrinterTarget& target() const { return target_; }

  private:
    // Says once on standard error that printed output is being lost.
    void report_lost_output();

    PrinterTarget target_;
    std::FILE* job_ = nullptr;
    bool job_is_pipe_ = false;
    bool reported_lost_output_ = false;
};

}  // namespace verimont::platform
