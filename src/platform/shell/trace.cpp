/*
 * Writes numbered screen dumps and an event log into one folder. snapshots_ ties them together: a
 * snapshot raises it, and events logged afterwards carry that number until the next one.
 */
#include "platform/shell/trace.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/edge/notes.h"
#include "platform/shell/screen_dump.h"

namespace verimont::platform {
namespace {

// Pads to at least four digits: 7 gives "0007", while 12345 stays whole.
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
    // The failure is not looked at, because opening events.log in a missing folder fails as well
    // and sets error_.
    std::filesystem::create_directories(folder_, failure);
    log_ = std::make_unique<OutputFile>(folder_ / "events.log", OutputMode::replace);
    if (!log_->is_open()) {
        error_ = "cannot write the trace " + (folder_ / "events.log").string() + " (" +
                 log_->reason() + ")";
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
    // Events before the first snapshot are marked 0000. After a failure later events are still
    // tried, but the note is not repeated.
    if (!log_->write(four_digits(snapshots_) + ' ' + std::string(line) + '\n') && !log_failed_) {
        log_failed_ = true;
        note("cannot write the trace " + (folder_ / "events.log").string() + " (" + log_->reason() +
             "); the rest of its events are lost");
    }
}

void Trace::snapshot()
{
    ++snapshots_;
    std::filesystem::path prefix = folder_ / four_digits(snapshots_);
    std::string reason;
    if (!write_screen_dump(display_, prefix, reason) && !snapshot_failed_) {
        snapshot_failed_ = true;
        note("cannot write the trace snapshot " + reason);
    }
}

}  // namespace verimont::platform
