/*
 * Converts pictures by way of display memory: dots are packed into it or unpacked from it, and
 * either file form is written from it or read back to it. Both dot conversions find a dot's bits
 * through place_of, so packing and unpacking agree on the layout. The readers and the dot
 * conversions reject a wrong size with PictureError, while the two file writers take the bytes as
 * given.
 */
#include "picture_formats.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace verimont::pictool {

namespace {

constexpr int kBankBytes = 8192;
constexpr int kLineBytes = 80;

int bits_per_dot(PictureMode mode)
{
    return mode == PictureMode::mode4 ? 2 : 1;
}

// Where a dot's bits lie in display memory.
struct DotPlace
{
    int offset = 0;
    int shift = 0;  // of the dot's bits from bit 0
};

// The leftmost dot of a byte has its highest bits. In mode 4, row 3, column 5 lies at 8192 + 80 *
// 1 + 5 / 4 = 8273 with shift 8 - 2 * (1 + 1) = 4, so in bits 5 and 4. The last dot of either mode
// lies at offset 16191, inside the 16384 bytes.
DotPlace place_of(PictureMode mode, int row, int column)
{
    const int bits = bits_per_dot(mode);
    const int dots_per_byte = 8 / bits;
    const int offset = (row % 2) * kBankBytes + kLineBytes * (row / 2) + column / dots_per_byte;
    return DotPlace{offset, 8 - bits * (column % dots_per_byte + 1)};
}

}  // namespace

int screen_columns(PictureMode mode)
{
    return mode == PictureMode::mode4 ? 320 : 640;
}

int colour_count(PictureMode mode)
{
    return 1 << bits_per_dot(mode);
}

std::vector<std::uint8_t> display_memory_of(const DotImage& image)
{
    const int columns = screen_columns(image.mode);
    if (image.colours.size() != static_cast<std::size_t>(columns * kScreenRows)) {
        throw PictureError("the image has " + std::to_string(image.colours.size()) + " dots, not " +
                           std::to_string(columns * kScreenRows));
    }
    std::vector<std::uint8_t> memory(kDisplayBytes, 0);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const DotPlace place = place_of(image.mode, row, column);
            // The mask keeps a colour number that is too large out of the neighbouring dots' bits:
            // in mode 6 a 2 becomes 0. The OR below relies on memory starting at zero.
            const int colour =
                image.colours[row * columns + column] & (colour_count(image.mode) - 1);
            memory[place.offset] |= static_cast<std::uint8_t>(colour << place.shift);
        }
    }
    return memory;
}

DotImage dots_of(std::span<const std::uint8_t> display_memory, PictureMode mode)
{
    if (display_memory.size() != kDisplayBytes) {
        throw PictureError("display memory must be 16384 bytes");
    }
    const int columns = screen_columns(mode);
    DotImage image{mode, std::vector<std::uint8_t>(columns * kScreenRows, 0)};
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const DotPlace place = place_of(mode, row, column);
            image.colours[row * columns + column] = static_cast<std::uint8_t>(
                (display_memory[place.offset] >> place.shift) & (colour_count(mode) - 1));
        }
    }
    return image;
}

std::vector<std::uint8_t> screen_image_file(std::span<const std::uint8_t> display_memory)
{
    constexpr std::uint8_t kHeader[] = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
    // The header's length is a constant 4000h, so it matches the data only when the caller passes
    // 16384 bytes.
    std::vector<std::uint8_t> file(sizeof kHeader + display_memory.size());
    std::copy(std::begin(kHeader), std::end(kHeader), file.begin());
    std::copy(display_memory.begin(), display_memory.end(), file.begin() + sizeof kHeader);
    return file;
}

std::vector<std::uint8_t> display_memory_of_screen_image(std::span<const std::uint8_t> file)
{
    // A longer file is accepted, and whatever follows the first 16391 bytes is ignored.
    if (file.size() < kScreenImageHeaderBytes + kDisplayBytes) {
        throw PictureError("a screen image has at least 16391 bytes; this one has " +
                           std::to_string(file.size()));
    }
    const auto start = file.begin() + kScreenImageHeaderBytes;
    return std::vector<std::uint8_t>(start, start + kDisplayBytes);
}

std::vector<std::uint8_t> compressed_file(std::span<const std::uint8_t> display_memory)
{
    std::vector<std::uint8_t> file;
    std::size_t i = 0;
    while (i < display_memory.size()) {
        const std::uint8_t value = display_memory[i];
        std::size_t run = 1;
        // A run stops at 127 because the reader takes the count as a signed byte, where 128 would
        // be negative and add nothing. 300 equal bytes become three pairs with counts 127, 127 and
        // 46.
        while (i + run < display_memory.size() && run < kMaxRunBytes &&
               display_memory[i + run] == value) {
            ++run;
        }
        file.push_back(value);
        file.push_back(static_cast<std::uint8_t>(run));
        i += run;
    }
    return file;
}

std::vector<std::uint8_t> display_memory_of_compressed(std::span<const std::uint8_t> file)
{
    if (file.size() % 2 != 0) {
        throw PictureError("a compressed image has an even length; this one has " +
                           std::to_string(file.size()) + " bytes");
    }
    std::vector<std::uint8_t> memory;
    memory.reserve(kDisplayBytes);
    for (std::size_t block = 0; block < file.size(); block += kCompressedBlockBytes) {
        const std::size_t end = std::min(file.size(), block + kCompressedBlockBytes);
        for (std::size_t pair = block; pair + 1 < end; pair += 2) {
            // Counts of 0 and 80h to FFh add no bytes: FFh is read as -1 and raised to 0, without
            // which the conversion to size_t would ask for an enormous run.
            const int count = static_cast<signed char>(file[pair + 1]);
            memory.insert(memory.end(), static_cast<std::size_t>(std::max(count, 0)), file[pair]);
        }
        // Checked once a block, so memory can pass the limit by at most one block's expansion, 256
        // pairs of 127 or 32512 bytes, before the error.
        if (memory.size() > kDisplayBytes) {
            throw PictureError("the compressed image expands beyond 16384 bytes (block at byte " +
                               std::to_string(block) + ")");
        }
    }
    memory.resize(kDisplayBytes, 0);
    return memory;
}

}  // namespace verimont::pictool
