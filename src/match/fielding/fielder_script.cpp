/*
 * Takes one fielder through a ball. After the hit a coroutine measures his angle, waits for the
 * keeper, the manager's alert cone and his reaction time, then tests what he can reach and reports
 * it. The role he is given runs through SetCurrentFiederState, which may install a per-frame
 * function that update calls; clearing that function ends the movement. mBallSerial ties the
 * coroutine to its ball, so raising it makes an old one give up. Events from team-mates, the
 * keeper and the match flow can change his role or his clip at any moment.
 */
#include "match/fielding/fielder_script.h"

#include "foundation/constants.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/match_sides.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_manager.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/keeping/wicket_script.h"
#include "match/presentation/players/player_figure.h"
#include "match/running/cricket_shots.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace match {
namespace {
using State = FielderScript::FIELDERSTATE;

/// The striker's stumps when the match has none authored.
const mq::Vec3 kStrikerStumps{0.29f, 0, -9.22f};
/// Metres: inside this radius of the centre both the ball and the chosen fielder are
/// close enough that a team-mate only turns to watch.
constexpr float kInnerRadius = 40.f;
/// Metres from the striker: the bands of GetFielderPosition.
constexpr float kInside30 = 40.f, kOutside30 = 60.f;
/// A back-up run stops once the ball has covered this share of the stumps-to-pick-up distance.
constexpr float kBackUpShare = 0.9f;
/// Metres to his own side of the ball's line at which a chaser meets it at the rope: he is
/// beaten by it there, never run through.
constexpr float kBeatenBy = 2.5f;
/// Metres that easing off from a run carries a fielder (the slow-down clips' strides).
constexpr float kEaseOffTravel = 2.7f;
/// Seconds of cross-fade into the turns and the jog.
constexpr float kTurnFade = 0.13f, kJogFade = 0.2f;

// Distances and headings are taken on the ground, so a ball 20 m up counts by the point beneath
// it.
mq::Vec3 flat(mq::Vec3 v) {
    v.y = 0;
    return v;
}
} // namespace

void FielderScript::onCreate() {
    // Authored data wins; the shared tables fill in what was left empty.
    if (!_FielderDataScriptable) _FielderDataScriptable = &FielderDataScriptable::shared();
    if (_PickPointContainerList.empty()) _PickPointContainerList = fielderPickPoints();
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) object().setActive(false);
}

void FielderScript::onStart() {
    // SetBowlerFielder may already have built the body, and a second one must not be added.
    if (_BuildFigure && !mAnim) buildFigure();
    // InitFielder leaves the rotation alone when he stands on the stumps' own point, so this gives
    // him a defined one in that case.
    object().setRotation(mq::kIdentity);
    InitFielder();
}

void FielderScript::buildFigure() {
    mq::players::FigureLook look;
    look.role = mq::players::PlayerRole::Fielder;
    // He comes on in the kit of the side in the field: the user's when he bowls, else his opponent's.
    const auto fielding = match::sideCountries(controller()).fielding(Constants::IS_BOWLING_MODE);
    // With no known side in the field the authored _Kit is worn.
    look.kit = mq::players::nationalKit(fielding.value_or(_Kit));
    // Looks are derived from the shirt number, so the same man looks the same every time. Shirt 10
    // gets head 1 + 10 % 6 = 5, beard 1 + 50 % 6 = 3 and, as 10 % 3 is 1, the Dark tone.
    look.headType = 1 + (_Shirt % 6);
    look.beardType = 1 + ((_Shirt * 5) % 6);
    look.tone = _Shirt % 3 == 1 ? mq::players::SkinTone::Dark : mq::players::SkinTone::Fair;
    look.name = _JerseyName;
    look.number = std::to_string(_Shirt);
    // Caps and goggles are drawn from the side's prop table (PropController).
    look.headWear = mq::players::HeadWear::None;
    auto& figure = mq::players::PlayerFigure::build(world(), look, &object());
    mFigure = &figure.object();
    auto& anim = mFigure->addComponent<mq::Animator>();
    anim.setController(mq::AnimationAssets::controller("players/fielder"));
    // Clip events reach this component through the figure's own object.
    anim.clipEvent.subscribe(*this, [this](const mq::ClipEvent& e) { onClipEvent(e.name); }).release();
    // Walking in and easing off move him by their own motion; every run is steered by hand.
    anim.applyRootMotion = true;
    anim.onRootMotion = [this](const mq::RootMotion& m) {
        auto s = mAnim ? mAnim->currentState(0) : mq::Animator::StateInfo{};
        // Root motion from any other state is dropped here, because the run code sets the position
        // itself and the two would add up.
        if (!s.is("Inside30Yard") && !s.is("FielderBowlerEmptyClip") && !s.is(slowdown1) && !s.is(slowdown2)) return;
        // The motion comes in his own frame and is turned into the world's. Height is then forced
        // to 0, so no clip can lift or sink him.
        mq::Vec3 p = object().position() + object().rotation() * m.position;
        object().setPosition({p.x, 0, p.z});
    };
    mAnim = &anim;
    auto& skeleton = figure.skeleton();
    if (!_HandpParent_Right) _HandpParent_Right = &mq::players::ballHold(skeleton, true);
    if (!_HandpParent_Left) _HandpParent_Left = &mq::players::ballHold(skeleton, false);
    mAnim->ikPass.subscribe(*this, [this](mq::Animator& a) { ikPass(a); }).release();
}

