// Key scripts: the keys of a run written as text.
//
// Whitespace-separated tokens; '#' starts a comment to the end of the line.
//   "text"                 the bytes of the text between the quotes
//   ENTER SPACE BS ESC TAB 13, 32, 8, 27, 9
//   F1 ... F10             0 then 59 ... 68
//   PGUP PGDN HOME END UP DOWN LEFT RIGHT INS DEL
//                          0 then 73, 81, 71, 79, 72, 80, 75, 77, 82, 83
//   0 ... 255              that byte
//   WAIT 90s | 25m | 150cs the clock moves on by that much before the next key
//   SNAP name              a screen snapshot name.txt/.attr/.png, taken now,
//                          in the trace folder (else the current folder);
//                          the name holds no folder
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verimont::platform {

enum class KeyScriptAction
{
    key,
    wait,
    snap
};

// One step of a script, small: a script holds one for every key byte.
struct KeyScriptItem
{
    KeyScriptAction action = KeyScriptAction::key;
    std::uint8_t byte = 0;             // key: the byte delivered
    std::uint32_t snap = 0;            // snap: the name's place in snap_names
    std::int64_t wait_hundredths = 0;  // wait: how long
};

// The longest quoted text: an entry line of 80 characters, the most any
// input reads. Lines are not bounded (the file is, by kMaxUserFileBytes).
inline constexpr std::size_t kMaxKeyScriptTextBytes = 80;
// The longest other token: a key name, a byte, a WAIT's time, a SNAP's name
// (a file name).
inline constexpr std::size_t kMaxKeyScriptWordBytes = 255;

struct KeyScript
{
    std::vector<KeyScriptItem> items;
    std::vector<std::string> snap_names;
    // Empty when the script is right; otherwise "LINE: what is wrong `TOKEN`".
    std::string error;
};

KeyScript parse_key_script(std::string_view text);

// One key (a byte, or 0 and an extended key's code) as the tokens that give
// it: its name where it has one (ENTER, F1), a printable character as a
// text ("A"), else its byte values (0 132).
std::string key_tokens(std::span<const std::uint8_t> key);

// Reads and parses a key script file; an error reads "FILE:LINE: ..." (or
// "FILE: cannot be read").
KeyScript load_key_script(const std::filesystem::path& file);

}  // namespace verimont::platform
