#pragma once
// The sound service of a scene: one source each for sound effects, music and
// commentary, each in its mixer group; named effects and music from two tables; the
// player's three volumes from the preference store; and the mixer's snapshots for
// pause, resume and the quieter crowd after a dismissal. One sits in every scene and
// is reached through SharedInstance(). It also carries the squad point model whose
// growth bands the card widget reads.

#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/random.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class AudioClip;
class AudioSource;
class UiSystem;
} // namespace mq
namespace model {
struct SquadPointModel;
}

MQ_ENUM(SFXSoundNames, NONE, BUTTON, CHEER_DOWN, CHEER_UP, BAT_HIT, STUMPED, CHEER_UP_3_RUNS, CHEER_UP_6_RUNS,
        OUT_BUT_NOT_DUCK, CONFETTI_BLAST, CONFETTI_BLAST_WITH_DUST, POPUP, SCREEN_SWIPE, CHARMING_SFX, MATCH_FINISHED,
        WINNING, LBW_APPEAL, TAB_SWITCH, CHEER_CLAP)
MQ_ENUM(MusicSoundNames, NONE, MENU_MUSIC, CROWD_CHEERING_LONG, TROPHY_SOUND)
/// The three kinds of sound the player sets a volume for.
MQ_ENUM(AudioVolumeSliderType, Commentary, Music, SFX)

struct SFXSoundContainer {
    SFXSoundNames _SfxSoundName = SFXSoundNames::NONE;
    std::shared_ptr<const mq::AudioClip> _Clip;
};

struct MusicSoundContainer {
    MusicSoundNames _MusicSoundName = MusicSoundNames::NONE;
    std::shared_ptr<const mq::AudioClip> _Clip;
};

class AudioHandler : public mq::Component {
public:
    static constexpr const char* SFXVOL_EXPOSEPARAMETER = "SFXVol";
    static constexpr const char* MUSICVOL_EXPOSEPARAMETER = "MusicVol";
    static constexpr const char* COMMENTARYVOL_EXPOSEPARAMETER = "CommentaryVol";
    /// Seconds of the pause and resume blends.
    static constexpr float kPauseBlendSeconds = 0.01f;

    /// Names of the menu pieces (clips of the sound folder); one is drawn each time.
    std::vector<std::string> menuMusicNames;
    std::vector<std::shared_ptr<const mq::AudioClip>> menuMusicClips;
    std::vector<SFXSoundContainer> _SFXSoundContainerList;
    std::vector<MusicSoundContainer> _MusicSoundContainerList;
    /// Attenuations in dB: paused (the game quiet), playing, and the crowd hushed after a wicket.
    mq::MixerSnapshot _PauseSnapshot{-14, -80, -80}, _UnPauseSnapshot{}, _playerOut{-12, 0, 0};
    /// Volume ranges in dB: each mute level is silence, each unmute level full volume.
    float _SFXMuteVol = mq::AudioMixer::kSilentDb, _SFXUnMuteVol = 0;
    float _MusicMuteVol = mq::AudioMixer::kSilentDb, _MusicUnMuteVol = 0;
    float _CommentaryMuteVol = mq::AudioMixer::kSilentDb, _CommentaryUnMuteVol = 0;
    /// Seconds of the crowd's fall after a dismissal and of its return.
    float crowdSoundReduceBy = 0.5f, crowdSoundIncreaseBy = 1;
    /// The squad point model of the card widget's growth bands; read from the content when not set.
    std::shared_ptr<const model::SquadPointModel> _SquadPointModel;

    /// Starts the menu music on the scene's first frame (the menu scene, which the start-up
    /// scene's music does not outlast).
    bool _PlayMenuMusicOnStart = false;

    mq::Ref<mq::AudioSource> mSfxAudioSource, mMusicAudioSource, mCommentaryAudioSource;
    mq::UiSystem* _EventSystem = nullptr;
    bool mChkAudioMixer = false;

    float SFXMuteVol() const { return _SFXMuteVol; }
    float SFXUnMuteVol() const { return _SFXUnMuteVol; }
    float MusicMuteVol() const { return _MusicMuteVol; }
    float MusicUnMuteVol() const { return _MusicUnMuteVol; }
    float CommentaryMuteVol() const { return _CommentaryMuteVol; }
    float CommentaryUnMuteVol() const { return _CommentaryUnMuteVol; }

    /// The scene's service; null when the scene has none.
    static AudioHandler* SharedInstance();
    /// Where the game's sounds are: generated at build time into the build folder.
    static std::filesystem::path soundFolder();
    /// The preference key and the mute and unmute levels of a kind.
    static const char* preferenceKey(AudioVolumeSliderType kind);
    float muteLevel(AudioVolumeSliderType kind) const;
    float unmuteLevel(AudioVolumeSliderType kind) const;

    void PlaySFxSound(SFXSoundNames soundName, bool loop = false);
    void PlaySFxSoundDelayed(SFXSoundNames soundName, float delay);
    void PlayMusicSound(MusicSoundNames soundName, bool loop);
    void PlayMainMenuSound();
    void StopAllAudio();
    void PauseSFXAudio();
    void PlayPausedSFXAudio();
    void onGamePause();
    void OnGameResume();
    void IncreaseCrowdSoundEffect(bool increaseSound);
    void UpdateSoundVolume(AudioVolumeSliderType kind);

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    /// Fills the tables with the sound folder's clip of each name (lower-case), where there is one.
    void loadTables();
    /// Its own numbers: drawing a menu piece never disturbs the game's random sequence.
    mq::Random random_;
};
