/*
 * Drives the wicket-keeper through a state machine: SetWkState starts an animation, and for the
 * states that need work per frame it installs a routine that update() runs. Sub-state changes set
 * the rhythm of a delivery: tap-to-continue clears the last ball and takes the stance a frame
 * later, the start of bowling makes him ready, and a shot starts a task that waits for his own
 * decision on the ball. If no catch row was chosen by then, he runs to a point behind the stumps
 * and waits for the throw. The row components at the top supply glove offsets, clip timings and
 * stances, read once at creation and looked up later. Game events and clip events come in through
 * listeners set in onEnable and lead to reactions or to the same state changes.
 */
#include "match/keeping/wicket_keeper_script.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/delivery_peers.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/keeper_links.h"
#include "match/keeping/keeping_figure.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_figure.h"
#include "match/running/cricket_shots.h"
#include "match/running/running_between_wickets.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/game_events.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace {
/// The reaction animations fade in over this many seconds.
constexpr float kReactionFadeSeconds = 0.13f;
/// Metres: he stands on the run target once this close.
constexpr float kOnTarget = 0.02f;
/// Degrees by which a run line too close to the striker turns.
constexpr float kRunLineTurn = 20;
// Metres behind the stumps, seen from the ball; computeRunTarget also uses it as the least
// distance he keeps from the striker.
constexpr float kRunTargetBehind = 1;
// Metres from the field's origin to the far point that gives a turned run line its direction.
constexpr float kBoundary = 82;
} // namespace

// Falls back to one second, so that code dividing by the duration or waiting for it does not meet
// a zero.
float WKcatchTypeContainer::ClipDuration() const { return _Clip && _Clip->length > 0 ? _Clip->length : 1.f; }

mq::Vec3 WKcatchTypeContainer::LocalPosition() const {
    return _LocalTransform ? _LocalTransform->localPosition() : object().localPosition();
}

// The row's own object stands in for the glove transform before the clip is looked at, because the
// last step writes the worked-out offset into that transform.
void WKcatchTypeContainer::onCreate() {
    if (!_LocalTransform) _LocalTransform = &object();
    // The glove's place and moment come from the clip itself when it marks the take.
    if (!_Clip) return;
    float take = _Clip->eventTime(mq::players::clip_event::kBallInHand);
    // A negative time means that the clip does not mark the take, and the authored fraction and
    // offset then stay in force. The length is checked here because the next step divides by it.
    if (take < 0 || _Clip->length <= 0) return;
    // Seconds into a fraction of the clip: a take at 0.9 s in a clip of 1.5 s gives 0.6.
    _AnimationPickPointTimeInPer = take / _Clip->length;
    _LocalTransform->setLocalPosition(mq::players::pickUpPoint(*_Clip, _Mirror, true));
}

void WKcatchTypeContainer::describe(mq::Fields& f) {
    f("_Name", _Name);
    f("_WKCatchType", _WKCatchType);
    f("_MinY", _MinY);
    f("_MaxY", _MaxY);
    f("_LocalTransform", _LocalTransform);
    f("_AnimationStateName", _AnimationStateName);
    f("_AnimationPickPointTimeInPer", _AnimationPickPointTimeInPer);
    f("_Mirror", _Mirror);
    // The clip is authored by name and resolved here. An empty name leaves _Clip as it was, and an
    // unknown one is reported against the field and leaves it null.
    std::string clipName;
    f("_Clip", clipName);
    if (!clipName.empty()) {
        _Clip = mq::AnimationAssets::clip(clipName);
        if (!_Clip) f.error("_Clip", "no clip \"" + clipName + "\"");
    }
}

void WKConditionBowlerContainer::describe(mq::Fields& f) {
    f("_BowlerType", _BowlerType);
    f("_MaxNormalXCollect", _MaxNormalXCollect);
    f("_MaxDiveXCollect", _MaxDiveXCollect);
}

void WicketKeeperPositionContainerObject::onCreate() {
    if (!_TransFormHolder) _TransFormHolder = &object();
    if (name.empty()) name = object().name();
}

void WicketKeeperPositionContainerObject::describe(mq::Fields& f) {
    f("_BowlerTypeList", _BowlerTypeList);
    f("_PlayerHandType", _PlayerHandType);
    f("_TransFormHolder", _TransFormHolder);
}

