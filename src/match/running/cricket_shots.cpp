/*
 * Takes a struck ball from the bat to its result. The input methods set the direction, and once
 * _isShoot is raised fixedUpdate calls launch, which works out a velocity by the grid or the
 * classic path, gives it to the integrator or the physics body, and tells the fielders of the
 * predicted flight. flightWatch then looks for the rope, a dead ball or a time-out and calls
 * CalculateRun, which fixes the result and lets Firesate publish it after a delay.
 * mIsRunCalculated admits one result per delivery; onSubState clears it at INGAME_TAPTOCONTINUE.
 */
#include "match/running/cricket_shots.h"

#include "foundation/card.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/classic_timing.h"
#include "match/batting/grid_tables.h"
#include "match/batting/score_strip_tables.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/events_handler.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/running/batting_tables.h"
#include "match/running/field_links.h"
#include "match/running/shot_launch.h"
#include "match/running/striker_links.h"
#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/rigidbody.h"
#include "ui/framework/audio_handler.h"

#include <cmath>

namespace match {

CricketShots::OnBallShoot CricketShots::OnBallShootEvent;
CricketShots::OnSix CricketShots::OnSixEvent;
CricketShots::OnRunCalCaulate CricketShots::OnRunCalCaulateEvent;
mq::StaticEvent<> CricketShots::UpdateSpinInputsEvent;

namespace {
constexpr float kStep = mq::Clock::kFixedStep;
/// Team rating used when the player's own is not to be used.
constexpr int kDefaultTeamRating = 100;

bool netPractice() { return Constants::CURR_GAME_MODE == GameMode::NetPractice; }
bool tutorial() { return Constants::CURR_GAME_MODE == GameMode::FTUE; }
/// The user bowls: the computer bats.
bool computerBats() { return Constants::IS_BOWLING_MODE; }
float horizontal(const mq::Vec3& v) { return std::hypot(v.x, v.z); }
} // namespace

CricketShots::LaunchData CricketShots::CalculateLaunchData(const mq::Vec3& ballPos_, const mq::Vec3& targetPos_,
                                                           float gravity, float height) {
    const auto s = launch::solve(ballPos_, targetPos_, gravity, height);
    return {s.initialVelocity, s.timeToTarget};
}

mq::Vec2 CricketShots::GetVectorFromAngel(float angel) {
    return {std::cos(angel * mq::kDeg2Rad), std::sin(angel * mq::kDeg2Rad)};
}

// Inverse of GetVectorFromAngel, turned into 0..360: (0, -1) gives -90 from atan2 and returns 270.
float CricketShots::GetAngelFromVector(float dir_x, float dir_y) {
    float a = std::atan2(dir_y, dir_x) * mq::kRad2Deg;
    return a < 0 ? a + 360.f : a;
}

KWBBallPhysics* CricketShots::KWBBallPhysicsRef() const { return mKWBBallPhysics.get(); }
BallFollowPath* CricketShots::BallFollowPathRef() const { return ball.get(); }

void CricketShots::onCreate() {
    ball = get<BallFollowPath>();
    mKWBBallPhysics = get<KWBBallPhysics>();
    _ballBody = get<mq::Rigidbody>();
    if (ball && ball->_StateController) mStatecontroller = ball->_StateController;
    if (!mStatecontroller) mStatecontroller = world().findComponent<StateController>(true);
    batsman = striker_links::striker(world());
    // The boards beyond the rope, on the ground's boundary layer, unless authored.
    if (_BoundryLayerMask == 0) _BoundryLayerMask = mq::Layers::bit(GroundGeometry::shared().layers.boundary);
    if (!mStatecontroller) mq::log::error("CricketShots: no StateController in the scene");
    if (!batsman) mq::log::warn("CricketShots: no BatsmanController in the scene");
}

void CricketShots::onStart() {
    _isShoot = false;
    if (!_ballBody) _ballBody = get<mq::Rigidbody>();
    if (!batsman) batsman = striker_links::striker(world());
    // The ball's collider bounces off the ground softer in the nets.
    if (auto* collider = get<mq::SphereCollider>())
        collider->setMaterial(netPractice() ? _NetPracticeMaterial : _NormalMaterial);
}

void CricketShots::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState from, SubState to) { onSubState(from, to); });
    listen(KWBBallPhysics::OnBallPhysicsUpdateEvent,
           [this](mq::Vec3 velocity, mq::Vec3 position) { onBallPhysicsUpdate(velocity, position); });
    listen(FielderScript::OnBallThrow(), [this] { CbFielderScript_OnBallThrow(); });
    // Ground contact has two sources, the integrator's own bounce here and the engine's collision
    // below; both end in onGroundContact, which takes the first of a flight and ignores the rest.
    if (mKWBBallPhysics) listen(mKWBBallPhysics->OnFakeGroundCollision, [this] { OnFakeGroundCollisionEneter(); });
    if (auto* collider = get<mq::SphereCollider>()) {
        listen(collider->triggerEntered, [this](mq::Collider& other) { onTrigger(other); });
        listen(collider->collisionEntered, [this](const mq::Collision& c) {
            // With the integrator carrying the ball its own bounce is the ground contact;
            // the engine's contact counts only for a ball the physics body carries, and
            // never in the step of the launch (a ball struck off the turf).
            if (!c.collider || c.collider->object().tag() != "Ground") return;
            if (!_ballBody || _ballBody->isKinematic() || _ShotTimeCounter <= kStep) return;
            onGroundContact();
        });
    }
}

