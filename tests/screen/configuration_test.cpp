// The configuration record: opening, reading and decoding into RuntimeConfig.
#include "screen/configuration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/machine.h"

namespace verimont::screen {
namespace {

// A record whose every field holds a value that no other field holds.
const std::string kDistinctRecord = std::string("C") + "SIXCHR" + "LPT" + "050" + "013" + "027" +
                                    "^" + "L" + "x" + "073" + "yyy" + "081" + "201" + "205" +
                                    "187" + "186" + "200" + "188" + "N" + "~";

// The configuration file is found through the runtime's base name, which SetUp sets, and the
// extension is added by the opening step.
class ConfigurationTest : public ::testing::Test
{
  protected:
    void SetUp() override { std::strcpy(machine.rt().base_name.data(), "KW52"); }

    // The returned reference points into the machine's runtime, so it stays valid for the whole
    // test and shows any later load as well.
    const RuntimeConfig& load(const std::string& record_file)
    {
        machine.write_file("KW52.CFG", record_file);
        load_configuration(machine.rt(), open_configuration(machine.rt()));
        return machine.rt().config;
    }

    testing::Machine machine;
};

TEST_F(ConfigurationTest, DecodesEveryFieldFromItsOffset)
{
    // The expected offsets hold only if the record has its full 51 bytes: the display kind is at
    // 0, the type-ahead flag at 49 and the frame terminator at 50.
    ASSERT_EQ(kDistinctRecord.size(), 51u);
    const RuntimeConfig& config = load(kDistinctRecord);
    EXPECT_EQ(config.display_kind, 'C');
    // The next field follows without a separator, so this also shows that the target is cut after
    // three characters and terminated.
    EXPECT_STREQ(config.printer_target.data(), "LPT");
    EXPECT_EQ(config.demo_delay, 50);
    EXPECT_EQ(config.enter_key, 13);
    EXPECT_EQ(config.alternate_key, 27);
    EXPECT_EQ(config.highlight_char, '^');
    EXPECT_EQ(config.key_mode, 'L');
    // Key 12 comes before key 11 in the record: 073 starts at offset 22 and 081 at offset 28.
    EXPECT_EQ(config.escape_key_12, 73);
    EXPECT_EQ(config.escape_key_11, 81);
    EXPECT_EQ(config.box_top_left, 201);
    EXPECT_EQ(config.box_horizontal, 205);
    EXPECT_EQ(config.box_top_right, 187);
    EXPECT_EQ(config.box_vertical, 186);
    EXPECT_EQ(config.box_bottom_left, 200);
    EXPECT_EQ(config.box_bottom_right, 188);
    EXPECT_EQ(config.type_ahead, 'N');
    EXPECT_EQ(config.frame_terminator, '~');
}

TEST_F(ConfigurationTest, CharacterFieldsKeepTheirCase)
{
    std::string record = kDistinctRecord;
    record[0] = 'c';
    record[49] = 'n';
    const RuntimeConfig& config = load(record);
    EXPECT_EQ(config.display_kind, 'c');
    EXPECT_EQ(config.type_ahead, 'n');
}

TEST(NumberField, DecodesLikeTheDecimalConversionOverThreeCharacters)
{
    struct Case
    {
        std::string bytes;
        std::int16_t value;
    };
    // Leading blanks and tabs are skipped, a sign is accepted, and decoding stops at the first
    // character that is not a digit; with no digits the value is 0. The zero-byte case is split so
    // that the 2 does not join the octal escape, and its length is given because the zero would
    // otherwise end the string.
    const Case cases[] = {
        {" 13", 13},
        {"013", 13},
        {"13 ", 13},
        {"   ", 0},
        {"-5 ", -5},
        {"+7x", 7},
        {"\t12", 12},
        {"abc", 0},
        {"999", 999},
        {"-99", -99},
        {std::string("1\0"
                     "2",
                     3),
         1},  // a zero byte ends the text
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, kNumberFieldBytes> bytes{};
        // This copies the full field width whatever the case holds, so a new case needs at least
        // that many bytes.
        std::memcpy(bytes.data(), c.bytes.data(), bytes.size());
        EXPECT_EQ(decode_number_field(bytes), c.value) << '"' << c.bytes << '"';
    }
}

TEST_F(ConfigurationTest, AShortRecordReadsAsIfPaddedWithBlanks)
{
    // Offsets 0 to 19 are present. Beyond them a character field becomes a blank and a number
    // field, being all blanks, becomes 0.
    const RuntimeConfig& config = load(kDistinctRecord.substr(0, 20));
    EXPECT_EQ(config.highlight_char, '^');  // offset 19, the last byte present
    EXPECT_EQ(config.key_mode, ' ');
    EXPECT_EQ(config.escape_key_11, 0);
    EXPECT_EQ(config.box_bottom_right, 0);
    EXPECT_EQ(config.frame_terminator, ' ');
}

TEST_F(ConfigurationTest, BytesAfterTheRecordAreIgnored)
{
    const RuntimeConfig& config = load(kDistinctRecord + "9\r\nZZZ");
    EXPECT_EQ(config.frame_terminator, '~');
    EXPECT_EQ(config.box_bottom_right, 188);
}

TEST_F(ConfigurationTest, AMissingRecordEndsTheProgramWithStatus2)
{
    // The end of the program arrives as an exception carrying the status, so reaching the line
    // after the call means that opening succeeded.
    try {
        open_configuration(machine.rt());
        FAIL() << "the program did not end";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 2);
    }
    EXPECT_EQ(machine.output(), "\r\nUnable to open KW52.CFG");
}

TEST_F(ConfigurationTest, AnEmptyBaseNameLooksForDotCfg)
{
    machine.rt().base_name = {};
    EXPECT_THROW(open_configuration(machine.rt()), platform::ProgramExit);
    EXPECT_EQ(machine.output(), "\r\nUnable to open .CFG");
}

}  // namespace
}  // namespace verimont::screen
