#pragma once
// The developers' overrides for a running match: batting and bowling values, hands,
// the bowler's choice, the delivery, fielding, difficulty and control modes. The match's
// state controller holds a reference to it; only the bowler's debug set-up reads it, and
// no shipped flow calls that.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"

#include <string>

class StateController;
namespace match {
struct BowlerStyle;
}

class DebugEditorContainer : public mq::Component {
public:
    bool _isBowling = true;
    mq::Ref<mq::Object> _BallButton;
    mq::Ref<StateController> _StateControllerRef;
    int _DEBUG_BATVAL = 0;
    PlayerHandType _PlayerHandType = PlayerHandType::LEFT_HAND;
    bool _isLOFT = false;
    Constants::TierType _BatsmanTier = Constants::TierType::COMMON;
    int _DEBUG_BOWLVAL = 0;
    /// Choose the bowler's action by type and hand.
    bool byBowlerType = true;
    BowlerType _BowlerType = BowlerType::FAST;
    PlayerHandType _BowlerHandType = PlayerHandType::LEFT_HAND;
    /// Use bowlerStyle unchanged.
    bool byBowlerStyle = false;
    const match::BowlerStyle* bowlerStyle = nullptr;
    /// Choose the action by player id.
    bool byBowlerID = false;
    std::string bowlerID;
    BowlingDeliverySide _BowlingDeliverySide = BowlingDeliverySide::OverTheWicket;
    Constants::TierType _BowlerTier = Constants::TierType::COMMON;
    BowlingLengthType _BowlingLengthType = BowlingLengthType::SHORT;
    float _SpinVal = 0;
    float _BowlSpeed = 0;
    bool IS_DEBUG_FORCE = false;
    float DEBUG_FORCE_Scalar = 0;
    FielderPreset _FielderPreset = FielderPreset::Balance_01;
    FielderPresetNew _FielderPresetNew = FielderPresetNew::Attack_01;
    int _DEBUG_TR = 0;
    ChallengeDifficulty _Difficulty = ChallengeDifficulty::Easy;
    float _ReqRR = 5;
    Constants::GameplayControlType tempControl = Constants::GameplayControlType::SWIPE;
    Constants::ControlModeType tempcameracontrol = Constants::ControlModeType::BOWLER;
    PitchType _PitchType = PitchType::DEAD;
    int _BatsmanBowlerDiff = 0;
    int _BatsmanBasePower = 50;
    int _BatsmanGroundPower = 5;
    int _BatsmanLoftPower = 20;
    int _BowlerPower = 50;
    float _ReqRunRate = 5;
    float _ShotAccracy = 20;
    float _PlayerTiming = 50;
};
