#include "screen/configuration.h"

#include <array>
#include <cstring>

#include "runtime/messages.h"
#include "screen/data_file_name.h"
#include "screen/printer.h"

namespace verimont::screen {

namespace {

// "PRN" when the target is "LPT" (exactly), else the base name, a full stop
// and the target's characters.
DataFileName print_stream_name(const runtime::Runtime& rt)
{
    const char* target = rt.config.printer_target.data();
    if (std::strcmp(target, "LPT") == 0) {
        DataFileName device;
        std::memcpy(device.text.data(), "PRN", 4);
        return device;
    }
    std::array<char, 5> suffix{'.'};
    std::memcpy(suffix.data() + 1, target, std::strlen(target));
    return data_file_name(rt, suffix.data());
}

}  // namespace

platform::FileHandle open_configuration(runtime::Runtime& rt)
{
    const DataFileName name = data_file_name(rt, ".CFG");
    const platform::FileHandle file = rt.pc.open_file(name.c_str());
    if (file == platform::kNoFile) {
        runtime::print_message(rt, "\nUnable to open %s", name.c_str());
        rt.pc.exit_program(kUnableToOpenExitStatus);
    }
    return file;
}

void load_configuration(runtime::Runtime& rt, platform::FileHandle record_file)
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
    open_print_stream(rt, print_stream_name(rt).c_str());
}

void apply_configuration(runtime::Runtime& rt, const ConfigRecord& record)
{
    rt.config = decode_configuration(record);
}

}  // namespace verimont::screen
