#include "platform/shell/results_history.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <tuple>

#include "platform/files/whole_file.h"

namespace verimont::platform {
namespace {

bool same_dos_name(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return upper(x) == upper(y); });
}

// A score's text as a number: digits with blanks around them.
std::optional<int> score_number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The attempt of the same data set before `index`, if any.
const KeptAttempt* attempt_before(std::span<const KeptAttempt> attempts, std::size_t index)
{
    for (std::size_t before = index; before-- > 0;) {
        if (same_dos_name(attempts[before].record.data_set, attempts[index].record.data_set)) {
            return &attempts[before];
        }
    }
    return nullptr;
}

// The number of the attempt among those of its data set, from 1.
std::size_t attempt_number(std::span<const KeptAttempt> attempts, std::size_t index)
{
    std::size_t number = 1;
    for (const KeptAttempt* before = attempt_before(attempts, index); before != nullptr;
         before = attempt_before(attempts, static_cast<std::size_t>(before - attempts.data()))) {
        ++number;
    }
    return number;
}

// The change of the area's scaled score from the attempt before of the same
// data set: "+20", "-5", "0"; empty for the first attempt or a score that
// is not a number.
std::string change_text(std::span<const KeptAttempt> attempts, std::size_t index, int area)
{
    const KeptAttempt* previous = attempt_before(attempts, index);
    if (previous == nullptr) {
        return "";
    }
    const auto now = score_number(attempts[index].record.areas[area].scaled_score);
    const auto before = score_number(previous->record.areas[area].scaled_score);
    if (!now || !before) {
        return "";
    }
    const int change = *now - *before;
    return (change > 0 ? "+" : "") + std::to_string(change);
}

// "1988-01-05 15:04", or with its seconds "1988-01-05T15:04:05".
std::string taken_text(const ResultsRecord& record, char between, bool seconds)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d", record.date.year,
                  record.date.month, record.date.day, between, record.time.hour,
                  record.time.minute);
    std::string shown = text;
    if (seconds) {
        std::snprintf(text, sizeof text, ":%02d", record.time.second);
        shown += text;
    }
    return shown;
}

std::string factor_text(double factor)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

// Text read from a file, shown without control characters.
std::string shown(std::string_view text, std::size_t width)
{
    std::string plain;
    for (const char c : text.substr(0, width)) {
        plain += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
    }
    return plain;
}

