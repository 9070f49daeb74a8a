#pragma once
// The match's own sound effects, the crowd's claps and hum, and a button's click sound.
// The match effects play on sources of their own, with their own clips (files of the
// sound folder, made at build time); a button's sound goes through the sound service.

#include "platform/core/component.h"
#include "ui/framework/audio_handler.h"

#include <memory>
#include <string>

namespace mq {
class AudioClip;
class AudioSource;
} // namespace mq
struct CutsceneHolder;
namespace match {
class BatsmanController;
}

/// A clip of the sound folder by its name there ("match/bowled"); null when there is no such file.
std::shared_ptr<const mq::AudioClip> soundFolderClip(const std::string& name);

class SFX_InGame : public mq::Component {
public:
    /// Plays a clip once over whatever the source plays.
    void PlaySfx(const std::shared_ptr<const mq::AudioClip>& audioClip);

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

    mq::Ref<mq::AudioSource> audioSource_SFX;
    float delay_TossCoin_Player = 0, delay_TossCoin_AI = 0;
    std::string clip_TossCoin, clip_InningsBreak, clip_FreeHit, clip_DrinksBreak, clip_Bowled, clip_Catch,
        clip_LbwAppeal, clip_Throw, clip_Miss, clip_Collect, clip_Safe, clip_RunOut, clip_Run, clip_CancelRun,
        clip_Wide, clip_NoBall, clip_PerfectShot, clip_EarlyLateShot, clip_EdgeShot;

private:
    void once(const std::string& clip);
    void replace(const std::string& clip, float delay);
    /// The stadium, free-hit and drinks pieces have sounds of their own.
    std::string pieceSound(const CutsceneHolder& holder) const;
    void batSound();
    match::BatsmanController* striker();
    mq::Ref<mq::Component> striker_;
};

class SFX_Other : public mq::Component {
public:
    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

    mq::Ref<mq::AudioSource> audioSource_OtherSFX;
    std::string clip_Clap, clip_Misc;
    float delay_Clap_Catch = 0, delay_Clap_Four = 0, delay_Clap_Six = 0;
    float misc_StartTime = 10, misc_RepeatTime = 20;

private:
    /// Claps only when the source is quiet: they never overlap.
    void clap(float delay);
};

/// Makes the button on its object play a sound of the sound service when clicked.
class ButtonSoundScript : public mq::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;
    SFXSoundNames _ButtonSound = SFXSoundNames::BUTTON;
};
