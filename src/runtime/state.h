// The state of a program run, built a layer at a time: this is its bottom
// level, the command runtime's core.
//
// A statement of the application script loads one operand text into the
// operand list and runs one command on it. Commands are plain functions of
// their own layer's level of the state (`void COMPUT(runtime::State&)`,
// `void DISPLY(screen::State&)`); each level extends the one below it
// (runtime, clock, frames, screen, graphics), so a command reaches the
// records of its layer and of the layers below, and a use of a record
// further up does not compile. Commands read their operands through the
// operand operations, work on the variables in the symbol table and string
// pool, and reach the screen, keyboard, clock, files and printer only
// through the platform's service interface (platform::Pc). All storage is
// fixed in size, so no command allocates while it runs. A program run has
// exactly one state, at the top level; tests build a fresh one per case.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc.h"
#include "runtime/records.h"

namespace verimont::runtime {

// The DOS base name of the data files: at most a drive, a colon and eight
// characters.
inline constexpr int kBaseNameBytes = 16;

struct State
{
    explicit State(platform::Pc& machine) : pc(machine) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    platform::Pc& pc;

    std::array<char, kBaseNameBytes> base_name{};

    OperandList operands;
    SymbolTable symbols;
    StringPool pool;
    LongStack long_stack;

    // The result of the last command that gives one (IFTEST, the input
    // commands), kept for the statement runner.
    std::int16_t last_result = 0;
};

}  // namespace verimont::runtime
