// The delivery ball in the match flow: its answers to the sub-state changes (parked,
// in the hand, spinning, trailing), the pitch marker's visibility by difficulty, the
// wide and no-ball flags, the computer's delivery and field, the user's drags, and the
// over's ball-tracking records.
#include "match/bowling/ball_follow_path.h"

#include "foundation/constants.h"
#include "match/bowling/ball_spin.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/delivery_peers.h"
#include "match/bowling/delivery_triggers.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/billboards.h"
#include "platform/render/renderer.h"

#include <algorithm>

namespace match {

namespace {
/// The marker shows at this share of the bowler's release time on medium difficulty.
constexpr float kMediumMarkerShare = 0.75f;
/// Overs that the computer's no-ball chance is read for outside an exhibition.
constexpr int kDefaultNoBallOvers = 10;

bool userBowls() { return StateController::IsUserBowling(); }
} // namespace

// Passes on the previous state as well, because leaving a replay has to be handled whichever state
// follows.
void BallFollowPath::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState curr) { OnSubStateChanged(prev, curr); });
}

void BallFollowPath::OnSubStateChanged(SubState prev, SubState curr) {
    // Runs before the switch, so the ball is parked first and the new state may then take it into
    // the hand.
    if (prev == SubState::GameDecision_Replay) ResetToOriginalPos();
    UpdatePitchMarkerVisibility(curr);
    switch (curr) {
    case SubState::PREGAME_ShowOpeningBowlerCardUI:
    case SubState::INGAME_TAPTOCONTINUE:
    case SubState::GameDecision_ShowBowlerCard:
        if (mBallSpin) mBallSpin->setEnabled(false);
        mWicketKeeperBehindWicketEventCalled = false;
        ResetToOriginalPos();
        // The over's records start empty whatever the last over recorded (a resumed
        // match or simulated balls may have left it short or long).
        if (curr == SubState::INGAME_TAPTOCONTINUE && _StateController && _StateController->_GameData &&
            _StateController->_GameData->isOverFirstBall)
            InitHawkEyeList();
        // The ball is parked at once but reaches the hand later, since the task waits for a fixed
        // step before it attaches it.
        run(HoldInHand(curr));
        break;
    case SubState::INGAME_SetSpin:
        // The user has placed his marker by now, so its column is read from where it stands. The
        // computer's column was set together with its delivery.
        if (userBowls()) SetXGridIndex();
        break;
    case SubState::INGAME_StartBowling:
        // The wide flag is held both here and in the match facts, and the two must be cleared
        // together. mAiNoBall is left alone, because it holds a draw that waits for
        // INGAME_ThrowBall.
        mIsBallWide = false;
        if (_StateController && _StateController->_GameData) _StateController->_GameData->IsNoBall = false;
        if (_StateController && _StateController->_EventsHandler)
            _StateController->_EventsHandler->facts.isBallWide = false;
        break;
    case SubState::INGAME_ThrowBall: {
        if (mBallSpin) mBallSpin->setEnabled(true);
        ActivateNormalTrail();
        Gamedata* g = _StateController ? _StateController->_GameData.get() : nullptr;
        const BowlingMeters* meters = BowlingMeters::current();
        // The user bowls a no-ball when his speed meter ended in the red.
        const bool userNoBall =
            userBowls() && meters && meters->GetSpinMeterResult(UiMeterType::Speed) == SpinMeterResult::RED;
        // The computer's no-ball was drawn with its delivery and counts from the release.
        const bool aiNoBall = !userBowls() && mAiNoBall;
        if (g && (userNoBall || aiNoBall)) {
            // Set before the event is raised, so that listeners already find the flag true.
            g->IsNoBall = true;
            mq::log::info("No Ball");
            OnNoBall.raise();
        }
        // Cleared whoever bowls and whether or not it was applied, so that a draw cannot carry
        // over to a later ball.
        mAiNoBall = false;
        break;
    }
    case SubState::INGAME_OnShoot:
        mTravelBall = false;
        if (Constants::IS_LOFTED_SHOT) {
            // All trails go off first; done after the next step, this would switch the lofted
            // trail off again.
            EnableAllTrail(false);
            if (loftedShotTrail) loftedShotTrail->setEnabled(true);
        } else {
            EnableAllTrail(false);
        }
        break;
    case SubState::INGAME_SetBallResult:
        EnableAllTrail(false);
        if (mBallSpin) mBallSpin->setEnabled(false);
        // Detached before it is parked, so that the ball no longer moves with the hand.
        SetBallParent(nullptr);
        ResetToOriginalPos();
        break;
    case SubState::Ingame_BeforNextdelivery:
    case SubState::GameDecision_Replay:
    case SubState::INGAME_DRS:
    case SubState::GameDecision_TROPHY:
        // The ball stays where it is here: without gravity and kinematic, physics does not move
        // it. After a replay it is parked when that state is left.
        if (mBallSpin) mBallSpin->setEnabled(false);
        SetBallParent(nullptr);
        if (_ballRigidbody) {
            _ballRigidbody->setUseGravity(false);
            _ballRigidbody->setKinematic(true);
            _ballRigidbody->setInterpolation(mq::Interpolation::None);
        }
        EnableAllTrail(false);
        break;
    default:
        break;
    }
}

