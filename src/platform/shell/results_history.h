// The history of the kept attempts: the results folder's documents read
// back, oldest first, as a table for people (the three scaled scores and
// percentile ranks, and the change of each scaled score from the attempt
// before) or as CSV for a spreadsheet (one row per attempt and section).
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/results_file.h"

namespace verimont::platform {

// Every attempt kept in `folder` (of the data set `data_set` alone, compared
// as DOS compares names, when it is not empty), oldest first. A file that
// is not a results document is left out and named in `warnings`.
std::vector<KeptAttempt> read_history(const std::filesystem::path& folder,
                                      std::string_view data_set,
                                      std::vector<std::string>& warnings);

// The attempts in the order given; each numbered, and compared with the one
// before, among those of its own data set. The table has one part per data
// set, under its name where there are several.
std::string history_table(std::span<const KeptAttempt> attempts);
std::string history_csv(std::span<const KeptAttempt> attempts);

}  // namespace verimont::platform
