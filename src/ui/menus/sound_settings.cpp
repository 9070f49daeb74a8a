/*
 * Keeps the volume rows, the stored preferences and the audio handler in step, and marks the
 * chosen commentary language. Rows are built from authored objects in describe and get their
 * listeners while the panel is enabled. A slider move stores its level and then has the handler
 * apply it; the mute button swaps the current level with one remembered under a second key. Both
 * repaint the row through UpdateAudioPanelTextAndImage, where a level at or below the mute level
 * counts as off.
 */
#include "ui/menus/sound_settings.h"

#include "foundation/player_prefs_plus.h"
#include "match/commentary/commentary_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cctype>

namespace {
// A field that isn't given, or that names an unknown sprite, leaves `out` as it was; the unknown
// name is also reported.
std::shared_ptr<mq::Sprite> spriteField(mq::Fields& f, const char* name, std::shared_ptr<mq::Sprite>& out) {
    if (const std::string* t = f.text(name)) {
        if (auto* s = mq::Assets::shared().find<mq::SpriteAsset>(*t))
            out = s->sprite;
        else
            f.error(name, "no sprite \"" + *t + "\"");
    }
    return out;
}
} // namespace

// These keys hold the level to return to after a mute. They are read and written only by
// CbAudioButtonClicked, while the current level lives under AudioHandler::preferenceKey.
const char* GameSettingAudio::previousLevelKey(AudioVolumeSliderType kind) {
    switch (kind) {
    case AudioVolumeSliderType::Commentary:
        return "COMMENTARYONPREV";
    case AudioVolumeSliderType::Music:
        return "MUSICONPREV";
    case AudioVolumeSliderType::SFX:
        return "SOUNDONPREV";
    }
    return "SOUNDONPREV";
}

void GameSettingAudio::describe(mq::Fields& f) {
    // Each row is an object named after its kind, with a Slider, Low and High labels, the
    // slider's Fill image and a Mute button.
    std::vector<mq::Ref<mq::Object>> rows;
    MQ_FIELDS(f, rows);
    // Rows are rebuilt only when some are authored, so an absent field keeps the existing list.
    if (!rows.empty()) {
        _AudioSliderInfoContainerList.clear();
        for (auto& r : rows) {
            if (!r) continue;
            // The object's name doubles as the key of the row, so renaming the object in the
            // layout to something that isn't a kind drops its row with an error.
            auto kind = mq::enumFromName<AudioVolumeSliderType>(r->name());
            if (!kind) {
                f.error("rows", "\"" + r->name() + "\" is not Commentary, Music or SFX");
                continue;
            }
            AudioSliderInfoContainer row;
            row._AudioVolumeSliderType = *kind;
            if (auto* o = r->find("Slider")) row._Slider = o->getComponent<mq::Slider>();
            if (auto* o = r->find("Low")) row._Text_Low = o->getComponent<mq::Text>();
            if (auto* o = r->find("High")) row._Text_High = o->getComponent<mq::Text>();
            // Fill is looked up with findDeep because it may sit below the slider rather than
            // directly under the row. A part that isn't found stays null, and later code skips it.
            if (auto* o = r->findDeep("Fill")) row._SliderImageColor = o->getComponent<mq::Graphic>();
            if (auto* o = r->find("Mute")) row._SoundButton = o->getComponent<mq::Button>();
            _AudioSliderInfoContainerList.push_back(row);
        }
    }
    MQ_FIELDS(f, _SoundOnTextColor, _SoundOffTextColor);
    spriteField(f, "_SoundOnSprite", _SoundOnSprite);
    spriteField(f, "_SoundOffSprite", _SoundOffSprite);
}

// Returns the first row of the kind, so a second row of the same kind would never be repainted.
// The pointer lasts only until the list is rebuilt.
GameSettingAudio::AudioSliderInfoContainer* GameSettingAudio::row(AudioVolumeSliderType kind) {
    for (auto& r : _AudioSliderInfoContainerList)
        if (r._AudioVolumeSliderType == kind) return &r;
    return nullptr;
}

void GameSettingAudio::onEnable() {
    // The sliders are filled before they are listened to, so this first fill can't come back as a
    // change by the player.
    UpdateAudiSliderMinMaxValue();
    for (auto& r : _AudioSliderInfoContainerList) {
        // The handlers keep the kind's name rather than a reference to the row, and look the row
        // up again when they run.
        const std::string name(mq::enumName(r._AudioVolumeSliderType));
        if (r._Slider)
            sliderSubscriptions_.push_back(r._Slider->changed.subscribe(
                *this, std::function<void(float)>([this, name](float) { CbOnSliderValueClicked(name); })));
        if (r._SoundButton) r._SoundButton->onClick(*this, [this, name] { CbAudioButtonClicked(name); });
    }
}

void GameSettingAudio::onDisable() {
    // onEnable subscribes anew each time, so without this a reopened panel would handle one change
    // several times.
    sliderSubscriptions_.clear();
    for (auto& r : _AudioSliderInfoContainerList)
        if (r._SoundButton) r._SoundButton->clearListeners();
}

