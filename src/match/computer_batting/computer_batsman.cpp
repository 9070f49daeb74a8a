/*
 * Plays the striker for the computer in two separate flows, hooked into BatsmanController. Grid
 * batting takes one decision from a view of the striker and the match situation, then starts a
 * delayed task if the action needs one. Classic batting is split: the start-bowling hook launches
 * a preparation task that picks aggression, shot and step, and the throw-ball hook later grades
 * the timing from what that task left behind. The controller's fields carry the state between the
 * steps, and the tasks test their reference again after each wait.
 */
#include "match/computer_batting/computer_batsman.h"

#include "match/batting/classic_timing.h"

#include "foundation/card.h"
#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_holder.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/bowling/delivery_peers.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/wicket_script.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {

/// The step is done within this distance of the target, metres.
constexpr float kArrived = 0.05f;
/// The grid step waits this share of the time to the swipe, and moves at the distance over half of it.
constexpr float kGridStepWait = 0.3f, kGridStepShare = 0.5f;
/// Net practice reads the batting tables at this run rate.
constexpr float kNetPracticeRunRate = 10;
/// The classic step takes this share of the bowler's release time.
constexpr float kClassicMoveShare = 0.75f;

// The draws here share the world's generator, so adding or moving one shifts the results of those
// after it.
mq::Random& randomOf(BatsmanController& b) { return b.world().random(); }

// Without a ball this yields an empty list, so callers need no null test. The list is static
// because ViewOf keeps a pointer to what is returned.
const TrajctoryList& pathOf(const BatsmanController& b) {
    static const TrajctoryList none;
    return b.ball ? b.ball->mBallTrajoryList : none;
}

// Reads the situation afresh on each call. Whatever is absent keeps the default of
// ComputerBattingSituation: the meter results without current meters, the run rate without game
// data, the preset without a ball. Without a match the difficulty is the enum's value 0.
ComputerBattingSituation gather(BatsmanController& b) {
    ComputerBattingSituation s;
    s.control = Constants::GetCurrentGamePlayControlModeType();
    if (const BowlingMeters* m = BowlingMeters::current()) {
        s.speedMeter = m->GetSpinMeterResult(UiMeterType::Speed);
        s.spinMeter = m->GetSpinMeterResult(UiMeterType::Spin);
    }
    const StateController* match = b._StateControllerRef.get();
    s.difficulty = static_cast<ChallengeDifficulty>(match ? match->GetCurrentDifficulty() : 0);
    const Gamedata* g = match ? match->_GameData.get() : nullptr;
    // Tested before the game data is needed, so net practice gets its rate of 10 even when there
    // is none.
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        s.runRate = kNetPracticeRunRate;
    } else if (g && Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
        // The first innings has no target to chase, so its rate comes from a projected score for
        // the innings' length. A challenge's own number of overs takes precedence over
        // TOTAL_OVERS.
        const int overs = g->exhibitionChallengeData ? g->exhibitionChallengeData->totalOvers : g->TOTAL_OVERS;
        s.runRate = Constants::INNING_INDEX != 0
                        ? g->GetRequiredRunRunRate()
                        : g->GetFirstinnngreqRateRunRunRate(BowlerDataScriptable::shared().GetProjectedRun(overs));
    } else if (g) {
        s.runRate = g->GetRequiredRunRunRate();
    }
    if (b.ball) s.preset = b.ball->mCurrNewFielderPreset;
    s.PP = b.BattingDifference();
    return s;
}

/// Steps the striker to a target at a speed, with the computer's drag input, and puts him on it.
mq::Task stepTo(mq::Ref<BatsmanController> b, mq::Vec3 target, float speed, float wait) {
    if (wait > 0) co_await mq::seconds(wait);
    if (!b) co_return;
    // Fixed once for the whole step, so the drag input keeps one sign until he arrives. An equal x
    // counts as -1.
    const float direction = target.x > b->object().position().x ? 1.f : -1.f;
    // The speed must be above zero, or the distance never shrinks and the loop runs for as long as
    // the batsman exists.
    while (b && mq::distance(b->object().position(), target) > kArrived) {
        const float dt = b->world().clock().deltaTime();
        const mq::Vec3 p = b->object().position();
        const mq::Vec3 to = target - p;
        // The cap on the remaining distance prevents overshooting: at 3 m/s, a 0.1 s frame and 0.2
        // m to go, the step is 0.2 and not 0.3.
        const float step = std::min(mq::distance(p, target), dt * speed);
        // The loop condition keeps the distance above kArrived, so the vector normalized here is
        // not zero.
        b->object().setPosition(p + mq::normalized(to) * step);
        b->BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(direction, 0, false);
        co_await mq::nextFrame();
    }
    if (!b) co_return;
    // The final input differs from the earlier ones by its last argument, true. The position set
    // after it removes the remainder of up to 5 cm that kArrived allows.
    b->BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(direction, 0, true);
    b->object().setPosition(target);
}

