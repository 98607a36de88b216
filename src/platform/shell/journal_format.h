// Journals: the keys a session read and the clock reading at which each
// arrived, written as a key script, so that a journal replays as one:
//
//   # verimont journal 1
//   # data set /home/ann/tests/KW52
//   # started 2027-01-02T05:54:08.00
//   # time factor 1.5
//   WAIT 152cs "2"  # at 2027-01-02T05:54:09.52 screen 3fa2c1d04b5e6f70
//   ENTER  # at 2027-01-02T05:54:10.01 screen 00112233445566aa
//   # finished
//
// The time factor line is there where the session's timed sheets ran on
// extended time (--time-factor above 1): a resumed session goes on with it.
// One key a line: the time the program waited for it (WAIT, left out when
// none), the key, and in the comment the clock reading at its arrival and a
// digest of the screen it was typed at. A key the program found waiting at
// a keystroke check (typed ahead, which the program then discards) is
// written as a comment, "# ahead F1  # at ...": a resumed session gives it
// to that check again, and a key script's replay, whose keys are never
// waiting, goes without it as the program went without it. A session that ended normally ends
// with "# finished". Each record is written whole with its line end, so a
// last line without one is a record torn by a crash, and is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/edge/host.h"
#include "platform/pc/display.h"

namespace verimont::platform {

inline constexpr std::string_view kJournalFirstLine = "# verimont journal 1";
inline constexpr std::string_view kJournalFinishedLine = "# finished";
inline constexpr std::string_view kTypedAheadPrefix = "# ahead ";

struct JournalHeader
{
    std::string data_set;      // the data set's full path, without extension
    DateTime started;          // the clock reading when the session began
    double time_factor = 1.0;  // the timed sheets' clock ran this much slower
};

struct JournalRecord
{
    std::array<std::uint8_t, 2> key{};  // a byte, or 0 and an extended key's code
    std::size_t key_bytes = 1;
    std::int64_t wait_hundredths = 0;  // how long the program waited for it
    DateTime arrived;                  // the clock reading at its arrival
    std::uint64_t screen = 0;          // screen_digest() when it was read
    bool typed_ahead = false;          // found waiting at a keystroke check
};

struct Journal
{
    JournalHeader header;
    std::vector<JournalRecord> records;
    bool finished = false;
    std::size_t whole_bytes = 0;  // the text's whole lines; what follows is torn
    // Empty when the text is a journal; otherwise "LINE: what is wrong".
    std::string error;
};

std::string journal_header_text(const JournalHeader& header);
// One line, with its line end.
std::string journal_record_text(const JournalRecord& record);

Journal parse_journal(std::string_view text);

// A digest of everything the display shows, to tell whether a replay is
// where the recorded session was.
std::uint64_t screen_digest(const Display& display);

}  // namespace verimont::platform
