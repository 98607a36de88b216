#include "runtime/variables.h"

#include <algorithm>
#include <cstring>

namespace verimont::runtime {

Symbol* symbol_at(State& rt, std::int16_t index)
{
    if (index < 0 || index >= rt.symbols.used) {
        return nullptr;
    }
    return &rt.symbols.entries[index];
}

std::int32_t numeric_value(State& rt, std::int16_t index)
{
    const Symbol* entry = symbol_at(rt, index);
    return entry != nullptr ? entry->value : 0;
}

void store_numeric(State& rt, std::int16_t index, std::int32_t value)
{
    if (Symbol* entry = symbol_at(rt, index); entry != nullptr) {
        entry->value = value;
    }
}

std::span<char> string_slot(State& rt, std::int16_t index)
{
    const Symbol* entry = symbol_at(rt, index);
    if (entry == nullptr || entry->kind != 'S' || entry->value < 0 ||
        entry->value >= kStringPoolBytes || entry->high < 0) {
        return {};
    }
    // The value field is the slot's offset; any command may have changed it,
    // so the slot is clipped to the pool.
    const std::int64_t offset = entry->value;
    const std::int64_t end = std::min<std::int64_t>(offset + entry->high + 1, kStringPoolBytes);
    return std::span<char>(rt.pool.bytes)
        .subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(end - offset));
}

const char* string_text(State& rt, std::int16_t index)
{
    const std::span<char> slot = string_slot(rt, index);
    // Writers keep a NUL within every slot; a slot without one (only possible
    // after a numeric command moved a slot over another's end) reads as empty.
    if (slot.empty() || std::memchr(slot.data(), '\0', slot.size()) == nullptr) {
        return "";
    }
    return slot.data();
}

void store_text(State& rt, std::int16_t index, const char* text)
{
    const std::span<char> slot = string_slot(rt, index);
    if (slot.empty()) {
        return;
    }
    const std::size_t length = std::min(std::strlen(text), slot.size() - 1);
    std::memcpy(slot.data(), text, length);
    slot[length] = '\0';
}

}  // namespace verimont::runtime