// Without a bowler controller or a holder the ball is made visible and still, but keeps its place
// and parent. curr is passed by value, so the choice of hand below rests on the state that started
// the task even if the match has moved on.
mq::Task BallFollowPath::HoldInHand(SubState curr) {
    co_await mq::fixedStep();
    if (_ballRenderer) _ballRenderer->setEnabled(true);
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(true);
        _ballRigidbody->setInterpolation(mq::Interpolation::None);
        _ballRigidbody->setVelocity(mq::Vec3(0));
    }
    if (!_BowlerController) co_return;
    mq::Object* holder = _BowlerController->HandBallHolder();
    // The bowler card screens use the left hand. If the chosen holder is null the right hand
    // serves instead.
    if (curr == SubState::GameDecision_ShowBowlerCard || curr == SubState::PREGAME_ShowOpeningBowlerCardUI)
        holder = _BowlerController->LeftHandBallHolder();
    if (!holder) holder = _BowlerController->RightHandBallHolder();
    if (!holder) co_return;
    SetBallParent(holder);
    // Must follow the change of parent, as the zero is measured from the new holder and puts the
    // ball at its origin.
    object().setLocalPosition(mq::Vec3(0));
}

// When the user bowls, the marker shows from INGAME_SetPitch until the stroke, miss, wicket or
// result. When the computer bowls, INGAME_StartBowling decides by difficulty whether the batting
// user sees where the ball will pitch.
void BallFollowPath::UpdatePitchMarkerVisibility(SubState curr) {
    if (!mPitchMarkerHandler) return;
    PitchMarkerHandler& marker = *mPitchMarkerHandler;
    if (curr == SubState::INGAME_DRS) {
        marker.EnableRender(false);
        return;
    }
    if (curr == SubState::Init && _StateController && _StateController->CurrentState() &&
        _StateController->CurrentState()->_MyStateName == IngameState::PreGame)
        marker.EnableRender(false);
    const bool hiddenAfterRelease = curr == SubState::INGAME_OnShoot || curr == SubState::INGAME_OUT ||
                                    curr == SubState::INGAME_MISS || curr == SubState::INGAME_SetBallResult;
    if (userBowls()) {
        if (curr == SubState::INGAME_SetPitch) marker.EnableRender(true);
        if (hiddenAfterRelease) marker.EnableRender(false);
        // Puts the user's marker back before each new ball; the computer's is placed with its
        // delivery instead.
        if (curr == SubState::INGAME_TAPTOCONTINUE) ResetPitchMarker();
        return;
    }
    if (hiddenAfterRelease) marker.EnableRender(false);
    if (curr != SubState::INGAME_StartBowling) return;
    const int difficulty = _StateController ? _StateController->GetCurrentDifficulty() : 0;
    switch (static_cast<ChallengeDifficulty>(difficulty)) {
    case ChallengeDifficulty::Easy:
        marker.EnableRender(true);
        break;
    // The marker appears late in the run-up: with a release at 2 s it shows after 1.5 s, leaving
    // 0.5 s before the ball is let go.
    case ChallengeDifficulty::Medium: {
        const float release = _BowlerController ? _BowlerController->GetCurrentBowlingAnimationTime()
                                                : BowlerController::kDefaultReleaseSeconds;
        run(ShowMarkerAfterDelay(kMediumMarkerShare * release));
        break;
    }
    // Any other difficulty gives no aim at all, and hides a marker left showing.
    default:
        marker.EnableRender(false);
        break;
    }
}