// A CSV field: quoted where it holds a comma or a quote; a text from a file
// has its control bytes shown as '?' and, where a spreadsheet would take it
// for a formula, starts with '.
std::string csv_field(std::string_view text, bool from_file = true)
{
    std::string field;
    for (const char c : text) {
        // No control bytes from a file reach a terminal the CSV is shown on.
        field += from_file && (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    }
    if (from_file && !field.empty() &&
        std::string_view("=+-@").find(field[0]) != std::string_view::npos) {
        field.insert(0, "'");
    }
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The table of the attempts of one data set. The columns: "%3s  %-16s  %-6s"
// for the attempt, then per area "  %5s %4s %6s" (the scaled score, the
// percentile rank, the change).
std::string table_of_one_set(std::span<const KeptAttempt> attempts)
{
    char line[160];
    std::string table = std::string(29, ' ');
    for (const char* area : kAreaNames) {
        std::snprintf(line, sizeof line, "  %-17s", area);
        table += line;
    }
    while (table.back() == ' ') {
        table.pop_back();
    }
    std::snprintf(line, sizeof line, "\n%3s  %-16s  %-6s", "#", "Date", "Factor");
    table += line;
    for (int area = 0; area < kAreas; ++area) {
        std::snprintf(line, sizeof line, "  %5s %4s %6s", "Score", "Rank", "Change");
        table += line;
    }
    table += "\n";
    for (std::size_t index = 0; index < attempts.size(); ++index) {
        const ResultsRecord& record = attempts[index].record;
        std::snprintf(line, sizeof line, "%3zu  %-16s  x%-5s", index + 1,
                      taken_text(record, ' ', false).c_str(),
                      factor_text(attempts[index].time_factor).c_str());
        std::string row = line;
        for (int area = 0; area < kAreas; ++area) {
            std::snprintf(line, sizeof line, "  %5s %4s %6s",
                          shown(record.areas[area].scaled_score, 5).c_str(),
                          shown(record.areas[area].percentile_rank, 4).c_str(),
                          change_text(attempts, index, area).c_str());
            row += line;
        }
        while (!row.empty() && row.back() == ' ') {
            row.pop_back();
        }
        table += row + "\n";
    }
    return table;
}

}  // namespace

std::vector<KeptAttempt> read_history(const std::filesystem::path& folder,
                                      std::string_view data_set, std::vector<std::string>& warnings)
{
    struct Found
    {
        KeptAttempt attempt;
        std::string name;
    };
    std::vector<Found> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code not_regular;
        if (entry.path().extension() != ".json" || !entry.is_regular_file(not_regular)) {
            continue;
        }
        const WholeFile whole = read_whole_file(entry.path());
        std::string why = whole.error;
        std::optional<KeptAttempt> attempt;
        if (whole.text) {
            attempt = parse_results_json(*whole.text, why);
        }
        if (!attempt) {
            warnings.push_back(entry.path().string() + ": " + why);
            continue;
        }
        if (data_set.empty() || same_dos_name(attempt->record.data_set, data_set)) {
            found.push_back({std::move(*attempt), entry.path().filename().string()});
        }
    }
    // No folder yet: no attempt kept yet.
    if (error && error != std::errc::no_such_file_or_directory) {
        warnings.push_back(folder.string() + ": " + error.message());
    }
    const auto order = [](const Found& found) {
        const ResultsRecord& r = found.attempt.record;
        return std::tie(r.date.year, r.date.month, r.date.day, r.time.hour, r.time.minute,
                        r.time.second, found.name);
    };
    std::sort(found.begin(), found.end(),
              [&](const Found& a, const Found& b) { return order(a) < order(b); });
    std::vector<KeptAttempt> attempts;
    for (Found& one : found) {
        attempts.push_back(std::move(one.attempt));
    }
    return attempts;
}

std::string history_table(std::span<const KeptAttempt> attempts)
{
    // The data sets in the order of their first attempts: a table each, under
    // the set's name where there are several.
    std::vector<std::string> data_sets;
    for (const KeptAttempt& attempt : attempts) {
        if (std::none_of(data_sets.begin(), data_sets.end(), [&](const std::string& name) {
                return same_dos_name(name, attempt.record.data_set);
            })) {
            data_sets.push_back(attempt.record.data_set);
        }
    }
    std::string tables;
    for (const std::string& data_set : data_sets) {
        std::vector<KeptAttempt> of_set;
        for (const KeptAttempt& attempt : attempts) {
            if (same_dos_name(attempt.record.data_set, data_set)) {
                of_set.push_back(attempt);
            }
        }
        if (data_sets.size() > 1) {
            tables += (tables.empty() ? "" : "\n") + std::string("Data set ") +
                      shown(data_set, 64) + "\n";
        }
        tables += table_of_one_set(of_set);
    }
    return tables;
}

std::string history_csv(std::span<const KeptAttempt> attempts)
{
    std::string csv =
        "attempt,taken,data_set,time_factor,section,area,right,wrong,omitted,raw_score,"
        "scaled_score,percentile_rank,scaled_score_change\r\n";
    for (std::size_t index = 0; index < attempts.size(); ++index) {
        const ResultsRecord& record = attempts[index].record;
        for (int section = 0; section < kSections; ++section) {
            const SectionResult& counts = record.sections[section];
            const int area = kSectionAreas[section];
            const AreaResult& scores = record.areas[area];
            csv += std::to_string(attempt_number(attempts, index)) + "," +
                   taken_text(record, 'T', true) + "," + csv_field(record.data_set) + "," +
                   factor_text(attempts[index].time_factor) + "," + kSectionNumerals[section] +
                   "," + kAreaNames[area] + "," + std::to_string(counts.right) + "," +
                   std::to_string(counts.wrong) + "," + std::to_string(counts.omitted) + "," +
                   std::to_string(scores.raw_score) + "," + csv_field(scores.scaled_score) + "," +
                   csv_field(scores.percentile_rank) + "," +
                   csv_field(change_text(attempts, index, area), false) + "\r\n";
        }
    }
    return csv;
}

}  // namespace verimont::platform
