// The delivery from the release to the hand-off: one path sample per fixed step, the
// keeper's cue, the past-the-stumps event, and at the path's end the ball handed to its
// own integrator with the speed of the path's last segment.
#include "match/bowling/ball_follow_path.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_spin.h"
#include "match/bowling/delivery_peers.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/billboards.h"
#include "platform/render/renderer.h"

#include <algorithm>

namespace match {

namespace {
/// The ball is cued to the keeper once it is this far down the pitch (z, metres).
constexpr float kKeeperCueZ = 2.f;
/// Past this z the ball has gone by the striker's stumps.
constexpr float kPastTheStumpsZ = -8.5f;
/// Share of the delivery's speed that the nets' ball keeps after hitting the stumps.
constexpr float kNetsBowledSpeedShare = 0.25f;
} // namespace

BallFollowPath::OnFakeBallForceApply BallFollowPath::OnFakeBallForceApplyEvent;
mq::StaticEvent<> BallFollowPath::OnWideBall;
mq::StaticEvent<> BallFollowPath::OnNoBall;
// One flag shared by every instance. `fixedUpdate` moves the ball along its path only while this
// is true, and `shotPalyed`, `OnBodyHit`, `FakeShotPalyed` and `resetBowling` end the playback
// simply by clearing it.
bool BallFollowPath::isBowling = false;
mq::StaticEvent<FielderPresetNew> BallFollowPath::OnSetupFieldNew;
mq::StaticEvent<FielderPreset> BallFollowPath::OnSetupField;

namespace {
// Registering is a side effect of initialising this constant, which is never read. Being static,
// the flag outlives a single match, so it needs this hook to go back to false on a process reset.
[[maybe_unused]] const bool kResetRegistered = mq::onProcessReset([] { BallFollowPath::isBowling = false; });
} // namespace

// References that are already set are kept; only the empty ones are looked up on the ball's own
// object.
void BallFollowPath::onCreate() {
    mOrgScale = object().localScale();
    if (!mBallSpin) mBallSpin = object().getComponent<BallSpin>();
    if (!mKWBBallPhysics) mKWBBallPhysics = object().getComponent<KWBBallPhysics>();
    if (!_ballCollider) _ballCollider = object().getComponent<mq::SphereCollider>();
    if (!_ballRigidbody) _ballRigidbody = object().getComponent<mq::Rigidbody>();
    if (m_iPitchMarker && !mPitchMarkerHandler)
        mPitchMarkerHandler = m_iPitchMarker->getComponent<PitchMarkerHandler>();
}

void BallFollowPath::onStart() {
    // The ball's own body, made by its look when it was created: never one of its trails, which
    // turned on with the ball would draw a streak from where the ball was parked.
    if (!_ballRenderer) _ballRenderer = object().getComponentInChildren<mq::MeshRenderer>(true);
    if (!_StateController) _StateController = world().findComponent<StateController>();
    CacheAllPitchGridPoints();
    // The minimum comes from the last entry and the maximum from the first, so the holder list has
    // to run from the highest x to the lowest. Reordering it would swap the marker's limits.
    if (mPitchMarkerHandler && !mBowlingXDataHolder.empty())
        mPitchMarkerHandler->SetXMinMax(mBowlingXDataHolder.back()._EndXVal, mBowlingXDataHolder.front()._StartXVal);
    mAfterBallManualForceTrajoryList.clear();
    resetBowling(true);
}

// Puts the ball back into its parked state: held kinematic, with no speed left in either the
// rigidbody or the integrator. Pass false to leave it where it is. `mTravelBall` is not touched,
// because clearing `isBowling` is enough to stop the playback.
void BallFollowPath::resetBowling(bool resetPosition) {
    EnableAllTrail(false);
    // Without this, a ball still dropping off the pad would go on being handled by
    // `SettleOnGround` after the reset.
    mLooseOffBody = false;
    isGrounded = true;
    if (_ballCollider) _ballCollider->setTrigger(true);
    if (_ballRigidbody) {
        _ballRigidbody->setVelocity(mq::Vec3(0));
        _ballRigidbody->setAngularVelocity(mq::Vec3(0));
        _ballRigidbody->setKinematic(true);
        _ballRigidbody->setInterpolation(mq::Interpolation::None);
    }
    isBowling = false;
    if (resetPosition) object().setPosition(originalPosition);
    object().setRotation(mq::Quat(1, 0, 0, 0));
    if (mKWBBallPhysics) {
        mKWBBallPhysics->Velocity(mq::Vec3(0));
        mKWBBallPhysics->_IsKinematic = true;
    }
    DeliveryShot::get().reset();
}

// The order matters: `resetBowling` clears `isBowling` and moves the ball to its parking place, so
// it must run before `FireBall` places the ball at the release point and before the flag is
// raised.
void BallFollowPath::StartBowling() {
    SetBallParent(nullptr);
    BatsmanController::checkTiming = false;
    BatsmanController::IsBallHitCheck = false;
    if (normalTrail) normalTrail->setEnabled(false);
    resetBowling(true);
    if (_ballCollider) _ballCollider->setTrigger(true);
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(true);
        _ballRigidbody->setInterpolation(mq::Interpolation::None);
    }
    FireBall();
    isBowling = true;
}

