// The one object that holds every record of the runtime.
//
// A statement of the application script loads one operand text into the
// operand list and runs one command on it. Commands are plain functions of
// the Runtime, `void DISPLY(Runtime&)`; they read their operands through the
// operand operations, work on the variables in the symbol table and string
// pool, and reach the screen, keyboard, clock, files and printer only through
// the platform's service interface (platform::Pc). All storage below is fixed
// in size, so no command allocates while it runs. A program run has exactly
// one Runtime; tests build a fresh one per case.
#pragma once

#include <array>
#include <cstdint>

#include "clock/clock_reading.h"
#include "frames/frame_file.h"
#include "graphics/graphics_records.h"
#include "platform/pc.h"
#include "runtime/records.h"
#include "screen/screen_records.h"

namespace verimont::runtime {

// The DOS base name of the data files: at most a drive, a colon and eight
// characters.
inline constexpr int kBaseNameBytes = 16;

struct Runtime
{
    explicit Runtime(platform::Pc& machine) : pc(machine) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    platform::Pc& pc;

    std::array<char, kBaseNameBytes> base_name{};

    // Command runtime.
    OperandList operands;
    SymbolTable symbols;
    StringPool pool;
    LongStack long_stack;

    // Text screen, keyboard, printer, configuration.
    screen::RuntimeConfig config;
    screen::FunctionKeyTable function_keys;
    std::array<char, screen::kInputLineBytes> input_line{};
    std::int16_t input_cursor_end_line = 7;
    screen::PrintStream print_stream;

    // Frames.
    frames::FrameFile frame_file;

    // Graphics: 'T' text, 'M' mode 4, 'H' mode 6, 'E' a mode above 6.
    char screen_mode = 'T';
    graphics::CircleAspect circle_aspect;
    graphics::PictureBuffer picture_buffer{};

    // Clock.
    clock::ClockReading clock_reading;

    // The result of the last command that gives one (IFTEST, the input
    // commands), kept for the statement runner.
    std::int16_t last_result = 0;
};

}  // namespace verimont::runtime