mq::Task leaveAfter(mq::Ref<BatsmanController> b, float t) {
    co_await mq::seconds(t);
    if (!b) co_return;
    b->mGridAnimationPlayed = false;
    b->PlayLeaveAnimation();
}

// The holder is a raw pointer kept across the wait, so it must outlive the task. It is stored just
// before the animation starts, so nothing can replace it in between.
mq::Task missAfter(mq::Ref<BatsmanController> b, float t, const ShotDataHolder* holder) {
    co_await mq::seconds(t);
    if (!b) co_return;
    b->mCurrShotDataHolder = holder;
    b->PlayShotAnimation();
}

} // namespace

// Adds the component on first use and finds it again later, so callers need no set-up.
ComputerBatsmanTasks& ComputerBatsmanTasks::of(BatsmanController& b) {
    if (auto* t = b.object().getComponent<ComputerBatsmanTasks>()) return *t;
    return b.object().addComponent<ComputerBatsmanTasks>();
}

// The hooks are static and the lambdas capture nothing: each call brings its own batsman, so one
// installation serves them all. It has to happen before the hooks are first used.
void ComputerBatsman::install() {
    auto& hooks = BatsmanController::computerBatsman();
    hooks.HandleAIBatsmanLogic_StartBowling = [](BatsmanController& b) { HandleAIBatsmanLogic_StartBowling(b); };
    hooks.HandleAIBatsmanLogic_ThrowBall = [](BatsmanController& b) { HandleAIBatsmanLogic_ThrowBall(b); };
    hooks.Grid_HandleAI = [](BatsmanController& b) { Grid_HandleAI(b); };
}

void ComputerBatsman::Grid_HandleAI(BatsmanController& b) {
    // Cleared before the early return, so a check left from the previous ball does not stay on.
    // Only the Step action arms it again.
    b.mStartGridAiSwipCheck = false;
    if (!b.UsesGridBatting()) return;
    const GridComputerChoice choice =
        GridDecide(ViewOf(b), gather(b), BattingAITables::shared(), b.shots(), randomOf(b));
    // The choice is published on the controller before the switch, because the swipe comes later
    // and works from these fields.
    b._CurrBattingAI_GridBattingShotContainer = choice.decision;
    b._TempAiVector = choice.crossing;
    b._tempForceVectorOfAI = choice.forceVector;
    const TrajctoryList& path = pathOf(b);
    mq::Ref<BatsmanController> self(&b);
    switch (choice.action) {
    case GridComputerAction::Step: {
        // For an empty path the upper bound becomes 0, which keeps the clamp's bounds in order.
        // With 40 points, a swipe frame of 55 becomes 39.
        const int frame = std::clamp(choice.decision._SwipeFrame, 0, std::max(0, static_cast<int>(path.size()) - 1));
        const float swipeTime = path.empty() ? 0.f : path[static_cast<std::size_t>(frame)]->time;
        const mq::Vec3 target = choice.decision._AiBatsmanTargetPos;
        const float distance = mq::distance(b.object().position(), target);
        // A swipe time of 0, as from an empty path, would make the speed below a division by zero.
        // A batsman already within reach of the target skips the move but still swipes.
        if (swipeTime > 0 && distance > kArrived) {
            b.mBattingAI_IsMoveToTargetSpeed = true;
            // With the swipe at 2 s and 0.6 m to go, he waits 0.6 s and then moves at 0.6 / (0.5 *
            // 2) = 0.6 m/s. He arrives after about 1.6 s, before the swipe.
            ComputerBatsmanTasks::of(b).run(
                stepTo(self, target, distance / (kGridStepShare * swipeTime), kGridStepWait * swipeTime));
        }
        DeliveryShot::get().setShotDirection(b._tempForceVectorOfAI);
        b.mStartGridAiSwipCheck = true;
        break;
    }
    case GridComputerAction::Miss:
        ComputerBatsmanTasks::of(b).run(missAfter(self, 0, choice.missHolder));
        break;
    case GridComputerAction::Leave:
        ComputerBatsmanTasks::of(b).run(leaveAfter(self, choice.leaveTime));
        break;
    case GridComputerAction::Stand:
        break;
    }
}

