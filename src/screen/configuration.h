// The configuration record of the installation: opened first thing at
// start-up, read and decoded into rt.config later in the start-up, and never
// written again. Decoding also opens the print stream that the record names.
#pragma once

#include "platform/pc.h"
#include "runtime/runtime.h"
#include "screen/configuration_record.h"

namespace verimont::screen {

// Opens base name + ".CFG" for reading. When it cannot be opened, writes
// "Unable to open NAME" on a new line and ends the program.
platform::FileHandle open_configuration(runtime::Runtime& rt);

// Reads the first 51 bytes of the opened record file (a shorter file reads as
// if padded with blanks) and closes it; decodes them into rt.config and opens
// the print stream.
void load_configuration(runtime::Runtime& rt, platform::FileHandle record_file);

// Decodes a record into rt.config (the statement runner without a base name
// decodes a blank record this way).
void apply_configuration(runtime::Runtime& rt, const ConfigRecord& record);

}  // namespace verimont::screen
