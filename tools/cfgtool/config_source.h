// The configuration record as a readable source: one field a line, named as
// RuntimeConfig names it (the unread bytes as unused_1, unused_21 and
// unused_25), in any order:
//
//   display_kind   = "C"       # characters, escaped, exactly the field's width
//   demo_delay     = 50        # a number field: -99 to 999, stored as "050"
//   enter_key      = " 13"     # or its three bytes exactly as they stand
//   trailing       = "\r\n"    # bytes after the record (optional)
//
// The unused fields may be left out (they are blanks then); every other field
// must be given once. dump writes a number field as a number where its bytes
// are the stored form of that number, and as its bytes otherwise, so that
// build(dump(file)) is the file byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace verimont::cfgtool {

// The record file (the 51 bytes and any trailing bytes); throws
// authoring::SourceError naming the source and line.
std::string build_record(std::string_view source, std::string_view source_name);

// The source of a record file; throws std::runtime_error for a file shorter
// than the record.
std::string dump_record(std::string_view record_file);

}  // namespace verimont::cfgtool