// The stumps are tested first, so a wide that would hit them counts as BOWLED. Without a ball the
// result is VALID.
BowlngDeliveryResult ComputerBatsman::GetBowlngDeliveryResult(BatsmanController& b) {
    if (IsBallHittingStump(b)) return BowlngDeliveryResult::BOWLED;
    if (b.ball && b.ball->IsBallGoingToWide()) return BowlngDeliveryResult::WIDE;
    return BowlngDeliveryResult::VALID;
}

bool ComputerBatsman::IsBallHittingStump(BatsmanController& b) {
    const TrajctoryList& path = pathOf(b);
    // The segment from point 0 to point 1 is not tested, so a path of fewer than three points
    // cannot hit. Writing i + 1 < size() instead of i < size() - 1 avoids the unsigned wrap on an
    // empty path.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        auto hit = mq::Physics::linecast(path[i]->pos, path[i + 1]->pos, b._StadiumLayerMask);
        if (hit && hit->collider && hit->collider->object().getComponentInParent<WicketScript>(true)) return true;
    }
    return false;
}

GridStrikerView ComputerBatsman::ViewOf(BatsmanController& b) {
    GridStrikerView v;
    v.position = b.object().position();
    v.hand = BatsmanController::CURR_PLAYERHANDTYPE;
    v.rows = b._NoOfRow;
    v.cols = b._NoOfCol;
    v.yScale = b._GridYScale;
    // Null cells are left out, so the list can be shorter than rows times columns. Find a cell by
    // its row and column ids, not by its position in the list.
    for (const auto& cell : b.GridCells())
        if (cell) v.cells.push_back({cell->_GridRowId, cell->_GridColumnIDEnum, cell->object().position().x});
    // This points into the ball's own list, so the view must be used up before the ball or its
    // path changes. Grid_HandleAI does so within a single expression.
    v.path = &pathOf(b);
    v.delivery = GetBowlngDeliveryResult(b);
    return v;
}

// Without a match or a card the defaults of ClassicRatings remain, so callers can use the result
// without testing it.
ComputerBatsman::ClassicRatings ComputerBatsman::Ratings(const BatsmanController& b) {
    ClassicRatings r;
    const StateController* match = b._StateControllerRef.get();
    if (!match) return r;
    // The striker and the bowler of the ball, in every mode (an exhibition included).
    if (const auto bat = match->GetCurrentBatsmanCard()) r.batting = bat->batting;
    if (const auto bowl = match->GetCurrentBowlerCard()) r.bowling = bowl->bowling;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // Net practice and the tutorial keep the default rate and are not treated as a chase, even
    // when game data exists.
    if (mode != GameMode::NetPractice && mode != GameMode::FTUE && match->_GameData) {
        r.requiredRate = match->_GameData->GetRequiredRunRunRate();
        // Only an exhibition after its first innings counts as chasing; the other modes can have a
        // required rate with chasing still false.
        r.chasing = mode == GameMode::EXHIBITION_MATCH && Constants::INNING_INDEX != 0;
    }
    return r;
}

