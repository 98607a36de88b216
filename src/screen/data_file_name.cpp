/*
 * Joins base name and suffix in a zero-filled buffer, whose last byte remains the NUL: "DATA" and
 * ".CFG" give "DATA.CFG", and characters past the 19th are dropped.
 */
#include "screen/data_file_name.h"

namespace verimont::screen {

DataFileName data_file_name(const runtime::Runtime& rt, std::string_view suffix)
{
    DataFileName name;
    constexpr int kLast = kDataFileNameBytes - 1;  // room for the NUL
    int length = 0;
    for (char c : rt.base_name) {
        if (c == 0 || length == kLast) {
            break;
        }
        name.text[length++] = c;
    }
    for (char c : suffix) {
        if (length == kLast) {
            break;
        }
        name.text[length++] = c;
    }
    return name;
}

}  // namespace verimont::screen
