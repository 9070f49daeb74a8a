/*
 * Plays a scene's sounds through three audio sources and applies the player's stored volumes to
 * the mixer. onCreate makes the sources and loads the clip tables, onEnable publishes the handler
 * to the static pointer and to the card and screen widgets, and the first update applies the
 * volumes. The play calls look a name up in a table and put its clip on the source of that kind,
 * so a new sound replaces the previous one there. Pausing, resuming and hushing the crowd only
 * blend between mixer snapshots and leave the sources alone.
 */
#include "ui/framework/audio_handler.h"

#include "foundation/player_prefs_plus.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/ui_system.h"
#include "teams/model/squad_point_model.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Set by onEnable or by the search in SharedInstance, and cleared when the handler it names is
// destroyed.
mq::Ref<AudioHandler> sharedInstance;

// The initialiser registers the hook at program start; without it the pointer would carry over a
// process reset.
const bool resetRegistered = mq::onProcessReset([] { sharedInstance = nullptr; });

/// A clip of the sound folder by name, read once; null when there is no such file.
std::shared_ptr<const mq::AudioClip> soundClip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const mq::AudioClip>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    auto file = AudioHandler::soundFolder() / (name + ".wav");
    std::shared_ptr<const mq::AudioClip> clip;
    if (std::filesystem::exists(file)) {
        std::string error;
        clip = mq::AudioClip::load(file, &error);
        if (!clip) mq::log::error("sound {}: {}", file.string(), error);
    }
    // A null result is stored too, so a missing or unreadable file is tried, and its error logged,
    // only once. The map outlives scenes, and later handlers share the same clips.
    loaded.emplace(name, clip);
    return clip;
}

template <class E>
std::string fileName(E value) {
    std::string name(mq::enumName(value));
    // BAT_HIT becomes "bat_hit", which soundClip looks for as bat_hit.wav. The unsigned char
    // parameter matters, as tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

mq::MixerGroup groupOf(AudioVolumeSliderType kind) {
    switch (kind) {
    case AudioVolumeSliderType::Commentary:
        return mq::MixerGroup::Commentary;
    case AudioVolumeSliderType::Music:
        return mq::MixerGroup::Music;
    case AudioVolumeSliderType::SFX:
        return mq::MixerGroup::Effects;
    }
    return mq::MixerGroup::Effects;
}

constexpr AudioVolumeSliderType kKinds[] = {AudioVolumeSliderType::SFX, AudioVolumeSliderType::Music,
                                            AudioVolumeSliderType::Commentary};

} // namespace

// The world is searched only while no handler is known, and a find is remembered. Callers must
// allow for null, which is the answer without a world or a handler in it.
AudioHandler* AudioHandler::SharedInstance() {
    if (!sharedInstance && mq::World::exists())
        sharedInstance = mq::World::current().findComponent<AudioHandler>(false);
    return sharedInstance.get();
}

std::filesystem::path AudioHandler::soundFolder() { return MQ_SOUND_DIR; }

// These keys are also the names under which the volumes are stored. After changing one, update
// would find nothing under the new key and store the unmute level, losing the player's setting.
const char* AudioHandler::preferenceKey(AudioVolumeSliderType kind) {
    switch (kind) {
    case AudioVolumeSliderType::Commentary:
        return "COMMENTARYON";
    case AudioVolumeSliderType::Music:
        return "MUSICON";
    case AudioVolumeSliderType::SFX:
        return "SOUNDON";
    }
    return "SOUNDON";
}

float AudioHandler::muteLevel(AudioVolumeSliderType kind) const {
    switch (kind) {
    case AudioVolumeSliderType::Commentary:
        return _CommentaryMuteVol;
    case AudioVolumeSliderType::Music:
        return _MusicMuteVol;
    case AudioVolumeSliderType::SFX:
        return _SFXMuteVol;
    }
    return _SFXMuteVol;
}

float AudioHandler::unmuteLevel(AudioVolumeSliderType kind) const {
    switch (kind) {
    case AudioVolumeSliderType::Commentary:
        return _CommentaryUnMuteVol;
    case AudioVolumeSliderType::Music:
        return _MusicUnMuteVol;
    case AudioVolumeSliderType::SFX:
        return _SFXUnMuteVol;
    }
    return _SFXUnMuteVol;
}

