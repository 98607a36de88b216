#include "platform/sdl/sdl_speaker.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/sdl/sdl_square_wave.h"

namespace verimont::platform {
namespace {

constexpr int kWantedSampleRateHz = 44100;
constexpr std::int16_t kAmplitude = 6000;  // about a fifth of full scale
constexpr int kChunkSamples = 1024;
// How long the program's end may wait for queued tones to finish.
constexpr Uint64 kDrainLimitMilliseconds = 5000;
// Tones beyond this much queued sound are dropped, so that beeps asked for
// faster than they play (a held key that is refused) never pile up.
constexpr std::int64_t kMaxQueuedMilliseconds = 2000;

// Standard error sent to /dev/null for the scope: the sound libraries
// under SDL report a missing device with lines of their own, and without a
// device the beep is simply silent.
class QuietStandardError
{
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            std::fflush(stderr);
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

SdlSpeaker::SdlSpeaker()
{
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedSampleRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kChunkSamples;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sample_rate_hz_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker()
{
    if (device_ == 0) {
        return;
    }
    const Uint64 limit = SDL_GetTicks64() + kDrainLimitMilliseconds;
    while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < limit) {
        SDL_Delay(10);
    }
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::queue_tone(int frequency_hz, std::chrono::microseconds duration)
{
    if (device_ == 0) {
        return;
    }
    const std::int64_t queued_samples = SDL_GetQueuedAudioSize(device_) / sizeof(std::int16_t);
    if (queued_samples * 1000 > kMaxQueuedMilliseconds * sample_rate_hz_) {
        return;
    }
    const std::int64_t sample_count = duration.count() * sample_rate_hz_ / 1'000'000;
    const bool sounding = frequency_hz > 0;
    SquareWave wave(sample_rate_hz_, sounding ? frequency_hz : 1.0, sample_count,
                    sounding ? kAmplitude : 0);
    std::array<std::int16_t, kChunkSamples> chunk{};
    while (const int count = wave.fill(chunk)) {
        SDL_QueueAudio(device_, chunk.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
    }
}

}  // namespace verimont::platform
