/*
 * Builds the grid batting tables from a JSON file and answers lookups on them. Loading reads the
 * authored figures into the tuning records, checks them and expands them into flat rows for
 * regions, edge angles, contacts and power. The readers search those rows in order, take the first
 * match, and log and fall back when there is none. An angle leads to a region, the region and a
 * modifier to shot ids, and a shot with a grid cell to a contact. The shared instance is built on
 * first use.
 */
#include "match/batting/grid_tables.h"

#include "match/batting/shot_clips.h"
#include "match/batting/shot_data_container.h"
#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace match::grid_tuning {

// One authored entry in a region's ground or loft list. The shot and foot strings must be enum
// names, since load converts them by name and leaves out an entry it cannot convert.
struct Shot {
    std::string shot;
    std::string foot;
    /// The cell [column 0.., row 1..] the shot meets best.
    std::vector<int> sweet;
    /// Degrees of an inside and an outside edge: [start, end] each.
    std::vector<float> insideEdge, outsideEdge;
    MQ_RECORD(Shot, shot, foot, sweet, insideEdge, outsideEdge)
};

// A swipe sector whose angles are [min, max] in degrees. The entry carries no name of its own: its
// index in the file becomes its PitchShotRegion, so reordering the list reassigns the regions.
struct Region {
    std::vector<float> angles;
    std::vector<Shot> ground, loft;
    MQ_RECORD(Region, angles, ground, loft)
};

// Figures for one control type, matched by enum name. The map iterates in alphabetical order of
// the grade names, not in timing order, so load walks the grades itself.
struct Control {
    std::string control;
    /// Where each grade's power band ends, percent, in timing order.
    std::map<std::string, float> power;
    MQ_RECORD(Control, control, power)
};

// Root of the JSON file. The grid is [columns, rows], and selection maps the name of each
// selection grade to its percentage.
struct Parameters {
    std::vector<int> grid;
    std::vector<Control> controls;
    std::map<std::string, float> selection;
    std::vector<Region> regions;
    MQ_RECORD(Parameters, grid, controls, selection, regions)
};

} // namespace match::grid_tuning

MQ_RECORD_IMPL(match::grid_tuning::Parameters)

namespace match {

namespace {

// Gives a pointer into rows, or null when nothing matches. The pointer holds only while the
// container lives and does not reallocate, and in chained searches a null outer result must be
// tested before its inner list is touched.
template <class Rows, class Pred>
auto firstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
    for (const auto& r : rows)
        if (pred(r)) return &r;
    return nullptr;
}

bool lists(const std::vector<int>& ids, BattingShotType shot) {
    return std::find(ids.begin(), ids.end(), static_cast<int>(shot)) != ids.end();
}

/// The contact in a cell (dc, dr) from the nearest cell the blade's middle passes through:
/// clean there, an edge in a cell next to it, where the rest of the blade passes, and a miss
/// beyond, where the bat is nowhere near the ball. Columns run from the off side (A for a
/// right-hander) to the leg side; rows upward.
GridShotOutput contactByRule(int dc, int dr) {
    if (dc == 0 && dr == 0) return GridShotOutput::PerfectShot;
    // Distance is the larger of the two offsets, so diagonal neighbours still count as touching:
    // (1, 1) is at distance 1 and gives an edge, while (0, 2) is at distance 2 and misses.
    if (std::max(std::abs(dc), std::abs(dr)) > 1) return GridShotOutput::MISS;
    // Ties go to the vertical offset, so a diagonal cell is a top or bottom edge: (-1, 1) gives
    // TopEdge, and only a purely sideways step such as (-1, 0) gives OutsideEdge.
    if (std::abs(dr) >= std::abs(dc)) return dr > 0 ? GridShotOutput::TopEdge : GridShotOutput::BottomEdge;
    return dc < 0 ? GridShotOutput::OutsideEdge : GridShotOutput::InsideEdge;
}

} // namespace

