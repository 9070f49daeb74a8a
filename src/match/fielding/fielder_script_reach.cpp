// What a fielder can do with a hit ball, and the approach and contact of the one chosen.
#include "foundation/game_utils.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/running/cricket_shots.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace match {
namespace {
using State = FielderScript::FIELDERSTATE;
using Type = FielderAnimationType;

/// Metres: the lowest ball that can be caught.
constexpr float kLowestCatch = 0.1f;
/// A stop needs its sample at least this far in front of him (metres), with a second to spare.
constexpr float kStopAhead = 5.f, kStopMargin = 1.f;
/// A pick-up and throw takes the ball at 0.5 m or lower, the hand at 0.2 m or lower.
constexpr float kPickUpHeight = 0.5f, kPickUpHand = 0.2f;
/// Metres from the centre from which a slide is worth it.
constexpr float kSlideFrom = 65.f;
/// m/s: a pick-up that needs less running than this waits for a later sample.
constexpr float kSlowestPickUpRun = 3.f;
/// m/s: how fast a fielder who leapt for a catch comes back down to the grass.
constexpr float kLanding = 2.5f;
/// Metres from the centre along the ball's direction: the point that chooses the pick-up hand.
constexpr float kHandPoint = 82.f;

// With the height gone, a facing built from the result turns him about the vertical only, so he
// does not tilt towards a high or low ball.
mq::Vec3 flat(mq::Vec3 v) {
    v.y = 0;
    return v;
}

bool isRunPickUp(Type t) { return t == Type::RUN_PICK_UP_RIGHT || t == Type::RUN_PICK_UP_LEFT; }
bool isSlide(Type t) { return t == Type::GROUND_SLIDE || t == Type::GROUND_SLIDE_LEFT; }

/// The last index a test may visit: the smallest of the given indices that is set, within the
/// path; -1 (nothing to visit) when the latest prediction wrote no sample.
int lastIndex(const TrajctoryList& path, std::initializer_list<int> limits) {
    if (KWBBallPhysics::MAX_CHECKINDEX < 0) return -1;
    int last = static_cast<int>(path.size()) - 1;
    // A negative index means the event was not found and sets no limit: with 120 samples, limits
    // of -1 and 90 give 90, and limits of -1, 90 and 40 give 40.
    for (int l : limits)
        if (l >= 0) last = std::min(last, l);
    return last;
}
} // namespace

// The first entry of the type wins. Null means there is no hand point for that clip, and the
// sample searches then pass over it even when its data row exists.
const PickPointContainer* FielderScript::pickPoint(FielderAnimationType type) const {
    for (auto& p : _PickPointContainerList)
        if (p._FielderAnimationType == type) return &p;
    return nullptr;
}

bool FielderScript::IsPickPointreachalable_NotPerfect(const TrajctoryContainer& sample, float c,
                                                      const mq::Vec3& position) const {
    if (c > sample.time) return false;
    return mCurrDecisionDelay + mq::distance(position, sample.pos) / mFielderMoveSpeed + c < sample.time;
}

// A looser test than the one above, for pick-ups: the length of the hand offset comes off the run,
// whatever its direction, and the decision delay is not counted here. The caller subtracts that
// delay when it works out the pace he needs.
bool FielderScript::IsPickPointReachable_NotPerfect_LocalDistance(const TrajctoryContainer& sample, float c,
                                                                  const mq::Vec3& position,
                                                                  const mq::Vec3& handOffset) const {
    return (mq::distance(position, sample.pos) - mq::magnitude(handOffset)) / mFielderMoveSpeed + c < sample.time;
}

// Gives the place to stand so that the hand offset h, turned by the facing R, lands on D. For a
// ball at (0, 1.5, 60), a hand at (0, 1.2, 0.5) and a facing towards the centre, the turned offset
// is (0, 1.2, -0.5) and he stands at (0, 0.3, 60.5).
mq::Vec3 FielderScript::GetFinalRelativeVector(const mq::Vec3& D, const mq::Vec3& h, const mq::Quat& R) {
    return D - R * h;
}

