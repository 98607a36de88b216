/*
 * Carries a generated dot image through PNG, display memory and the two picture file formats, and
 * expects the same dots at the far end. The dots go from a DotImage to a PNG, through the PNG
 * reader to display memory, and from there to a screen image file or a compressed one; the
 * decoders lead back the same way. The fixture's machine lends its folder to the PNGs and, in one
 * test, the screen on which the program shows both files. The last tests feed in a wrong colour
 * and malformed files, which must raise PictureError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "picture_formats.h"
#include "png_pictures.h"
#include "runtime/operands.h"
#include "support/machine.h"

namespace verimont::testing {
namespace {

using pictool::DotImage;
using pictool::PictureMode;

// Every colour of the mode, in a pattern that differs from dot to dot and
// has long runs (rows 100-199 are all one colour).
DotImage test_image(PictureMode mode)
{
    const int columns = pictool::screen_columns(mode);
    // One byte per dot, row after row, so the dot at (row, column) is at row * columns + column.
    DotImage image{mode, std::vector<std::uint8_t>(columns * 200, 0)};
    for (int row = 0; row < 200; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The column / 7 term shifts the pattern every seven columns. With two colours, row 0
            // gives 30 % 2 = 0 in column 6 and 36 % 2 = 0 in column 7, so the dots do not simply
            // alternate.
            const int colour = row < 100 ? (row * 3 + column * 5 + column / 7) : 1;
            image.colours[row * columns + column] =
                static_cast<std::uint8_t>(colour % pictool::colour_count(mode));
        }
    }
    return image;
}

std::string as_text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class Pictool : public ::testing::Test
{
  protected:
    std::string path(const char* name) const { return (machine.folder() / name).string(); }
    Machine machine;  // its folder is a fresh temporary one
};

TEST_F(Pictool, PngRoundTripsThroughBothFileFormatsInEveryMode)
{
    struct Case
    {
        PictureMode mode;
        int palette;
    };
    for (const Case c :
         {Case{PictureMode::mode6, 1}, Case{PictureMode::mode4, 0}, Case{PictureMode::mode4, 1}}) {
        const DotImage image = test_image(c.mode);
        pictool::write_png_picture(path("in.png"), image, c.palette);
        // The image goes through the PNG first, so both files below are made from what the reader
        // returned and not from the image itself.
        const std::vector<std::uint8_t> memory = pictool::display_memory_of(
            pictool::read_png_picture(path("in.png"), c.mode, c.palette));

        const std::vector<std::uint8_t> pic = pictool::screen_image_file(memory);
        // 7 header bytes and the 16384 bytes of display memory.
        ASSERT_EQ(pic.size(), 16391u);
        EXPECT_EQ(as_text(pic).substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
        const std::vector<std::uint8_t> cmp = pictool::compressed_file(memory);

        // Both decoders must return the full display memory, from which the dots are written and
        // read once more. Comparing with the original image catches a loss in any step on the way.
        for (const auto& back : {pictool::display_memory_of_screen_image(pic),
                                 pictool::display_memory_of_compressed(cmp)}) {
            pictool::write_png_picture(path("out.png"), pictool::dots_of(back, c.mode), c.palette);
            EXPECT_EQ(pictool::read_png_picture(path("out.png"), c.mode, c.palette).colours,
                      image.colours);
        }
    }
}

TEST_F(Pictool, CompressedFilesHoldWholePairsOfOneToOneHundredTwentySeven)
{
    const std::vector<std::uint8_t> memory =
        pictool::display_memory_of(test_image(PictureMode::mode6));
    const std::vector<std::uint8_t> cmp = pictool::compressed_file(memory);
    ASSERT_EQ(cmp.size() % 2, 0u);
    // A file is a row of pairs, a value byte and then its count, so the counts are at the odd
    // offsets. A run longer than 127 has to be split over several pairs.
    for (std::size_t i = 1; i < cmp.size(); i += 2) {
        ASSERT_GE(cmp[i], 1) << i;
        ASSERT_LE(cmp[i], 127) << i;
    }
    EXPECT_LT(cmp.size(), memory.size());  // the uniform lower half compresses
}

TEST_F(Pictool, ThePictureFilesShowAsThePngOnTheScreen)
{
    // Given a mode 4 PNG converted to both formats
    const DotImage image = test_image(PictureMode::mode4);
    const std::vector<std::uint8_t> memory = pictool::display_memory_of(image);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        machine.write_file(name, as_text(bytes));
    };
    write("QEX34.CMP", pictool::compressed_file(memory));
    write("PAGE1.PIC", pictool::screen_image_file(memory));
    // When each is shown with F, the screen's bytes are the picture's
    for (const char* operands : {"\"B:QEX34.CMP\",C,F", "\"B:PAGE1.PIC\",X,F"}) {
        // SCREEN and PICTUR take nothing but the runtime, so their operands must be loaded into it
        // just before each call. Mode 4 is set again for the second picture.
        runtime::load_operands(machine.rt(), "4");
        graphics::SCREEN(machine.rt());
        runtime::load_operands(machine.rt(), operands);
        graphics::PICTUR(machine.rt());
        // The whole display memory is compared, including bytes that no dot of the screen uses.
        const auto screen = machine.pc().cga_memory();
        EXPECT_EQ(std::vector<std::uint8_t>(screen.begin(), screen.end()), memory) << operands;
    }
}

TEST_F(Pictool, APixelOutsideTheModesColoursIsNamed)
{
    std::vector<std::uint8_t> pixels(320 * 200 * 3, 0);
    // Three bytes per pixel: 3 * (3 * 320 + 17) = 2931 is the red byte of that pixel. The others
    // stay black, which the mode has, so this is the one to be named.
    const int bad = 3 * (3 * 320 + 17);  // column 17, row 3
    pixels[bad] = 0x12;
    pixels[bad + 1] = 0x34;
    pixels[bad + 2] = 0x56;
    pictool::write_png_rgb(path("bad.png"), 320, 200, pixels);
    try {
        pictool::read_png_picture(path("bad.png"), PictureMode::mode4, 1);
        FAIL() << "no error";
    } catch (const pictool::PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("pixel at column 17, row 3 is #123456"),
                  std::string::npos)
            << error.what();
    }
    // A mode 4 colour is not a mode 6 one, and the size must be the mode's.
    EXPECT_THROW(pictool::read_png_picture(path("bad.png"), PictureMode::mode6, 1),
                 pictool::PictureError);
}

TEST_F(Pictool, MalformedPictureFilesAreErrors)
{
    // One byte short of the 16391 that a screen image file has.
    EXPECT_THROW(pictool::display_memory_of_screen_image(std::vector<std::uint8_t>(16390, 0)),
                 pictool::PictureError);
    // An odd length leaves a value without its count.
    EXPECT_THROW(pictool::display_memory_of_compressed(std::vector<std::uint8_t>(3, 1)),
                 pictool::PictureError);
    // 130 pairs of 127 copies expand beyond 16384 bytes.
    std::vector<std::uint8_t> big;
    // 130 * 127 = 16510, while 129 such pairs would give 16383 and still fit.
    for (int i = 0; i < 130; ++i) {
        big.push_back(0xAA);
        big.push_back(127);
    }
    EXPECT_THROW(pictool::display_memory_of_compressed(big), pictool::PictureError);
}

}  // namespace
}  // namespace verimont::testing
