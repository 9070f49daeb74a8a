/*
 * Checks that the audio handler applies stored volume levels on its first frame, plays effects
 * through one source, loops its music and can silence both. The fixture wakes a handler in a test
 * world, and the tests then look at the sources, the mixer and the stored preferences. Preferences
 * are shared state outside the world, so they are wiped before the handler wakes and again after
 * each test.
 */
#include "framework_fixture.h"

#include "foundation/player_prefs_plus.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/card_container.h"

#include <gtest/gtest.h>

using namespace framework_test;

namespace {

struct AudioFixture : FrameworkFixture {
    AudioHandler* audio = nullptr;
    AudioFixture() {
        PlayerPrefsPlus::DeleteAll();
        // Created inactive so that the music names are in place before setActive wakes the
        // handler.
        mq::Object& o = world.createInactive("Audio");
        audio = &o.addComponent<AudioHandler>();
        audio->menuMusicNames = {"menu_theme_a", "menu_theme_b"};
        o.setActive(true);
    }
    ~AudioFixture() { PlayerPrefsPlus::DeleteAll(); }
};

} // namespace

TEST(AudioHandler, TheFirstFrameStoresUnmutedLevelsOnAFreshInstallAndAppliesTheStoredOnes) {
    AudioFixture f;
    // Only the music level is stored, so one frame shows both paths: -30 is kept and applied,
    // while the two missing levels are filled in. Storing it after the handler is awake still
    // works because the levels are read on the first frame.
    PlayerPrefsPlus::StoreData("MUSICON", -30.0f);
    f.frame();
    // The -1 is what a missing key would return, so it tells an unwritten level from a stored one.
    EXPECT_FLOAT_EQ(PlayerPrefsPlus::GetFloat("SOUNDON", -1), f.audio->SFXUnMuteVol());
    EXPECT_FLOAT_EQ(PlayerPrefsPlus::GetFloat("COMMENTARYON", -1), f.audio->CommentaryUnMuteVol());
    EXPECT_FLOAT_EQ(mq::AudioMixer::volumeDb(mq::MixerGroup::Music), -30.0f);
    EXPECT_FLOAT_EQ(mq::AudioMixer::volumeDb(mq::MixerGroup::Effects), 0.0f);
    EXPECT_EQ(CardContainer::squadPointModel, f.audio->_SquadPointModel.get()) << "the card widget reads its bands";
}

TEST(AudioHandler, OneEffectPlaysAtATimeAndTheScreensReachItThroughTheHolder) {
    AudioFixture f;
    ASSERT_FALSE(f.audio->_SFXSoundContainerList.empty()) << "the generated sounds are in the build folder";
    // Returns null for a name that is not in the list, which would equal a source without a clip.
    auto clipOf = [&](SFXSoundNames name) {
        for (const auto& e : f.audio->_SFXSoundContainerList)
            if (e._SfxSoundName == name) return e._Clip;
        return std::shared_ptr<const mq::AudioClip>{};
    };
    f.audio->PlaySFxSound(SFXSoundNames::BUTTON);
    // The second effect takes over the same source, so the first is cut off, not mixed in.
    f.audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
    EXPECT_EQ(f.audio->mSfxAudioSource->clip, clipOf(SFXSoundNames::CHARMING_SFX));
    EXPECT_TRUE(f.audio->mSfxAudioSource->isPlaying());

    UiScreenHolder::playSound(InterfaceSound::POPUP);
    EXPECT_EQ(f.audio->mSfxAudioSource->clip, clipOf(SFXSoundNames::POPUP));

    f.audio->PlaySFxSound(SFXSoundNames::LBW_APPEAL);
    EXPECT_EQ(f.audio->mSfxAudioSource->clip, nullptr) << "a name without a clip leaves the source without one";

    f.audio->PlaySFxSound(SFXSoundNames::CHEER_UP, true);
    // The call before it turned looping on, and this one has no loop argument and leaves the flag
    // as it was.
    f.audio->PlaySFxSoundDelayed(SFXSoundNames::CHEER_UP, 0.5f);
    EXPECT_TRUE(f.audio->mSfxAudioSource->loop) << "a delayed effect keeps the loop flag";
}

TEST(AudioHandler, MenuMusicLoopsAPieceAndStopAllSilencesEverySource) {
    AudioFixture f;
    f.audio->PlayMainMenuSound();
    ASSERT_TRUE(f.audio->mMusicAudioSource->clip);
    EXPECT_TRUE(f.audio->mMusicAudioSource->loop);
    EXPECT_TRUE(f.audio->mMusicAudioSource->isPlaying());
    // The crowd sound goes to the same source as the menu music and so replaces it.
    f.audio->PlayMusicSound(MusicSoundNames::CROWD_CHEERING_LONG, true);
    EXPECT_EQ(f.audio->_MusicSoundContainerList.size(), 2u);
    EXPECT_TRUE(f.audio->mMusicAudioSource->clip);
    EXPECT_TRUE(f.audio->mMusicAudioSource->isPlaying());
    f.audio->StopAllAudio();
    EXPECT_FALSE(f.audio->mMusicAudioSource->isPlaying());
    EXPECT_FALSE(f.audio->mSfxAudioSource->isPlaying());
}
