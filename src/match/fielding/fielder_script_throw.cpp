// Throwing the ball in, the bowler-as-fielder's run to his stumps and his take, and the
// team-mates who turn to follow a throw.
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/keeping/wicket_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/running/cricket_shots.h"
#include "match/running/non_striker_position_update.h"
#include "match/running/running_between_wickets.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace match {
namespace {
using State = FielderScript::FIELDERSTATE;

/// m/s² of the throw's flight.
constexpr float kGravity = -9.81f;
/// The throw's apex: distance / 85 × 5 metres, between 2 and 5.
constexpr float kApexPerMetre = 5.f / 85.f, kLowestApex = 2.f, kHighestApex = 5.f;
/// A throw's flight time is worked out from its launch alone, and the ball flies by physics
/// steps: it comes to the bowler's hand a few frames before or after the time. Within this many
/// seconds of the time he takes it as it reaches his hand (this near, in metres), or as it
/// passes its nearest within a metre; this long after the time at the latest.
constexpr float kInHand = 0.45f, kPassing = 1, kThrowGrace = 0.2f;
/// The bowler's double walks off the batsmen's lanes at this many m/s, to this far from the
/// pitch's centre line and no nearer the bowler's stumps than this z.
constexpr float kVeerSpeed = 2.5f, kOffThePitch = 2.4f, kVeerZ = 7.f;
/// The bowler's stumps when the match has none authored.
const mq::Vec3 kBowlerStumps{0.29f, 0, 9.22f};

mq::Vec3 flat(mq::Vec3 v) {
    v.y = 0;
    return v;
}
} // namespace

bool FielderScript::replayOrReview() const {
    auto* c = controller();
    SubState now = c ? c->CurrentSubState() : SubState::None;
    return now == SubState::GameDecision_Replay || now == SubState::INGAME_DRS;
}

RunningBeetWeenTheWicket* FielderScript::running() const {
    return world().findComponent<RunningBeetWeenTheWicket>(true);
}

void FielderScript::CbOnPickUpThrowEvent() {
    // The release belongs to the ball this fielder holds: a stray event of a clip still
    // playing after the ball was settled throws nothing.
    if (CurrFielderState != State::THROW && CurrFielderState != State::PICKUP_THROW) return;
    if (!holdsBall()) return;
    ThrowBall();
}

void FielderScript::ThrowBall() {
    if (replayOrReview()) return;
    OnBallThrow().raise();
    if (mAnim) mAnim->applyRootMotion = false;
    mq::Object* b = ball();
    KWBBallPhysics* physics = this->physics();
    if (!b || !physics) return;
    releaseBall();
    physics->_IsKinematic = false;
    physics->_OrgDrag = 0;

    RunningBeetWeenTheWicket* rbw = running();
    FielderManager* m = mFielderManagerRef.get();
    FielderScript* bowler = m ? m->BowlerFielder() : nullptr;
    auto* c = controller();
    WicketKeeperScript* keeper = c ? c->_WicketKeeperScriptRef.get() : nullptr;
    bool toKeeper = rbw ? rbw->isWkSideThrow() : true;
    if (!bowler || bowler == this || !bowler->object().activeInHierarchy()) toKeeper = true;
    mq::Vec3 target = toKeeper
                          ? (keeper && keeper->wrist ? keeper->wrist->position() : keeperPoint() + mq::Vec3(0, 1, 0))
                          : bowler->GetCollectThrowPickPoint();
    float h = std::clamp(mq::distance(b->position(), target) * kApexPerMetre, kLowestApex, kHighestApex);
    mq::log::debug("Height :: {}", h);
    auto launch = CricketShots::CalculateLaunchData(b->position(), target, kGravity, h);
    physics->mVelocity = launch.initialVelocity;
    float T = launch.timeToTarget;
    if (toKeeper) {
        if (keeper) keeper->StartCollectThrowTimer(T);
        if (bowler) bowler->PlayBowlerIdle();
    } else {
        bowler->StatBowlerThrowFielderTimer(T);
        if (keeper) keeper->PlayWKIdleBowlerThrow();
    }
    if (rbw) rbw->OnBallThrow();
    if (mAnim) mAnim->resetTrigger(ANIM_TRIGGER_THROW);
    OnFielderThrowDataEvent().raise(this, target, T);
    CATCH_FIELDERNAME() = _PlayerName;
}

void FielderScript::enterThrow() {
    if (auto* s = shot(); s && ball()) s->_CurrBallPickPoint = ball()->position();
    if (mAnim) {
        mAnim->setBool(ANIM_BOOL_IS_MIRROR, false);
        mAnim->setTrigger(ANIM_TRIGGER_THROW);
    }
    OnFielderThrowEvent().raise(this);
    mThrowEntered = false;
    const int serial = mBallSerial;
    mFiederlDerUpdateDelgate = [this, serial] {
        if (serial != mBallSerial) return;
        bool throwing = mAnim && mAnim->currentState(0).is("Throw");
        if (throwing) LookAtPoint(keeperPoint());
        mThrowEntered = mThrowEntered || throwing;
        // Without a figure, or once the throw has played without letting go, he throws now.
        if (holdsBall() && (!mFigure || (mThrowEntered && releaseMissed("Throw")))) ThrowBall();
    };
}

