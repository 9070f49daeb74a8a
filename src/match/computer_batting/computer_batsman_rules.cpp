// The grid computer batsman's decision and the rules it is built from, apart from the
// striker's controller: they read only a view of the striker and his delivery.
#include "match/computer_batting/computer_batsman.h"

#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_holder.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
/// A cell within this many metres of the ball's crossing counts as near.
constexpr float kNearCellMetres = 2;
/// A left ball is left between these shares of the delivery's duration.
constexpr float kLeaveEarliest = 0.7f, kLeaveLatest = 0.9f;
/// The classic trials step this far, metres.
constexpr float kTrialStep = 0.1f;
/// The widest step the classic batsman considers near (metres).
constexpr float kNearLimit = 1.5f;
} // namespace

// The random draws share one generator and run in a fixed order, so moving one changes the results
// of those after it. A null path counts as an empty one: the crossing then stays at zero, which
// falls in the bottom row, and the swipe sample is 0.
GridComputerChoice ComputerBatsman::GridDecide(const GridStrikerView& v, const ComputerBattingSituation& s,
                                               const BattingAITables& tables, const ShotDataContainer& shots,
                                               mq::Random& random) {
    GridComputerChoice choice;
    auto& d = choice.decision;
    static const TrajctoryList none;
    const TrajctoryList& path = v.path ? *v.path : none;

    const BattingAI_BattingShotOutput A = tables.GetBattingAI_BattingShotOutput(s.control, v.delivery, s.PP, random);
    choice.output = A;
    mq::log::debug("Computer batsman output {}", mq::enumName(A));

    // Where the ball crosses the striker's plane.
    const float strikerZ = v.position.z;
    // Samples run towards smaller z. The search stops at the first sample past the striker's
    // plane, and stepping back one gives the pair on either side of it: if sample 12 is the first
    // past, samples 11 and 12 are used.
    int k = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i]->pos.z < strikerZ) {
            k = static_cast<int>(i);
            break;
        }
    k = std::max(k - 1, 0);
    if (path.size() >= 2) {
        k = std::min(k, static_cast<int>(path.size()) - 2);
        choice.crossing = GetBatsmanNearesrVector(path[static_cast<std::size_t>(k)]->pos,
                                                  path[static_cast<std::size_t>(k) + 1]->pos, strikerZ);
    }
    const int fromBottom = GetRowIdByYHitPos(choice.crossing, v.yScale);
    const auto leave = [&] {
        choice.action = GridComputerAction::Leave;
        // The last sample's time is taken as the delivery's duration: for 2 s, the ball is left
        // between 1.4 s and 1.8 s.
        const float T = path.empty() ? 0.f : path.back()->time;
        choice.leaveTime = random.range(kLeaveEarliest * T, kLeaveLatest * T);
        return choice;
    };
    // Five rows of 0.45 m end at 2.25 m, so a crossing at 2.3 m gives row 6 and is left whatever
    // was drawn, though choice.output still holds the draw. The check also keeps R at 1 or more.
    if (fromBottom > v.rows) {
        mq::log::debug("The ball passes above the grid: left");
        return leave();
    }
    // The cells and contact tables count rows from the top: of 5 rows, row 2 from the bottom is
    // row 4 there.
    const int R = v.rows - fromBottom + 1;

    if (A == BattingAI_BattingShotOutput::PlayShot || A == BattingAI_BattingShotOutput::Edge) {
        const auto mod = tables.BATTINAI2019_GetGridShotModifierAndRisk(true, s.control, s.runRate, s.PP, random);
        // This is shared state outside the returned choice. It is written just for PlayShot and
        // Edge; the other outcomes leave it as it was.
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
        d._BattingAiShotOutPutHolder = GetFinalBattingShotFromList(v, s.control, list, R, A, choice.crossing.x, random);
        float perc = 0;
        if (d._BattingAiShotOutPutHolder) {
            const auto& H = *d._BattingAiShotOutPutHolder;
            // One percentage sets both the swipe sample and how far across its region the shot is
            // aimed, so the two must come from the same draw.
            perc = GridBattingAI_GetFinalPerc(shots, H._BattingShotType, random);
            choice.forceVector = GetFinalDirectionVector(v.hand, H._BattingShotType, perc);
            d._AiBatsmanTargetPos = GetBatsmanFinalPos(v, H._RowId, H._GridColumnIDEnum, choice.crossing);
            d._GridShotOutput = H._GridShotOutput;
            choice.action = GridComputerAction::Step;
        } else {
            // No cell of his grid meets this ball with any shot he would play: he stays
            // where he is and the ball goes past him.
            mq::log::info("No Shot Found For AI By Available Design");
            perc = GridBattingAI_GetFinalPerc(shots, BattingShotType::Pelm360_71, random);
            d._GridShotOutput = GridShotOutput::MISS;
            d._AiBatsmanTargetPos = v.position;
            choice.action = GridComputerAction::Stand;
        }
        d._SwipeFrame = GetSwipeFrameForAiByTime(path, perc);
        return choice;
    }
    if (A == BattingAI_BattingShotOutput::Defence || A == BattingAI_BattingShotOutput::Miss) {
        const auto list =
            tables.BATTINAI2019_GetShotListByFielding(s.preset, GridShotModifier::Ground, BattingShotRisk::HIGH);
        // An empty list leaves missHolder null, which the code that plays the miss has to allow
        // for.
        if (!list.empty()) {
            const int shot = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
            choice.missHolder = shots.GetShotDataHolder(static_cast<BattingShotType>(shot));
        }
        d._GridShotOutput = GridShotOutput::MISS;
        d._SwipeFrame =
            GetSwipeFrameForAiByTime(path, GridBattingAI_GetFinalPerc(shots, BattingShotType::Pelm360_71, random));
        d._AiBatsmanTargetPos = v.position;
        choice.action = GridComputerAction::Miss;
        return choice;
    }
    return leave();
}