float FielderScript::GetAnimationSpeed(float remaining) const {
    if (!_CurrFielderAniamtionContainer) return 1;
    const auto& row = *_CurrFielderAniamtionContainer;
    // With no time left there is no finite speed that fits, so the clip is rushed through; the
    // test also keeps both divisions below away from zero.
    if (remaining <= 0 || row._CollectPerc <= 0) return 1000;
    // Dividing the remaining time by the contact fraction gives how long the whole clip must last.
    // A 2 s clip with its contact at 0.4 and 0.5 s remaining must last 1.25 s, so it plays at 1.6.
    return clipLength(row._Clip) / (remaining / row._CollectPerc);
}

// Call this before IsGoingToPickupAndThrow, which reads pickupAnim to swap in the left-hand clips.
// The point is judged in his own space, so the answer depends on where he stands and faces at the
// time; a point dead ahead counts as right.
void FielderScript::GetBallCollectionHand(const mq::Vec3& forceVector) {
    mq::Vec3 far = mq::normalized(flat(forceVector)) * kHandPoint;
    pickupAnim = object().inverseTransformPoint(far).x >= 0 ? ANIM_TRIGGER_PICKUP_RIGHT : ANIM_TRIGGER_PICKUP_LEFT;
}

// Records the choice that the enter and update methods later work from. The contact time is left
// to the caller, because catches and stops keep it in mMainAnimtionPickPointDuration and pick-ups
// in _CurrAnimationTime.
void FielderScript::takeRow(const FielderDataScriptable::FielderAniamtionContainer& row,
                            const PickPointContainer& point, const TrajctoryRef& sample, const mq::Quat& facing) {
    mCurrPickPoint = sample;
    _CatchType = row._FielderAnimationType;
    _CurrFielderAniamtionContainer = row;
    _CurrPickPointContainer = point;
    // He never sinks into the grass: for a ball below the clip's contact hand his hands reach
    // down to it (the figure's IK pass); for one above it he leaps the difference.
    mPlayerWorldPos_Collect = GetFinalRelativeVector(sample->pos, point._PickPoint, facing);
    // With the hand at 1.2 m, a ball at 0.8 m gives -0.4 and is raised to 0, while a ball at 2.5 m
    // leaves him 1.3 m up.
    mPlayerWorldPos_Collect.y = std::max(mPlayerWorldPos_Collect.y, 0.f);
}

// Walks the path from the hit onwards and takes the first sample that some clip fits, so he goes
// for the earliest catch he can reach. The shuffle decides only between clips that fit the same
// sample. On failure _CatchType is NONE, but the pick point and row of an earlier choice stay as
// they were.
bool FielderScript::IsGoingToCatch() {
    _CatchType = Type::NONE;
    std::vector<Type> candidates{Type::NORMAL_CATCH,    Type::HEIGHTCATCH, Type::HEIGHTCATCH_2,
                                 Type::HIGH_DIVE_CATCH, Type::LOW_CATCH,   Type::RUN_AND_DIVE_CATCH};
    utils::GameUtils::Shuffle(candidates, random());
    // A ball that never bounces cannot be caught: the first bounce must be known.
    int bounce = KWBBallPhysics::FIRST_BOUNCE_INDEX;
    if (bounce < 0) return false;
    // The bounce caps the search, so no sample after the ball has touched the ground is tried:
    // with the bounce at 70, no boundary index and a check limit of 200, samples 0 to 70 are
    // visited.
    int last =
        lastIndex(_CurrentBallTrajectory, {KWBBallPhysics::BOUNDRY_INDEX, KWBBallPhysics::MAX_CHECKINDEX, bounce});
    mq::Vec3 position = object().position();
    for (int i = 0; i <= last; ++i) {
        const TrajctoryRef& s = _CurrentBallTrajectory[i];
        if (!s || s->pos.y < kLowestCatch) continue;
        for (Type t : candidates) {
            auto* row = data().GetFielderAnimationContainer(t);
            auto* point = pickPoint(t);
            if (!row || !point) continue;
            float c = row->contactTime();
            if (s->pos.y < row->_MinY || s->pos.y > row->_MaxY) continue;
            if (!IsPickPointreachalable_NotPerfect(*s, c, position)) continue;
            // The facing turns the hand offset, so it has to agree with the way updateRunToBall
            // turns him when the clip starts: a running dive faces the ball, the other catches
            // face the centre of the ground.
            mq::Vec3 face = t == Type::RUN_AND_DIVE_CATCH ? flat(s->pos - position) : flat(-s->pos);
            takeRow(*row, *point, s, mq::lookRotation(mq::normalized(face)));
            mMainAnimtionPickPointDuration = c;
            return true;
        }
    }
    return false;
}

