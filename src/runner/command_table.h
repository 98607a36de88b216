// The statement runner's table of commands: a command's name and how to run
// it as a statement on an operand text. The application calls its commands
// directly; only the statement runner looks them up by name.
//
// One line an entry, grouped by folder in command_table.cpp:
//   command<runtime::COMPUT>("COMPUT"),         void COMPUT(runtime::State&)
//   command<runtime::DCLNUM>("DCLNUM"),         plain arguments after the state,
//                                               given on the statement line: DCLNUM 100 "..."
//   command<runtime::IFTEST>("IFTEST"),         a command that gives a result (it stores
//                                               the result in rt.last_result itself)
//   drawing<graphics::draw_line>("draw_line"),  a drawing operation: called with the
//                                               numeric values of operands 0, 1, ...
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/statements.h"

namespace verimont::runner {

inline constexpr int kMaxPlainArguments = 2;

using PlainArguments = std::array<std::int16_t, kMaxPlainArguments>;

struct Command
{
    std::string_view name;
    int plain_arguments = 0;  // how many the statement line gives
    // Runs the statement: the command on `operand_text`, with its plain arguments.
    void (*run)(app::Statements& statements, const char* operand_text,
                const PlainArguments& plain) = nullptr;
};

// The command of that name (names compare exactly), or nullptr.
const Command* find_command(std::string_view name);

}  // namespace verimont::runner
