#pragma once
// A component that plays clips into one mixer group. Whether it is playing follows
// the World's clock (real seconds, virtual when headless), not the device: a 2 s clip
// started at t is playing until t + 2 / pitch, with or without a sound device, and
// from the moment of a delayed play. The device only renders what the clock says.
// A one-shot overlays the source's clip and counts as playing; play() cuts off the
// clip but not the one-shots; stop() ends both. A source that is not active and
// enabled plays nothing, and disabling or destroying it stops it.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace mq {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    /// Linear gain of this source, 0 to 1.
    float volume = 1;
    /// Playback speed; 2 plays an octave up and in half the time.
    float pitch = 1;
    bool loop = false;
    MixerGroup group = MixerGroup::Effects;

    /// Plays the clip from its start, cutting off what the clip was playing.
    void play() { playDelayed(0); }
    /// The same, starting after that many real seconds.
    void playDelayed(float realSeconds);
    /// Plays a clip once over whatever is playing.
    void playOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return pausedAt_ >= 0; }

    void update() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }
    void describe(Fields& fields) override;

private:
    /// One sound of the source: where it sits on the clock and what renders it.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double startAt = 0, endAt = 0; // real seconds of the World's clock
        bool loop = false;
        float volumeScale = 1, pitch = 1;
        int channel = -1;
        unsigned serial = 0;
        bool started = false;
    };

    double now() const;
    bool sounding(const Voice& v, double t) const { return v.loop || t < v.endAt; }
    void render(Voice& v, double t);
    void silence(Voice& v);

    std::optional<Voice> clipVoice_;
    std::vector<Voice> shots_;
    double pausedAt_ = -1; // real seconds when paused, else negative
};

} // namespace mq