// Prepares everything the playback reads: the spin, the path, the counters and the first
// prediction of the flight beyond the path. It does not start the playback, which also needs
// `isBowling`.
void BallFollowPath::FireBall() {
    mBallTrajoryList.clear();
    if (Constants::IS_BOWLING_MODE) {
        const BowlingMeters* meters = BowlingMeters::current();
        // When the player bowls, the old `_SpinVal` supplies only the side, by its sign, and
        // `_SpinInPer` supplies the amount. With a `_MaxVal` of 4 and a dial at 50, any positive
        // value becomes 2. A value of zero stays zero, and the red area of the dial removes the
        // spin altogether.
        const auto& spin = range(asset(), BowlerValueContainerParameter::SPIN);
        if (meters && meters->IsSpinMeterInredArea())
            _SpinVal = 0;
        else if (_SpinVal < 0)
            _SpinVal = mq::lerp(0.f, spin._MinVal, _SpinInPer / 100.f);
        else if (_SpinVal > 0)
            _SpinVal = mq::lerp(0.f, spin._MaxVal, _SpinInPer / 100.f);
    }
    // Must come after the spin is settled, since the final point depends on it, and before the
    // uses of `mActualSpeedVal` below.
    RecalculateDelivery();
    object().setPosition(mCurrReleasePos);
    mTravelBall = true;
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(true);
        _ballRigidbody->setUseGravity(false);
        _ballRigidbody->setInterpolation(mq::Interpolation::Interpolate);
    }
    _TimeCounter = 0;
    _BallTrajFrameCount = 0;
    if (_StateController && _StateController->_GameData)
        _StateController->_GameData->_CurrBallSpeed = asset().GetRealWorldSpeed(mActualSpeedVal);
    // Predicts the flight past the end of the path while the ball is still at the release, and
    // arms the past-the-stumps event for this ball.
    HandleManualForceLogic(false);
    ballTravelTotalTimerCounter = 0;
    mBallForceApply = false;
    mWicketKeeperBehindWicketEventCalled = false;
}

// Works out the end point first and then the speed, because the simulation needs both. Without a
// marker or a wicket object it falls back to `mDefaultPos` and to a wicket at z = -8.
void BallFollowPath::RecalculateDelivery() {
    mq::Vec3 pitch = m_iPitchMarker ? m_iPitchMarker->position() : mDefaultPos;
    mq::Vec3 wicket = _WicketPos ? _WicketPos->position() : mq::Vec3(0, 0, -8);
    mFinalPoint =
        GetFinalPoint(asset(), _BowlerType, pitch, mCurrReleasePos, GetBounceDip(), wicket, _SpeedInPer, _SpinVal);
    mActualSpeedVal = GetActualSpeed(_BowlerType, _SpeedInPer, asset());
    SetBallPhysicsSimulation(mActualSpeedVal, mCurrReleasePos, pitch, mFinalPoint);
}