void CricketShots::describe(mq::Fields& f) {
    f("mIsKWBPhysics", mIsKWBPhysics);
    f("_BoundryLayerMask", _BoundryLayerMask);
    f("_NetPracticeBounciness", _NetPracticeMaterial.bounciness);
    f("_NormalBounciness", _NormalMaterial.bounciness);
}

void CricketShots::mouseBegin(const mq::Vec3& pos) {
    _isShoot = false;
    _prePos = _curPos = beginPos = pos;
}

// A joystick position is a direction by itself, while a drag is measured from where it began.
// During a delivery the drag is flattened onto the ground, screen y becoming z: from (100, 100) to
// (130, 140) the difference (30, 40) becomes (0.6, 0, 0.8). With a shot pending or no delivery
// under way the raw difference is kept.
void CricketShots::mouseMove(const mq::Vec3& pos, bool isfromjoyStickMode) {
    if (isfromjoyStickMode) {
        const mq::Vec3 n = mq::normalized(pos);
        direction = {n.x, 0, n.y};
        return;
    }
    if (pos == _curPos) return;
    _prePos = _curPos;
    _curPos = pos;
    direction = pos - beginPos;
    if (!_isShoot && BallFollowPath::isBowling) {
        const mq::Vec3 n = mq::normalized(direction);
        direction = {n.x, 0, n.y};
    }
}

void CricketShots::SetShotDirection(const mq::Vec3& vector) { direction = {vector.x, 0, vector.z}; }

void CricketShots::BattingAISetDirection(float minAngle, float maxAngel, float shotPerc, ShotType shotType,
                                         PlayerHandType playerHandType) {
    direction = launch::aiDirection(minAngle, maxAngel, shotPerc, shotType, playerHandType);
}

void CricketShots::SetShotSelectionResult() {
    if (tutorial()) return;
    if (!batsman || batsman->HittingGridIndex() == -1 || !batsman->mCurrShotDataHolder || !ball) {
        _CurrShotSelctionResult = ShotSelectionResult::POOR;
    } else {
        const auto r = battingTables().classic.GetShotSelectionResult(ball->GetCurrentBowlingLengthType(),
                                                                      batsman->HittingGridIndex(),
                                                                      batsman->mCurrShotDataHolder->_BattingShotType);
        _CurrShotSelctionResult = r == ShotSelectionResult::NA ? ShotSelectionResult::POOR : r;
    }
    UpdateSpinInputs();
}

// Fires the event at most once per delivery, whichever of its callers comes first: the shot's
// grading, the end of INGAME_ThrowBall or the start of INGAME_OnShoot. A defensive shot returns
// before the latch is set, so a later call can still fire; the tutorial sets the latch but fires
// nothing.
void CricketShots::UpdateSpinInputs() {
    if (mIsSpinInputupdated) return;
    if (batsman && striker_links::defensiveShot(*batsman)) return;
    mIsSpinInputupdated = true;
    if (tutorial()) return;
    UpdateSpinInputsEvent();
}

// The computer's direction is used as it stands. For the user, PRO keeps the drawn direction,
// BOWLER turns it round to face the other way, and another mode gives a zero vector.
mq::Vec3 CricketShots::controlledDirection() const {
    if (computerBats()) return direction;
    switch (Constants::GetCurrentControlModeType()) {
    case Constants::ControlModeType::PRO:
        return {direction.x, 0, direction.z};
    case Constants::ControlModeType::BOWLER:
        return {-direction.x, 0, -direction.z};
    default:
        return mq::Vec3(0);
    }
}

