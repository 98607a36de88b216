// What the program writes in a data folder that a hostile data set shaped:
// the printer's file, printed pictures, the print file and traces are never
// written through a link, into anything but a regular file of one link, or
// with a wait on a pipe; and a folder's files are found from a current
// folder deeper than the system's longest path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "pc_fixture.h"
#include "platform/files/drives.h"
#include "platform/files/printer.h"
#include "platform/pc/render.h"
#include "platform/shell/trace.h"

namespace verimont::platform {
namespace {

namespace fs = std::filesystem;

// A data folder and, beside it, a folder whose files the data set must not
// reach, each holding "outside".
struct HostileFolders
{
    HostileFolders()
    {
        fs::create_directory(data);
        fs::create_directory(outside);
        write_whole_file(outside / "victim", "outside");
    }

    // Nothing in the outside folder was changed or added.
    void expect_outside_untouched() const
    {
        EXPECT_EQ(file_contents(outside / "victim"), "outside");
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator{}), 1);
    }

    TemporaryFolder root;
    fs::path data = root.path() / "data";
    fs::path outside = root.path() / "outside";
};

enum class Shape
{
    link,           // a link to the file outside
    dangling_link,  // a link to a file outside that does not exist yet
    hard_link,      // another name of the file outside
    fifo            // a named pipe that nothing reads
};

void make(const fs::path& entry, Shape shape, const HostileFolders& folders)
{
    switch (shape) {
        case Shape::link:
            fs::create_symlink("../outside/victim", entry);
            break;
        case Shape::dangling_link:
            fs::create_symlink(folders.outside / "created", entry);
            break;
        case Shape::hard_link:
            fs::create_hard_link(folders.outside / "victim", entry);
            break;
        case Shape::fifo:
            ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
            break;
    }
}

constexpr Shape kShapes[] = {Shape::link, Shape::dangling_link, Shape::hard_link, Shape::fifo};

TEST(HostileDataFolder, ThePrinterFileIsNeitherFollowedNorWaitedOn)
{
    for (const Shape shape : kShapes) {
        // Given a data folder whose PRINTER.TXT is a link, a hard link or a
        // pipe, and no system printer
        HostileFolders folders;
        make(folders.data / "PRINTER.TXT", shape, folders);
        Printer printer({PrinterKind::file, folders.data / "PRINTER.TXT"});

        // When a screen with a shell command on it is printed, and the
        // printer device is written
        ::testing::internal::CaptureStderr();
        printer.print_text_page("echo pwned >>~/.bashrc\n\f");
        printer.write("more");
        printer.end_job();
        const std::string said = ::testing::internal::GetCapturedStderr();

        // Then at once, nothing outside the folder is written, and the loss
        // is said once
        folders.expect_outside_untouched();
        EXPECT_NE(said.find("printed output is lost"), std::string::npos) << said;
        EXPECT_EQ(said.find("lost"), said.rfind("lost")) << said;
    }
}

TEST(HostileDataFolder, APrintedPictureNeverGoesThroughALink)
{
    // Given PRINTER-001.png, a dangling link out of the data folder
    HostileFolders folders;
    make(folders.data / "PRINTER-001.png", Shape::dangling_link, folders);
    Printer printer({PrinterKind::file, folders.data / "PRINTER.TXT"});

    // When a graphics screen is printed
    auto picture = std::make_unique<Picture>();
    Display display;
    render(display, *picture);
    printer.print_picture(*picture);

    // Then the picture is the next free name's, and nothing is created outside
    folders.expect_outside_untouched();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folders.data / "PRINTER-002.png")));
    EXPECT_EQ(file_contents(folders.data / "PRINTER.TXT"), "Screen picture: PRINTER-002.png\n\f");
}

TEST(HostileDataFolder, PicturesBeyondTheLastNameAreLostNotWrittenOver)
{
    // Given PRINTER-001.png to PRINTER-999.png, all taken
    TemporaryFolder folder;
    for (int number = 1; number <= 999; ++number) {
        char name[32] = {};
        std::snprintf(name, sizeof name, "PRINTER-%03d.png", number);
        write_whole_file(folder.path() / name, "kept");
    }
    Printer printer({PrinterKind::file, folder.path() / "PRINTER.TXT"});
    auto picture = std::make_unique<Picture>();

    // When two more graphics screens are printed
    ::testing::internal::CaptureStderr();
    printer.print_picture(*picture);
    printer.print_picture(*picture);
    const std::string said = ::testing::internal::GetCapturedStderr();

    // Then the last picture is kept, and the loss said once
    EXPECT_EQ(file_contents(folder.path() / "PRINTER-999.png"), "kept");
    EXPECT_EQ(said,
              "verimont: PRINTER-001.png to PRINTER-999.png are all taken; further printed "
              "pictures are lost\n");
}