// The two kinds of movement exclude each other. After a body hit `mTravelBall` is still true, but
// `isBowling` is false, so control falls through to the settling.
void BallFollowPath::fixedUpdate() {
    if (mTravelBall && isBowling)
        PlaybackStep();
    else if (mLooseOffBody)
        SettleOnGround();
}

void BallFollowPath::SettleOnGround() {
    // Off the pad the ball falls under gravity and nothing of the field's physics holds it up:
    // it comes to rest on the grass, at its own radius above the ground, before a step would
    // carry it under.
    if (!_ballRigidbody || _ballRigidbody->isKinematic()) {
        // A kinematic body has been taken over by something else, such as a reset, so the settling
        // gives up instead of moving it.
        mLooseOffBody = false;
        return;
    }
    const float rest = _ballCollider ? _ballCollider->radius() : 0.036f;
    mq::Vec3 at = object().position();
    // Looks one step ahead. With a radius of 0.036, a height of 0.05, a fall of 1 m/s and a step
    // of 0.02 s, the next height would be 0.03, so the ball is stopped now at 0.036.
    if (at.y + _ballRigidbody->velocity().y * mq::Clock::kFixedStep > rest) return;
    at.y = rest;
    object().setPosition(at);
    _ballRigidbody->setVelocity(mq::Vec3(0));
    _ballRigidbody->setAngularVelocity(mq::Vec3(0));
    _ballRigidbody->setKinematic(true);
    mLooseOffBody = false;
}

// Advances the delivery by one sample. The counter goes up before it is used, so the first step
// plays sample 1; sample 0 is the start of the path, where the ball already is.
void BallFollowPath::PlaybackStep() {
    const float step = mq::Clock::kFixedStep;
    ballTravelTotalTimerCounter += step;
    _TimeCounter += step;
    ++_BallTrajFrameCount;
    DeliveryStriker::get().checkShotTiming(_BallTrajFrameCount);
    if (!mTravelBall || !isBowling) return; // the bat met the ball in that check

    // Past the path's last sample (the batsman still about to hit it) the ball waits there.
    const int last = static_cast<int>(mBallTrajoryList.size()) - 1;
    // With 40 samples the index stops at 39, however many further steps pass.
    if (last >= 0)
        object().setPosition(mBallTrajoryList[static_cast<std::size_t>(std::min(_BallTrajFrameCount, last))]->pos);

    const float z = object().position().z;
    // z falls as the ball travels towards the striker, so the test stays true once it is met; the
    // flag keeps the cue to one per ball.
    if (!mWicketKeeperBehindWicketEventCalled && z < kKeeperCueZ) {
        mWicketKeeperBehindWicketEventCalled = true;
        DeliveryKeeper::get().behindTheWicket();
    }
    if (!mOnFakeBallForceApplyEventCalled && z < kPastTheStumpsZ) {
        // Set before the conditions below are tested, so they are judged once per ball, at the
        // crossing. A ball that fails them there raises no event later.
        mOnFakeBallForceApplyEventCalled = true;
        const FtueLessons* lessons = FtueLessons::inTutorialMode();
        const bool lessonPlays = !lessons || lessons->IsNormalBallFTUE() || lessons->IsBowlingFTUE();
        if (!OnFakeBallForceApplyEvent.empty() && Constants::CURR_GAME_MODE != GameMode::NetPractice && lessonPlays)
            OnFakeBallForceApplyEvent.raise(mAfterBallManualForceTrajoryList, nullptr, object(), _BowlerType,
                                            _TimeCounter, _StateController.get());
    }
    if (_TimeCounter >= ballTravelTotalTimer) HandOff();
}