// Runs in the animator's IK pass and sets the head's look-at and the hand goals afresh each time.
// Both are cleared when they do not apply, or the last goal would go on pulling at him.
void FielderScript::ikPass(mq::Animator& a) {
    mq::Object* b = ball();
    if (b && mHeadLookAtWeight > 0)
        a.setLookAt(b->position(), mHeadLookAtWeight);
    else
        a.setLookAt(mq::Vec3(0), 0);
    // Reaching for the ball: over the last moments before the contact the hands are drawn
    // from the clip's contact pose onto the ball, and let go of again just after it.
    float w = 0;
    if (b && mCurrPickPoint && mIsMainAniamtionPlayed) {
        float clock = shotTime();
        // Time since the contact is read from the world clock once mCatchHeldAt is set (it is
        // negative until then), and from the shot clock otherwise.
        const float sinceContact =
            mCatchHeldAt >= 0 ? static_cast<float>(world().clock().time() - mCatchHeldAt) : clock - mContactClock;
        // Before the contact the weight climbs from 0, with a full kReachLead to go, to 1 at the
        // pick point's time; with half the lead left it is 0.5. After it the weight falls back to
        // 0 over kReachRelease. The clamp covers the times outside both spans.
        w = mDiveBallColledted ? 1.f - sinceContact / kReachRelease : 1.f - (mCurrPickPoint->time - clock) / kReachLead;
        w = std::clamp(w, 0.f, 1.f);
    }
    if (w <= 0) {
        a.clearGoals();
        return;
    }
    // Once the ball is collected the goal is the fixed pick point: a hand drawn towards a ball it
    // carries would chase itself.
    mq::Vec3 at = mDiveBallColledted ? mCurrPickPoint->pos : b->position();
    bool left = pickupAnim == ANIM_TRIGGER_PICKUP_LEFT && (_CatchType == FielderAnimationType::RUN_PICK_UP_LEFT ||
                                                           _CatchType == FielderAnimationType::GROUND_SLIDE_LEFT);
    mq::Vec3 across = object().right() * kHandsApart;
    a.setGoal(left ? mq::Animator::Goal::LeftHand : mq::Animator::Goal::RightHand, at + (left ? -across : across), w);
    // The types that lead with the left hand are one-handed in twoHanded, so a second goal is set
    // only when the right hand leads, and at - across is then the left hand's side.
    if (twoHanded()) a.setGoal(left ? mq::Animator::Goal::RightHand : mq::Animator::Goal::LeftHand, at - across, w);
}

bool FielderScript::twoHanded() const {
    switch (_CatchType) {
    case FielderAnimationType::RUN_PICK_UP_RIGHT:
    case FielderAnimationType::RUN_PICK_UP_LEFT:
    case FielderAnimationType::GROUND_SLIDE:
    case FielderAnimationType::GROUND_SLIDE_LEFT:
        return false;
    // Types not named above count as two-handed, NONE included, so a new one-handed type has to be
    // listed.
    default:
        return true;
    }
}

// The clip itself times the release and the breaking of the stumps, so they stay in step with the
// animation at any playback speed. Other event names are ignored.
void FielderScript::onClipEvent(std::string_view name) {
    if (name == kReleaseEvent)
        CbOnPickUpThrowEvent();
    else if (name == kStumpEvent)
        OnStumpHit();
}

void FielderScript::SetFielderManager(FielderManager& manager, StateController* controller) {
    mFielderManagerRef = &manager;
    mStateControllerRef = controller;
}

StateController* FielderScript::controller() const {
    if (!mStateControllerRef)
        const_cast<FielderScript*>(this)->mStateControllerRef = world().findComponent<StateController>(true);
    // Null when the scene has no controller; the search is then repeated at the next call. The
    // const_cast fills a cache and changes nothing else about him. shot and physics work the same
    // way.
    return mStateControllerRef.get();
}

CricketShots* FielderScript::shot() const {
    if (!mBall) const_cast<FielderScript*>(this)->mBall = world().findComponent<CricketShots>(true);
    return mBall.get();
}

