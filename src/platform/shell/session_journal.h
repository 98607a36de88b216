// What a session finds of its data set's journal before it starts: a
// session to resume, an unfinished one to mention, or an odd journal to
// set aside (kept as .old). Says on standard error what it found and what
// becomes of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/shell/command_line.h"
#include "platform/shell/journal_format.h"

namespace verimont::platform {

struct JournalPlan
{
    // The data set's journal; empty: none is kept (--no-journal, --keys,
    // --run, no data set, no state folder).
    std::optional<std::filesystem::path> path;
    // --resume: the unfinished session to replay first.
    std::optional<Journal> resume;
    // For the window's title: "an unfinished session from ...".
    std::string title_note;
};

// For --resume without a BASENAME, the data set of the latest unfinished
// session goes into `options`. `error` is set only where the run cannot go
// on (--resume with nothing to resume and no data set named).
JournalPlan plan_journal(Options& options, std::string& error);

}  // namespace verimont::platform
