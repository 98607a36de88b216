// The input commands on random keys under a random configuration: WAITKY,
// INPNUM and INPSTR, with their operand text from the input, run until the
// keys run out (InputExhausted); after each one the input line and the
// runtime's storage are consistent.
//
// Input: a 51-byte configuration record, a byte choosing the command and
// whether keys come from the keyboard or the console, the operand text up to
// a line feed, then the keys.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/declarations.h"
#include "app/statements.h"
#include "fuzz_support.h"
#include "platform/pc.h"
#include "screen/configuration.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "support/machine.h"

namespace {

using namespace verimont;

constexpr std::array<std::int16_t (*)(screen::State&), 3> kCommands{screen::WAITKY, screen::INPNUM,
                                                                    screen::INPSTR};
// More runs than keys can feed: every run but the last ends on its own.
constexpr int kMaxRuns = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input = fuzz::bytes_of(data, size);
    if (input.size() < screen::kConfigRecordBytes + 1) {
        return 0;
    }
    screen::ConfigRecord record{};
    std::copy_n(input.begin(), record.size(), record.begin());
    const std::uint8_t choice = static_cast<std::uint8_t>(input[record.size()]);
    input.remove_prefix(record.size() + 1);
    const std::size_t line_end = std::min(input.find('\n'), input.size());
    const std::string operands(input.substr(0, line_end));
    const std::string_view keys = input.substr(std::min(line_end + 1, input.size()));

    testing::Machine machine;
    graphics::State& rt = machine.rt();
    screen::apply_configuration(rt, record);
    app::declare_variables(rt);
    app::Statements statements(rt);
    statements.run(screen::bind_key, "F10,QUIT", screen::kF10Slot, 68);
    statements.run(screen::bind_key, "F4,NXTSEC", screen::kF4Slot, 62);
    if ((choice & 4) != 0) {
        machine.type_at_keyboard(keys.substr(0, keys.size() / 2));
        machine.type(keys.substr(keys.size() / 2));
    } else {
        machine.type(keys);
    }
    const auto command = kCommands[choice % kCommands.size()];
    fuzz::DeclaredSlots slots;
    slots.note(rt);
    for (int run = 0; run < kMaxRuns; ++run) {
        try {
            const std::int16_t result = statements.input(command, operands.c_str());
            fuzz::check(result == rt.last_result, "the result is kept");
            fuzz::check(result == 0 || result < 0, "a result is 0 or an escape");
        } catch (const platform::InputExhausted&) {
            break;
        }
        fuzz::check(
            std::find(rt.input_line.begin(), rt.input_line.end(), '\0') != rt.input_line.end(),
            "input line NUL-terminated");
        fuzz::check_runtime_invariants(rt, slots.unchanged(rt));
    }
    return 0;
}
