#include "match/running/running_between_wickets.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/running/cricket_shots.h"
#include "match/running/field_links.h"
#include "match/running/non_striker_position_update.h"
#include "match/running/runner_clips.h"
#include "match/running/striker_links.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace match {

mq::StaticEvent<> RunningBeetWeenTheWicket::OnRunClicked;
mq::StaticEvent<> RunningBeetWeenTheWicket::OnRunCancelClicked;
mq::StaticEvent<> RunningBeetWeenTheWicket::OnRunOut;
mq::StaticEvent<int> RunningBeetWeenTheWicket::OnRunTaken;

namespace {
using Type = RunningBeetWeenTheWicket::RBWTargetPositionType;
using Character = RunningBeetWeenTheWicket::RunBeetWeenTheWicketCharacterType;

using runner_clips::bare;
std::string_view currentClip(const mq::Animator* anim) { return runner_clips::playing(anim); }
} // namespace

namespace {
/// Metres: the lane in front of the stumps that a batsman runs into the crease by (half its
/// width, and how far behind the stumps it reaches), the room a batsman keeps, and the room of
/// the non-striker waiting beside the bowler's stumps (who leaves it as the ball is thrown in).
constexpr float kLaneHalfWidth = 0.8f, kLaneBehindStumps = 0.3f, kBatsmanRoom = 1.3f, kWaitingRoom = 1;
/// Degrees between the places round the stumps that are tried.
constexpr float kRoundTheStumpsStep = 15;

bool inTheRunnersWay(const mq::Vec3& p, const mq::Vec3& stumps, const mq::Vec3* batsman) {
    const auto& g = GroundGeometry::shared();
    // The pitch lies towards the middle of the ground from either set of stumps.
    const float towardsPitch = stumps.z < 0 ? 1.f : -1.f;
    if ((p.z - stumps.z) * towardsPitch > -kLaneBehindStumps && std::fabs(p.x - g.pitchLineX) < kLaneHalfWidth)
        return true;
    if (batsman && mq::distance(p, *batsman) < kBatsmanRoom) return true;
    const float endZ = stumps.z < 0 ? g.runTargets.strikerEndZ : g.runTargets.bowlersEndZ;
    for (float side : {-1.f, 1.f})
        if (mq::distance(p, mq::Vec3(g.pitchLineX + side * g.runTargets.xOffset, 0, endZ)) < kBatsmanRoom) return true;
    // At the bowler's end the non-striker waits beside the stumps, on either side.
    if (stumps.z > 0)
        for (float x : {g.nonStriker.x, 2 * g.pitchLineX - g.nonStriker.x})
            if (mq::distance(p, mq::Vec3(x, 0, g.nonStriker.z)) < kWaitingRoom) return true;
    return false;
}
} // namespace

mq::Vec3 RunningBeetWeenTheWicket::ClearOfTheRunners(const mq::Vec3& planned, const mq::Vec3& stumps,
                                                     const mq::Vec3* batsman) {
    if (!inTheRunnersWay(planned, stumps, batsman)) return planned;
    mq::Vec3 out = planned - stumps;
    out.y = 0;
    const float reach = std::max(mq::magnitude(out), 0.5f);
    const float start = std::atan2(out.x, out.z) * mq::kRad2Deg;
    for (float turn = kRoundTheStumpsStep; turn <= 180; turn += kRoundTheStumpsStep)
        for (float side : {1.f, -1.f}) {
            const float a = (start + side * turn) * mq::kDeg2Rad;
            const mq::Vec3 p = stumps + reach * mq::Vec3(std::sin(a), 0, std::cos(a));
            if (!inTheRunnersWay(p, stumps, batsman)) return p;
        }
    return planned;
}

RunningBeetWeenTheWicket::RBWTargetPositionType RunningBeetWeenTheWicket::nextTarget(RBWTargetPositionType type) {
    switch (type) {
    case Type::BOWLER_LEFT:
        return Type::WK_LEFT;
    case Type::BOWLER_RIGHT:
        return Type::WK_RIGHT;
    case Type::WK_LEFT:
        return Type::BOWLER_LEFT;
    case Type::WK_RIGHT:
        return Type::BOWLER_RIGHT;
    default:
        return Type::NA;
    }
}

