#include "platform/sdl/sdl_square_wave.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace verimont::platform {
namespace {

// Every sample of the wave, taken in chunks of `chunk` samples.
std::vector<std::int16_t> all_samples(SquareWave& wave, std::size_t chunk)
{
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 1000> buffer{};
    while (const int count = wave.fill(std::span(buffer).first(chunk))) {
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + count);
    }
    return samples;
}

int level_changes(const std::vector<std::int16_t>& samples)
{
    int changes = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        changes += samples[index] != samples[index - 1] ? 1 : 0;
    }
    return changes;
}

TEST(SquareWave, HasThePitchAndLengthAskedFor)
{
    // Given 0.5 s of 1000 Hz at 48000 samples a second, taken in odd chunks
    SquareWave wave(48000, 1000.0, 24000, 8000);
    const std::vector<std::int16_t> samples = all_samples(wave, 333);
    // Then there are 24000 samples of +-8000, in 1000 half periods of 24 samples
    ASSERT_EQ(samples.size(), 24000U);
    EXPECT_EQ(level_changes(samples), 999);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const int expected = (index / 24) % 2 == 0 ? 8000 : -8000;
        ASSERT_EQ(samples[index], expected) << "sample " << index;
    }
}

TEST(SquareWave, KeepsAFractionalPitchOverTheWholeTone)
{
    // 440 Hz at 44100: 50.11 samples a half period; one second has 880 halves
    SquareWave wave(44100, 440.0, 44100, 100);
    EXPECT_EQ(level_changes(all_samples(wave, 1000)), 879);
}

TEST(SquareWave, EndsAtOnceWhenEmpty)
{
    SquareWave wave(48000, 1000.0, 0, 100);
    std::array<std::int16_t, 10> buffer{};
    EXPECT_EQ(wave.fill(buffer), 0);
}

}  // namespace
}  // namespace verimont::platform
