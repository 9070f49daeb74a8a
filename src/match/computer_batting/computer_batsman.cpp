#include "match/computer_batting/computer_batsman.h"

#include "foundation/card.h"
#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_holder.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/keeping/wicket_script.h"
#include "match/running/cricket_shots.h"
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

/// A cell within this many metres of the ball's crossing counts as near.
constexpr float kNearCellMetres = 2;
/// The step is done within this distance of the target, metres.
constexpr float kArrived = 0.05f;
/// The grid step waits this share of the time to the swipe, and moves at the distance over half of it.
constexpr float kGridStepWait = 0.3f, kGridStepShare = 0.5f;
/// A left ball is left between these shares of the delivery's duration.
constexpr float kLeaveEarliest = 0.7f, kLeaveLatest = 0.9f;
/// Net practice reads the batting tables at this run rate.
constexpr float kNetPracticeRunRate = 10;
/// The classic trials step this far, metres.
constexpr float kTrialStep = 0.1f;
/// The classic step takes this share of the bowler's release time.
constexpr float kClassicMoveShare = 0.75f;
/// The widest step the classic batsman considers "near" (metres).
constexpr float kNearLimit = 1.5f;

mq::Random& randomOf(BatsmanController& b) { return b.world().random(); }

const TrajctoryList& pathOf(const BatsmanController& b) {
    static const TrajctoryList none;
    return b.ball ? b.ball->mBallTrajoryList : none;
}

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
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        s.runRate = kNetPracticeRunRate;
    } else if (g && Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
        const int overs = g->exhibitionChallengeData ? g->exhibitionChallengeData->totalOvers : g->TOTAL_OVERS;
        s.runRate = Constants::INNING_INDEX != 0
                        ? g->GetRequiredRunRunRate()
                        : g->GetFirstinnngreqRateRunRunRate(BowlerDataScriptable::shared().GetProjectedRun(overs));
    } else if (g) {
        s.runRate = g->GetRequiredRunRunRate();
    }
    if (const FielderManager* field = FielderManager::instance()) s.preset = field->CurrNewFielderPreset;
    s.PP = b.BattingDifference();
    return s;
}

/// Steps the striker to a target at a speed, with the computer's drag input, and puts him on it.
mq::Task stepTo(mq::Ref<BatsmanController> b, mq::Vec3 target, float speed, float wait) {
    if (wait > 0) co_await mq::seconds(wait);
    if (!b) co_return;
    const float direction = target.x > b->object().position().x ? 1.f : -1.f;
    while (b && mq::distance(b->object().position(), target) > kArrived) {
        const float dt = b->world().clock().deltaTime();
        const mq::Vec3 p = b->object().position();
        const mq::Vec3 to = target - p;
        const float step = std::min(mq::distance(p, target), dt * speed);
        b->object().setPosition(p + mq::normalized(to) * step);
        b->BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(direction, 0, false);
        co_await mq::nextFrame();
    }
    if (!b) co_return;
    b->BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(direction, 0, true);
    b->object().setPosition(target);
}

mq::Task leaveAfter(mq::Ref<BatsmanController> b, float t) {
    co_await mq::seconds(t);
    if (!b) co_return;
    b->mGridAnimationPlayed = false;
    b->PlayLeaveAnimation();
}

mq::Task missAfter(mq::Ref<BatsmanController> b, float t, const ShotDataHolder* holder) {
    co_await mq::seconds(t);
    if (!b) co_return;
    b->mCurrShotDataHolder = holder;
    b->PlayShotAnimation();
}

} // namespace

ComputerBatsmanTasks& ComputerBatsmanTasks::of(BatsmanController& b) {
    if (auto* t = b.object().getComponent<ComputerBatsmanTasks>()) return *t;
    return b.object().addComponent<ComputerBatsmanTasks>();
}

void ComputerBatsman::install() {
    auto& hooks = BatsmanController::computerBatsman();
    hooks.HandleAIBatsmanLogic_StartBowling = [](BatsmanController& b) { HandleAIBatsmanLogic_StartBowling(b); };
    hooks.HandleAIBatsmanLogic_ThrowBall = [](BatsmanController& b) { HandleAIBatsmanLogic_ThrowBall(b); };
    hooks.Grid_HandleAI = [](BatsmanController& b) { Grid_HandleAI(b); };
}

// ---- Grid batting.

