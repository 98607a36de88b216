/*
 * Writes an attempt's results to a new file once a timed section has been set up and the results
 * are computed. attempt_unkept_ links the two events: section_set_up raises it, and the first
 * results_computed lowers it and hands the JSON text to write_new_results_file. A failure there
 * ends in a note, not an exception.
 */
#include "platform/shell/results_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/edge/notes.h"
#include "platform/files/output_file.h"

namespace verimont::platform {
namespace {

// Names tried before giving up: stem.json, stem-2.json, ...
constexpr int kNamesTried = 100;

}  // namespace

ResultsStore::ResultsStore(std::filesystem::path folder, double time_factor)
    : folder_(std::move(folder)), time_factor_(time_factor)
{
}

void ResultsStore::section_set_up(int /*section*/, SectionUse use)
{
    if (use == SectionUse::timed) {
        attempt_unkept_ = true;
    }
}

void ResultsStore::results_computed(const ResultsRecord& record)
{
    if (!attempt_unkept_) {
        return;
    }
    // Cleared before writing_ is tested, so an attempt computed during a replay counts as kept and
    // is not written again after the session goes live.
    attempt_unkept_ = false;
    if (!writing_) {
        return;
    }
    std::string error;
    const std::string text = results_json({record, time_factor_});
    if (write_new_results_file(folder_, results_file_stem(record), text, error).empty()) {
        note("the results are not kept: " + error);
    }
}

std::filesystem::path write_new_results_file(const std::filesystem::path& folder,
                                             const std::string& stem, const std::string& text,
                                             std::string& error)
{
    for (int attempt = 1; attempt <= kNamesTried; ++attempt) {
        const std::string name =
            stem + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + ".json";
        const std::filesystem::path path = folder / name;
        // O_EXCL makes the existence check and the creation one step, so an existing file is not
        // overwritten. Only EEXIST moves on to the next name, such as stem-2.json; other errors
        // end the search.
        const int descriptor =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno == EEXIST) {
            continue;
        }
        if (descriptor < 0) {
            error = path.string() + ": " + std::strerror(errno);
            return {};
        }
        std::string reason;
        const bool written = write_all(descriptor, text, reason);
        // Closed even after a failed write, and checked because close can report a late write
        // error. Either failure removes the partial file.
        const bool closed = ::close(descriptor) == 0;
        if (!written || !closed) {
            error = path.string() + ": " + (written ? std::string(std::strerror(errno)) : reason);
            ::unlink(path.c_str());
            return {};
        }
        return path;
    }
    error = (folder / (stem + ".json")).string() + ": too many files of that name";
    return {};
}

}  // namespace verimont::platform