mq::Vec3 FielderScript::GetCollectThrowPickPoint() const {
    if (_CollectThrowPickPoint) return _CollectThrowPickPoint->position();
    return object().position() + mq::Vec3(0, 1.1f, 0) + object().forward() * 0.4f;
}

bool FielderScript::IsBowlerFielderReayToCollectBall() const {
    return CurrFielderState == State::FOR_COLLECTING_THROW_BOLWER && mStopPlayerMove;
}

void FielderScript::PlayBowlerIdle() {
    LookAtDirectPoint(keeperPoint());
    crossFadeTo("Idle_Neutral_2", 0.2f);
}

mq::Vec3 FielderScript::bowlerStumps() const {
    auto* c = controller();
    if (c && c->stumpScript && c->stumpScript->_BowlerSideWicket)
        return flat(c->stumpScript->_BowlerSideWicket->object().position());
    if (c && c->stumpScript && c->stumpScript->_BowlerSideAnimator)
        return flat(c->stumpScript->_BowlerSideAnimator->object().position());
    return kBowlerStumps;
}

void FielderScript::enterCollectThrow() {
    mStartCheckThrowCollectAnimation = mCheckForRunOutCalled = mStopPlayerMove = mThrowCollectStarted = false;
    mFielderinternalTimer = 0;
    mThrowTime = 1000;
    const TrajctoryContainer* last = lastPathSample();
    mBallFinalPos = flat(last ? last->pos : mq::Vec3(0));
    // One metre behind the stumps, on the side away from the ball; mended: never in the lane the
    // batsmen run into the crease by, nor where a run ends.
    mq::Vec3 stumps = bowlerStumps();
    mq::Vec3 away = flat(stumps - mBallFinalPos);
    mThrowCollectRuntargetPos = RunningBeetWeenTheWicket::ClearOfTheRunners(
        stumps + (mq::magnitude(away) > 1e-3f ? mq::normalized(away) : mq::Vec3(0, 0, 1)), stumps);
    mRunTime =
        mFielderMoveSpeed > 0 ? mq::distance(object().position(), mThrowCollectRuntargetPos) / mFielderMoveSpeed : 0;
    PlayAnimation(ANIM_TRIGGER_RUN);
    const int serial = mBallSerial;
    mFiederlDerUpdateDelgate = [this, serial] {
        if (serial == mBallSerial) updateCollectThrow();
    };
}

void FielderScript::VeerOffTheLanes(float seconds) {
    // Only once the fielders have chosen who goes for the ball, or the keeper has taken it, so
    // that where he stands has no part in the choice.
    const FielderManager* m = manager();
    const mq::Object* held = ball();
    const bool keeperHasIt = held && held->getComponentInParent<WicketKeeperScript>(true);
    if (!m || (!m->_IsCurrPickPointSet && !keeperHasIt)) return;
    if (CurrFielderState != State::IDLE && CurrFielderState != State::PlayerNotInAngle) return;
    const mq::Vec3 p = object().position();
    if (!mVeerTo) {
        if (RunningBeetWeenTheWicket::ClearOfTheRunners(p, bowlerStumps()) == p) return;
        // Off the pitch, short of the crease, on the side away from the non-striker.
        const float pitchLine = GroundGeometry::shared().pitchLineX;
        const auto* nonStriker = world().findComponent<NonStrikerPositionUpdate>();
        const float from = nonStriker ? nonStriker->object().position().x : pitchLine;
        const float side = from < pitchLine ? 1.f : -1.f;
        mVeerTo = mq::Vec3(pitchLine + side * kOffThePitch, p.y, std::min(p.z, kVeerZ));
    }
    const mq::Vec3 to = flat(*mVeerTo - p);
    const float step = kVeerSpeed * seconds, left = mq::magnitude(to);
    if (left < 1e-3f) return;
    object().setPosition(p + (left <= step ? to : to * (step / left)));
}

