#pragma once
// The batting controls of the match screen. They choose no stroke: each sets the loft
// flag, hands the dial's direction to the ball's shot and raises the shot input, on
// which the striker chooses and times the stroke. Stroke buttons act when the finger
// goes down, at most one stroke a delivery.
//
// The controls are built from the layout match/batting_controls into the match screen's
// own places for them: the dial with the grounded, lofted and unorthodox buttons into the
// joystick container, the super bat into its slot; the screen's defence button gets its
// handler. The screen shows and hides those places by the rules of the delivery. The super
// bat is a batting control: it is put away while the user bowls, and once taken for a ball
// it shows as spent until the next.

#include "match/batting/batting_types.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

#include <string>
#include <vector>

namespace mq {
class Template;
class RectTransform;
class Image;
class Sprite;
class Text;
} // namespace mq

namespace match {

class JoystickControlScript;

class BattingControls : public mq::Component {
public:
    /// The controls' layout, and the screen object that holds the places for them.
    const mq::Template* _ControlsTemplate = nullptr;
    std::string _ScreenName = "InGameHud";

    // The toggles of the newer layout: knob x at index 0.
    float mProToogleInitialXPos = -64, mCasualToogleInitialXPos = 60;
    std::vector<std::string> _ProFoottext{"BACK \nFOOT", "FRONT \nFOOT"};
    int mProContromFootindex = 0;
    int mCasualControl_ShotModifierIndex = 0;
    bool mIsTweenRunning = false;
    bool isSuperbatUsing = false;

    mq::Ref<JoystickControlScript> _JoystickControlScript;
    mq::Ref<mq::RectTransform> _PRO_ToggleImage, _CASUAL_ToggleImage;

    // The stroke buttons: each does nothing unless the striker accepts a stroke now.
    void CbOnJoystickShotButtonClicked_Grounded();
    void CbOnJoystickShotButtonClicked_Lofted();
    void CbOnJoystickShotButtonClicked_Unorthodox();
    void CbOnDefenceButtonClicked();
    /// Takes a super bat for this ball (once a ball, and only when the user bats).
    void CbOnSuperBatButtonClicked();
    /// Before each ball: the super bat is put away.
    void UpdateSuperBatButtonStatus();
    /// Before each ball: the super bat shows only when the user bats, ready unless taken.
    void ShowSuperBatButton();
    void CbOn_PRO_Toggle_PointerDown();
    void CbOn_Casual_Toggle_PointerDown();
    void OnProToggleComplte();
    void OnCasualToggleComplte();
    /// The two read-out slots: heading and text of the last stroke (or delivery).
    std::vector<std::string> UpdateShotSelectionInput() const;
    static std::string GetLoftLocalizeTxt(const std::string& languageCode);
    static std::string GetGroundedLocalizeTxt(const std::string& languageCode);

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void fireStroke(bool lofted, bool isDefence);
    void slideToggle(mq::RectTransform& knob, float x0, int& index, bool casual);
    mq::Ref<mq::Object> defenceButton_, joystickButtons_, superBat_;
    std::vector<mq::Subscription> subs_;
};

} // namespace match