namespace {

// Chooses the intent at once, then, a frame later, tries out positions and settles shot, target
// and decision. HandleAIBatsmanLogic_ThrowBall reads these from the controller, so the task has to
// get past its one-frame wait before the ball is thrown.
mq::Task classicPreparation(mq::Ref<BatsmanController> self) {
    if (!self) co_return;
    // The reference is used again after the wait, which is valid only because self is tested there
    // first.
    BatsmanController& b = *self;
    mq::Random& random = randomOf(b);
    const BattingAITables& tables = BattingAITables::shared();
    const ShotDataContainer& shots = b.shots();
    const auto r = ComputerBatsman::Ratings(b);
    b.mBattingAI_CurrShotAggression =
        tables.BattinAI_GetShotAggression(r.batting, r.bowling, r.chasing, r.requiredRate, 2, random);
    // The tutorial's batsman bats as its bowling lesson has him.
    if (const FtueLessons* lessons = FtueLessons::inTutorialMode(); lessons && lessons->IsBowlingFTUE())
        b.mBattingAI_CurrShotAggression = lessons->GetCurrentBowlingdataContaier()._ShotAgression;
    b.mBattingAI_CurrShotSelectionResult = tables.BattinAI_GetShotSelectionResult(r.batting, r.bowling, random);
    mq::log::debug("Classic computer batsman: {} {}", mq::enumName(b.mBattingAI_CurrShotAggression),
                   mq::enumName(b.mBattingAI_CurrShotSelectionResult));
    // The zone and the shot he has in mind: the shot he plays when none of the catalogue's
    // shots in reach suits the line.
    if (b.ball)
        if (const auto pick = ClassicTimingTables::shared().BattingAIGetBattingGridAndShot(
                b.ball->mCurrBowlingLengthType, b.mBattingAI_CurrShotSelectionResult, random)) {
            b.mBattingAI_CurrBattingHitGrid = pick->zone;
            b.mCurrShotDataHolder = shots.GetShotDataHolder(pick->shot);
        }

    // Kept because the trials below move the real object, which must be put back afterwards.
    const mq::Vec3 start = b.object().position();
    co_await mq::nextFrame();
    if (!self) co_return;
    const bool right = BatsmanController::CURR_PLAYERHANDTYPE == PlayerHandType::RIGHT_HAND;
    // The sides swap with the hand: x grows towards the off side for a right-hander and towards
    // the leg side for a left-hander.
    const float lower = right ? b.mRightHand_LegsideMaxMove : b.mLeftHand_OffsideMaxMove;
    const float upper = right ? b.mRightHand_OffsideMaxMove : b.mLeftHand_LegsideMaxMove;
    const auto trials = ComputerBatsman::TrialPositions(start.x, lower, upper, random);
    b.mAvailabelGridShotList.clear();
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const mq::Vec3 at{trials[i], start.y, start.z};
        // IsGoingToHitShot takes no position, so the batsman himself is moved to each trial point.
        // Nothing yields until he is put back at the start, so do not add a wait in this loop: he
        // would be left standing at a trial point.
        b.object().setPosition(at);
        for (const auto& row : shots._ShotdataContainrObjectList) {
            // Rows without an angle are skipped, since the filter below has to draw one from their
            // range.
            if (row._MinAngle == ShotdataContainrObject::kNoAngle || !row._ShotDataHolder) continue;
            if (b.IsGoingToHitShot(*row._ShotDataHolder))
                b.mAvailabelGridShotList.emplace_back(row._BattingShotType, static_cast<int>(i),
                                                      mq::distance(at, start), at);
        }
    }
    b.object().setPosition(start);

    if (!b.mAvailabelGridShotList.empty()) {
        std::vector<Grid_ShotdataHolderContainer> kept;
        // Keeps the shots whose direction suits the ball's column. The angle is drawn anew for
        // each entry, so the same shot can pass from one position and fail from another. The min
        // and max around the draw allow a row's two angles to be in either order.
        for (const auto& e : b.mAvailabelGridShotList) {
            const ShotdataContainrObject* row = nullptr;
            for (const auto& x : shots._ShotdataContainrObjectList)
                if (x._BattingShotType == e._BattingShotType) {
                    row = &x;
                    break;
                }
            if (!row) continue;
            float angle =
                random.range(std::min(row->_MinAngle, row->_MaxAngle), std::max(row->_MinAngle, row->_MaxAngle));
            if (!right) angle = BatsmanController::GetFilpAngle(angle);
            const int column = b.ball ? b.ball->mCurrPitchXGrid : -1;
            if (tables.BattinAI_IsValidAngle(angle, column, BatsmanController::CURR_PLAYERHANDTYPE)) kept.push_back(e);
        }
        Grid_ShotdataHolderContainer chosen;
        if (!kept.empty()) {
            chosen = ComputerBatsman::GetMinDistanceShot(kept, random);
            // Replaces the shot he had in mind with one that is in reach and suits the line.
            b.mCurrShotDataHolder = shots.GetShotDataHolder(chosen._BattingShotType);
        } else {
            mq::log::info("Shots found for the computer, none in reach");
            // Shots are in reach but none suits the line. COUNT makes the later grade a MISS,
            // while a random entry still gives him somewhere to step to; the shot he had in mind
            // stays.
            b.shotType = ShotType::COUNT;
            const auto& all = b.mAvailabelGridShotList;
            chosen = all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size())))];
        }
        b.mBattingAI_CurrBattingHitGrid = chosen._BattingGridIndex;
        b.mBattingAI_BatsManTargetPos = chosen._Pos;
    } else {
        mq::log::info("No Availabel shot at all time");
    }

    const float release = b.ball && b.ball->_BowlerController
                              ? b.ball->_BowlerController->GetCurrentBowlingAnimationTime()
                              : BowlerController::kDefaultReleaseSeconds;
    const float moveDuration = kClassicMoveShare * release;
    const float distance = mq::distance(b.object().position(), b.mBattingAI_BatsManTargetPos);
    // With a release time of 1.2 s the move should take 0.9 s, so a target 0.9 m away asks for 1
    // m/s. If _BatsmanMoveSpeed is 1, the clamp raises that to 3, and he arrives early. For a far
    // target the upper limit of 5 can make him take longer than planned.
    const float speed =
        std::clamp(moveDuration > 0 ? distance / moveDuration : 0.f, b._BatsmanMoveSpeed + 2, b._BatsmanMoveSpeed + 4);
    const auto decider =
        tables.GetBattingShotPlaydecide(ComputerBatsman::IsBallHittingStump(b), static_cast<float>(r.batting),
                                        static_cast<float>(r.bowling), b.ball && b.ball->IsBallGoingToWide(), random);
    b.mCurrBattinAIShotPlayDecider = static_cast<int>(decider);
    const bool hasTarget = !b.mAvailabelGridShotList.empty();
    // Only ever sets COUNT: a PLAYSHOT does not undo the COUNT of the branch where no shot suited
    // the line.
    if (decider != BattinAIShotPlayDecider::PLAYSHOT) b.shotType = ShotType::COUNT;
    if (decider != BattinAIShotPlayDecider::LEAVE && hasTarget) {
        // Only x comes from the chosen position, so he moves across the crease and keeps his own
        // height and depth.
        const mq::Vec3 target{b.mBattingAI_BatsManTargetPos.x, start.y, start.z};
        // The start is delayed by a random part of the time left over: with a release of 1.2 s and
        // a move of 0.9 s, by 0 to 0.3 s. The step is a task of its own, so this one can end.
        ComputerBatsmanTasks::of(b).run(
            stepTo(self, target, speed, random.range(0.f, std::max(0.f, release - moveDuration))));
    }
    // Written for each prepared ball, so a ground shot also clears the flag left by an earlier
    // lofted one.
    Constants::IS_LOFTED_SHOT = b.mBattingAI_CurrShotAggression == ShotAgression::LOFT;
}

} // namespace

