// A frame file and index written into the test machine's folder: each text
// followed by the terminator "~", each index record the offset right-aligned
// in seven characters and CR LF, "-1" for numbers without a text. Also small
// variable declarations for the commands that read them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "frames/frames.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "support/machine.h"

namespace verimont::frames {

inline std::string index_record(std::int32_t offset)
{
    char record[16];
    std::snprintf(record, sizeof record, "%7d\r\n", static_cast<int>(offset));
    return record;
}

class FrameTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::strcpy(rt().base_name.data(), "KW52");
        rt().config.frame_terminator = '~';
    }

    runtime::Runtime& rt() { return machine.rt(); }

    // Writes the files with these frames (number: text) and opens them.
    void open_frames(const std::map<std::int32_t, std::string>& texts)
    {
        std::string frame_file = "header bytes~";
        std::string index_file;
        for (std::int32_t n = 0; n <= texts.rbegin()->first; ++n) {
            const auto text = texts.find(n);
            index_file += index_record(
                text == texts.end() ? -1 : static_cast<std::int32_t>(frame_file.size()));
            if (text != texts.end()) {
                frame_file += text->second + "~\r\n";
            }
        }
        machine.write_file("KW52.FRM", frame_file);
        machine.write_file("KW52.IND", index_file);
        open_frame_files(rt());
    }

    std::string buffer_text() { return rt().frame_file.buffer.data(); }

    std::int16_t declare(const char* name, char kind, std::int32_t high, std::int32_t value)
    {
        runtime::SymbolTable& symbols = rt().symbols;
        runtime::Symbol& symbol = symbols.entries[symbols.used];
        std::strcpy(symbol.name.data(), name);
        symbol.kind = kind;
        symbol.high = high;
        symbol.value = value;
        symbol.count = 1;
        return symbols.used++;
    }

    void declare_number(const char* name, std::int32_t value) { declare(name, 'N', 32000, value); }

    void declare_string(const char* name, std::int16_t length)
    {
        declare(name, 'S', length, rt().pool.used);
        rt().pool.used = static_cast<std::int16_t>(rt().pool.used + length + 1);
    }

    std::string string_of(const char* name)
    {
        return runtime::string_text(rt(), runtime::find_symbol(rt(), name));
    }

    testing::Machine machine;
};

}  // namespace verimont::frames
