/*
 * Schedules sounds on the World's real-time clock and drives mixer channels to follow it. A play
 * call builds a Voice with start and end times, and render() starts its channel once the start has
 * come and refreshes its gain. update() repeats this and drops voices whose time is over, so it
 * must keep running for delayed starts, volume changes and mixer blends to be heard.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

#include <algorithm>

namespace mq {

namespace {
constexpr float kMinPitch = 0.05f;

// The floor avoids a division by zero: a 2 s clip at pitch 0 counts as 40 s.
double lengthAt(const AudioClip& clip, float pitch) { return clip.length() / std::max(pitch, kMinPitch); }

audio_device::Playing playingOf(int channel, unsigned serial) { return {channel, serial}; }
} // namespace

double AudioSource::now() const { return world().clock().realTime(); }

void AudioSource::playDelayed(float realSeconds) {
    // update() does nothing while paused, so a new sound must first end the pause, which also
    // resumes the one-shots.
    unPause();
    if (clipVoice_) silence(*clipVoice_);
    clipVoice_.reset();
    // The old voice is already gone here, so playing without a clip, or while disabled, still cuts
    // off the previous sound.
    if (!clip || !isActiveAndEnabled()) return;
    Voice v;
    v.clip = clip;
    v.startAt = now() + std::max(realSeconds, 0.0f);
    v.endAt = v.startAt + lengthAt(*clip, pitch);
    v.loop = loop;
    // Pitch and loop are fixed when the voice is made; volume and group are read on each render
    // and can change while it sounds.
    v.pitch = pitch;
    render(v, now());
    clipVoice_ = std::move(v);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    // Checked before unPause(), so a refused shot leaves a paused source paused.
    if (!shot || !isActiveAndEnabled()) return;
    unPause();
    Voice v;
    v.clip = std::move(shot);
    v.startAt = now();
    v.endAt = v.startAt + lengthAt(*v.clip, pitch);
    v.volumeScale = volumeScale;
    v.pitch = pitch;
    render(v, now());
    shots_.push_back(std::move(v));
}

void AudioSource::stop() {
    if (clipVoice_) silence(*clipVoice_);
    clipVoice_.reset();
    for (auto& v : shots_) silence(v);
    shots_.clear();
    pausedAt_ = -1;
}

void AudioSource::pause() {
    if (isPaused()) return;
    pausedAt_ = now();
    if (clipVoice_) audio_device::pause(playingOf(clipVoice_->channel, clipVoice_->serial));
    for (auto& v : shots_) audio_device::pause(playingOf(v.channel, v.serial));
}

void AudioSource::unPause() {
    if (!isPaused()) return;
    double paused = now() - pausedAt_;
    pausedAt_ = -1;
    auto resume = [&](Voice& v) {
        // Both times move by the length of the pause, including a start still to come: a voice due
        // to end at 10, paused at 8 and resumed at 13, ends at 15.
        v.startAt += paused;
        v.endAt += paused;
        audio_device::resume(playingOf(v.channel, v.serial));
    };
    if (clipVoice_) resume(*clipVoice_);
    for (auto& v : shots_) resume(v);
}

bool AudioSource::isPlaying() const {
    if (isPaused()) return false;
    double t = now();
    // Only the end time is tested, so a delayed voice counts as playing before its start.
    if (clipVoice_ && sounding(*clipVoice_, t)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return sounding(v, t); });
}

void AudioSource::update() {
    if (isPaused()) return;
    double t = now();
    if (clipVoice_) {
        render(*clipVoice_, t);
        if (!sounding(*clipVoice_, t)) {
            silence(*clipVoice_);
            clipVoice_.reset();
        }
    }
    for (auto& v : shots_) render(v, t);
    std::erase_if(shots_, [&](Voice& v) {
        if (sounding(v, t)) return false;
        silence(v);
        return true;
    });
}

void AudioSource::render(Voice& v, double t) {
    if (!v.started && t >= v.startAt) {
        // Set even if no channel was free: the start is not retried, and the voice silently runs
        // out its time on the clock.
        v.started = true;
        auto p = audio_device::play(v.clip->chunk(v.pitch), v.loop);
        v.channel = p.channel;
        v.serial = p.serial;
    }
    // A mixer channel keeps the volume of its previous sound, so the gain is set right after the
    // start too. Volume 0.5, scale 1 and a group at -20 dB give 0.05.
    if (v.started)
        audio_device::setGain(playingOf(v.channel, v.serial),
                              std::clamp(volume, 0.0f, 1.0f) * v.volumeScale * AudioMixer::gain(group));
}

void AudioSource::silence(Voice& v) {
    audio_device::stop(playingOf(v.channel, v.serial));
    // Forgetting the channel makes a second call harmless.
    v.channel = -1;
}

void AudioSource::describe(Fields& fields) {
    // The clip is given by name and looked up in the shared cache; an unknown name leaves clip
    // null and reports the field.
    if (const std::string* name = fields.text("clip")) {
        clip = AudioClip::named(*name);
        if (!clip) fields.error("clip", "no sound clip \"" + *name + "\"");
    }
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("group", group);
}

} // namespace mq