// Builds the velocity of the grid path. Needs a batsman, which launch checks. Besides returning
// it, it hands on the world's random source and writes power, distance and height back into the
// batsman's shot, so a second call for the same ball may give another answer. A missing card
// counts as 0 for its stats.
mq::Vec3 CricketShots::Grid_GetFinalForceVector() {
    const ShotDataContainer& data =
        batsman && batsman->_ShotDataContainer ? *batsman->_ShotDataContainer : ShotDataContainer::shared();
    const auto& g = data._Grid_ActualPowerContainer;
    auto bat = mStatecontroller ? mStatecontroller->GetCurrentBatsmanCard() : nullptr;
    auto bowl = mStatecontroller ? mStatecontroller->GetCurrentBowlerCard() : nullptr;
    const auto& timing = batsman->_Curr_GridShotTiming_Resultcontainer;
    auto& shot = batsman->_CurrGridBattingShotContainer;

    launch::GridShotInput in;
    in.timing = timing._GridShotTiming;
    in.selection = striker_links::shotSelection(*batsman);
    in.output = shot._GridShotOutput;
    in.lofted = Constants::IS_LOFTED_SHOT;
    in.power = bat ? static_cast<float>(bat->power) : 0.f;
    in.attribute = bat ? static_cast<float>(in.lofted ? bat->loft : bat->ground) : 0.f;
    in.bowlTechnique = bowl ? static_cast<float>(bowl->bowltechnique) : 0.f;
    in.selectionPerc = battingTables().grid.GridPower_GetShotSelcetionPercentage(in.selection);
    in.actualTimingByPerfectBar = timing._ActuaTimingByPerfectBar;
    const launch::LoftClamps clamps{data._NormalShot_InsideEdge_Loft_Clamp, data._NormalShot_TopEdge_Loft_Clamp,
                                    data._NormalShot_Loft_MinHeight, data._NormalShot_Loft_MaxLoftHeight};
    const launch::GridPower p = launch::gridPower(in, g, clamps, world().random());
    shot._GrooundPower = p.groundPower;
    shot._LoftDistance = p.distance;
    shot._LoftHeight = p.height;
    mq::log::info("groundPowerInMeterperSecond {} distanceinMeters {} heightinMeters {}", p.groundPower, p.distance,
                  p.height);

    mq::Vec3 d = controlledDirection();
    const bool rightHanded = BatsmanController::CURR_PLAYERHANDTYPE == PlayerHandType::RIGHT_HAND;
    // An edge throws the player's direction away and takes an angle from the table, mirrored
    // across x for a left-hander: 60 degrees gives (0.5, 0, 0.87) or (-0.5, 0, 0.87).
    if (in.output == GridShotOutput::OutsideEdge || in.output == GridShotOutput::InsideEdge) {
        const BattingShotType type =
            shot._ShotDataHolder ? shot._ShotDataHolder->_BattingShotType : BattingShotType::COUNT;
        const float angle = battingTables().grid.Grid_GetEdgeAngle(type, in.output, world().random());
        mq::log::info("Edge angle is :- {}", angle);
        const mq::Vec2 v = GetVectorFromAngel(angle);
        d = {rightHanded ? v.x : -v.x, 0, v.y};
    } else if (in.output != GridShotOutput::MISS && in.timing != GridShotTiming::PERFECT) {
        // Accuracy narrows the error: 0 gives the maximum angle and 100 the minimum. With limits
        // of 20 and 4, accuracy 75 gives 20 - 16 * 0.75 = 8. Perfect timing and a miss skip this.
        const float m = mq::lerp(g._ShotAccuracy_Max_Angle, g._ShotAccuracy_Min_Angle,
                                 bat ? static_cast<float>(bat->shotaccuracy) / 100.f : 0.f);
        const mq::Vec2 v =
            launch::adjustedByShotAccuracy({d.x, d.z}, m, timing._TimingPercInMinus100ToPlus100, rightHanded);
        d = {v.x, 0, v.y};
    }

    const mq::Vec3 from = object().position();
    mq::Vec3 v;
    if (in.lofted) {
        // The distance counts from the ground's middle and not from the ball: with the ball at z =
        // -9, a distance of 70 along +z lands at z = 70, a flight of 79.
        const mq::Vec3 target = p.distance * mq::Vec3(d.x, 0, d.z);
        mCurrLoftTargetPos = target;
        v = CalculateLaunchData(from, target, mq::Physics::gravity().y, p.height).initialVelocity;
        mForceVectorQuantity = v;
        mForceScalerQuantity = mq::magnitude(v);
    } else {
        // Aims at the point where the direction from the middle meets the rope, then takes the
        // flat line there from the ball. Using the direction unchanged from the ball's own
        // position would cross the rope at another spot.
        const mq::Vec3 aim(kBoundaryRadius * d.x, 0, kBoundaryRadius * d.z);
        v = p.groundPower * mq::normalized(mq::Vec3(aim.x - from.x, 0, aim.z - from.z));
    }
    return v;
}

// Power, distance or height of the classic path, in a fixed order: the shot's own value from both
// cards, the multiplier for how well it suits the delivery, then the power-play cut. A value of 40
// with a multiplier of 0.8 and a cut of 25 percent ends at 40 * 0.8 * 0.75 = 24. It returns 0
// without a shot, and a full run overwrites _CurrShotSelctionResult.
float CricketShots::GetFinalPowers(ShotParaMeterType type) {
    if (!batsman || !batsman->mCurrShotDataHolder) return 0;
    auto bat = mStatecontroller ? mStatecontroller->GetCurrentBatsmanCard() : nullptr;
    auto bowl = mStatecontroller ? mStatecontroller->GetCurrentBowlerCard() : nullptr;
    const float batting = bat ? static_cast<float>(bat->batting) : 0.f;
    const float bowling = bowl ? static_cast<float>(bowl->bowling) : 0.f;
    const ShotType shotType = batsman->shotType;
    float value = batsman->mCurrShotDataHolder->GetFinalPower(shotType, type, batting, bowling);
    // How well the shot suits the delivery: its length and the batting zone it passes, the
    // first zone when it passes none.
    const int zone = batsman->HittingGridIndex() == -1 ? 1 : batsman->HittingGridIndex();
    const ShotSelectionResult graded = battingTables().classic.GetShotSelectionResult(
        ball ? ball->GetCurrentBowlingLengthType() : BowlingLengthType::GOOD, zone,
        batsman->mCurrShotDataHolder->_BattingShotType);
    const ShotSelectionResult selection = graded == ShotSelectionResult::NA ? ShotSelectionResult::POOR : graded;
    const auto difficulty =
        static_cast<ChallengeDifficulty>(mStatecontroller ? mStatecontroller->GetCurrentDifficulty() : 0);
    const float multiplier =
        battingTables().classic.GetMultiPlier(selection, static_cast<int>(batting), type, difficulty);
    // The tutorial's special balls keep the shot's full power.
    const FtueLessons* lessons = FtueLessons::inTutorialMode();
    if (!batsman->_DisableShotMultoPlier && !computerBats() && (!lessons || lessons->IsNormalBallFTUE()))
        value *= multiplier;
    if (type != ShotParaMeterType::LOFT_HEIGHT && IsPowerReduceRequire())
        value *= 1.f - battingTables().classic.GetPopwerPlayReducePerc(type, shotType) / 100.f;
    _CurrShotSelctionResult = selection;
    return value;
}

