// The records of the command runtime proper: the operand list, the symbol
// table and string pool, and the evaluation stack of COMPUT. All storage is
// fixed in size; nothing here allocates.
#pragma once

#include <array>
#include <cstdint>

namespace verimont::runtime {

inline constexpr int kOperandBufferBytes = 150;  // at most 149 characters and the NUL
inline constexpr int kMaxOperands = 30;
inline constexpr std::int16_t kAbsent = -1;  // operand start of an absent operand

struct OperandList
{
    // The operand text as loaded, each separating comma overwritten by a NUL.
    std::array<char, kOperandBufferBytes> buffer{};
    // Offset of operand n in the buffer, or kAbsent.
    std::array<std::int16_t, kMaxOperands> starts{
        kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent,
        kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent,
        kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent};
};

inline constexpr int kSymbolNameBytes = 7;  // at most 6 characters and the NUL

struct Symbol
{
    std::array<char, kSymbolNameBytes> name{};
    std::int32_t low = 0;    // numeric: smallest value COMPUT stores
    std::int32_t high = 0;   // numeric: largest value; string: declared length
    char kind = 0;           // 'N' numeric, 'S' string
    std::int32_t value = 0;  // numeric: the value; string: offset of its slot in the pool
    std::int16_t count = 0;  // elements of the array the entry belongs to
};

// Entries the table can physically hold. The application's MAXSYMS is 100;
// a declaration past MAXSYMS is reported and still fills entries up to this
// storage, beyond which it is dropped.
inline constexpr int kSymbolStorage = 128;

struct SymbolTable
{
    std::array<Symbol, kSymbolStorage> entries{};
    std::int16_t used = 0;
};

// The application passes STRSIZE 2000; the pool has exactly that size.
inline constexpr int kStringPoolBytes = 2000;

struct StringPool
{
    std::array<char, kStringPoolBytes> bytes{};
    std::int16_t used = 0;
};

inline constexpr int kLongStackDepth = 10;

struct LongStack
{
    std::array<std::int32_t, kLongStackDepth> entries{};
    std::int16_t depth = 0;
};

}  // namespace verimont::runtime
