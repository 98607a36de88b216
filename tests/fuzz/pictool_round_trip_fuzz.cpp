// The picture tool's formats: display memory from the input survives the
// dot image, the screen image and the compressed image; a compressed image
// or screen image the tool accepts decodes, encodes and decodes again to the
// same display memory.
//
// Input: a mode byte, then display memory (cut or padded to 16384 bytes) that
// is also taken as a compressed image and as a screen image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_support.h"
#include "picture_formats.h"

namespace {

using namespace verimont;
using Memory = std::vector<std::uint8_t>;

constexpr int kBankBytes = 8192;
constexpr int kBankShownBytes = 8000;

// Decodes a file the tool accepts, and checks that its encoding decodes alike.
template <typename Decode, typename Encode>
void check_decoding_round_trip(std::span<const std::uint8_t> file, Decode decode, Encode encode,
                               const char* property)
{
    Memory memory;
    try {
        memory = decode(file);
    } catch (const pictool::PictureError&) {
        return;
    }
    fuzz::check(memory.size() == pictool::kDisplayBytes, "a decoding is display memory");
    fuzz::check(decode(encode(memory)) == memory, property);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const pictool::PictureMode mode =
        (data[0] & 1) != 0 ? pictool::PictureMode::mode4 : pictool::PictureMode::mode6;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);

    Memory memory(pictool::kDisplayBytes, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
    fuzz::check(pictool::display_memory_of_compressed(pictool::compressed_file(memory)) == memory,
                "a compressed image decodes to its memory");
    fuzz::check(
        pictool::display_memory_of_screen_image(pictool::screen_image_file(memory)) == memory,
        "a screen image decodes to its memory");
    // The dot image holds the shown bytes; the others come back as 0.
    for (int bank = 0; bank < pictool::kDisplayBytes; bank += kBankBytes) {
        std::fill(memory.begin() + bank + kBankShownBytes, memory.begin() + bank + kBankBytes, 0);
    }
    fuzz::check(pictool::display_memory_of(pictool::dots_of(memory, mode)) == memory,
                "the dots lay out as their memory");

    check_decoding_round_trip(
        bytes, [](auto file) { return pictool::display_memory_of_compressed(file); },
        [](const Memory& m) { return pictool::compressed_file(m); },
        "decode(encode(decode(compressed))) is decode(compressed)");
    check_decoding_round_trip(
        bytes, [](auto file) { return pictool::display_memory_of_screen_image(file); },
        [](const Memory& m) { return pictool::screen_image_file(m); },
        "decode(encode(decode(screen image))) is decode(screen image)");
    return 0;
}