// Compares the balls the striker has faced with a limit from the tables, the limit itself
// included: 6 still cuts at 6 faced and stops at 7. A striker index outside the list counts as 0
// faced.
bool CricketShots::IsPowerReduceRequire() const {
    if (!mStatecontroller || !mStatecontroller->_GameData) return false;
    Gamedata& g = *mStatecontroller->_GameData;
    const int faced =
        g.strikerBatsmanIndex >= 0 && g.strikerBatsmanIndex < static_cast<int>(g.batsmanContainerList.size())
            ? g.striker().ball
            : 0;
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::SCENARIO:
        return battingTables().classic.PowerPlayReduce_GetBallFaced(ShotDataContainer::shared()._DefaultOverId) >=
               faced;
    case GameMode::EXHIBITION_MATCH: {
        // Shots lose power all through the power play, and for a batsman's first balls.
        const int overs = g.exhibitionChallengeData ? g.exhibitionChallengeData->totalOvers : g.TOTAL_OVERS;
        const int ball = mStatecontroller->_EventsHandler ? mStatecontroller->_EventsHandler->GetCurrentBall() : 0;
        return BowlerDataScriptable::shared().IsPowerPlayOn(overs, ball) ||
               battingTables().classic.PowerPlayReduce_GetBallFaced(overs) >= faced;
    }
    default:
        return false;
    }
}

// The classic path's velocity, used when the controller has grid batting switched off. It needs a
// batsman, which launch checks, and calls GetFinalPowers once for a ground shot and three times
// for a lofted one.
mq::Vec3 CricketShots::GetFinalForceVEctor() {
    const ShotDataContainer& data =
        batsman && batsman->_ShotDataContainer ? *batsman->_ShotDataContainer : ShotDataContainer::shared();
    mq::Vec3 d = controlledDirection();
    mq::Vec2 ba{d.x, d.z};
    if (Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::JOYSTICK && !computerBats()) {
        // A worse shot swings further from the chosen direction: a percentage of 60 turns it by
        // 0.4 of the threshold, a PERFECT one by nothing.
        const float p = batsman->shotType == ShotType::PERFECT ? 100.f : batsman->_CurrNormalShotPerc;
        ba = launch::rotated(ba, (100.f - p) / 100.f * data._ShotAngleThreShold);
    }
    auto bat = mStatecontroller ? mStatecontroller->GetCurrentBatsmanCard() : nullptr;
    const float batting = bat ? static_cast<float>(bat->batting) : 0.f;
    float power = GetFinalPowers(ShotParaMeterType::GROUND_POWER);
    if (batsman->mCurrShotDataHolder) {
        const auto t = batsman->mCurrShotDataHolder->_BattingShotType;
        if (t == BattingShotType::ReverseSweep || t == BattingShotType::UpperCut || t == BattingShotType::Sweep)
            power *= 0.75f;
    }
    if (!Constants::IS_LOFTED_SHOT) {
        mForceScalerQuantity = power;
        mForceVectorQuantity = {ba.x, 0.2f, ba.y};
        // A ground shot leaves with an upward part of a fifth of its power: 30 along +z gives (0,
        // 6, 30).
        return {ba.x * power, 0.2f * power, ba.y * power};
    }
    float carry = GetFinalPowers(ShotParaMeterType::LOFT_DISTANCE);
    if (batsman->shotType != ShotType::PERFECT)
        carry = launch::finalMeter(batting, data._LoftDecresePercentageByStat, carry, world().random());
    const mq::Vec3 from = object().position();
    const mq::Vec3 target = launch::targetPos(from, {ba.x, 0, ba.y}, carry);
    mCurrLoftTargetPos = target;
    const float height = GetFinalPowers(ShotParaMeterType::LOFT_HEIGHT);
    const mq::Vec3 v = CalculateLaunchData(from, target, mq::Physics::gravity().y, height).initialVelocity;
    mForceVectorQuantity = v;
    mForceScalerQuantity = mq::magnitude(v);
    return v;
}

