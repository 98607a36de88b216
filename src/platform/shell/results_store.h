// The results kept: each timed test's results record, the first time its
// score report is computed, as a new file of the results folder
// (results_file.h), named by its date, time and data set.
#pragma once

#include <filesystem>
#include <string>

#include "platform/program_events.h"
#include "platform/shell/results_file.h"

namespace verimont::platform {

class ResultsStore : public ProgramEvents
{
  public:
    ResultsStore(std::filesystem::path folder, double time_factor);

    // A timed section set up: an attempt whose results are still to keep.
    void section_set_up(int section, SectionUse use) override;
    // Kept once per attempt; the report chosen again keeps nothing more.
    void results_computed(const ResultsRecord& record) override;

    // While a resumed session replays its journal, what it computes again was
    // kept by the session itself: the store follows the attempts and writes
    // nothing until the session goes live.
    void set_writing(bool writing) { writing_ = writing; }

  private:
    std::filesystem::path folder_;
    double time_factor_ = 1.0;
    bool attempt_unkept_ = false;
    bool writing_ = true;
};

// Writes `text` as a new file `folder/stem.json` (or stem-2.json, ... when
// that exists), created with the user's permissions alone and never through
// a link. The path written; empty, with `error` set, when it cannot be.
std::filesystem::path write_new_results_file(const std::filesystem::path& folder,
                                             const std::string& stem, const std::string& text,
                                             std::string& error);

}  // namespace verimont::platform