// Each table is filled only when empty, so entries put there beforehand are kept. A name without a
// clip gets no entry, and lookUp later answers null for it.
void AudioHandler::loadTables() {
    if (_SFXSoundContainerList.empty())
        for (SFXSoundNames name : mq::enumValues<SFXSoundNames>())
            if (name != SFXSoundNames::NONE)
                if (auto clip = soundClip(fileName(name))) _SFXSoundContainerList.push_back({name, clip});
    if (_MusicSoundContainerList.empty())
        for (MusicSoundNames name : mq::enumValues<MusicSoundNames>())
            if (name != MusicSoundNames::NONE)
                if (auto clip = soundClip(fileName(name))) _MusicSoundContainerList.push_back({name, clip});
    if (menuMusicClips.empty())
        for (const std::string& name : menuMusicNames)
            if (auto clip = soundClip(name)) menuMusicClips.push_back(clip);
}

void AudioHandler::onCreate() {
    _EventSystem = mq::UiSystem::exists() ? &mq::UiSystem::current() : nullptr;
    auto source = [this](mq::MixerGroup group) {
        auto& s = object().addComponent<mq::AudioSource>();
        s.group = group;
        return mq::Ref<mq::AudioSource>(&s);
    };
    mSfxAudioSource = source(mq::MixerGroup::Effects);
    mMusicAudioSource = source(mq::MixerGroup::Music);
    mCommentaryAudioSource = source(mq::MixerGroup::Commentary);
    loadTables();
    if (!_SquadPointModel) _SquadPointModel = model::SquadPointModel::load(mq::Assets::shared().root());
    // Takes a single number from the world's generator as a seed; the menu draws after that use
    // random_ alone.
    random_.setSeed(world().random().next());
}

void AudioHandler::onEnable() {
    // The handler enabled last takes over, even while an earlier one still exists.
    sharedInstance = this;
    CardContainer::squadPointModel = _SquadPointModel.get();
    // The callback captures nothing and asks for the current handler on each call, so it can
    // outlast this one. The cast carries the number across unchanged, so InterfaceSound values
    // must keep matching those of SFXSoundNames.
    UiScreenHolder::soundService = [](InterfaceSound sound) {
        if (auto* audio = SharedInstance()) audio->PlaySFxSound(static_cast<SFXSoundNames>(sound));
    };
}

void AudioHandler::onDestroy() {
    // When another handler has already taken over, the shared pointers are its own and must be
    // left as they are.
    if (sharedInstance.get() != this) return;
    sharedInstance = nullptr;
    // Compared first, so that a model set by someone else is not cleared. Leaving our own would
    // let the card widget point at a model this handler may have been the last to hold.
    if (CardContainer::squadPointModel == _SquadPointModel.get()) CardContainer::squadPointModel = nullptr;
}

void AudioHandler::update() {
    // The work below runs on one frame only; the flag turns later calls into an immediate return.
    if (mChkAudioMixer) return;
    mChkAudioMixer = true;
    for (AudioVolumeSliderType kind : kKinds) {
        // A kind with no stored volume starts at its unmute level, 0 dB by default, and that value
        // is saved before it is applied.
        if (!PlayerPrefsPlus::HasKey(preferenceKey(kind)))
            PlayerPrefsPlus::StoreData(preferenceKey(kind), unmuteLevel(kind));
        UpdateSoundVolume(kind);
    }
    if (_PlayMenuMusicOnStart) PlayMainMenuSound();
}

// Reads the preference afresh, so a changed volume has to be stored before this is called.
void AudioHandler::UpdateSoundVolume(AudioVolumeSliderType kind) {
    mq::AudioMixer::setVolumeDb(groupOf(kind), PlayerPrefsPlus::GetFloat(preferenceKey(kind), unmuteLevel(kind)));
}

namespace {
// The member pointer says which field holds the name, letting one search serve both the effect and
// the music tables. The first match wins.
template <class List, class Name, class Member>
std::shared_ptr<const mq::AudioClip> lookUp(const List& list, Name name, Member member) {
    for (const auto& entry : list)
        if (entry.*member == name) return entry._Clip;
    return nullptr;
}
} // namespace

