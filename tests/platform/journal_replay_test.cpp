// A resumed session's replay over the real emulated PC: the journal's keys
// at their readings, typed-ahead ones found waiting at a keystroke check,
// nothing shown, printed or written meanwhile and no key typed meanwhile
// taken first; then live, with the screen shown; and a journal
// stopped at a screen other than its key's.
#include <gtest/gtest.h>

#include "pc_fixture.h"
#include "platform/edge/clocks.h"
#include "platform/shell/journal_replay.h"
#include "platform/shell/replay_quiet.h"

namespace verimont::platform {
namespace {

constexpr DateTime kStart{{2027, 1, 2}, {6, 0, 0, 0}};

JournalRecord key(std::initializer_list<std::uint8_t> bytes, std::uint64_t screen, int minute,
                  bool typed_ahead = false)
{
    JournalRecord record;
    std::copy(bytes.begin(), bytes.end(), record.key.begin());
    record.key_bytes = bytes.size();
    record.arrived = DateTime{{2027, 1, 2}, {6, minute, 0, 0}};
    record.screen = screen;
    record.typed_ahead = typed_ahead;
    return record;
}

// What a PC that has just started shows.
std::uint64_t first_screen()
{
    PcFixture fresh;
    return screen_digest(fresh.pc.display());
}

struct Replay
{
    explicit Replay(std::vector<JournalRecord> records)
        : files(DriveMap(folder.path()), {PrinterKind::file, folder.path() / "PRINTER.TXT"}),
          quiet_host(host),
          quiet_files(files),
          pc(quiet_host, clock, quiet_files),
          replay(std::move(records), clock, pc.display(), quiet_host, nullptr, [this] {
              ++went_live;
              quiet_host.go_live();
              quiet_files.go_live();
          })
    {
        quiet_host.set_replay(&replay);
        pc.set_console_source(&replay);
    }

    TemporaryFolder folder;
    HeadlessHost host;
    ResumedClock clock{kStart, ClockChoice::simulated};
    FolderFiles files;
    QuietHost quiet_host;
    QuietFiles quiet_files;
    EmulatedPc pc;
    int went_live = 0;
    JournalReplay replay;
};

TEST(JournalReplay, GivesTheJournalQuietlyAtItsReadingsThenGoesLive)
{
    const std::uint64_t blank = first_screen();
    Replay r({key({'x'}, blank, 5, true), key({0, 59}, blank, 7), key({'A'}, blank, 9)});
    r.host.type_at_keyboard("k");  // typed while the journal replays

    EXPECT_TRUE(r.pc.keystroke_waiting()) << "the typed-ahead key waits again";
    EXPECT_EQ(r.pc.console_input(), 'x');
    EXPECT_FALSE(r.pc.keystroke_waiting());
    EXPECT_EQ(r.pc.console_input(), 0);
    EXPECT_EQ(r.pc.console_input(), 59);
    EXPECT_EQ(date_time_text(r.clock.now()), "2027-01-02T06:07:00.00");
    r.pc.beep(50, 1000);
    r.pc.write_standard_output("hidden", 6);
    r.pc.print_screen();
    EXPECT_EQ(r.pc.console_input(), 'A');
    EXPECT_EQ(r.host.frames_presented(), 0);
    EXPECT_EQ(r.host.output(), "");
    EXPECT_FALSE(std::filesystem::exists(r.folder.path() / "PRINTER.TXT"));
    EXPECT_EQ(r.went_live, 0);

    // Live: the screen shown, then the keyboard's keys.
    EXPECT_EQ(r.pc.console_input(), 'k');
    EXPECT_EQ(r.went_live, 1);
    EXPECT_GE(r.host.frames_presented(), 1);
    r.host.type_at_keyboard("m");
    EXPECT_TRUE(r.pc.keystroke_waiting());
    EXPECT_EQ(r.pc.console_input(), 'm');
    r.pc.write_standard_output("shown", 5);
    EXPECT_EQ(r.host.output(), "shown");
}

TEST(JournalReplay, StopsAtAKeyRecordedAtAnotherScreen)
{
    const std::uint64_t blank = first_screen();
    Replay r({key({'1'}, blank, 1), key({'2'}, blank + 1, 2)});
    EXPECT_EQ(r.pc.console_input(), '1');
    try {
        r.pc.console_input();
        FAIL() << "the second key was given at another screen";
    } catch (const JournalDiverged& diverged) {
        EXPECT_EQ(diverged.key, 2u);
    }
}

}  // namespace
}  // namespace verimont::platform