mq::Task BallFollowPath::ShowMarkerAfterDelay(float seconds) {
    mq::log::debug("PitchmarkerCoroutine_MediumDifficulty");
    co_await mq::seconds(seconds);
    // Tested again after the wait, since the handler may have gone in the meantime.
    if (mPitchMarkerHandler) mPitchMarkerHandler->EnableRender(true);
    // The tutorial's first joystick ball stops here to show the aim.
    if (FtueLessons* lessons = FtueLessons::inTutorialMode(); lessons && lessons->IsJoyStickModeFirstBallFTUE()) {
        mq::log::debug("PitchmarkerCoroutine_MediumDifficulty True");
        // Comes after the marker is shown, so the lesson's step finds the aim already on the
        // pitch.
        lessons->UpdateActionCounter();
    }
}

// A straight ball at half the style's speed range. The stored path is not rebuilt here, and
// _SpinInPer keeps its value until SetFinalSpinValInPer.
void BallFollowPath::SetDefaultSpinVal() {
    _SpinVal = 0;
    _SpeedInPer = 50;
}

// Both inputs are changes added to the current values: degrees of turn sideways, percent of speed
// up or down. A speed of 95 with 10 added stops at 100. The path is rebuilt on every call, so that
// it matches the new inputs.
void BallFollowPath::OnSpinValChanged(float horInput_, float verInput_) {
    _SpinVal += horInput_;
    _SpeedInPer = std::clamp(_SpeedInPer + verInput_, 0.f, 100.f);
    const auto& spin = range(asset(), BowlerValueContainerParameter::SPIN);
    // Limits the turn to what the style can do on this pitch. std::clamp requires _MinVal to be no
    // greater than _MaxVal.
    _SpinVal = std::clamp(_SpinVal, spin._MinVal, spin._MaxVal);
    RecalculateDelivery();
}

// Turns the signed turn into a strength without sign, measuring each direction against its own
// limit because the range need not be symmetric. With a range of -4 to 8, a turn of -2 gives 50
// and a turn of 2 gives 25.
void BallFollowPath::SetFinalSpinValInPer() {
    const auto& spin = range(asset(), BowlerValueContainerParameter::SPIN);
    if (_SpinVal < 0)
        _SpinInPer = mq::inverseLerp(0.f, spin._MinVal, _SpinVal) * 100.f;
    else if (_SpinVal > 0)
        _SpinInPer = mq::inverseLerp(0.f, spin._MaxVal, _SpinVal) * 100.f;
    else
        _SpinInPer = 0;
}

void BallFollowPath::OnWideBallColliderHit() {
    // A ball that is going to meet the bat is not called wide, so nothing is recorded for it.
    if (DeliveryStriker::get().isBallGoingToHitBat()) return;
    if (mIsBallWide) return; // both wide lines, or the shot and the ball, may report it
    // Set before the event is raised: a listener that leads back here stops at the test above, and
    // the wide is announced once for the ball.
    mIsBallWide = true;
    if (_StateController && _StateController->_EventsHandler) _StateController->_EventsHandler->facts.isBallWide = true;
    mq::log::info("Wide Ball");
    OnWideBall.raise();
}