PitchShotRegion GridTables::GetPitchShotRegion(float angle) const {
    // The bounds test is the same one load uses for its coverage check, so both agree on what a
    // region holds. Where two regions hold the angle, the earlier one wins.
    const auto* r = firstOf(_GridCell_AnimationInfoConainer_RegionWise, [&](auto& row) {
        return ShotDataContainer::IsAngleAvailabe(angle, row._MinAngle, row._MaxAngle);
    });
    if (!r) {
        mq::log::error("GetPitchShotRegion not Found Returing default Angle {}", angle);
        return PitchShotRegion::R0;
    }
    return r->_PitchShotRegion;
}

std::vector<int> GridTables::GetGridBattingShotType(PitchShotRegion region, GridShotModifier modifier) const {
    const auto* r =
        firstOf(_GridCell_AnimationInfoConainer_RegionWise, [&](auto& row) { return row._PitchShotRegion == region; });
    const auto* s =
        r ? firstOf(r->_GridCell_BattingShoTypeList, [&](auto& row) { return row._GridShotModifier == modifier; })
          : nullptr;
    // The fallback covers a missing region or modifier row. A row that exists is returned as it
    // is, even when its list is empty.
    if (!s) {
        mq::log::error("GetGridBattingShotType Error ");
        return {static_cast<int>(BattingShotType::FlickShot_72)};
    }
    return s->_ShotIdList;
}

// A shot may be listed in several regions, so file order decides which one is reported. The
// pointer refers to this object's own vector, and is null only when there are no regions at all.
const GridCell_AnimationInfoConainer_RegionWise* GridTables::GetRegionByBattingShotType(BattingShotType shot) const {
    for (const auto& r : _GridCell_AnimationInfoConainer_RegionWise)
        for (const auto& s : r._GridCell_BattingShoTypeList)
            if (lists(s._ShotIdList, shot)) return &r;
    mq::log::error("GetRegionByBattingShotType Not By Find By Batting Shot Type ");
    return _GridCell_AnimationInfoConainer_RegionWise.empty() ? nullptr
                                                              : &_GridCell_AnimationInfoConainer_RegionWise[0];
}

GridShotOutput GridTables::Get_GridShotOutput(Constants::GameplayControlType control, BattingShotType shot,
                                              GridColumnIDEnum column, int _GridSRowId) const {
    // Each level is searched only if the one above was found, so the single null test at the end
    // covers a missing control, shot or cell alike. Row ids start at 1 at the top of the grid, as
    // load stores them.
    const auto* c =
        firstOf(_GridCell_Control_GridShotOutput, [&](auto& r) { return r._GameplayControlTypes == control; });
    const auto* s =
        c ? firstOf(c->_GridCell_BattingShotType_GridShotOutput, [&](auto& r) { return r._BattingShotType == shot; })
          : nullptr;
    const auto* cell =
        s ? firstOf(s->_GridCell_GridShotOutput,
                    [&](auto& r) { return r._GridColumnIDEnum == column && r._GridSRowId == _GridSRowId; })
          : nullptr;
    if (!cell) {
        mq::log::error("Get_GridShotOutput: no row for {}, {}, {}{}", mq::enumName(control), mq::enumName(shot),
                       mq::enumName(column), _GridSRowId);
        return GridShotOutput::MISS;
    }
    return cell->_GridShotOutput;
}

// Interpolates inside the grade's power band, which runs from the previous row's end, or 0 for the
// first row, to the grade's own end. If the first two rows ended at 20 and 60, the second grade at
// 50 percent would give 20 + 0.5 * 40 = 40.
float GridTables::GridPower_GetShotTimingPercentage(GridShotTiming grade, Constants::GameplayControlType control,
                                                    float individualPerc_) const {
    const auto* c =
        firstOf(_GridPower_Timing_Control_List, [&](auto& r) { return r._GameplayControlTypesss == control; });
    if (c) {
        const auto& rows = c->_GridPower_Timing_Value_Container_List;
        // Input is a percentage within the band and is clamped, so 130 gives the end of the band
        // and -10 its start.
        const float t = mq::clamp01(individualPerc_ / 100.f);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]._GridShotTiming != grade) continue;
            return mq::lerp(i == 0 ? 0.f : rows[i - 1]._StartValue, rows[i]._StartValue, t);
        }
    }
    // Reached both when the control has no rows and when its rows lack the grade.
    mq::log::error("Error In GridPower_GetShotTimingPercentage ");
    return 0;
}