// The hand is compared first, then the row's list of types, so one row can serve several bowler
// types. A null result leaves InitWK to keep him where he stands.
mq::Object* WicketKeeperPositionContainer::GetTransfromInfo(BowlerType bowlerType, PlayerHandType handType) const {
    for (const auto& row : _WicketKeeperPositionContainerObjectList) {
        if (!row || row->_PlayerHandType != handType) continue;
        for (BowlerType t : row->_BowlerTypeList)
            if (t == bowlerType) return row->_TransFormHolder.get();
    }
    mq::log::error("No Transform Found");
    return nullptr;
}

// An authored list is taken whole: child rows are not added to it. The search covers direct
// children, not deeper descendants.
void WicketKeeperPositionContainer::onCreate() {
    if (!_WicketKeeperPositionContainerObjectList.empty()) return;
    for (mq::Object* c : object().children())
        if (auto* row = c->getComponent<WicketKeeperPositionContainerObject>())
            _WicketKeeperPositionContainerObjectList.emplace_back(row);
}

void WicketKeeperPositionContainer::describe(mq::Fields& f) {
    f("_WicketKeeperPositionContainerObjectList", _WicketKeeperPositionContainerObjectList);
}

// These accessors hold their event in a local static, built at the first call, so a listener can
// register at any time and all keepers share one event.
WicketKeeperScript::OnKeeperThrowCatch& WicketKeeperScript::OnKeeperThrowCatchEvent() {
    static OnKeeperThrowCatch event;
    return event;
}
mq::StaticEvent<>& WicketKeeperScript::OnWicketKeeperCollect() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& WicketKeeperScript::OnEdgeCollect() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& WicketKeeperScript::OnBallMiss() {
    static mq::StaticEvent<> event;
    return event;
}
WicketKeeperScript::OnStumphitByWK& WicketKeeperScript::OnStumphitByWKEvent() {
    static OnStumphitByWK event;
    return event;
}

void WicketKeeperScript::describe(mq::Fields& f) {
    f("_WKcatchTypeContainerList", _WKcatchTypeContainerList);
    f("_WKConditionBowlerContainerList", _WKConditionBowlerContainerList);
    f("_WicketKeeperPositionContainerRef", _WicketKeeperPositionContainerRef);
    f("_RightHandObject", _RightHandObject);
    f("wrist", wrist);
    f("celebrationAnims", celebrationAnims);
    f("frustrationAnims", frustrationAnims);
    f("WkRunSpeed", WkRunSpeed);
    f("mStateController", mStateController);
    f.operation("OnBallBowled", [this] { OnBallBowled(); });
    f.operation("SetIdleRandom", [this] { SetIdleRandom(); });
    f.operation("OnStumphit", [this] { OnStumphit(); });
    // These three names are accepted as operations and do nothing.
    f.operation("SetAfterStumpTrigger", [] {});
    f.operation("SetCollectThrowEvent", [] {});
    f.operation("PlayRandomIdleAnimation", [] {});
}

// Resolves whatever was not authored: the animator, the glove, the wrist and the state controller.
// In net practice it returns before any of this, with the object switched off.
void WicketKeeperScript::onCreate() {
    // In the nets nobody keeps wicket.
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        object().setActive(false);
        return;
    }
    if (!mAnim) mAnim = &keeping_figure::ensureFigure(object(), keeping_figure::Role::Keeper);
    if (!_RightHandObject) _RightHandObject = keeping_figure::rightGlove(object());
    // Throws are aimed at his glove and put in it.
    if (!wrist) wrist = _RightHandObject;
    object().setTag("WicketKeeper");
    if (!mStateController) mStateController = world().findComponent<StateController>(true);
    // The link is made both ways, but a keeper already known to the controller is not displaced.
    if (mStateController && !mStateController->_WicketKeeperScriptRef) mStateController->_WicketKeeperScriptRef = this;
}

