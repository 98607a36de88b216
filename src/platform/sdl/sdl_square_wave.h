// The speaker's square wave as audio samples.
#pragma once

#include <cstdint>
#include <span>

namespace verimont::platform {

// A square wave of a given pitch and length, produced in pieces: each call
// of `fill` continues where the last one stopped, so that a tone queued in
// chunks has no seams.
class SquareWave
{
  public:
    SquareWave(int sample_rate_hz, double frequency_hz, std::int64_t sample_count,
               std::int16_t amplitude);

    // Writes the next samples into `samples`; gives how many were written,
    // fewer than asked (0 at the end) once the tone is complete.
    int fill(std::span<std::int16_t> samples);

  private:
    double half_period_samples_ = 1.0;
    double phase_samples_ = 0.0;  // position within the current half period
    std::int64_t samples_left_ = 0;
    std::int16_t level_ = 0;
};

}  // namespace verimont::platform
