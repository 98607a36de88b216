// DOS file names on host folders: drive letters, case, confinement, and the
// file services over them.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "pc_fixture.h"
#include "platform/files/drives.h"

namespace verimont::platform {
namespace {

// Two folders with different files show that the drive letter picks the folder before the name is
// matched. The stored names mix their cases so that no lookup in the table succeeds by plain
// spelling.
TEST(DriveMapping, NamesAreMatchedCaseInsensitivelyInTheirDrivesFolder)
{
    TemporaryFolder data;
    TemporaryFolder pictures;
    write_whole_file(data.path() / "Kw52.cfg", "c");
    write_whole_file(pictures.path() / "page1.PIC", "p");
    // The folder given here serves every letter without a mapping of its own, which is why both a:
    // and C: find Kw52.cfg.
    DriveMap drives(data.path());
    ASSERT_TRUE(drives.map('b', pictures.path()));
    // Only letters can be drives, and a refusal is reported by the return value.
    EXPECT_FALSE(drives.map('1', pictures.path()));

    struct Case
    {
        const char* name;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"KW52.CFG", data.path() / "Kw52.cfg"},     {"a:kw52.CFG", data.path() / "Kw52.cfg"},
        {"C:KW52.CFG", data.path() / "Kw52.cfg"},   {"B:PAGE1.PIC", pictures.path() / "page1.PIC"},
        {"b:NEW.TXT", pictures.path() / "NEW.TXT"},  // absent: as written, for creating
    };
    for (const Case& c : cases) {
        const DosTarget target = resolve_dos_name(drives, c.name);
        EXPECT_EQ(target.kind, DosTargetKind::file) << c.name;
        EXPECT_EQ(target.path, c.expected) << c.name;
    }
}

// The host folder must tell cases apart for this test, or the three names would be a single file.
TEST(DriveMapping, AnExactSpellingWinsOverOtherCases)
{
    TemporaryFolder data;
    for (const char* name : {"page.pic", "PAGE.PIC", "Page.Pic"}) {
        write_whole_file(data.path() / name, name);
    }
    const DriveMap drives(data.path());
    EXPECT_EQ(resolve_dos_name(drives, "Page.Pic").path, data.path() / "Page.Pic");
    // No file has this exact spelling and all three match without regard to case, so the choice
    // must be a fixed one and may not depend on the order in which the host lists the folder.
    EXPECT_EQ(resolve_dos_name(drives, "PAGE.pic").path, data.path() / "PAGE.PIC");
}

TEST(DriveMapping, NoNameReachesOutsideItsDrivesFolder)
{
    TemporaryFolder data;
    // The subfolder exists, so SUB/X is refused for its separator and not because the folder is
    // missing.
    std::filesystem::create_directory(data.path() / "SUB");
    const DriveMap drives(data.path());
    // Both kinds of slash, the dot names, an empty name with or without a drive, a digit as the
    // drive, a second colon, a control character and a null pointer must all be turned down before
    // a host path is built from them.
    for (const char* name :
         {"..", ".", "", "B:", "../secret", "..\\secret", "SUB/X", "/etc/passwd", "C:/etc/passwd",
          "C:..", "1:FILE", "A:B:FILE", "NAME\x01", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(resolve_dos_name(drives, name).kind, DosTargetKind::invalid)
            << (name == nullptr ? "(null)" : name);
    }
    // This is longer than the 255 bytes that common host file systems allow in one name.
    const std::string long_name(300, 'A');
    EXPECT_EQ(resolve_dos_name(drives, long_name.c_str()).kind, DosTargetKind::invalid);
}

TEST(DriveMapping, PrnIsThePrinterInAnyCase)
{
    const DriveMap drives(".");
    for (const char* name : {"PRN", "prn", "Prn:"}) {
        EXPECT_EQ(resolve_dos_name(drives, name).kind, DosTargetKind::printer) << name;
    }
    // Only the bare name, with or without its colon, is the device; with an extension it is an
    // ordinary file.
    EXPECT_EQ(resolve_dos_name(drives, "PRN.TXT").kind, DosTargetKind::file);
}

TEST(Files, ReadSeekAndClose)
{
    PcFixture f;
    // Each digit is its own offset in the file, so the text read back shows directly where a read
    // began.
    write_whole_file(f.folder.path() / "Frames.Frm", "0123456789");
    const FileHandle handle = f.pc.open_file("FRAMES.FRM");
    ASSERT_NE(handle, kNoFile);
    std::uint8_t bytes[8] = {};
    EXPECT_EQ(f.pc.seek_file(handle, 7, SeekOrigin::start), 7);
    // Only 3 of the 10 bytes remain after offset 7, so the read returns 3 and not the 8 asked for;
    // the next one returns 0 for the end of the file.
    EXPECT_EQ(f.pc.read_file(handle, bytes, 8), 3);
    EXPECT_EQ(std::string(bytes, bytes + 3), "789");
    EXPECT_EQ(f.pc.read_file(handle, bytes, 8), 0);
    // Four back from the end of 10 bytes is offset 6, which the following read confirms with "67".
    EXPECT_EQ(f.pc.seek_file(handle, -4, SeekOrigin::end), 6);
    EXPECT_EQ(f.pc.read_file(handle, bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, bytes + 2), "67");
    EXPECT_EQ(f.pc.seek_file(handle, 0, SeekOrigin::end), 10);
    f.pc.close_file(handle);
    // A closed handle must behave like one that never existed: no bytes are moved and a seek gives
    // -1.
    EXPECT_EQ(f.pc.read_file(handle, bytes, 2), 0);
    EXPECT_EQ(f.pc.seek_file(handle, 0, SeekOrigin::start), -1);
    f.pc.close_file(handle);  // twice: nothing happens
}

TEST(Files, OpeningFailsForMissingFilesFoldersAndBadNames)
{
    PcFixture f;
    std::filesystem::create_directory(f.folder.path() / "DIR");
    // PRN names the printer rather than a file, so opening it as a file fails just as a folder or
    // a bad name does.
    for (const char* name : {"MISSING.DAT", "DIR", "../x", "PRN"}) {
        EXPECT_EQ(f.pc.open_file(name), kNoFile) << name;
    }
    // No file has been opened in this test, so none of these numbers is a live handle. Passed on
    // unchecked as host descriptors, 0 and 1 would reach the test's own standard input and output.
    for (const FileHandle bad : {kNoFile, 0, 1, 4, 5, 100}) {
        std::uint8_t byte = 0;
        EXPECT_EQ(f.pc.read_file(bad, &byte, 1), 0);
        EXPECT_EQ(f.pc.write_file(bad, &byte, 1), 0);
        EXPECT_EQ(f.pc.seek_file(bad, 0, SeekOrigin::start), -1);
        f.pc.close_file(bad);
    }
}

TEST(Files, CreateTruncatesAnExistingFileWhateverTheCaseOfItsName)
{
    PcFixture f;
    write_whole_file(f.folder.path() / "kw52.prt", "old contents");
    const FileHandle handle = f.pc.create_file("KW52.PRT");
    ASSERT_NE(handle, kNoFile);
    // The new contents are shorter than the old, so any byte left from "old contents" would show
    // in the final comparison.
    const std::uint8_t bytes[] = {'o', 'k'};
    EXPECT_EQ(f.pc.write_file(handle, bytes, 2), 2);
    f.pc.close_file(handle);
    EXPECT_EQ(file_contents(f.folder.path() / "kw52.prt"), "ok");
    // No second file may appear under the new spelling. A host that ignores case reports KW52.PRT
    // as existing, so there the two names must be the same file; elsewhere the first condition is
    // false and equivalent is not called.
    EXPECT_FALSE(
        std::filesystem::exists(f.folder.path() / "KW52.PRT") &&
        !std::filesystem::equivalent(f.folder.path() / "KW52.PRT", f.folder.path() / "kw52.prt"));
}

TEST(Files, LinksReachOnlyFilesInsideTheirDrivesFolder)
{
    // Given a data folder with links to a file inside it, to a file outside
    // it, and a dangling link
    PcFixture f;
    TemporaryFolder outside;
    write_whole_file(f.folder.path() / "REAL.DAT", "inside");
    write_whole_file(outside.path() / "SECRET.DAT", "outside");
    std::filesystem::create_symlink(f.folder.path() / "REAL.DAT", f.folder.path() / "LINK.DAT");
    std::filesystem::create_symlink(outside.path() / "SECRET.DAT", f.folder.path() / "OUT.DAT");
    // The target does not exist yet, so a create that followed this link would make the file
    // outside; following OUT.PRT below would instead empty an existing one.
    std::filesystem::create_symlink(outside.path() / "NEW.DAT", f.folder.path() / "KW52.PRT");
    std::filesystem::create_symlink(outside.path() / "SECRET.DAT", f.folder.path() / "OUT.PRT");

    // Then a link inside the folder opens, one leading out does not
    const FileHandle inside = f.pc.open_file("LINK.DAT");
    EXPECT_NE(inside, kNoFile);
    f.pc.close_file(inside);
    EXPECT_EQ(f.pc.open_file("OUT.DAT"), kNoFile);
    // And creating never follows a link: nothing is created or emptied outside
    EXPECT_EQ(f.pc.create_file("KW52.PRT"), kNoFile);
    EXPECT_EQ(f.pc.create_file("OUT.PRT"), kNoFile);
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "NEW.DAT"));
    // The refused handle alone would not prove this, since a file can be emptied before the call
    // reports failure.
    EXPECT_EQ(file_contents(outside.path() / "SECRET.DAT"), "outside");
}

