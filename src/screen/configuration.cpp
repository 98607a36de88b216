#include "screen/configuration.h"

#include <array>
#include <cctype>
#include <cstring>

#include "runtime/data_files.h"
#include "screen/printer.h"

namespace verimont::screen {

namespace {

// "PRN" when the target is "LPT" (exactly), else the base name, a full stop
// and the target's characters.
runtime::DataFileName print_stream_name(const State& rt)
{
    const char* target = rt.config.printer_target.data();
    if (std::strcmp(target, "LPT") == 0) {
        runtime::DataFileName device;
        std::memcpy(device.text.data(), "PRN", 4);
        return device;
    }
    std::array<char, 5> suffix{'.'};
    std::memcpy(suffix.data() + 1, target, std::strlen(target));
    return runtime::data_file_name(rt, suffix.data());
}

bool same_name_ignoring_case(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

// A print file named like one of the data files would empty the file that
// start-up has just opened (DOS names match whatever their case).
bool names_a_data_file(const State& rt, const runtime::DataFileName& name)
{
    for (const char* suffix : {".CFG", ".FRM", ".IND"}) {
        if (same_name_ignoring_case(name.c_str(), runtime::data_file_name(rt, suffix).c_str())) {
            return true;
        }
    }
    return false;
}

}  // namespace

platform::FileHandle open_configuration(State& rt)
{
    return runtime::open_data_file_or_end(rt, ".CFG");
}

void load_configuration(State& rt, platform::FileHandle record_file)
{
    ConfigRecord record = blank_configuration_record();
    int bytes_read = 0;
    while (bytes_read < kConfigRecordBytes) {
        const int count = rt.pc.read_file(record_file, record.data() + bytes_read,
                                          kConfigRecordBytes - bytes_read);
        if (count <= 0) {
            break;
        }
        bytes_read += count;
    }
    rt.pc.close_file(record_file);
    apply_configuration(rt, record);
    const runtime::DataFileName print_file = print_stream_name(rt);
    // Such a target leaves no print stream, as a print file that cannot be
    // created does.
    if (!names_a_data_file(rt, print_file)) {
        open_print_stream(rt, print_file.c_str());
    }
}

void apply_configuration(State& rt, const ConfigRecord& record)
{
    use_configuration(rt, decode_configuration(record));
}

void use_configuration(State& rt, const RuntimeConfig& config)
{
    rt.config = config;
    rt.frame_file.terminator = config.frame_terminator;
}

}  // namespace verimont::screen
