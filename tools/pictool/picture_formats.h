// The picture files of the CGA graphics modes, as plain bytes: the layout of
// CGA display memory, the screen image (.PIC) and the compressed screen
// image (.CMP).
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace verimont::pictool {

struct PictureError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Mode 4: 320 x 200, 2 bits a dot; mode 6: 640 x 200, 1 bit a dot.
enum class PictureMode
{
    mode4,
    mode6
};

inline constexpr int kScreenRows = 200;
inline constexpr int kDisplayBytes = 16384;
inline constexpr int kScreenImageHeaderBytes = 7;
inline constexpr int kCompressedBlockBytes = 512;
inline constexpr int kMaxRunBytes = 127;

int screen_columns(PictureMode mode);
int colour_count(PictureMode mode);

// One colour number per dot, row after row from the top.
struct DotImage
{
    PictureMode mode = PictureMode::mode6;
    std::vector<std::uint8_t> colours;
};

// The dots laid out as CGA display memory: even dot rows in the first bank,
// odd ones from offset 8192; the 192 undisplayed bytes of each bank are 0.
std::vector<std::uint8_t> display_memory_of(const DotImage& image);
DotImage dots_of(std::span<const std::uint8_t> display_memory, PictureMode mode);

// The screen image: the 7-byte header of a saved CGA screen (FDh, segment
// B800h, offset 0, length 4000h, little-endian), then display memory.
std::vector<std::uint8_t> screen_image_file(std::span<const std::uint8_t> display_memory);
// Display memory from a screen image; the header is skipped unread.
std::vector<std::uint8_t> display_memory_of_screen_image(std::span<const std::uint8_t> file);

// The compressed image: value and count pairs, counts 1-127.
std::vector<std::uint8_t> compressed_file(std::span<const std::uint8_t> display_memory);
// Display memory from a compressed image, read in 512-byte blocks of whole
// pairs as the program reads it; bytes it does not reach are 0. An odd
// length, or more than 16384 expanded bytes, is an error.
std::vector<std::uint8_t> display_memory_of_compressed(std::span<const std::uint8_t> file);

}  // namespace verimont::pictool
