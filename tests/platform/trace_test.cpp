#include "platform/shell/trace.h"

#include <gtest/gtest.h>

#include "pc_fixture.h"
#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/files/folder_files.h"
#include "platform/pc/emulated_pc.h"
#include "platform/shell/console_sources.h"

namespace verimont::platform {
namespace {

FolderFiles files_in(const std::filesystem::path& folder)
{
    return FolderFiles(DriveMap(folder), {PrinterKind::file, folder / "PRINTER.TXT"});
}

TEST(Trace, SnapshotsBeforeKeyReadsAndModeSetsAndNumbersTheEvents)
{
    // Given a trace over a PC whose console input is A, F1 (0 then 59), B
    TemporaryFolder folder;
    HeadlessHost host;
    VirtualClock clock;
    FolderFiles files = files_in(folder.path());
    EmulatedPc pc(host, clock, files);
    ByteQueueSource keys;
    keys.append(
        std::string_view("A\0\x3B"
                         "B",
                         4));
    pc.set_console_source(&keys);
    Trace trace(folder.path() / "trace", pc.display());
    ASSERT_EQ(trace.error(), "");
    pc.set_observer(&trace);

    // When the program reads a key, writes X, sets mode 4, reads F1 and B, and ends
    pc.console_input();
    pc.write_character('X', 0x1F, 1);
    pc.set_video_mode(4);
    pc.console_input();
    pc.console_input();
    pc.console_input();
    EXPECT_THROW(pc.exit_program(1), ProgramExit);

    // Then there is one snapshot per key and mode set, none before F1's code
    // byte, each showing the screen as it was before the PC acted
    const std::filesystem::path trace_folder = folder.path() / "trace";
    EXPECT_EQ(file_contents(trace_folder / "events.log"),
              "0001 key 65\n"
              "0002 mode 4\n"
              "0003 key 0\n"
              "0003 key 59\n"
              "0004 key 66\n"
              "0004 exit 1\n");
    for (const char* name : {"0001", "0002", "0003", "0004"}) {
        for (const char* extension : {".txt", ".attr", ".png"}) {
            EXPECT_TRUE(std::filesystem::exists(trace_folder / (std::string(name) + extension)))
                << name << extension;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(trace_folder / "0005.txt"));
    EXPECT_EQ(file_contents(trace_folder / "0001.txt").substr(0, 2), "  ");
    EXPECT_EQ(file_contents(trace_folder / "0002.txt").substr(0, 2), "X ");
    EXPECT_EQ(file_contents(trace_folder / "0002.attr").substr(0, 4), "1F07");
    EXPECT_EQ(file_contents(trace_folder / "0003.txt").substr(0, 2), "  ");
}

TEST(Trace, FolderThatCannotBeMadeIsReported)
{
    TemporaryFolder folder;
    write_whole_file(folder.path() / "file", "not a folder");
    Display display;
    Trace trace(folder.path() / "file" / "trace", display);
    EXPECT_NE(trace.error().find("cannot write the trace"), std::string::npos);
}

}  // namespace
}  // namespace verimont::platform