mq::Vec3 RunningBeetWeenTheWicket::targetPosition(RBWTargetPositionType type) const {
    for (const auto& p : _RBWTargetPositionType_PosContainer_List)
        if (p._RBWTargetPositionType == type) return {p._Xpos, 0, p._Zpos};
    return mq::Vec3(0);
}

void RunningBeetWeenTheWicket::onCreate() {
    if (!_StateController) _StateController = world().findComponent<StateController>(true);
    show(_Cancel_Run_Button, false);
    show(_Dive_Button, false);
}

void RunningBeetWeenTheWicket::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState from, SubState to) { onSubState(from, to); });
    listen(FielderScript::OnBallThrow(), [this] { OnBallThrow(); });
}

void RunningBeetWeenTheWicket::describe(mq::Fields& f) {
    f("_StateController", _StateController);
    f("_RBWInteractiveCanvasObject", _RBWInteractiveCanvasObject);
    f("_RBWIMainObject", _RBWIMainObject);
    f("_Run_Button", _Run_Button);
    f("_Cancel_Run_Button", _Cancel_Run_Button);
    f("_Dive_Button", _Dive_Button);
    f("_RunningSpeed", _RunningSpeed);
    f("_Clip_Batsman_Runninng", _Clip_Batsman_Runninng);
    f("_Clip_Batsman_Drag", _Clip_Batsman_Drag);
    f("_Clip_Batsman_Dive", _Clip_Batsman_Dive);
    f("_Clip_Batsman_CancelRun", _Clip_Batsman_CancelRun);
    f("_Min_Z", _Min_Z);
    f("_Max_Z", _Max_Z);
    f.operation("CbOnRunButtonClicked", [this] { CbOnRunButtonClicked(); });
    f.operation("CbOnCancelRunButtonClicked", [this] { CbOnCancelRunButtonClicked(); });
    f.operation("CbOnDiveButtonCliked", [this] { CbOnDiveButtonCliked(); });
}

CricketShots* RunningBeetWeenTheWicket::shots() const {
    if (!mShots) const_cast<RunningBeetWeenTheWicket*>(this)->mShots = world().findComponent<CricketShots>(true);
    return mShots.get();
}

bool RunningBeetWeenTheWicket::computerBats() const { return Constants::IS_BOWLING_MODE; }

