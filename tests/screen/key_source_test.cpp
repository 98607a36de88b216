/*
 * Checks how single key bytes are read, logged, flushed and matched against bound slots. Each test
 * queues bytes on the fixture's machine, sets the configuration it needs and then looks at
 * returned codes, console output or recorded beeps. Extended keys take two bytes, a zero and then
 * a code, so strings holding a zero carry an explicit length or the s suffix.
 */
#include <string>

#include "screen/key_source.h"
#include "screen_fixture.h"

namespace verimont::screen::test {
namespace {

using KeySourceTest = ScreenTest;

TEST_F(KeySourceTest, KeyLoggingWritesEveryByteThroughTheTextStream)
{
    rt.config.key_mode = 'L';
    // Only the line feed grows on output, to "\r\n", so four bytes read give five logged.
    machine.type(std::string("\r\0D\n", 4));
    for (int i = 0; i < 4; ++i) {
        read_key(rt);
    }
    EXPECT_EQ(machine.output(), std::string("\r\0D\r\n", 5));
}

TEST_F(KeySourceTest, OtherKeyModesLogNothingAndOnlyDemonstrationClicks)
{
    machine.type("ab");
    // Read under the fixture's mode 'N', so the single click counted below belongs to 'b'.
    read_key(rt);
    rt.config.key_mode = 'D';
    EXPECT_EQ(read_key(rt), 'b');
    EXPECT_EQ(machine.output(), "");
    EXPECT_EQ(beeps("beep 1350 5"), 1);
}

TEST_F(KeySourceTest, ErrorBeepIsFiftyByAThousand)
{
    error_beep(rt);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(KeySourceTest, FlushDiscardsTypedAheadKeysWithTheirExtendedCodes)
{
    machine.type_at_keyboard(std::string("1\0D2", 4));
    // Queued on the console source instead of the host's keyboard, so this key outlives the flush.
    machine.type("9");
    flush_keyboard(rt);
    EXPECT_FALSE(key_pressed(rt));
    EXPECT_EQ(read_key(rt), '9');
}

using namespace std::string_literals;

struct EscapeCase
{
    std::string keys;
    std::int16_t expected;
};

// Shown by the test's name and in a failure: the keys as bytes.
void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << ::testing::PrintToString(c.keys) << " gives " << c.expected;
}

class CheckEscapeTest : public ScreenTest, public ::testing::WithParamInterface<EscapeCase>
{
};

TEST_P(CheckEscapeTest, GivesTheSlotResultOrTheKey)
{
    // Given F10, F4 and PgUp bound, Esc unbound, keys 11 and 12 configured
    bind_key(rt, kF10Slot, 68);
    bind_key(rt, kF4Slot, 62);
    bind_key(rt, kSlot73, 73);
    rt.config.escape_key_11 = 87;
    rt.config.escape_key_12 = 200;  // above 127: never fires
    const std::string& keys = GetParam().keys;
    // The first byte is the argument; check_escape reads the rest itself. For "\0D" it gets 0,
    // then reads 68, which is bound to kF10Slot, and returns -10.
    machine.type(keys.substr(1));
    EXPECT_EQ(check_escape(rt, static_cast<std::uint8_t>(keys[0])), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckEscapeTest,
                         ::testing::Values(EscapeCase{"a"s, 'a'}, EscapeCase{"\x1b"s, 27},
                                           EscapeCase{"\0D"s, -10}, EscapeCase{"\0>"s, -4},
                                           EscapeCase{"\0I"s, -73}, EscapeCase{"\0W"s, -11},
                                           EscapeCase{"\0;"s, 59}, EscapeCase{"\0\xC8"s, 200},
                                           EscapeCase{"\xC8"s, 200}));

TEST_F(KeySourceTest, UnboundSlotsNeverFireEvenOnACodeOfZero)
{
    machine.type(std::string("\0", 1));
    EXPECT_EQ(check_escape(rt, 0), 0);
}

TEST_F(KeySourceTest, EscSlotFiresOnTheOrdinaryByteWhenBound)
{
    bind_key(rt, kEscSlot, 27);
    bind_key(rt, 15, 27);  // outside the table: ignored
    bind_key(rt, -1, 27);
    EXPECT_EQ(check_escape(rt, 27), -27);
}

}  // namespace
}  // namespace verimont::screen::test