mq::Object* FielderScript::ball() const {
    auto* s = shot();
    return s ? &s->object() : nullptr;
}

KWBBallPhysics* FielderScript::physics() const {
    if (!mKWBBallPhysics) {
        auto* b = ball();
        const_cast<FielderScript*>(this)->mKWBBallPhysics = b ? b->getComponent<KWBBallPhysics>() : nullptr;
    }
    return mKWBBallPhysics.get();
}

float FielderScript::shotTime() const {
    auto* s = shot();
    // Without a ball the shot clock reads 0, the same as at the moment of the hit, so callers
    // cannot tell the two apart.
    return s ? s->_ShotTimeCounter : 0.f;
}

mq::Random& FielderScript::random() const { return world().random(); }

mq::Vec3 FielderScript::strikerStumps() const {
    auto* c = controller();
    if (c && c->stumpScript) return flat(c->stumpScript->object().position());
    return kStrikerStumps;
}

mq::Vec3 FielderScript::keeperPoint() const {
    auto* c = controller();
    if (c && c->_WicketKeeperScriptRef) return flat(c->_WicketKeeperScriptRef->object().position());
    // With no keeper the point is taken 12 m behind the stumps: from the default z of -9.22 that
    // is -21.22.
    return strikerStumps() + mq::Vec3(0, 0, -12);
}

void FielderScript::describe(mq::Fields& f) {
    f("_IsBowler", _IsBowler);
    f("_JerseyName", _JerseyName);
    f("_Shirt", _Shirt);
    f("_Kit", _Kit);
    f("_BuildFigure", _BuildFigure);
    f("mFielderMoveSpeed", mFielderMoveSpeed);
    f("mRotateDegreePerSecond", mRotateDegreePerSecond);
    f("_CollectThrowPickPoint", _CollectThrowPickPoint);
    f("slowdown1", slowdown1);
    f("slowdown2", slowdown2);
    f.operation("CbOnPickUpThrowEvent", [this] { CbOnPickUpThrowEvent(); });
    f.operation("OnStumpHit", [this] { OnStumpHit(); });
    f.operation("SetIdleRandom", [this] { SetIdleRandom(); });
    // The operation's name and its effect differ: it plays a celebration clip, not an appeal.
    f.operation("OnBowledAppeal", [this] { PlayRandomCelebration(); });
    f.operation("OnCacthCelbrationComplete", [this] { OnCacthCelbrationComplete(); });
}

void FielderScript::onEnable() {
    listen(CricketShots::OnBallShootEvent, [this](mq::Vec3 force, mq::Vec3 at, float speed, const TrajctoryList& traj,
                                                  int tr) { OnBallShoot(force, at, speed, traj, tr); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState from, SubState to) { onSubStateChanged(from, to); });
    listen(OnFielderCollectingBallEvent(), [this](FielderScript* other) {
        if (other == this) return;
        // Men who are idle, backing up, watching or waiting for a throw keep their role. Anyone
        // else, such as a second man still running for the ball, drops to idle so that two do not
        // go on to play it.
        switch (CurrFielderState) {
        case State::IDLE:
        case State::PlayerInAngle_ButNotCollectingBall:
        case State::PlayerNotInAngle:
        case State::FOR_COLLECTING_THROW_BOLWER:
            return;
        default:
            SetCurrentFiederState(State::IDLE);
        }
    });
    listen(OnFielderEvent_Event(), [this](FielderScript* other, FielderEvent e) {
        if (other != this && e == FielderEvent::CatchEvent) PlayRandomCelebration();
    });
    listen(OnFielderThrowDataEvent(), [this](FielderScript* other, mq::Vec3 target, float time) {
        if (other != this) SetNotInInangleThrowPoint(target, time);
    });
    listen(OnFielderGoingToDiveEvent(), [this](FielderScript* other) {
        // Unlike the collecting event above, a dive sends all the others to idle whatever they
        // were doing.
        if (other != this) SetCurrentFiederState(State::IDLE);
    });
    // This one has no sender to compare with, so every listening fielder goes idle.
    listen(CricketShots::OnRunCalCaulateEvent, [this] { SetCurrentFiederState(State::IDLE); });
    listen(StateController::OnCricketGameDelegateEvent(), [this](CricketGameEvent e) {
        if (e == CricketGameEvent::ONBOWLED) PlayRandomCelebration();
        // Only men who had turned to watch show it; one still chasing to the rope keeps his run.
        if (e == CricketGameEvent::ONBOUNDRYSIX && CurrFielderState == State::PlayerNotInAngle) PlayFrustrationAnim();
    });
    listen(StateController::OnDelayBeforeBowledOut(),
           [](float) { mq::log::debug("Bowled Out!... Playing Celebration Animation"); });
    listen(BowlerController::OnLBWAppeal, [this] { OnLBWAppeal(); });
    listen(WicketKeeperScript::OnStumphitByWKEvent(),
           [this](mq::Vec3 at, bool isBowler) { OnRunOutAppeal(at, isBowler); });
}

