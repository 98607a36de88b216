/*
 * Carries printed text and pictures to a file or to the system printer, holding the open job in
 * file_job_ or system_job_ according to the target's kind. write opens the job it needs, and
 * end_job closes whichever is open and checks that the output was taken. Whole-page prints call
 * end_job before and after their own output, so they never share a job with device output.
 */
#include "platform/host/printer.h"

#include <string>
#include <system_error>

#include "platform/host/notes.h"
#include "platform/host/png_file.h"
#include "platform/host/system_printer.h"
#include "platform/pc/render.h"

namespace verimont::platform {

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

bool Printer::open_job()
{
    // A file job that could not be opened also counts as present here; job_failed_ is what makes
    // write refuse it. A system job that could not start leaves a null pointer, so the next write
    // tries again.
    if (file_job_ != nullptr || system_job_ != nullptr) {
        return true;
    }
    job_failed_ = false;
    if (target_.kind == PrinterKind::system) {
        system_job_ = open_system_print_job();
        if (system_job_ == nullptr) {
            report_lost_output("cannot be reached");
        }
        return system_job_ != nullptr;
    }
    file_job_ =
        std::make_unique<OutputFile>(target_.file, OutputMode::append,
                                     target_.named ? OutputRule::named : OutputRule::data_file);
    if (!file_job_->is_open()) {
        report_lost_output(file_job_->reason());
    }
    return file_job_->is_open();
}

bool Printer::write(std::string_view bytes)
{
    if (!open_job() || job_failed_) {
        return false;
    }
    if (file_job_ != nullptr) {
        job_failed_ = !file_job_->write(bytes);
        if (job_failed_) {
            report_lost_output(file_job_->reason());
        }
    } else {
        // The stream may only buffer these bytes, so a full count does not yet show that the
        // printer took them; end_job finds that out.
        job_failed_ = std::fwrite(bytes.data(), 1, bytes.size(), system_job_) != bytes.size();
        if (job_failed_) {
            report_lost_output("cannot take the output");
        }
    }
    return !job_failed_;
}

void Printer::report_lost_output(const std::string& reason)
{
    // Set before the early return, so that a job fails even when an earlier loss has already been
    // noted.
    job_failed_ = true;
    if (reported_lost_output_) {
        return;
    }
    reported_lost_output_ = true;
    if (target_.kind == PrinterKind::file) {
        note(target_.file.string() + ": cannot be written (" + reason +
             "); printed output is lost");
    } else {
        note("the system printer " + reason + "; printed output is lost");
    }
}

void Printer::end_job()
{
    if (file_job_ != nullptr) {
        if (!file_job_->close() && !job_failed_) {
            report_lost_output(file_job_->reason());
        }
        file_job_.reset();
    }
    if (system_job_ != nullptr) {
        // Flushed apart from the close, to catch a failure of bytes still buffered. The close
        // stands first in the condition below so that it runs after a failed flush too.
        const bool flushed = std::fflush(system_job_) == 0;
        if (!close_system_print_job(system_job_) || !flushed) {
            report_lost_output("did not take the job");
        }
        system_job_ = nullptr;
    }
}

void Printer::print_text_page(std::string_view text)
{
    end_job();
    write(text);
    end_job();
}

void Printer::print_picture(const Picture& picture)
{
    // Ends any open device job first, so that the line about the picture starts a job of its own.
    end_job();
    if (target_.kind == PrinterKind::system) {
        print_picture_on_system_printer(picture);
        return;
    }
    // A printer file OUT.TXT has the stem OUT, so its pictures are numbered from OUT-001.png in
    // the same folder.
    const std::string stem = target_.file.stem().string();
    const std::filesystem::path path =
        first_free_numbered_file(target_.file.parent_path(), stem, ".png");
    if (path.empty()) {
        // Kept as they are rather than written over: the pictures are the
        // user's print-outs.
        if (!reported_pictures_full_) {
            reported_pictures_full_ = true;
            note(stem + "-001.png to " + stem + "-" + std::to_string(kMaxNumberedFiles) +
                 ".png are all taken; further printed pictures are lost");
        }
        return;
    }
    std::string reason;
    if (write_png(picture, path, reason)) {
        write("Screen picture: " + path.filename().string() + "\n\f");
    } else {
        // The note itself names the printer's file, so the picture's name is put into the reason.
        report_lost_output(path.filename().string() + " " + reason);
    }
    end_job();
}

}  // namespace verimont::platform
