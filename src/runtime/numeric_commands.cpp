#include "runtime/numeric_commands.h"

#include "runtime/messages.h"
#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::runtime {
namespace {

// Two's-complement arithmetic at 32 bits, done in unsigned to wrap around.
std::int32_t wrap(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

std::int32_t add(std::int32_t a, std::int32_t b)
{
    return wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t subtract(std::int32_t a, std::int32_t b)
{
    return wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t multiply(std::int32_t a, std::int32_t b)
{
    return wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Truncated toward zero. A divisor of 0 gives 0; the one quotient that does
// not fit (the smallest value divided by -1) wraps to itself.
std::int32_t divide(std::int32_t a, std::int32_t b)
{
    if (b == 0) {
        return 0;
    }
    if (b == -1) {
        return subtract(0, a);
    }
    return a / b;
}

// Has the sign of a; a divisor of 0 gives 0.
std::int32_t remainder(std::int32_t a, std::int32_t b)
{
    if (b == 0 || b == -1) {
        return 0;
    }
    return a % b;
}

// Applies one expression token; only its first character counts.
void apply_token(State& rt, const char* token)
{
    const char first = token[0];
    if (first >= '0' && first <= '9') {
        push_long(rt, decimal_to_int32(token));
        return;
    }
    std::int32_t (*operation)(std::int32_t, std::int32_t) = nullptr;
    switch (first) {
        case '+':
            operation = add;
            break;
        // Deliberate, not to be "fixed": only the first character counts; a
        // token that starts with '-' subtracts, so a literal cannot carry a
        // sign (authors write a negative constant as 0,5,-).
        case '-':
            operation = subtract;
            break;
        case '*':
            operation = multiply;
            break;
        case '/':
            operation = divide;
            break;
        case '%':
            operation = remainder;
            break;
        default:
            push_long(rt, numeric_value(rt, find_symbol(rt, token)));
            return;
    }
    const std::int32_t b = pop_long(rt);
    const std::int32_t a = pop_long(rt);
    push_long(rt, operation(a, b));
}

// Adds `step` to each variable named from operand `first` on.
void step_variables(State& rt, int first, std::int32_t step)
{
    for (int n = first; operand_present(rt, n); ++n) {
        const std::int16_t index = find_symbol(rt, operand_text(rt, n));
        store_numeric(rt, index, add(numeric_value(rt, index), step));
    }
}

}  // namespace

std::int32_t push_long(State& rt, std::int32_t value)
{
    LongStack& stack = rt.long_stack;
    if (stack.depth >= kLongStackDepth || stack.depth < 0) {
        print_message(rt, "\nERROR, Long Stack Overflow has occurred");
        stack.depth = 0;
        return 0;
    }
    stack.entries[stack.depth] = value;
    ++stack.depth;
    return value;
}

std::int32_t pop_long(State& rt)
{
    LongStack& stack = rt.long_stack;
    if (stack.depth <= 0 || stack.depth > kLongStackDepth) {
        stack.depth = 0;
        return 0;
    }
    --stack.depth;
    return stack.entries[stack.depth];
}

void COMPUT(State& rt)
{
    const std::int16_t target = find_symbol(rt, operand_text(rt, 0));
    rt.long_stack.depth = 0;
    for (int n = 1; operand_present(rt, n); ++n) {
        apply_token(rt, operand_text(rt, n));
    }
    // The result is the top of the stack; values below it are ignored.
    const std::int32_t result = push_long(rt, pop_long(rt));
    Symbol* entry = symbol_at(rt, target);
    if (entry == nullptr) {
        return;
    }
    if (result < entry->low || result > entry->high) {
        print_message(rt, "\nCOMPUT ERROR, illegal value, %s =%ld", operand_text(rt, 0),
                      static_cast<long>(result));
        return;
    }
    entry->value = result;
}

void SETNUM(State& rt)
{
    const std::int32_t value = operand_value(rt, 0);
    for (int n = 1; operand_present(rt, n); ++n) {
        store_numeric(rt, find_symbol(rt, operand_text(rt, n)), value);
    }
}

void INCNUM(State& rt)
{
    step_variables(rt, 0, 1);
}

void DECNUM(State& rt)
{
    step_variables(rt, 0, -1);
}

}  // namespace verimont::runtime