// The same earliest-sample search as for a catch, but it also works on a ball with no known
// bounce, and it asks for more time and for a ball well in front of him.
bool FielderScript::IsGoingToStopAndPickup() {
    std::vector<Type> candidates{Type::GROUND_PICK_UP, Type::BOUNCE_PICK_UP};
    utils::GameUtils::Shuffle(candidates, random());
    int last = lastIndex(_CurrentBallTrajectory, {KWBBallPhysics::BOUNDRY_INDEX, KWBBallPhysics::MAX_CHECKINDEX});
    mq::Vec3 position = object().position();
    for (int i = 0; i <= last; ++i) {
        const TrajctoryRef& s = _CurrentBallTrajectory[i];
        if (!s) continue;
        for (Type t : candidates) {
            int from =
                t == Type::GROUND_PICK_UP ? KWBBallPhysics::SECOND_BOUNCE_INDEX : KWBBallPhysics::FIRST_BOUNCE_INDEX;
            // The ground pick-up waits for the second bounce and the bounce pick-up for the first;
            // an unset bounce holds nothing back. With bounces at 40 and 65, sample 50 can be
            // taken only by the bounce pick-up.
            if (from >= 0 && i < from) continue;
            auto* row = data().GetFielderAnimationContainer(t);
            auto* point = pickPoint(t);
            if (!row || !point) continue;
            float c = row->contactTime();
            if (s->pos.y < row->_MinY || s->pos.y > row->_MaxY) continue;
            // The margin is passed as part of the contact time: a clip with its contact at 0.6 s
            // is tested as if it needed 1.6 s, while the stored duration stays 0.6.
            if (!IsPickPointreachalable_NotPerfect(*s, c + kStopMargin, position)) continue;
            // Measured along his present facing, so a ball beside or behind him fails however far
            // away it is.
            if (object().inverseTransformPoint(s->pos).z < kStopAhead) continue;
            takeRow(*row, *point, s, mq::lookRotation(mq::normalized(flat(-s->pos))));
            mMainAnimtionPickPointDuration = c;
            return true;
        }
    }
    return false;
}