float GridTables::GridPower_GetShotSelcetionPercentage(ShotSelectionResult grade) const {
    const auto* r = firstOf(_GridPower_ShotSelction_Value_Container_List,
                            [&](auto& row) { return row._ShotSelectionResult == grade; });
    if (!r) {
        mq::log::error("Error In GridPower_GetShotPercentage ");
        return 0;
    }
    return r->_Value;
}

float GridTables::Grid_GetEdgeAngle(BattingShotType shot, GridShotOutput output, mq::Random& random) const {
    if (output != GridShotOutput::InsideEdge && output != GridShotOutput::OutsideEdge) return 0;
    const auto* e = firstOf(_BattingAI2019_EdgeAngleContaier_List, [&](auto& r) { return r._BattingShotType == shot; });
    if (!e) {
        mq::log::error("Grid_GetEdgeAngle Shot not Found");
        // A shot without its own row borrows the angles of Pelm360_71; load checks that this shot
        // is present for that reason.
        e = firstOf(_BattingAI2019_EdgeAngleContaier_List,
                    [&](auto& r) { return r._BattingShotType == BattingShotType::Pelm360_71; });
        if (!e) return 0;
    }
    return output == GridShotOutput::InsideEdge ? random.range(e->_Start_InsideEdge_Angle, e->_End_InsideEdge_Angle)
                                                : random.range(e->_Start_OutsideEdge_Angle, e->_End_OutsideEdge_Angle);
}

// Takes the column from the first letter, so "B3" gives B. An empty id or a letter that names no
// column gives A.
GridColumnIDEnum GridTables::GetGridColumnIDEnum(const std::string& id) {
    auto c = id.empty() ? std::nullopt : mq::enumFromName<GridColumnIDEnum>(id.substr(0, 1));
    return c.value_or(GridColumnIDEnum::A);
}

// Takes the row from the one digit after the column letter, so "B3" gives 3; a single digit is
// enough because load requires at most 9 rows. An id without it gives 0, which matches no row, as
// rows start at 1.
int GridTables::GetGridRowID(const std::string& id) {
    return id.size() > 1 && id[1] >= '0' && id[1] <= '9' ? id[1] - '0' : 0;
}