void FielderScript::onSubStateChanged(SubState, SubState current) {
    switch (current) {
    case SubState::INGAME_StartBowling:
        isLookingAtBall = true;
        mHeadLookAtWeight = 1;
        // Runs as a coroutine because the stance has to wait for the animator to settle.
        run(stance());
        break;
    case SubState::INGAME_WIDE:
        PlayFrustrationAnim();
        break;
    case SubState::INGAME_SetBallResult:
        isLookingAtBall = false;
        mHeadLookAtWeight = 0;
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        isLookingAtBall = false;
        mHeadLookAtWeight = 0;
        // From here to the change of state all that belonged to the last ball is dropped. Stopping
        // the reaction and raising the serial keep a late report from reaching the manager, and
        // IDLE removes the per-frame function, which could otherwise turn him away from the stumps
        // again.
        mReaction.stop();
        ++mBallSerial;
        mCurrPickPoint = nullptr;
        _CurrFielderAniamtionContainer.reset();
        _CurrPickPointContainer.reset();
        _CatchType = FielderAnimationType::NONE;
        SetCurrentFiederState(State::IDLE);
        LookAtDirectPoint(strikerStumps());
        break;
    case SubState::GameDecision_Replay:
        mHeadLookAtWeight = 0;
        // Live movement stops for the replay, but CurrFielderState keeps its value, so listeners
        // that test it still see the old role.
        mFiederlDerUpdateDelgate = nullptr;
        break;
    case SubState::INGAME_DRS:
        mFiederlDerUpdateDelgate = nullptr;
        isLookingAtBall = false;
        mHeadLookAtWeight = 0;
        break;
    default:
        break;
    }
}

mq::Task FielderScript::stance() {
    if (!mAnim) co_return;
    // A missing animator counts as settled, so the wait cannot hang on it.
    auto settled = [this] { return !mAnim || !mAnim->isInTransition(0); };
    co_await mq::until(settled);
    co_await mq::nextFrame();
    // The state is tested after the waits, since he may have been given a role meanwhile and the
    // stance would replace his running clip.
    if (mAnim && CurrFielderState == State::IDLE) mAnim->crossFade("Inside30Yard", 0.1f);
}

void FielderScript::OnBallShoot(const mq::Vec3& forceVector, const mq::Vec3& shootPos, float force,
                                const TrajctoryList& traj, int tr) {
    // A man off the field starts no reaction and so sends neither an angle nor a report.
    if (!object().activeInHierarchy()) return;
    mCurrTRPoint = tr;
    mIsLoftedShot = Constants::IS_LOFTED_SHOT;
    const auto& data = BowlerDataScriptable::shared();
    mCurrDecisionDelay = data.GetDecsionDelay(tr);
    mFielderMoveSpeed = data.GetFielderSpeed(tr);
    _CurrentBallTrajectory = traj;
    mReaction.stop();
    // reaction copies the serial when it begins, so the number goes up first. Raised after the
    // start, it could make the new reaction take itself for an old one.
    ++mBallSerial;
    mReaction = run(reaction(forceVector, shootPos, force));
}

// The arguments are taken by value because the coroutine outlives the event call that supplied
// them. After each wait the serial is compared again, as a new ball or the end of this one may
// have come in between.
mq::Task FielderScript::reaction(mq::Vec3 forceVector, mq::Vec3 shootPos, float force) {
    const int serial = mBallSerial;
    auto* c = controller();
    // The keeper decides first; a ball he takes is none of ours.
    auto keeperDecided = [this, serial] {
        auto* sc = controller();
        // A changed serial also ends the wait, so an outdated coroutine wakes up and leaves. With
        // no controller or no keeper there is nothing to wait for.
        return serial != mBallSerial || !sc || !sc->_WicketKeeperScriptRef || sc->_IsWkCheckDone;
    };
    co_await mq::until(keeperDecided);
    if (serial != mBallSerial) co_return;
    c = controller();
    if (c && c->_WicketKeeperScriptRef && c->_WicketKeeperScriptRef->IsWKCollectingBall()) co_return;

    // The angle is measured at the point of the shot, with height taken out so that loft does not
    // count: a man straight in the ball's path has 0.
    mq::Vec3 ballDir = flat(mq::normalized(forceVector));
    mq::Vec3 toMe = flat(mq::normalized(object().position() - shootPos));
    mCurrAngleTowrdsForceVector = mq::angle(ballDir, toMe);
    FielderManager* m = mFielderManagerRef.get();
    if (!m) co_return;
    m->SetMyAngle(mCurrAngleTowrdsForceVector);

    auto coneFixed = [this, serial] {
        return serial != mBallSerial || !mFielderManagerRef || mFielderManagerRef->_AngleCheckDone;
    };
    // The cone depends on the angles of the whole side, so he cannot judge himself until the
    // manager has fixed it.
    co_await mq::until(coneFixed);
    if (serial != mBallSerial) co_return;
    // The reaction time starts after the cone is fixed and so comes on top of the waits before it.
    co_await mq::seconds(mCurrDecisionDelay);
    if (serial != mBallSerial || !mFielderManagerRef) co_return;

    mForceScalareQauntity = force;
    State result = decide(forceVector);
    // IDLE is reported too, because the manager counts the reports and decides on the last one.
    mFielderManagerRef->CacheMyState(result, *this, mCurrAngleTowrdsForceVector, mCurrPickPoint);
}

