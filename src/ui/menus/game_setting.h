#pragma once
// The game's settings in one popup, opened from the home screen and from the pause menus:
// the interface and commentary languages, the camera mode and the batting control with a
// paged picture of it, the graphics quality (hidden over a match), credits and feedback.
// Every choice is stored at once; the camera mode is also announced so that the view changes.

#include "foundation/constants.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Text;
} // namespace mq
class UiScreenHolder;

/// The paged pictures of the batting control being chosen.
class GameSettingControl : public mq::Component {
public:
    mq::Ref<mq::Image> _MainDisplayImage, _Image_Dot_1, _Image_Dot_2, _Image_Dot_3;
    std::vector<std::shared_ptr<mq::Sprite>> _JoyStick_Sprite, _Swipe_Sprite;
    mq::Vec4 _Active_Dot{1}, _InActive_Dot{1, 1, 1, 0.3f};
    int mCurrJoyStickIndex = 0, mCurrSwipeIndex = 0;
    Constants::GameplayControlType mCurrGameplayControlType = Constants::GameplayControlType::JOYSTICK;

    void UpdateControlPanel(Constants::GameplayControlType control, bool isFromArrowButton);
    void CbOnLeftArrowClicked();
    void CbOnRightArrowClicked();
    Constants::GameplayControlType GetCurrentGamePlayControl() const { return mCurrGameplayControlType; }

    void describe(mq::Fields& f) override;
};

/// The four graphics levels.
class PopupGraphicSetting : public mq::Component {
public:
    int mCurrentQualityLevel = 0;
    std::vector<mq::Ref<mq::Object>> _QualityObjectList;
    bool mSetQuality = true;
    mq::Ref<UiScreenHolder> _UIScreenHolder;
    mq::Vec4 selectedColor{1}, deselectedColor{1}, _Text_DeselectedColor{1};
    std::shared_ptr<mq::Sprite> _SectedSprite;

    void CbOnSettingButtonClicked(int quality);

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task LoadingCoroutine();
};

/// The choices that the settings popup and the EXTRAS screen's settings tab share: the
/// interface and commentary languages, the camera mode and the batting control. Each stores
/// the choice at once and highlights its button.
class SettingChoices {
public:
    std::vector<mq::Ref<mq::Button>> languageButton;
    std::shared_ptr<mq::Sprite> OrangeButton;
    mq::Vec4 selectedTextHeader{1}, deSelectedTextHeader{1};
    std::vector<mq::Ref<mq::Button>> commentryBtn;
    std::vector<mq::Ref<mq::Button>> _CameraTypeButtonList;
    std::vector<mq::Ref<mq::Button>> _GamePlayTypeButtonList;
    mq::Ref<GameSettingControl> _GameSettingControlRef;

    virtual ~SettingChoices() = default;

    Constants::ControlModeType CurrControlType() const { return mCurrControlType; }
    Constants::GameplayControlType CurrGammePlayControlType() const { return mCurrGammePlayControlType; }
    void CurrGammePlayControlType(Constants::GameplayControlType t) { mCurrGammePlayControlType = t; }

    void onLanguageButtonClick(const std::string& language);
    virtual void CbOnSetCommenrtryLanguage(const std::string& language);
    void UpdateCommentaryLanguageSelection();
    virtual void CbOnPlayerCameraModeButtonCliked(const std::string& mode);
    virtual void CbOnPlayerControlModeButtonCliked(const std::string& control);

protected:
    /// Reads the choice fields and binds the handlers of the same names.
    void describeChoices(mq::Fields& f);
    /// Stores the camera mode and highlights it; true when the name is a mode.
    bool chooseCameraMode(const std::string& mode);
    void highlight(const std::vector<mq::Ref<mq::Button>>& group, const mq::Button* chosen) const;

    Constants::ControlModeType mCurrControlType = Constants::ControlModeType::BOWLER;
    Constants::GameplayControlType mCurrGammePlayControlType = Constants::GameplayControlType::JOYSTICK;
};

class PopupGameSetting : public Popup, public SettingChoices {
public:
    static mq::StaticEvent<Constants::ControlModeType>& OnCameraModeClicked();

    std::vector<mq::Ref<mq::Button>> headerTabs;
    std::vector<mq::Ref<mq::Object>> tabs;
    std::shared_ptr<mq::Sprite> selectedHeader, deSelectedHeader;
    mq::Ref<mq::Object> titleGraphicsSetting, titleCreditBtn, newImg;
    bool mIsFromnIngame = false;
    mq::Ref<mq::Object> _Header, _Footer, _CreditObject;
    int _ExtratabIndex = 0;

    void InitPopGameSetiing(bool isfromIngame);
    void CbOnTabBtnClicked(int index);
    void CbOnPlayerCameraModeButtonCliked(const std::string& mode) override;
    void CbOnControlClicked();
    void ShowNewImage();
    void CbOnCloseBtnClicked() { answer(0); }
    void CbOnOkButtonClicked();
    void handlePauseSetting(int) { answer(0); }
    void CbExtra_Credit_Clicked();
    void CbCreditBackButtonClicked();
    void CbExtra_Feedback_Clicked();
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};
