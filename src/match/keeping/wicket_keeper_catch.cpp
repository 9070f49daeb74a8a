// The keeper's decisions about the ball: where and how he takes it, the walking catch
// and the dive, what a ball in his gloves comes to, throws at his end and stumpings.

#include "foundation/constants.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/keeper_links.h"
#include "match/keeping/wicket_keeper_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

/// Metres: a path sample this near his depth is where he takes the ball.
constexpr float kPickDepthWindow = 0.5f;
/// The body target's height stays within this of the ground.
constexpr float kBodyHeightLimit = 0.1f;
/// Degrees: a hit ball further than this from his direction is never his.
constexpr float kKeeperCone = 20;
/// Seconds the ball stays in his gloves before the ball is settled.
constexpr float kBallInGloveSeconds = 2;
/// Metres from the wrist at which a thrown ball counts as near.
constexpr float kNearThrow = 5;
/// A throw's flight time is worked out from its launch alone, and the ball flies by physics
/// steps: it comes to his glove a few frames before or after the time. Within this many
/// seconds of the time he takes it as it reaches his glove (this near, in metres), or as it
/// passes its nearest within a metre; this long after the time at the latest.
constexpr float kInGlove = 0.45f, kPassing = 1, kThrowGrace = 0.2f;
constexpr float kLookAtBowlerSpeed = 90;

} // namespace

std::optional<match::TrajctoryContainer> WicketKeeperScript::GetNearestZPoint(const match::TrajctoryList& traj,
                                                                              const match::TrajctoryList& afterBounce) {
    float z = object().position().z;
    mPickPointTrajIndex = -1;
    for (std::size_t i = 0; i < traj.size(); ++i) {
        if (traj[i] && std::fabs(z - traj[i]->pos.z) < kPickDepthWindow) {
            mPickPointTrajIndex = static_cast<int>(i);
            return *traj[i];
        }
    }
    for (const auto& s : afterBounce)
        if (s && std::fabs(z - s->pos.z) < kPickDepthWindow) return *s;
    return std::nullopt;
}

WKcatchTypeContainer* WicketKeeperScript::GetPlaybaleYCatchAniamtion(const match::TrajctoryContainer& pick) const {
    for (const auto& row : _WKcatchTypeContainerList) {
        if (!row || row->_WKCatchType == WKCatchType::LEFTDIVE || row->_WKCatchType == WKCatchType::RIGHTDIVE) continue;
        if (row->_MinY <= pick.pos.y && pick.pos.y <= row->_MaxY) return row.get();
    }
    return nullptr;
}

mq::Quat WicketKeeperScript::PickFrame(const mq::Vec3& pick) {
    mq::Vec3 toOrigin = -pick;
    toOrigin.y = 0;
    return mq::lookRotation(toOrigin);
}

mq::Vec3 WicketKeeperScript::GetFinalRelativeVector(const WKcatchTypeContainer& row, const mq::Vec3& pick) const {
    return pick + PickFrame(pick) * (-row.LocalPosition());
}

WKConditionBowlerContainer* WicketKeeperScript::reachRow(BowlerType type) const {
    for (const auto& row : _WKConditionBowlerContainerList)
        if (row && row->_BowlerType == type) return row.get();
    return nullptr;
}

WKcatchTypeContainer* WicketKeeperScript::firstRow(WKCatchType type) const {
    for (const auto& row : _WKcatchTypeContainerList)
        if (row && row->_WKCatchType == type) return row.get();
    return nullptr;
}

bool WicketKeeperScript::PlanCatch(const match::TrajctoryList& traj, const match::TrajctoryList& afterBounce) {
    auto pick = GetNearestZPoint(traj, afterBounce);
    if (!pick) {
        // The path never comes to his depth: nothing to take.
        mCurrWKcatchTypeContainer.reset();
        mq::log::debug("No path sample near the keeper");
        return false;
    }
    mCurrPickPoint = *pick;
    WKcatchTypeContainer* row = GetPlaybaleYCatchAniamtion(mCurrPickPoint);
    if (!row) {
        mq::log::debug("Too High CantCollect");
        return false;
    }
    mCurrPlayerRootTargetPos = GetFinalRelativeVector(*row, mCurrPickPoint.pos);
    float clampedHeight = mq::clamp(mCurrPlayerRootTargetPos.y, -kBodyHeightLimit, kBodyHeightLimit);
    mCurrPlayerRootTargetPos.y = clampedHeight;
    float t = mCurrPickPoint.time - mTimeCounter;
    if (IsPointCollectable(*row, t)) return true;
    if (IsGoinToDive(clampedHeight, t)) return true;
    mCurrWKcatchTypeContainer.reset();
    mq::log::debug("Cant Collect To Long");
    return false;
}