// A forecast from the stored path: it fills IsBallGoingToWide_hit but leaves mIsBallWide alone.
// The hit is emptied first, so after a false answer it holds nothing.
bool BallFollowPath::IsBallGoingToWide() {
    IsBallGoingToWide_hit.reset();
    // Signed on purpose, because n - 2 below goes negative for an empty path and would wrap round
    // if unsigned.
    const int n = static_cast<int>(mBallTrajoryList.size());
    // A mask of zero means that none was set, and then every layer is searched.
    const mq::LayerMask mask = _WideLayerMask ? _WideLayerMask : mq::kAllLayers;
    // Leaves out the first and last segments. With 10 samples it tests 1-2 up to 7-8, and a path
    // of fewer than 4 samples has no segment to test.
    for (int i = 1; i + 1 <= n - 2; ++i) {
        const mq::Vec3 a = mBallTrajoryList[static_cast<std::size_t>(i)]->pos;
        const mq::Vec3 b = mBallTrajoryList[static_cast<std::size_t>(i + 1)]->pos;
        const float length = mq::distance(a, b);
        // Two samples at one point give no direction, and the division below would be by zero.
        if (length <= 0) continue;
        // Every collider the segment crosses, so that a wide line behind another collider still counts.
        for (const auto& hit :
             mq::Physics::raycastAll(mq::Ray{a, (b - a) / length}, length, mask, mq::QueryTriggers::Collide))
            if (hit.collider && IsWideLine(hit.collider->object())) {
                IsBallGoingToWide_hit = hit;
                return true;
            }
    }
    return false;
}

bool BallFollowPath::IsWideLine(const mq::Object& o) {
    // The trigger's kind decides whenever the component is present, even if the name says
    // otherwise. Names serve for objects without one.
    if (const auto* t = o.getComponent<DeliveryTrigger>()) return t->kind == DeliveryTriggerKind::Wide;
    return o.name() == "WIDE_OFF_SIDE" || o.name() == "WIDE_LEG_SIDE";
}

// Tells whether the ball counts as a legal delivery. A no-ball does not; a wide does not either,
// unless the striker played a shot at it.
bool BallFollowPath::IsValideDelivery() const {
    const Gamedata* g = _StateController ? _StateController->_GameData.get() : nullptr;
    if (g && g->IsNoBall) return false;
    return !(mIsBallWide && !DeliveryStriker::get().isShotPlayed());
}

void BallFollowPath::SetAIBowlDeliveryForMatch() {
    if (!_StateController || !_StateController->_GameData) {
        mq::log::warn("SetAIBowlDeliveryForMatch: no match");
        return;
    }
    const auto bowler = _StateController->GetCurrentBowlerCard();
    const auto batsman = _StateController->GetCurrentBatsmanCard();
    // Without a bowler's card the current style stands in, and the rating is 0.
    const BowlerType type = bowler ? static_cast<BowlerType>(bowler->bowlertype) : _BowlerType;
    const int rating = bowler ? bowler->bowling : 0;
    const PlayerHandType hand =
        batsman && batsman->bathand == 0 ? PlayerHandType::LEFT_HAND : PlayerHandType::RIGHT_HAND;
    const BowlingDeliverySide side =
        _BowlerController ? _BowlerController->CurrBowlingDeliverySide() : BowlingDeliverySide::OverTheWicket;
    // The style may serve a type other than the card's (a style chosen by card id);
    // the ball bowls as its style, which InitBowler has already given it.
    const BowlerType styleType = _BowlerType;
    SetAIBowlDelivery(styleType == type ? type : styleType, rating, hand, side);
    // Has to follow the delivery, because the field is chosen from the column and length just
    // drawn.
    if (Constants::CURR_GAME_MODE != GameMode::NetPractice) SetFielding();

    const bool practice =
        Constants::CURR_GAME_MODE == GameMode::NetPractice || Constants::CURR_GAME_MODE == GameMode::FTUE;
    const Gamedata& g = *_StateController->_GameData;
    // An exhibition with challenge data passes its own length, for example 5 overs; every other
    // case passes 10.
    const int overs = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && g.exhibitionChallengeData
                          ? g.exhibitionChallengeData->totalOvers
                          : kDefaultNoBallOvers;
    // In practice modes the test stops early and no number is drawn. The assignment also replaces
    // any earlier draw, and the result waits for the release.
    mAiNoBall = !practice && asset().IsAI_NoBALL(static_cast<float>(rating), overs, world().random());
}

