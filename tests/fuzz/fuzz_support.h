// What the fuzz harnesses share: the libFuzzer entry point, an input cut into
// parts, a property check that stops the run loudly, and the invariants of
// the runtime's fixed storage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/state.h"
#include "runtime/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace verimont::fuzz {

inline std::string_view bytes_of(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each "\n--\n" into at most `count` parts (missing parts
// are empty; the last part keeps any further separators).
inline std::vector<std::string_view> parts_of(std::string_view input, std::size_t count)
{
    constexpr std::string_view kSeparator = "\n--\n";
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

// The lines of a text (LF ends a line; a last line without one counts).
inline std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// A property that does not hold is a finding: say which, and abort so that
// the fuzzer keeps the input.
inline void check(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// The string slots as their declarations left them. A numeric command may
// move a string variable's slot (its value field is the slot's offset) over
// another's; from then on the slots' own guarantees no longer hold, while
// the pool's storage still does.
class DeclaredSlots
{
  public:
    // Takes note of the entries declared since the last call.
    void note(const runtime::State& rt)
    {
        for (std::size_t index = slots_.size(); index < static_cast<std::size_t>(rt.symbols.used);
             ++index) {
            const runtime::Symbol& symbol = rt.symbols.entries[index];
            slots_.push_back({symbol.kind, symbol.value, symbol.high});
        }
    }

    bool unchanged(const runtime::State& rt) const
    {
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            const runtime::Symbol& symbol = rt.symbols.entries[index];
            const Slot& slot = slots_[index];
            if (slot.kind == 'S' &&
                (symbol.kind != 'S' || symbol.value != slot.value || symbol.high != slot.high)) {
                return false;
            }
        }
        return true;
    }

  private:
    struct Slot
    {
        char kind = 0;
        std::int32_t value = 0;
        std::int32_t high = 0;
    };
    std::vector<Slot> slots_;
};

// The fixed storage of the command runtime is consistent: the counters stay
// within their storage and the operand list points into its buffer. While
// the slots are as declared, every string variable's slot lies inside the
// used pool with a NUL in it, and no pool byte past the used ones was written.
inline void check_runtime_invariants(runtime::State& rt, bool slots_as_declared)
{
    check(rt.symbols.used >= 0 && rt.symbols.used <= runtime::kSymbolStorage,
          "symbol count within the table");
    check(rt.pool.used >= 0, "pool count not negative");
    check(rt.long_stack.depth >= 0 && rt.long_stack.depth <= runtime::kLongStackDepth,
          "stack depth within the stack");
    for (std::size_t index = rt.symbols.used; index < rt.symbols.entries.size(); ++index) {
        const runtime::Symbol& symbol = rt.symbols.entries[index];
        check(symbol.kind == 0 && symbol.name[0] == 0, "nothing written past the used symbols");
    }
    for (const std::int16_t start : rt.operands.starts) {
        check(start == runtime::kAbsent || (start >= 0 && start < runtime::kOperandBufferBytes),
              "operand starts inside the operand buffer");
    }
    check(rt.operands.buffer.back() == '\0', "operand buffer NUL-terminated");
    for (std::int16_t index = 0; index < rt.symbols.used; ++index) {
        check(rt.symbols.entries[index].name.back() == '\0', "symbol name NUL-terminated");
    }
    if (!slots_as_declared) {
        return;
    }
    const int used_pool = std::min<int>(rt.pool.used, runtime::kStringPoolBytes);
    for (std::int16_t index = 0; index < rt.symbols.used; ++index) {
        if (rt.symbols.entries[index].kind != 'S') {
            continue;
        }
        const std::span<char> slot = runtime::string_slot(rt, index);
        if (slot.empty()) {
            continue;  // past the pool's end: reads as empty, takes no writes
        }
        check(slot.data() + slot.size() <= rt.pool.bytes.data() + used_pool,
              "string slot inside the used pool");
        check(std::find(slot.begin(), slot.end(), '\0') != slot.end(),
              "string slot NUL-terminated within its slot");
    }
    check(std::all_of(rt.pool.bytes.begin() + used_pool, rt.pool.bytes.end(),
                      [](char byte) { return byte == 0; }),
          "nothing written past the used pool");
}

}  // namespace verimont::fuzz
