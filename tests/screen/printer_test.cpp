// The print stream chosen by the configuration record, and PRTSCR.
#include "screen/printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "screen/configuration.h"
#include "support/machine.h"

namespace verimont::screen {
namespace {

// Builds a 51-byte configuration record, all spaces except the target in bytes 7 to 9. The
// replacement swaps three bytes for the whole target, so a target must be three bytes long to keep
// the length at 51.
std::string record_with_target(const std::string& target)
{
    std::string record(51, ' ');
    record.replace(7, 3, target);
    return record;
}

class PrintStreamTest : public ::testing::Test
{
  protected:
    void SetUp() override { std::strcpy(machine.rt().base_name.data(), "KW52"); }

    // Loading the record also opens the print stream, so the tests check the handle straight after
    // it. The base name from SetUp and the target form the print file's name: KW52 and PRT give
    // KW52.PRT.
    void load(const std::string& target)
    {
        machine.write_file("KW52.CFG", record_with_target(target));
        load_configuration(machine.rt(), open_configuration(machine.rt()));
    }

    bool exists(const char* name) const { return std::filesystem::exists(machine.folder() / name); }

    testing::Machine machine;
};

TEST_F(PrintStreamTest, AnyOtherTargetCreatesAnEmptyPrintFile)
{
    load("PRT");
    EXPECT_NE(machine.rt().print_stream.handle, platform::kNoFile);
    // Checked apart from the contents, because read_file also returns an empty string for a file
    // that does not exist.
    EXPECT_TRUE(exists("KW52.PRT"));
    EXPECT_EQ(machine.read_file("KW52.PRT"), "");
}

TEST_F(PrintStreamTest, AnExistingPrintFileIsEmptied)
{
    machine.write_file("KW52.PRT", "last run's output");
    load("PRT");
    close_print_stream(machine.rt());
    EXPECT_EQ(machine.read_file("KW52.PRT"), "");
}

TEST_F(PrintStreamTest, LptOpensThePrinterDeviceAndCreatesNoFile)
{
    load("LPT");
    EXPECT_NE(machine.rt().print_stream.handle, platform::kNoFile);
    EXPECT_FALSE(exists("KW52.LPT"));
    EXPECT_FALSE(exists("PRN"));
}

TEST_F(PrintStreamTest, LowerCaseLptIsAPrintFileExtension)
{
    load("lpt");
    EXPECT_TRUE(exists("KW52.lpt"));
}

TEST_F(PrintStreamTest, AZeroByteShortensTheExtension)
{
    // The length 3 keeps the zero byte and the T; without it the literal would end at the P and
    // the record would shrink to 49 bytes.
    load(std::string("P\0T", 3));
    EXPECT_TRUE(exists("KW52.P"));
}

TEST_F(PrintStreamTest, AFileThatCannotBeCreatedLeavesNoStreamSilently)
{
    // A directory of the same name makes creating the file fail.
    std::filesystem::create_directory(machine.folder() / "KW52.PRT");
    load("PRT");
    EXPECT_EQ(machine.rt().print_stream.handle, platform::kNoFile);
    EXPECT_EQ(machine.output(), "");
    close_print_stream(machine.rt());  // nothing to close
    EXPECT_EQ(machine.rt().print_stream.handle, platform::kNoFile);
}

// Opening one of these as a print file would empty it. The frame and index files are written
// afresh each round, while load writes KW52.CFG itself, so the last check compares it with the
// record just loaded.
TEST_F(PrintStreamTest, ATargetNamingADataFileLeavesNoStreamAndTheFileIntact)
{
    for (const char* target : {"CFG", "FRM", "IND", "frm", "Ind"}) {
        machine.write_file("KW52.FRM", "frames");
        machine.write_file("KW52.IND", "index");
        load(target);
        EXPECT_EQ(machine.rt().print_stream.handle, platform::kNoFile) << target;
        EXPECT_EQ(machine.read_file("KW52.FRM"), "frames") << target;
        EXPECT_EQ(machine.read_file("KW52.IND"), "index") << target;
        EXPECT_EQ(machine.read_file("KW52.CFG"), record_with_target(target)) << target;
    }
}

TEST_F(PrintStreamTest, ClosingEndsTheStream)
{
    load("PRT");
    close_print_stream(machine.rt());
    EXPECT_EQ(machine.rt().print_stream.handle, platform::kNoFile);
}

TEST(Prtscr, HandsTheScreenToThePrintScreenService)
{
    testing::Machine machine;
    PRTSCR(machine.rt());
    const std::vector<std::string> events = machine.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "print-screen"), 1);
}

}  // namespace
}  // namespace verimont::screen