// All effects share one source, so a new one cuts off the one still sounding. With no clip for the
// name, neither stop nor play is called.
void AudioHandler::PlaySFxSound(SFXSoundNames soundName, bool loop) {
    if (!mSfxAudioSource) return;
    mSfxAudioSource->clip = lookUp(_SFXSoundContainerList, soundName, &SFXSoundContainer::_SfxSoundName);
    mSfxAudioSource->loop = loop;
    if (mSfxAudioSource->clip) {
        mSfxAudioSource->stop();
        mSfxAudioSource->play();
    }
}

void AudioHandler::PlaySFxSoundDelayed(SFXSoundNames soundName, float delay) {
    if (!mSfxAudioSource) return;
    mSfxAudioSource->clip = lookUp(_SFXSoundContainerList, soundName, &SFXSoundContainer::_SfxSoundName);
    // Here the stop comes before the clip is checked, so the current effect ends at once, not when
    // the delay runs out, and ends even if the name has no clip.
    mSfxAudioSource->stop();
    if (mSfxAudioSource->clip) mSfxAudioSource->playDelayed(delay);
}

void AudioHandler::PlayMusicSound(MusicSoundNames soundName, bool loop) {
    if (!mMusicAudioSource) return;
    mMusicAudioSource->clip = lookUp(_MusicSoundContainerList, soundName, &MusicSoundContainer::_MusicSoundName);
    mMusicAudioSource->loop = loop;
    if (mMusicAudioSource->clip) {
        mMusicAudioSource->stop();
        mMusicAudioSource->play();
    }
}

void AudioHandler::PlayMainMenuSound() {
    if (!mMusicAudioSource || menuMusicClips.empty()) return;
    // The bounds are the first and last index: with three clips they are 0 and 2. The empty check
    // above keeps the upper bound from becoming -1.
    mMusicAudioSource->clip =
        menuMusicClips[static_cast<std::size_t>(random_.range(0, static_cast<int>(menuMusicClips.size()) - 1))];
    mMusicAudioSource->loop = true;
    mMusicAudioSource->stop();
    mMusicAudioSource->play();
}

void AudioHandler::StopAllAudio() {
    // The list holds pointers to the references, and a source that was not created or is gone is
    // skipped.
    for (auto* source : {&mMusicAudioSource, &mSfxAudioSource, &mCommentaryAudioSource})
        if (*source) (*source)->stop();
}

void AudioHandler::PauseSFXAudio() {
    if (mSfxAudioSource) mSfxAudioSource->pause();
}

void AudioHandler::PlayPausedSFXAudio() {
    if (mSfxAudioSource) mSfxAudioSource->unPause();
}

void AudioHandler::onGamePause() { mq::AudioMixer::transitionTo(_PauseSnapshot, kPauseBlendSeconds); }

void AudioHandler::OnGameResume() { mq::AudioMixer::transitionTo(_UnPauseSnapshot, kPauseBlendSeconds); }

// True blends to the same snapshot as OnGameResume, only more slowly: 1 second by default against
// 0.01. A resume therefore also ends the hush that false brings in over half a second.
void AudioHandler::IncreaseCrowdSoundEffect(bool increaseSound) {
    if (increaseSound)
        mq::AudioMixer::transitionTo(_UnPauseSnapshot, crowdSoundIncreaseBy);
    else
        mq::AudioMixer::transitionTo(_playerOut, crowdSoundReduceBy);
}

void AudioHandler::describe(mq::Fields& f) {
    // The key menuMusicClips fills the list of names; loadTables turns those into the clips
    // themselves.
    f("menuMusicClips", menuMusicNames);
    f("_SFXMuteVol", _SFXMuteVol);
    f("_SFXUnMuteVol", _SFXUnMuteVol);
    f("_MusicMuteVol", _MusicMuteVol);
    f("_MusicUnMuteVol", _MusicUnMuteVol);
    f("_CommentaryMuteVol", _CommentaryMuteVol);
    f("_CommentaryUnMuteVol", _CommentaryUnMuteVol);
    f("crowdSoundReduceBy", crowdSoundReduceBy);
    f("crowdSoundIncreaseBy", crowdSoundIncreaseBy);
    f("mChkAudioMixer", mChkAudioMixer);
    f("_PlayMenuMusicOnStart", _PlayMenuMusicOnStart);
}
