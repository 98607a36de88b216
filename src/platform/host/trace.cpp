/*
 * Records a run in one folder as numbered screen dumps and a log, where each line starts with the
 * number of the latest dump.
 */
#include "platform/host/trace.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/host/screen_dump.h"

namespace verimont::platform {
namespace {

std::string four_digits(int number)
{
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

}  // namespace

Trace::Trace(std::filesystem::path folder, const Display& display)
    : folder_(std::move(folder)), display_(display)
{
    std::error_code failure;
    // The error code only keeps this from throwing; a folder that cannot be made shows when the
    // log does not open.
    std::filesystem::create_directories(folder_, failure);
    log_.open(folder_ / "events.log", std::ios::binary | std::ios::trunc);
    if (!log_) {
        error_ = "cannot write the trace " + (folder_ / "events.log").string();
    }
}

void Trace::before_key_read()
{
    snapshot();
}

void Trace::before_mode_set()
{
    snapshot();
}

void Trace::event(std::string_view line)
{
    // Events before the first snapshot carry 0000.
    log_ << four_digits(snapshots_) << ' ' << line << '\n';
    log_.flush();
}

void Trace::snapshot()
{
    // Counted before the writing, so the first dump is 0001 and a failed one still uses up its
    // number.
    ++snapshots_;
    std::filesystem::path prefix = folder_ / four_digits(snapshots_);
    // The dump stands first in the test, so it is tried every time; only the message is limited to
    // one.
    if (!write_screen_dump(display_, prefix) && !snapshot_failed_) {
        snapshot_failed_ = true;
        std::fprintf(stderr, "verimont: cannot write the trace snapshot %s\n", prefix.c_str());
    }
}

}  // namespace verimont::platform
