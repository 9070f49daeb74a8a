#pragma once
// The mixer: three groups with a volume in dB each (the settings' exposed volumes)
// and a snapshot of attenuations on top, blended linearly in dB over real seconds,
// so that a blend goes on while the game's time scale is 0. A level at or below
// kSilentDb is silence.

#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <array>

namespace mq {

MQ_ENUM(MixerGroup, Music, Effects, Commentary)

/// Attenuations of the groups, in dB (0: unchanged), that the mixer moves to.
struct MixerSnapshot {
    float musicDb = 0;
    float effectsDb = 0;
    float commentaryDb = 0;
    MQ_RECORD(MixerSnapshot, musicDb, effectsDb, commentaryDb)

    float db(MixerGroup group) const;
};

class AudioMixer {
public:
    static constexpr float kSilentDb = -80;

    static void setVolumeDb(MixerGroup group, float db);
    static float volumeDb(MixerGroup group);
    /// Moves from the current blend to the snapshot over that many real seconds (0: at once).
    static void transitionTo(const MixerSnapshot& snapshot, float realSeconds);
    /// The snapshot attenuation in effect now.
    static float snapshotDb(MixerGroup group);
    /// The group's volume plus the snapshot, in dB, and as a linear gain (0 when silent).
    static float levelDb(MixerGroup group);
    static float gain(MixerGroup group);

    /// Plays with no sound device, not even a silent one (a headless run): nothing is
    /// decoded or mixed, clips read only their lengths, and sources play on the game's
    /// clock as ever. Takes effect when called before the first sound of the process.
    static void playWithoutDevice();
};

/// 10^(dB/20); 0 at or below kSilentDb.
float decibelsToGain(float db);

} // namespace mq