// Chooses how attacking the field is, then a preset that suits the column, the length and the
// bowler's type. Modes without a rule below, such as the tutorial, keep the defensive setting.
void BallFollowPath::SetFielding() {
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice || !_StateController || !_StateController->_GameData) return;
    const StateController& match = *_StateController;
    const Gamedata& g = *match._GameData;
    const auto bowler = match.GetCurrentBowlerCard();
    // Takes the type on the bowler's card, which may differ from the style in _BowlerType. The
    // tutorial, or a missing card, counts as fast.
    const BowlerType type = Constants::CURR_GAME_MODE == GameMode::FTUE || !bowler
                                ? BowlerType::FAST
                                : static_cast<BowlerType>(bowler->bowlertype);
    const bool grid = match._UseNewGridBatting;
    const auto& a = asset();
    FieldingType fielding = FieldingType::Defensive;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // These modes follow the required run rate in either innings, and just with the grid presets;
    // with the older set they stay defensive.
    if ((mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE) && grid) {
        fielding = a.GetFieldingAggressionType(g.GetRequiredRunRunRate());
    } else if (mode == GameMode::EXHIBITION_MATCH) {
        const int overs = g.exhibitionChallengeData ? g.exhibitionChallengeData->totalOvers : g.TOTAL_OVERS;
        const int ball = match._EventsHandler ? match._EventsHandler->GetCurrentBall() : 0;
        // The power play overrides the run rate: attacking with the grid presets, balanced with
        // the older ones.
        if (a.IsPowerPlayOn(overs, ball)) {
            fielding = grid ? FieldingType::Attacking : FieldingType::Balance;
        } else {
            // A side batting first has no target, so its current run rate stands in for the
            // required one. INNING_INDEX 0 is the first innings.
            const float rate = Constants::INNING_INDEX != 0 ? g.GetRequiredRunRunRate() : g.GetCurrentRunRate(true);
            mq::log::debug("GetFirstinnngreqRateRunRunRate reqRunRate is {}", rate);
            fielding = grid ? a.GetFieldingAggressionType(rate) : FieldingType::Defensive;
        }
    }
    if (grid) {
        // Stored before the event is raised, so that a listener reading the member finds the new
        // field. With the older presets it keeps its last value.
        mCurrNewFielderPreset =
            a.GetFielderPresetNew(mCurrXGridIndex, fielding, type, mCurrBowlingLengthType, world().random());
        OnSetupFieldNew.raise(mCurrNewFielderPreset);
    } else
        OnSetupField.raise(
            a.GetFielderPreset(mCurrXGridIndex, fielding, type, mCurrBowlingLengthType, world().random()));
}

// Turning on picks the lofted or the normal trail by the stroke and ends both bowling trails; the
// stroke trail not picked stays as it was. Turning off clears and stops all four.
void BallFollowPath::TrailActivation(bool value) {
    if (!value) {
        EnableAllTrail(false);
        return;
    }
    if (Constants::IS_LOFTED_SHOT) {
        if (loftedShotTrail) loftedShotTrail->setEnabled(true);
    } else if (normalTrail) {
        normalTrail->setEnabled(true);
    }
    if (bowlingTrail) bowlingTrail->setEnabled(false);
    if (bowlingTrailFast) bowlingTrailFast->setEnabled(false);
}

