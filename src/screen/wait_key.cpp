// WAITKY: one key, a confirmation, a choice between two keys or any key,
// as the kind operand says.
#include <cstdint>

#include "runtime/operands.h"
#include "screen/input_commands.h"
#include "screen/input_steps.h"
#include "screen/key_source.h"

namespace verimont::screen {
namespace {

using namespace input;

constexpr int kKindOperand = 0;
constexpr int kResultOperand = 1;
constexpr int kEscapesOperand = 2;
constexpr int kRawKeyOperand = 3;
constexpr std::int16_t kNoSymbol = -1;
constexpr std::int16_t kF10Code = 68;  // also the letter "D"
// Keys of 128 and above (Alt and the numeric keypad) are refused.
constexpr std::int16_t kFirstRefusedKey = 128;

// What a WAITKY kind makes of an accepted key.
struct Answer
{
    bool accepted = false;
    // False leaves the result variable as it was.
    bool stored = false;
    std::int16_t value = 0;
};

// The value is filled in for refused keys too, so accepted has to be tested first: under kind '3'
// a refused key carries 0, just as the space does.
Answer answer_for(const RuntimeConfig& config, char kind, std::int16_t key)
{
    const bool enter = key == config.enter_key;
    switch (kind) {
        case '0':
            return {enter, true, 0};
        case '3':
            return {enter || key == kSpaceByte, true, static_cast<std::int16_t>(enter ? 1 : 0)};
        case '4':
            // Enter gives 0 here, the reverse of kind '3', and wins if both configured keys are
            // the same.
            return {enter || key == config.alternate_key, true,
                    static_cast<std::int16_t>(enter ? 0 : 1)};
        case '5':
            return {key == kEscByte || key == kF10Code, true,
                    static_cast<std::int16_t>(key == kEscByte ? 1 : 0)};
        case '6':
            return {true, true, key};
        default:
            return {true, false, 0};
    }
}

}  // namespace

std::int16_t WAITKY(State& rt)
{
    const std::int16_t result_index = start_input(rt, kResultOperand);
    const bool escapes = flag(rt, kEscapesOperand);
    const bool raw_wanted = runtime::operand_present(rt, kRawKeyOperand);
    const std::int16_t raw_index =
        raw_wanted ? runtime::find_symbol(rt, runtime::operand_text(rt, kRawKeyOperand))
                   : kNoSymbol;
    const char kind = runtime::operand_text(rt, kKindOperand)[0];
    for (;;) {
        const std::uint8_t byte = read_key(rt);
        if (raw_wanted) {
            // Recorded before any check, so refused and escape keys are kept as well, as a signed
            // byte: 200 is stored as -56.
            store_number(rt, raw_index, static_cast<std::int8_t>(byte));
        }
        std::int16_t key = byte;
        if (escapes) {
            key = check_escape(rt, byte);
            if (key < 0) {
                return escape_ending(rt, key, false);
            }
        } else if (byte == 0) {
            // A 0 byte announces a second one that tells the key: 0 then 68 gives key 68, while
            // the raw variable keeps the 0.
            key = read_key(rt);
        }
        const Answer answer = answer_for(rt.config, kind, key);
        // The limit of 128 holds for every kind, even those that take any key; a refused key
        // starts the wait again.
        if (key >= kFirstRefusedKey || !answer.accepted) {
            error_beep(rt);
            continue;
        }
        if (answer.stored) {
            store_number(rt, result_index, answer.value);
        }
        // A finished wait gives 0 whichever key was chosen, since the choice is in the result
        // variable; escapes leave earlier with a negative key.
        return give(rt, 0);
    }
}

}  // namespace verimont::screen
