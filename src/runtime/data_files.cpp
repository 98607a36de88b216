/*
 * Joins the base name and a suffix in a fixed buffer, and opens the file of that name or ends the
 * program with a message.
 */
#include "runtime/data_files.h"

#include "runtime/messages.h"

namespace verimont::runtime {

DataFileName data_file_name(const State& rt, std::string_view suffix)
{
    DataFileName name;
    constexpr int kLast = kDataFileNameBytes - 1;  // room for the NUL
    int length = 0;
    for (char c : rt.base_name) {
        // The base name stops at its first NUL or at the end of its field.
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
    // The buffer starts zeroed and its last byte is never written, so the name is NUL-terminated
    // even when cut.
    return name;
}

platform::FileHandle open_data_file_or_end(State& rt, std::string_view suffix)
{
    const DataFileName name = data_file_name(rt, suffix);
    const platform::FileHandle file = rt.pc.open_file(name.c_str());
    if (file == platform::kNoFile) {
        print_message(rt, "\nUnable to open %s", name.c_str());
        rt.pc.exit_program(kUnableToOpenExitStatus);
    }
    return file;
}

}  // namespace verimont::runtime
