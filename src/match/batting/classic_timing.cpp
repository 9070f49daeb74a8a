/*
 * Turns one parameter file of compact figures into the nested tables of classic batting, and
 * answers questions about timing, shot grade and power from them. The loader spreads each figure
 * over difficulties, lengths, tiers or parameters and checks it on the way; the readers then
 * search level by level, several of them interpolating by the batsman's rating. They lean on what
 * the loader arranges: collider ranges sorted and touching, boundary rows rising, zones numbered
 * from 1. The shared copy is built on first use and handed out as const, and random draws come
 * from the caller's generator.
 */
#include "match/batting/classic_timing.h"

#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace match {

namespace {

// The batting rating scale of the timing and power tables.
constexpr float kRatingLow = 80, kRatingHigh = 999;

// Gives a pointer into rows, valid only while that container lives unchanged, or null when no row
// matches. The null lets readers chain lookups, searching a level only if the one above was found.
template <class Rows, class Pred>
auto firstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
    for (const auto& r : rows)
        if (pred(r)) return &r;
    return nullptr;
}

// Percent of the way from 80 to 999: 539.5 gives 50. Nothing is clamped, so a rating of 70 gives
// about -1.1.
float onRatingScale(float rating) { return (rating - kRatingLow) * 100.f / (kRatingHigh - kRatingLow); }

} // namespace

// Narrows by difficulty, length and grade, then interpolates in the row found: a window of 20 to
// 40 gives about 30 at rating 540. A rating under 80 carries on along the same line past
// _MinValue.
float ClassicTimingTables::GetTiming(int battingVal, BowlingLengthType bowlingLengthType, ShotType shotType,
                                     ChallengeDifficulty diff) const {
    const auto* d =
        firstOf(_BattingTiming_Difficulty_ContainerList, [&](auto& r) { return r._DifficultyType == diff; });
    const auto* l = d ? firstOf(d->_BattingTiming_Delivery_TypeContainerList,
                                [&](auto& r) { return r._BowlingLengthType == bowlingLengthType; })
                      : nullptr;
    const auto* v =
        l ? firstOf(l->_BattingTimingTypeValueContainerList, [&](auto& r) { return r._ShotType == shotType; })
          : nullptr;
    if (!v) {
        mq::log::error("GetTiming: no window for {}, {}, {}", mq::enumName(diff), mq::enumName(bowlingLengthType),
                       mq::enumName(shotType));
        return 0;
    }
    const float t = onRatingScale(static_cast<float>(battingVal));
    return v->_MinValue + (v->_MaxValue - v->_MinValue) * t / 100.f;
}

// Rows act as thresholds, so three boundaries also meet the rows for one and two. Each match
// overwrites the last: with cuts of 10 and 20 for one and two boundaries, three give 20, not 30.
// This needs the rows in rising order.
float ClassicTimingTables::GetReducePercAfterBoundry(Constants::TierType tier, int noOfBoundry_) const {
    float result = 0;
    for (const auto& row : _BoundryCondition_Boundry_ContainerList) {
        if (noOfBoundry_ < row._NoOfBoundry) continue;
        if (const auto* t = firstOf(row._BoundryCondition_TierContainerList, [&](auto& r) { return r._Tier == tier; }))
            result = static_cast<float>(t->_ReducePerc);
    }
    return result;
}

// The wicket number must match exactly, unlike the boundary count, so a wicket past the last row
// of its band gains 0. Both ends of the tr band are included.
float ClassicTimingTables::GetGainPercAfterWicekt(int tr, int wicketLost_) const {
    float result = 0;
    for (const auto& row : _WicketTR_Condtion_TierContainerList)
        if (row._MinTR <= tr && tr <= row._MaxTR && row._Wickets == wicketLost_)
            result = static_cast<float>(row._GainPerc);
    return result;
}

// Both ends are inclusive, so a percentage where two ranges meet fits both and goes to the lower
// one, which the loader's sort puts first. With ranges 0 to 30 and 30 to 70, 30 takes the first
// grade.
ShotType ClassicTimingTables::GetColliderWiseTiming(float perc) const {
    const auto* row =
        firstOf(_ColliderWiseTimingContainerList, [&](auto& r) { return r._MinPerc <= perc && perc <= r._MaxPerc; });
    return row ? row->_ShotType : ShotType::MISS;
}