// Picks what he could do with this ball, in order of preference, and leaves the matching sample in
// mCurrPickPoint. Whenever the result is IDLE that sample is null, since a failed test may have
// left a candidate behind.
FielderScript::FIELDERSTATE FielderScript::decide(const mq::Vec3& forceVector) {
    bool inCone = mCurrAngleTowrdsForceVector < mFielderAngle;
    State result = State::IDLE;
    mCurrPickPoint = nullptr;
    if (!inCone) return result;
    bool strong = mForceScalareQauntity > kStrongShot;
    if (mIsLoftedShot) {
        if (IsGoingToCatch()) {
            result = State::FOR_CATCH;
        } else {
            GetBallCollectionHand(forceVector);
            // For a lofted ball the draw comes first: below kStopDraw the stop is not even tested,
            // and he falls through to the pick-up.
            if (strong && random().range(0, 100) >= kStopDraw && IsGoingToStopAndPickup())
                result = State::FOR_STOP_AND_PICKUP;
            else if (IsGoingToPickupAndThrow())
                result = State::PICKUP_THROW;
            else
                mCurrPickPoint = nullptr;
        }
    } else {
        GetBallCollectionHand(forceVector);
        if (strong) {
            int draw = random().range(0, 100);
            // For a ball along the ground the preference is turned round: a pick-up with a throw
            // beats a stop. The stop is still tested first and its answer put aside, to be used if
            // the pick-up fails and the draw allows it.
            bool stop = IsGoingToStopAndPickup();
            auto stopResult = saveReach();
            if (IsGoingToPickupAndThrow()) {
                result = State::PICKUP_THROW;
            } else if (stop && draw >= kStopDraw) {
                // The failed pick-up test wrote its last candidate; the stop keeps its own.
                restoreReach(stopResult);
                result = State::FOR_STOP_AND_PICKUP;
            } else {
                mCurrPickPoint = nullptr;
            }
        } else if (IsGoingToPickupAndThrow()) {
            result = State::PICKUP_THROW;
        } else {
            mCurrPickPoint = nullptr;
        }
    }
    if (result == State::PICKUP_THROW) {
        mFielderinternalTimer = 0;
        mq::log::debug("Pick And Throw");
    }
    if (result == State::FOR_CATCH)
        mq::log::debug("cuatch Type {} Fielder id_ {}", mq::enumName(_CatchType), object().name());
    return result;
}

// Copies the members that the reach tests write, so that two tests can be compared. The braces
// fill ReachResult by position, so their order must match its declaration, and a member added here
// must be added to restoreReach too.
FielderScript::ReachResult FielderScript::saveReach() const {
    return {mCurrPickPoint, mPlayerWorldPos_Collect,       _CurrFielderAniamtionContainer, _CurrPickPointContainer,
            _CatchType,     mMainAnimtionPickPointDuration};
}

void FielderScript::restoreReach(const ReachResult& r) {
    mCurrPickPoint = r.pick;
    mPlayerWorldPos_Collect = r.collect;
    _CurrFielderAniamtionContainer = r.row;
    _CurrPickPointContainer = r.point;
    _CatchType = r.type;
    mMainAnimtionPickPointDuration = r.contact;
}

