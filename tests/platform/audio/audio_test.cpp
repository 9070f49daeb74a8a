/*
 * Exercises audio sources, clip loading and the mixer against tone files generated for the test.
 * The fixture writes two WAV files into a fresh temporary directory, makes it the asset root, and
 * creates one AudioSource in a world. Time moves only when run() steps frames, so the tests check
 * isPlaying() just before and just after the moment a sound should end. Asset root and mixer
 * levels are process-wide, which is why the state is reset both before and after each test.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

using namespace mq;

namespace {
constexpr float kFrame = 1 / 50.f;
constexpr int kRate = 22050;

/// Writes a mono 16-bit sine tone as a WAV file.
void writeTone(const std::filesystem::path& path, double seconds) {
    // Two seconds give 44100 samples, so 88200 bytes of data and a RIFF size of 36 + 88200 =
    // 88236; the 36 counts the header bytes after the size field.
    auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    // Bytes go out in the machine's own order, which matches the WAV layout on a little-endian
    // host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // The format chunk in field order: its size 16, PCM, one channel, sample rate, bytes per
    // second, bytes per sample frame, bits per sample. The comma operator guarantees this
    // left-to-right order.
    u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(8000 * std::sin(i * 0.05)));
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-audio-XXXXXX").string();
        // mkdtemp overwrites the X's in the buffer with the name it chose, so the path is taken
        // from pattern only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "audio" / "crowd");
        writeTone(root / "audio" / "crowd" / "cheer.wav", 2.0);
        writeTone(root / "audio" / "bat_hit.wav", 0.5);
        Assets::shared().setRoot(root);
        source = &world.create("speaker").addComponent<AudioSource>();
    }
    void TearDown() override {
        resetProcessState();
        std::filesystem::remove_all(root);
    }
    /// Steps frames for that many real seconds.
    void run(double seconds) {
        // Rounds to whole frames of 0.02 s, so 1.9 s is 95 frames; truncating could lose one when
        // the division lands just under a whole number.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.frame(kFrame, false);
    }

    std::filesystem::path root;
    World world;
    AudioSource* source = nullptr;
};
} // namespace

TEST_F(Audio, ClipsLoadByNameWithTheirLength) {
    auto cheer = AudioClip::named("crowd/cheer");
    ASSERT_TRUE(cheer);
    EXPECT_NEAR(cheer->length(), 2.0, 1e-3);
    EXPECT_EQ(AudioClip::named("crowd/cheer"), cheer) << "loaded once and kept";
    EXPECT_FALSE(AudioClip::named("crowd/boo"));

    std::string error;
    // load() reports a failure by an empty result plus a message naming the file, both for a
    // missing file and for one with bad content.
    EXPECT_FALSE(AudioClip::load(root / "audio" / "missing.wav", &error));
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(root / "audio" / "broken.wav") << "RIFF but not really";
    EXPECT_FALSE(AudioClip::load(root / "audio" / "broken.wav", &error));
    EXPECT_NE(error.find("broken.wav"), std::string::npos) << error;
}

TEST_F(Audio, PlayingFollowsTheClockWithDelayPitchAndLoop) {
    source->clip = AudioClip::named("crowd/cheer");
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    run(1.9);
    EXPECT_TRUE(source->isPlaying());
    run(0.2);
    EXPECT_FALSE(source->isPlaying()) << "a 2 s clip ends 2 s after it started";

    world.clock().setTimeScale(0);
    // One second of delay plus the two-second clip ends at 3 s, so the checks fall at 2.9 and 3.1.
    source->playDelayed(1);
    EXPECT_TRUE(source->isPlaying()) << "a delayed clip counts as playing at once";
    run(2.9);
    EXPECT_TRUE(source->isPlaying());
    run(0.2);
    EXPECT_FALSE(source->isPlaying()) << "delay and clip run in real time, also at time scale 0";
    world.clock().setTimeScale(1);

    source->pitch = 2;
    source->play();
    run(0.9);
    EXPECT_TRUE(source->isPlaying());
    run(0.2);
    EXPECT_FALSE(source->isPlaying()) << "twice the pitch, half the length";

    source->pitch = 1;
    source->loop = true;
    source->play();
    // Five times the clip's length, so without the loop it would have ended long before.
    run(10);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsOverlayPauseHoldsAndDisablingStops) {
    source->clip = AudioClip::named("crowd/cheer");
    source->play();
    run(1.0);
    source->playOneShot(AudioClip::named("bat_hit"));
    // Restarting at 1 s moves the end from 2 s to 3 s. The check at 2.5 s is past both the old end
    // and the half-second one-shot, so only the restarted clip can still be playing; at 3.1 s it
    // is over.
    source->play();
    run(1.5);
    EXPECT_TRUE(source->isPlaying()) << "play() restarted the clip";
    run(0.6);
    EXPECT_FALSE(source->isPlaying());

    // The main clip has ended, so isPlaying() now answers for the one-shot alone. It plays 1.0 s,
    // waits out the 5 s pause, and ends in the last run, between 1.9 and 2.1 s of its own time.
    source->playOneShot(AudioClip::named("crowd/cheer"));
    run(1.0);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    run(5);
    source->unPause();
    run(0.9);
    EXPECT_TRUE(source->isPlaying()) << "paused time does not count";
    run(0.2);
    EXPECT_FALSE(source->isPlaying());

    // A looping clip would not end by itself, so silence here can only come from disabling the
    // source.
    source->loop = true;
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->playOneShot(AudioClip::named("bat_hit"));
    EXPECT_FALSE(source->isPlaying()) << "a disabled source plays nothing";
}

TEST_F(Audio, MixerGroupsInDecibelsAndSnapshotsBlendInRealTime) {
    EXPECT_FLOAT_EQ(AudioMixer::gain(MixerGroup::Music), 1);
    AudioMixer::setVolumeDb(MixerGroup::Music, -6);
    // Decibels become gain by 10^(dB/20): 10^(-6/20) is about 0.501.
    EXPECT_NEAR(AudioMixer::gain(MixerGroup::Music), 0.501f, 1e-3);
    AudioMixer::setVolumeDb(MixerGroup::Effects, AudioMixer::kSilentDb);
    EXPECT_EQ(AudioMixer::gain(MixerGroup::Effects), 0) << "the bottom of the range is silence";

    world.clock().setTimeScale(0);
    AudioMixer::transitionTo({.musicDb = -20, .effectsDb = 0, .commentaryDb = -10}, 1);
    run(0.5);
    // Halfway through a one-second blend from 0 to -20 dB. The group's own volume adds in
    // decibels, so the level is -6 + -10 = -16.
    EXPECT_NEAR(AudioMixer::snapshotDb(MixerGroup::Music), -10, 0.1);
    EXPECT_NEAR(AudioMixer::levelDb(MixerGroup::Music), -16, 0.1);
    // An empty snapshot means 0 dB for the groups. Commentary stood at -5, halfway to -10, and
    // must not jump when the new blend begins.
    AudioMixer::transitionTo({}, 1);
    EXPECT_NEAR(AudioMixer::snapshotDb(MixerGroup::Commentary), -5, 0.1) << "a new blend starts where the last stands";
    run(1.0);
    EXPECT_EQ(AudioMixer::snapshotDb(MixerGroup::Commentary), 0);
    // A zero duration applies the snapshot at once, with no frame run in between.
    AudioMixer::transitionTo({.musicDb = -3}, 0);
    EXPECT_EQ(AudioMixer::snapshotDb(MixerGroup::Music), -3);
}
