// PICTUR: picture files through the picture buffer into display memory.
//
// Every variant reads its file into the one picture buffer, which is never
// cleared: bytes that a short file does not reach keep what an earlier
// picture left there. Nothing read or written goes past the buffer or the
// display memory: a compressed image stops expanding when the buffer is
// full, a load stops at the buffer's end, and the window transfer clips.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "graphics/graphics.h"
#include "graphics/picture_window.h"
#include "runtime/messages.h"
#include "runtime/operands.h"

namespace verimont::graphics {

namespace {

// The longest DOS name with a drive: "B:" and eight plus three characters.
constexpr std::size_t kMaxNameChars = 14;
constexpr int kNameBytes = 256;

constexpr int kScreenImageHeaderBytes = 7;
constexpr int kRowOrderHeaderBytes = 256;
constexpr int kCompressedBlockBytes = 512;

constexpr int kBankBytes = 8192;       // each CGA bank: 8000 shown, 192 not
constexpr int kBankShownBytes = 8000;  // 100 dot rows of 80 bytes
constexpr int kLineBytes = 80;
constexpr int kScreenDotRows = 200;
constexpr int kEgaFirstPartBytes = 16384;
constexpr int kEgaSecondPartBytes = 11616;

// Reads up to `count` bytes into the picture buffer at `offset`, as far as
// the buffer reaches.
void read_into_buffer(State& rt, platform::FileHandle file, std::int32_t offset, std::int32_t count)
{
    // The range test comes first: the room is worked out only for an offset
    // inside the buffer, where it cannot overflow.
    if (offset < 0 || offset >= kPictureBufferBytes || count <= 0) {
        return;
    }
    const std::int32_t room = kPictureBufferBytes - offset;
    rt.pc.read_file(file, rt.picture_buffer.data() + offset,
                    static_cast<int>(std::min(count, room)));
}

std::int32_t file_size(State& rt, platform::FileHandle file)
{
    const std::int32_t size = rt.pc.seek_file(file, 0, platform::SeekOrigin::end);
    rt.pc.seek_file(file, 0, platform::SeekOrigin::start);
    return std::max<std::int32_t>(size, 0);
}

// The buffer onto the CGA screen: with F it replaces all 16384 bytes,
// otherwise the shown bytes of both banks are OR-ed onto what is there.
void transfer_screen(State& rt)
{
    const std::span<std::uint8_t> memory = rt.pc.cga_memory();
    if (runtime::operand_text(rt, 2)[0] == 'F') {
        std::memcpy(memory.data(), rt.picture_buffer.data(), kPictureBufferBytes);
    } else {
        for (int bank = 0; bank < kPictureBufferBytes; bank += kBankBytes) {
            for (int i = bank; i < bank + kBankShownBytes; ++i) {
                memory[i] |= rt.picture_buffer[i];
            }
        }
    }
    rt.pc.display_memory_written();
}

// Value and count pairs, read in blocks of 512 bytes; a pair never spans
// two blocks. A count of 1-127 gives that many copies, 0 and 128-255 none.
void expand_compressed(State& rt, platform::FileHandle file)
{
    std::array<std::uint8_t, kCompressedBlockBytes> block{};
    int output = 0;
    while (output < kPictureBufferBytes) {
        const int got = rt.pc.read_file(file, block.data(), kCompressedBlockBytes);
        if (got <= 0) {
            return;
        }
        for (int pair = 0; pair + 1 < got && output < kPictureBufferBytes; pair += 2) {
            const int count = static_cast<signed char>(block[pair + 1]);
            const int copies = std::clamp(count, 0, kPictureBufferBytes - output);
            std::fill_n(rt.picture_buffer.data() + output, copies, block[pair]);
            output += copies;
        }
    }
}

void show_ega_image(State& rt, platform::FileHandle file)
{
    const std::span<std::uint8_t> memory = rt.pc.ega_memory();
    read_into_buffer(rt, file, 0, kEgaFirstPartBytes);
    std::memcpy(memory.data(), rt.picture_buffer.data(), kEgaFirstPartBytes);
    read_into_buffer(rt, file, 0, kEgaSecondPartBytes);
    std::memcpy(memory.data() + kEgaFirstPartBytes, rt.picture_buffer.data(), kEgaSecondPartBytes);
    rt.pc.display_memory_written();
}

// A CGA screen image shown in EGA memory, its dot rows one after another.
void show_screen_image_on_ega(State& rt, platform::FileHandle file)
{
    rt.pc.seek_file(file, kScreenImageHeaderBytes, platform::SeekOrigin::start);
    read_into_buffer(rt, file, 0, kPictureBufferBytes);
    const std::span<std::uint8_t> memory = rt.pc.ega_memory();
    for (int k = 0; k < kScreenDotRows / 2; ++k) {
        const std::uint8_t* even_row = rt.picture_buffer.data() + kLineBytes * k;
        std::memcpy(memory.data() + 2 * kLineBytes * k, even_row, kLineBytes);
        std::memcpy(memory.data() + 2 * kLineBytes * k + kLineBytes, even_row + kBankBytes,
                    kLineBytes);
    }
    rt.pc.display_memory_written();
}

// The whole file into the buffer from the offset; nothing is shown.
void load_only(State& rt, platform::FileHandle file)
{
    const std::int32_t size = file_size(rt, file);
    // An offset outside the buffer loads nothing.
    read_into_buffer(rt, file, runtime::operand_value(rt, 2), size);
}

// Dot rows top to bottom, OR-ed alternately into the two banks.
void show_row_order_image(State& rt, platform::FileHandle file)
{
    rt.pc.seek_file(file, kRowOrderHeaderBytes, platform::SeekOrigin::start);
    read_into_buffer(rt, file, 0, kPictureBufferBytes);
    const std::span<std::uint8_t> memory = rt.pc.cga_memory();
    for (int row = 0; row < kScreenDotRows; ++row) {
        const int target = (row % 2) * kBankBytes + kLineBytes * (row / 2);
        for (int i = 0; i < kLineBytes; ++i) {
            memory[target + i] |= rt.picture_buffer[kLineBytes * row + i];
        }
    }
    rt.pc.display_memory_written();
}

void show_window_image(State& rt, platform::FileHandle file)
{
    const std::int32_t size = file_size(rt, file);
    read_into_buffer(rt, file, 0, size);
    // The window numbers are decimal numbers in the operands' own text.
    auto number = [&](int n) { return runtime::decimal_to_int16(runtime::operand_text(rt, n)); };
    const PictureWindow window{number(2), number(3), number(4), number(5)};
    transfer_window(rt, window, 0);
}

void show_screen_image(State& rt, platform::FileHandle file)
{
    rt.pc.seek_file(file, kScreenImageHeaderBytes, platform::SeekOrigin::start);
    read_into_buffer(rt, file, 0, kPictureBufferBytes);
    transfer_screen(rt);
}

}  // namespace

void PICTUR(State& rt)
{
    std::array<char, kNameBytes> name{};
    runtime::operand_string(rt, 0, name);
    // A name longer than a DOS name with its drive cannot name a picture file.
    const platform::FileHandle file =
        std::strlen(name.data()) > kMaxNameChars ? platform::kNoFile : rt.pc.open_file(name.data());
    if (file == platform::kNoFile) {
        runtime::print_message(rt, "Unable to open %s\n", name.data());
        return;
    }
    switch (runtime::operand_text(rt, 1)[0]) {
        case 'C':
            expand_compressed(rt, file);
            transfer_screen(rt);
            break;
        case 'E':
            show_ega_image(rt, file);
            break;
        case 'e':
            show_screen_image_on_ega(rt, file);
            break;
        case 'M':
            load_only(rt, file);
            break;
        case 'V':
            show_row_order_image(rt, file);
            break;
        case 'W':
            show_window_image(rt, file);
            break;
        default:
            show_screen_image(rt, file);
            break;
    }
    rt.pc.close_file(file);
}

}  // namespace verimont::graphics