float ClassicTimingTables::GetActualShotPerc(float perc, ShotType batsmanShotTiming_) const {
    auto graded = [&](ShotType t) {
        return firstOf(_ColliderWiseTimingContainerList, [&](auto& r) { return r._ShotType == t; });
    };
    switch (batsmanShotTiming_) {
    case ShotType::LATE:
    case ShotType::TOO_LATE: {
        // TOO_LATE is also measured from the LATE row's lower end, so both grades share one
        // falling line. With that end at 60, a perc of 80 gives 1 - 20/40 = 0.5.
        const auto* late = graded(ShotType::LATE);
        return 1.f - mq::inverseLerp(late ? late->_MinPerc : 0.f, 100.f, perc);
    }
    case ShotType::EARLY:
    case ShotType::TOO_EARLY: {
        // The early side rises instead, reaching 1 at the EARLY row's upper end: with that end at
        // 40, a perc of 30 gives 0.75.
        const auto* early = graded(ShotType::EARLY);
        return mq::inverseLerp(0.f, early ? early->_MaxPerc : 0.f, perc);
    }
    case ShotType::PERFECT:
        return 1;
    default:
        return 0;
    }
}

// Uses fixed break points at 40 and 100 instead of the collider rows. The late grades fall as perc
// grows and the early ones rise: 70 gives 0.5 for both LATE and EARLY, while 10 gives 0.75 for
// TOO_LATE and 0.25 for TOO_EARLY.
float ClassicTimingTables::GetIndividualPer(ShotType shotType, float perc) {
    switch (shotType) {
    case ShotType::LATE:
        return mq::inverseLerp(100, 40, perc);
    case ShotType::TOO_LATE:
        return mq::inverseLerp(40, 0, perc);
    case ShotType::PERFECT:
        return 1;
    case ShotType::EARLY:
        return mq::inverseLerp(40, 100, perc);
    case ShotType::TOO_EARLY:
        return mq::inverseLerp(0, 40, perc);
    default:
        return 0;
    }
}

float ClassicTimingTables::GetPower(float perc, ShotType shotType, int battingPoint_, mq::Random& random) const {
    const float r = onRatingScale(static_cast<float>(battingPoint_));
    const float power = mq::lerp(_MinGroundedPower, _MaxGroundedPower, perc / 100.f);
    // Drawn before the PERFECT test, so each call takes this number from the generator; moving it
    // would shift later draws. With r at 50, the draws 0 to 49 keep the full power.
    const int a = random.range(0, 100);
    if (shotType == ShotType::PERFECT || r > static_cast<float>(a)) return power;
    // The max keeps the range from running backwards for ratings under 80. With r at 50, x lies
    // between 0 and 50, so a setting of 40 cuts 20 to 40 percent; x = 25 cuts 30, turning a power
    // of 10 into 7.
    const float x = random.range(0.f, std::max(r, 0.f));
    const float cut = _GroundedDecresePercentageByStat * mq::clamp01(1.f - x / 100.f);
    return power - power * cut / 100.f;
}

// NA arises in two ways: an unknown length or zone is logged, while a shot that no grade lists
// passes silently. Shots are compared by number, so SquareCut and HeliCoptar, both 11, get the
// same grade.
ShotSelectionResult ClassicTimingTables::GetShotSelectionResult(BowlingLengthType length, int batsmanGridIndex,
                                                                BattingShotType shot) const {
    const auto* l =
        firstOf(_ShotSelction_BowlingLength_Container, [&](auto& r) { return r._BowlingLengthType == length; });
    const auto* z = l ? firstOf(l->_ShotSelction_BattingGrid_ListList,
                                [&](auto& r) { return r._BattingGridIndex == batsmanGridIndex; })
                      : nullptr;
    if (!z) {
        mq::log::error("GetShotSelectionResult: no zone {} for {}", batsmanGridIndex, mq::enumName(length));
        return ShotSelectionResult::NA;
    }
    for (const auto& g : z->_ShotSelction_ShotSelectionResult_Container_List)
        if (std::find(g._ShotIdList.begin(), g._ShotIdList.end(), static_cast<int>(shot)) != g._ShotIdList.end())
            return g._ShotSelectionResult;
    return ShotSelectionResult::NA;
}

