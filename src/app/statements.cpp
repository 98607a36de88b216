/*
 * Checks a selector's value against its own list, and routes two input results to the overridable
 * hooks.
 */
#include "app/statements.h"

namespace verimont::app {

int Statements::select(const char* text)
{
    runtime::load_operands(rt_, text);
    const std::int32_t value = runtime::operand_value(rt_, 0);
    int entries = 0;
    while (entries + 1 < runtime::kMaxOperands && runtime::operand_present(rt_, entries + 1)) {
        ++entries;
    }
    // With three entries, a value of 3 gives 3, while 4 or -1 gives 0.
    return value >= 1 && value <= entries ? static_cast<int>(value) : 0;
}

void Statements::function_key_step(std::int16_t result)
{
    if (result == kQuitResult) {
        quit();
    } else if (result == kNextSectionResult) {
        next_section();
    }
}

}  // namespace verimont::app
