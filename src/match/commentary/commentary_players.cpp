/*
 * Turns a request for a commentary line into a clip and starts it on the in-game or the cut-scene
 * source. A ball-by-ball request names its line directly, while a cut-scene request picks one at
 * random from the script's table for that piece. Immediate requests test for silence and go
 * through speakNow; delayed ones fetch the clip at once, wait in speakAfter and test for silence
 * only then. The state set by applyLanguage gates both paths, and a missing clip ends a request
 * quietly.
 */
#include "match/commentary/commentary_players.h"

#include "foundation/constants.h"
#include "match/commentary/commentary_manager.h"
#include "match/commentary/commentary_script.h"
#include "match/cutscenes/cutscene_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

void CommentarySpeaker::describe(mq::Fields& f) {
    f("audioSource_Commentary_InGame", audioSource_Commentary_InGame);
    f("audioSource_Commentary_Cutscene", audioSource_Commentary_Cutscene);
}

void CommentarySpeaker::onCreate() {
    // Without a manager instance the stored language is used, so the player has a valid state from
    // the start.
    applyLanguage(CommentaryManager::Instance() ? CommentaryManager::Instance()->language
                                                : CommentaryManager::storedLanguage());
    listenAlways(CommentaryManager::OnSetCommentaryLanguage(), [this](CommentryLanguage l) { applyLanguage(l); });
}

void CommentarySpeaker::onStart() {
    // This has to run after onCreate, whose applyLanguage would otherwise switch the player back
    // on.
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice || Constants::CURR_GAME_MODE == GameMode::FTUE)
        enabled_ = false;
}

void CommentarySpeaker::applyLanguage(CommentryLanguage language) {
    switch (language) {
    case CommentryLanguage::NONE:
        enabled_ = false;
        language_ = language;
        break;
    case CommentryLanguage::ENGLISH:
    case CommentryLanguage::HINDI:
        enabled_ = true;
        language_ = language;
        break;
    }
}

bool CommentarySpeaker::eitherSourcePlaying() const {
    return (audioSource_Commentary_InGame && audioSource_Commentary_InGame->isPlaying()) ||
           (audioSource_Commentary_Cutscene && audioSource_Commentary_Cutscene->isPlaying());
}

void CommentarySpeaker::speakNow(mq::AudioSource* source, std::shared_ptr<const mq::AudioClip> clip, bool loop) {
    // The clip is tested before the source is touched, so a line without a clip does not cut off
    // what is playing.
    if (!source || !clip) return;
    if (source->isPlaying()) source->stop();
    source->clip = std::move(clip);
    source->loop = loop;
    source->play();
}

mq::Task CommentarySpeaker::speakAfter(mq::AudioSource* source, std::shared_ptr<const mq::AudioClip> clip, bool loop,
                                       float delay) {
    // Held as a Ref and tested again after the wait, because the source can disappear while the
    // coroutine sleeps.
    mq::Ref<mq::AudioSource> target(source);
    co_await mq::seconds(delay);
    // Silence is tested here and not at the request: a line that started during the wait wins, and
    // this one is dropped.
    if (!target || !clip || eitherSourcePlaying()) co_return;
    target->stop();
    target->clip = std::move(clip);
    target->loop = loop;
    target->playDelayed(delay);
}

// Ball by ball.

void Commentary_AudioPlayer::onEnable() {}

void Commentary_AudioPlayer::PlayAudio(CommentaryAudioClips clipToPlay, bool isLoop) {
    if (!enabled_ || eitherSourcePlaying()) return;
    // The enumerator's name is the line id and so the name of the sound file: renaming an
    // enumerator changes which file is looked up.
    speakNow(audioSource_Commentary_InGame.get(), commentaryClip(language_, std::string(mq::enumName(clipToPlay))),
             isLoop);
}

void Commentary_AudioPlayer::PlayAudio_Delayed(CommentaryAudioClips clipToPlay, bool isLoop, float delay) {
    if (!enabled_) return;
    // Fetched before the wait, so the line keeps the language of the moment it was asked for.
    auto clip = commentaryClip(language_, std::string(mq::enumName(clipToPlay)));
    if (!clip) return;
    run(speakAfter(audioSource_Commentary_InGame.get(), std::move(clip), isLoop, delay));
}

void Commentary_AudioPlayer::StopAudioSource() {
    if (enabled_ && audioSource_Commentary_InGame && audioSource_Commentary_InGame->isPlaying())
        audioSource_Commentary_InGame->stop();
}

void Commentary_Cutscene_AudioPlayer::onEnable() {
    listen(CutsceneManager::OnCutsceneDone(), [this](const CutsceneHolder&) { StopAudioSource(); });
    listen(CutsceneManager::OnCutsceneSkipped(), [this](const CutsceneHolder&) { StopAudioSource(); });
}

std::shared_ptr<const mq::AudioClip> Commentary_Cutscene_AudioPlayer::line(const std::string& id) const {
    return enabled_ ? commentaryClip(language_, id) : nullptr;
}

std::shared_ptr<const mq::AudioClip> Commentary_Cutscene_AudioPlayer::drawn(CutsceneValue value) {
    const auto& table = CommentaryScript::shared().cutscenes;
    auto it = table.find(value);
    // A piece missing from the script, or listed without lines, gives null, which both callers
    // accept. The test also keeps the random range below from being empty.
    if (it == table.end() || it->second.lines.empty()) return nullptr;
    const auto& lines = it->second.lines;
    return commentaryClip(language_, lines[GetRandomIndex(static_cast<int>(lines.size()))]);
}

void Commentary_Cutscene_AudioPlayer::PlayAudio(CutsceneValue clipToPlay, bool isLoop) {
    if (!enabled_ || eitherSourcePlaying()) return;
    speakNow(audioSource_Commentary_Cutscene.get(), drawn(clipToPlay), isLoop);
}

void Commentary_Cutscene_AudioPlayer::PlayAudio_Delayed(CutsceneValue clipToPlay, bool isLoop, float delay) {
    if (!enabled_) return;
    auto clip = drawn(clipToPlay);
    if (!clip) return;
    run(speakAfter(audioSource_Commentary_Cutscene.get(), std::move(clip), isLoop, delay));
}

float Commentary_Cutscene_AudioPlayer::GetClipDelay(CutsceneValue clipToPlay) const {
    const auto& table = CommentaryScript::shared().cutscenes;
    auto it = table.find(clipToPlay);
    return it == table.end() ? 0 : it->second.delay;
}

// The upper bound is exclusive, as drawn relies on: with 3 lines the index is 0, 1 or 2.
int Commentary_Cutscene_AudioPlayer::GetRandomIndex(int max) { return world().random().range(0, max); }

void Commentary_Cutscene_AudioPlayer::StopAudioSource() {
    if (enabled_ && audioSource_Commentary_Cutscene && audioSource_Commentary_Cutscene->isPlaying())
        audioSource_Commentary_Cutscene->stop();
}