void CricketShots::launch() {
    _isShoot = false;
    // The flight's first ground contact is still to come.
    if (ball) ball->isGrounded = false;
    if (_ballBody) _ballBody->setUseGravity(true);
    mq::Vec3 v(0);
    if (!batsman) {
        mq::log::error("CricketShots: a shot without a batsman");
    } else if (!mStatecontroller || mStatecontroller->_UseNewGridBatting) {
        v = Grid_GetFinalForceVector();
        batsman->_CurrGridBattingShotContainer._FinalPowerVelocity = v;
        if (mStatecontroller) mStatecontroller->FireShotDebugEvent();
        // Read back after the event, so that a listener which changes the stored velocity changes
        // the shot.
        v = batsman->_CurrGridBattingShotContainer._FinalPowerVelocity;
    } else {
        v = GetFinalForceVEctor();
    }
    // A defensive shot replaces the velocity after the full calculation, whose records in the
    // batsman's shot therefore stay as computed while the ball goes straight along +z at a fixed
    // power.
    if (batsman && striker_links::defensiveShot(*batsman)) {
        const ShotDataContainer& data =
            batsman->_ShotDataContainer ? *batsman->_ShotDataContainer : ShotDataContainer::shared();
        v = mq::Vec3(0, 0, 1) * data._DefensiveShotPower;
    }
    auto* collider = get<mq::SphereCollider>();
    // Exactly one of the two may move the ball. Under the integrator the physics body is kinematic
    // and without gravity; in the nets, or with the integrator switched off, the integrator is
    // frozen and the body gets v as an impulse, which makes its change of speed v divided by its
    // mass. With both released the ball would be moved twice a step.
    if (!netPractice() && mIsKWBPhysics && mKWBBallPhysics) {
        if (_ballBody) {
            _ballBody->setKinematic(true);
            _ballBody->setUseGravity(false);
        }
        if (collider) collider->setTrigger(false);
        mKWBBallPhysics->Velocity(v);
        mKWBBallPhysics->_IsKinematic = false;
    } else {
        if (mKWBBallPhysics) mKWBBallPhysics->_IsKinematic = true;
        if (_ballBody) {
            _ballBody->setKinematic(false);
            _ballBody->setUseGravity(true);
            _ballBody->addForce(v, mq::ForceMode::Impulse);
        }
        if (collider) collider->setTrigger(false);
    }
    _isShooting = true;
    // Set before the fielders are told, because the event passes mForceScalerQuantity on as it
    // stands when it fires.
    mForceScalerQuantity = mq::magnitude(v);
    mForceVectorQuantity = v;
    toSubState(SubState::INGAME_OnShoot);
    FireFielderEvent(v);
    _ShotTimeCounter = 0;
}

// Prediction and publication.

int CricketShots::teamRating(bool needsConnection) const {
    if (netPractice()) return kDefaultTeamRating;
    // The user's own rating counts in Score mode and online; an offline match of another mode uses
    // the default of 100. needsConnection adds a check of the network itself.
    const bool own = Constants::CURR_GAME_MODE == GameMode::Score || !Constants::IS_OFFLINE_MODE_ACTIVATED;
    if (!own || (needsConnection && !utils::GameUtils::isConnectedToInternet())) return kDefaultTeamRating;
    if (mStatecontroller && mStatecontroller->container && mStatecontroller->container->user)
        return mStatecontroller->container->user->experience;
    return kDefaultTeamRating;
}

void CricketShots::FireFielderEvent(const mq::Vec3& forceVector) {
    const mq::Vec3 shootPos = object().position();
    if (mKWBBallPhysics) mKWBBallPhysics->_OrgDrag = mKWBBallPhysics->_Drag;
    if (!OnBallShootEvent.empty() && !netPractice()) {
        // The prediction writes the integrator's one buffer and its indices, here and now;
        // the fielders hear of the shot from the next frame on. Nothing of it runs on another
        // thread: the frame in which they hear must not depend on how threads are scheduled.
        mMainBallTrajoryList = TrajctoryList{};
        if (mKWBBallPhysics) mKWBBallPhysics->GetBallTeajctory(shootPos, forceVector, 0);
        const int tr = teamRating(false);
        if (Constants::IS_LOFTED_SHOT) {
            if (auto* keeper = world().findComponent<WicketKeeperScript>()) keeper->StopWK();
            run(commentry());
        }
        run(FielderEventCoRoutine(forceVector, shootPos, tr));
        // Set after the coroutine is started, because its first act is to clear the flag; set
        // before, it would be wiped and the wait would not end.
        mTrajctroryTaskCompleted = true;
    } else if (netPractice()) {
        mCouroutine1 = run(FakeNetPracticecoRoutine());
    }
}

// Holds the event back until the prediction is done and the bowler's fielder is on the field, then
// waits for the end of a frame twice. The path is copied from the integrator just before the event
// fires, so listeners get the list that mMainBallTrajoryList holds.
mq::Task CricketShots::FielderEventCoRoutine(mq::Vec3 forceVector, mq::Vec3 shootPos, int tr) {
    mTrajctroryTaskCompleted = false;
    while (!mTrajctroryTaskCompleted) co_await mq::nextFrame();
    while (!field_links::bowlerFielderOnTheField()) co_await mq::nextFrame();
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    mTrajctroryTaskCompleted = false;
    if (mKWBBallPhysics) mMainBallTrajoryList = mKWBBallPhysics->_MainShotTrajctoryContainer;
    mq::log::info(" OnBallShootEvent Fire by FielderEventCoRoutine");
    OnBallShootEvent(forceVector, shootPos, mForceScalerQuantity, mMainBallTrajoryList, tr);
}