// Connects him to the sub-states, the game events, the ball's launch and the shot. The animator
// listeners depend on mAnim, which onCreate has to have set by now.
void WicketKeeperScript::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { onSubStateChanged(p, c); });
    listen(StateController::OnCricketGameDelegateEvent(), [this](CricketGameEvent e) { onGameEvent(e); });
    listen(match::BallFollowPath::OnFakeBallForceApplyEvent,
           [this](const match::TrajctoryList& traj, const match::TrajctoryList* afterBounce, mq::Object& ball,
                  BowlerType type, float duration, StateController* controller) {
               // A launch may come without an after-bounce path. The handler takes a reference, so
               // an empty list stands in for the null pointer.
               static const match::TrajctoryList none;
               OnBallForceAply(traj, afterBounce ? *afterBounce : none, &ball, type, duration, controller);
           });
    deliverySide_.keeper = this;
    match::DeliveryKeeper::install(&deliverySide_);
    listen(match::CricketShots::OnBallShootEvent,
           [this](mq::Vec3 force, mq::Vec3 from, float speed, const match::TrajctoryList& path, int rating) {
               CbCricketShots_OnBallShootEvent(force, from, speed, path, static_cast<float>(rating));
           });
    if (mAnim) {
        listen(mAnim->ikPass, [this](mq::Animator& a) { ikPass(a); });
        // His clips play on his figure; their events are his hooks.
        if (&mAnim->object() != &object())
            listen(mAnim->clipEvent, [this](const mq::ClipEvent& e) { onClipEvent(e.name); });
    }
}

void WicketKeeperScript::onDisable() {
    // Uninstalls his side of the delivery just when it is still the installed one, so that another
    // keeper who has taken over since is not removed.
    if (&match::DeliveryKeeper::get() == &deliverySide_) match::DeliveryKeeper::install(nullptr);
}

void WicketKeeperScript::update() {
    if (mWKUpdateDelgate) {
        // Through a copy: a routine may replace or remove itself.
        auto routine = mWKUpdateDelgate;
        routine();
    }
    // The flag is dropped before the celebration starts, so it begins once, when the current
    // animation has passed 85 percent. A catch of 2 s is followed by it after 1.7 s.
    if (mPlayAfterWkCatchCelebration && mAnim && mAnim->currentState().normalizedTime > 0.85f) {
        mPlayAfterWkCatchCelebration = false;
        PlayRandomCelebration();
    }
}

// Enters a state at once, even when it is the current one. Setting mCurrWKState by hand would
// leave the old animation and routine running.
void WicketKeeperScript::SetWkState(WKState state) {
    mCurrWKState = state;
    // The former state's routine goes first, so a state that installs none of its own stands still
    // instead of carrying on with the last movement.
    mWKUpdateDelgate = nullptr;
    auto* anim = mAnim.get();
    switch (state) {
    case WKState::IDLE:
        if (anim) {
            anim->play("FrontLook_Idle");
            // Undoes the root motion that a celebration switched on; otherwise the idle clip could
            // carry him off his place.
            anim->applyRootMotion = false;
        }
        break;
    case WKState::COLLECT_CATCH:
        // Turned as the body target was worked out, so that the glove is where it was planned.
        object().setRotation(PickFrame(mCurrPickPoint.pos));
        // The planned root may lie below the ground when the glove offset is higher than the ball,
        // so it is lifted to 0. With a pick height of 0.3 and a glove at 0.5 the height would be
        // -0.2.
        mCurrPlayerRootTargetPos.y = std::max(mCurrPlayerRootTargetPos.y, 0.f);
        mCatchTimeCounter = 0;
        mIsWalking = true;
        if (anim) {
            anim->setSpeed(1);
            float keeperX = object().position().x;
            // The side is judged along the world's x axis: with him at 0.1 a target at -0.3 plays
            // the left move, and one at 0.5 the right move.
            anim->play(mCurrPlayerRootTargetPos.x < keeperX ? "KeeperLeftMove" : "KeeperRightMove");
        }
        mWKUpdateDelgate = [this] { Delgate_COLLECT_CATCH(); };
        break;
    case WKState::GOING_TO_DIVE:
        object().setRotation(PickFrame(mCurrPickPoint.pos));
        // No animation starts on entry to the dive; the state sets the facing and leaves the rest
        // to its routine.
        mWKUpdateDelgate = [this] { Delgate_GOING_TO_DIVE(); };
        break;
    case WKState::IDLE01:
        if (anim) anim->play("FrontLook_Idle");
        object().setRotation(mq::kIdentity);
        break;
    case WKState::READY:
        if (anim) anim->crossFade("WkReady", 0.2f);
        break;
    case WKState::RUN:
        if (anim) anim->crossFade("WkRun", 0.05f);
        // The target and the facing are worked out once on entry, from the announced path, and
        // runToStumps then works towards them without looking at the ball again.
        computeRunTarget();
        mWKUpdateDelgate = [this] { runToStumps(); };
        break;
    case WKState::COLLECT_THROW:
        if (anim) anim->play("CollectThrow");
        mWKUpdateDelgate = [this] { DELEGATE_COLLECT_THROW(); };
        break;
    case WKState::STUMPING:
        if (anim) anim->play("Stumping");
        break;
    default:
        break;
    }
}

