// The operand text of a statement.
//
// A statement loads one operand text; load_operands copies it into the
// operand buffer and cuts it at every comma outside double quotes, so that
// each operand is a NUL-terminated text in place. Commands then read operand
// n through operand_value (numbers), operand_string (texts) or find_symbol
// (variables); all three work on that buffer and the symbol table alone.
#include "runtime/operands.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/messages.h"
#include "runtime/variables.h"

namespace verimont::runtime {
namespace {

// Working copy of a variable reference: at most 29 characters and the NUL.
constexpr int kReferenceBytes = 30;
// Characters of a name that count; longer names are compared on these.
constexpr int kNameCharacters = kSymbolNameBytes - 1;

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Both widths share the rule; the arithmetic is done in the unsigned type of
// the result's width so that it wraps around without overflow.
template <typename Unsigned>
Unsigned decimal_digits(const char* text)
{
    while (is_blank(*text)) {
        ++text;
    }
    bool negative = false;
    if (*text == '-') {
        negative = true;
        ++text;
    } else if (*text == '+') {
        ++text;
    }
    Unsigned value = 0;
    for (; is_digit(*text); ++text) {
        value = static_cast<Unsigned>(value * 10u + static_cast<Unsigned>(*text - '0'));
    }
    return negative ? static_cast<Unsigned>(0u - value) : value;
}

// True when the character's code is below that of ':' (digits, blank,
// signs, quote, other punctuation and the NUL of an empty operand).
bool below_colon(char c)
{
    return static_cast<unsigned char>(c) < static_cast<unsigned char>(':');
}

// The subscript of a reference whose "[" has just been cut out; `after` is
// the text that followed it, changed in place.
std::int16_t subscript_of(State& rt, char* after)
{
    if (!(static_cast<unsigned char>(*after) > static_cast<unsigned char>('9'))) {
        return decimal_to_int16(after);
    }
    // A variable in the brackets: every "]" ends the inner reference.
    for (char* c = after; *c != '\0'; ++c) {
        if (*c == ']') {
            *c = '\0';
        }
    }
    return static_cast<std::int16_t>(numeric_value(rt, find_symbol(rt, after)));
}

// A name as the entries hold it: its first six characters, NUL-padded, so
// that a lookup compares whole fields.
using NameKey = std::array<char, kSymbolNameBytes>;

NameKey key_of(const char* name)
{
    NameKey key{};
    for (int i = 0; i < kNameCharacters && name[i] != '\0'; ++i) {
        key[i] = name[i];
    }
    return key;
}

}  // namespace

std::int32_t decimal_to_int32(const char* text)
{
    return static_cast<std::int32_t>(decimal_digits<std::uint32_t>(text));
}

std::int16_t decimal_to_int16(const char* text)
{
    return static_cast<std::int16_t>(decimal_digits<std::uint16_t>(text));
}

void load_operands(State& rt, const char* text)
{
    OperandList& list = rt.operands;
    // A longer text keeps its first 149 characters.
    std::size_t length = std::strlen(text);
    if (length > kOperandBufferBytes - 1) {
        length = kOperandBufferBytes - 1;
    }
    std::memcpy(list.buffer.data(), text, length);
    list.buffer[length] = '\0';
    list.starts.fill(kAbsent);
    if (length == 0) {
        return;
    }
    list.starts[0] = 0;
    int next = 1;
    bool inside_quotes = false;
    for (std::size_t i = 0; i < length; ++i) {
        char& c = list.buffer[i];
        if (c == '"') {
            inside_quotes = !inside_quotes;
        } else if (c == ',' && !inside_quotes) {
            // Operands past the thirtieth are cut off but not recorded.
            c = '\0';
            if (next < kMaxOperands) {
                list.starts[next] = static_cast<std::int16_t>(i + 1);
                ++next;
            }
        }
    }
}

bool operand_present(const State& rt, int n)
{
    return n >= 0 && n < kMaxOperands && rt.operands.starts[n] != kAbsent;
}

const char* operand_text(const State& rt, int n)
{
    if (!operand_present(rt, n)) {
        return "";
    }
    return rt.operands.buffer.data() + rt.operands.starts[n];
}

std::int32_t operand_value(State& rt, int n)
{
    if (!operand_present(rt, n)) {
        return 0;
    }
    const char* text = operand_text(rt, n);
    if (below_colon(text[0])) {
        return decimal_to_int32(text);
    }
    return numeric_value(rt, find_symbol(rt, text));
}

std::string_view operand_string_view(State& rt, int n)
{
    if (!operand_present(rt, n)) {
        return "";
    }
    char* text = rt.operands.buffer.data() + rt.operands.starts[n];
    if (text[0] != '"') {
        return string_text(rt, find_symbol(rt, text));
    }
    // The last character is taken for the closing quote, whatever it is.
    const std::size_t length = std::strlen(text);
    text[length - 1] = '\0';
    return std::string_view(text + 1, length > 1 ? length - 2 : 0);
}

void operand_string(State& rt, int n, std::span<char> destination)
{
    if (destination.empty()) {
        return;
    }
    const std::string_view text = operand_string_view(rt, n);
    const std::size_t length = std::min(text.size(), destination.size() - 1);
    std::memcpy(destination.data(), text.data(), length);
    destination[length] = '\0';
}

std::int16_t find_symbol(State& rt, const char* reference)
{
    // The working copy; a longer reference keeps its first 29 characters.
    char name[kReferenceBytes] = {};
    char* bracket = nullptr;
    for (int i = 0; i < kReferenceBytes - 1 && reference[i] != '\0'; ++i) {
        name[i] = reference[i];
        if (bracket == nullptr && name[i] == '[') {
            bracket = &name[i];
        }
    }
    std::int16_t subscript = 0;
    if (bracket != nullptr) {
        *bracket = '\0';
        subscript = subscript_of(rt, bracket + 1);
    }
    // The first entry of that name. Every element of an array carries the
    // array's name, so this is the entry that stepping over arrays by their
    // element counts reaches, found without the chain of dependent loads.
    const NameKey key = key_of(name);
    const SymbolTable& table = rt.symbols;
    for (int index = 0; index < table.used; ++index) {
        const Symbol& entry = table.entries[index];
        if (entry.name[0] == key[0] &&
            std::memcmp(entry.name.data(), key.data(), key.size()) == 0) {
            // The subscript is not checked against the array; one that leaves
            // the table denotes no entry.
            const int element = index + subscript;
            return element >= 0 && element < table.used ? static_cast<std::int16_t>(element)
                                                        : kAbsent;
        }
    }
    print_message(rt, "%s ERROR, %s VARIABLE NOT FOUND\n", "", name);
    return kAbsent;
}

}  // namespace verimont::runtime