// Looks for a low ball he can run on to, and failing that goes to where the ball comes to rest.
// GetBallCollectionHand must already have set pickupAnim for this ball.
bool FielderScript::IsGoingToPickupAndThrow() {
    std::vector<Type> candidates{Type::RUN_PICK_UP_RIGHT, Type::GROUND_SLIDE, Type::TWO_HAND_GROUND_PICK_UP};
    utils::GameUtils::Shuffle(candidates, random());
    // One of the two upright pick-ups drops out and the slide stays. The draw also settles whether
    // the fetch at the end can be used, since that needs a running pick-up.
    Type dropped = random().range(0, 2) == 1 ? Type::TWO_HAND_GROUND_PICK_UP : Type::RUN_PICK_UP_RIGHT;
    std::erase(candidates, dropped);
    // The swap follows the draw because the draw names the right-hand clip. The two-handed pick-up
    // has no left variant and stays as it is.
    if (pickupAnim != ANIM_TRIGGER_PICKUP_RIGHT)
        for (Type& t : candidates) {
            if (t == Type::RUN_PICK_UP_RIGHT)
                t = Type::RUN_PICK_UP_LEFT;
            else if (t == Type::GROUND_SLIDE)
                t = Type::GROUND_SLIDE_LEFT;
        }
    int last = lastIndex(_CurrentBallTrajectory, {KWBBallPhysics::BOUNDRY_INDEX, KWBBallPhysics::MAX_CHECKINDEX});
    int from = std::max(KWBBallPhysics::SECOND_BOUNCE_INDEX, 0);
    mq::Vec3 position = object().position();
    auto accept = [&](Type t) {
        // updatePickupThrow reads pickupAnim to choose the hand that holds the ball, and a
        // two-handed take ends in the right one.
        if (t == Type::TWO_HAND_GROUND_PICK_UP) pickupAnim = ANIM_TRIGGER_PICKUP_RIGHT;
        return true;
    };
    for (int i = from; i <= last; ++i) {
        const TrajctoryRef& s = _CurrentBallTrajectory[i];
        if (!s || s->pos.y > kPickUpHeight) continue;
        for (Type t : candidates) {
            auto* row = data().GetFielderAnimationContainer(t);
            auto* point = pickPoint(t);
            if (!row || !point) continue;
            float c = row->contactTime();
            if (!IsPickPointReachable_NotPerfect_LocalDistance(*s, c, position, point->_PickPoint)) continue;
            if (s->pos.y < 0 || s->pos.y > kPickUpHand) continue;
            if (isSlide(t) && mq::magnitude(s->pos) < kSlideFrom) continue;
            // Stored before the pace test below, which needs mPlayerWorldPos_Collect. A sample
            // that fails that test is replaced when a later one gets this far.
            takeRow(*row, *point, s, mq::lookRotation(mq::normalized(flat(s->pos - position))));
            mGroundCollectAnimationDuration = _CurrAnimationTime = c;
            // For a sample at 4 s, a contact at 0.5 s and a delay of 0.5 s he has 3 s to run.
            // Covering 6 m needs 2 m/s, so he waits for a later sample; 12 m needs 4 m/s and is
            // accepted. With no time left his own speed is judged instead.
            float budget = s->time - c - mCurrDecisionDelay;
            float need = budget > 0 ? mq::distance(position, mPlayerWorldPos_Collect) / budget : mFielderMoveSpeed;
            if (need >= kSlowestPickUpRun) return accept(t);
        }
    }
    // Nothing on the way: fetch the ball where it comes to rest, when it stays inside the rope.
    const TrajctoryContainer* rest = lastPathSample();
    if (!rest || mq::magnitude(rest->pos) >= KWBBallPhysics::kBoundaryDistance) return false;
    for (Type t : candidates) {
        if (!isRunPickUp(t)) continue;
        auto* row = data().GetFielderAnimationContainer(t);
        auto* point = pickPoint(t);
        if (!row || !point) return false;
        float c = row->contactTime();
        auto sample = makeSample(rest->pos, mq::magnitude(rest->pos) / mFielderMoveSpeed + c);
        takeRow(*row, *point, sample, mq::lookRotation(mq::normalized(flat(sample->pos - position))));
        mGroundCollectAnimationDuration = _CurrAnimationTime = c;
        return true;
    }
    return false;
}

// Starts the run for a catch or a stop once one of the searches has filled in the pick point, the
// row and the contact time.
void FielderScript::enterRunToBall() {
    PlayAnimation(ANIM_TRIGGER_RUN);
    mIsMainAniamtionPlayed = mDiveBallColledted = mIsWaitForBall = false;
    mCatchHeldAt = -1;
    mFielderinternalTimer = 0;
    // updateRunToBall dereferences both without testing them, so it is not installed unless both
    // are set.
    if (!mCurrPickPoint || !_CurrFielderAniamtionContainer) return;
    float c = mMainAnimtionPickPointDuration;
    float dist = mq::distance(object().position(), mPlayerWorldPos_Collect);
    if (CurrFielderState == State::FOR_CATCH) {
        if (_CatchType == Type::RUN_AND_DIVE_CATCH) {
            float budget = mCurrPickPoint->time - c;
            // A diver must arrive just as his clip starts, without a wait: 18 m to a ball at 3.5 s
            // with a contact at 0.5 s gives 6 m/s. This overwrites the speed that the reach tests
            // also use.
            if (budget > 0) mFielderMoveSpeed = dist / budget;
        }
        // Raised with false for a catch being attempted; heldCatch raises it again with true once
        // the ball is held.
        OnFielderGoingToCatch().raise(mPlayerWorldPos_Collect, false);
    }
    // A speed of zero gives a run time of zero, and the first update then puts him straight on the
    // spot.
    mRunTime = mFielderMoveSpeed > 0 ? dist / mFielderMoveSpeed : 0;
    // The serial ties the update to this ball: once mBallSerial moves on, a leftover delegate does
    // nothing.
    const int serial = mBallSerial;
    mFiederlDerUpdateDelgate = [this, serial] {
        if (serial == mBallSerial) updateRunToBall();
    };
}