// Opens a flight without launch: no velocity is set and no path predicted, so the listeners
// receive mMainBallTrajoryList as it stands. Loft and first-contact distance are cleared so that
// old values do not count for this ball. In the nets the state changes but no event fires.
void CricketShots::WicketKeeperBallshootEvent(const mq::Vec3& forceVector) {
    if (OnBallShootEvent.empty()) return;
    toSubState(SubState::INGAME_OnShoot);
    mForceScalerQuantity = mq::magnitude(forceVector);
    _isShooting = true;
    _ShotTimeCounter = 0;
    Constants::IS_LOFTED_SHOT = false;
    if (ball) ball->fourSixDistance = 0;
    if (netPractice()) return;
    mq::log::info(" OnBallShootEvent Fire by WicketkEEper");
    OnBallShootEvent(forceVector, object().position(), mForceScalerQuantity, mMainBallTrajoryList, teamRating(true));
}

mq::Task CricketShots::FakeNetPracticecoRoutine() {
    // No fielder hears of a ball in the nets, so this ends one that has not come to rest in time.
    // flightWatch stops the coroutine when it ends the ball first; left running, it could end the
    // next one.
    co_await mq::seconds(kNetFallbackTime);
    if (_isShooting) CalculateRun(false, false, false, 0, false, true, 0);
}

mq::Task CricketShots::commentry() {
    if (netPractice() || !batsman || batsman->shotType != ShotType::PERFECT) co_return;
    co_await mq::seconds(0.8f);
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHEER_UP_6_RUNS);
}

// The flight.

void CricketShots::fixedUpdate() {
    if (_isShooting) flightWatch();
    // The ball leaves the bat in the frame's last step: at a frame rate below the steps'
    // the frame drawn at the contact shows it on the bat, not a step on its way.
    const mq::Clock& clock = world().clock();
    // With steps of 0.02 s and a frame at 1.05, the step at 1.02 sees another one due at 1.04 and
    // waits; at 1.04 the next would be 1.06, so it launches there. The small tolerance absorbs
    // rounding when the two times are equal.
    const bool stepFollows = clock.fixedTime() + kStep <= clock.time() + 1e-6 * kStep;
    if (_isShoot && !stepFollows) launch();
}

void CricketShots::flightWatch() {
    const bool nets = netPractice();
    auto forcedEnd = [this] {
        mCouroutine1.stop();
        CalculateRun(false, false, false, 0, false, true, 0);
    };
    // In the nets the ball ends by coming to rest, tested after kNetStopTime; the speed is read
    // from whichever of body and integrator carries it.
    if (nets && _ShotTimeCounter > kNetStopTime) {
        const float speed = _ballBody && !_ballBody->isKinematic()
                                ? mq::magnitude(_ballBody->velocity())
                                : (mKWBBallPhysics ? mq::magnitude(mKWBBallPhysics->Velocity()) : 0.f);
        if (speed < 0.5f) {
            forcedEnd();
            return;
        }
    } else if (!nets && _ShotTimeCounter > kFlightTimeOut) {
        mq::log::warn(" Fidler Not Picking Error Occurs");
        forcedEnd();
        return;
    }
    _ShotTimeCounter += kStep;
    mForceCounter += kStep;
    const mq::Vec3 pos = object().position();
    const float d = horizontal(pos);
    const bool grounded = ball && ball->isGrounded;
    // The integrator stops moving the ball below its own rest speed and keeps that last
    // velocity: a ball it has stopped is at rest.
    const bool atRest = !mKWBBallPhysics || mKWBBallPhysics->_IsKinematic ||
                        mq::sqrMagnitude(mKWBBallPhysics->Velocity()) <= KWBBallPhysics::kRestSqrSpeed;
    const float speed = atRest ? 0.f : mq::magnitude(mKWBBallPhysics->Velocity());
    const bool boundary = d >= kBoundaryRadius && !mIsRunCalculated;
    // A dead ball lies on the ground nearly still, more than a second of flight has been counted,
    // and no fielder is at work on it; the last condition leaves the result to the fielder.
    const bool dead = grounded && speed < 0.1f && mForceCounter > 1.f && !FielderScript::IS_FIELDING() && !nets;
    if (!boundary && !dead) return;
    mForceCounter = 0;
    if (d > kBoundaryRadius) {
        // Beyond the rope but still in the air, the ball is neither four nor six yet; the decision
        // waits for its landing, whose distance from the middle is then compared with the rope.
        // One that lands inside and rolls over is a four.
        if (!grounded) return;
        if (ball->fourSixDistance > kBoundaryRadius)
            CalculateRun(false, false, true, 2, false, false, 0);
        else
            CalculateRun(true, true, false, 2, false, false, 0);
    } else {
        CalculateRun(false, false, false, 2, false, false, 0);
    }
}

void CricketShots::OnFakeGroundCollisionEneter() { onGroundContact(); }

void CricketShots::onGroundContact() {
    // Counts the first contact of a flight and no other: nothing in this class clears isGrounded
    // before the next launch, so later bounces cannot move fourSixDistance beyond the rope and
    // turn a four into a six.
    if (!ball || ball->isGrounded || !_isShooting) return;
    ball->EnableAllTrail(false);
    ball->isGrounded = true;
    const mq::Vec3 pos = object().position();
    ball->fourSixDistance = mq::magnitude(pos);
    // Measured from the batsman, as the length of the hit, while the line above measures from the
    // middle, for the rope. With the batsman at z = -9, a landing at z = 75 is 75 there and 84
    // here.
    ball->sixDistance = batsman ? mq::distance(batsman->object().position(), pos) : ball->fourSixDistance;
    if (ball->fourSixDistance > kBoundaryRadius && !OnSixEvent.empty()) OnSixEvent(ball->sixDistance);
}

