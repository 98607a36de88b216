// The PC speaker through SDL audio: tones are queued as square waves and
// play one after another while the program goes on. Without an audio
// device the speaker is silent; nothing fails.
#pragma once

#include <SDL_audio.h>

#include <chrono>

namespace verimont::platform {

class SdlSpeaker
{
  public:
    // Opens the default audio device, or stays silent when there is none.
    SdlSpeaker();
    // Lets the tones still queued finish (for at most a few seconds).
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    // A square wave of that pitch and length after the tones queued before
    // (none while more than two seconds of them wait); a pitch of 0 or below
    // is a pause of that length.
    void queue_tone(int frequency_hz, std::chrono::microseconds duration);
    // An audio device opened: the tones can be heard.
    bool has_device() const { return device_ != 0; }

  private:
    SDL_AudioDeviceID device_ = 0;
    int sample_rate_hz_ = 0;
};

}  // namespace verimont::platform