// Two clocks drive this: his own timer ends the run, and the shot's clock starts the clip and
// makes the contact. He runs, waits if he is early, plays the clip, takes the ball and then sinks
// back to the ground.
void FielderScript::updateRunToBall() {
    const auto& row = *_CurrFielderAniamtionContainer;
    float c = mMainAnimtionPickPointDuration;
    mFielderinternalTimer += dt();
    if (!mIsWaitForBall && !mIsMainAniamtionPlayed) {
        mq::Vec3 p = object().position();
        mq::Vec3 to = mPlayerWorldPos_Collect - p;
        float step = mFielderMoveSpeed * dt();
        // The last step is cut to the distance left, so he cannot overshoot and jitter about the
        // spot.
        object().setPosition(mq::magnitude(to) <= step ? mPlayerWorldPos_Collect : p + mq::normalized(to) * step);
        LookAtPoint(mPlayerWorldPos_Collect);
        // The run ends by time rather than by distance, and the snap makes up whatever the frame
        // steps left over. A diver gets no idle pose, as his clip follows on from the run.
        if (mFielderinternalTimer >= mRunTime) {
            mIsWaitForBall = true;
            object().setPosition(mPlayerWorldPos_Collect);
            if (row._FielderAnimationType != Type::RUN_AND_DIVE_CATCH) {
                if (mAnim) mAnim->setTrigger(ANIM_TRIGGER_IDLE);
                LookAtDirectPoint(mq::Vec3(0));
            }
        }
    }
    float clock = shotTime();
    // Starting c seconds early puts the clip's contact on the ball's time: a ball at 3.2 s with a
    // contact at 0.7 s starts it at 2.5 s. This does not wait for the run to end; a late fielder
    // is set on the spot.
    if (!mIsMainAniamtionPlayed && clock >= mCurrPickPoint->time - c) {
        LookAtDirectPoint(row._FielderAnimationType == Type::RUN_AND_DIVE_CATCH ? mCurrPickPoint->pos : mq::Vec3(0));
        mIsMainAniamtionPlayed = true;
        mq::log::debug("mBall._ShotTimeCounter {}", clock);
        object().setPosition(mPlayerWorldPos_Collect);
        if (mAnim) {
            mAnim->setSpeed(1);
            // A left-hand slide turns mirroring on, so it is cleared before a clip that must play
            // as authored.
            mAnim->setBool(ANIM_BOOL_IS_MIRROR, false);
            mAnim->playFrom(row._AnimStringName, 0);
        }
        mHeadLookAtWeight = 0;
    }
    // mDiveBallColledted lets the contact happen once, though the clock stays past this time on
    // later frames.
    if (mIsMainAniamtionPlayed && !mDiveBallColledted && clock >= mCurrPickPoint->time) {
        mDiveBallColledted = true;
        mContactClock = clock;
        OnFielderCollectingBallEvent().raise(this);
        auto* data = controller() ? controller()->_GameData.get() : nullptr;
        // Off a no-ball or a free hit a caught ball is not a dismissal, so it goes the way of a
        // stop and is thrown in.
        bool noOut = data && (data->IsNoBall || data->IsFreeHit);
        if (CurrFielderState == State::FOR_STOP_AND_PICKUP || noOut) {
            if (mAnim && CurrFielderState == State::FOR_CATCH) mAnim->setBool(ANIM_BOOL_IS_CATCH, false);
            pickupAnim = ANIM_TRIGGER_PICKUP_RIGHT;
            // The flight or playback is ended before the ball goes into his hand, and the ball is
            // in his hand before the throw begins, because enterThrow stores its position as the
            // pick point.
            ResetBall();
            attachBall(true);
            SetCurrentFiederState(State::THROW);
            mq::Vec3 p = object().position();
            // The throw's own update does not lower him, so a leap is brought to the ground here
            // at once.
            object().setPosition({p.x, 0, p.z});
        } else {
            heldCatch();
        }
        return;
    }
    // After a leaping take he comes back down to the grass.
    if (mDiveBallColledted) {
        mq::Vec3 p = object().position();
        // At 2.5 m/s a leap of 1 m takes 0.4 s to come down, and the floor at 0 keeps the last
        // step above the grass.
        if (p.y > 0) object().setPosition({p.x, std::max(0.f, p.y - kLanding * dt()), p.z});
    }
}