void ComputerBatsman::HandleAIBatsmanLogic_StartBowling(BatsmanController& b) {
    if (b.UsesGridBatting()) return;
    // LATE is only a starting value: anything other than COUNT lets the throw-ball hook draw a
    // real grade.
    b.shotType = ShotType::LATE;
    b.mPlayLeaveAmimation = false;
    // Cleared so that a shot from the previous ball cannot be taken for this one; if none is
    // found, the throw-ball hook falls back to the straight drive.
    b.mCurrShotDataHolder = nullptr;
    ComputerBatsmanTasks::of(b).run(classicPreparation(mq::Ref<BatsmanController>(&b)));
}

void ComputerBatsman::HandleAIBatsmanLogic_ThrowBall(BatsmanController& b) {
    if (b.UsesGridBatting()) return;
    mq::Random& random = randomOf(b);
    const BattingAITables& tables = BattingAITables::shared();
    const ClassicRatings r = Ratings(b);
    ShotType grade = ShotType::MISS;
    // COUNT means that the preparation ruled out a good contact, so there is no draw and the grade
    // stays MISS. Otherwise the situation is read now, with the meter results as they stand at the
    // throw.
    if (b.shotType != ShotType::COUNT) {
        const ComputerBattingSituation s = gather(b);
        grade = tables.BattinAI_GetTiming(r.batting, r.bowling,
                                          tables.GetMatrixIndex(s.speedMeter, s.spinMeter, s.difficulty),
                                          b.mBattingAI_CurrShotAggression, random);
    }
    // Leaving the ball is decided by the play decider alone, so a LEAVE grade from the timing
    // table must not pass as one.
    if (grade == ShotType::LEAVE) grade = ShotType::MISS;
    b.shotType = grade;
    mq::log::debug("Classic computer timing {}", mq::enumName(grade));
    // The look-up's result is tested again below, so a missing straight drive is handled as having
    // no shot.
    if (!b.mCurrShotDataHolder) b.mCurrShotDataHolder = b.shots().GetShotDataHolder(BattingShotType::STRAIGHT_DRIVE);
    // This only raises a flag. The method goes on, and the timing check can still be armed for a
    // ball he leaves.
    if (b.mCurrBattinAIShotPlayDecider == static_cast<int>(BattinAIShotPlayDecider::LEAVE))
        b.mPlayLeaveAmimation = true;
    // Reach is tested again from where he stands now, since he may have moved since the trials.
    if (b.mCurrShotDataHolder && b.IsGoingToHitShot(*b.mCurrShotDataHolder)) {
        // Must come before battingAISetDirection, because it also fills _CurrNormalShotPerc, which
        // that call passes on.
        b.mBattingAI_SwipeDuration = BattingAI_GetSwipeTime(b, grade, random);
        for (const auto& row : b.shots()._ShotdataContainrObjectList)
            if (row._BattingShotType == b.mCurrShotDataHolder->_BattingShotType) {
                DeliveryShot::get().battingAISetDirection(row._MinAngle, row._MaxAngle, b._CurrNormalShotPerc,
                                                          static_cast<int>(grade),
                                                          BatsmanController::CURR_PLAYERHANDTYPE);
                break;
            }
        b.mStartAITimingCheck = true;
        return;
    }
    mq::log::info("No shot for the computer at this ball");
    // Out of reach, only a MISS gets a swipe time and an armed check; other grades arm nothing
    // here.
    if (grade == ShotType::MISS) {
        b.mBattingAI_SwipeDuration = BattingAI_GetSwipeTime(b, ShotType::MISS, random);
        b.mStartAITimingCheck = true;
    }
}