// Ends the playback and gives the ball a speed along the last segment of its path. In the nets the
// rigidbody carries it on; in other modes the body stays kinematic and the integrator moves it.
void BallFollowPath::HandOff() {
    DeliveryStriker& striker = DeliveryStriker::get();
    if (BatsmanController::HANDLE_SWIPE && !Constants::IS_BOWLING_MODE) striker.playLeave();
    // Cleared before the early return, because this method can run on several steps in a row and
    // the leave must not be played again on each.
    BatsmanController::HANDLE_SWIPE = false;
    // Leaves `mTravelBall` and `_TimeCounter` as they are, so the ball waits on its last sample
    // and the hand-off is tried again next step.
    if (striker.isBallGoingToHitBat()) return;

    mTravelBall = false;
    _TimeCounter = 0;
    object().setPosition(mFinalPoint);
    const mq::Vec3 v = GetMaualForceVector(mBallTrajoryList, mActualSpeedVal * _FakeForceMultiplier);
    // Zeroes the velocity and makes the body dynamic, so it has to precede the mode-specific
    // settings below, which would otherwise be undone.
    FakeShotPalyed();
    if (DeliveryKeeper::get().isCollectingBall()) {
        mq::log::info("Wicket Keeper Is collecting Ball");
    } else {
        HandleManualForceLogic(true);
        DeliveryShot::get().keeperBallShoot(v);
        mq::log::info("Wicket Keeper Is Not collecting Ball");
    }
    EnableAllTrail(false);
    if (Constants::CURR_GAME_MODE != GameMode::NetPractice) {
        if (_ballRigidbody) {
            _ballRigidbody->setKinematic(true);
            _ballRigidbody->setInterpolation(mq::Interpolation::Interpolate);
            _ballRigidbody->setUseGravity(false);
        }
        if (_ballCollider) _ballCollider->setTrigger(false);
        if (mKWBBallPhysics) {
            mKWBBallPhysics->Velocity(v);
            mKWBBallPhysics->_IsKinematic = false;
        }
    } else if (_ballRigidbody) {
        _ballRigidbody->setUseGravity(true);
        _ballRigidbody->setKinematic(false);
        _ballRigidbody->addForce(v, mq::ForceMode::VelocityChange);
    }
    mBallForceApply = true;
}

void BallFollowPath::shotPalyed() {
    isBowling = false;
    if (_ballCollider) _ballCollider->setTrigger(false);
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(false);
        _ballRigidbody->setInterpolation(mq::Interpolation::Interpolate);
        _ballRigidbody->setVelocity(mq::Vec3(0));
    }
    DeliveryShot::get().markShot();
}

void BallFollowPath::OnBodyHit() {
    isBowling = false;
    if (_ballCollider) _ballCollider->setTrigger(false);
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(false);
        _ballRigidbody->setInterpolation(mq::Interpolation::None);
        _ballRigidbody->setUseGravity(true);
        // The pad takes the pace off the ball: it drops at the batsman's feet. Carrying the
        // pace of the path on, it would pass through the body to the stumps, and every
        // leg-before would be given as bowled.
        _ballRigidbody->setVelocity(mq::Vec3(0));
        _ballRigidbody->setAngularVelocity(mq::Vec3(0));
        mLooseOffBody = true;
    }
}

void BallFollowPath::FakeShotPalyed() {
    isBowling = false;
    if (_ballCollider) _ballCollider->setTrigger(false);
    if (_ballRigidbody) {
        _ballRigidbody->setKinematic(false);
        _ballRigidbody->setInterpolation(mq::Interpolation::None);
        _ballRigidbody->setVelocity(mq::Vec3(0));
    }
}

void BallFollowPath::ApplymanualForcefterBowleled() {
    const mq::Vec3 v = GetMaualForceVector(mBallTrajoryList, kNetsBowledSpeedShare * mActualSpeedVal);
    if (_ballRigidbody) {
        _ballRigidbody->setUseGravity(true);
        _ballRigidbody->setInterpolation(mq::Interpolation::Interpolate);
        _ballRigidbody->setKinematic(false);
        _ballRigidbody->addForce(v, mq::ForceMode::VelocityChange);
    }
    EnableAllTrail(false);
    if (_ballCollider) _ballCollider->setTrigger(false);
}

