#pragma once
// The sound settings: a panel with a volume slider and a mute button for each kind of
// sound (commentary, music, effects), kept in the preference store and applied to the
// mixer; and the popup of the match screen that holds it, with the commentary language.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Graphic;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace mq

class GameSettingAudio : public mq::Component {
public:
    /// One row: its kind, slider, the labels at the slider's ends, the image that shows
    /// the on or off colour, and the mute button whose image shows the on or off picture.
    struct AudioSliderInfoContainer {
        AudioVolumeSliderType _AudioVolumeSliderType = AudioVolumeSliderType::SFX;
        mq::Ref<mq::Slider> _Slider;
        mq::Ref<mq::Text> _Text_Low, _Text_High;
        mq::Ref<mq::Graphic> _SliderImageColor;
        mq::Ref<mq::Button> _SoundButton;
    };
    /// The level of a kind before it was muted.
    static const char* previousLevelKey(AudioVolumeSliderType kind);

    void CbOnSliderValueClicked(const std::string& sliderName);
    void CbAudioButtonClicked(const std::string& type);
    void CbOnCloseButtonClicked() {}
    void UpdateAudiSliderMinMaxValue();
    void UpdateAudioPanelTextAndImage(AudioVolumeSliderType kind, float value, float muteLevel);

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

    std::vector<AudioSliderInfoContainer> _AudioSliderInfoContainerList;
    mq::Vec4 _SoundOnTextColor{1}, _SoundOffTextColor{0.62f, 0.69f, 0.85f, 1};
    std::shared_ptr<mq::Sprite> _SoundOnSprite, _SoundOffSprite;

private:
    AudioSliderInfoContainer* row(AudioVolumeSliderType kind);
    std::vector<mq::Subscription> sliderSubscriptions_;
};

class PopupAudioSetting : public Popup {
public:
    /// Bound to the language buttons: "ENGLISH", "HINDI" or "NONE", in any case.
    void CbOnSetCommenrtryLanguage(const std::string& language);
    void CbOnCloseButtonClicked() { answer(0); }
    void UpdateLanguageSelection();

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onEnable() override;
    void describe(mq::Fields& f) override;

    /// Marks of ENGLISH, HINDI and NONE, in that order.
    std::vector<mq::Ref<mq::Graphic>> images;
    mq::Ref<mq::Button> soundBtn, musicBtn;

protected:
    /// The back key does nothing while this popup is on top.
    void OnBackKeyPressed() override {}
};
