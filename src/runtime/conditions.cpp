// A condition is read four operands at a time: left side, operator, right
// side, then the connective to the next comparison. Connectives combine
// strictly from left to right, without precedence. Whether a comparison is
// between texts or numbers is decided by its left side.
//
// Where a comparison cannot be made, it gives 0: an operator that is none of
// the six, sides of different kinds, a missing operator or right side. A
// condition without any comparison gives 0 too.
#include "runtime/conditions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::runtime {
namespace {

// Each side of a text comparison is a working text of 80 bytes; a longer
// text is compared on its first 79 characters.
constexpr std::size_t kSideBytes = 80;

enum class SideKind
{
    text,
    number
};

struct Side
{
    SideKind kind = SideKind::number;
    std::int32_t number = 0;
    std::array<char, kSideBytes> text{};
};

void copy_text(Side& side, const char* text, std::size_t length)
{
    side.kind = SideKind::text;
    length = std::min(length, kSideBytes - 1);
    std::memcpy(side.text.data(), text, length);
    side.text[length] = '\0';
}

// A quoted literal (the characters between the operand's first and last
// character, the operand left unchanged), a variable (by its kind; a missing
// one counts as the number 0), or a number.
void evaluate_side(Runtime& rt, int n, Side& side)
{
    const char* operand = operand_text(rt, n);
    if (operand[0] == '"') {
        const std::size_t length = std::strlen(operand);
        copy_text(side, operand + 1, length >= 2 ? length - 2 : 0);
        return;
    }
    if (static_cast<unsigned char>(operand[0]) > static_cast<unsigned char>('9')) {
        const std::int16_t index = find_symbol(rt, operand);
        const Symbol* entry = symbol_at(rt, index);
        if (entry != nullptr && entry->kind == 'S') {
            const char* text = string_text(rt, index);
            copy_text(side, text, std::strlen(text));
        } else {
            side.kind = SideKind::number;
            side.number = numeric_value(rt, index);
        }
        return;
    }
    side.kind = SideKind::number;
    side.number = decimal_to_int32(operand);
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
bool compare(Runtime& rt, int n)
{
    Side left;
    evaluate_side(rt, n, left);
    if (!operand_present(rt, n + 1) || !operand_present(rt, n + 2)) {
        return false;
    }
    Side right;
    evaluate_side(rt, n + 2, right);
    if (left.kind != right.kind) {
        return false;
    }
    // Texts compare byte by byte as unsigned characters, a shorter text first.
    const int order = left.kind == SideKind::text
                          ? std::strcmp(left.text.data(), right.text.data())
                          : (left.number > right.number) - (left.number < right.number);
    return holds(operator_of(operand_text(rt, n + 1)), order);
}

}  // namespace

std::int16_t IFTEST(Runtime& rt, std::int16_t form)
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

bool test_condition(Runtime& rt, const char* text)
{
    load_operands(rt, text);
    return IFTEST(rt, kPlainForm) == 1;
}

}  // namespace verimont::runtime