// Draws the zone first and the shot second, so a shot in a short list comes up more often than one
// in a long list. Zones without a shot of the grade are dropped beforehand, which keeps both draws
// from an empty range.
std::optional<ClassicTimingTables::ZoneAndShot>
ClassicTimingTables::BattingAIGetBattingGridAndShot(BowlingLengthType length, ShotSelectionResult grade,
                                                    mq::Random& random) const {
    const auto* l =
        firstOf(_ShotSelction_BowlingLength_Container, [&](auto& r) { return r._BowlingLengthType == length; });
    if (!l) return std::nullopt;
    auto gradeRow = [&](const ShotSelction_BattingGrid_Container& z) {
        return firstOf(z._ShotSelction_ShotSelectionResult_Container_List,
                       [&](auto& g) { return g._ShotSelectionResult == grade; });
    };
    std::vector<int> zones;
    for (const auto& z : l->_ShotSelction_BattingGrid_ListList)
        if (const auto* g = gradeRow(z); g && !g->_ShotIdList.empty()) zones.push_back(z._BattingGridIndex);
    if (zones.empty()) return std::nullopt;
    ZoneAndShot pick;
    pick.zone = zones[static_cast<std::size_t>(random.range(0, static_cast<int>(zones.size())))];
    // Finds the zone again by number. gradeRow cannot be null here because the zone passed the
    // filter above, provided that zone numbers are unique within a length, as the loader makes
    // them.
    const auto* z =
        firstOf(l->_ShotSelction_BattingGrid_ListList, [&](auto& r) { return r._BattingGridIndex == pick.zone; });
    const auto& ids = gradeRow(*z)->_ShotIdList;
    // The upper cut is drawn again: only when every draw gives it is it played.
    constexpr int kDraws = 10;
    // With two shots listed, one of them the upper cut, it is played with a chance of 1 in 1024.
    // id keeps the last draw, so the loop ends on a listed shot even when all ten gave the upper
    // cut.
    int id = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        id = ids[static_cast<std::size_t>(random.range(0, static_cast<int>(ids.size())))];
        if (id != static_cast<int>(BattingShotType::UpperCut)) break;
    }
    pick.shot = static_cast<BattingShotType>(id);
    return pick;
}

float ClassicTimingTables::GetMultiPlier(ShotSelectionResult result, int battingVal, ShotParaMeterType parameter,
                                         ChallengeDifficulty Difficulty_) const {
    const auto* d = firstOf(_ShotSelction_Multiplier_Difficulty_Container_List,
                            [&](auto& r) { return r._Difficulty == Difficulty_; });
    const auto* g =
        d ? firstOf(d->_ShotSelction_Multiplier_Container, [&](auto& r) { return r._ShotSelectionResult == result; })
          : nullptr;
    const auto* p =
        g ? firstOf(g->_ShotTimingValueHolder, [&](auto& r) { return r._ShotParaMeterType == parameter; }) : nullptr;
    if (!p) {
        mq::log::error("GetMultiPlier: no row for {}, {}, {}", mq::enumName(Difficulty_), mq::enumName(result),
                       mq::enumName(parameter));
        return 1;
    }
    return p->_MinVal + (p->_MaxVal - p->_MinVal) * static_cast<float>(battingVal) / 1000.f;
}

// Gives a percentage, not a factor, so the 0 for a missing row means no cut.
float ClassicTimingTables::GetPopwerPlayReducePerc(ShotParaMeterType shotParameterType_, ShotType shotType) const {
    const auto* p = firstOf(_PowerPlay_Timing_Reduce_ShotParameter_Container_List,
                            [&](auto& r) { return r._ShotParameterType == shotParameterType_; });
    const auto* g =
        p ? firstOf(p->_PowerPlay_Timing_Reduce_Container_List, [&](auto& r) { return r._ShotType == shotType; })
          : nullptr;
    if (!g) {
        mq::log::error("GetPopwerPlayReducePerc Value Not Found");
        return 0;
    }
    return g->_ReducePerc;
}

// overid_ is compared with the match length of each powerPlayBalls row. Only an exact match
// counts, so a length between two rows gives 0.
int ClassicTimingTables::PowerPlayReduce_GetBallFaced(int overid_) const {
    const auto* row = firstOf(_PowerPlay_Batsman_BallFace_Reduce_List, [&](auto& r) { return r._OverId == overid_; });
    if (!row) {
        mq::log::error("PowerPlayReduce_GetBallFaced Value Not Found");
        return 0;
    }
    return row->_MaxBallFaced;
}

} // namespace match

