/*
 * Decides, before a session starts, what becomes of the journal of its data set. plan_journal()
 * runs a chain of checks: is a journal kept at all, is the data set known, does another run hold
 * the file, does it read, is it of this data set, is it unfinished. The first check that settles
 * the matter returns the plan as filled in so far. The options are changed for --resume alone, so
 * the caller must go on with the changed ones.
 */
#include "platform/shell/session_journal.h"

#include <system_error>

#include "platform/edge/clocks.h"
#include "platform/edge/notes.h"
#include "platform/shell/journal_file.h"
#include "platform/shell/journal_format.h"
#include "platform/shell/state_folder.h"

namespace verimont::platform {
namespace {

// "2027-01-02 05:54"
std::string day_and_minute(const DateTime& moment)
{
    // The first 16 characters reach as far as the minutes; index 10 is the separator between date
    // and time, which becomes a space.
    std::string text = date_time_text(moment).substr(0, 16);
    text[10] = ' ';
    return text;
}

// A journal without keys has nothing to replay and does not count. Callers may therefore use
// records.back() after this test.
bool unfinished(const Journal& journal)
{
    return !journal.finished && !journal.records.empty();
}

// The data set of the unfinished session whose last key is the latest.
std::optional<std::filesystem::path> latest_unfinished(const std::filesystem::path& folder)
{
    std::optional<std::filesystem::path> latest;
    DateTime latest_key{};
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, and so no data set, rather than an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".keys") {
            continue;
        }
        const JournalRead read = read_journal(entry.path());
        if (!read.error.empty() || !read.journal || !unfinished(*read.journal)) {
            continue;
        }
        const DateTime last = read.journal->records.back().arrived;
        // Positive means that `last` is later: keys at 10:00 and 10:05 are 30000 hundredths apart,
        // so the second wins. On a tie the one found first stays.
        if (!latest || hundredths_between(latest_key, last) > 0) {
            latest = read.journal->header.data_set;
            latest_key = last;
        }
    }
    return latest;
}

// Sets the odd journal aside: nothing is lost, and this session starts
// afresh. The path for this session's journal; empty where the odd one
// cannot be moved.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path,
                                               const std::string& why)
{
    std::string error;
    if (!keep_as_old(path, error)) {
        note(why + "; it cannot be set aside (" + error + "): this session keeps no journal");
        // With no path the session writes no journal, so the odd file is not overwritten.
        return std::nullopt;
    }
    note(why + "; it is kept as " + old_journal_path(path).string() +
         ", and the session starts afresh");
    return path;
}

}  // namespace

JournalPlan plan_journal(Options& options, std::string& error)
{
    JournalPlan plan;
    const bool kept = !options.no_journal && !options.key_script && !options.run_file;
    if (!kept) {
        return plan;
    }
    std::string folder_error;
    const std::optional<std::filesystem::path> folder = make_state_folder("", folder_error);
    if (options.resume && !options.has_base_name) {
        const std::optional<std::filesystem::path> data_set =
            folder ? latest_unfinished(*folder) : std::nullopt;
        // A failed state folder also ends here, as it gives no data set. The name comes from a
        // file, so its length is checked before it goes into the options.
        if (!data_set || data_set->filename().string().size() > kMaxBaseNameCharacters) {
            error = "--resume: no unfinished session to resume";
            return plan;
        }
        options.has_base_name = true;
        // A data set /data/school/KIDS gives the base name KIDS and the data folder /data/school.
        options.base_name = data_set->filename().string();
        options.data_folder = data_set->parent_path();
    }
    if (!options.has_base_name) {
        return plan;
    }
    if (!folder) {
        note("no journal is kept: " + folder_error);
        return plan;
    }
    const std::string data_set = data_set_path(options.data_folder, options.base_name);
    const std::filesystem::path path = journal_path(*folder, data_set);
    if (journal_in_use(path)) {
        note("a session of " + options.base_name +
             " is open in another verimont: this one keeps no journal");
        return plan;
    }
    const JournalRead read = read_journal(path);
    // From here on the session keeps a journal, unless an odd one cannot be set aside. Earlier
    // returns leave the path empty.
    plan.path = path;
    if (!read.journal) {
        if (options.resume) {
            note("no unfinished session of " + options.base_name + " to resume: starting afresh");
        }
        return plan;
    }
    if (!read.error.empty()) {
        plan.path = set_aside(path, "the journal " + read.error);
        return plan;
    }
    const Journal& journal = *read.journal;
    if (journal.header.data_set != data_set) {
        plan.path = set_aside(path, "the journal " + path.string() + " is of another data set (" +
                                        journal.header.data_set + ")");
        return plan;
    }
    if (!unfinished(journal)) {
        if (options.resume) {
            note("no unfinished session of " + options.base_name + " to resume: starting afresh");
        }
        return plan;
    }
    if (options.resume) {
        // The replay's minutes are the session's own only on its own clock.
        if (journal.header.time_factor != options.time_factor) {
            note("the session goes on with the time factor it started with (" +
                 time_factor_text(journal.header.time_factor) + ")");
            // The session builds its extended clock from this: recorded with 1.5 and resumed with
            // 1.0, it runs at 1.5.
            options.time_factor = journal.header.time_factor;
        }
        plan.resume = journal;
        return plan;
    }
    const std::string when = day_and_minute(journal.header.started);
    // The old journal stays in place for now, so --resume still finds it. This session's first key
    // moves it to .old.
    note("an unfinished session of " + options.base_name + " from " + when +
         ": verimont --resume to go on");
    plan.title_note = "an unfinished session from " + when + ": verimont --resume to go on";
    return plan;
}

}  // namespace verimont::platform
