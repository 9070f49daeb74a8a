#pragma once
// The fielding mini-map of the match screen: a dot per fielder, one for the bowler and
// one for the ball, moved every frame from their places on the field, and the name of
// the field in use. While the user bowls a tap on it asks the match screen for the
// field popup. It turns by 180 degrees in the bowler's camera mode, switches the batting
// joystick on or off for the batting control in use, keeps that joystick's dial over
// itself, and can pulse for the tutorial.

#include "foundation/constants.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <vector>

namespace mq {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace mq

class StateController;

namespace match {

class CricketShots;

class FielderRadarScript : public mq::Component {
public:
    /// The user asks to change the field.
    static mq::StaticEvent<>& OnRadarClickedEvent();

    /// The scene object whose children are the fielders (found by name when not set).
    mq::Ref<mq::Object> _FiederParent;
    /// Parent of the fielder dots: dot i shows fielder i.
    mq::Ref<mq::Object> _FiederUIParent;
    mq::Ref<mq::RectTransform> _BowlerUI, _BallUI, _Holder, radarText;
    mq::Ref<mq::Text> _FieldingText;
    mq::Ref<mq::Button> _RadarButton;
    /// The batting joystick's object.
    mq::Ref<mq::Object> _JoystickControlScript;
    /// The tutorial's hint on the batting dial.
    mq::Ref<mq::Object> _JoystickFtuePull;
    /// Hidden in net practice.
    mq::Ref<mq::Object> _OtherObject;
    /// The bowler's object (his run-up and delivery); the bowler-as-fielder once he fields.
    mq::Ref<mq::Object> _Bowler;
    /// Metres of field shown, and the dots' reach across and up in panel units.
    float mFielder_X_Y_Max = 82.5f, mUI_X_Max = 133, mUI_Y_Max = 130;

    void ShowRadar(bool enable);
    void SetRadarPos();
    void SetFielderRadarByMode(Constants::ControlModeType mode);
    void SetJoystickBymode(Constants::GameplayControlType type);
    void UpdateFielderPos(bool isbowlerPos);
    /// A field point (x, z) to the panel: each axis scaled to its reach, held at the edge beyond 82.5 m.
    mq::Vec2 Get2DUIPos(const mq::Vec3& p) const;
    void CbFieldingChangedScript_OnFieldingChangedEvent();
    void CbOnRadarClicked();
    void ResetJoyStick();
    void PlayFtueTween();
    void StopFtueTween();
    /// Raises the radar to its own place in the drawing order (above the tutorial's shade at 10).
    void SetSortingOrder(int order);
    bool visible() const;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    /// The match flow hides the radar through its presentation hook.
    void answerRadarHook();
    /// The match flow has the radar hidden (the branded wipe before a delivery).
    bool hiddenByMatch_ = false;
    void collect();
    mq::Object* ballObject();
    StateController* controller();
    mq::Vec3 bowlerPosition() const;
    /// Keeps the batting dial centred on the radar: the user aims his stroke on the field map.
    void placeDial();

    std::vector<mq::Ref<mq::Object>> mFielderTransform;
    std::vector<mq::Ref<mq::RectTransform>> mFielderUITransformList;
    mq::Ref<mq::CanvasGroup> mCanvasGroup;
    mq::Ref<StateController> mStateControllerRef;
    mq::Ref<CricketShots> mBall;
    mq::Ref<mq::RectTransform> mDial;
    int mTweenId = -1;
};

} // namespace match