void ComputerBatsman::Grid_HandleAI(BatsmanController& b) {
    b.mStartGridAiSwipCheck = false;
    if (!b.UsesGridBatting()) return;
    const GridComputerChoice choice = GridDecide(b, gather(b), BattingAITables::shared(), randomOf(b));
    b._CurrBattingAI_GridBattingShotContainer = choice.decision;
    const TrajctoryList& path = pathOf(b);
    mq::Ref<BatsmanController> self(&b);
    switch (choice.action) {
    case GridComputerAction::Step: {
        const int frame = std::clamp(choice.decision._SwipeFrame, 0, std::max(0, static_cast<int>(path.size()) - 1));
        const float swipeTime = path.empty() ? 0.f : path[static_cast<std::size_t>(frame)]->time;
        const mq::Vec3 target = choice.decision._AiBatsmanTargetPos;
        const float distance = mq::distance(b.object().position(), target);
        if (swipeTime > 0 && distance > kArrived) {
            b.mBattingAI_IsMoveToTargetSpeed = true;
            ComputerBatsmanTasks::of(b).run(
                stepTo(self, target, distance / (kGridStepShare * swipeTime), kGridStepWait * swipeTime));
        }
        if (b.shot) b.shot->SetShotDirection(b._tempForceVectorOfAI);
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

GridComputerChoice ComputerBatsman::GridDecide(BatsmanController& b, const ComputerBattingSituation& s,
                                               const BattingAITables& tables, mq::Random& random) {
    GridComputerChoice choice;
    auto& d = choice.decision;
    const TrajctoryList& path = pathOf(b);
    const ShotDataContainer& shots = b.shots();

    const BattingAI_BattingShotOutput A =
        tables.GetBattingAI_BattingShotOutput(s.control, GetBowlngDeliveryResult(b), s.PP, random);
    choice.output = A;
    mq::log::debug("Computer batsman output {}", mq::enumName(A));

    // Where the ball crosses the striker's plane.
    const float strikerZ = b.object().position().z;
    int k = 0;
    if (b.ball) k = std::clamp(b.ball->GetBatNearestZpos(b.object().position()) - 1, 0, 10000);
    if (path.size() >= 2) {
        k = std::min(k, static_cast<int>(path.size()) - 2);
        b._TempAiVector = GetBatsmanNearesrVector(path[static_cast<std::size_t>(k)]->pos,
                                                  path[static_cast<std::size_t>(k) + 1]->pos, strikerZ);
    }
    const int fromBottom = GetRowIdByYHitPos(b._TempAiVector, b._GridYScale);
    const auto leave = [&] {
        choice.action = GridComputerAction::Leave;
        const float T = path.empty() ? 0.f : path.back()->time;
        choice.leaveTime = random.range(kLeaveEarliest * T, kLeaveLatest * T);
        return choice;
    };
    if (fromBottom > b._NoOfRow) {
        mq::log::debug("The ball passes above the grid: left");
        return leave();
    }
    const int R = b._NoOfRow - fromBottom + 1;

    if (A == BattingAI_BattingShotOutput::PlayShot || A == BattingAI_BattingShotOutput::Edge) {
        const auto mod = tables.BATTINAI2019_GetGridShotModifierAndRisk(true, s.control, s.runRate, s.PP, random);
        Constants::IS_LOFTED_SHOT = mod._GridShotModifier == GridShotModifier::Loft;
        d._GridShotModifier = mod._GridShotModifier;
        d._BattingShotRisk = mod._BattingShotRisk;
        d._ShotSelectionResult =
            tables.GetBattingAI_ShotSelectionResult(mod._BattingShotRisk, s.difficulty, s.PP, random);
        d._GridShotTiming = tables.BattinAI2019_GetGridShotTiming(
            s.PP, tables.BattinAI2019_GetMatrixIndex(s.speedMeter, s.spinMeter, s.difficulty), mod._GridShotModifier,
            random);
        const auto list =
            tables.BATTINAI2019_GetShotListByFielding(s.preset, mod._GridShotModifier, mod._BattingShotRisk);
        d._BattingAiShotOutPutHolder = GetFinalBattingShotFromList(b, s.control, list, R, A, random);
        float perc = 0;
        if (d._BattingAiShotOutPutHolder) {
            const auto& H = *d._BattingAiShotOutPutHolder;
            perc = GridBattingAI_GetFinalPerc(shots, H._BattingShotType, random);
            b._tempForceVectorOfAI =
                GetFinalDirectionVector(BatsmanController::CURR_PLAYERHANDTYPE, H._BattingShotType, perc);
            d._AiBatsmanTargetPos = GetBatsmanFinalPos(b, H._RowId, H._GridColumnIDEnum, b._TempAiVector);
            d._GridShotOutput = H._GridShotOutput;
            choice.action = GridComputerAction::Step;
        } else {
            // No cell of his grid meets this ball with any shot he would play: he stays
            // where he is and the ball goes past him.
            mq::log::info("No Shot Found For AI By Available Design");
            perc = GridBattingAI_GetFinalPerc(shots, BattingShotType::Pelm360_71, random);
            d._GridShotOutput = GridShotOutput::MISS;
            d._AiBatsmanTargetPos = b.object().position();
            choice.action = GridComputerAction::Stand;
        }
        d._SwipeFrame = GetSwipeFrameForAiByTime(path, perc);
        return choice;
    }
    if (A == BattingAI_BattingShotOutput::Defence || A == BattingAI_BattingShotOutput::Miss) {
        const auto list =
            tables.BATTINAI2019_GetShotListByFielding(s.preset, GridShotModifier::Ground, BattingShotRisk::HIGH);
        if (!list.empty()) {
            const int shot = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
            choice.missHolder = shots.GetShotDataHolder(static_cast<BattingShotType>(shot));
        }
        d._GridShotOutput = GridShotOutput::MISS;
        d._SwipeFrame =
            GetSwipeFrameForAiByTime(path, GridBattingAI_GetFinalPerc(shots, BattingShotType::Pelm360_71, random));
        d._AiBatsmanTargetPos = b.object().position();
        choice.action = GridComputerAction::Miss;
        return choice;
    }
    return leave();
}

BowlngDeliveryResult ComputerBatsman::GetBowlngDeliveryResult(BatsmanController& b) {
    if (IsBallHittingStump(b)) return BowlngDeliveryResult::BOWLED;
    if (b.ball && b.ball->IsBallGoingToWide()) return BowlngDeliveryResult::WIDE;
    return BowlngDeliveryResult::VALID;
}

bool ComputerBatsman::IsBallHittingStump(BatsmanController& b) {
    const TrajctoryList& path = pathOf(b);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        auto hit = mq::Physics::linecast(path[i]->pos, path[i + 1]->pos, b._StadiumLayerMask);
        if (hit && hit->collider && hit->collider->object().getComponentInParent<WicketScript>(true)) return true;
    }
    return false;
}

mq::Vec3 ComputerBatsman::GetBatsmanNearesrVector(const mq::Vec3& a, const mq::Vec3& b, float strikerZ) {
    float f = 0, fc = 0, z = a.z;
    do {
        f += 0.1f;
        fc = std::clamp(f, 0.f, 1.f);
        z = a.z + (b.z - a.z) * fc;
    } while (!(z < strikerZ) && f <= 1.f);
    return {a.x + (b.x - a.x) * fc, a.y + (b.y - a.y) * fc, z};
}

int ComputerBatsman::GetRowIdByYHitPos(const mq::Vec3& point, float gridYScale) {
    if (gridYScale <= 0) return 1;
    const int row = static_cast<int>(std::ceil(std::clamp(point.y, 0.f, 10000.f) / gridYScale));
    return std::clamp(row, 1, 10000);
}

std::optional<BattingAiShotOutPutHolder>
ComputerBatsman::GetFinalBattingShotFromList(BatsmanController& b, Constants::GameplayControlType control,
                                             const std::vector<int>& shots, int row, BattingAI_BattingShotOutput output,
                                             mq::Random& random) {
    const GridTables& tables = GridTables::shared();
    std::vector<BattingAiShotOutPutHolder> perfect, edges;
    for (int id : shots)
        for (int c = 0; c < b._NoOfCol; ++c) {
            const auto shot = static_cast<BattingShotType>(id);
            const auto column = static_cast<GridColumnIDEnum>(c);
            const GridShotOutput o = tables.Get_GridShotOutput(control, shot, column, row);
            const BattingAiShotOutPutHolder h{o, shot, row, column};
            if (o == GridShotOutput::PerfectShot)
                perfect.push_back(h);
            else if (o != GridShotOutput::MISS)
                edges.push_back(h);
        }
    const auto& chosen = output == BattingAI_BattingShotOutput::PlayShot && !perfect.empty() ? perfect : edges;
    if (chosen.empty()) return std::nullopt;
    return GetNearestBattingAiShotOutPutHolder(b, row, chosen, b._TempAiVector.x, random);
}

std::optional<BattingAiShotOutPutHolder> ComputerBatsman::GetNearestBattingAiShotOutPutHolder(
    BatsmanController& b, int row, const std::vector<BattingAiShotOutPutHolder>& list, float x, mq::Random& random) {
    if (list.empty()) return std::nullopt;
    std::vector<const BattingAiShotOutPutHolder*> near;
    for (const auto& h : list) {
        for (const auto& cell : b.GridCells()) {
            if (!cell || cell->_GridRowId != row || cell->_GridColumnIDEnum != h._GridColumnIDEnum) continue;
            if (std::fabs(x - cell->object().position().x) < kNearCellMetres) near.push_back(&h);
            break;
        }
    }
    if (near.empty()) {
        mq::log::info("No Shot Found In {} Distance", kNearCellMetres);
        return list.front();
    }
    return *near[static_cast<std::size_t>(random.range(0, static_cast<int>(near.size())))];
}

float ComputerBatsman::GridBattingAI_GetFinalPerc(const ShotDataContainer& shots, BattingShotType shot,
                                                  mq::Random& random) {
    const ShotDataHolder* holder = shots.GetShotDataHolder(shot);
    const auto* windows = holder ? holder->windows(Constants::GameplayControlType::JOYSTICK) : nullptr;
    if (windows)
        for (const auto& w : *windows)
            if (w._GridShotTiming == GridShotTiming::PERFECT) return random.range(w._StartValue, w._EndValue);
    mq::log::warn("GridBattingAI_GetFinalPerc: {} has no perfect window", mq::enumName(shot));
    return kBatReachPerc;
}

mq::Vec3 ComputerBatsman::GetFinalDirectionVector(PlayerHandType hand, BattingShotType shot, float perc) {
    const auto* region = GridTables::shared().GetRegionByBattingShotType(shot);
    const float lo = region ? region->_MinAngle : 0.f, hi = region ? region->_MaxAngle : 0.f;
    const mq::Vec2 u{std::cos(lo * mq::kDeg2Rad), std::sin(lo * mq::kDeg2Rad)};
    const mq::Vec2 w{std::cos(hi * mq::kDeg2Rad), std::sin(hi * mq::kDeg2Rad)};
    const float f = std::clamp(perc / 100.f, 0.f, 1.f);
    const mq::Vec2 v = u + (w - u) * f;
    return {hand == PlayerHandType::LEFT_HAND ? -v.x : v.x, 0, v.y};
}

mq::Vec3 ComputerBatsman::GetBatsmanFinalPos(BatsmanController& b, int row, GridColumnIDEnum column,
                                             const mq::Vec3& ballPoint_) {
    const mq::Vec3 striker = b.object().position();
    for (const auto& cell : b.GridCells())
        if (cell && cell->_GridRowId == row && cell->_GridColumnIDEnum == column)
            return {ballPoint_.x - cell->object().position().x + striker.x, striker.y, striker.z};
    return striker;
}

int ComputerBatsman::GetSwipeFrameForAiByTime(const TrajctoryList& path, float perc) {
    if (path.empty()) return 0;
    const float tau = path.back()->time * perc / 100.f;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i]->time > tau) return static_cast<int>(i);
    return 0;
}

