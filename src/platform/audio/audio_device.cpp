/*
 * Opens SDL_mixer once, on first need, and plays chunks on a fixed set of channels. play() stamps
 * the channel it gets with a fresh serial and returns both; setGain(), stop(), pause() and
 * resume() act only while owns() finds that serial still on the channel. An old handle therefore
 * cannot disturb a later sound: if one sound had channel 3 with serial 7 and the next got serial 9
 * there, stopping the first does nothing.
 */
#include "platform/audio/audio_device.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace mq::audio_device {

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;

struct Device {
    bool tried = false, open = false;
    std::vector<unsigned> serials = std::vector<unsigned>(kMixChannels, 0);
    // Starts at 1 because 0 marks a channel that has not been used or was stopped.
    unsigned nextSerial = 1;
};
Device& device() {
    static Device d;
    return d;
}
[[maybe_unused]] const bool gReset = onProcessReset([] {
    if (device().open) Mix_HaltChannel(-1);
});

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        // Shutting the subsystem down lets the second attempt in ready() initialise it afresh and
        // pick up the dummy driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool owns(const Playing& p) {
    return ready() && p.channel >= 0 && p.channel < kMixChannels && device().serials[p.channel] == p.serial;
}
} // namespace

bool ready() {
    auto& d = device();
    if (d.tried) return d.open;
    // Set before opening, so a failure is remembered and not retried. refuse() uses the same flag
    // to settle the answer as closed.
    d.tried = true;
    Mix_Init(MIX_INIT_OGG);
    d.open = openMixer();
    if (!d.open) {
        log::warn("No sound device ({}); playing in silence", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        d.open = openMixer();
        if (!d.open) log::warn("No silent sound device either ({}); clips play without samples", SDL_GetError());
    }
    // The mixer's channel count must match the size of serials, which is indexed by channel.
    if (d.open) Mix_AllocateChannels(kMixChannels);
    return d.open;
}

void refuse() {
    auto& d = device();
    if (d.tried) return;
    d.tried = true;
    d.open = false;
}

bool format(int& frequency, std::uint16_t& sampleFormat, int& channels) {
    return ready() && Mix_QuerySpec(&frequency, &sampleFormat, &channels) != 0;
}

Playing play(Mix_Chunk* chunk, bool loop) {
    if (!chunk || !ready()) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kMixChannels) return {};
    auto& d = device();
    d.serials[channel] = d.nextSerial++;
    return {channel, d.serials[channel]};
}

void setGain(const Playing& p, float gain) {
    // Adding 0.5 rounds to the nearest step of the mixer's 0 to 128 scale; a gain of 0.5 gives 64.
    if (owns(p)) Mix_Volume(p.channel, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
}

void stop(const Playing& p) {
    if (!owns(p)) return;
    Mix_HaltChannel(p.channel);
    device().serials[p.channel] = 0;
}

void pause(const Playing& p) {
    if (owns(p)) Mix_Pause(p.channel);
}

void resume(const Playing& p) {
    if (owns(p)) Mix_Resume(p.channel);
}

void forget(Mix_Chunk* chunk) {
    // Tests open rather than ready(), so freeing a clip never opens a device.
    if (!chunk || !device().open) return;
    // A finished channel still remembers its last chunk, hence the extra test that it is playing.
    for (int channel = 0; channel < kMixChannels; ++channel)
        if (Mix_GetChunk(channel) == chunk && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

} // namespace mq::audio_device
