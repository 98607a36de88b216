// PICTUR: every variant in every screen mode on a picture file from the
// input. Where the picture tool decodes the same format (the compressed
// image, the screen image), display memory afterwards is what the tool
// decodes, replacing the screen with F, else OR-ed onto its shown bytes.
//
// Input: mode, variant, flag, four window bytes, two offset bytes, then the
// picture file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/statements.h"
#include "fuzz_support.h"
#include "graphics/graphics.h"
#include "picture_formats.h"
#include "support/machine.h"

namespace {

using namespace verimont;

constexpr std::size_t kSettingsBytes = 9;
constexpr std::array<int, 5> kModes{3, 4, 6, 13, 5};
constexpr std::array<char, 8> kVariants{'C', 'E', 'e', 'M', 'V', 'W', 'S', '\0'};
constexpr int kBankBytes = 8192;
constexpr int kBankShownBytes = 8000;

using Memory = std::vector<std::uint8_t>;

// The tool's display memory for the variant, when it decodes that format.
std::optional<Memory> tool_decoding(char variant, std::span<const std::uint8_t> file)
{
    try {
        if (variant == 'C') {
            return pictool::display_memory_of_compressed(file);
        }
        if (variant == 'S' || variant == '\0') {
            return pictool::display_memory_of_screen_image(file);
        }
    } catch (const pictool::PictureError&) {
        // A file the tool refuses: nothing to compare.
    }
    return std::nullopt;
}

Memory expected_memory(const Memory& before, const Memory& decoded, bool replace)
{
    if (replace) {
        return decoded;
    }
    Memory expected = before;
    for (int bank = 0; bank < pictool::kDisplayBytes; bank += kBankBytes) {
        for (int i = bank; i < bank + kBankShownBytes; ++i) {
            expected[i] |= decoded[i];
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kSettingsBytes) {
        return 0;
    }
    const int mode = kModes[data[0] % kModes.size()];
    const char variant = kVariants[data[1] % kVariants.size()];
    const bool replace = (data[2] & 1) != 0;
    const auto window = [&](int n) {
        return std::to_string(static_cast<std::int8_t>(data[3 + n]));
    };
    const std::int16_t offset = static_cast<std::int16_t>(data[7] | (data[8] << 8));
    const std::span<const std::uint8_t> file(data + kSettingsBytes, size - kSettingsBytes);

    testing::Machine machine;
    machine.write_file("PICTURE.DAT", std::string(fuzz::bytes_of(file.data(), file.size())));
    app::Statements statements(machine.rt());
    statements.run(graphics::SCREEN, std::to_string(mode).c_str());
    // Something on the screen for the OR-ing variants to keep.
    statements.draw(graphics::draw_circle, "100,160,60,3");

    std::string text =
        "\"B:picture.dat\"," + std::string(variant == '\0' ? "" : std::string(1, variant));
    if (variant == 'M') {
        text += "," + std::to_string(offset);
    } else if (variant == 'W') {
        text += "," + window(0) + "," + window(1) + "," + window(2) + "," + window(3);
    } else if (replace) {
        text += ",F";
    }
    const std::span<const std::uint8_t> cga = machine.pc().cga_memory();
    const Memory before(cga.begin(), cga.end());
    statements.run(graphics::PICTUR, text.c_str());

    if (const std::optional<Memory> decoded = tool_decoding(variant, file)) {
        const Memory after(cga.begin(), cga.end());
        fuzz::check(after == expected_memory(before, *decoded, replace),
                    "PICTUR shows what the picture tool decodes");
    }
    return 0;
}