// ---- Classic batting.

std::vector<float> ComputerBatsman::TrialPositions(float x0, float lower, float upper, mq::Random& random) {
    std::vector<float> out{x0};
    for (int n = 1;; ++n) {
        const float down = x0 - kTrialStep * static_cast<float>(n), up = x0 + kTrialStep * static_cast<float>(n);
        const bool downOk = down > lower, upOk = up < upper;
        if (!downOk && !upOk) break;
        if (random.range(0, 2) == 1) {
            if (downOk) out.push_back(down);
            if (upOk) out.push_back(up);
        } else {
            if (upOk) out.push_back(up);
            if (downOk) out.push_back(down);
        }
    }
    return out;
}

Grid_ShotdataHolderContainer ComputerBatsman::GetMinDistanceShot(std::vector<Grid_ShotdataHolderContainer> list,
                                                                 mq::Random& random) {
    if (list.empty()) return {};
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a._MoveDistace > b._MoveDistace; });
    std::vector<const Grid_ShotdataHolderContainer*> near;
    for (float limit = 0; near.size() < 2 && limit < kNearLimit; limit += kTrialStep) {
        near.clear();
        for (const auto& e : list)
            if (e._MoveDistace <= limit + 1e-4f) near.push_back(&e);
    }
    // Fewer than two within reach: the entry needing the shortest step.
    if (near.size() < 2) return list.back();
    return *near[static_cast<std::size_t>(random.range(0, static_cast<int>(near.size())))];
}

