// The headless host: no window and no sound. Its keyboard holds only what
// a test types into it; redirected standard output goes to a stream or is
// kept for inspection. The template for other hosts.
#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "platform/edge/host.h"

namespace verimont::platform {

class HeadlessHost : public Host
{
  public:
    // Standard output goes to `output`; with nullptr it is kept (output()).
    explicit HeadlessHost(std::FILE* output = nullptr) : output_(output) {}

    // Bytes typed at the (imaginary) keyboard.
    void type_at_keyboard(std::string_view bytes);

    const std::string& output() const { return kept_output_; }
    void clear_output() { kept_output_.clear(); }
    // How many times a changed display was presented.
    int frames_presented() const { return frames_presented_; }

    void present(const Display& display) override;
    bool key_waiting() override;
    std::optional<std::uint8_t> read_key() override;
    void tone(int frequency_hz, std::chrono::microseconds duration) override;
    void idle(std::chrono::microseconds budget) override;
    void write_standard_output(std::string_view bytes) override;

  private:
    std::FILE* output_ = nullptr;
    std::string kept_output_;
    std::deque<std::uint8_t> keyboard_;
    int frames_presented_ = 0;
};

}  // namespace verimont::platform
