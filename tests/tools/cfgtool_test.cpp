// The configuration record's source: round trips and errors.
#include "cfgtool/config_source.h"

#include <gtest/gtest.h>

#include <string>

#include "authoring/source_file.h"

namespace verimont::cfgtool {
namespace {

// Checks the two directions between the configuration record's source and its 51 bytes:
// build_record turns named fields into bytes at fixed places, and dump_record writes bytes back as
// source that builds the same record. The sample source is read once, before the tests run, and is
// never changed; tests that need another text make their own from it. Errors in a source arrive as
// SourceError with the source's name and, where there is one, the line.
const std::string kSampleSource =
    authoring::read_whole_file(std::string(VERIMONT_SAMPLE_SOURCES) + "/KW52.cfg.txt");

TEST(Cfgtool, TheSampleSourceBuildsTheRecordItDescribes)
{
    const std::string record = build_record(kSampleSource, "KW52.cfg.txt");
    // Each field has a fixed place and width. The ENTER key's 13, for example, is stored as "013"
    // at offsets 13 to 15, and the terminator "~" is the last byte, at offset 50.
    EXPECT_EQ(record, "CKW52  PRT050013027^  000   000201205187186200188Y~");
}

TEST(Cfgtool, DumpThenBuildGivesTheRecordByteForByte)
{
    // Strings with zero bytes are given their length, since a plain literal would end at the first
    // zero.
    const std::string records[] = {
        build_record(kSampleSource, "KW52.cfg.txt"),
        // Numbers not in their stored form, quotes, backslashes, zero and high
        // bytes, and bytes after the record.
        std::string("c") + std::string("\"\\\0\xFF\t ", 6) + "LPT" + " 13" + "7  " + "-5 " +
            "\x01" + "\r" + " 1 " + std::string("\0\0\0", 3) + "+1-" + "0 0" + "99\xB3" +
            "\xC4\xDA\xBF" + "\xC0\xD9n" + "\x7F\x80\xFE" + "n" + "1234" + std::string(1, '\0') +
            "\r\n\x1A",
        std::string(51, ' '),
    };
    for (const std::string& record : records) {
        // A literal above that is cut short by mistake stops here, before dump_record throws on
        // it.
        ASSERT_GE(record.size(), 51u);
        const std::string source = dump_record(record);
        EXPECT_EQ(build_record(source, "dumped"), record) << source;
    }
}

TEST(Cfgtool, DumpWritesNumbersInTheirStoredFormAsNumbers)
{
    const std::string source = dump_record(build_record(kSampleSource, "KW52.cfg.txt"));
    EXPECT_NE(source.find("enter_key         = 13\n"), std::string::npos) << source;
    EXPECT_NE(source.find("printer_target    = \"PRT\"\n"), std::string::npos) << source;

    std::string odd = build_record(kSampleSource, "KW52.cfg.txt");
    // " 13" has the same value as "013" but other bytes. Dumped as the number 13 it would be built
    // as "013", so it has to come out as quoted text, with the value only in a remark.
    odd.replace(13, 3, " 13");
    EXPECT_NE(dump_record(odd).find("enter_key         = \" 13\"  # reads as 13\n"),
              std::string::npos);
}

TEST(Cfgtool, UnusedFieldsMayBeLeftOut)
{
    std::string source;
    for (std::string_view line : authoring::split_lines(kSampleSource)) {
        if (!line.starts_with("unused_")) {
            source += std::string(line) + "\n";
        }
    }
    const std::string record = build_record(source, "short.txt");
    // A field left out is filled with blanks over its full width, here offsets 1 to 6, 21 and 25
    // to 27, so the fields after it keep their places.
    EXPECT_EQ(record.substr(1, 6), "      ");
    EXPECT_EQ(record.substr(21, 1), " ");
    EXPECT_EQ(record.substr(25, 3), "   ");
}

TEST(Cfgtool, ErrorsNameTheSourceAndLine)
{
    struct Case
    {
        std::string line;
        std::string error;
    };
    // Numbers are limited to what three bytes can hold: -99 and 999 fit, 1000 does not.
    const Case cases[] = {
        {"colour = \"C\"", "x.txt:2: unknown field colour"},
        {"enter_key = 1000", "x.txt:2: expected a number from -99 to 999 or a quoted text"},
        {"enter_key = 13x", "x.txt:2: expected a number from -99 to 999 or a quoted text"},
        {"enter_key = \"13\"", "x.txt:2: enter_key takes exactly 3 bytes, not 2"},
        {"display_kind = 5", "x.txt:2: expected a text in double quotes"},
        {"display_kind = \"C\" C", "x.txt:2: unexpected text after the value"},
        {"display_kind = \"C", "x.txt:2: the closing double quote is missing"},
        {"display_kind = \"\\q\"", "x.txt:2: unknown escape \\q"},
        {"display_kind", "x.txt:2: expected NAME = VALUE"},
        {"frame_terminator = \"~\"", "x.txt:24: frame_terminator is given twice (first on line 2)"},
    };
    for (const Case& c : cases) {
        const std::string source = "# header\n" + c.line + "\n" + kSampleSource;
        try {
            build_record(source, "x.txt");
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const authoring::SourceError& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.line;
        }
    }
}

TEST(Cfgtool, AMissingFieldIsAnError)
{
    try {
        build_record("display_kind = \"C\"\n", "x.txt");
        ADD_FAILURE() << "no error";
    } catch (const authoring::SourceError& error) {
        // No line is named, because a field that is absent has none.
        EXPECT_EQ(std::string(error.what()), "x.txt: missing field printer_target");
    }
}

TEST(Cfgtool, DumpRefusesARecordShorterThan51Bytes)
{
    EXPECT_THROW(dump_record(std::string(50, ' ')), std::runtime_error);
}

}  // namespace
}  // namespace verimont::cfgtool
