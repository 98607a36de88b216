// The results kept: a document read back as it was written, documents this
// program cannot read refused, files created new beside those of the same
// name and never through a link, and the extended-time clock.
#include <gtest/gtest.h>

#include <fstream>

#include "pc_fixture.h"
#include "platform/edge/clocks.h"
#include "platform/edge/extended_time_clock.h"
#include "platform/shell/results_file.h"
#include "platform/shell/results_history.h"
#include "platform/shell/results_store.h"

namespace verimont::platform {
namespace {

KeptAttempt sample_attempt()
{
    KeptAttempt attempt;
    attempt.time_factor = 1.5;
    ResultsRecord& record = attempt.record;
    record.date = {1991, 12, 31};
    record.time = {23, 59, 58, 99};
    record.data_set = "KW52";
    for (int index = 0; index < kSections; ++index) {
        record.sections[index] = {"AB D" + std::string(1, static_cast<char>('A' + index)), "ABCDE",
                                  index, 4 - index, 1};
    }
    record.areas[0] = {7, "310", "8"};
    record.areas[1] = {60, "800", "99"};
    record.areas[2] = {0, "200", "1"};
    record.question_types.push_back({"Verbal", "Antonyms", 22, 11, 50, "about"});
    return attempt;
}

TEST(ResultsDocument, ReadsBackWhatItWrote)
{
    const KeptAttempt written = sample_attempt();
    std::string error;
    const std::optional<KeptAttempt> read = parse_results_json(results_json(written), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->time_factor, 1.5);
    const ResultsRecord& record = read->record;
    EXPECT_EQ(record.date.year, 1991);
    EXPECT_EQ(record.time.second, 58);
    EXPECT_EQ(record.data_set, "KW52");
    for (int index = 0; index < kSections; ++index) {
        EXPECT_EQ(record.sections[index].responses, written.record.sections[index].responses);
        EXPECT_EQ(record.sections[index].right, index);
        EXPECT_EQ(record.sections[index].wrong, 4 - index);
    }
    EXPECT_EQ(record.areas[1].raw_score, 60);
    EXPECT_EQ(record.areas[1].scaled_score, "800");
    EXPECT_EQ(record.areas[2].percentile_rank, "1");
    ASSERT_EQ(record.question_types.size(), 1u);
    EXPECT_EQ(record.question_types[0].name, "Antonyms");
    EXPECT_EQ(record.question_types[0].judgement, "about");
    EXPECT_EQ(results_file_stem(record), "1991-12-31T23-59-58-KW52");
}

TEST(ResultsDocument, RefusesWhatItCannotRead)
{
    std::string document = results_json(sample_attempt());
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = document;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    for (const std::string& text :
         {std::string("[]"), std::string("{\"schema\": \"other\"}"), document.substr(0, 200),
          changed("\"version\": 1", "\"version\": 2"), changed("\"right\": 0", "\"right\": \"0\""),
          changed("1991-12-31T23:59:58", "31.12.1991"), changed("\"sections\"", "\"parts\"")}) {
        std::string error;
        EXPECT_FALSE(parse_results_json(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ResultsFiles, NewBesideTheSameNameAndNeverThroughALink)
{
    TemporaryFolder folder;
    const std::filesystem::path outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "kept";
    std::filesystem::create_symlink(outside, folder.path() / "attempt.json");
    std::string error;
    const auto first = write_new_results_file(folder.path(), "attempt", "one", error);
    const auto second = write_new_results_file(folder.path(), "attempt", "two", error);
    EXPECT_EQ(first.filename(), "attempt-2.json");
    EXPECT_EQ(second.filename(), "attempt-3.json");
    EXPECT_EQ(file_contents(outside), "kept");
    EXPECT_EQ(file_contents(second), "two");
    EXPECT_EQ(std::filesystem::status(second).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(write_new_results_file(folder.path() / "missing", "attempt", "x", error).empty());
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(ResultsStore, KeepsEachTimedAttemptOnce)
{
    TemporaryFolder folder;
    ResultsStore store(folder.path(), 2.0);
    const ResultsRecord record = sample_attempt().record;
    store.results_computed(record);  // no timed test yet: nothing
    store.section_set_up(1, SectionUse::practice);
    store.results_computed(record);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    store.section_set_up(1, SectionUse::timed);
    store.results_computed(record);
    store.results_computed(record);  // the report again
    store.section_set_up(1, SectionUse::timed);
    store.results_computed(record);  // a second attempt
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::string error;
        const auto attempt = parse_results_json(file_contents(entry.path()), error);
        ASSERT_TRUE(attempt) << error;
        EXPECT_EQ(attempt->time_factor, 2.0);
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(ResultsHistory, TextsFromFilesAreSafeInTheTableAndTheCsv)
{
    // Given two attempts whose data set's name holds a formula, a comma, a
    // quote and an escape, and whose first scaled score is no number
    KeptAttempt first = sample_attempt();
    first.record.data_set = "=A,\"b\"\x1b";
    first.record.areas[0].scaled_score = "--";
    KeptAttempt second = first;
    second.record.areas[0].scaled_score = "350";
    second.record.areas[1].scaled_score = "790";
    const KeptAttempt attempts[] = {first, second};
    // Then the CSV quotes and defuses the name, and no change is made up
    const std::string csv = history_csv(attempts);
    EXPECT_NE(csv.find(",\"'=A,\"\"b\"\"?\",1.5,I,Verbal,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",'--,8,\r\n"), std::string::npos) << csv;  // first: no change
    EXPECT_NE(csv.find(",350,8,\r\n"), std::string::npos) << csv;  // from "--": none
    EXPECT_NE(csv.find(",790,99,-10\r\n"), std::string::npos) << csv;
    // ... and the table shows no control byte
    EXPECT_EQ(history_table(attempts).find('\x1b'), std::string::npos);
}

// A results folder not made yet (no timed test kept so far) holds no
// attempt and is no fault; one that cannot be read is said.
TEST(ResultsHistory, AFolderNotYetMadeIsEmptyAndOneUnreadableIsSaid)
{
    TemporaryFolder folder;
    std::vector<std::string> warnings;
    EXPECT_TRUE(read_history(folder.path() / "results", "", warnings).empty());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    std::ofstream(folder.path() / "a-file");
    EXPECT_TRUE(read_history(folder.path() / "a-file", "", warnings).empty());
    EXPECT_EQ(warnings.size(), 1U);
}

TEST(ExtendedTimeClock, SlowsOnlyWhileTheSheetIsUp)
{
    VirtualClock host({{1988, 1, 5}, {23, 50, 0, 0}});
    ExtendedTimeClock program(host, 1.5);
    const auto seconds_later = [&](int seconds) {
        host.pass(std::chrono::seconds{seconds});
        const DateTime now = program.now();
        return now.time.hour * 3600 + now.time.minute * 60 + now.time.second;
    };
    EXPECT_EQ(seconds_later(60), 23 * 3600 + 51 * 60);  // before the sheet: the host's time
    program.sheet_shown();
    EXPECT_EQ(seconds_later(90), 23 * 3600 + 52 * 60);  // 90 s of the host are 60 of the program
    // Across midnight the date moves on with the slowed time.
    EXPECT_EQ(seconds_later(900), 2 * 60);
    EXPECT_EQ(program.now().date.day, 6);
    program.sheet_left();
    EXPECT_EQ(seconds_later(0), 7 * 60 + 30);  // the host's own time again
}

}  // namespace
}  // namespace verimont::platform
