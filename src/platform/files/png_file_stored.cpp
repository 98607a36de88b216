// PNG files without a compression library, for the browser build, where a
// tab keeps every printed picture in memory: the image data in one deflate
// block of fixed Huffman codes whose matches repeat the pixel before (runs
// of one colour) or the row above (rows alike), which is what a CGA screen
// is made of. A 640x200 screen of text comes out at a few kilobytes, where
// the raw image data takes 385 KB.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/output_file.h"
#include "platform/files/png_file.h"

namespace verimont::platform {
namespace {

constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 258;
constexpr std::size_t kWindowBytes = 32768;

std::uint32_t crc32(std::string_view bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

std::uint32_t adler32(std::string_view bytes)
{
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<unsigned char>(byte)) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void append_big_endian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void append_chunk(std::string& out, std::string_view type, std::string_view data)
{
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed.append(data);
    out.append(typed);
    append_big_endian(out, crc32(typed));
}

// Deflate's bits: values from the lowest bit up, Huffman codes from their
// highest bit.
class BitWriter
{
  public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void value(std::uint32_t bits, int count)
    {
        for (int bit = 0; bit < count; ++bit) {
            one((bits >> bit) & 1U);
        }
    }
    void code(std::uint32_t bits, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            one((bits >> bit) & 1U);
        }
    }
    void finish()
    {
        if (used_ > 0) {
            out_.push_back(static_cast<char>(byte_));
            byte_ = 0;
            used_ = 0;
        }
    }

  private:
    void one(std::uint32_t bit)
    {
        byte_ |= bit << used_;
        if (++used_ == 8) {
            finish();
        }
    }

    std::string& out_;
    std::uint32_t byte_ = 0;
    int used_ = 0;
};

// A literal/length symbol in the fixed Huffman code.
void symbol(BitWriter& bits, std::uint32_t value)
{
    if (value <= 143) {
        bits.code(0x30 + value, 8);
    } else if (value <= 255) {
        bits.code(0x190 + value - 144, 9);
    } else if (value <= 279) {
        bits.code(value - 256, 7);
    } else {
        bits.code(0xC0 + value - 280, 8);
    }
}

void match(BitWriter& bits, std::size_t length, std::size_t distance)
{
    static constexpr std::array<std::uint16_t, 29> kLengthBase = {
        3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<std::uint8_t, 29> kLengthExtra = {
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::array<std::uint16_t, 30> kDistanceBase = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr std::array<std::uint8_t, 30> kDistanceExtra = {
        0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    std::size_t code = kLengthBase.size() - 1;
    while (kLengthBase[code] > length) {
        --code;
    }
    symbol(bits, static_cast<std::uint32_t>(257 + code));
    bits.value(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
    code = kDistanceBase.size() - 1;
    while (kDistanceBase[code] > distance) {
        --code;
    }
    bits.code(static_cast<std::uint32_t>(code), 5);
    bits.value(static_cast<std::uint32_t>(distance - kDistanceBase[code]), kDistanceExtra[code]);
}

std::size_t match_length(std::string_view raw, std::size_t at, std::size_t distance)
{
    if (distance == 0 || distance > at || distance > kWindowBytes) {
        return 0;
    }
    const std::size_t longest = std::min(kLongestMatch, raw.size() - at);
    std::size_t length = 0;
    while (length < longest && raw[at + length] == raw[at + length - distance]) {
        ++length;
    }
    return length;
}

// The zlib stream of `raw`, rows of `stride` bytes of pixels of
// `pixel_bytes`: each position repeats the pixel before or the row above
// where that is longest, else is a literal.
std::string compressed_zlib(std::string_view raw, std::size_t pixel_bytes, std::size_t stride)
{
    std::string out = "\x78\x01";
    BitWriter bits(out);
    bits.value(1, 1);  // the last block
    bits.value(1, 2);  // fixed Huffman codes
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t before = match_length(raw, at, pixel_bytes);
        const std::size_t above = match_length(raw, at, stride);
        const std::size_t length = std::max(before, above);
        if (length >= kShortestMatch) {
            match(bits, length, above >= before ? stride : pixel_bytes);
            at += length;
        } else {
            symbol(bits, static_cast<unsigned char>(raw[at]));
            ++at;
        }
    }
    symbol(bits, 256);  // the end of the block
    bits.finish();
    append_big_endian(out, adler32(raw));
    return out;
}

}  // namespace

bool write_png(const Picture& picture, const std::filesystem::path& path, std::string& reason)
{
    constexpr std::size_t kPixelBytes = 3;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * kPixelBytes + 1;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(picture.height) * stride);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back('\0');  // filter: none
        for (int x = 0; x < picture.width; ++x) {
            const Rgb dot = picture.at(x, y);
            raw.push_back(static_cast<char>(dot.red));
            raw.push_back(static_cast<char>(dot.green));
            raw.push_back(static_cast<char>(dot.blue));
        }
    }
    std::string header;
    append_big_endian(header, static_cast<std::uint32_t>(picture.width));
    append_big_endian(header, static_cast<std::uint32_t>(picture.height));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::string file = "\x89PNG\r\n\x1a\n";
    append_chunk(file, "IHDR", header);
    append_chunk(file, "IDAT", compressed_zlib(raw, kPixelBytes, stride));
    append_chunk(file, "IEND", "");
    return write_output_file(path, file, reason);
}

}  // namespace verimont::platform
