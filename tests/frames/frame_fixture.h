// A frame file and index written into the test machine's folder: each text
// followed by the terminator "~", each index record the offset right-aligned
// in seven characters and CR LF, "-1" for numbers without a text. Also the
// variable declarations that the commands read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/statements.h"
#include "frames/frames.h"
#include "runtime/declarations.h"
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
    static constexpr std::int16_t kMaxSymbols = 100;
    static constexpr std::int16_t kPoolBytes = 2000;

    void SetUp() override
    {
        std::strcpy(rt().base_name.data(), "KW52");
        rt().frame_file.terminator = '~';
    }

    graphics::State& rt() { return machine.rt(); }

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

    // Declares a numeric variable with DCLNUM and gives it a value.
    void declare_number(const char* name, std::int32_t value)
    {
        app::Statements(rt()).run(runtime::DCLNUM, ("-32000,32000," + std::string(name)).c_str(),
                                  kMaxSymbols);
        runtime::store_numeric(rt(), runtime::find_symbol(rt(), name), value);
    }

    void declare_string(const char* name, int length)
    {
        app::Statements(rt()).run(runtime::DCLSTR, (std::to_string(length) + "," + name).c_str(),
                                  kMaxSymbols, kPoolBytes);
    }

    std::string string_of(const char* name)
    {
        return runtime::string_text(rt(), runtime::find_symbol(rt(), name));
    }

    testing::Machine machine;
};

}  // namespace verimont::frames