// Clears what the old state left (its per-frame function, a clip speed changed by a turn, the stop
// flag) before entering the new one, since the enter functions set these again. Entering comes
// last because it may call back in here: enterBackUp can hand over to PlayerNotInAngle, and that
// state must stand. Setting the present state again restarts it.
void FielderScript::SetCurrentFiederState(FIELDERSTATE state) {
    mFiederlDerUpdateDelgate = nullptr;
    if (mAnim) mAnim->setSpeed(1);
    mStopPlayerMove = false;
    CurrFielderState = state;
    switch (state) {
    case State::IDLE:
        if (mAnim) {
            mAnim->setBool(ANIM_BOOL_IS_MIRROR, false);
            mAnim->play("Idle_Neutral_2");
        }
        break;
    case State::FOR_CATCH:
    case State::FOR_STOP_AND_PICKUP:
        enterRunToBall();
        break;
    case State::PICKUP_THROW:
        enterPickupThrow();
        break;
    case State::THROW:
        enterThrow();
        break;
    case State::PlayerInAngle_ButNotCollectingBall:
        enterBackUp();
        break;
    case State::PlayerNotInAngle:
        enterTurnToWatch();
        break;
    case State::FOR_COLLECTING_THROW_BOLWER:
        enterCollectThrow();
        break;
    default:
        break;
    }
}

void FielderScript::update() {
    if (mFiederlDerUpdateDelgate) mFiederlDerUpdateDelgate();
}

float FielderScript::dt() const { return world().clock().deltaTime(); }

void FielderScript::enterBackUp() {
    FielderManager* m = mFielderManagerRef.get();
    if (!m) return;
    const auto& outcome = m->finalFielderContainer;
    mq::Vec3 S = strikerStumps();
    if (!outcome.isBoundary) {
        // With no pick point P falls back to the stumps. mPickDistance would then be 0, which ends
        // a back-up run on its first frame.
        mq::Vec3 P = outcome.pickPoint ? flat(outcome.pickPoint->pos) : S;
        mq::Vec3 F = outcome.finalFielder ? flat(outcome.finalFielder->object().position()) : S;
        bool close = mq::magnitude(P) <= kInnerRadius && mq::magnitude(F) <= kInnerRadius;
        // This concerns the chosen man and not this one: seen from the stumps, he and the pick-up
        // point lie within 20 degrees of each other. Any one of the four conditions is enough to
        // make this fielder just turn and watch.
        bool sameLine = mq::angle(F - S, P - S) < 20.f;
        bool nearStumps = mq::distance(flat(object().position()), S) < 15.f;
        if (close || sameLine || nearStumps || outcome.fielderState == State::FOR_STOP_AND_PICKUP) {
            SetCurrentFiederState(State::PlayerNotInAngle);
            return;
        }
        mPickDistance = mq::distance(P, S);
    }
    if (mAnim) {
        mAnim->resetTrigger(ANIM_TRIGGER_IDLE);
        mAnim->crossFadeSeconds("JogForward_NtrlFaceFwd", kJogFade);
    }
    // Copied because outcome refers to the manager's own data, while the function below runs on
    // for many frames and must keep to this decision.
    bool boundary = outcome.isBoundary;
    // Nobody can field it: he chases it to the rope, making for where it will cross.
    // Straight at the ball, a man in the deep would first run in towards the striker and
    // then turn after it, and every chaser would trail it by 20 to 40 m as it crossed.
    std::optional<mq::Vec3> chase = boundary ? ropeChasePoint() : std::nullopt;
    mFiederlDerUpdateDelgate = [this, S, boundary, chase] {
        auto* b = ball();
        if (!b) return;
        mq::Vec3 B = flat(b->position());
        // Once he has stopped he only turns after the ball; the slow-down clip's own motion
        // carries him on.
        if (mStopPlayerMove) {
            LookAtPoint(B);
            return;
        }
        // For a ball that will be fielded the run ends by its distance from the stumps: with a
        // pick-up 50 m away he stops once it is past 45 m. The test for 0 comes first to keep it
        // out of the division.
        bool stop = boundary ? mq::magnitude(B) > KWBBallPhysics::kBoundaryDistance
                             : mPickDistance <= 0 || mq::distance(S, B) / mPickDistance > kBackUpShare;
        mq::Vec3 p = flat(object().position());
        mq::Vec3 target = chase.value_or(B);
        mq::Vec3 to = target - p;
        // He runs the way he faces; easing off carries him the last strides.
        LookAtPoint(target);
        if (stop || (chase && mq::magnitude(to) <= kEaseOffTravel)) {
            // The flag makes the slow-down clip start once; later frames take the early branch
            // above.
            mStopPlayerMove = true;
            PlayRandomSlowDown();
            return;
        }
        float step = mFielderMoveSpeed * dt();
        // At 7 m/s and 0.02 s a frame a step is 0.14 m. With less than a step to go he is put on
        // the target, which avoids overshooting and normalizing a zero vector.
        object().setPosition(mq::magnitude(to) <= step ? target : p + mq::normalized(to) * step);
    };
}

