// The picture tool's formats: display memory from the input survives the
// screen image and the compressed image; a compressed image
// or screen image the tool accepts decodes, encodes and decodes again to the
// same display memory.
//
// Input: display memory (cut or padded to 16384 bytes) that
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
    const std::span<const std::uint8_t> bytes(data, size);

    Memory memory(pictool::kDisplayBytes, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
    fuzz::check(pictool::display_memory_of_compressed(pictool::compressed_file(memory)) == memory,
                "a compressed image decodes to its memory");
    fuzz::check(
        pictool::display_memory_of_screen_image(pictool::screen_image_file(memory)) == memory,
        "a screen image decodes to its memory");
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