void CricketShots::onTrigger(mq::Collider& other) {
    // The lines and the body count for the delivery alone, and once: the delivery's own
    // triggers may have taken this contact already and ended the delivery.
    if (!BallFollowPath::isBowling) return;
    const std::string& tag = other.object().tag();
    if (tag == "Wide") {
        if (ball) ball->OnWideBallColliderHit();
    } else if (tag == "BATSMAN") {
        if (batsman) {
            batsman->_LbWHitPoint = object().position();
            striker_links::bodyHit(*batsman, other.object().name());
        }
    }
}

void CricketShots::onBallPhysicsUpdate(const mq::Vec3& velocity, const mq::Vec3& position) {
    // The boards stop the ball all the time it is in play, also once its runs are decided at
    // the rope: a four otherwise rolled on through them into the stand.
    if (mCurrentState != SubState::INGAME_OnShoot || !mKWBBallPhysics) return;
    // The cast covers the step the integrator takes next, gravity and drag included: along
    // the velocity alone it falls short by what gravity adds in the step, and a ball
    // settling slowly onto the seats of a stand slipped through them in that gap.
    mq::Vec3 after = velocity;
    const mq::Vec3 step =
        mKWBBallPhysics->CalculateNewPoswithDrag(after, position, mq::Physics::gravity(), mKWBBallPhysics->_OrgDrag) -
        position;
    const float length = mq::magnitude(step);
    if (length <= 0) return;
    const auto hit =
        mq::Physics::raycast(position, step / length, length, _BoundryLayerMask, mq::QueryTriggers::Ignore);
    if (!hit) return;
    mIsBallHitBoundry = true;
    // The seats of a stand are ground to the ball: a six that comes down among the crowd
    // has landed there.
    if (hit->object().tag() == "Ground") onGroundContact();
    const mq::Vec3 current = mKWBBallPhysics->Velocity();
    // The rebound keeps half the speed. More than 85 from the middle it is a reflection cut again
    // to 0.3, so 20 comes back as 3. Nearer in, the double cross product keeps the part of the
    // motion along the board: direction (0.6, 0, 0.8) against a normal of (0, 0, -1) leaves (0.6,
    // 0, 0), so 20 becomes 6 along x, and a square hit stops the ball.
    const float s = mq::magnitude(current) * 0.5f;
    const mq::Vec3 n = hit->normal;
    const mq::Vec3 u = mq::normalized(current);
    mq::Vec3 next;
    if (mq::magnitude(position) > 85.f)
        next = glm::reflect(u, n) * s * 0.3f;
    else
        next = glm::cross(glm::cross(n, u), n) * s;
    mKWBBallPhysics->Velocity(next);
}

// Settles the ball's result once; the first caller wins and later ones return at the latch. The
// result is stored and the facts for the events handler are filled before Firesate starts, because
// Firesate reads the result straight away.
void CricketShots::CalculateRun(bool isFielded, bool isFour, bool isSix, float delayState, bool isBowler, bool isWK,
                                int runfromrbw) {
    if (mIsRunCalculated) return;
    // Bowled is the ball's first decision: the keeper's take of a ball that has broken the
    // stumps on its way to him is no dot ball.
    if (mStatecontroller && mStatecontroller->currBallGameEvent == GameEvents::OUT_BOWLED) return;
    const mq::Vec3 pos = object().position();
    if (isFour || isSix) {
        if (mStatecontroller) mStatecontroller->FireCricketGameEvent(CricketGameEvent::ONBOUNDRYSIX);
        _CurrBallPickPoint = pos;
    }
    mq::log::info("CalculateRun mIsRunCalculated");
    _isShooting = false;
    mIsRunCalculated = true;
    mForceCounter = 0;
    const float toStriker = batsman ? mq::distance(batsman->object().position(), pos) : mq::magnitude(pos);
    if (!isFielded) distance = toStriker;
    // A fielded ball adds up to 2 to the shot time by its distance from the striker: 45 m adds 1,
    // and 90 m or more adds 2.
    if (isFielded && !isFour && !isSix) _ShotTimeCounter += mq::lerp(0, 2, mq::clamp(toStriker, 0, 90) / 90.f);
    const GameEvents e =
        launch::ballEvent(isFielded, isFour, isSix, isBowler, isWK, runfromrbw, ball ? ball->fourSixDistance : 0.f);
    if (mStatecontroller) {
        mStatecontroller->currBallGameEvent = e;
        if (EventsHandler* events = mStatecontroller->_EventsHandler.get()) {
            events->facts.runCount = std::clamp(runfromrbw, 0, 3);
            // The wheel's section comes from the predicted end of the shot, not from where the
            // ball was picked up. Without a path the end is the origin, whose angle reads as 0.
            const mq::Vec3 end = GetShotTrajctoryFinalPoint();
            events->facts.pickX = _CurrBallPickPoint.x;
            events->facts.pickY = _CurrBallPickPoint.y;
            events->facts.pickZ = _CurrBallPickPoint.z;
            const auto& strip = battingTables().strip;
            events->facts.wagonWheelSection = strip.GetSectionIdByAngle(GetAngelFromVector(end.x, end.z));
            events->facts.wagonWheelSectionCount =
                static_cast<int>(strip._WagonWheel_Batsman_Section_AngleContainer_Lsit.size());
        }
    }
    run(Firesate(delayState));
}

