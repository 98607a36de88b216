/*
 * Sends printer output either to a file it appends to or into a running `lp`, one job at a time.
 * write opens a job on demand, print_text_page and print_picture end whatever job is open before
 * starting their own, and the destructor ends the last. Failures meet in report_lost_output, which
 * marks the job as failed and notes the loss once in the object's life.
 */
#include "platform/files/printer.h"

#include <string>
#include <system_error>

#include "platform/edge/notes.h"
#include "platform/files/png_file.h"
#include "platform/files/system_printer.h"
#include "platform/pc/render.h"

namespace verimont::platform {

PrinterTarget default_printer(const std::filesystem::path& data_folder)
{
    if (system_printer_exists()) {
        return {PrinterKind::system, {}};
    }
    // named stays false here, so open_job opens PRINTER.TXT under OutputRule::data_file.
    return {PrinterKind::file, data_folder / "PRINTER.TXT"};
}

Printer::Printer(PrinterTarget target) : target_(std::move(target)) {}

Printer::~Printer()
{
    end_job();
}

bool Printer::open_job()
{
    // A job that failed to open is kept too, so later writes return false without another try
    // until end_job drops it.
    if (job_ != nullptr) {
        return job_->is_open();
    }
    // Cleared for each job, as report_lost_output also sets it with no job open, for instance
    // after a failed picture.
    job_failed_ = false;
    if (target_.kind == PrinterKind::system) {
        const SystemPrintJob job = open_system_print_job();
        job_ = std::make_unique<OutputFile>(job.input);
        lp_ = job.child;
    } else {
        job_ =
            std::make_unique<OutputFile>(target_.file, OutputMode::append,
                                         target_.named ? OutputRule::named : OutputRule::data_file);
    }
    if (!job_->is_open()) {
        report_lost_output(job_->reason());
    }
    return job_->is_open();
}

bool Printer::write(std::string_view bytes)
{
    if (!open_job() || job_failed_) {
        return false;
    }
    job_failed_ = !job_->write(bytes);
    if (job_failed_) {
        report_lost_output(job_->reason());
    }
    return !job_failed_;
}

void Printer::report_lost_output(const std::string& reason, const std::filesystem::path& file)
{
    job_failed_ = true;
    if (reported_lost_output_) {
        return;
    }
    reported_lost_output_ = true;
    if (target_.kind == PrinterKind::file) {
        note((file.empty() ? target_.file : file).string() + ": cannot be written (" + reason +
             "); printed output is lost");
    } else {
        note("the system printer (lp): " + reason + "; printed output is lost");
    }
}

void Printer::end_job()
{
    if (job_ == nullptr) {
        return;
    }
    // report_lost_output sets job_failed_, so a failed close also silences the check of `lp`
    // below.
    if (!job_->close() && !job_failed_) {
        report_lost_output(job_->reason());
    }
    // Let go before the wait: `lp` reads its input to the end and would keep waiting on an open
    // pipe.
    job_.reset();
    if (lp_ >= 0) {
        if (!finish_system_print_job({-1, lp_}) && !job_failed_) {
            report_lost_output("did not take the job");
        }
        lp_ = -1;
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
    end_job();
    if (target_.kind == PrinterKind::system) {
        if (const std::string reason = print_picture_on_system_printer(picture); !reason.empty()) {
            report_lost_output(reason);
        }
        return;
    }
    // For /data/PRINTER.TXT the stem is PRINTER, and the pictures go into /data from
    // PRINTER-001.png on.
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
        // Written only after the PNG succeeds, so the file names no picture that was lost.
        write("Screen picture: " + path.filename().string() + "\n\f");
    } else {
        report_lost_output(reason, path);
    }
    end_job();
}

}  // namespace verimont::platform
