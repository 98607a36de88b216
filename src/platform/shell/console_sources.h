// Console byte sources for redirected or scripted standard input.
#pragma once

#include <deque>
#include <string_view>

#include "platform/edge/host.h"

namespace verimont::platform {

// Bytes handed over in advance; runs out when they are used up.
class ByteQueueSource : public ConsoleSource
{
  public:
    void append(std::string_view bytes);
    std::optional<std::uint8_t> next_byte() override;

  private:
    std::deque<std::uint8_t> bytes_;
};

// The host's standard input, byte by byte; runs out at its end.
class StandardInputSource : public ConsoleSource
{
  public:
    std::optional<std::uint8_t> next_byte() override;
};

bool standard_input_is_terminal();
bool standard_output_is_terminal();

}  // namespace verimont::platform