bool WicketKeeperScript::IsPointCollectable(WKcatchTypeContainer& row, float t) {
    WKConditionBowlerContainer* reach = reachRow(mCurrBowlerType);
    if (!reach) return false;
    if (std::fabs(object().position().x - mCurrPickPoint.pos.x) > reach->_MaxNormalXCollect) return false;
    if (t <= 0) return false;
    float h = t / 2;
    mCOLLECT_CATCH_TimeForWalk = h;
    mCOLLECT_CATCH_TimeForAnimation = t;
    mAnimSpeed = row.ClipDuration() * row._AnimationPickPointTimeInPer / h;
    mMoveSpeed = mq::distance(object().position(), mCurrPlayerRootTargetPos) / h;
    mCurrWKcatchTypeContainer = &row;
    mq::log::debug("Catch It");
    SetWkState(WKState::COLLECT_CATCH);
    return true;
}

bool WicketKeeperScript::IsGoinToDive(float clampedHeight, float t) {
    bool right = mCurrPickPoint.pos.x > object().position().x;
    WKcatchTypeContainer* dive = firstRow(right ? WKCatchType::RIGHTDIVE : WKCatchType::LEFTDIVE);
    WKConditionBowlerContainer* reach = reachRow(mCurrBowlerType);
    if (!dive || !reach || t <= 0) return false;
    mq::Vec3 target = GetFinalRelativeVector(*dive, mCurrPickPoint.pos);
    target.y = clampedHeight;
    float p = dive->ClipDuration() * dive->_AnimationPickPointTimeInPer;
    float lead = t < p ? t : p;
    float speed = t < p ? p / t : 1.f;
    bool reachable = std::fabs(object().position().x - mCurrPickPoint.pos.x) <= reach->_MaxDiveXCollect &&
                     dive->_MinY <= mCurrPickPoint.pos.y && mCurrPickPoint.pos.y <= dive->_MaxY;
    if (!reachable) return false;
    mCurrPlayerRootTargetPos = target;
    mCurrWKcatchTypeContainer = dive;
    mCurrAnimationTimeForBall = lead;
    mAnimSpeed = speed;
    mMoveSpeed = mq::distance(object().position(), target) / (lead / 2);
    mAnimationPlayed = false;
    SetWkState(WKState::GOING_TO_DIVE);
    return true;
}

void WicketKeeperScript::OnBallForceAply(const match::TrajctoryList& traj, const match::TrajctoryList& AfterBouncetraj,
                                         mq::Object* ball, BowlerType bowlerType, float currDuration,
                                         StateController* controller) {
    mCurrWKcatchTypeContainer.reset();
    if (keeper_links::batGoingToHit(world())) {
        StopWK();
        return;
    }
    // From here on the delivery is one the bat did not hit.
    mDeliveryPassedBat = true;
    if (controller) mStateController = controller;
    mCurrBowlerType = bowlerType;
    mBallObject = ball;
    mTimeCounter = currDuration;
    mAnimationPlayed = false;
    mBallCollected = false;
    PlanCatch(traj, AfterBouncetraj);
}

void WicketKeeperScript::CbCricketShots_OnBallShootEvent(const mq::Vec3& forceVector, const mq::Vec3& shootPos,
                                                         float /*force*/, const match::TrajctoryList& traj,
                                                         float /*tr*/) {
    mCurrWKcatchTypeContainer.reset();
    // The same announcement carries on a delivery that went past the bat: that is no hit.
    mIsBatHit = !mDeliveryPassedBat;
    mShotPath = traj;
    mq::Vec3 toKeeper = object().position() - shootPos;
    toKeeper.y = 0;
    mq::Vec3 launch(forceVector.x, 0, forceVector.z);
    float angle = mq::angle(toKeeper, launch);
    mq::log::debug("Wicket Keeper Angle {}", angle);
    if (angle < kKeeperCone) {
        if (mq::Object* ball = keeper_links::matchBall(world())) mBallObject = ball;
        mTimeCounter = 0;
        mAnimationPlayed = false;
        mBallCollected = false;
        PlanCatch(traj, {});
    }
    if (mStateController) mStateController->_IsWkCheckDone = true;
}

