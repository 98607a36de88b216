// Writes a session's journal (journal_format.h): as each key arrives, one
// record with the time the program waited for it, the clock's reading and
// the screen it was typed at, written to the file at once.
//
// It sees the keys as a trace does, through the emulated PC's observer: the
// read begins (before_key_read), the key's bytes come ("key N" events).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/edge/host.h"
#include "platform/pc/display.h"
#include "platform/shell/journal_file.h"
#include "platform/shell/journal_format.h"

namespace verimont::platform {

class JournalWriter : public Observer
{
  public:
    // Makes the file when the first record is due, so that a session that
    // reads no key leaves every journal as it was.
    using OpenFile = std::function<std::unique_ptr<JournalFile>(std::string& error)>;

    // `header` is written first unless the file continues a journal. The
    // clock and the display must outlive the writer.
    JournalWriter(std::string what, std::optional<JournalHeader> header, Clock& clock,
                  const Display& display, OpenFile open);

    // Records are written only while on (a resumed session's replay is not
    // written again).
    void set_writing(bool writing) { writing_ = writing; }
    // The session ended normally: "# finished", where the journal was begun.
    void finish();

    void before_key_read() override;
    void before_mode_set() override {}
    void keystroke_checked(bool waiting) override { key_waiting_ = waiting; }
    void event(std::string_view line) override;

  private:
    void write(std::string_view text);

    std::string what_;  // for messages: "the journal PATH", "the recording PATH"
    std::optional<JournalHeader> header_;
    Clock& clock_;
    const Display& display_;
    OpenFile open_;
    std::unique_ptr<JournalFile> file_;
    bool writing_ = true;
    bool failed_ = false;
    JournalRecord pending_;  // the key being read
    std::size_t pending_bytes_ = 0;
    DateTime read_started_{};
    bool key_waiting_ = false;  // at the last keystroke check
};

}  // namespace verimont::platform
