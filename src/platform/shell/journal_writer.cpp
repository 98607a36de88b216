#include "platform/shell/journal_writer.h"

#include <algorithm>
#include <charconv>

#include "platform/edge/clocks.h"
#include "platform/edge/notes.h"

namespace verimont::platform {

JournalWriter::JournalWriter(std::string what, std::optional<JournalHeader> header, Clock& clock,
                             const Display& display, OpenFile open)
    : what_(std::move(what)),
      header_(std::move(header)),
      clock_(clock),
      display_(display),
      open_(std::move(open))
{
}

void JournalWriter::finish()
{
    // A session that read no key keeps no journal; a resumed one (no header:
    // it goes on with a journal there) whose replay read the last key, the
    // one that ended it, finishes its journal all the same.
    if (file_ != nullptr || !header_) {
        write(std::string(kJournalFinishedLine) + "\n");
    }
}

void JournalWriter::before_key_read()
{
    read_started_ = clock_.now();
    pending_ = JournalRecord{};
    pending_bytes_ = 0;
    pending_.typed_ahead = key_waiting_;
    key_waiting_ = false;
    // Taken while a replay is not written too: the first live key's read
    // begins before the replay gives way.
    pending_.screen = screen_digest(display_);
}

void JournalWriter::event(std::string_view line)
{
    constexpr std::string_view kKey = "key ";
    if (line.substr(0, kKey.size()) != kKey || pending_bytes_ >= pending_.key.size()) {
        return;
    }
    int byte = 0;
    const std::string_view number = line.substr(kKey.size());
    std::from_chars(number.data(), number.data() + number.size(), byte);
    if (pending_bytes_ == 0) {
        pending_.arrived = clock_.now();
        pending_.wait_hundredths =
            std::max<std::int64_t>(0, hundredths_between(read_started_, pending_.arrived));
    }
    pending_.key[pending_bytes_++] = static_cast<std::uint8_t>(byte);
    if (pending_.key[0] == 0 && pending_bytes_ == 1) {
        return;  // the extended key's code comes next
    }
    pending_.key_bytes = pending_bytes_;
    if (writing_) {
        write(journal_record_text(pending_));
    }
    // A key read again without a read begun (never so) is not recorded twice.
    pending_bytes_ = pending_.key.size();
}

void JournalWriter::write(std::string_view text)
{
    if (failed_) {
        return;
    }
    std::string error;
    if (file_ == nullptr) {
        file_ = open_(error);
        if (file_ != nullptr && header_) {
            file_->append(journal_header_text(*header_), error);
        }
    }
    if (file_ == nullptr || !error.empty() || !file_->append(text, error)) {
        note(what_ + " cannot be written (" + error + "): the session goes on without it");
        failed_ = true;
        file_.reset();
    }
}

}  // namespace verimont::platform