void WicketKeeperScript::Delgate_COLLECT_CATCH() {
    float dt = world().clock().deltaTime();
    mCatchTimeCounter += dt;
    if (mAnimationPlayed && !mBallCollected && mCatchTimeCounter > mCOLLECT_CATCH_TimeForAnimation) OnBallCollected();
    if (mIsWalking && !mAnimationPlayed) {
        if (mCatchTimeCounter < mCOLLECT_CATCH_TimeForWalk) {
            object().setPosition(mq::moveTowards(object().position(), mCurrPlayerRootTargetPos, mMoveSpeed * dt));
            return;
        }
    }
    if (mAnimationPlayed) return;
    if (mAnim) mAnim->setSpeed(mAnimSpeed);
    mIsWalking = false;
    mAnimationPlayed = true;
    object().setPosition(mCurrPlayerRootTargetPos);
    if (mAnim && mCurrWKcatchTypeContainer) mAnim->play(mCurrWKcatchTypeContainer->_AnimationStateName);
}

void WicketKeeperScript::Delgate_GOING_TO_DIVE() {
    // The dive's clocks run on the frame time, so that it does not depend on the frame rate.
    float dt = world().clock().deltaTime();
    mTimeCounter += dt;
    if (mAnimationPlayed) {
        if (mBallCollected) return;
        mCatchTimeCounter += dt;
        object().setPosition(mq::moveTowards(object().position(), mCurrPlayerRootTargetPos, mMoveSpeed * dt));
        if (mCatchTimeCounter > mCurrAnimationTimeForBall) OnBallCollected();
        return;
    }
    if (mCurrAnimationTimeForBall >= mCurrPickPoint.time - mTimeCounter) {
        mAnimationPlayed = true;
        if (mAnim) mAnim->setSpeed(mAnimSpeed);
        if (mAnim && mCurrWKcatchTypeContainer) mAnim->play(mCurrWKcatchTypeContainer->_AnimationStateName);
        mCatchTimeCounter = 0;
    }
}

void WicketKeeperScript::OnBallCollected() {
    headLookAtIKWeight = 0;
    mBallCollected = true;
    mq::log::debug("Ball COledted");
    if (mAnim) mAnim->setSpeed(1);
    if (!mStateController || !mStateController->CurrentState() ||
        mStateController->CurrentState()->_MyStateName != IngameState::InGame)
        return;
    const Gamedata* data = mStateController->_GameData.get();
    bool noBall = data && data->IsNoBall, freeHit = data && data->IsFreeHit;
    int firstBounce = keeper_links::firstBounceIndex();
    // Taken before the first bounce: both indices known (either may be -1) and the pick's the smaller.
    bool beforeBounce = mPickPointTrajIndex >= 0 && mPickPointTrajIndex < firstBounce;
    if (mIsBatHit) {
        if (!noBall && !freeHit && beforeBounce) {
            mq::log::debug("Wicket Keeper To Collect");
            OnEdgeCollect().raise();
            keeper_links::ballCaught(world());
            AttchobjectinHand(kBallInGloveSeconds, false, true);
            mStateController->FireCricketGameEvent(CricketGameEvent::ONCATCH);
            mPlayAfterWkCatchCelebration = true;
            keeper_links::setCatchFielderName(_PlayerName);
            return;
        }
        AttchobjectinHand(kBallInGloveSeconds, false, false);
        if (beforeBounce) {
            mStateController->FireCricketGameEvent(CricketGameEvent::ONCATCH);
            mPlayAfterWkCatchCelebration = true;
        }
        keeper_links::calculateRunByKeeper(world());
        return;
    }
    if (keeper_links::isWide(world())) {
        AttchobjectinHand(kBallInGloveSeconds, true, false);
        return;
    }
    OnBallMiss().raise();
    mq::log::debug("Ball Miss");
    AttchobjectinHand(kBallInGloveSeconds, false, false);
    keeper_links::calculateRunByKeeper(world());
}

void WicketKeeperScript::AttchobjectinHand(float delay, bool isWide, bool isCatch) {
    keeper_links::resetBall(world(), mStateController.get(), true);
    // Back in delivery mode the ball is parked out of sight until the glove takes it at the end of
    // the frame; it waits in the glove instead, so that no camera following it looks at the sky.
    mq::Object* ball = mBallObject ? mBallObject.get() : keeper_links::matchBall(world());
    mq::Object* glove = _RightHandObject ? _RightHandObject.get() : &object();
    if (ball) ball->setPosition(glove->position());
    run(ballInGlove(delay, isWide, isCatch));
}

