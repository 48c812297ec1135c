// Live sound: the SDL audio callback pulls card frames from the machine's sound clock (which runs the
// timer interrupts on the audio thread) through an SDL audio stream to the device's rate.
#pragma once
#include <SDL.h>

#include "pc/sound_clock.h"

namespace host {

class LiveAudio : public pc::AudioSink {
  public:
    // Opens the default device, paused. False when there is none.
    bool open();
    // Starts pulling frames from `sound`; `tee` also receives them (a WAV writer, or null).
    void start(pc::SoundClock& sound, pc::AudioSink* tee);
    // Stops the callback for good; after it the sound clock is no longer used.
    void close();
    ~LiveAudio() override;

    void consume(const int16_t* stereo, size_t frames, double rate) override;

  private:
    static void Callback(void* self, Uint8* stream, int length);
    void fill(Uint8* out, int length);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    SDL_AudioStream* stream_ = nullptr;
    int streamRate_ = 0;
    pc::SoundClock* sound_ = nullptr;
    pc::AudioSink* tee_ = nullptr;
};

}  // namespace host