// Moves him to the stance row's position and then enters IDLE01, which also turns him back to the
// unrotated facing. Without a table or a fitting row he keeps his position but still changes
// state.
void WicketKeeperScript::InitWK(PlayerHandType playerHandType, BowlerType bowlerType) {
    if (_WicketKeeperPositionContainerRef)
        if (mq::Object* stance = _WicketKeeperPositionContainerRef->GetTransfromInfo(bowlerType, playerHandType))
            object().setPosition(stance->position());
    SetWkState(WKState::IDLE01);
}

void WicketKeeperScript::PlayBehindTheWicket() {
    if (!mAnim) return;
    mAnim->setSpeed(1.2f);
    // The trigger is cleared and set again, so a request left over from an earlier ball does not
    // count as a second one.
    mAnim->resetTrigger("IdleBehind");
    mAnim->setTrigger("IdleBehind");
}

void WicketKeeperScript::StopWK() {
    if (mAnim) {
        auto s = mAnim->currentState();
        if (s.is("KeeperRightMove") || s.is("KeeperLeftMove")) mAnim->play("WKIdle");
    }
    SetWkState(WKState::IDLE01);
    // Dropping the row makes IsWKCollectingBall false, so a waitToRun that is still pending will
    // send him to the stumps.
    mCurrWKcatchTypeContainer.reset();
}

// Event names other than these three are ignored.
void WicketKeeperScript::onClipEvent(std::string_view name) {
    if (name == "OnBallBowled")
        OnBallBowled();
    else if (name == "SetIdleRandom")
        SetIdleRandom();
    else if (name == "OnStumphit")
        OnStumphit();
}

void WicketKeeperScript::SetIdleRandom() {
    // The upper end is left out, as the list picks below rely on, so the index is 0, 1 or 2.
    mIdleRandomIndex = mq::Random::shared().range(0, 3);
    if (mAnim) mAnim->setInteger("IdleRandom", mIdleRandomIndex);
}

// Turns the fixed fade in seconds into a fraction of the clips now playing, averaged by weight.
// Clips of 3 s at weight 0.6 and 2 s at 0.4 average 2.6 s, and 0.13 / 2.6 gives 0.05. With no
// animator, no clips or no weight the result is 0, an immediate cut.
float WicketKeeperScript::reactionFade() const {
    if (!mAnim) return 0;
    auto clips = mAnim->currentClips();
    if (clips.empty()) return 0;
    float sum = 0, weight = 0;
    for (auto& c : clips) {
        if (!c.clip) continue;
        sum += c.clip->length * c.weight;
        weight += c.weight;
    }
    float average = weight > 0 ? sum / weight : 0;
    return average > 0 ? kReactionFadeSeconds / average : 0;
}

void WicketKeeperScript::PlayRandomCelebration() {
    if (!mAnim || celebrationAnims.empty()) return;
    mAnim->applyRootMotion = true;
    mAnim->setSpeed(1);
    // Read before the cross-fade starts, because it measures the clips that are playing now.
    float fade = reactionFade();
    auto& pick = celebrationAnims[mq::Random::shared().range(0, static_cast<int>(celebrationAnims.size()))];
    mAnim->crossFade(pick, fade);
}

void WicketKeeperScript::PlayFrustrationAnim() {
    if (!mAnim || frustrationAnims.empty()) return;
    float fade = reactionFade();
    auto& pick = frustrationAnims[mq::Random::shared().range(0, static_cast<int>(frustrationAnims.size()))];
    mAnim->crossFade(pick, fade);
}

void WicketKeeperScript::OnLBWAppeal() {
    if (!mAnim) return;
    float fade = reactionFade();
    mq::log::debug("fadeTime {}", fade);
    mAnim->crossFade("AppealTwoHand", fade);
}