TEST(Files, ANamedPipeIsAFileThatCannotBeOpened)
{
    PcFixture f;
    const std::filesystem::path pipe = f.folder.path() / "KW52.CFG";
    // A plain open of a named pipe waits until the other end is opened too, so a mistake here
    // shows as a test that hangs.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Neither call may wait for a writer or a reader.
    EXPECT_EQ(f.pc.open_file("KW52.CFG"), kNoFile);
    EXPECT_EQ(f.pc.create_file("KW52.CFG"), kNoFile);
}

TEST(Files, HandlesAreReusedAndTheTableHasALimit)
{
    PcFixture f;
    write_whole_file(f.folder.path() / "A.DAT", "a");
    std::vector<FileHandle> handles;
    // Each pass opens the same file again without closing it, until the table is full and kNoFile
    // ends the loop.
    for (FileHandle handle = f.pc.open_file("A.DAT"); handle != kNoFile;
         handle = f.pc.open_file("A.DAT")) {
        handles.push_back(handle);
        // This stops the loop if no limit is enforced, well above the 16 that are expected.
        ASSERT_LT(handles.size(), 100u);
    }
    EXPECT_EQ(handles.size(), 16u);
    // With the table full, the slot freed here is the only one left, so the next open has to
    // return the same handle.
    f.pc.close_file(handles[3]);
    EXPECT_EQ(f.pc.open_file("A.DAT"), handles[3]);
}

}  // namespace
}  // namespace verimont::platform
