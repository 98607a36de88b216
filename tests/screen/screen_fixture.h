// A fresh machine with a colour configuration, helpers that declare
// variables straight into the symbol table, and a way to run a command on an
// operand text as a statement of the script does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/statements.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/state.h"
#include "support/machine.h"

namespace verimont::screen::test {

class ScreenTest : public ::testing::Test
{
  protected:
    ScreenTest()
    {
        auto& config = rt.config;
        config.display_kind = 'C';
        config.highlight_char = '^';
        config.enter_key = 13;
        config.alternate_key = 'y';
        config.key_mode = 'N';
        config.type_ahead = 'Y';
        config.box_top_left = 201;
        config.box_horizontal = 205;
        config.box_top_right = 187;
        config.box_vertical = 186;
        config.box_bottom_left = 200;
        config.box_bottom_right = 188;
    }

    // A statement, as the program writes it.
    template <typename... Arguments>
    auto run(Arguments... arguments)
    {
        return statements.run(arguments...);
    }

    std::int16_t declare_number(const char* name, std::int32_t value)
    {
        runtime::Symbol& symbol = next_symbol(name);
        symbol.kind = 'N';
        symbol.low = INT32_MIN;
        symbol.high = INT32_MAX;
        symbol.value = value;
        return static_cast<std::int16_t>(rt.symbols.used++);
    }

    std::int16_t declare_string(const char* name, int length, std::string_view text = {})
    {
        runtime::Symbol& symbol = next_symbol(name);
        symbol.kind = 'S';
        symbol.high = length;
        symbol.value = rt.pool.used;
        text.copy(rt.pool.bytes.data() + rt.pool.used, text.size());
        rt.pool.used = static_cast<std::int16_t>(rt.pool.used + length + 1);
        return static_cast<std::int16_t>(rt.symbols.used++);
    }

    std::int32_t number(std::int16_t index) { return runtime::numeric_value(rt, index); }
    std::string text(std::int16_t index) { return runtime::string_text(rt, index); }

    // Fills every text cell with the character in the attribute, so that a
    // write shows exactly which cells it changed.
    void fill_screen(char character, std::uint8_t attribute)
    {
        for (int row = 0; row < 25; ++row) {
            rt.pc.set_cursor_position(row, 0);
            rt.pc.write_character(static_cast<std::uint8_t>(character), attribute, 80);
        }
    }

    // The characters of `length` cells of a row from a column.
    std::string cells(int row, int column, int length)
    {
        return machine.row_text(row).substr(column, length);
    }

    int beeps(std::string_view event = "beep 50 1000") const
    {
        int found = 0;
        for (const std::string& seen : machine.events()) {
            found += seen == event ? 1 : 0;
        }
        return found;
    }

    // The virtual clock in hundredths of the day (the query itself counts one).
    int hundredths_now()
    {
        const platform::TimeOfDay time = rt.pc.time_of_day();
        return ((time.hour * 60 + time.minute) * 60 + time.second) * 100 + time.hundredths;
    }

    testing::Machine machine;
    screen::State& rt = machine.rt();
    app::Statements statements{machine.rt()};

  private:
    runtime::Symbol& next_symbol(const char* name)
    {
        runtime::Symbol& symbol = rt.symbols.entries[rt.symbols.used];
        const std::string_view text{name};
        text.copy(symbol.name.data(),
                  std::min<std::size_t>(text.size(), runtime::kSymbolNameBytes - 1));
        symbol.count = 1;
        return symbol;
    }
};

}  // namespace verimont::screen::test