std::optional<mq::Vec3> FielderScript::ropeChasePoint() const {
    int cross = KWBBallPhysics::BOUNDRY_INDEX;
    // The crossing needs a sample before it to give the ball's direction, so index 0 will not do.
    // With no usable crossing the result is empty and the chaser makes for the ball itself.
    if (cross <= 0 || cross > KWBBallPhysics::MAX_CHECKINDEX ||
        cross >= static_cast<int>(_CurrentBallTrajectory.size()))
        return std::nullopt;
    const auto& at = _CurrentBallTrajectory[cross];
    const auto& before = _CurrentBallTrajectory[cross - 1];
    if (!at || !before) return std::nullopt;
    mq::Vec3 point = flat(at->pos), along = mq::normalized(flat(at->pos - before->pos));
    // Across the ball's line, towards his own side of it.
    mq::Vec3 across{along.z, 0, -along.x};
    // For a ball crossing along +z, across starts as +x. A man on the -x side gives a negative
    // product, so it is flipped and he meets the ball 2.5 m to the -x side of the crossing.
    if (glm::dot(flat(object().position()) - point, across) < 0) across = -across;
    return point + across * kBeatenBy;
}

void FielderScript::enterTurnToWatch() {
    FielderManager* m = mFielderManagerRef.get();
    mq::Vec3 target = ball() ? ball()->position() : mq::Vec3(0);
    float time = 1;
    // Watches the pick-up point if somebody takes the ball, else the last sample of the path, else
    // the ball's present place with a turn of 1 s.
    if (m && !m->finalFielderContainer.isBoundary && m->finalFielderContainer.pickPoint) {
        target = m->finalFielderContainer.pickPoint->pos;
        time = m->finalFielderContainer.pickPoint->time;
    } else if (auto* last = lastPathSample()) {
        target = last->pos;
        time = last->time;
    }
    // An idle trigger still pending would cut the turn short.
    if (mAnim) mAnim->resetTrigger(ANIM_TRIGGER_IDLE);
    startTurn(target, time, true);
}

void FielderScript::startTurn(const mq::Vec3& target, float time, bool clampSpeed) {
    mq::Vec3 local = object().inverseTransformPoint(target);
    // In his own frame x is to the right and z ahead, so a target at (3, 0, 3) is 45 degrees to
    // the right. One straight ahead or exactly behind also counts as right.
    bool right = std::atan2(local.x, local.z) >= 0;
    mRotDir = right ? -1.f : 1.f;
    crossFadeTo(right ? "RightTurn360" : "LeftTurn360", kTurnFade);
    mRotationCollecttime = time;
    mNotInAngleFinalPickPoint = target;
    mTurnTimer = 0;
    if (mAnim) {
        float len = clipLength(data()._RightTurnAnim);
        // The clip is stretched to last as long as the ball takes: 2 s of clip over 4 s plays at
        // 0.5. Over 10 s it would be 0.2, which the clamp raises to 0.3. A time of 0 gets the top
        // speed in place of a division by zero.
        float speed = time > 0 ? len / time : 1000.f;
        if (clampSpeed) speed = std::clamp(speed, 0.3f, 1000.f);
        mAnim->setSpeed(speed);
    }
    mFiederlDerUpdateDelgate = [this] {
        if (mTurnTimer >= mRotationCollecttime) return;
        mTurnTimer += dt();
        // The target sets only the side and the length of the turn; his body follows the live ball
        // until the time is up.
        if (auto* b = ball()) LookAtPoint(flat(b->position()));
    };
}

// The pointer belongs to _CurrentBallTrajectory, so use it at once and do not keep it past the
// next ball. It is null when the index lies outside the list or the sample is empty.
const TrajctoryContainer* FielderScript::lastPathSample() const {
    int i = KWBBallPhysics::MAX_CHECKINDEX;
    if (i < 0 || i >= static_cast<int>(_CurrentBallTrajectory.size())) return nullptr;
    return _CurrentBallTrajectory[i].get();
}

void FielderScript::InitFielder() { LookAtDirectPoint(strikerStumps()); }

void FielderScript::SetBowlerFielder(mq::ClipPtr clip, float normalizeTime) {
    object().setActive(true);
    mVeerTo.reset();
    // He takes over in the middle of the bowler's follow-through, before his first frame.
    if (_BuildFigure && !mAnim) buildFigure();
    if (!clip || !mAnim) return;
    // The state is a slot for the bowler's clip, so the override goes in before it is played.
    // Starting at his normalized time continues the same movement, and as this state is one that
    // passes root motion, the follow-through still carries him.
    mAnim->setOverride("FielderBowlerEmptyClip", clip);
    mAnim->playFrom("FielderBowlerEmptyClip", normalizeTime);
}

