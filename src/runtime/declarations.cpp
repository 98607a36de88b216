// Declarations fill the symbol table in order. MAXSYMS and STRSIZE are the
// caller's limits and only decide when the messages are printed; the table
// and the pool are never written beyond their storage (kSymbolStorage
// entries, kStringPoolBytes bytes): an entry past the storage is dropped, and
// a string slot past the pool's end reads as empty and takes no writes.
#include "runtime/declarations.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "runtime/messages.h"
#include "runtime/operands.h"

namespace verimont::runtime {
namespace {

// Cuts the operand's name at its first "[" (in the operand buffer) and gives
// the element count written after it, or 1.
std::int16_t element_count(State& rt, int n)
{
    char* text = rt.operands.buffer.data() + rt.operands.starts[n];
    char* bracket = std::strchr(text, '[');
    if (bracket == nullptr) {
        return 1;
    }
    *bracket = '\0';
    return decimal_to_int16(bracket + 1);
}

// Fills the next entry when the storage has room. The name is NUL-padded
// (find_symbol compares the whole field); a longer one keeps six characters.
void add_entry(State& rt, const char* name, const Symbol& fields)
{
    SymbolTable& table = rt.symbols;
    if (table.used >= kSymbolStorage) {
        return;
    }
    Symbol& entry = table.entries[table.used];
    entry = fields;
    entry.name.fill('\0');
    std::strncpy(entry.name.data(), name, kSymbolNameBytes - 1);
    ++table.used;
}

// A new slot of `length` + 1 bytes at the end of the pool; its first byte
// becomes NUL when it lies within the pool.
std::int32_t add_slot(State& rt, std::int16_t length)
{
    StringPool& pool = rt.pool;
    const std::int32_t offset = pool.used;
    if (offset < kStringPoolBytes) {
        pool.bytes[offset] = '\0';
    }
    const std::int32_t grown = offset + length + 1;
    pool.used = static_cast<std::int16_t>(
        std::min<std::int32_t>(grown, std::numeric_limits<std::int16_t>::max()));
    return offset;
}

}  // namespace

void DCLNUM(State& rt, std::int16_t maxsyms)
{
    const std::int32_t low = operand_value(rt, 0);
    const std::int32_t high = operand_value(rt, 1);
    for (int n = 2; operand_present(rt, n); ++n) {
        const std::int16_t count = element_count(rt, n);
        for (int element = 0; element < count; ++element) {
            if (rt.symbols.used > maxsyms) {
                print_message(rt, "DCLNUM ERROR, MAXSYMS=%d\n", maxsyms);
            }
            add_entry(rt, operand_text(rt, n),
                      Symbol{.low = low, .high = high, .kind = 'N', .value = 0, .count = count});
        }
    }
}

void DCLSTR(State& rt, std::int16_t maxsyms, std::int16_t strsize)
{
    // A negative length is taken as 0: a slot of one byte, always empty.
    const std::int16_t length =
        std::max<std::int16_t>(static_cast<std::int16_t>(operand_value(rt, 0)), 0);
    for (int n = 1; operand_present(rt, n); ++n) {
        const std::int16_t count = element_count(rt, n);
        for (int element = 0; element < count; ++element) {
            if (rt.symbols.used < kSymbolStorage) {
                add_entry(rt, operand_text(rt, n),
                          Symbol{.high = length,
                                 .kind = 'S',
                                 .value = add_slot(rt, length),
                                 .count = count});
            }
            if (rt.symbols.used > maxsyms || rt.pool.used > strsize) {
                print_message(rt, "DCLSTR ERROR, MAXSYMS=%d STRSIZE=%d\n", maxsyms, strsize);
            }
        }
    }
}

}  // namespace verimont::runtime