// Code after a check repeats the condition wherever it would index a list or follow a pointer, so
// a short list or missing entry is skipped here rather than read.
GridTables GridTables::load(const std::filesystem::path& file, const CleanCells& clean) {
    ContentFile content(file);
    grid_tuning::Parameters p;
    content.read(p);
    GridTables t;
    content.check(p.grid.size() == 2 && p.grid[0] >= 1 && p.grid[0] <= 6 && p.grid[1] >= 1 && p.grid[1] <= 9, "grid",
                  "[columns 1..6, rows 1..9]");
    // The size must be set before the regions are read, because each sweet cell is checked against
    // it. Without a valid pair it stays 0 by 0 and no contact cells are generated.
    if (p.grid.size() == 2) t._NoOfCol = p.grid[0], t._NoOfRow = p.grid[1];
    content.check(p.regions.size() == 12, "regions", "twelve regions");

    // Distinct shots in order of first appearance. The pointers refer into p, so p.regions must
    // not be changed while this list is in use.
    std::vector<std::pair<BattingShotType, const grid_tuning::Shot*>> shots;
    for (size_t i = 0; i < p.regions.size() && i < 12; ++i) {
        const auto& r = p.regions[i];
        content.check(r.angles.size() == 2, "angles", "a region's angles are [min, max]");
        GridCell_AnimationInfoConainer_RegionWise region;
        region._PitchShotRegion = static_cast<PitchShotRegion>(i);
        region.name = std::string(mq::enumName(region._PitchShotRegion));
        if (r.angles.size() == 2) region._MinAngle = r.angles[0], region._MaxAngle = r.angles[1];
        for (auto [modifier, list] :
             {std::pair{GridShotModifier::Ground, &r.ground}, {GridShotModifier::Loft, &r.loft}}) {
            content.check(!list->empty(), region.name, "every region needs ground and lofted shots");
            GridCell_BattingShoType ids{std::string(mq::enumName(modifier)), {}, modifier};
            for (const auto& s : *list) {
                auto type = mq::enumFromName<BattingShotType>(s.shot);
                auto foot = mq::enumFromName<GridShotFootType>(s.foot);
                content.check(type.has_value(), s.shot, "not a shot");
                content.check(foot.has_value(), s.shot, "foot is Advance, BackFoot or FrontFoot");
                content.check(s.sweet.size() == 2 && s.sweet[0] >= 0 && s.sweet[0] < t._NoOfCol && s.sweet[1] >= 1 &&
                                  s.sweet[1] <= t._NoOfRow,
                              s.shot, "sweet is a cell [column, row] of the grid");
                content.check(s.insideEdge.size() == 2 && s.outsideEdge.size() == 2, s.shot,
                              "edges are [start, end] degrees");
                // An incomplete entry is left out of all the tables together, so a shot id that is
                // listed also has an edge row.
                if (!type || !foot || s.sweet.size() != 2 || s.insideEdge.size() != 2 || s.outsideEdge.size() != 2)
                    continue;
                ids._ShotIdList.push_back(static_cast<int>(*type));
                region._GridCell_AnimationInfoConainerList.push_back({s.shot, *foot, modifier, *type});
                // A shot may appear in several lists, but its sweet cell and edge angles come from
                // the first one. A later listing adds the shot to that region and leaves these
                // figures alone; within a region, ground comes before loft.
                if (!firstOf(shots, [&](auto& x) { return x.first == *type; })) {
                    shots.emplace_back(*type, &s);
                    t._BattingAI2019_EdgeAngleContaier_List.push_back(
                        {s.shot, *type, s.insideEdge[0], s.insideEdge[1], s.outsideEdge[0], s.outsideEdge[1]});
                }
            }
            region._GridCell_BattingShoTypeList.push_back(std::move(ids));
        }
        t._GridCell_AnimationInfoConainer_RegionWise.push_back(std::move(region));
    }
    // Probes the circle at 720 angles, from 0 to 359.5. One gap is enough to report, so the search
    // stops there.
    for (float angle = 0; angle < 360; angle += 0.5f) {
        bool held = false;
        for (const auto& r : t._GridCell_AnimationInfoConainer_RegionWise)
            held = held || ShotDataContainer::IsAngleAvailabe(angle, r._MinAngle, r._MaxAngle);
        if (!held) {
            content.check(false, "regions", "the regions leave a swipe direction without a region");
            break;
        }
    }
    content.check(firstOf(shots, [](auto& x) { return x.first == BattingShotType::Pelm360_71; }) != nullptr, "regions",
                  "Pelm360_71 is needed, its edges serve every shot without its own");

    // Every control type with figures gets its own set of contact cells, worked out from the shots
    // without using those figures; the power bands are what the file sets per control.
    for (auto type : mq::enumValues<Constants::GameplayControlType>()) {
        const auto* c = firstOf(p.controls, [&](auto& x) { return x.control == mq::enumName(type); });
        content.check(c != nullptr, "controls", "every control type needs its figures");
        if (!c) continue;
        GridCell_Control_GridShotOutput out{c->control, type, {}};
        for (const auto& [shot, s] : shots) {
            GridCell_BattingShotType_GridShotOutput cells{s->shot, shot, {}};
            for (int col = 0; col < t._NoOfCol; ++col)
                for (int row = 1; row <= t._NoOfRow; ++row) {
                    const auto column = static_cast<GridColumnIDEnum>(col);
                    // Cells from clean take precedence over the authored sweet cell, and an empty
                    // answer falls through to it. For a grid of 5 rows and a sweet cell [2, 3],
                    // column 2 row 3 gives dr = 5 + 1 - 3 - 3 = 0, a perfect shot, and row 2 gives
                    // dr = 1, a top edge.
                    if (clean) {
                        // Rows of the striker's cells count from the top; the rule's run upward.
                        const auto where = clean(shot);
                        if (!where.empty()) {
                            // Flips the row so that a positive dr means the cell lies above the
                            // blade: with 5 rows, row 1 at the top becomes 5 and row 5 becomes 1.
                            const int up = t._NoOfRow + 1 - row;
                            int bestDc = 0, bestDr = 0, best = 1 << 20;
                            for (const auto& [cc, cr] : where) {
                                const int dc = col - cc, dr = up - (t._NoOfRow + 1 - cr);
                                const int dist = std::max(std::abs(dc), std::abs(dr));
                                // The strict comparison keeps the first of equally near cells, so
                                // list order matters. For column 1 at height 2, blade cells at
                                // column 1 height 1 and column 2 height 2 are both one step away;
                                // in that order they give TopEdge, reversed OutsideEdge.
                                if (dist < best) best = dist, bestDc = dc, bestDr = dr;
                            }
                            cells._GridCell_GridShotOutput.push_back(
                                {std::string(mq::enumName(column)) + std::to_string(row), column, row,
                                 contactByRule(bestDc, bestDr)});
                            continue;
                        }
                    }
                    // The authored sweet cell counts its row upward.
                    cells._GridCell_GridShotOutput.push_back(
                        {std::string(mq::enumName(column)) + std::to_string(row), column, row,
                         contactByRule(col - s->sweet[0], t._NoOfRow + 1 - row - s->sweet[1])});
                }
            out._GridCell_BattingShotType_GridShotOutput.push_back(std::move(cells));
        }
        t._GridCell_Control_GridShotOutput.push_back(std::move(out));

        GridPower_Timing_Control power{c->control, type, {}};
        // Rows must go in by timing, because GridPower_GetShotTimingPercentage takes the row
        // before a grade as the start of its band. Another order would move the lower ends.
        for (auto grade : {GridShotTiming::TOO_EARLY, GridShotTiming::EARLY, GridShotTiming::PERFECT,
                           GridShotTiming::LATE, GridShotTiming::TOO_LATE}) {
            auto it = c->power.find(std::string(mq::enumName(grade)));
            content.check(it != c->power.end(), c->control, "every timing grade needs its power band");
            if (it != c->power.end())
                power._GridPower_Timing_Value_Container_List.push_back({it->first, grade, it->second});
        }
        t._GridPower_Timing_Control_List.push_back(std::move(power));
    }
    // Order carries no meaning here, since each selection grade is looked up by itself.
    for (auto grade :
         {ShotSelectionResult::POOR, ShotSelectionResult::OK, ShotSelectionResult::IDEAL, ShotSelectionResult::GOOD}) {
        auto it = p.selection.find(std::string(mq::enumName(grade)));
        content.check(it != p.selection.end(), "selection", "every selection grade needs its power share");
        if (it != p.selection.end())
            t._GridPower_ShotSelction_Value_Container_List.push_back({it->first, grade, it->second});
    }
    content.finish();
    return t;
}

// The local static is initialised once, even if several threads call first together, and the
// reference stays valid until program exit. Authored sweet cells matter here only for shots to
// which cleanCells gives no cell.
const GridTables& GridTables::shared() {
    static const GridTables tables =
        load(mq::Assets::shared().root() / "tables" / "batting" / "grid_tables.json",
             [](BattingShotType shot) { return cleanCells(shot, BattingGridGeometry::shipped()); });
    return tables;
}

} // namespace match