void RunningBeetWeenTheWicket::show(mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void RunningBeetWeenTheWicket::onSubState(SubState, SubState to) {
    switch (to) {
    case SubState::INGAME_OnShoot:
        if (Constants::CURR_GAME_MODE != GameMode::NetPractice) startRunning();
        break;
    case SubState::GameDecision_ValidateResult:
        endRunning();
        break;
    case SubState::GameDecision_Replay:
    case SubState::INGAME_DRS:
        mStartRunBeetWeenWicket = false;
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        mRunCount = 0;
        if (auto* b = batsman()) striker_links::highlighter(*b, true);
        break;
    default:
        break;
    }
}

BatsmanController* RunningBeetWeenTheWicket::batsman() const {
    if (!mBatsman) const_cast<RunningBeetWeenTheWicket*>(this)->mBatsman = striker_links::striker(world());
    return mBatsman.get();
}

void RunningBeetWeenTheWicket::rebuildRunnerList() {
    if (_RunBeetweenWicketContainerList.empty()) {
        if (auto* b = batsman()) _RunBeetweenWicketContainerList.push_back({Character::STRIKER, &b->object()});
        if (mNonStriker) _RunBeetweenWicketContainerList.push_back({Character::NONSTRIKER, &mNonStriker->object()});
    }
    if (_RBWTargetPositionType_PosContainer_List.empty()) {
        // LEFT is the side of smaller x, seen along the pitch line.
        const auto& g = GroundGeometry::shared();
        const float left = g.pitchLineX - g.runTargets.xOffset, right = g.pitchLineX + g.runTargets.xOffset;
        _RBWTargetPositionType_PosContainer_List = {{Type::BOWLER_LEFT, left, g.runTargets.bowlersEndZ},
                                                    {Type::BOWLER_RIGHT, right, g.runTargets.bowlersEndZ},
                                                    {Type::WK_LEFT, left, g.runTargets.strikerEndZ},
                                                    {Type::WK_RIGHT, right, g.runTargets.strikerEndZ}};
    }
}

void RunningBeetWeenTheWicket::startRunning() {
    mIsCancelPressed = false;
    show(_RBWIMainObject, true);
    show(_Cancel_Run_Button, false);
    mIsBallThrown = false;
    mBallClearsTheRope = false;
    show(_Run_Button, true);
    show(_Dive_Button, false);
    mCountRun = false;
    mStartRunBeetWeenWicket = true;
    show(_RBWInteractiveCanvasObject, !computerBats());
    _RBWinfoContainerList.clear();
    if (auto* b = batsman()) striker_links::highlighter(*b, true);
    if (!mNonStriker) mNonStriker = world().findComponent<NonStrikerPositionUpdate>(true);
    if (mNonStriker) mCurrBowlingDeliverySide = mNonStriker->_CurrBowlingDeliverySide_;
    rebuildRunnerList();
    for (Character type : {Character::STRIKER, Character::NONSTRIKER}) {
        RBWinfoContainer r;
        r._CurrRunBeetWeenTheWicketCharacterType = type;
        for (const auto& c : _RunBeetweenWicketContainerList)
            if (c._RunBeetWeenTheWicketCharacterType == type && c._gameobject) {
                r._Transform = c._gameobject;
                r._Anim = c._gameobject->getComponent<mq::Animator>();
                if (!r._Anim) r._Anim = c._gameobject->getComponentInChildren<mq::Animator>(true);
                r._MyOrgRotation = c._gameobject->rotation();
            }
        if (!r._Transform) mq::log::error("RunningBeetWeenTheWicket: no runner object for {}", mq::enumName(type));
        _RBWinfoContainerList.push_back(r);
    }
    if (computerBats()) run(HandleRUnAI());
}

void RunningBeetWeenTheWicket::endRunning() {
    mStartRunBeetWeenWicket = false;
    show(_RBWInteractiveCanvasObject, false);
    show(_Run_Button, false);
    show(_Cancel_Run_Button, false);
    show(_Dive_Button, false);
    if (auto* b = batsman()) striker_links::highlighter(*b, true);
    OnRunLoopComplete();
    for (auto& r : _RBWinfoContainerList) {
        if (r._Anim) r._Anim->applyRootMotion = false;
        if (r._Transform) {
            r._Transform->setRotation(r._MyOrgRotation);
            if (mIsRunning) {
                // Each runner answers with his own standing idle.
                if (auto* n = r._Transform->getComponent<NonStrikerPositionUpdate>())
                    n->PlayRBWRunnigIdle();
                else if (r._Anim)
                    r._Anim->play("BatsmanRunningIdle");
            }
        }
    }
    mIsRunning = false;
}

void RunningBeetWeenTheWicket::setTargets(RBWinfoContainer& r, RBWTargetPositionType from, RBWTargetPositionType to,
                                          bool isStriker) {
    r._Curr_RBWTargetPositionType = from;
    r._Next_RBWTargetPositionType = to;
    r.mPrevTargetPos = targetPosition(from);
    r.mCurrTargetPos = targetPosition(to);
    const float d = mq::distance(r.mPrevTargetPos, r.mCurrTargetPos);
    r._BatDragDistance = _RunningToBatLandNAnimationPerc * d;
    r._Dive_Start_ButtonDistance = _Dive_Start_AnimationPerc * d;
    r._Dive_End_ButtonDistance = _Dive_End_AnimationPerc * d;
    if (isStriker) {
        r._BatRunbuttonDistance = _RunningButtonActivateAnimationPerc * d;
        r._Cancel_Run_Start_ButtonDistance = _CancelRun_Start_AnimationPerc * d;
        r._Cancel_Run_End_ButtonDistance = _CancelRun_End_AnimationPerc * d;
    }
}

void RunningBeetWeenTheWicket::CbOnRunButtonClicked() {
    if (_RBWinfoContainerList.size() < 2) return;
    if (computerBats()) {
        _BatsmanAI_CheckForNextAiRun = true;
        const auto i = static_cast<std::size_t>(_Curr_BatsmanAI_Run_Count);
        _BatsmanAI_CheckForAiDive = i < _BatsmanAI_Dive_Run_List.size() && _BatsmanAI_Dive_Run_List[i];
    }
    show(_Run_Button, false);
    mIsRunning = true;
    for (auto& r : _RBWinfoContainerList) r._PlayDiveAnimation = false;
    mCountRun = true;
    auto& striker = _RBWinfoContainerList[0];
    auto& nonStriker = _RBWinfoContainerList[1];
    if (mRunCount == 0 && !mIsCancelPressed && striker._Curr_RBWTargetPositionType == Type::NA) {
        const bool over = mCurrBowlingDeliverySide == BowlingDeliverySide::OverTheWicket;
        setTargets(striker, over ? Type::WK_LEFT : Type::WK_RIGHT, over ? Type::BOWLER_LEFT : Type::BOWLER_RIGHT, true);
        setTargets(nonStriker, over ? Type::BOWLER_RIGHT : Type::BOWLER_LEFT, over ? Type::WK_RIGHT : Type::WK_LEFT,
                   false);
    } else {
        for (std::size_t i = 0; i < 2; ++i) {
            auto& r = _RBWinfoContainerList[i];
            setTargets(r, r._Next_RBWTargetPositionType, nextTarget(r._Next_RBWTargetPositionType), i == 0);
        }
    }
    if (mRunCount > 0 || mIsCancelPressed) {
        for (auto& r : _RBWinfoContainerList)
            if (r._Anim) {
                r._Anim->setBool("SecondRun_Stading", true);
                r._Anim->setTrigger("SecondRun");
                r._Anim->applyRootMotion = true;
            }
    } else {
        OnRunClicked();
        for (auto& r : _RBWinfoContainerList)
            if (r._Anim) r._Anim->setTrigger("BATSMANRUNNING");
    }
    mIsCancelPressed = false;
}

void RunningBeetWeenTheWicket::CbOnCancelRunButtonClicked() {
    if (_RBWinfoContainerList.size() < 2) return;
    OnRunCancelClicked();
    show(_Cancel_Run_Button, false);
    mDisablepdateForThisFrame = true;
    mIsCancelPressed = true;
    for (std::size_t i = 0; i < 2; ++i) {
        auto& r = _RBWinfoContainerList[i];
        setTargets(r, r._Next_RBWTargetPositionType, nextTarget(r._Next_RBWTargetPositionType), i == 0);
        if (r._Anim) {
            r._Anim->applyRootMotion = true;
            r._Anim->setTrigger("CancelRun");
        }
    }
}

void RunningBeetWeenTheWicket::CbOnDiveButtonCliked() {
    _BatsmanAI_CheckForAiDive = false;
    show(_Dive_Button, false);
    if (_RBWinfoContainerList.size() < 2) return;
    const bool keeperEnd = isWkSideThrow();
    auto heads = [&](const RBWinfoContainer& r) {
        return keeperEnd ? isKeeperEnd(r._Next_RBWTargetPositionType) : isBowlerEnd(r._Next_RBWTargetPositionType);
    };
    auto& striker = _RBWinfoContainerList[0];
    auto& nonStriker = _RBWinfoContainerList[1];
    if (heads(striker)) {
        striker._PlayDiveAnimation = true;
        nonStriker._PlayDiveAnimation = false;
    } else if (heads(nonStriker)) {
        nonStriker._PlayDiveAnimation = true;
        striker._PlayDiveAnimation = false;
    }
}

void RunningBeetWeenTheWicket::update() {
    if (mStartRunBeetWeenWicket && !mBallClearsTheRope && !computerBats() && shots() &&
        ClearsTheRope(field_links::decision(), shots()->MainBallTrajoryList())) {
        // Shown at the stroke, the Run button goes once the ball is known to be a six.
        mBallClearsTheRope = true;
        show(_Run_Button, false);
    }
    if (!mStartRunBeetWeenWicket || !mIsRunning || _RBWinfoContainerList.size() < 2) return;
    if (mDisablepdateForThisFrame) {
        mDisablepdateForThisFrame = false;
        return;
    }
    moveRunner(_RBWinfoContainerList[0]);
    strikerEndOfRun(_RBWinfoContainerList[0]);
    moveRunner(_RBWinfoContainerList[1]);
    nonStrikerEndOfRun(_RBWinfoContainerList[1]);
}

float RunningBeetWeenTheWicket::runnerWeight(const RBWinfoContainer& r) const {
    const mq::Animator* anim = r._Anim.get();
    const std::string_view clip = currentClip(anim);
    if (clip.empty()) return 1;
    if (clip == bare(_Clip_Batsman_Runninng)) return runner_clips::weight(anim, clip);
    if (clip == bare(_Clip_Batsman_Drag) || clip == bare(_Clip_Batsman_Dive))
        return std::max(0.f, anim->getFloat("BATDRAGCURVE"));
    return 0;
}

void RunningBeetWeenTheWicket::moveRunner(RBWinfoContainer& r) {
    if (!r._Transform) return;
    mq::Animator* anim = r._Anim.get();
    mq::Object& o = *r._Transform;
    const std::string_view clip = currentClip(anim);
    // The run, the drag and the dive are moved here, by their weights: their travel must not
    // move the runner a second time.
    if (clip == bare(_Clip_Batsman_Runninng) || clip == bare(_Clip_Batsman_Drag) || clip == bare(_Clip_Batsman_Dive))
        anim->applyRootMotion = false;
    if (clip == bare(_Clip_Batsman_Runninng)) {
        mq::Vec3 to = r.mCurrTargetPos - o.position();
        to.y = 0;
        if (mq::sqrMagnitude(to) > 1e-6f) o.setRotation(mq::lookRotation(mq::normalized(to)));
    }
    const float w = runnerWeight(r);
    const mq::Vec3 here = o.position();
    const mq::Vec3 target(r.mCurrTargetPos.x, here.y, r.mCurrTargetPos.z);
    o.setPosition(mq::moveTowards(here, target, world().clock().deltaTime() * _RunningSpeed * w));
}

float RunningBeetWeenTheWicket::runDistance(const RBWinfoContainer& r) const {
    if (!r._Transform) return 0;
    mq::Vec3 p = r._Transform->position();
    p.y = 0;
    return mq::distance(p, r.mPrevTargetPos);
}

bool RunningBeetWeenTheWicket::startsLastStride(const mq::Animator* anim) const {
    // Only from the running itself: while the blend into the drag or the dive is still under
    // way the running clip weighs most for a few frames, and a second trigger set then would
    // play the drag again once the runner has made his ground.
    return anim && currentClip(anim) == bare(_Clip_Batsman_Runninng) && !anim->isInTransition(0);
}

bool RunningBeetWeenTheWicket::anyRunnerDiving() const {
    for (const auto& r : _RBWinfoContainerList) {
        if (!r._Anim || currentClip(r._Anim.get()) != bare(_Clip_Batsman_Dive)) continue;
        if (r._Anim->currentState(0).normalizedTime < 0.98f) return true;
    }
    return false;
}

void RunningBeetWeenTheWicket::strikerEndOfRun(RBWinfoContainer& r) {
    const float d = runDistance(r);
    mq::Animator* anim = r._Anim.get();
    if (d > r._BatDragDistance && startsLastStride(anim)) {
        if (r._PlayDiveAnimation) {
            anim->setTrigger("DIVE");
        } else {
            anim->resetTrigger("BATSMANRUNNING");
            anim->setTrigger("BATDRAG");
        }
    }
    if (d > r._BatRunbuttonDistance && !anyRunnerDiving()) {
        if (mCountRun && r._Curr_RBWTargetPositionType != Type::NA && !mIsCancelPressed) {
            mCountRun = false;
            ++mRunCount;
            OnRunTaken(mRunCount);
            mq::log::info("Run - {}", mRunCount);
            if (computerBats() && _BatsmanAI_CheckForNextAiRun) {
                ++_Curr_BatsmanAI_Run_Count;
                _BatsmanAI_CheckForNextAiRun = false;
                if (_Curr_BatsmanAI_Run_Count < _BatsmanAI_Run_Count && !mIsBallThrown) CbOnRunButtonClicked();
            }
        }
        show(_Run_Button, !mIsBallThrown && !mBallClearsTheRope && !mCountRun);
    } else {
        show(_Run_Button, false);
    }
    const bool cancel =
        d > r._Cancel_Run_Start_ButtonDistance && d < r._Cancel_Run_End_ButtonDistance && !mIsCancelPressed;
    if (cancel && computerBats() && _BatsmanAI_CheckForAiDive) CbOnDiveButtonCliked();
    show(_Cancel_Run_Button, cancel && !computerBats());
    const bool dive = d > r._Dive_Start_ButtonDistance && d < r._Dive_End_ButtonDistance && !r._PlayDiveAnimation;
    show(_Dive_Button, dive && !computerBats());
}

void RunningBeetWeenTheWicket::nonStrikerEndOfRun(RBWinfoContainer& r) {
    const float d = runDistance(r);
    mq::Animator* anim = r._Anim.get();
    if (d > r._BatDragDistance && startsLastStride(anim)) {
        anim->resetTrigger("BATSMANRUNNING");
        anim->setTrigger(r._PlayDiveAnimation ? "DIVE" : "BATDRAG");
    }
    const bool dive = d > r._Dive_Start_ButtonDistance && d < r._Dive_End_ButtonDistance && !r._PlayDiveAnimation;
    if (dive && computerBats() && _BatsmanAI_CheckForAiDive) CbOnDiveButtonCliked();
    show(_Dive_Button, dive && !computerBats());
}

float RunningBeetWeenTheWicket::flightTime(const mq::Vec3& from, const mq::Vec3& to) const {
    const float h = mq::distance(from, to) / 85.f * 10.f;
    return CricketShots::CalculateLaunchData(from, to, mq::Physics::gravity().y, h).timeToTarget;
}

bool RunningBeetWeenTheWicket::isWkSideThrow() {
    float bowlerEnd = 0, keeperEnd = 0;
    for (const auto& r : _RBWinfoContainerList) {
        if (!r._Transform) continue;
        const float t = mq::distance(r._Transform->position(), r.mCurrTargetPos) / _RunningSpeed;
        if (isBowlerEnd(r._Curr_RBWTargetPositionType)) bowlerEnd += t;
        if (isKeeperEnd(r._Curr_RBWTargetPositionType)) keeperEnd += t;
    }
    const mq::Vec3 ballPos = shots() ? shots()->object().position() : mq::Vec3(0);
    float tk = 0, tb = 0;
    if (auto* keeper = world().findComponent<WicketKeeperScript>(); keeper && keeper->wrist)
        tk = flightTime(ballPos, keeper->wrist->position());
    if (const auto collect = field_links::bowlerFielderCollectPoint()) tb = flightTime(ballPos, *collect);
    mq::log::info("BolwerSideTime Time Is :- {}", bowlerEnd + tb);
    mq::log::info("wkSideTime Time Is :- {}", keeperEnd + tk);
    const bool ready = field_links::bowlerFielderReadyToCollect();
    return !(keeperEnd + tk > bowlerEnd + tb && ready);
}

void RunningBeetWeenTheWicket::OnBallThrow() {
    mIsBallThrown = true;
    show(_Run_Button, false);
}

bool RunningBeetWeenTheWicket::ClearsTheRope(const field_links::Decision& decision, const TrajctoryList& path) {
    if (!decision.made || !decision.boundary || decision.pick) return false;
    const int last = std::min(KWBBallPhysics::MAX_CHECKINDEX, static_cast<int>(path.size()) - 1);
    const int bounce = KWBBallPhysics::FIRST_BOUNCE_INDEX;
    const int landing = bounce >= 0 && bounce <= last ? bounce : last;
    if (landing < 0 || !path[static_cast<std::size_t>(landing)]) return false;
    return mq::magnitude(path[static_cast<std::size_t>(landing)]->pos) > CricketShots::kBoundaryRadius;
}

void RunningBeetWeenTheWicket::OnRunLoopComplete() {
    show(_RBWIMainObject, false);
    show(_RBWInteractiveCanvasObject, false);
    show(_Run_Button, false);
    show(_Cancel_Run_Button, false);
    show(_Dive_Button, false);
}

} // namespace match