mq::Task WicketKeeperScript::ballInGlove(float delay, bool isWide, bool isCatch) {
    co_await mq::endOfFrame();
    mq::Object* ball = mBallObject ? mBallObject.get() : keeper_links::matchBall(world());
    mq::Object* glove = _RightHandObject ? _RightHandObject.get() : &object();
    if (ball) {
        ball->setParent(glove, false);
        ball->setLocalPosition(mq::Vec3(0));
        ball->setLocalRotation(mq::kIdentity);
        ball->setLocalScale(mq::Vec3(1));
    }
    co_await mq::seconds(delay);
    if (!mStateController) co_return;
    if (isWide) {
        bool noBall = mStateController->_GameData && mStateController->_GameData->IsNoBall;
        mStateController->RequestSubState(noBall ? SubState::INGAME_MISS : SubState::INGAME_WIDE);
    } else if (isCatch) {
        keeper_links::fireCatchState(world());
    }
}

// Throws and stumpings.

void WicketKeeperScript::StartCollectThrowTimer(float time) {
    mStartCollectThrowTimer = true;
    mCollectThrowTimer = time;
    mThrowDistance = -1;
}

void WicketKeeperScript::PlayWKIdleBowlerThrow() {
    mLookAtBowler = true;
    if (auto p = keeper_links::bowlerFielderPosition()) mBowlerPos = mq::Vec3(p->x, 0, p->z);
    if (mAnim) mAnim->crossFade("FrontLook_Idle", 0.3f);
}

void WicketKeeperScript::FireStumpWicketEvent(bool isbowler) { OnStumphitByWKEvent().raise(RuntargetPos, isbowler); }

void WicketKeeperScript::DELEGATE_COLLECT_THROW() {
    if (mLookAtBowler) {
        LookAtPoint(mBowlerPos, kLookAtBowlerSpeed);
        return;
    }
    mq::Object* ball = keeper_links::matchBall(world());
    mq::Vec3 hand = wrist ? wrist->position() : object().position();
    float d = ball ? mq::distance(hand, ball->position()) : kNearThrow * 100;
    bool near = false;
    // Mended: by the time alone the ball would pass through his gloves, or be taken from short
    // of them.
    const bool passing = d <= kInGlove || (mThrowDistance >= 0 && d > mThrowDistance && d < kPassing);
    const bool arrived = (mCollectThrowTimer < kThrowGrace && passing) || mCollectThrowTimer < -kThrowGrace;
    mThrowDistance = d;
    if (mStartCollectThrowTimer && arrived) {
        OnWicketKeeperCollect().raise();
        headLookAtIKWeight = 0;
        keeper_links::resetBall(world(), mStateController.get(), false);
        if (ball) {
            ball->setParent(wrist ? wrist.get() : &object(), false);
            ball->setLocalScale(mq::Vec3(1));
            ball->setLocalPosition(mq::Vec3(0));
            ball->setLocalRotation(mq::kIdentity);
        }
        mStartCollectThrowTimer = false;
        if (keeper_links::runInProgress(world())) {
            SetWkState(WKState::STUMPING);
            return;
        }
        if (mAnim) mAnim->setTrigger("Idle_Collecthrow");
        keeper_links::checkForRunOut(world(), 1, true);
        mWKUpdateDelgate = nullptr;
        return;
    }
    if (mStartCollectThrowTimer) {
        if (d < kNearThrow) {
            keeper_links::runLoopComplete(world());
            near = true;
        }
    } else {
        near = d < kNearThrow;
    }
    if (keeper_links::ballLandedBeyondRope(world())) {
        SetWkState(WKState::IDLE01);
        return;
    }
    if (near) OnKeeperThrowCatchEvent().raise();
    if (mStartCollectThrowTimer) mCollectThrowTimer -= world().clock().deltaTime();
}

void WicketKeeperScript::OnStumphit() {
    if (inReplay()) return;
    // Nobody threw to him on this ball: a run-out here is his alone.
    if (keeper_links::catchFielderName().empty()) keeper_links::setCatchFielderName(_PlayerName);
    OnStumphitByWKEvent().raise(RuntargetPos, false);
    if (mAnim) mAnim->setSpeed(1);
    keeper_links::checkForRunOut(world(), 4, true);
    OnLBWAppeal();
}
