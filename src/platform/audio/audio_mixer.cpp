/*
 * Computes the gain of a mixer group from its own volume and a snapshot attenuation that blends
 * over time. transitionTo() only records the two ends, the start time and the duration; nothing is
 * ticked, and snapshotDb() works out the current value from the clock on each call. levelDb() adds
 * the two parts and gain() makes the sum linear.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/audio_device.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {
constexpr int kGroups = 3;

struct Blend {
    std::array<float, kGroups> from{}, to{};
    // On the World's real-time clock; with seconds at 0, the "to" values apply at once.
    double start = 0;
    float seconds = 0;
};
struct State {
    std::array<float, kGroups> volumeDb{};
    Blend blend;
};
State& state() {
    static State s;
    return s;
}
[[maybe_unused]] const bool gReset = onProcessReset([] { state() = State(); });

double realNow() { return World::exists() ? World::current().clock().realTime() : 0; }
int index(MixerGroup group) { return std::clamp(static_cast<int>(group), 0, kGroups - 1); }
} // namespace

float MixerSnapshot::db(MixerGroup group) const {
    switch (group) {
    case MixerGroup::Music:
        return musicDb;
    case MixerGroup::Effects:
        return effectsDb;
    case MixerGroup::Commentary:
        return commentaryDb;
    }
    return 0;
}

void AudioMixer::playWithoutDevice() { audio_device::refuse(); }

// -20 dB gives 0.1. Without the cut, -80 dB would still give 0.0001 instead of true silence.
float decibelsToGain(float db) { return db <= AudioMixer::kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

void AudioMixer::setVolumeDb(MixerGroup group, float db) { state().volumeDb[index(group)] = db; }

float AudioMixer::volumeDb(MixerGroup group) { return state().volumeDb[index(group)]; }

void AudioMixer::transitionTo(const MixerSnapshot& snapshot, float realSeconds) {
    auto& b = state().blend;
    for (auto group : enumValues<MixerGroup>()) {
        // Must be read before this group's target and the timing below are replaced. A blend from
        // 0 to -20 dB interrupted halfway then continues from -10 without a jump.
        b.from[index(group)] = snapshotDb(group);
        b.to[index(group)] = snapshot.db(group);
    }
    b.start = realNow();
    b.seconds = std::max(realSeconds, 0.0f);
}

float AudioMixer::snapshotDb(MixerGroup group) {
    const auto& b = state().blend;
    int i = index(group);
    // Also keeps the division below from dividing by zero.
    if (b.seconds <= 0) return b.to[i];
    // For 0 to -20 dB over 2 s, 0.5 s in gives t = 0.25 and -5 dB. A clock reading before the
    // start counts as t = 0.
    float t = static_cast<float>(std::clamp((realNow() - b.start) / b.seconds, 0.0, 1.0));
    return t >= 1 ? b.to[i] : b.from[i] + (b.to[i] - b.from[i]) * t;
}

// Adding decibels multiplies gains, and silence is judged on the sum: -50 and -30 together reach
// -80 and go silent.
float AudioMixer::levelDb(MixerGroup group) { return volumeDb(group) + snapshotDb(group); }

float AudioMixer::gain(MixerGroup group) { return decibelsToGain(levelDb(group)); }

} // namespace mq
