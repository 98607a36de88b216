// The configuration record: any file read at start-up decodes as its first
// 51 bytes (padded with blanks) decode, every number field within what three
// characters can say, and the print stream is opened on its own name only:
// the data files stay as they were and nothing else appears in the folder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "screen/configuration.h"
#include "screen/printer.h"
#include "support/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    // Kept as a string with its length, since the input may contain NUL bytes, and compared with
    // the file again at the end.
    const std::string file(fuzz::bytes_of(data, size));
    testing::Machine machine;
    screen::State& rt = machine.rt();
    std::strcpy(rt.base_name.data(), "KW52");
    machine.write_file("KW52.CFG", file);
    machine.write_file("KW52.FRM", "frames");
    // Loading also opens the print stream, which is why a print file may appear in the folder.
    screen::load_configuration(rt, screen::open_configuration(rt));

    screen::ConfigRecord record = screen::blank_configuration_record();
    // The smaller size bounds the copy: a longer file is cut at the record's end, and a 10-byte
    // file leaves the other 41 bytes blank.
    std::memcpy(record.data(), file.data(), std::min(file.size(), record.size()));
    const screen::RuntimeConfig expected = screen::decode_configuration(record);
    // The table gives a pointer to member for the field, and the encoding tells which of the
    // pointers to use.
    for (const screen::ConfigField& field : screen::kConfigFields) {
        switch (field.encoding) {
            case screen::FieldEncoding::character:
                fuzz::check(rt.config.*field.character == expected.*field.character,
                            "a character field as decoded");
                break;
            case screen::FieldEncoding::text:
                // Checked before the text is used, because printer_target is read below as a C
                // string.
                fuzz::check((rt.config.*field.text).back() == '\0', "a text field NUL-terminated");
                fuzz::check(rt.config.*field.text == expected.*field.text,
                            "a text field as decoded");
                break;
            case screen::FieldEncoding::number:
                fuzz::check(rt.config.*field.number == expected.*field.number,
                            "a number field as decoded");
                // With three characters the lowest number is -99 and the highest 999.
                fuzz::check(rt.config.*field.number >= -99 && rt.config.*field.number <= 999,
                            "a number field within three characters");
                break;
            case screen::FieldEncoding::unused:
                break;
        }
    }
    // Closed before the folder is examined, so the size check sees the file in its final state.
    screen::close_print_stream(rt);

    fuzz::check(machine.read_file("KW52.CFG") == file, "the record file is unchanged");
    fuzz::check(machine.read_file("KW52.FRM") == "frames", "the frame file is unchanged");
    const std::string print_name = std::string("KW52.") + rt.config.printer_target.data();
    for (const auto& entry : std::filesystem::directory_iterator(machine.folder())) {
        const std::string name = entry.path().filename().string();
        const bool data_file = name == "KW52.CFG" || name == "KW52.FRM";
        // A printer target of CFG or FRM would form a data file's name. Such an entry counts as a
        // data file, whose contents were compared above, and is exempt from the empty-file check.
        // PRINTER.TXT is the printer device's own file.
        const bool print_file = !data_file && (name == print_name || name == "PRINTER.TXT");
        fuzz::check(data_file || print_file, "only the print stream's file is created");
        if (print_file) {
            fuzz::check(entry.is_regular_file() && std::filesystem::file_size(entry) == 0,
                        "the print file is created empty");
        }
    }
    return 0;
}