namespace match::classic_timing_tuning {

struct TrBand {
    std::vector<int> tr;
    /// Percent gained after the first, second ... wicket of the over.
    std::vector<int> gain;
    MQ_RECORD(TrBand, tr, gain)
};

// The figures as the file holds them, keyed by enum names; load turns the names into enum values.
struct Parameters {
    /// Each grade's window value at ratings 80 and 999, scaled by difficulty and length.
    std::map<std::string, std::vector<float>> windows;
    // Factors with a key for every difficulty and every length; each window is multiplied by one
    // of both.
    std::map<std::string, float> difficultyScale, lengthScale;
    /// Percent of the collider ranges graded by each grade.
    std::map<std::string, std::vector<float>> collider;
    /// Each selection grade's multiplier at ratings 0 and 1000, scaled by difficulty.
    std::map<std::string, std::vector<float>> multipliers;
    std::map<std::string, float> multiplierDifficulty;
    /// Percent cut of every parameter by timing grade during a power play.
    std::map<std::string, float> powerPlayCut;
    /// [match length, balls faced] during which the cut holds.
    std::vector<std::vector<int>> powerPlayBalls;
    /// Percent timing cut after 1, 2 ... boundaries in the over, scaled by the card's tier.
    std::vector<int> boundaryCut;
    std::map<std::string, float> tierScale;
    std::vector<TrBand> wicketGain;
    float groundPower0 = 0, groundPower1 = 0, groundCut = 40;
    /// For each length, batting zones 1, 2 ... in order: the shots named under each selection grade.
    std::map<std::string, std::vector<std::map<std::string, std::vector<std::string>>>> selection;
    MQ_RECORD(Parameters, windows, difficultyScale, lengthScale, collider, multipliers, multiplierDifficulty,
              powerPlayCut, powerPlayBalls, boundaryCut, tierScale, wicketGain, groundPower0, groundPower1, groundCut,
              selection)
};

} // namespace match::classic_timing_tuning

MQ_RECORD_IMPL(match::classic_timing_tuning::Parameters)

