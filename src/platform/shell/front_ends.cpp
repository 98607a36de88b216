// The registry's lookups, over the table of the build (front_end_table.cpp).
#include "platform/shell/front_ends.h"

namespace verimont::platform {

// The match is exact, and the result points into the registry's own table, not to a copy; nullptr
// when no entry has the name.
const FrontEnd* find_front_end(std::string_view name)
{
    for (const FrontEnd& front_end : front_ends()) {
        if (front_end.name == name) {
            return &front_end;
        }
    }
    return nullptr;
}

std::string front_end_choices()
{
    std::string choices = "auto";
    const std::span<const FrontEnd> all = front_ends();
    for (std::size_t index = 0; index < all.size(); ++index) {
        // With three entries, indexes 0 and 1 get the comma and index 2, the last, the "or".
        choices += index + 1 == all.size() ? " or " : ", ";
        choices += all[index].name;
    }
    return choices;
}

}  // namespace verimont::platform
