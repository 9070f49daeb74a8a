#pragma once
// The bowling dials. Each dial is a ring with a green arc (stop there and the value the
// user dragged stands), a red arc at the end of the pointer's sweep (stop there, or let
// the pointer run out, and the value is 100 and the result red) and a pointer that
// sweeps once. Angles are degrees of the images' z rotation.
//
// BowlingMeters runs the two dials of a delivery on the match screen: the spin dial
// while the bowler waits, the speed dial during his run-up, each stopped by a tap; the
// results go back into the delivery's spin and speed percentages. The match screen
// hosts its layout piece and may read the results through it.

#include "match/bowling/ball_path.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

#include <optional>
#include <vector>

class StateController;
namespace mq {
class Image;
class Text;
class Object;
} // namespace mq

/// The two bowling dials.
MQ_ENUM(UiMeterType, Speed, Spin)

namespace match {

class BallFollowPath;
class BowlerController;

class UiMeterScript : public mq::Component {
public:
    using MeterType = ::UiMeterType;

    MeterType _MeterType = MeterType::Speed;
    bool mPointerInRedArea = false, mPointerInGreenArea = false;
    /// Pointer position, percent of its sweep.
    float _CurrPointerPerc = 0;
    /// Seconds of this run so far, and of the whole run.
    float mMeterTimeCounter = 0, mTotaTimer = 1;
    /// The value the user chose by dragging, percent.
    float mActualMeterValue = 0;
    SpinMeterResult _CurrSpinMeterResult = SpinMeterResult::GREEN;
    mq::Ref<mq::Image> _CircleMeter_RedFiller, _CircleMeter_GreenFiller, _CircleMeter_Marker, _DispalyImage;
    float _Circle_Knob_Offset = 12;
    float mCircle_Meter_GreenAreaStartMarkerRotZ = 0, mCircle_Meter_GreenArea_EndMarkerRotZ = 0;
    float mCircle_Meter_RedAreaStartMarkerRotZ = 0, mCircle_Meter_RedArea_EndMarkerRotZ = 0;
    float mCirclemarketStartPos = 0, mCirclemarketEndPos = 0;

    /// Lays the dial out for one run of `duration` seconds; the pointer starts at 0.
    void New_SetMeter(float perc, float duration, float greenPerc_);
    /// Advances the pointer by one frame of dt seconds.
    void New_FakeUpdate(float dt);
    /// The dial's result where the pointer stands.
    float New_GetActualPerVal();
    /// The middle of the green arc as a pointer percentage.
    float GetGreenAreamarkerPerc() const;
    bool IsPointerInRedArea() const { return mPointerInRedArea; }

    void describe(mq::Fields& f) override;

private:
    std::optional<float> mRedAuthoredRotZ;
    /// An angle as a pointer percentage of the sweep.
    float PointerPercOf(float angle) const;
    void TurnImage(const mq::Ref<mq::Image>& image, float degrees) const;
};

class BowlingMeters : public mq::Component {
public:
    using MeterType = ::UiMeterType;

    std::vector<mq::Ref<UiMeterScript>> _SpinMeterList;
    mq::Ref<mq::Object> _SpinMeterParentObject, _SpinMeterTapObject;
    mq::Ref<mq::Image> _CircleHeaderImage;
    /// What the next touch of the user's delivery is. The drags' prompt (the marker, then the swing
    /// or spin) shows from the first frame of its stage, except in the tutorial, which tells its own;
    /// the dial's prompt lies on the tap area, which shows from the first frame of each sweep.
    mq::Ref<mq::Object> _DragPromptObject;
    mq::Ref<mq::Text> _DragPromptText, _DialPromptText;
    /// The spin dial's label: it names the swing for a pace bowler, as his prompts do.
    mq::Ref<mq::Text> _SpinDialLabel;
    /// Header sprites of the spin dial for spinners and for swing bowlers, and of the speed dial.
    std::string _SpinMeterSpinBowling_Sprite, _SpinMeterSwingBowling_Sprite, _SpeedMeterBowling_Sprite;
    mq::Ref<StateController> _StateController;
    mq::Ref<BallFollowPath> _BallFollowPath;
    mq::Ref<BowlerController> _BowlerController;

    MeterType mCurrActiveMeter = MeterType::Spin;
    int mCurrActiveMeterindex = 0;
    bool mUpdateMeter = false, mAllMeterSet = false;
    /// Seconds left of the spin dial's start delay.
    float mSpinMeterCounter = 0;
    /// The tutorial's stops, pointer percent: the middle of each dial's green arc; and
    /// whether the next pointer to pass its stop moves the tutorial on.
    float mFtueSpinMeterGreenStop = 0, mFtueSpeedMeterGreenStop = 0;
    bool mCheckFTUEMeter = false;

    /// Raised when a dial stops, with its type and result.
    mq::Event<MeterType, SpinMeterResult> meterCompleted;

    void StartSpeedMeter(float spinPer, float speedPer, float animationDuration, float speedMeterDelayDuration);
    void SpinMeterUpdate(float dt);
    void Cb_OnSpinMeterTpaClicked();
    void OnMeterCompleteCallback();
    void SetMeterindex(MeterType type);
    void EnableMeters(bool enable);
    bool IsSpinMeterInredArea() const;
    /// The last result of the dial of that type (GREEN before it has stopped).
    SpinMeterResult GetSpinMeterResult(MeterType type) const;
    UiMeterScript* GetMeterObject(MeterType type) const;
    bool CheckFTUEMeter() const { return mCheckFTUEMeter; }
    void CheckFTUEMeter(bool armed) { mCheckFTUEMeter = armed; }

    /// The meters of the match scene, or null when it has none.
    static BowlingMeters* current();
    /// A spinner's first dial turns the ball; anyone else's swings it.
    bool SpinnerBowls() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void OnSubStateChanged(SubState prev, SubState curr);
    /// Shows the drags' prompt with a translation key, or hides it for an empty one.
    void ShowDragPrompt(const char* key);
    void SetDialPrompt(const char* key);
};

} // namespace match