void BallFollowPath::ActivateNormalTrail() {
    const float speed = _StateController && _StateController->_GameData ? _StateController->_GameData->BowlingSpeed : 0;
    auto& trail = speed < _RedTrailBallSpeed ? bowlingTrail : bowlingTrailFast;
    if (!trail) return;
    // Drops points left from an earlier ball, which would otherwise draw a streak from the old
    // place to the new one.
    trail->clear();
    trail->setEnabled(true);
}

void BallFollowPath::EnableAllTrail(bool enable) {
    for (auto* t : {&normalTrail, &loftedShotTrail, &bowlingTrail, &bowlingTrailFast})
        if (*t) {
            // Cleared on the way off, so that old points do not come back when the trail is next
            // enabled.
            if (!enable) (*t)->clear();
            (*t)->setEnabled(enable);
        }
}

// The local scale is restored after every change of parent, so the ball has the same one in the
// hand and in the open. A caller that attaches it sets the local position itself, as HoldInHand
// does.
void BallFollowPath::SetBallParent(mq::Object* parent) {
    object().setParent(parent, parent == nullptr);
    object().setLocalScale(mOrgScale);
}

// Moves the ball and nothing else: its parent, body and trails stay as they are, so callers deal
// with those themselves.
void BallFollowPath::ResetToOriginalPos() { object().setPosition(originalPosition); }

void BallFollowPath::UpdateHawkEyeBallList(GameEvents event) {
    if (_StateController && _StateController->IsExtraCutSceneCondition()) return;
    mq::log::debug("Cutscene Event: {}", mq::enumName(event));
    // Wides are left out so that they do not use up one of the six records that IsShowHawkEye asks
    // for: an over with one wide and six other balls still ends with six.
    if (event == GameEvents::WIDE) return;
    HawkEyeDeliveryConatianer record;
    record._MyGameEvent = event;
    record._TrajctoryContainerList.reserve(mBallTrajoryList.size());
    // Positions and times are copied out because the next delivery replaces mBallTrajoryList.
    for (const auto& s : mBallTrajoryList) record._TrajctoryContainerList.emplace_back(s->pos, s->time);
    _HawkEyeDeliveryConatianerList.push_back(std::move(record));
}

void BallFollowPath::describe(mq::Fields& f) {
    f("mCurrReleasePos", mCurrReleasePos);
    f("_BowlerType", _BowlerType);
    f("bowlerType", bowlerType);
    f("_SpeedInPer", _SpeedInPer);
    f("_SpinVal", _SpinVal);
    f("_SpinInPer", _SpinInPer);
    f("fPELoss", fPELoss);
    f("m_iPitchMarker", m_iPitchMarker);
    f("_WicketPos", _WicketPos);
    f("_PitchStartXPos", _PitchStartXPos);
    f("_PitchEndXPos", _PitchEndXPos);
    f("_StateController", _StateController);
    f("_BowlerController", _BowlerController);
    f("_FakeForceMultiplier", _FakeForceMultiplier);
    f("_RedTrailBallSpeed", _RedTrailBallSpeed);
    f("normalTrail", normalTrail);
    f("loftedShotTrail", loftedShotTrail);
    f("bowlingTrail", bowlingTrail);
    f("bowlingTrailFast", bowlingTrailFast);
    f("originalPosition", originalPosition);
    // Registers the call by name, so that it can be reached without a direct reference to the
    // method. Repeated calls for one ball do no harm, as the wide flag stops them.
    f.operation("OnWideBallColliderHit", [this] { OnWideBallColliderHit(); });
}

} // namespace match
