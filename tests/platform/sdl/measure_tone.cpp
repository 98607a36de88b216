// measure_tone SAMPLES.raw RATE_HZ EXPECTED_HZ EXPECTED_MS
//
// Measures the tone in a recording of the audio output (signed 16-bit mono
// samples, as SDL's disk audio driver writes them): its length from the
// first to the last sounding sample, its pitch from the level changes in
// between. Exit status 0 when both are within 2 % of what is expected.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: measure_tone SAMPLES.raw RATE_HZ EXPECTED_HZ EXPECTED_MS\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] =
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * index]) |
                                      (static_cast<unsigned char>(bytes[2 * index + 1]) << 8));
    }
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0) {
        ++first;
    }
    std::size_t last = samples.size();
    while (last > first && samples[last - 1] == 0) {
        --last;
    }
    if (first == last) {
        std::cerr << "no tone in " << argv[1] << " (" << samples.size() << " samples)\n";
        return 1;
    }
    int changes = 0;
    for (std::size_t index = first + 1; index < last; ++index) {
        changes += (samples[index] > 0) != (samples[index - 1] > 0) ? 1 : 0;
    }
    const double rate_hz = std::atof(argv[2]);
    const double duration_ms = static_cast<double>(last - first) * 1000.0 / rate_hz;
    const double frequency_hz = (changes + 1) / 2.0 / (duration_ms / 1000.0);
    const double expected_hz = std::atof(argv[3]);
    const double expected_ms = std::atof(argv[4]);
    std::cout << "tone of " << frequency_hz << " Hz for " << duration_ms << " ms\n";
    const bool right = std::fabs(frequency_hz - expected_hz) <= expected_hz * 0.02 &&
                       std::fabs(duration_ms - expected_ms) <= expected_ms * 0.02;
    if (!right) {
        std::cerr << "expected " << expected_hz << " Hz for " << expected_ms << " ms\n";
    }
    return right ? 0 : 1;
}
