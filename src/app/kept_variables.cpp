/*
 * Copies the named variables on construction and writes them back on destruction, so the restore
 * also happens on an early return. The State is held by reference and must outlive the object.
 */
#include "app/kept_variables.h"

#include <algorithm>

#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::app {

KeptVariables::KeptVariables(runtime::State& rt, std::initializer_list<const char*> names) : rt_(rt)
{
    kept_.reserve(names.size());
    for (const char* name : names) {
        Kept kept;
        kept.index = runtime::find_symbol(rt_, name);
        kept.value = runtime::numeric_value(rt_, kept.index);
        const std::span<char> slot = runtime::string_slot(rt_, kept.index);
        kept.slot.assign(slot.begin(), slot.end());
        kept_.push_back(std::move(kept));
    }
}

KeptVariables::~KeptVariables()
{
    for (const Kept& kept : kept_) {
        const std::span<char> slot = runtime::string_slot(rt_, kept.index);
        // An empty slot marks a numeric variable; for a string, the number read at construction is
        // ignored.
        if (slot.empty()) {
            runtime::store_numeric(rt_, kept.index, kept.value);
        } else {
            // The shorter length bounds the copy, so it stays inside both buffers.
            std::copy_n(kept.slot.begin(), std::min(slot.size(), kept.slot.size()), slot.begin());
        }
    }
}

}  // namespace verimont::app