void WicketKeeperScript::LookAtPoint(const mq::Vec3& point, float speed) {
    mq::Vec3 d = point - object().position();
    d.y = 0;
    // A point straight above, below or at his feet gives no heading, so he keeps the one he has.
    if (mq::sqrMagnitude(d) < mq::kEpsilon) return;
    mq::Quat want = mq::lookRotation(d);
    // Turns by a share of the angle that is left, so the turn slows as it nears the point: a frame
    // of 0.02 s at speed 5 covers a tenth of it.
    object().setRotation(mq::slerp(object().rotation(), want, world().clock().deltaTime() * speed));
}

void WicketKeeperScript::onGameEvent(CricketGameEvent e) {
    switch (e) {
    case CricketGameEvent::ONBOWLED:
    case CricketGameEvent::ONCATCH:
        PlayRandomCelebration();
        break;
    case CricketGameEvent::ONLBWAPPEAL:
        OnLBWAppeal();
        break;
    case CricketGameEvent::ONBOUNDRYSIX:
        PlayFrustrationAnim();
        break;
    }
}

// Prepares him for the phase the match has entered. The resets at tap-to-continue have to cover
// what the last ball left behind, since the next delivery starts from these fields.
void WicketKeeperScript::onSubStateChanged(SubState, SubState current) {
    switch (current) {
    case SubState::INGAME_StartBowling:
        mStartCollectThrowTimer = false;
        mCollectThrowTimer = 0;
        SetWkState(WKState::READY);
        break;
    case SubState::INGAME_OnShoot:
        // A wait left from an earlier ball is stopped before the new one starts; two of them would
        // both send him running.
        waitTask_.stop();
        waitTask_ = run(waitToRun());
        headLookAtIKWeight = 1;
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        mIsBatHit = false;
        mDeliveryPassedBat = false;
        waitTask_.stop();
        SetWkState(WKState::IDLE);
        headLookAtIKWeight = 0;
        // Withdraws the last ball's decision, so that the next waitToRun waits for a fresh one.
        if (mStateController) mStateController->_IsWkCheckDone = false;
        mLookAtBowler = false;
        // The coming delivery is set up in this sub-state's own work: take the stance after it.
        run(takeStance());
        break;
    case SubState::GameDecision_Replay:
        headLookAtIKWeight = 0;
        break;
    default:
        break;
    }
}

// Waits a frame, then dresses him and places him by the striker's hand and the bowler type.
// Without a ball in the world the bowler type he last knew is used.
mq::Task WicketKeeperScript::takeStance() {
    co_await mq::nextFrame();
    dressForFieldingSide();
    auto* ball = world().findComponent<match::BallFollowPath>(true);
    InitWK(keeper_links::strikerHand(), ball ? ball->_BowlerType : mCurrBowlerType);
}

void WicketKeeperScript::dressForFieldingSide() {
    // In an exhibition between countries he wears the kit of the side in the field.
    const Gamedata* data = mStateController ? mStateController->_GameData.get() : nullptr;
    if (!data || !data->exhibitionChallengeData || !Constants::IS_EXHIBITION_COUNTRY) return;
    auto* figure = object().getComponentInChildren<mq::players::PlayerFigure>(true);
    if (!figure) return;
    const auto& c = *data->exhibitionChallengeData;
    // While the player's side is bowling, our country is in the field and he wears its kit; while
    // it bats, he wears the opponents'.
    figure->setKit(mq::players::nationalKit(Constants::IS_BOWLING_MODE ? c.ourCountryType : c.oppCountryType));
}

// Sleeps until the decision flag is up, then ends if a catch row was chosen, because running would
// overwrite the catch state. Without a state controller the condition stays false and he does not
// run.
mq::Task WicketKeeperScript::waitToRun() {
    // The keeper's own check of this ball decides whether he runs to the stumps.
    auto decided = [this] { return mStateController && mStateController->_IsWkCheckDone; };
    co_await mq::until(decided);
    if (IsWKCollectingBall()) co_return;
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    SetWkState(WKState::RUN);
}

// The run to the stumps.