namespace {

struct ClassicRatings {
    int batting = 0, bowling = 0;
    float requiredRate = 0;
    bool chasing = false;
};

ClassicRatings classicRatings(const BatsmanController& b) {
    ClassicRatings r;
    const StateController* match = b._StateControllerRef.get();
    if (!match) return r;
    // The striker and the bowler of the ball, in every mode (an exhibition included).
    if (const auto bat = match->GetCurrentBatsmanCard()) r.batting = bat->batting;
    if (const auto bowl = match->GetCurrentBowlerCard()) r.bowling = bowl->bowling;
    const GameMode mode = Constants::CURR_GAME_MODE;
    if (mode != GameMode::NetPractice && mode != GameMode::FTUE && match->_GameData) {
        r.requiredRate = match->_GameData->GetRequiredRunRunRate();
        r.chasing = mode == GameMode::EXHIBITION_MATCH && Constants::INNING_INDEX != 0;
    }
    return r;
}

mq::Task classicPreparation(mq::Ref<BatsmanController> self) {
    if (!self) co_return;
    BatsmanController& b = *self;
    mq::Random& random = randomOf(b);
    const BattingAITables& tables = BattingAITables::shared();
    const ShotDataContainer& shots = b.shots();
    const ClassicRatings r = classicRatings(b);
    b.mBattingAI_CurrShotAggression =
        tables.BattinAI_GetShotAggression(r.batting, r.bowling, r.chasing, r.requiredRate, 2, random);
    b.mBattingAI_CurrShotSelectionResult = tables.BattinAI_GetShotSelectionResult(r.batting, r.bowling, random);
    mq::log::debug("Classic computer batsman: {} {}", mq::enumName(b.mBattingAI_CurrShotAggression),
                   mq::enumName(b.mBattingAI_CurrShotSelectionResult));

    const mq::Vec3 start = b.object().position();
    co_await mq::nextFrame();
    if (!self) co_return;
    const bool right = BatsmanController::CURR_PLAYERHANDTYPE == PlayerHandType::RIGHT_HAND;
    const float lower = right ? b.mRightHand_LegsideMaxMove : b.mLeftHand_OffsideMaxMove;
    const float upper = right ? b.mRightHand_OffsideMaxMove : b.mLeftHand_LegsideMaxMove;
    const auto trials = ComputerBatsman::TrialPositions(start.x, lower, upper, random);
    b.mAvailabelGridShotList.clear();
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const mq::Vec3 at{trials[i], start.y, start.z};
        b.object().setPosition(at);
        for (const auto& row : shots._ShotdataContainrObjectList) {
            if (row._MinAngle == -1 || !row._ShotDataHolder) continue;
            if (b.IsGoingToHitShot(*row._ShotDataHolder))
                b.mAvailabelGridShotList.emplace_back(row._BattingShotType, static_cast<int>(i),
                                                      mq::distance(at, start), at);
        }
    }
    b.object().setPosition(start);

