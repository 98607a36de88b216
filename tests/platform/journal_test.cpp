// Session journals: the record text and its reading, the file written a
// whole record at a time and never through a link, the writer's records as
// the emulated PC reports keys, and the clock of a resumed session.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pc_fixture.h"
#include "platform/edge/clocks.h"
#include "platform/files/whole_file.h"
#include "platform/shell/journal_file.h"
#include "platform/shell/journal_format.h"
#include "platform/shell/journal_writer.h"
#include "platform/shell/key_script.h"

namespace verimont::platform {
namespace {

// The records below arrive within the same minute, and the writer and clock tests count on from
// this reading.
constexpr DateTime kStart{{2027, 1, 2}, {5, 54, 8, 0}};

// The list holds the one or two bytes of a single key; it is copied without a length check, so it
// must fit the record's array. The hundredths are set to 37 so that a field lost in the text shows
// up.
JournalRecord record(std::initializer_list<std::uint8_t> key, std::int64_t wait, int second,
                     std::uint64_t screen)
{
    JournalRecord r;
    std::copy(key.begin(), key.end(), r.key.begin());
    r.key_bytes = key.size();
    r.wait_hundredths = wait;
    r.arrived = DateTime{{2027, 1, 2}, {5, 54, second, 37}};
    r.screen = screen;
    return r;
}

// A record is passed by value and returned changed, so the mark can be put around a record() call
// in a list.
JournalRecord typed_ahead(JournalRecord r)
{
    r.typed_ahead = true;
    return r;
}

// Keys of every kind of token: a text, the quote and '#' characters, names,
// an extended key with and without a name, bytes without one; keys typed
// ahead.
std::vector<JournalRecord> sample_records()
{
    // The digests range from small numbers to all 64 bits set, which tests both the leading zeros
    // and the full width of the hexadecimal text. Two waits are zero-length neighbours of long
    // ones, so a wait carried over to the next record would be seen.
    return {typed_ahead(record({'x'}, 0, 8, 9)),
            typed_ahead(record({0, 60}, 4, 8, 10)),
            record({'2'}, 152, 9, 0x3fa2c1d04b5e6f70),
            record({13}, 0, 10, 1),
            record({'"'}, 3, 11, 2),
            record({'#'}, 0, 12, 0xffffffffffffffff),
            record({' '}, 0, 13, 4),
            record({0, 59}, 6000, 14, 5),
            record({0, 132}, 0, 15, 6),
            record({200}, 1, 16, 7),
            record({7}, 0, 17, 8)};
}

// The result is a session still open: no finishing line is added, so a caller can append it or cut
// the text short.
std::string sample_text(const std::vector<JournalRecord>& records)
{
    std::string text = journal_header_text({"/home/ann/tests/KW52", kStart});
    for (const JournalRecord& r : records) {
        text += journal_record_text(r);
    }
    return text;
}

void expect_same(const JournalRecord& a, const JournalRecord& b)
{
    EXPECT_EQ(a.key_bytes, b.key_bytes);
    EXPECT_EQ(a.key[0], b.key[0]);
    // The second byte counts only for a two-byte key; for the others both sides become 0, so
    // whatever the unused byte holds cannot fail the comparison.
    EXPECT_EQ(a.key_bytes == 2 ? a.key[1] : 0, b.key_bytes == 2 ? b.key[1] : 0);
    EXPECT_EQ(a.wait_hundredths, b.wait_hundredths);
    // Times are compared as text so that a failure shows them readably.
    EXPECT_EQ(date_time_text(a.arrived), date_time_text(b.arrived));
    EXPECT_EQ(a.screen, b.screen);
    EXPECT_EQ(a.typed_ahead, b.typed_ahead);
}

// The keys typed ahead are comments to a key script: its keys are never
// waiting, so the program goes without them.
TEST(JournalText, ReadsBackWhatItWritesAndIsAKeyScriptOfTheSameKeysAndWaits)
{
    const std::vector<JournalRecord> records = sample_records();
    const std::string text = sample_text(records) + std::string(kJournalFinishedLine) + "\n";
    const Journal journal = parse_journal(text);
    ASSERT_EQ(journal.error, "");
    EXPECT_EQ(journal.header.data_set, "/home/ann/tests/KW52");
    EXPECT_EQ(date_time_text(journal.header.started), "2027-01-02T05:54:08.00");
    EXPECT_TRUE(journal.finished);
    ASSERT_EQ(journal.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Failures inside expect_same report its own lines, so the index is added to tell which
        // record they concern.
        SCOPED_TRACE(i);
        expect_same(journal.records[i], records[i]);
    }

    const KeyScript script = parse_key_script(text);
    ASSERT_EQ(script.error, "");
    // The parser's items are flattened into one list in which order matters, since a wait has to
    // come before its key. Waits are negative and bytes are not, so the two cannot be confused.
    std::vector<std::int64_t> seen;  // a wait as its negative, then the bytes
    for (const KeyScriptItem& item : script.items) {
        seen.push_back(item.action == KeyScriptAction::wait ? -item.wait_hundredths : item.byte);
    }
    // Built straight from the records: '2' after 152 hundredths becomes -152, 50, and the extended
    // key 0, 59 after 6000 becomes -6000, 0, 59.
    std::vector<std::int64_t> expected;
    for (const JournalRecord& r : records) {
        // The wait is skipped along with the key, so the 4 hundredths before the typed-ahead key
        // 0, 60 do not appear either.
        if (r.typed_ahead) {
            continue;
        }
        // A wait of zero is not written as an item, so none may be expected for it.
        if (r.wait_hundredths > 0) {
            expected.push_back(-r.wait_hundredths);
        }
        for (std::size_t b = 0; b < r.key_bytes; ++b) {
            expected.push_back(r.key[b]);
        }
    }
    EXPECT_EQ(seen, expected);
}

// Extended time is in the header where there was any, so that a resumed
// session's clock runs as the session's did.
TEST(JournalText, KeepsTheTimeFactorOfExtendedTime)
{
    struct Case
    {
        double factor;
        std::string line;  // "" for none
    };
    // The factor 1 means no extension and leaves no line. Six significant digits, the default of
    // C++ streams, would turn 1.333333 into 1.33333, which is why that value is here.
    const Case cases[] = {{1.0, ""},
                          {1.25, "# time factor 1.25\n"},
                          {1.333333, "# time factor 1.333333\n"},  // every digit kept
                          {4.0, "# time factor 4\n"}};
    for (const Case& c : cases) {
        const std::string text = journal_header_text({"/d/KW52", kStart, c.factor});
        // The comparison runs from the line to the end of the text, so it also proves that nothing
        // follows it in the header. The case without the line is tested first because substr
        // throws when given npos.
        EXPECT_EQ(text.find("# time factor") == std::string::npos
                      ? ""
                      : text.substr(text.find("# time factor")),
                  c.line);
        // One record is added to show that the reader accepts a key after this header, with or
        // without the factor line.
        const Journal journal =
            parse_journal(text + "ENTER  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n");
        ASSERT_EQ(journal.error, "") << text;
        // The numbers are compared exactly: the text must bring back the same double, or the clock
        // of a resumed session would run at a slightly different rate.
        EXPECT_EQ(journal.header.time_factor, c.factor);
        EXPECT_EQ(journal.records.size(), 1U);
    }
}

TEST(JournalText, ACutAnywhereInTheLastRecordLeavesTheRecordsBeforeIt)
{
    const std::vector<JournalRecord> records = sample_records();
    const std::string whole = sample_text(records);
    // The search starts before the final newline, so it finds the one that ends the record before
    // the last, and the byte after it opens the last record. In "a\nb\n", of 4 bytes, it starts at
    // 2, finds 1 and gives 2.
    const std::size_t last_start = whole.rfind('\n', whole.size() - 2) + 1;
    // The first cut removes the last record completely and the last cut removes only its newline;
    // even then the record does not count, since the newline is what completes it.
    for (std::size_t cut = last_start; cut < whole.size(); ++cut) {
        const Journal journal = parse_journal(std::string_view(whole).substr(0, cut));
        ASSERT_EQ(journal.error, "") << "cut at " << cut;
        ASSERT_EQ(journal.records.size(), records.size() - 1) << "cut at " << cut;
        // The offset stays at the end of the last whole record however much of the next one was
        // written, so that writing can go on from there and replace the torn part.
        EXPECT_EQ(journal.whole_bytes, last_start) << "cut at " << cut;
        EXPECT_FALSE(journal.finished);
    }
    EXPECT_EQ(parse_journal(whole).records.size(), records.size());
}

TEST(JournalText, RefusesWhatIsNotAJournalNamingTheLine)
{
    const std::string header = journal_header_text({"/d/KW52", kStart});
    const std::string good = "ENTER  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n";
    struct Case
    {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "1: not a verimont journal"},
        {"\"2\" ENTER\n", "1: not a verimont journal"},
        {"# verimont journal 1\n" + good, "2: a key before the data set and start time"},
        {"# verimont journal 1\n# data set /d/KW52\n", "2: no data set and start time"},
        {"# verimont journal 1\n# data set /d/KW52\n# started 2027-13-02T05:54:08.00\n",
         "3: a start time that does not read"},
        {header + "ENTER\n", "4: a key without its clock reading"},
        {header + "ENTER  # at 2027-01-02T05:54:09 screen 0000000000000001\n",
         "4: a clock reading or screen digest that does not read"},
        {header + "ENTER  # at 2027-01-02T05:54:09.00 screen 00000000000000zz\n",
         "4: a clock reading or screen digest that does not read"},
        {header + "ENTER ENTER  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n",
         "4: a record holds one key"},
        {header + "0  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n",
         "4: a record holds one key"},
        {header + "ENTER WAIT 5s  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n",
         "4: a record holds its wait and then one key"},
        {header + "SNAP x ENTER  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n",
         "4: a record holds its wait and then one key"},
        {header + "BOGUS  # at 2027-01-02T05:54:09.00 screen 0000000000000001\n",
         "4: not a key: unknown key `BOGUS`"},
        {header + good + "# finished\n" + good, "6: keys after the end of the session"},
        {header + "# time factor 4.5\n", "4: a time factor that does not read"},
        {header + "# time factor 1.5s\n", "4: a time factor that does not read"},
        {header + "# time factor 1e0\n", "4: a time factor that does not read"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_journal(c.text).error, c.error) << c.text;
    }
}

TEST(JournalText, ScreenDigestChangesWithWhatTheScreenShows)
{
    Display display;
    const std::uint64_t blank = screen_digest(display);
    EXPECT_EQ(screen_digest(display), blank);
    // A text page of 80 by 25 cells with 2 bytes each takes 4000 bytes, so this is the last one,
    // and a digest that stopped early would miss the change.
    display.cga[3999] = 'x';
    const std::uint64_t written = screen_digest(display);
    EXPECT_NE(written, blank);
    // The memory is left as it was: the same bytes in another mode are a different picture and
    // must give a different digest.
    display.mode = 6;
    EXPECT_NE(screen_digest(display), written);
}

// The file is read in binary so that its bytes come back unchanged. A file that cannot be opened
// gives an empty text, so a caller expecting contents still fails.
std::string read_text(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(JournalFile, IsCreatedForTheUserAloneAndContinuesAfterItsLastWholeRecord)
{
    TemporaryFolder folder;
    const auto path = folder.path() / "KW52.keys";
    std::string error;
    {
        // The file object lives only in this block; leaving it closes the file, which must happen
        // before the journal can be continued below.
        auto file = JournalFile::begin(path, OutputRule::data_file, error);
        ASSERT_NE(file, nullptr) << error;
        // The text ends in the middle of a record, as after a session that was broken off.
        ASSERT_TRUE(file->append("one\ntwo\nthr", error));
    }
    // This declares a variable with all fields zero; the word struct is needed because stat is
    // also the name of the function called next.
    struct stat status
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask removes the file type and leaves the permission bits: read and write for the owner
    // and nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    {
        // The two whole lines take 4 bytes each. What follows offset 8 has to be dropped, or the
        // file would read "thrthree" at its end.
        auto file = JournalFile::continue_at(path, 8, error);  // after "two\n"
        ASSERT_NE(file, nullptr) << error;
        ASSERT_TRUE(file->append("three\n", error));
    }
    EXPECT_EQ(read_text(path), "one\ntwo\nthree\n");
    {
        // Beginning on an existing journal starts it afresh, so none of the earlier lines may
        // remain.
        auto file = JournalFile::begin(path, OutputRule::data_file, error);
        ASSERT_NE(file, nullptr) << error;
        ASSERT_TRUE(file->append("new\n", error));
    }
    EXPECT_EQ(read_text(path), "new\n");
    // The journal is moved, not copied: its text is found under the old name and the path itself
    // is free again.
    ASSERT_TRUE(keep_as_old(path, error)) << error;
    EXPECT_EQ(read_text(old_journal_path(path)), "new\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(JournalFile, IsLockedWhileASessionWritesIt)
{
    TemporaryFolder folder;
    const auto path = folder.path() / "KW52.keys";
    std::string error;
    {
        auto writing = JournalFile::begin(path, OutputRule::data_file, error);
        ASSERT_NE(writing, nullptr) << error;
        // The lock is held as long as the writing object exists, so these checks have to stay
        // inside its block.
        EXPECT_TRUE(journal_in_use(path));
        // The second opening comes from the same process, so the lock must keep apart two openings
        // in one program and not only two programs.
        EXPECT_EQ(JournalFile::continue_at(path, 0, error), nullptr);
        EXPECT_NE(error.find("in use by another verimont"), std::string::npos) << error;
    }
    EXPECT_FALSE(journal_in_use(path));
    // The same call with the same offset now succeeds, which shows that only the lock stood in its
    // way.
    EXPECT_NE(JournalFile::continue_at(path, 0, error), nullptr) << error;
}

TEST(JournalFile, NeverGoesThroughALinkOrIntoAnythingButARegularFile)
{
    TemporaryFolder folder;
    const auto target = folder.path() / "target";
    {
        // The temporary stream is flushed and closed at the end of this statement, before the
        // links to the file are made.
        std::ofstream(target) << "precious\n";
    }
    const auto link = folder.path() / "link.keys";
    std::filesystem::create_symlink(target, link);
    const auto fifo = folder.path() / "fifo.keys";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto second_name = folder.path() / "second.keys";
    // A hard link is the file itself under a second name and passes for a regular file, so
    // refusing symbolic links would not catch it; writing through it would still change the
    // target.
    std::filesystem::create_hard_link(target, second_name);
    for (const auto& path : {link, fifo, second_name}) {
        SCOPED_TRACE(path.string());
        std::string error;
        // Both ways of opening are tried, since beginning would empty the target and continuing at
        // 0 would cut it to nothing.
        EXPECT_EQ(JournalFile::begin(path, OutputRule::data_file, error), nullptr);
        EXPECT_EQ(JournalFile::continue_at(path, 0, error), nullptr);
        EXPECT_NE(error, "");
        // The hard link takes part in the writing checks only; reading is tested on the symbolic
        // link and the pipe.
        if (path != second_name) {
            const JournalRead read = read_journal(path);
            // The flag says that something stands at the path, and the error that it cannot be
            // used. A missing file, checked after the loop, leaves the flag false, so a caller can
            // tell an unusable journal from none at all.
            EXPECT_TRUE(read.journal);
            EXPECT_NE(read.error, "");
        }
    }
    EXPECT_EQ(read_text(target), "precious\n");
    EXPECT_FALSE(read_journal(folder.path() / "missing.keys").journal);
}

TEST(JournalFile, RefusesAJournalOverTheKeyScriptBound)
{
    TemporaryFolder folder;
    const auto path = folder.path() / "big.keys";
    {
        std::ofstream stream(path);
        stream << journal_header_text({"/d/KW52", kStart});
        // The header comes on top of a full bound of bytes, so the file is too large by exactly
        // the header's length.
        stream << std::string(kMaxUserFileBytes, '#');
    }
    EXPECT_NE(read_journal(path).error.find("is larger than 1048576 bytes"), std::string::npos);
}

TEST(JournalFile, IsNamedFromTheDataSetsFullPath)
{
    const auto a = journal_path("/s", "/data/one/KW52");
    EXPECT_EQ(a.parent_path(), "/s");
    EXPECT_EQ(a.filename().string().substr(0, 5), "KW52-");
    EXPECT_EQ(a.extension(), ".keys");
    // The base name alone is the same for both, so the rest of the name has to come from the
    // folder, or two data sets would share one journal.
    EXPECT_NE(a, journal_path("/s", "/data/two/KW52"));
    // The path is normalized first, so a data set keeps a single journal however its folder was
    // spelled.
    EXPECT_EQ(data_set_path("/data/one/../one/", "KW52"), "/data/one/KW52");
}

// The writer is driven by hand as the emulated PC would do it: before_key_read opens a reading,
// key events supply the bytes, and the clock and display are read through the references it was
// given. Four keys are typed and three records are expected.
TEST(JournalWriter, WritesAWholeRecordAKeyWithItsWaitOnlyOnceAKeyCame)
{
    TemporaryFolder folder;
    const auto path = folder.path() / "KW52.keys";
    VirtualClock clock(kStart);
    Display display;
    // The writer receives a function that begins the file rather than an open file, so that a
    // session without a key leaves no journal behind.
    JournalWriter writer(
        "the journal", JournalHeader{"/d/KW52", kStart}, clock, display,
        [&](std::string& error) { return JournalFile::begin(path, OutputRule::data_file, error); });
    writer.before_key_read();
    // Only key events make records; other events reach the writer too and must neither write nor
    // open the file.
    writer.event("mode 3");
    EXPECT_FALSE(std::filesystem::exists(path)) << "begun before any key";

    // The time passes between the start of the reading and its key, so it becomes the wait: 90
    // seconds are 9000 hundredths, and the arrival moves from 05:54:08 to 05:55:38.
    clock.pass(std::chrono::seconds{90});
    // A key event of 0 announces an extended key, so nothing may be written until the second byte,
    // 59, completes the record.
    writer.event("key 0");
    writer.event("key 59");
    // The change falls between two keys: the first record must carry the digest of the blank
    // screen and the second that of the changed one.
    display.cga[0] = 'x';
    writer.before_key_read();
    writer.event("key 65");
    // While writing is off a key passes without leaving a record, so 66 must be missing from the
    // file and 67 must follow 65.
    writer.set_writing(false);
    writer.before_key_read();
    writer.event("key 66");
    writer.set_writing(true);
    // A check that finds a key waiting marks the next key read as typed ahead.
    writer.keystroke_checked(true);
    writer.before_key_read();
    writer.event("key 67");
    writer.keystroke_checked(false);
    writer.finish();

    const Journal journal = parse_journal(read_text(path));
    ASSERT_EQ(journal.error, "");
    EXPECT_TRUE(journal.finished);
    ASSERT_EQ(journal.records.size(), 3u);
    expect_same(
        journal.records[0],
        JournalRecord{{0, 59}, 2, 9000, {{2027, 1, 2}, {5, 55, 38, 0}}, screen_digest(Display{})});
    // No time has passed since the first key, so the wait is 0 and the reading is the same.
    expect_same(
        journal.records[1],
        JournalRecord{{65, 0}, 1, 0, {{2027, 1, 2}, {5, 55, 38, 0}}, screen_digest(display)});
    JournalRecord ahead{{67, 0}, 1, 0, {{2027, 1, 2}, {5, 55, 38, 0}}, screen_digest(display)};
    ahead.typed_ahead = true;
    expect_same(journal.records[2], ahead);
}

// The clock has two phases. Until go_live it stands at the latest reading given to follow();
// afterwards it runs by itself from that reading and ignores follow().
TEST(ResumedClock, FollowsTheJournalForwardThenGoesOnFromItsReading)
{
    ResumedClock clock(kStart, ClockChoice::real);
    EXPECT_EQ(date_time_text(clock.now()), "2027-01-02T05:54:08.00");
    clock.count_time_query();
    clock.follow(DateTime{{2027, 1, 2}, {6, 10, 0, 50}});
    EXPECT_EQ(date_time_text(clock.now()), "2027-01-02T06:10:00.50");
    clock.follow(DateTime{{2027, 1, 2}, {6, 0, 0, 0}});  // never back
    EXPECT_EQ(date_time_text(clock.now()), "2027-01-02T06:10:00.50");
    // Even a real clock asks for no idling during the replay, so recorded keys are not slowed
    // down; the same question gives a positive answer once live.
    EXPECT_EQ(clock.idle_per_query().count(), 0);

    clock.go_live();
    clock.follow(DateTime{{2027, 1, 3}, {0, 0, 0, 0}});  // live: the journal is done
    // The reading must lie within a second after the last one followed. Had the call above still
    // counted, the difference would be almost 18 hours.
    const std::int64_t passed =
        hundredths_between(DateTime{{2027, 1, 2}, {6, 10, 0, 50}}, clock.now());
    EXPECT_GE(passed, 0);
    EXPECT_LT(passed, 100) << "live time goes on from the last reading, not the host's";
    EXPECT_GT(clock.idle_per_query().count(), 0);

    // A simulated clock stays simulated when live: it moves only by the counted query, one
    // hundredth, and not with the host's time.
    ResumedClock simulated(kStart, ClockChoice::simulated);
    simulated.go_live();
    simulated.count_time_query();
    EXPECT_EQ(date_time_text(simulated.now()), "2027-01-02T05:54:08.01");
}

}  // namespace
}  // namespace verimont::platform