// Does two things: stores a shot percentage that depends on the grade, and returns a swipe time
// that does not. The time comes from the shot's PERFECT window for all grades, so a poor grade
// shows in the percentage and not in when he swings.
float ComputerBatsman::BattingAI_GetSwipeTime(BatsmanController& b, ShotType grade, mq::Random& random) {
    if (grade == ShotType::MISS) {
        static constexpr ShotType kBetter[] = {ShotType::IDEAL_EARLY, ShotType::IDEAL_LATE, ShotType::GOOD_EARLY,
                                               ShotType::GOOD_LATE, ShotType::PERFECT};
        // Only the local copy changes, so a miss gets the percentage of a decent stroke while the
        // controller's shotType remains MISS. The result is used as an index, so the integer range
        // must exclude its upper bound of 5.
        grade = kBetter[random.range(0, 5)];
    }
    float lo = 0, hi = 0;
    // The percentage rises towards 100 at PERFECT from either side, but in different bands:
    // GOOD_EARLY gives 80 to 100 and GOOD_LATE 75 to 100.
    switch (grade) {
    case ShotType::TOO_EARLY:
        lo = 0, hi = 30;
        break;
    case ShotType::EARLY:
        lo = 30, hi = 60;
        break;
    case ShotType::IDEAL_EARLY:
        lo = 60, hi = 80;
        break;
    case ShotType::GOOD_EARLY:
        lo = 80, hi = 100;
        break;
    case ShotType::PERFECT:
        lo = hi = 100;
        break;
    case ShotType::GOOD_LATE:
        lo = 75, hi = 100;
        break;
    case ShotType::IDEAL_LATE:
        lo = 50, hi = 75;
        break;
    case ShotType::LATE:
        lo = 25, hi = 50;
        break;
    case ShotType::TOO_LATE:
        lo = 0, hi = 25;
        break;
    // A grade without a band of its own ends with a percentage of 0.
    default:
        break;
    }
    // Equal bounds skip the draw, so PERFECT takes no number from the generator here.
    b._CurrNormalShotPerc = lo == hi ? lo : random.range(lo, hi);
    // Inside the perfect window on the playback clock: the meeting frame's time less the
    // durations of the perfect row's last and first frames.
    const float H = b.mHitFrameList.empty() ? 0.f : b.MeetingTime();
    // Without a holder or a PERFECT row both stay 0, and the range below shrinks to H itself.
    float dMin = 0, dMax = 0;
    if (b.mCurrShotDataHolder) {
        for (const auto& row : b.mCurrShotDataHolder->_TimingMeterInfoContainer)
            if (row._BatsmanShotTiming == ShotType::PERFECT) {
                dMin = b.mCurrShotDataHolder->GetFrameDuration(row._MinFrame);
                dMax = b.mCurrShotDataHolder->GetFrameDuration(row._MaxFrame);
                break;
            }
    }
    // The larger duration gives the earlier bound, so min and max keep the range in order
    // whichever frame is longer. With a meeting time of 2 s and durations of 0.3 and 0.5 s, he
    // swipes between 1.5 and 1.7 s.
    return random.range(H - std::max(dMin, dMax), H - std::min(dMin, dMax));
}

} // namespace match