    if (!b.mAvailabelGridShotList.empty()) {
        std::vector<Grid_ShotdataHolderContainer> kept;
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
            b.mCurrShotDataHolder = shots.GetShotDataHolder(chosen._BattingShotType);
        } else {
            mq::log::info("Shots found for the computer, none in reach");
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
    const float speed =
        std::clamp(moveDuration > 0 ? distance / moveDuration : 0.f, b._BatsmanMoveSpeed + 2, b._BatsmanMoveSpeed + 4);
    const auto decider =
        tables.GetBattingShotPlaydecide(ComputerBatsman::IsBallHittingStump(b), static_cast<float>(r.batting),
                                        static_cast<float>(r.bowling), b.ball && b.ball->IsBallGoingToWide(), random);
    b.mCurrBattinAIShotPlayDecider = static_cast<int>(decider);
    const bool hasTarget = !b.mAvailabelGridShotList.empty();
    if (decider != BattinAIShotPlayDecider::PLAYSHOT) b.shotType = ShotType::COUNT;
    if (decider != BattinAIShotPlayDecider::LEAVE && hasTarget) {
        const mq::Vec3 target{b.mBattingAI_BatsManTargetPos.x, start.y, start.z};
        ComputerBatsmanTasks::of(b).run(
            stepTo(self, target, speed, random.range(0.f, std::max(0.f, release - moveDuration))));
    }
    Constants::IS_LOFTED_SHOT = b.mBattingAI_CurrShotAggression == ShotAgression::LOFT;
}

} // namespace