// Takes only the direction from the last two samples; their spacing does not affect the speed. The
// scalar is in km/h and the result in metres per second. A path with fewer than two samples has no
// direction and gives zero.
mq::Vec3 BallFollowPath::GetMaualForceVector(const TrajctoryList& traj_, float scalarForce_) const {
    if (traj_.size() < 2) return mq::Vec3(0);
    const mq::Vec3 d = traj_[traj_.size() - 1]->pos - traj_[traj_.size() - 2]->pos;
    return mq::normalized(d) * scalarForce_ * Constants::ONE_KMPERHOUR_METERPERSECOND;
}

// Both calls predict from the path's last sample. At release (false) that sample's own time is
// passed, so for a path ending at 0.9 s the start is 0.9; at the hand-off (true) it is 0.
void BallFollowPath::HandleManualForceLogic(bool isOrgForce_) {
    if (!mKWBBallPhysics || mBallTrajoryList.empty()) return;
    KWBBallPhysics& physics = *mKWBBallPhysics;
    physics._OrgDrag = physics._Drag;
    const mq::Vec3 v = GetMaualForceVector(mBallTrajoryList, mActualSpeedVal * _FakeForceMultiplier);
    const TrajctoryContainer& start = *mBallTrajoryList.back();
    if (isOrgForce_) {
        physics.GetBallTeajctory(start.pos, v, 0);
    } else {
        mOnFakeBallForceApplyEventCalled = false;
        physics.GetBallTeajctory(start.pos, v, start.time);
    }
    mAfterBallManualForceTrajoryList = physics._MainShotTrajctoryContainer;
    DeliveryShot::get().publishPrediction(mAfterBallManualForceTrajoryList);
}

// Reads the counter that `HandOff` does not reset, so the figure holds after the path ends. 0.3 s
// of a 0.6 s path gives 50, and waiting on the last sample never exceeds 100.
float BallFollowPath::GetCurrentPercTime() const {
    if (ballTravelTotalTimer <= 0) return 0;
    return std::clamp(ballTravelTotalTimerCounter / ballTravelTotalTimer * 100.f, 0.f, 100.f);
}

float BallFollowPath::GetTimeForBalltoReach(int i) const {
    return GetTotalTimeForBalltoReach(mq::Vec3(0), i) - ballTravelTotalTimerCounter;
}

float BallFollowPath::GetTotalTimeForBalltoReach(const mq::Vec3&, int i) const {
    if (mBallTrajoryList.empty()) return 0;
    const int index = std::clamp(i, 0, static_cast<int>(mBallTrajoryList.size()) - 1);
    return mBallTrajoryList[static_cast<std::size_t>(index)]->time;
}

// Returns the first sample strictly past the bat, not the closest one: for z values 1, 0, -1 and a
// bat at -0.5 the answer is 2. An answer of 0 can also mean that no sample gets past the bat.
int BallFollowPath::GetBatNearestZpos(const mq::Vec3& batPos) const {
    for (std::size_t i = 0; i < mBallTrajoryList.size(); ++i)
        if (mBallTrajoryList[i]->pos.z < batPos.z) return static_cast<int>(i);
    mq::log::warn("GetBatNearestZpos Null Refernce");
    return 0;
}

// Measures by position along z, not by time. From a release at z = 9 to stumps at -8, a ball at
// 0.5 has covered 8.5 of 17 metres, which is 50.
float BallFollowPath::GetPitchTravelPerc() const {
    const float bowlerEnd = mCurrReleasePos.z;
    const float strikerEnd = _WicketPos ? _WicketPos->position().z : -8.f;
    return mq::inverseLerp(bowlerEnd, strikerEnd, object().position().z) * 100.f;
}

} // namespace match
