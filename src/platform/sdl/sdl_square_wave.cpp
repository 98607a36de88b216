/*
 * Makes square wave samples by flipping the sign of a level every half period; phase, level and
 * remaining count stay in the object between fills.
 */
#include "platform/sdl/sdl_square_wave.h"

#include <algorithm>

namespace verimont::platform {

SquareWave::SquareWave(int sample_rate_hz, double frequency_hz, std::int64_t sample_count,
                       std::int16_t amplitude)
    : half_period_samples_(std::max(sample_rate_hz / (2.0 * frequency_hz), 1.0)),
      samples_left_(std::max<std::int64_t>(sample_count, 0)),
      level_(amplitude)
{
}

int SquareWave::fill(std::span<std::int16_t> samples)
{
    const auto count = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(samples.size()), samples_left_));
    for (int index = 0; index < count; ++index) {
        // Subtracting keeps the fraction, so the pitch does not drift: 1000 Hz at 44100 Hz has a
        // half period of 22.05 samples and gives runs of 23, 22, 22.
        if (phase_samples_ >= half_period_samples_) {
            phase_samples_ -= half_period_samples_;
            level_ = static_cast<std::int16_t>(-level_);
        }
        samples[static_cast<std::size_t>(index)] = level_;
        phase_samples_ += 1.0;
    }
    samples_left_ -= count;
    return count;
}

}  // namespace verimont::platform
