/*
 * Keeps typed keystrokes in a ring, where push fills the slot count_ places after first_ and pop
 * drains the oldest keystroke byte by byte.
 */
#include "platform/pc/keyboard_buffer.h"

namespace verimont::platform {

bool KeyboardBuffer::push(const KeyBytes& key)
{
    if (key.count <= 0) {
        return true;
    }
    if (count_ == kCapacity) {
        return false;
    }
    keys_[static_cast<std::size_t>((first_ + count_) % kCapacity)] = key;
    ++count_;
    return true;
}

std::uint8_t KeyboardBuffer::pop()
{
    if (count_ == 0) {
        return 0;
    }
    const KeyBytes& key = keys_[static_cast<std::size_t>(first_)];
    const std::uint8_t byte = key.bytes[static_cast<std::size_t>(next_byte_)];
    ++next_byte_;
    // A two-byte key keeps its slot, and counts toward the capacity, until its second byte is
    // read.
    if (next_byte_ >= key.count) {
        next_byte_ = 0;
        first_ = (first_ + 1) % kCapacity;
        --count_;
    }
    return byte;
}

}  // namespace verimont::platform