// Walks from a to b in tenths and returns the first point past the plane, not the exact
// intersection. With a.z = 1, b.z = 0 and strikerZ = 0.65, the step to 0.7 is not past and the one
// to 0.6 is, so z is 0.6. At least one step is taken, even if a is already past.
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
    // A height below 0 counts as 0, which the lower clamp then lifts to row 1. With rows of 0.45
    // m, 0.6 m gives 1.33, rounded up to row 2.
    const int row = static_cast<int>(std::ceil(std::clamp(point.y, 0.f, 10000.f) / gridYScale));
    return std::clamp(row, 1, 10000);
}

std::optional<BattingAiShotOutPutHolder>
ComputerBatsman::GetFinalBattingShotFromList(const GridStrikerView& v, Constants::GameplayControlType control,
                                             const std::vector<int>& shots, int row, BattingAI_BattingShotOutput output,
                                             float ballX, mq::Random& random) {
    const GridTables& tables = GridTables::shared();
    std::vector<BattingAiShotOutPutHolder> perfect, edges;
    for (int id : shots)
        for (int c = 0; c < v.cols; ++c) {
            const auto shot = static_cast<BattingShotType>(id);
            const auto column = static_cast<GridColumnIDEnum>(c);
            // The contact tables number the rows as the striker's cells do, from the top.
            const GridShotOutput o = tables.Get_GridShotOutput(control, shot, column, row);
            const BattingAiShotOutPutHolder h{o, shot, row, column};
            if (o == GridShotOutput::PerfectShot)
                perfect.push_back(h);
            else if (o != GridShotOutput::MISS)
                edges.push_back(h);
        }
    // An Edge output ignores the perfect contacts, so it can come back empty although clean shots
    // exist.
    const auto& chosen = output == BattingAI_BattingShotOutput::PlayShot && !perfect.empty() ? perfect : edges;
    if (chosen.empty()) return std::nullopt;
    return GetNearestBattingAiShotOutPutHolder(v, row, chosen, ballX, random);
}

// Draws at random among the candidates whose cell is near the ball, rather than taking the
// closest. Shots that share a column each add an entry, so a column that suits more shots is
// likelier. When none is near, the first candidate is taken, which depends on the order of the
// shot list.
std::optional<BattingAiShotOutPutHolder>
ComputerBatsman::GetNearestBattingAiShotOutPutHolder(const GridStrikerView& v, int row,
                                                     const std::vector<BattingAiShotOutPutHolder>& list, float x,
                                                     mq::Random& random) {
    if (list.empty()) return std::nullopt;
    std::vector<const BattingAiShotOutPutHolder*> near;
    for (const auto& h : list) {
        for (const auto& cell : v.cells) {
            if (cell.row != row || cell.column != h._GridColumnIDEnum) continue;
            if (std::fabs(x - cell.x) < kNearCellMetres) near.push_back(&h);
            break;
        }
    }
    if (near.empty()) {
        mq::log::info("No Shot Found In {} Distance", kNearCellMetres);
        return list.front();
    }
    return *near[static_cast<std::size_t>(random.range(0, static_cast<int>(near.size())))];
}

// The joystick windows are read whatever control is in use, and the first PERFECT one counts. A
// missing holder, a missing set or a set without such a window gives a warning and kBatReachPerc.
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

// Shifts the striker sideways by the gap between ball and cell, so that the cell ends up on the
// ball: standing at x = 0.2, with the cell at 0.5 and the ball at 0.8, he goes to 0.5. Without
// such a cell he stays put.
mq::Vec3 ComputerBatsman::GetBatsmanFinalPos(const GridStrikerView& v, int row, GridColumnIDEnum column,
                                             const mq::Vec3& ballPoint_) {
    for (const auto& cell : v.cells)
        if (cell.row == row && cell.column == column)
            return {ballPoint_.x - cell.x + v.position.x, v.position.y, v.position.z};
    return v.position;
}

// For a path of 2 s and 80 percent, this is the first sample after 1.6 s. The samples must be in
// time order.
int ComputerBatsman::GetSwipeFrameForAiByTime(const TrajctoryList& path, float perc) {
    if (path.empty()) return 0;
    const float tau = path.back()->time * perc / 100.f;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i]->time > tau) return static_cast<int>(i);
    return 0;
}

// With x0 = 0, lower = -0.25 and upper = 0.15, the list is 0, then -0.1 and 0.1 in either order,
// then -0.2. Positions are computed from x0 each time, so rounding errors do not add up. x0 itself
// is not checked against the bounds, which must be finite for the loop to end.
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
    // Longest step first, so that back() is the shortest for the fallback below.
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a._MoveDistace > b._MoveDistace; });
    std::vector<const Grid_ShotdataHolderContainer*> near;
    // Widens the reach from 0 until two entries fit: with steps of 0.1, 0.3 and 0.9 it stops at
    // about 0.3 and draws from the first two. The 1e-4 absorbs the rounding that builds up in
    // limit.
    for (float limit = 0; near.size() < 2 && limit < kNearLimit; limit += kTrialStep) {
        near.clear();
        for (const auto& e : list)
            if (e._MoveDistace <= limit + 1e-4f) near.push_back(&e);
    }
    // Fewer than two within reach: the entry needing the shortest step.
    if (near.size() < 2) return list.back();
    return *near[static_cast<std::size_t>(random.range(0, static_cast<int>(near.size())))];
}

} // namespace match
