// The PC's keyboard buffer: keystrokes typed ahead wait here until the
// program reads them, and "keystroke waiting" looks here. Like the BIOS
// buffer it holds 15 keystrokes; a key typed into a full buffer is lost.
#pragma once

#include <array>
#include <cstdint>

namespace verimont::platform {

// The bytes of one keystroke: none, one (an ASCII or CP437 byte) or two
// (0 and the extended code).
struct KeyBytes
{
    std::array<std::uint8_t, 2> bytes{};
    int count = 0;
};

class KeyboardBuffer
{
  public:
    static constexpr int kCapacity = 15;

    // Adds a keystroke; false when the buffer is full and the key is lost.
    // A keystroke without bytes is ignored.
    bool push(const KeyBytes& key);
    // True when a byte waits.
    bool empty() const { return count_ == 0; }
    // The next byte: an extended key gives its 0 and then its code. Call only
    // when a byte waits.
    std::uint8_t pop();

  private:
    std::array<KeyBytes, kCapacity> keys_{};
    int first_ = 0;
    int count_ = 0;
    int next_byte_ = 0;  // within the first keystroke
};

}  // namespace verimont::platform
