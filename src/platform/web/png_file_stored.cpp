// PNG files without a compression library, for the browser build: the image
// data as stored (uncompressed) deflate blocks. A 640x200 picture makes a
// file of about 385 KB.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/host/output_file.h"
#include "platform/host/png_file.h"

namespace verimont::platform {
namespace {

// A stored block holds its length in 16 bits, so longer data must be split.
constexpr std::size_t kLargestStoredBlock = 65535;

// Works a byte at a time: the table holds the result of eight bit steps for each byte value and is
// built once, on the first call.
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
    // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half. The single
    // byte 97 gives a = 98 and b = 98, hence 0x00620062. The unsigned cast matters, as a negative
    // char would spoil the sum.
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
    // The length counts the data alone, while the checksum covers type and data together, so the
    // two are joined first. An empty chunk still carries a checksum of its type.
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed.append(data);
    out.append(typed);
    append_big_endian(out, crc32(typed));
}

// The zlib stream of `raw` in stored blocks.
std::string stored_zlib(std::string_view raw)
{
    std::string out = "\x78\x01";
    std::size_t offset = 0;
    // The test comes at the end so that empty input still yields one final block, which the stream
    // needs.
    do {
        const std::size_t length = std::min(kLargestStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // Bit 0 marks the final block and the zero bits above it mean stored. The length follows
        // low byte first, then its complement: 56525 (0xDCCD) is written CD DC 32 23.
        out.push_back(last ? '\x01' : '\x00');
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw.substr(offset, length));
        offset += length;
    } while (offset < raw.size());
    append_big_endian(out, adler32(raw));
    return out;
}

}  // namespace

bool write_png(const Picture& picture, const std::filesystem::path& path, std::string& reason)
{
    std::string raw;
    // Each row is one filter byte plus three bytes a dot: 1921 for 640 dots, 384200 for 200 rows,
    // which makes six stored blocks.
    raw.reserve(static_cast<std::size_t>(picture.height) * (picture.width * 3 + 1));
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
    // The explicit length is needed because the literal contains zero bytes.
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::string file = "\x89PNG\r\n\x1a\n";
    append_chunk(file, "IHDR", header);
    append_chunk(file, "IDAT", stored_zlib(raw));
    append_chunk(file, "IEND", "");
    return write_output_file(path, file, reason);
}

}  // namespace verimont::platform
