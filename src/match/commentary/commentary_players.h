#pragma once
// The two commentary players of the match scene. One speaks the ball-by-ball lines that
// the triggers ask for, by id; the other the lines over cut-scene pieces and the toss.
// They share two sources and never talk over each other: a request is dropped, never
// queued, while either source plays. Both follow the commentary language, and are off
// in net practice and the tutorial until the language is changed.

#include "match/commentary/commentary_types.h"
#include "match/cutscenes/cutscene_types.h"
#include "platform/core/component.h"

#include <memory>
#include <string>

namespace mq {
class AudioClip;
class AudioSource;
} // namespace mq

/// Shared by both players: the language, the switch and the two sources.
class CommentarySpeaker : public mq::Component {
public:
    /// Applies a language: NONE switches the player off, ENGLISH and HINDI on.
    void applyLanguage(CommentryLanguage language);
    bool eitherSourcePlaying() const;
    CommentryLanguage language() const { return language_; }

    void onCreate() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

    mq::Ref<mq::AudioSource> audioSource_Commentary_InGame;
    mq::Ref<mq::AudioSource> audioSource_Commentary_Cutscene;

protected:
    /// Waits `delay` of game time, then (both sources silent) starts the clip on `source`
    /// with the sound system's own start delay of the same `delay`: heard 2 × delay after.
    mq::Task speakAfter(mq::AudioSource* source, std::shared_ptr<const mq::AudioClip> clip, bool loop, float delay);
    void speakNow(mq::AudioSource* source, std::shared_ptr<const mq::AudioClip> clip, bool loop);
    bool enabled_ = false;
    CommentryLanguage language_ = CommentryLanguage::ENGLISH;
};

class Commentary_AudioPlayer : public CommentarySpeaker {
public:
    void PlayAudio(CommentaryAudioClips clipToPlay, bool isLoop);
    void PlayAudio_Delayed(CommentaryAudioClips clipToPlay, bool isLoop, float delay);
    void StopAudioSource();
    bool isCommentaryEnabled() const { return enabled_; }

    void onEnable() override;
};

class Commentary_Cutscene_AudioPlayer : public CommentarySpeaker {
public:
    void PlayAudio(CutsceneValue clipToPlay, bool isLoop);
    void PlayAudio_Delayed(CutsceneValue clipToPlay, bool isLoop, float delay);
    float GetClipDelay(CutsceneValue clipToPlay) const;
    int GetRandomIndex(int max);
    void StopAudioSource();
    bool IsCommentaryEnabled() const { return enabled_; }
    bool IsEnglishCommentary() const { return enabled_ && language_ == CommentryLanguage::ENGLISH; }
    /// The clip of a named line in the current language (null when off or without one).
    std::shared_ptr<const mq::AudioClip> line(const std::string& id) const;

    void onEnable() override;

private:
    std::shared_ptr<const mq::AudioClip> drawn(CutsceneValue value);
};