// Measured from the striker's stumps and not from the centre: with the default stumps a man at z =
// 31 is over 40 m away and counts as Outside30Yard. A distance exactly on a limit belongs to the
// nearer band.
FielderPosition FielderScript::GetFielderPosition() const {
    float d = mq::distance(flat(object().position()), strikerStumps());
    if (d <= kInside30) return FielderPosition::Inside30Yard;
    if (d <= kOutside30) return FielderPosition::Outside30Yard;
    return FielderPosition::OnBoundary;
}

void FielderScript::LookAtPoint(const mq::Vec3& point) {
    mq::Vec3 to = flat(point - object().position());
    // Standing on the point gives no direction to face, so he keeps the one he has.
    if (mq::magnitude(to) < 1e-4f) return;
    mq::Quat want = mq::lookRotation(mq::normalized(to));
    // Despite its name the rate is used as a share of the turn still to go: a value of 5 at 0.02 s
    // covers a tenth of it each frame, so he turns fast at first and then eases in. The clamp
    // keeps a long frame from turning him past the target.
    object().setRotation(mq::slerp(object().rotation(), want, std::clamp(dt() * mRotateDegreePerSecond, 0.f, 1.f)));
}

void FielderScript::LookAtDirectPoint(const mq::Vec3& point) {
    mq::Vec3 to = flat(point - object().position());
    if (mq::magnitude(to) < 1e-4f) return;
    object().setRotation(mq::lookRotation(mq::normalized(to)));
}

void FielderScript::PlayAnimation(const std::string& trigger) {
    if (!mAnim) return;
    for (auto* t :
         {&ANIM_TRIGGER_BOUNCE, &ANIM_TRIGGER_CATCH, &ANIM_TRIGGER_COLLECT, &ANIM_TRIGGER_IDLE, &ANIM_TRIGGER_RUN})
        mAnim->resetTrigger(*t);
    if (trigger == ANIM_TRIGGER_RUN)
        mAnim->crossFadeSeconds("JogForward_NtrlFaceFwd", 0.05f);
    else
        mAnim->setTrigger(trigger);
}

// The result refers into the list, or to a static empty string when there is nothing to choose.
// Callers test for empty and then leave the present clip running.
const std::string& FielderScript::pickRandom(const std::vector<std::string>& list) {
    static const std::string none;
    if (list.empty()) return none;
    randomIndex = random().range(0, static_cast<int>(list.size()));
    return list[randomIndex];
}

// Changes the clip and its settings only. The state and its per-frame function stay, so a man who
// was turning or running still does so.
void FielderScript::PlayRandomCelebration() {
    if (!mAnim) return;
    mAnim->setSpeed(1);
    mAnim->setBool(ANIM_BOOL_IS_MIRROR, false);
    auto& s = pickRandom(data().celebrationAnims);
    if (!s.empty()) mAnim->crossFadeSeconds(s, 0.1f);
}

void FielderScript::PlayFrustrationAnim() {
    if (!mAnim) return;
    mAnim->setSpeed(1);
    auto& s = pickRandom(data().frustrationAnims);
    if (!s.empty()) mAnim->crossFadeSeconds(s, kTurnFade);
}

void FielderScript::PlayRandomSlowDown() {
    if (!mAnim) return;
    // Both names are let through by the root motion handler in buildFigure; a clip outside that
    // list would stop him dead where he is.
    mAnim->crossFadeSeconds(random().range(0, 2) == 0 ? slowdown1 : slowdown2, 0.2f);
}

void FielderScript::OnRunOutAppeal(const mq::Vec3&, bool isbOwler) {
    // When the flag names the bowler, the bowler's own double sits the appeal out. The LBW appeal
    // passes false, so he joins in there.
    if (isbOwler && _IsBowler) return;
    if (!mAnim) return;
    mAnim->setSpeed(1);
    auto& s = pickRandom(data().appealAnims);
    if (!s.empty()) mAnim->crossFadeSeconds(s, 0.1f);
}

void FielderScript::OnLBWAppeal() { OnRunOutAppeal(mq::Vec3(0), false); }

void FielderScript::SetIdleRandom() {
    if (!mAnim) return;
    // The lower limit of 1 keeps the range from being empty when there are no idle clips.
    idleRandomIndex = random().range(0, std::max(1, data().IdleAnimCount()));
    mAnim->setInteger("IdleIndex", idleRandomIndex);
}

void FielderScript::crossFadeTo(const std::string& state, float seconds) {
    if (mAnim) mAnim->crossFadeSeconds(state, seconds);
}

// A missing clip counts as 1 s, so startTurn still gets a usable speed.
float FielderScript::clipLength(const mq::ClipPtr& clip) const { return clip ? clip->length : 1.f; }

} // namespace match
