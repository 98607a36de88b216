/*
 * Owns an emulated machine and drives it by statement text: run parses the whole script first,
 * then executes its statements in order against the shared runtime state. The readers look at what
 * that left in the display, so their answers hold for the moment of the call and must be taken
 * before the next run changes the screen.
 */
#include "frametool/bench.h"

#include "app/statements.h"
#include "platform/pc/display.h"
#include "runner/statement_runner.h"

namespace verimont::frametool {

bool dot_set(const Dots& dots, int row, int column)
{
    return row >= 0 && row < kDotRows && column >= 0 && column < kDotColumns &&
           dots[static_cast<std::size_t>(row * kDotColumns + column)];
}

Bench::Bench(const platform::DriveMap& drives)
    : files_(drives, platform::PrinterTarget{}), pc_(host_, clock_, files_), rt_(pc_)
{
    // The queue is given by address, so keys appended later through type reach the same source.
    pc_.set_console_source(&keys_);
}

void Bench::run(std::string_view statements)
{
    const runner::StatementScript script = runner::parse_statements(statements);
    app::Statements run_on(rt_);
    for (const runner::Statement& statement : script.statements) {
        statement.command->run(run_on, statement.operand_text.c_str(), statement.plain);
    }
}

Dots Bench::dots()
{
    Dots set(static_cast<std::size_t>(kDotRows * kDotColumns));
    for (int row = 0; row < kDotRows; ++row) {
        for (int column = 0; column < kDotColumns; ++column) {
            set[static_cast<std::size_t>(row * kDotColumns + column)] =
                pc_.read_dot(row, column) != 0;
        }
    }
    return set;
}

bool Bench::character_in_cell(int row, int column) const
{
    // This array has kMaxTextColumns entries a row whatever the mode, unlike the cga bytes, whose
    // rows follow the current column count.
    const std::uint8_t character = pc_.display().graphics_characters[static_cast<std::size_t>(
        row * platform::kMaxTextColumns + column)];
    return character != 0 && character != ' ';
}

Bench::Cell Bench::cell(int row, int column) const
{
    const platform::Display& display = pc_.display();
    if (platform::mode_kind(display.mode) != platform::ModeKind::text) {
        return {display.graphics_characters[static_cast<std::size_t>(
                    row * platform::kMaxTextColumns + column)],
                0};
    }
    // Two bytes a cell, character then attribute: in 80 columns, row 1, column 2 starts at (80 +
    // 2) * 2 = 164, and an attribute of 0x70 at 165 gives background 7.
    const auto at = static_cast<std::size_t>((row * text_columns() + column) * 2);
    return {display.cga[at], display.cga[at + 1] >> 4};
}

int Bench::text_columns() const
{
    return platform::text_columns(pc_.display().mode);
}

std::string Bench::said()
{
    std::string text = host_.output();
    host_.clear_output();
    return text;
}

}  // namespace verimont::frametool
