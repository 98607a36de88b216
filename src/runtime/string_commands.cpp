// A string variable's slot holds declared length + 1 bytes; its text runs to
// the first NUL. SETSTR, STRNUM and NUMSTR work on texts; SUBSTR and PUTSTR
// address the slot's character positions 1 ... declared length whatever the
// text's length. Positions outside 1 ... declared length are never written
// and read as NUL, so the byte after them, the slot's last, keeps its NUL.
#include "runtime/string_commands.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "runtime/messages.h"
#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::runtime {
namespace {

// A SETSTR piece holds at most 254 characters; a longer one is cut.
constexpr std::size_t kPieceCharacters = 254;
// Working text of a PUTSTR piece.
constexpr std::size_t kPutPieceBytes = 256;
// "-2147483648" and the NUL.
constexpr std::size_t kNumberTextBytes = 12;

// The characters a slot takes: its declared length, as far as the pool holds it.
std::size_t capacity(std::span<char> slot)
{
    return slot.empty() ? 0 : slot.size() - 1;
}

// Position p (from 1) of a slot, or nullptr outside 1 ... capacity.
char* position(std::span<char> slot, int p)
{
    if (p < 1 || static_cast<std::size_t>(p) > capacity(slot)) {
        return nullptr;
    }
    return &slot[static_cast<std::size_t>(p - 1)];
}

std::int16_t target_of(State& rt)
{
    return find_symbol(rt, operand_text(rt, 0));
}

}  // namespace

void SETSTR(State& rt)
{
    const std::int16_t target = target_of(rt);
    const std::span<char> slot = string_slot(rt, target);
    if (slot.empty()) {
        return;
    }
    const std::size_t maximum = capacity(slot);
    std::size_t length = 0;
    for (int n = 1; operand_present(rt, n); ++n) {
        // Read when appended: a piece naming the target sees what was
        // appended so far, then the slot's old contents up to a NUL. The move
        // copies as if through a working text, so such a piece is safe too.
        const std::string_view piece = operand_string_view(rt, n).substr(0, kPieceCharacters);
        if (length + piece.size() > maximum) {
            print_message(rt, "\nSETSTR ERROR, Exceeds maximum length, %s", operand_text(rt, 0));
            break;
        }
        std::memmove(slot.data() + length, piece.data(), piece.size());
        length += piece.size();
    }
    slot[length] = '\0';
}

void SUBSTR(State& rt)
{
    const std::int16_t target = target_of(rt);
    const std::int16_t source = find_symbol(rt, operand_text(rt, 1));
    const auto start = static_cast<std::int16_t>(operand_value(rt, 2));
    const auto end = static_cast<std::int16_t>(operand_value(rt, 3));
    const std::span<char> to = string_slot(rt, target);
    if (to.empty()) {
        return;
    }
    if (end < start) {
        print_message(rt, "\nSUBSTR ERROR, End position < Start position, %s", operand_text(rt, 0));
        return;
    }
    const int count = end - start + 1;
    if (static_cast<std::size_t>(count) > capacity(to)) {
        print_message(rt, "\nSUBSTR ERROR, Exceeds maximum length, %s", operand_text(rt, 0));
        return;
    }
    const std::span<char> from = string_slot(rt, source);
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        const char* read = position(from, start + i);
        ended = ended || read == nullptr || *read == '\0';
        if (char* write = position(to, 1 + i); write != nullptr) {
            *write = ended ? '\0' : *read;
        }
    }
    to[static_cast<std::size_t>(count)] = '\0';
}

void PUTSTR(State& rt)
{
    const std::int16_t target = target_of(rt);
    std::array<char, kPutPieceBytes> piece{};
    operand_string(rt, 1, piece);
    const auto start = static_cast<std::int16_t>(operand_value(rt, 2));
    const std::span<char> slot = string_slot(rt, target);
    // No NUL is written: a write over the text's end lengthens the text up to
    // the next NUL in the slot, one beyond it leaves the text as it was.
    for (std::size_t i = 0; piece[i] != '\0'; ++i) {
        if (char* write = position(slot, start + static_cast<int>(i)); write != nullptr) {
            *write = piece[i];
        }
    }
}

void STRNUM(State& rt)
{
    const std::int16_t target = target_of(rt);
    const std::int16_t source = find_symbol(rt, operand_text(rt, 1));
    store_numeric(rt, target, decimal_to_int32(string_text(rt, source)));
}

void NUMSTR(State& rt)
{
    const std::int16_t target = target_of(rt);
    const std::int16_t source = find_symbol(rt, operand_text(rt, 1));
    std::array<char, kNumberTextBytes> text{};
    std::to_chars(text.data(), text.data() + text.size() - 1, numeric_value(rt, source));
    // A number text longer than the declared length keeps its first characters.
    store_text(rt, target, text.data());
}

}  // namespace verimont::runtime