void ComputerBatsman::HandleAIBatsmanLogic_StartBowling(BatsmanController& b) {
    if (b.UsesGridBatting()) return;
    b.shotType = ShotType::LATE;
    b.mPlayLeaveAmimation = false;
    b.mCurrShotDataHolder = nullptr;
    ComputerBatsmanTasks::of(b).run(classicPreparation(mq::Ref<BatsmanController>(&b)));
}

void ComputerBatsman::HandleAIBatsmanLogic_ThrowBall(BatsmanController& b) {
    if (b.UsesGridBatting()) return;
    mq::Random& random = randomOf(b);
    const BattingAITables& tables = BattingAITables::shared();
    const ClassicRatings r = classicRatings(b);
    ShotType grade = ShotType::MISS;
    if (b.shotType != ShotType::COUNT) {
        const ComputerBattingSituation s = gather(b);
        grade = tables.BattinAI_GetTiming(r.batting, r.bowling,
                                          tables.GetMatrixIndex(s.speedMeter, s.spinMeter, s.difficulty),
                                          b.mBattingAI_CurrShotAggression, random);
    }
    if (grade == ShotType::LEAVE) grade = ShotType::MISS;
    b.shotType = grade;
    mq::log::debug("Classic computer timing {}", mq::enumName(grade));
    if (!b.mCurrShotDataHolder) b.mCurrShotDataHolder = b.shots().GetShotDataHolder(BattingShotType::STRAIGHT_DRIVE);
    if (b.mCurrBattinAIShotPlayDecider == static_cast<int>(BattinAIShotPlayDecider::LEAVE))
        b.mPlayLeaveAmimation = true;
    if (b.mCurrShotDataHolder && b.IsGoingToHitShot(*b.mCurrShotDataHolder)) {
        b.mBattingAI_SwipeDuration = BattingAI_GetSwipeTime(b, grade, random);
        for (const auto& row : b.shots()._ShotdataContainrObjectList)
            if (row._BattingShotType == b.mCurrShotDataHolder->_BattingShotType) {
                if (b.shot)
                    b.shot->BattingAISetDirection(row._MinAngle, row._MaxAngle, b._CurrNormalShotPerc, grade,
                                                  BatsmanController::CURR_PLAYERHANDTYPE);
                break;
            }
        b.mStartAITimingCheck = true;
        return;
    }
    mq::log::info("No shot for the computer at this ball");
    if (grade == ShotType::MISS) {
        b.mBattingAI_SwipeDuration = BattingAI_GetSwipeTime(b, ShotType::MISS, random);
        b.mStartAITimingCheck = true;
    }
}

float ComputerBatsman::BattingAI_GetSwipeTime(BatsmanController& b, ShotType grade, mq::Random& random) {
    if (grade == ShotType::MISS) {
        static constexpr ShotType kBetter[] = {ShotType::IDEAL_EARLY, ShotType::IDEAL_LATE, ShotType::GOOD_EARLY,
                                               ShotType::GOOD_LATE, ShotType::PERFECT};
        grade = kBetter[random.range(0, 5)];
    }
    float lo = 0, hi = 0;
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
    default:
        break;
    }
    b._CurrNormalShotPerc = lo == hi ? lo : random.range(lo, hi);
    // Inside the perfect window on the playback clock: the meeting frame's time less the
    // durations of the perfect row's last and first frames.
    const float H = b.mHitFrameList.empty() ? 0.f : b.mHitFrameList.front()._HitPointDuration;
    float dMin = 0, dMax = 0;
    if (b.mCurrShotDataHolder) {
        for (const auto& row : b.mCurrShotDataHolder->_TimingMeterInfoContainer)
            if (row._BatsmanShotTiming == ShotType::PERFECT) {
                dMin = b.mCurrShotDataHolder->GetFrameDuration(row._MinFrame);
                dMax = b.mCurrShotDataHolder->GetFrameDuration(row._MaxFrame);
                break;
            }
    }
    return random.range(H - std::max(dMin, dMax), H - std::min(dMin, dMax));
}

} // namespace match