void FielderScript::updateCollectThrow() {
    mFielderinternalTimer += dt();
    if (!mStopPlayerMove) {
        if (mFielderinternalTimer < mRunTime) {
            LookAtPoint(mThrowCollectRuntargetPos);
            mq::Vec3 p = object().position();
            mq::Vec3 to = flat(mThrowCollectRuntargetPos - p);
            float step = mFielderMoveSpeed * dt();
            object().setPosition(mq::magnitude(to) <= step ? mThrowCollectRuntargetPos : p + mq::normalized(to) * step);
            return;
        }
        object().setPosition(mThrowCollectRuntargetPos);
        crossFadeTo("FielderCollect", 0.2f);
        mStopPlayerMove = true;
    }
    LookAtPoint(mBallFinalPos);
    if (!mStartCheckThrowCollectAnimation) return;
    // Mended: by the time alone the ball would pass through his hands, or be taken from short
    // of them.
    mq::Object* thrown = ball();
    const float d = thrown && _HandpParent_Right ? mq::distance(thrown->position(), _HandpParent_Right->position()) : 0;
    const bool passing = d <= kInHand || (mThrowDistance >= 0 && d > mThrowDistance && d < kPassing);
    const bool arrived = (mFielderinternalTimer > mThrowTime - kThrowGrace && passing) ||
                         mFielderinternalTimer >= mThrowTime + kThrowGrace;
    mThrowDistance = d;
    if (arrived) {
        mThrowTime = 1000;
        mStartCheckThrowCollectAnimation = false;
        ResetBall();
        pickupAnim = ANIM_TRIGGER_PICKUP_RIGHT;
        attachBall(true);
        if (mAnim) mAnim->setSpeed(1);
        RunningBeetWeenTheWicket* rbw = running();
        if (!rbw || !rbw->mCountRun) {
            crossFadeTo("Idle_Neutral_2", 0.2f);
            mCheckForRunOutCalled = true;
            if (rbw) rbw->CheckForRunOut(1, false);
        } else if (!mFigure) {
            OnStumpHit();
        } else if (!mThrowCollectStarted) {
            // Too late to start the take before the ball: he breaks the stumps from here.
            mThrowCollectStarted = true;
            mAnim->crossFadeSeconds("FielderStumping", 0.05f, 0, data()._PickPerc);
        }
        return;
    }
    if (!mThrowCollectStarted && mThrowTime - mFielderinternalTimer <= mCollectAnimationStartTime) {
        mThrowCollectStarted = true;
        if (mAnim) mAnim->setSpeed(1);
        crossFadeTo("FielderStumping", 0.05f);
    }
}

void FielderScript::StatBowlerThrowFielderTimer(float timer) {
    mFielderinternalTimer = 0;
    mThrowTime = timer;
    mThrowDistance = -1;
    mThrowCollectStarted = false;
    float l = clipLength(data()._ClipThrowCollect) * data()._PickPerc;
    if (l > timer) {
        mCollectAnimationStartTime = 0.8f * timer;
        if (mAnim && timer > 0) {
            float speed = clipLength(data()._ClipThrowCollect) / (0.8f * timer / std::max(data()._PickPerc, 1e-3f));
            mAnim->setSpeed(speed);
            mq::log::debug("Thriow Is eary Adjusting Animation Time  mAnim.speed is :- {}", speed);
        }
    } else {
        mCollectAnimationStartTime = l;
    }
    mStartCheckThrowCollectAnimation = true;
}

void FielderScript::OnStumpHit() {
    if (mCheckForRunOutCalled || !_IsBowler) return;
    mCheckForRunOutCalled = true;
    // Nobody threw to him on this ball: a run-out here is the bowler's alone.
    if (CATCH_FIELDERNAME().empty()) CATCH_FIELDERNAME() = _PlayerName;
    auto* c = controller();
    if (c && c->_WicketKeeperScriptRef) c->_WicketKeeperScriptRef->FireStumpWicketEvent(true);
    if (auto* rbw = running()) rbw->CheckForRunOut(4, false);
    auto& s = pickRandom(data().appealAnims);
    if (mAnim && !s.empty()) mAnim->playFrom(s, 0);
}

void FielderScript::SetNotInInangleThrowPoint(const mq::Vec3& finalPoint, float time) {
    if (CurrFielderState != State::PlayerNotInAngle) return;
    startTurn(finalPoint, time, false);
}

bool FielderScript::holdsBall() const {
    mq::Object* b = ball();
    return b && b->isChildOf(object());
}

void FielderScript::attachBall(bool rightHand) {
    mq::Object* b = ball();
    if (!b) return;
    if (auto* playback = b->getComponent<BallFollowPath>()) playback->EnableAllTrail(false);
    mq::Object* hand = rightHand ? _HandpParent_Right.get() : _HandpParent_Left.get();
    if (!hand) hand = &object();
    FielderManager::rememberBallHome(*b);
    b->setActive(true);
    b->setParent(hand, false);
    b->setLocalScale(mq::Vec3(1));
    b->setLocalPosition(mq::Vec3(0));
    b->setLocalRotation(mq::kIdentity);
}

void FielderScript::releaseBall() {
    if (mq::Object* b = ball(); b && b->isChildOf(object())) FielderManager::TakeBallBack(*b);
}

void FielderScript::AttchobjectinHand() { attachBall(true); }

void FielderScript::DeAttchobjectinHand() {
    if (!_IsBowler) return;
    mq::Object* b = ball();
    if (!b) return;
    releaseBall();
    b->setLocalScale(mq::Vec3(1.5f));
}

void FielderScript::ResetBall() {
    mq::Object* b = ball();
    if (auto* playback = b ? b->getComponent<BallFollowPath>() : nullptr) {
        playback->resetBowling(true);
    } else if (auto* s = shot()) {
        s->_isShooting = false;
        s->ResetKWBPhysics();
    }
    IS_FIELDING() = false;
}

} // namespace match