void GameSettingAudio::UpdateAudiSliderMinMaxValue() {
    AudioHandler* sound = AudioHandler::SharedInstance();
    if (!sound) return;
    for (auto& r : _AudioSliderInfoContainerList) {
        const AudioVolumeSliderType kind = r._AudioVolumeSliderType;
        // A kind with no stored preference starts at its unmute level, which is also the slider's
        // upper end.
        const float value = PlayerPrefsPlus::GetFloat(AudioHandler::preferenceKey(kind), sound->unmuteLevel(kind));
        if (r._Slider) {
            // The ends are set before the value, so that the slider takes the value with its new
            // range already in place.
            r._Slider->minValue = sound->muteLevel(kind);
            r._Slider->maxValue = sound->unmuteLevel(kind);
            r._Slider->setValue(value);
        }
        UpdateAudioPanelTextAndImage(kind, value, sound->muteLevel(kind));
    }
}

void GameSettingAudio::CbOnSliderValueClicked(const std::string& sliderName) {
    auto kind = mq::enumFromName<AudioVolumeSliderType>(sliderName);
    AudioSliderInfoContainer* r = kind ? row(*kind) : nullptr;
    if (!r || !r->_Slider) return;
    const float value = r->_Slider->value();
    // Stored before UpdateSoundVolume, which is told only the kind and not the level.
    PlayerPrefsPlus::StoreData(AudioHandler::preferenceKey(*kind), value);
    AudioHandler* sound = AudioHandler::SharedInstance();
    // Without an audio handler the slider's lower end stands in for the mute level.
    UpdateAudioPanelTextAndImage(*kind, value, sound ? sound->muteLevel(*kind) : r->_Slider->minValue);
    if (sound) sound->UpdateSoundVolume(*kind);
}

void GameSettingAudio::CbAudioButtonClicked(const std::string& type) {
    auto kind = mq::enumFromName<AudioVolumeSliderType>(type);
    AudioSliderInfoContainer* r = kind ? row(*kind) : nullptr;
    if (!r || !r->_Slider) return;
    mq::log::error("CbAudioButtonClicked {}", type);
    AudioHandler* sound = AudioHandler::SharedInstance();
    const float mute = sound ? sound->muteLevel(*kind) : r->_Slider->minValue;
    const float unmute = sound ? sound->unmuteLevel(*kind) : r->_Slider->maxValue;
    float level = mute;
    // With mute at -80 and unmute at 0, a click at -20 remembers -20 and sets -80; the next click
    // finds -80 and restores -20. If nothing was ever remembered, the level goes to unmute.
    if (r->_Slider->value() <= mute) {
        level = PlayerPrefsPlus::GetFloat(previousLevelKey(*kind), unmute);
    } else {
        PlayerPrefsPlus::StoreData(previousLevelKey(*kind), r->_Slider->value());
    }
    PlayerPrefsPlus::StoreData(AudioHandler::preferenceKey(*kind), level);
    UpdateAudiSliderMinMaxValue();
    // Repeated here because the refresh above returns early without an audio handler, and the row
    // must still show its new state.
    UpdateAudioPanelTextAndImage(*kind, level, mute);
}

void GameSettingAudio::UpdateAudioPanelTextAndImage(AudioVolumeSliderType kind, float value, float muteLevel) {
    AudioSliderInfoContainer* r = row(kind);
    if (!r) return;
    const bool off = value <= muteLevel;
    const mq::Vec4 text = off ? _SoundOffTextColor : _SoundOnTextColor;
    if (r->_Text_Low) r->_Text_Low->color = text;
    if (r->_Text_High) r->_Text_High->color = text;
    // The fill image turns plain white when on, so its sprite shows in its own colours, and takes
    // the off colour when muted.
    if (r->_SliderImageColor) r->_SliderImageColor->color = off ? _SoundOffTextColor : mq::Vec4(1);
    if (r->_SoundButton)
        if (auto* icon = r->_SoundButton->object().findDeep("Icon"))
            if (auto* image = icon->getComponent<mq::Image>()) image->setSprite(off ? _SoundOffSprite : _SoundOnSprite);
}

void PopupAudioSetting::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, images, soundBtn, musicBtn);
    f.operation("CbOnSetCommenrtryLanguage", [this](std::string language) { CbOnSetCommenrtryLanguage(language); });
    f.operation("CbOnCloseButtonClicked", [this] { CbOnCloseButtonClicked(); });
}

void PopupAudioSetting::onEnable() { UpdateLanguageSelection(); }

void PopupAudioSetting::CbOnSetCommenrtryLanguage(const std::string& language) {
    std::string upper = language;
    // Makes "Hindi" match the enum name HINDI. The unsigned char parameter matters, since toupper
    // is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    auto lang = mq::enumFromName<CommentryLanguage>(upper);
    CommentaryManager* manager = CommentaryManager::Instance();
    // An unknown language or a missing manager leaves both the language and the marks unchanged.
    if (!lang || !manager) return;
    manager->SetCommentryLanguage(*lang);
    UpdateLanguageSelection();
}

void PopupAudioSetting::UpdateLanguageSelection() {
    CommentaryManager* manager = CommentaryManager::Instance();
    if (!manager) return;
    // The position in images is compared with the number of the language, so the authored order
    // must follow the enum. The other marks get alpha 0, which hides them without deactivating
    // their objects.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->color =
                static_cast<int>(i) == static_cast<int>(manager->language) ? mq::Vec4(1) : mq::Vec4(1, 1, 1, 0);
}
