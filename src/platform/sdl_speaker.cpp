#include "platform/sdl_speaker.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/sdl_square_wave.h"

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

}  // namespace

SdlSpeaker::SdlSpeaker()
{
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