// Settles a fair catch: announces it, books the celebration and its end, and puts the ball in his
// right hand.
void FielderScript::heldCatch() {
    mCatchHeldAt = world().clock().time();
    if (mAnim) mAnim->setBool(ANIM_BOOL_IS_CATCH, true);
    OnFielderEvent_Event().raise(this, FielderEvent::CatchEvent);
    if (auto* c = controller()) c->FireCricketGameEvent(CricketGameEvent::ONCATCH);
    float L = 0.7f * clipLength(_CurrFielderAniamtionContainer->_Clip);
    float c = mMainAnimtionPickPointDuration;
    const int serial = mBallSerial;
    // The celebration starts 70% of the way through the clip, counted from the contact. A 3 s clip
    // with its contact at 0.9 s gives 1.2 s here and 2.7 s for the closing call; a contact later
    // than 70% gives zero rather than a negative delay.
    invoke(std::max(L - c, 0.f), [this, serial] {
        if (serial == mBallSerial) PlayRandomCelebration();
    });
    invoke(std::max(L - c, 0.f) + 1.5f, [this, serial] {
        if (serial == mBallSerial) OnCacthCelbrationComplete();
    });
    if (auto* s = shot()) s->OnBallCatch(0);
    attachBall(true);
    OnFielderGoingToCatch().raise(mPlayerWorldPos_Collect, true);
    CATCH_FIELDERNAME() = _PlayerName;
}

void FielderScript::OnCacthCelbrationComplete() {
    auto* c = controller();
    SubState now = c ? c->CurrentSubState() : SubState::None;
    // During a replay or a DRS review he keeps his state and the ball, and the catch state is not
    // fired from here. With no controller the sub-state is None and the method carries on.
    if (now == SubState::GameDecision_Replay || now == SubState::INGAME_DRS) return;
    if (_IsBowler) DeAttchobjectinHand();
    SetCurrentFiederState(State::IDLE);
    if (auto* s = shot()) s->FireCatchState(0);
}

// The pick-up's counterpart of enterRunToBall. It keeps its pace in mDiveSpeed and so leaves
// mFielderMoveSpeed alone.
void FielderScript::enterPickupThrow() {
    mq::log::debug("Inside PICKUP_THROW State");
    PlayAnimation(ANIM_TRIGGER_RUN);
    mIsMainAniamtionPlayed = mDiveBallColledted = isThrowAnimEventPlayed = false;
    mCatchHeldAt = -1;
    mFielderinternalTimer = 0;
    if (!mCurrPickPoint || !_CurrFielderAniamtionContainer) return;
    // The pace is spread over the time before the clip: a ball at 5 s, a contact at 0.6 s and a
    // delay of 0.4 s leave 4 s, so 20 m is run at 5 m/s.
    float budget = mCurrPickPoint->time - _CurrAnimationTime - mCurrDecisionDelay;
    // A ball that leaves no time to run is met at his own pace; the contact clip still starts on time.
    mDiveSpeed = budget > 0 ? mq::distance(object().position(), mPlayerWorldPos_Collect) / budget : mFielderMoveSpeed;
    mq::log::debug("Runspeed is :- {}", mDiveSpeed);
    const int serial = mBallSerial;
    mFiederlDerUpdateDelgate = [this, serial] {
        if (serial == mBallSerial) updatePickupThrow();
    };
}

