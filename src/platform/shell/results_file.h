// One attempt of the timed test as it is kept: a JSON document of the
// results record (platform/program_events.h) and the time factor it was
// taken at, in a versioned schema that the README describes. The same text
// is a file of the results folder and, in the web page, an entry of the
// page's storage.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/program_events.h"

namespace verimont::platform {

// The schema's name and version: a reader takes every document of this name
// whose version it knows, and refuses a newer one.
inline constexpr std::string_view kResultsSchema = "verimont-results";
inline constexpr int kResultsVersion = 1;

struct KeptAttempt
{
    ResultsRecord record;
    double time_factor = 1.0;  // the program's clock ran this much slower on the sheets
};

// The attempt as a JSON document (indented, ending with a line feed).
std::string results_json(const KeptAttempt& attempt);

// The attempt that `text` holds; empty, with `error` set, when it is not a
// results document of a version this program reads.
std::optional<KeptAttempt> parse_results_json(std::string_view text, std::string& error);

// "1988-01-05T15-04-05-KW52": the attempt's date, time and data set, as the
// name of its file (without ".json"), of characters any file system takes.
std::string results_file_stem(const ResultsRecord& record);

// The sections' Roman numerals and their areas; the areas' names.
inline constexpr const char* kSectionNumerals[kSections] = {"I", "II", "III", "IV", "V", "VI"};
inline constexpr const char* kAreaNames[kAreas] = {"Verbal", "Quantitative", "Analytical"};
// The area of each section, in the order of the record.
inline constexpr int kSectionAreas[kSections] = {0, 0, 1, 1, 2, 2};

}  // namespace verimont::platform
