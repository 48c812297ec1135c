#include "host/live_audio.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

constexpr int kDeviceRate = 48000;
constexpr Uint16 kDeviceBufferFrames = 512;  // about 11 ms
constexpr size_t kCardChunkFrames = 128;     // about 4 ms at 30870 Hz
constexpr int kMaxChunksPerCallback = 64;

}  // namespace

bool LiveAudio::open() {
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = &LiveAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    return device_ != 0;
}

void LiveAudio::start(pc::SoundClock& sound, pc::AudioSink* tee) {
    sound_ = &sound;
    tee_ = tee;
    sound.setSink(this);
    SDL_PauseAudioDevice(device_, 0);
}

void LiveAudio::close() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    if (sound_) sound_->setSink(nullptr);
    sound_ = nullptr;
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
}

LiveAudio::~LiveAudio() {
    close();
}

void LiveAudio::Callback(void* self, Uint8* stream, int length) {
    static_cast<LiveAudio*>(self)->fill(stream, length);
}

void LiveAudio::fill(Uint8* out, int length) {
    // The bound only matters when the stream cannot be made: then the device plays silence.
    for (int chunk = 0;
         chunk < kMaxChunksPerCallback && (!stream_ || SDL_AudioStreamAvailable(stream_) < length); ++chunk) {
        sound_->renderFrames(kCardChunkFrames);
    }
    const int got = std::max(stream_ ? SDL_AudioStreamGet(stream_, out, length) : 0, 0);
    if (got < length) std::memset(out + got, 0, static_cast<size_t>(length - got));
}

// Called by the sound clock on the audio thread, with the frames it has just rendered.
void LiveAudio::consume(const int16_t* stereo, size_t frames, double rate) {
    if (tee_) tee_->consume(stereo, frames, rate);
    const int cardRate = static_cast<int>(rate);
    if (!stream_ || cardRate != streamRate_) {
        if (stream_) SDL_FreeAudioStream(stream_);
        stream_ = SDL_NewAudioStream(AUDIO_S16SYS, 2, cardRate, spec_.format, spec_.channels, spec_.freq);
        streamRate_ = cardRate;
    }
    if (stream_) SDL_AudioStreamPut(stream_, stereo, static_cast<int>(frames * 4));
}

}  // namespace host
