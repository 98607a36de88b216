#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics_test_support.h"

namespace verimont::testing {
namespace {

using Bytes = std::string;

// Display memory as bytes, for comparing whole screens.
Bytes memory_of(std::span<std::uint8_t> memory)
{
    return Bytes(memory.begin(), memory.end());
}

// 16384 bytes of a pattern that differs from byte to byte.
Bytes picture_pattern(int seed)
{
    Bytes bytes(16384, '\0');
    for (int i = 0; i < 16384; ++i) {
        bytes[i] = static_cast<char>((i * 7 + seed) % 251 + 1);
    }
    return bytes;
}

Bytes screen_image(const Bytes& memory)
{
    return Bytes("\xFD\x00\xB8\x00\x00\x00\x40", 7) + memory;
}

Bytes pairs(std::initializer_list<std::pair<int, int>> value_counts)
{
    Bytes bytes;
    for (const auto& [value, count] : value_counts) {
        bytes += static_cast<char>(value);
        bytes += static_cast<char>(count);
    }
    return bytes;
}

class Pictur : public ::testing::Test
{
  protected:
    void SetUp() override { run(machine, graphics::SCREEN, "6"); }
    Bytes cga() { return memory_of(machine.pc().cga_memory()); }
    Bytes ega() { return memory_of(machine.pc().ega_memory()); }
    Bytes buffer()
    {
        return Bytes(machine.rt().picture_buffer.begin(), machine.rt().picture_buffer.end());
    }
    Machine machine;
};

TEST_F(Pictur, CompressedPairsExpandToCountCopies)
{
    // (FFh, 3), (00h, 2), then counts 0 and 200 (negative) that give nothing.
    machine.write_file("FIG.CMP", pairs({{0xFF, 3}, {0x00, 2}, {0x55, 0}, {0x55, 200}, {0x11, 1}}));
    run(machine, graphics::PICTUR, "\"B:FIG.CMP\",C");
    EXPECT_EQ(buffer().substr(0, 7), Bytes("\xFF\xFF\xFF\x00\x00\x11\x00", 7));
    EXPECT_EQ(cga().substr(0, 7), Bytes("\xFF\xFF\xFF\x00\x00\x11\x00", 7));
}

TEST_F(Pictur, CompressedBlocksAreWholePairs)
{
    // 256 pairs fill the first 512-byte block; the second block continues the
    // picture, and a lone byte at the end of the file is no pair.
    Bytes file;
    for (int i = 0; i < 300; ++i) {
        file += pairs({{i % 256, 1}});
    }
    file += '\x7E';
    machine.write_file("FIG.CMP", file);
    run(machine, graphics::PICTUR, "\"FIG.CMP\",C,F");
    const Bytes memory = cga();
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(static_cast<std::uint8_t>(memory[i]), i % 256) << i;
    }
    EXPECT_EQ(memory[300], '\0');
}

TEST_F(Pictur, CompressedImageOfExactlyTheScreenReplacesItWithF)
{
    // Runs of 128 would be negative counts: 128 pairs of (value, 127) and
    // one (value, 1) per 16256 + 128 bytes.
    Bytes file;
    for (int i = 0; i < 129; ++i) {
        file += pairs({{0xA5, 127}});
    }
    file += pairs({{0x5A, 1}});
    ASSERT_EQ(129 * 127 + 1, 16384);
    machine.write_file("FULL.CMP", file);
    run(machine, graphics::PICTUR, "\"FULL.CMP\",C,F");
    EXPECT_EQ(cga(), Bytes(16383, '\xA5') + '\x5A');
}

TEST_F(Pictur, CompressedImageExpandingBeyondTheBufferStopsAtItsEnd)
{
    Bytes file;
    for (int i = 0; i < 200; ++i) {
        file += pairs({{0xC3, 127}});  // 25400 bytes
    }
    machine.write_file("BIG.CMP", file);
    machine.rt().last_result = 1234;
    run(machine, graphics::PICTUR, "\"BIG.CMP\",C,F");
    EXPECT_EQ(buffer(), Bytes(16384, '\xC3'));
    EXPECT_EQ(cga(), Bytes(16384, '\xC3'));
    EXPECT_EQ(machine.rt().last_result, 1234);
}

TEST_F(Pictur, ScreenImageWithoutFIsOredOntoTheScreen)
{
    // Given text written on the graphics screen and bytes in the undisplayed gaps
    machine.pc().set_cursor_position(0, 0);
    machine.pc().write_character('W', 1, 3);
    Bytes before = cga();
    const Bytes picture = picture_pattern(3);
    machine.write_file("PAGE1.PIC", screen_image(picture));
    // When the picture is shown without F
    run(machine, graphics::PICTUR, "\"B:PAGE1.PIC\",X");
    // Then every shown byte is the old one OR the picture's, and the 192
    // undisplayed bytes of each bank are not transferred
    const Bytes after = cga();
    for (int i = 0; i < 16384; ++i) {
        const bool shown = i % 8192 < 8000;
        const char expected = shown ? static_cast<char>(before[i] | picture[i]) : before[i];
        ASSERT_EQ(after[i], expected) << "offset " << i;
    }
    EXPECT_NE(before, Bytes(16384, '\0'));
}

TEST_F(Pictur, ScreenImageWithFReplacesEveryByte)
{
    machine.pc().set_cursor_position(3, 3);
    machine.pc().write_character('#', 1, 10);
    const Bytes picture = picture_pattern(9);
    machine.write_file("PAGE2.PIC", screen_image(picture));
    ASSERT_EQ(screen_image(picture).size(), 16391u);
    run(machine, graphics::PICTUR, "\"B:PAGE2.PIC\",X,F");
    EXPECT_EQ(cga(), picture);
    EXPECT_EQ(buffer(), picture);
}

TEST_F(Pictur, ShortFilesLeaveTheBufferBeyondTheirEndAsItWas)
{
    const Bytes first = picture_pattern(1);
    machine.write_file("A.PIC", screen_image(first));
    machine.write_file("B.PIC", screen_image(Bytes(100, '\x01')));
    run(machine, graphics::PICTUR, "\"A.PIC\",X,F");
    run(machine, graphics::PICTUR, "\"B.PIC\",X,F");
    EXPECT_EQ(cga(), Bytes(100, '\x01') + first.substr(100));
}

TEST_F(Pictur, LoadOnlyFillsTheBufferFromTheOffsetAndShowsNothing)
{
    machine.write_file("DATA.BIN", Bytes(50, '\x42'));
    const Bytes screen = cga();
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,100");
    EXPECT_EQ(buffer().substr(98, 54), Bytes(2, '\0') + Bytes(50, '\x42') + Bytes(2, '\0'));
    EXPECT_EQ(cga(), screen);

    // A load that would run past the buffer stops at its end; an offset
    // outside the buffer loads nothing.
    machine.rt().last_result = 1234;
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,16380");
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,-5");
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,16384");
    // At the ends of the 32-bit range too (the sanitizers watch the arithmetic).
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,-2147483648");
    run(machine, graphics::PICTUR, "\"DATA.BIN\",M,2147483647");
    EXPECT_EQ(buffer().substr(16376), Bytes(4, '\0') + Bytes(4, '\x42'));
    EXPECT_EQ(buffer().substr(0, 98), Bytes(98, '\0'));
    EXPECT_EQ(machine.rt().last_result, 1234);
}

TEST_F(Pictur, RowOrderImageGoesIntoAlternateBanks)
{
    // Row r of the file holds the byte r + 1 throughout.
    Bytes file(256, '\x77');
    for (int row = 0; row < 200; ++row) {
        file += Bytes(80, static_cast<char>(row + 1));
    }
    machine.write_file("ROWS.IMG", file);
    machine.pc().cga_memory()[8192] = 0x80;  // a dot already set stays set
    run(machine, graphics::PICTUR, "\"ROWS.IMG\",V");
    const Bytes memory = cga();
    EXPECT_EQ(memory.substr(0, 80), Bytes(80, '\x01'));
    EXPECT_EQ(memory.substr(8192, 80), Bytes(1, '\x82') + Bytes(79, '\x02'));
    EXPECT_EQ(memory.substr(80, 80), Bytes(80, '\x03'));
    EXPECT_EQ(memory.substr(8192 + 99 * 80, 80), Bytes(80, static_cast<char>(200)));
}

TEST_F(Pictur, EgaImageFillsEgaMemoryInTwoParts)
{
    Bytes file(28000, '\0');
    for (int i = 0; i < 28000; ++i) {
        file[i] = static_cast<char>(i % 253 + 1);
    }
    machine.write_file("EGA.IMG", file);
    run(machine, graphics::PICTUR, "\"EGA.IMG\",E");
    EXPECT_EQ(ega().substr(0, 28000), file);
    EXPECT_EQ(ega().substr(28000), Bytes(32768 - 28000, '\0'));
}

TEST_F(Pictur, ScreenImageOnEgaPutsTheRowsInOrder)
{
    const Bytes picture = picture_pattern(5);
    machine.write_file("PAGE.PIC", screen_image(picture));
    run(machine, graphics::PICTUR, "\"PAGE.PIC\",e");
    const Bytes memory = ega();
    for (int k = 0; k < 100; ++k) {
        ASSERT_EQ(memory.substr(160 * k, 80), picture.substr(80 * k, 80)) << k;
        ASSERT_EQ(memory.substr(160 * k + 80, 80), picture.substr(8192 + 80 * k, 80)) << k;
    }
}

TEST(PicturWindow, TextModeWindowCopiesCellsAndAttributes)
{
    Machine machine;
    run(machine, graphics::SCREEN, "3");
    // Rows 2-3, columns 5-7: three cells a row.
    machine.write_file("WIN.IMG",
                       "a\x1E"
                       "b\x2D"
                       "c\x3C"
                       "d\x4B"
                       "e\x5A"
                       "f\x69");
    run(machine, graphics::PICTUR, "\"WIN.IMG\",W,2,5,3,7");
    EXPECT_EQ(machine.row_text(2).substr(4, 5), " abc ");
    EXPECT_EQ(machine.row_text(3).substr(4, 5), " def ");
    EXPECT_EQ(machine.attribute_at(2, 5), 0x1E);
    EXPECT_EQ(machine.attribute_at(3, 7), 0x69);
    EXPECT_EQ(machine.row_text(1), std::string(80, ' '));
}

TEST(PicturWindow, GraphicsWindowCopiesEightDotLinesARow)
{
    struct Case
    {
        const char* screen;
        bool ega;
        std::vector<int> line_offsets;  // of dot lines 0-7 of text row 1, column 0
    };
    const std::vector<Case> cases{
        {"6", false, {320, 8512, 400, 8592, 480, 8672, 560, 8752}},
        {"13", true, {640, 720, 800, 880, 960, 1040, 1120, 1200}},
    };
    for (const Case& c : cases) {
        Machine machine;
        run(machine, graphics::SCREEN, c.screen);
        // Row 1, byte columns 2-3: two bytes a dot line, numbered 1-16.
        Bytes file;
        for (int i = 1; i <= 16; ++i) {
            file += static_cast<char>(i);
        }
        machine.write_file("WIN.IMG", file);
        run(machine, graphics::PICTUR, "\"WIN.IMG\",W, 1, 2, 1, 3");
        const Bytes memory =
            memory_of(c.ega ? machine.pc().ega_memory() : machine.pc().cga_memory());
        for (int line = 0; line < 8; ++line) {
            const int offset = c.line_offsets[line] + 2;
            EXPECT_EQ(memory[offset], 2 * line + 1) << c.screen << " line " << line;
            EXPECT_EQ(memory[offset + 1], 2 * line + 2) << c.screen << " line " << line;
        }
        EXPECT_EQ(std::count(memory.begin(), memory.end(), '\0'),
                  static_cast<long>(memory.size()) - 16)
            << c.screen;
    }
}

TEST(PicturWindow, WindowsBeyondTheBufferOrTheScreenAreClipped)
{
    // Given a mode 6 screen and a window file of 16384 bytes of 0xEE
    Machine machine;
    run(machine, graphics::SCREEN, "6");
    machine.write_file("WIN.IMG", Bytes(20000, '\xEE'));
    machine.rt().last_result = 1234;
    // A window reversed left to right transfers nothing
    run(machine, graphics::PICTUR, "\"WIN.IMG\",W,0,10,5,9");
    EXPECT_EQ(memory_of(machine.pc().cga_memory()), Bytes(16384, '\0'));
    // A window far larger than the buffer and the screen stays inside both
    run(machine, graphics::PICTUR, "\"WIN.IMG\",W,-3,-4,30000,30000");
    run(machine, graphics::PICTUR, "\"WIN.IMG\",W,20,70,400,90");
    EXPECT_EQ(machine.rt().last_result, 1234);
    EXPECT_EQ(machine.pc().cga_memory()[0], 0xEE);
}

TEST_F(Pictur, MissingOrOverlongFileNamesAreReportedAndChangeNothing)
{
    draw(machine, graphics::draw_line, "10,10,10,100,1,0");
    const Bytes screen = cga();
    const Bytes picture_buffer = buffer();
    run(machine, graphics::PICTUR, "\"B:QEX99.CMP\",C");
    // 15 characters: longer than any DOS name with its drive.
    machine.write_file("LONGNAME123.PIC", screen_image(picture_pattern(2)));
    run(machine, graphics::PICTUR, "\"B:LONGNAME123.PIC\",X,F");
    EXPECT_EQ(machine.output(),
              "Unable to open B:QEX99.CMP\r\nUnable to open B:LONGNAME123.PIC\r\n");
    EXPECT_EQ(cga(), screen);
    EXPECT_EQ(buffer(), picture_buffer);
}

}  // namespace
}  // namespace verimont::testing