void WicketKeeperScript::computeRunTarget() {
    mq::Vec3 rest = keeper_links::ballRestPoint(mShotPath);
    mq::Vec3 stumps = keeper_links::strikerStumps(mStateController.get());
    stumps.y = 0;
    mq::Vec3 toBall = mq::Vec3(rest.x, 0, rest.z) - stumps;
    mq::Quat facing = mq::lookRotation(toBall);
    mq::Vec3 forward = facing * mq::axis::forward;
    RuntargetPos = stumps - forward * kRunTargetBehind;
    mq::Vec3 striker = keeper_links::strikerPosition(world());
    mq::Vec3 strikerGround(striker.x, 0, striker.z);
    // Too close to the striker, so the line is turned about the stumps. The striker's side is read
    // in the frame that faces the ball: a negative local x adds 20 degrees, otherwise 20 are taken
    // off.
    if (mq::distance(RuntargetPos, strikerGround) < kRunTargetBehind) {
        float a = keeper_links::angleFromVector(rest.x, rest.z);
        mq::Vec3 local = glm::inverse(facing) * (strikerGround - stumps);
        a += local.x < 0 ? kRunLineTurn : -kRunLineTurn;
        // The turned angle becomes a point on the boundary circle: 90 degrees turned to 110 gives
        // about x = -28, z = 77.
        mq::Vec3 far(kBoundary * std::cos(a * mq::kDeg2Rad), 0, kBoundary * std::sin(a * mq::kDeg2Rad));
        facing = mq::lookRotation(far - stumps);
        forward = facing * mq::axis::forward;
        RuntargetPos = stumps - forward * kRunTargetBehind;
        RuntargetPos.y = 0;
    }
    // Mended: he never waits for the throw in the striker, nor in the lane a batsman runs into
    // the crease by (where a ball hit behind the wicket would put him); facing the ball still.
    const mq::Vec3 clear = match::RunningBeetWeenTheWicket::ClearOfTheRunners(RuntargetPos, stumps, &strikerGround);
    if (clear != RuntargetPos) {
        RuntargetPos = clear;
        const mq::Vec3 toRest = mq::Vec3(rest.x, 0, rest.z) - RuntargetPos;
        // He has been moved, so the direction to the ball has changed too. If the ball comes to
        // rest practically on his spot, the former facing is kept.
        if (mq::sqrMagnitude(toRest) > mq::kEpsilon) facing = mq::lookRotation(toRest);
    }
    mRunFacing = facing;
    mq::log::debug("Distance {}", mq::distance(RuntargetPos, strikerGround));
}

// One frame of the run. The target takes his own height, so the distance left is purely
// horizontal.
void WicketKeeperScript::runToStumps() {
    mq::Vec3 p = object().position();
    mq::Vec3 target(RuntargetPos.x, p.y, RuntargetPos.z);
    p = mq::moveTowards(p, target, WkRunSpeed * world().clock().deltaTime());
    object().setPosition(p);
    if (mq::distance(p, target) > kOnTarget) return;
    mWKUpdateDelgate = nullptr;
    // He is turned on arrival, not on the way, and entering COLLECT_THROW then puts the throw
    // routine in place of this one.
    object().setRotation(mRunFacing);
    SetWkState(WKState::COLLECT_THROW);
}

// Runs in the animator's IK pass: the head follows the ball by headLookAtIKWeight, and during a
// dive one hand is drawn to the pick point until the ball is taken.
void WicketKeeperScript::ikPass(mq::Animator& animator) {
    animator.setLookAt(ballPosition(), headLookAtIKWeight);
    bool diving =
        mCurrWKState == WKState::GOING_TO_DIVE && mCurrWKcatchTypeContainer && mAnimationPlayed && !mBallCollected;
    if (!diving) {
        // Both hands are released by weight 0 outside a dive, so neither stays stretched towards
        // an old pick point.
        animator.setGoal(mq::Animator::Goal::RightHand, mq::Vec3(0), 0);
        animator.setGoal(mq::Animator::Goal::LeftHand, mq::Vec3(0), 0);
        return;
    }
    bool right = mCurrWKcatchTypeContainer->_WKCatchType == WKCatchType::RIGHTDIVE;
    // The clip's own curve decides how strongly the hand is pulled, held within 0 to 1.
    animator.setGoal(right ? mq::Animator::Goal::RightHand : mq::Animator::Goal::LeftHand, mCurrPickPoint.pos,
                     mq::clamp01(animator.getFloat("CatchCurve")));
}

mq::Vec3 WicketKeeperScript::ballPosition() const {
    // With no ball yet he looks at a point 1 m above his root and 10 m along the world's +z.
    return mBallObject ? mBallObject->position() : object().position() + mq::Vec3(0, 1, 10);
}

bool WicketKeeperScript::inReplay() const {
    if (!mStateController) return false;
    SubState s = mStateController->CurrentSubState();
    return s == SubState::GameDecision_Replay || s == SubState::INGAME_DRS;
}