mq::Task CricketShots::Firesate(float delay) {
    if (netPractice() && mStatecontroller) mStatecontroller->currBallGameEvent = GameEvents::DOT;
    const GameEvents e = mStatecontroller ? mStatecontroller->currBallGameEvent : GameEvents::DOT;
    // After a four or six the ball stays out for three seconds before it is reset; in other cases
    // it is reset at once. The Ref is held because the object may be gone by then.
    if (e == GameEvents::FOUR || e == GameEvents::SIX) {
        mq::Ref<CricketShots> self(this);
        invoke(3.f, [self] {
            if (self && self->ball) self->ball->resetBowling(false);
        });
    } else {
        resetBall(false);
    }
    const auto ballsDecided = [this] {
        return mStatecontroller && mStatecontroller->_GameData
                   ? mStatecontroller->_GameData->_AllBallgameventsList_.size()
                   : std::size_t{0};
    };
    const std::size_t before = ballsDecided();
    co_await mq::seconds(delay);
    // The ball may have been decided meanwhile (bowled while the keeper took it): its result
    // never cuts the next delivery short.
    if (ballsDecided() != before) co_return;
    toSubState(SubState::INGAME_SetBallResult);
    OnRunCalCaulateEvent();
}

// Ends the flight's watch and resets the ball but decides nothing; the catch becomes the result in
// FireCatchState.
void CricketShots::OnBallCatch(float) {
    _isShooting = false;
    mForceCounter = 0;
    if (_ballBody) _ballBody->setUseGravity(false);
    resetBall(false);
}

void CricketShots::creditFielder() {
    if (EventsHandler* events = mStatecontroller ? mStatecontroller->_EventsHandler.get() : nullptr)
        events->facts.catchFielderName = field_links::creditedFielder();
}

void CricketShots::FireCatchState(float delay) {
    if (mStatecontroller) mStatecontroller->currBallGameEvent = GameEvents::OUT_CAUGHT;
    creditFielder();
    mq::Ref<CricketShots> self(this);
    invoke(delay, [self] {
        if (self) self->toSubState(SubState::INGAME_OUT);
    });
}

void CricketShots::OnRunOut() {
    // The first decision of the ball stands.
    if (mIsRunCalculated) return;
    _isShooting = false;
    // Set before the change of state, so a CalculateRun that arrives after it returns at once.
    mIsRunCalculated = true;
    if (mStatecontroller) mStatecontroller->currBallGameEvent = GameEvents::OUT_RUNOUT;
    creditFielder();
    toSubState(SubState::INGAME_OUT);
}

mq::Vec3 CricketShots::GetShotTrajctoryFinalPoint() const {
    if (mMainBallTrajoryList.empty()) return mq::Vec3(0);
    // The index is refreshed by the prediction and the list copied later, so the two may disagree
    // for a while; the bounds are checked for that reason, and the origin stands for no path.
    const int last = KWBBallPhysics::MAX_CHECKINDEX;
    if (last < 0 || last >= static_cast<int>(mMainBallTrajoryList.size())) return mq::Vec3(0);
    const auto& sample = mMainBallTrajoryList[static_cast<std::size_t>(last)];
    return sample ? sample->pos : mq::Vec3(0);
}

void CricketShots::CbFielderScript_OnBallThrow() {
    if (_ballBody) _ballBody->setInterpolation(mq::Interpolation::Interpolate);
}

void CricketShots::ResetKWBPhysics() {
    if (!mKWBBallPhysics) return;
    mKWBBallPhysics->_IsKinematic = true;
    mKWBBallPhysics->Velocity(mq::Vec3(0));
}

void CricketShots::toSubState(SubState s) {
    if (mStatecontroller) mStatecontroller->RequestSubState(s);
}

void CricketShots::resetBall(bool toStart) {
    if (ball) ball->resetBowling(toStart);
}

void CricketShots::onSubState(SubState from, SubState to) {
    mCurrentState = to;
    if (from == SubState::INGAME_ThrowBall) UpdateSpinInputs();
    switch (to) {
    case SubState::INGAME_OnShoot:
        if (_ballBody) _ballBody->setInterpolation(mq::Interpolation::Interpolate);
        UpdateSpinInputs();
        break;
    case SubState::GameDecision_ValidateResult:
        if (mIsBallHitBoundry) resetBall(true);
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        // What latches for one delivery is opened again here. Left set, mIsRunCalculated would
        // turn away all further results and mIsSpinInputupdated all further spin updates.
        mIsBallHitBoundry = false;
        mForceCounter = 0;
        mIsRunCalculated = false;
        ++mDelivery;
        _CurrBallPickPoint = mq::Vec3(0);
        mIsSpinInputupdated = false;
        // A new delivery: the last ball's first contact must not make byes a six.
        if (ball) ball->fourSixDistance = 0;
        // The samples are blanked in place, so the slots the integrator writes to stay allocated
        // and no old position is read as part of the next flight.
        if (mKWBBallPhysics)
            for (auto& sample : mKWBBallPhysics->_MainShotTrajctoryContainer)
                if (sample) *sample = TrajctoryContainer{};
        break;
    default:
        break;
    }
}

} // namespace match
