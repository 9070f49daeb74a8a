#pragma once
// The sound device behind the sources. Internal to the audio library. It opens on
// first use: the system's device if there is one, else SDL's silent dummy device, so
// that clips decode and play the same way with no sound hardware.

#include <cstdint>

struct Mix_Chunk;

namespace mq::audio_device {

/// What a source holds for a sound it started: the channel is its own while the
/// serial still matches (a finished channel may be handed to another sound).
struct Playing {
    int channel = -1;
    unsigned serial = 0;
};

/// True once a mixer is open (real or dummy).
bool ready();
/// Opens no mixer at all, if none is open yet (see AudioMixer::playWithoutDevice).
void refuse();
/// The mixer's output format; false without a mixer.
bool format(int& frequency, std::uint16_t& sampleFormat, int& channels);
/// Starts a chunk on a free channel; channel -1 when none is free or there is no mixer.
Playing play(Mix_Chunk* chunk, bool loop);
void setGain(const Playing& p, float gain);
void stop(const Playing& p);
void pause(const Playing& p);
void resume(const Playing& p);
/// Halts every channel that plays this chunk (before it is freed).
void forget(Mix_Chunk* chunk);

} // namespace mq::audio_device
