// The configuration record of the installation: opened first thing at
// start-up, read and decoded into rt.config later in the start-up, and never
// written again. Decoding also opens the print stream that the record names.
#pragma once

#include "platform/pc.h"
#include "screen/configuration_record.h"
#include "screen/state.h"

namespace verimont::screen {

// Opens base name + ".CFG" for reading. When it cannot be opened, writes
// "Unable to open NAME" on a new line and ends the program.
platform::FileHandle open_configuration(State& rt);

// Reads the first 51 bytes of the opened record file (a shorter file reads as
// if padded with blanks) and closes it; decodes them into rt.config and opens
// the print stream.
void load_configuration(State& rt, platform::FileHandle record_file);

// Decodes a record into rt.config (the statement runner without a base name
// decodes a blank record this way).
void apply_configuration(State& rt, const ConfigRecord& record);

// Makes `config` rt.config, and its frame terminator the one that the frame
// reader (a layer below) ends each frame's text at.
void use_configuration(State& rt, const RuntimeConfig& config);

}  // namespace verimont::screen