namespace match {

namespace {

template <class E>
float scaleFor(ContentFile& content, const std::map<std::string, float>& scales, E value, std::string_view key) {
    auto it = scales.find(std::string(mq::enumName(value)));
    content.check(it != scales.end(), key, "every key needs its figure");
    return it == scales.end() ? 1.f : it->second;
}

// Rows come out in the map's order, alphabetical by grade name. Only rows with two figures get
// through, so callers index ends[0] and ends[1] without testing. A grade absent from the file goes
// unnoticed here.
template <class E>
std::vector<std::pair<E, std::vector<float>>> graded(ContentFile& content,
                                                     const std::map<std::string, std::vector<float>>& rows) {
    std::vector<std::pair<E, std::vector<float>>> out;
    for (const auto& [name, ends] : rows) {
        auto e = mq::enumFromName<E>(name);
        content.check(e.has_value() && ends.size() == 2, name, "a known grade with a [low, high] pair");
        if (e && ends.size() == 2) out.emplace_back(*e, ends);
    }
    return out;
}

/// The shot-selection grades: every length has its zones, each naming its shots under all
/// four grades, a shot at most once in a zone.
void readSelection(ContentFile& content,
                   const std::map<std::string, std::vector<std::map<std::string, std::vector<std::string>>>>& rows,
                   ClassicTimingTables& t) {
    for (auto length : mq::enumValues<BowlingLengthType>()) {
        const std::string lengthName(mq::enumName(length));
        auto it = rows.find(lengthName);
        content.check(it != rows.end() && !it->second.empty(), "selection", "every length needs its batting zones");
        if (it == rows.end()) continue;
        ShotSelction_BowlingLength_Container l{lengthName, length, {}};
        for (std::size_t zone = 0; zone < it->second.size(); ++zone) {
            // A zone's number is its place in the file, so inserting one renumbers those after it.
            ShotSelction_BattingGrid_Container z{std::to_string(zone + 1), static_cast<int>(zone) + 1, {}};
            // Kept across the zone's four grades, so that a shot has a single grade for
            // GetShotSelectionResult to find. SquareCut and HeliCoptar share a number and count as
            // one shot here.
            std::set<BattingShotType> seen;
            for (auto grade : {ShotSelectionResult::IDEAL, ShotSelectionResult::GOOD, ShotSelectionResult::OK,
                               ShotSelectionResult::POOR}) {
                const std::string gradeName(mq::enumName(grade));
                auto names = it->second[zone].find(gradeName);
                content.check(names != it->second[zone].end(), lengthName, "every zone names all four grades");
                if (names == it->second[zone].end()) continue;
                ShotSelction_ShotSelectionResult_Container g{gradeName, grade, {}};
                for (const auto& name : names->second) {
                    auto shot = mq::enumFromName<BattingShotType>(name);
                    content.check(shot.has_value() && seen.insert(*shot).second, name,
                                  "a known shot, graded once in its zone");
                    if (shot) g._ShotIdList.push_back(static_cast<int>(*shot));
                }
                z._ShotSelction_ShotSelectionResult_Container_List.push_back(std::move(g));
            }
            // All four names were looked up above, so a size of 4 leaves no room for a misspelt or
            // extra key.
            content.check(it->second[zone].size() == 4, lengthName, "a zone names the four grades and nothing else");
            l._ShotSelction_BattingGrid_ListList.push_back(std::move(z));
        }
        t._ShotSelction_BowlingLength_Container.push_back(std::move(l));
    }
    content.check(rows.size() == mq::enumValues<BowlingLengthType>().size(), "selection", "only the four lengths");
}

} // namespace

ClassicTimingTables ClassicTimingTables::load(const std::filesystem::path& file) {
    ContentFile content(file);
    classic_timing_tuning::Parameters p;
    content.read(p);
    ClassicTimingTables t;
    t._MinGroundedPower = p.groundPower0, t._MaxGroundedPower = p.groundPower1;
    t._GroundedDecresePercentageByStat = p.groundCut;

    const auto windows = graded<ShotType>(content, p.windows);
    for (auto diff : mq::enumValues<ChallengeDifficulty>()) {
        const float ds = scaleFor(content, p.difficultyScale, diff, "difficultyScale");
        BattingTiming_Difficulty_Container d{std::string(mq::enumName(diff)), diff, {}};
        for (auto length : mq::enumValues<BowlingLengthType>()) {
            const float ls = scaleFor(content, p.lengthScale, length, "lengthScale");
            BattingTiming_Delivery_TypeContainer l{std::string(mq::enumName(length)), length, {}};
            // A pair of 10 to 20 with a difficulty scale of 1.5 and a length scale of 2 is stored
            // as 30 to 60.
            for (const auto& [grade, ends] : windows)
                l._BattingTimingTypeValueContainerList.push_back(
                    {std::string(mq::enumName(grade)), grade, ends[0] * ds * ls, ends[1] * ds * ls});
            d._BattingTiming_Delivery_TypeContainerList.push_back(std::move(l));
        }
        t._BattingTiming_Difficulty_ContainerList.push_back(std::move(d));

        const float ms = scaleFor(content, p.multiplierDifficulty, diff, "multiplierDifficulty");
        ShotSelction_Multiplier_Difficulty_Container m{std::string(mq::enumName(diff)), diff, {}};
        for (const auto& [grade, ends] : graded<ShotSelectionResult>(content, p.multipliers)) {
            ShotSelction_Multiplier_Container g{std::string(mq::enumName(grade)), grade, {}};
            // Each parameter gets the same pair, but in a row of its own because GetMultiPlier
            // searches by parameter.
            for (auto parameter : mq::enumValues<ShotParaMeterType>())
                g._ShotTimingValueHolder.push_back(
                    {std::string(mq::enumName(parameter)), parameter, ends[0] * ms, ends[1] * ms});
            m._ShotSelction_Multiplier_Container.push_back(std::move(g));
        }
        t._ShotSelction_Multiplier_Difficulty_Container_List.push_back(std::move(m));
    }
    // graded lets a missing grade pass, so completeness is checked separately. NA marks a failed
    // lookup and needs no multiplier.
    for (auto grade :
         {ShotSelectionResult::POOR, ShotSelectionResult::OK, ShotSelectionResult::IDEAL, ShotSelectionResult::GOOD})
        content.check(p.multipliers.count(std::string(mq::enumName(grade))) == 1, "multipliers",
                      "every selection grade needs its multiplier");

    float lastEnd = 0;
    for (const auto& [grade, range] : graded<ShotType>(content, p.collider))
        t._ColliderWiseTimingContainerList.push_back({std::string(mq::enumName(grade)), grade, range[0], range[1]});
    // The rows arrive in order of name, not position. Both the gap check below and the first match
    // in GetColliderWiseTiming depend on this sort.
    std::sort(t._ColliderWiseTimingContainerList.begin(), t._ColliderWiseTimingContainerList.end(),
              [](auto& a, auto& b) { return a._MinPerc < b._MinPerc; });
    for (const auto& r : t._ColliderWiseTimingContainerList) {
        // Exact comparison works because both figures come from the file without arithmetic: 0 to
        // 30, 30 to 70 and 70 to 100 pass, but a middle range starting at 31 fails.
        content.check(r._MinPerc == lastEnd, "collider", "the grades cover 0 to 100 without gaps");
        lastEnd = r._MaxPerc;
    }
    content.check(lastEnd == 100, "collider", "the grades cover 0 to 100 without gaps");

    for (auto parameter : mq::enumValues<ShotParaMeterType>()) {
        PowerPlay_Timing_Reduce_ShotParameter_Container c{std::string(mq::enumName(parameter)), parameter, {}};
        for (const auto& [name, cut] : p.powerPlayCut) {
            auto grade = mq::enumFromName<ShotType>(name);
            content.check(grade.has_value() && cut >= 0 && cut <= 100, name, "a timing grade and a percentage");
            if (grade) c._PowerPlay_Timing_Reduce_Container_List.push_back({name, *grade, cut});
        }
        t._PowerPlay_Timing_Reduce_ShotParameter_Container_List.push_back(std::move(c));
    }
    for (const auto& row : p.powerPlayBalls) {
        content.check(row.size() == 2 && row[1] >= 0, "powerPlayBalls", "rows are [match length, balls]");
        if (row.size() == 2)
            t._PowerPlay_Batsman_BallFace_Reduce_List.push_back({std::to_string(row[0]), row[0], row[1]});
    }
    // The place in the list gives the boundary count, which yields the rising order
    // GetReducePercAfterBoundry needs.
    for (size_t i = 0; i < p.boundaryCut.size(); ++i) {
        BoundryCondition_Boundry b{std::to_string(i + 1), static_cast<int>(i) + 1, {}};
        for (auto tier : mq::enumValues<Constants::TierType>()) {
            // COUNT is an end mark, not a tier; without the skip the file would need a scale for
            // it.
            if (tier == Constants::TierType::COUNT) continue;
            const float ts = scaleFor(content, p.tierScale, tier, "tierScale");
            // Rounded to a whole percent, halves away from zero: a cut of 15 at a scale of 0.5 is
            // 7.5 and becomes 8.
            b._BoundryCondition_TierContainerList.push_back(
                {std::string(mq::enumName(tier)), tier, static_cast<int>(std::lround(p.boundaryCut[i] * ts))});
        }
        t._BoundryCondition_Boundry_ContainerList.push_back(std::move(b));
    }
    for (const auto& band : p.wicketGain) {
        content.check(band.tr.size() == 2 && band.tr[0] <= band.tr[1], "wicketGain", "tr is a rising [min, max]");
        if (band.tr.size() != 2) continue;
        // Gains of 5 and 10 make rows for the first and second wicket; a third finds no row and
        // gains 0.
        for (size_t w = 0; w < band.gain.size(); ++w)
            t._WicketTR_Condtion_TierContainerList.push_back(
                {std::to_string(w + 1), band.tr[0], band.tr[1], static_cast<int>(w) + 1, band.gain[w]});
    }
    readSelection(content, p.selection, t);
    content.finish();
    return t;
}

// The static is initialised on the first call, once even when threads race. If load throws, the
// exception reaches that caller and the next call tries again. The path uses the asset root in
// force at that moment, so the root must be set before.
const ClassicTimingTables& ClassicTimingTables::shared() {
    static const ClassicTimingTables tables =
        load(mq::Assets::shared().root() / "tables" / "batting" / "classic_timing.json");
    return tables;
}

} // namespace match
