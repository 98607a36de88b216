/*
 * Turns a kept attempt into indented JSON text and back, and derives a file name stem from it.
 * results_json and parse_results_json must agree on key names and on array order, since the reader
 * takes sections and areas by position and ignores the numerals and area names stored with them.
 * Reading goes in stages, from syntax through schema and version to the contents, and a refusal
 * sets error and returns no attempt. iso_date_time serves both the "taken" field and the stem, so
 * a change to its format reaches both and must be matched in parse_date_time.
 */
#include "platform/shell/results_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace verimont::platform {
namespace {

using json = nlohmann::ordered_json;

// "1988-01-05T15:04:05"
std::string iso_date_time(const Date& date, const TimeOfDay& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    return text;
}

// Accepts the text only if all six numbers are read and nothing follows them. %n stores the
// characters consumed and does not count as a field: "1988-01-05T15:04:05" gives 6 fields and a
// count of 19, its full size, while a trailing "Z" makes the size 20 and is refused. On an early
// mismatch count stays 0.
bool parse_date_time(const std::string& text, Date& date, TimeOfDay& time)
{
    int count = 0;
    const int fields =
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &date.year, &date.month, &date.day,
                    &time.hour, &time.minute, &time.second, &count);
    return fields == 6 && static_cast<std::size_t>(count) == text.size();
}

}  // namespace

std::string results_json(const KeptAttempt& attempt)
{
    const ResultsRecord& record = attempt.record;
    json sections = json::array();
    for (int index = 0; index < kSections; ++index) {
        const SectionResult& section = record.sections[index];
        // The area follows from the section's position: index 3 is written as "IV" with area 1,
        // "Quantitative".
        sections.push_back({{"section", kSectionNumerals[index]},
                            {"area", kAreaNames[kSectionAreas[index]]},
                            {"responses", section.responses},
                            {"key", section.key},
                            {"right", section.right},
                            {"wrong", section.wrong},
                            {"omitted", section.omitted}});
    }
    json areas = json::array();
    for (int index = 0; index < kAreas; ++index) {
        const AreaResult& area = record.areas[index];
        areas.push_back({{"area", kAreaNames[index]},
                         {"raw_score", area.raw_score},
                         {"scaled_score", area.scaled_score},
                         {"percentile_rank", area.percentile_rank}});
    }
    json types = json::array();
    for (const QuestionTypeResult& type : record.question_types) {
        types.push_back({{"area", type.area},
                         {"type", type.name},
                         {"questions", type.questions},
                         {"right", type.right},
                         {"percentage", type.percentage},
                         {"judgement", type.judgement}});
    }
    // The ordered_json type keeps keys in the order of insertion, so the text starts with the
    // schema and version.
    const json document = {{"schema", kResultsSchema},
                           {"version", kResultsVersion},
                           {"taken", iso_date_time(record.date, record.time)},
                           {"data_set", record.data_set},
                           {"time_factor", attempt.time_factor},
                           {"sections", sections},
                           {"areas", areas},
                           {"question_types", types}};
    // Bytes that are not UTF-8 (a data set's name) are replaced, not refused.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<KeptAttempt> parse_results_json(std::string_view text, std::string& error)
{
    // With exceptions turned off here, malformed text comes back as a discarded value, which the
    // next test catches.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (document.value("schema", std::string()) != kResultsSchema) {
        error = "not a results document";
        return std::nullopt;
    }
    const json& version = document["version"];
    if (!version.is_number_integer() || version.get<int>() < 1 ||
        version.get<int>() > kResultsVersion) {
        error = "a results version this program does not read";
        return std::nullopt;
    }
    // A missing key or a value of the wrong type makes at() or get() throw, and the handler below
    // turns that into an error text. The half-filled attempt is local and is dropped with it.
    try {
        KeptAttempt attempt;
        ResultsRecord& record = attempt.record;
        if (!parse_date_time(document.at("taken").get<std::string>(), record.date, record.time)) {
            error = "\"taken\" is not a date and time YYYY-MM-DDTHH:MM:SS";
            return std::nullopt;
        }
        record.data_set = document.at("data_set").get<std::string>();
        attempt.time_factor = document.at("time_factor").get<double>();
        const json& sections = document.at("sections");
        const json& areas = document.at("areas");
        // The sizes are checked first because the loops below index the arrays by number, which
        // the library does not bounds-check on a const array.
        if (!sections.is_array() || sections.size() != kSections || !areas.is_array() ||
            areas.size() != kAreas) {
            error = "six sections and three areas expected";
            return std::nullopt;
        }
        for (int index = 0; index < kSections; ++index) {
            const json& from = sections[index];
            SectionResult& section = record.sections[index];
            section.responses = from.at("responses").get<std::string>();
            section.key = from.at("key").get<std::string>();
            section.right = from.at("right").get<int>();
            section.wrong = from.at("wrong").get<int>();
            section.omitted = from.at("omitted").get<int>();
        }
        for (int index = 0; index < kAreas; ++index) {
            const json& from = areas[index];
            AreaResult& area = record.areas[index];
            area.raw_score = from.at("raw_score").get<int>();
            area.scaled_score = from.at("scaled_score").get<std::string>();
            area.percentile_rank = from.at("percentile_rank").get<std::string>();
        }
        // Unlike sections and areas, this list may have any length, and its order is kept.
        for (const json& from : document.at("question_types")) {
            // The braces fill the entry by position: questions and right are both integers, so
            // swapping them would still compile.
            record.question_types.push_back(
                {from.at("area").get<std::string>(), from.at("type").get<std::string>(),
                 from.at("questions").get<int>(), from.at("right").get<int>(),
                 from.at("percentage").get<int>(), from.at("judgement").get<std::string>()});
        }
        return attempt;
    } catch (const json::exception& wrong) {
        error = wrong.what();
        return std::nullopt;
    }
}

std::string results_file_stem(const ResultsRecord& record)
{
    std::string stem = iso_date_time(record.date, record.time);
    for (char& c : stem) {
        if (c == ':') {
            c = '-';
        }
    }
    stem += '-';
    // Works byte by byte, so "A B.1" becomes "A_B_1" and a character of two UTF-8 bytes becomes
    // two underscores. Different data sets can therefore share a stem, and the stem alone does not
    // make a file name unique.
    for (const char c : record.data_set) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        stem += plain ? c : '_';
    }
    return stem;
}

}  // namespace verimont::platform