TEST(HostileDataFolder, ThePrintFileIsCreatedOnlyAsAFileOfItsOwn)
{
    for (const Shape shape : kShapes) {
        // Given a data folder whose KW52.PRT is another name of a file
        // outside it, a link, or a pipe
        HostileFolders folders;
        make(folders.data / "KW52.PRT", shape, folders);
        FolderFiles files(DriveMap(folders.data), {PrinterKind::file, folders.data / "P.TXT"});
        HeadlessHost host;
        VirtualClock clock;
        EmulatedPc pc(host, clock, files);

        // Then creating it fails, as for a file that cannot be opened, and
        // the file outside keeps its contents
        EXPECT_EQ(pc.create_file("KW52.PRT"), kNoFile);
        folders.expect_outside_untouched();
    }
}

TEST(HostileDataFolder, ATraceIsNeverWrittenThroughALink)
{
    // Given a trace folder whose events.log and first snapshot are links out
    HostileFolders folders;
    make(folders.data / "0001.txt", Shape::dangling_link, folders);
    make(folders.data / "events.log", Shape::link, folders);
    Display display;

    // Then the trace cannot start, and writes nothing outside
    ::testing::internal::CaptureStderr();
    Trace trace(folders.data, display);
    EXPECT_NE(trace.error(), "");
    trace.before_key_read();
    trace.event("key 13");
    ::testing::internal::GetCapturedStderr();
    folders.expect_outside_untouched();
}

// Makes a folder below `root` whose path is longer than PATH_MAX, holding
// KW52.CFG and a link to a file above it, and makes it the current folder
// (the test's own is restored at its end).
class DeepCurrentFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        saved_ = ::open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(saved_, 0);
        write_whole_file(root_.path() / "victim", "outside");
        ASSERT_EQ(::chdir(root_.path().c_str()), 0);
        const std::string level(200, 'd');
        for (std::size_t depth = 0; depth * (level.size() + 1) <= 2 * PATH_MAX; ++depth) {
            ASSERT_EQ(::mkdir(level.c_str(), 0700), 0);
            ASSERT_EQ(::chdir(level.c_str()), 0);
            ++depth_;
        }
        write_whole_file("KW52.CFG", "configuration");
        std::string up;
        for (int level_up = 0; level_up < depth_; ++level_up) {
            up += "../";
        }
        ASSERT_EQ(::symlink((up + "victim").c_str(), "OUT.DAT"), 0);
    }
    void TearDown() override
    {
        // Emptied from the inside out: the paths are too long to remove whole.
        ::unlink("KW52.CFG");
        ::unlink("OUT.DAT");
        for (int level = 0; level < depth_; ++level) {
            ASSERT_EQ(::chdir(".."), 0);
            ::rmdir(std::string(200, 'd').c_str());
        }
        ASSERT_EQ(::fchdir(saved_), 0);
        ::close(saved_);
    }

    TemporaryFolder root_;
    int saved_ = -1;
    int depth_ = 0;
};

TEST_F(DeepCurrentFolder, TheDataFolderOpensAndStillConfinesLinks)
{
    // Given a current folder whose absolute path the system cannot take
    std::error_code error;
    ASSERT_TRUE(fs::canonical("KW52.CFG", error).empty() && error);
    FolderFiles files(DriveMap("."), {PrinterKind::file, "PRINTER.TXT"});
    HeadlessHost host;
    VirtualClock clock;
    EmulatedPc pc(host, clock, files);

    const FileHandle handle = pc.open_file("KW52.CFG");
    EXPECT_NE(handle, kNoFile);
    pc.close_file(handle);
    EXPECT_EQ(pc.open_file("OUT.DAT"), kNoFile);
    EXPECT_TRUE(resolves_inside("./KW52.CFG", "."));
    EXPECT_FALSE(resolves_inside("./OUT.DAT", "."));
}

}  // namespace
}  // namespace verimont::platform