// He runs until the clip is due, takes the ball when the shot's clock passes the sample's time,
// and then throws. There is no waiting phase, since the pace was chosen to fill the time.
void FielderScript::updatePickupThrow() {
    const auto& row = *_CurrFielderAniamtionContainer;
    float c = _CurrAnimationTime;
    mFielderinternalTimer += dt();
    float clock = shotTime();
    if (!mIsMainAniamtionPlayed) {
        mq::Vec3 p = object().position();
        mq::Vec3 to = mPlayerWorldPos_Collect - p;
        float step = mDiveSpeed * dt();
        object().setPosition(mq::magnitude(to) <= step ? mPlayerWorldPos_Collect : p + mq::normalized(to) * step);
        LookAtPoint(mPlayerWorldPos_Collect);
    }
    if (!mIsMainAniamtionPlayed && clock >= mCurrPickPoint->time - c) {
        mIsMainAniamtionPlayed = true;
        object().setPosition(mPlayerWorldPos_Collect);
        // The pick-up's place was worked out for a fielder facing the ball, unlike a standing
        // catch, which faces the centre.
        LookAtDirectPoint(mCurrPickPoint->pos);
        mHeadLookAtWeight = 0;
        if (mAnim) {
            // A frame that comes late is made up by speed: a 2 s clip with its contact at 0.3 and
            // 0.5 s left plays at 1.2, so the hand still meets the ball on time.
            mAnim->setSpeed(GetAnimationSpeed(mCurrPickPoint->time - clock));
            Type t = row._FielderAnimationType;
            if (isSlide(t)) {
                mAnim->setBool(ANIM_BOOL_IS_MIRROR, t == Type::GROUND_SLIDE_LEFT);
                mAnim->setTrigger(row._AnimStringName);
            } else {
                mAnim->setBool(ANIM_BOOL_IS_MIRROR, false);
                if (t == Type::TWO_HAND_GROUND_PICK_UP)
                    mAnim->crossFadeSeconds(row._AnimStringName, 0.05f);
                else
                    mAnim->playFrom(row._AnimStringName, 0);
            }
        }
    }
    if (!mIsMainAniamtionPlayed) return;
    if (!mDiveBallColledted) {
        if (clock <= mCurrPickPoint->time) return;
        mDiveBallColledted = true;
        mContactClock = clock;
        OnFielderCollectingBallEvent().raise(this);
        ResetBall();
        attachBall(pickupAnim == ANIM_TRIGGER_PICKUP_RIGHT);
    }
    if (row._FielderAnimationType == Type::GROUND_SLIDE) {
        SetCurrentFiederState(State::THROW);
        return;
    }
    // The speed set to meet the ball served only until the contact; the throwing part plays at its
    // normal rate.
    if (mAnim) mAnim->setSpeed(1);
    LookAtPoint(keeperPoint());
    isThrowAnimEventPlayed = true;
    // The clip lets the ball go; one that has already passed its release, or that was cut
    // off before it, must not leave the ball in his hand.
    if (holdsBall() && releaseMissed(row._AnimStringName)) ThrowBall();
}

// True when the named state can no longer let the ball go: it has played through once, or another
// state is running. With no animator or figure it is true at once. The callers check holdsBall
// first, so a ball already released is not thrown again.
bool FielderScript::releaseMissed(const std::string& state) const {
    if (!mAnim || !mFigure) return true;
    auto now = mAnim->currentState(0);
    // During the blend into the clip the current state is still the old one, which would read as a
    // missed release, so this case is tested first.
    if (mAnim->isInTransition(0) && mAnim->nextState(0).is(state)) return false;
    return !now.is(state) || now.normalizedTime >= 1.f;
}

} // namespace match
