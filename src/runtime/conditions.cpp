// A condition is read four operands at a time: left side, operator, right
// side, then the connective to the next comparison. Connectives combine
// strictly from left to right, without precedence. Whether a comparison is
// between texts or numbers is decided by its left side.
//
// Where a comparison cannot be made, it gives 0: an operator that is none of
// the six, sides of different kinds, a missing operator or right side. A
// condition without any comparison gives 0 too.
#include "runtime/conditions.h"

#include <array>
#include <cstring>
#include <string_view>

#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::runtime {
namespace {

// Each side of a text comparison counts as a working text of 80 bytes: a
// longer text is compared on its first 79 characters.
constexpr std::size_t kSideCharacters = 79;

enum class SideKind
{
    text,
    number
};

struct Side
{
    SideKind kind = SideKind::number;
    std::int32_t number = 0;
    std::string_view text;  // in the operand buffer or a variable's slot
};

Side text_side(std::string_view text)
{
    return Side{.kind = SideKind::text, .text = text.substr(0, kSideCharacters)};
}

Side number_side(std::int32_t number)
{
    return Side{.kind = SideKind::number, .number = number, .text = {}};
}

// A quoted literal (the characters between the operand's first and last
// character, the operand left unchanged), a variable (by its kind; a missing
// one counts as the number 0), or a number.
Side evaluate_side(State& rt, int n)
{
    const std::string_view operand = operand_text(rt, n);
    if (operand.starts_with('"')) {
        return text_side(operand.size() >= 2 ? operand.substr(1, operand.size() - 2) : "");
    }
    if (!operand.empty() &&
        static_cast<unsigned char>(operand[0]) > static_cast<unsigned char>('9')) {
        const std::int16_t index = find_symbol(rt, operand.data());
        const Symbol* entry = symbol_at(rt, index);
        if (entry != nullptr && entry->kind == 'S') {
            return text_side(string_text(rt, index));
        }
        return number_side(numeric_value(rt, index));
    }
    return number_side(decimal_to_int32(operand.data()));
}

enum class Operator
{
    equal,
    greater,
    less,
    greater_equal,
    less_equal,
    not_equal,
    unknown
};

Operator operator_of(const char* text)
{
    constexpr std::array<const char*, 6> kOperators = {"=", ">", "<", ">=", "<=", "!="};
    for (std::size_t i = 0; i < kOperators.size(); ++i) {
        if (std::strcmp(text, kOperators[i]) == 0) {
            return static_cast<Operator>(i);
        }
    }
    return Operator::unknown;
}

// `order` is negative, 0 or positive as left is below, equal to or above right.
bool holds(Operator op, int order)
{
    switch (op) {
        case Operator::equal:
            return order == 0;
        case Operator::greater:
            return order > 0;
        case Operator::less:
            return order < 0;
        case Operator::greater_equal:
            return order >= 0;
        case Operator::less_equal:
            return order <= 0;
        case Operator::not_equal:
            return order != 0;
        case Operator::unknown:
            return false;
    }
    return false;
}

// The comparison whose left side is operand n.
bool compare(State& rt, int n)
{
    const Side left = evaluate_side(rt, n);
    if (!operand_present(rt, n + 1) || !operand_present(rt, n + 2)) {
        return false;
    }
    const Side right = evaluate_side(rt, n + 2);
    if (left.kind != right.kind) {
        return false;
    }
    // Texts compare byte by byte as unsigned characters, a shorter text first.
    const int order = left.kind == SideKind::text
                          ? left.text.compare(right.text)
                          : (left.number > right.number) - (left.number < right.number);
    return holds(operator_of(operand_text(rt, n + 1)), order);
}

}  // namespace

std::int16_t IFTEST(State& rt, std::int16_t form)
{
    const int first = form == kPlainForm ? 0 : 1;
    bool result = false;
    for (int n = first; operand_present(rt, n); n += 4) {
        const bool comparison = compare(rt, n);
        if (n == first) {
            result = comparison;
        } else if (operand_text(rt, n - 1)[0] == '|') {
            result = result || comparison;
        } else {
            result = result && comparison;
        }
    }
    rt.last_result = result ? 1 : 0;
    return rt.last_result;
}

bool test_condition(State& rt, const char* text)
{
    load_operands(rt, text);
    return IFTEST(rt, kPlainForm) == 1;
}

}  // namespace verimont::runtime
