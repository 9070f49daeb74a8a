/*
 * Expands a compact parameter file into lookup tables for simulated innings, then answers from
 * them by straight-line interpolation. The loader checks the parameters and, for each match
 * length, builds a run-rate row, a wickets row, the ball-result rows and a grid of wickets still
 * to lose. Readers first select the row by match length and then blend its two end figures by the
 * strength difference. A missing row is logged and answered with 0 or a dot ball, so a caller
 * cannot tell it from a genuine result by the value alone. One shared set is built on first use.
 */
#include "match/batting/over_simulation.h"

#include "match/batting/shot_data_container.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <cmath>
#include <map>

namespace match::simulation_tuning {

/// Figures at a strength difference of +500 and of -500.
using Ends = std::vector<float>;

// In each pair index 0 is the stronger end and index 1 the weaker; the loader copies them in that
// order into the plus and minus fields.
struct Length {
    int overs = 0;
    Ends runRate, wickets;
    /// Percent chance of each ball result, by GameEvents name.
    std::map<std::string, Ends> balls;
    MQ_RECORD(Length, overs, runRate, wickets, balls)
};

// validDelivery reuses Ends, but its first value belongs to the low end of the scale and its
// second to the high end, unlike the stronger-first pairs of Length.
struct Parameters {
    /// Percent chance of a valid delivery at either end of the 80..999 scale; the rest are wides.
    Ends validDelivery;
    /// Shares (0..1) of the innings at which the played-over bands end.
    std::vector<float> overBands;
    /// Wicket-down bands [min, max]; together they cover 0..9.
    std::vector<std::vector<int>> wicketBands;
    std::vector<Length> lengths;
    MQ_RECORD(Parameters, validDelivery, overBands, wicketBands, lengths)
};

} // namespace match::simulation_tuning

MQ_RECORD_IMPL(match::simulation_tuning::Parameters)

namespace match {

namespace {

constexpr float kStrengthSpan = 500;
// Only the wickets still to lose use this wider span; the other strength readings use
// kStrengthSpan.
constexpr float kWicketSpan = 1000;
constexpr int kWickets = 10;
// The bowling weights' scale, on which the strength difference itself is read.
constexpr float kBowlingScaleLow = 80, kBowlingScaleHigh = 999;

/// Plus at +span, Minus at -span, straight between and beyond.
float strengthValue(float plus, float minus, float d, float span) {
    // With plus 8, minus 4 and span 500, a difference of 0 gives 6 and 250 gives 4 + 4 * 750 /
    // 1000 = 7. Nothing is limited here, so a caller that needs the result kept between the ends
    // must clamp d first.
    return minus + (plus - minus) * (d + span) / (2 * span);
}

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// 2.5 becomes 2 and 3.5 becomes 4.
int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// The first row with this match length wins. The pointer refers into the vector, so it holds only
// while that vector is neither changed nor destroyed.
template <class Row>
const Row* byOvers(const std::vector<Row>& rows, int overs) {
    for (const auto& r : rows)
        if (r._Overs == overs) return &r;
    return nullptr;
}

bool isPair(const std::vector<float>& v) { return v.size() == 2; }

} // namespace

float OverSimulationTables::GetFinaRunRate(float _PP, int totalOver_) const {
    const auto* row = byOvers(_TeamDataOverAutoPlayContainer_RunRate_List, totalOver_);
    if (!row) {
        mq::log::error("GetFinaRunRate: no row for {} overs", totalOver_);
        return 0;
    }
    const float p = mq::clamp(_PP, -kStrengthSpan, kStrengthSpan);
    return strengthValue(row->_Prob_Plus_1000_Point, row->_Prob_Minus_1000_Point, p, kStrengthSpan);
}

int OverSimulationTables::GetFinaWicket(float _PP, int totalOver_) const {
    const auto* row = byOvers(_TeamDataOverAutoPlayContainer_Wickets_List, totalOver_);
    if (!row) {
        mq::log::error("GetFinaWicket: no row for {} overs", totalOver_);
        return 0;
    }
    const float p = mq::clamp(_PP, -kStrengthSpan, kStrengthSpan);
    return roundHalfEven(strengthValue(row->_Prob_Plus_1000_Point, row->_Prob_Minus_1000_Point, p, kStrengthSpan));
}

// Overs select a band first, then wickets down select a row inside it. With plus 4 and minus 8, a
// _PP of 500 gives 8 - 4 * 1500 / 2000 = 5. Since _PP is not clamped, values past 1000 either way
// run on beyond the end figures.
int OverSimulationTables::GetFinalWicketToLose(int totalOvers, int currentOver, int currenWicket_, float _PP) const {
    for (const auto& row : _WicketLose_AutoPlayContainer_List) {
        if (row._OversID != totalOvers) continue;
        for (const auto& band : row._WicketLose_PlayedOver_AutoPlayContainer) {
            if (currentOver < band._MinOver || currentOver > band._MaxOver) continue;
            for (const auto& w : band._WicketLose_WicketDown_AutoPlayContainer)
                if (w._MinWicket <= currenWicket_ && currenWicket_ <= w._MaxWicket)
                    return roundHalfEven(
                        strengthValue(w._Prob_Plus_1000_Point, w._Prob_Minus_1000_Point, _PP, kWicketSpan));
            // An over band was found but no wicket band holds the count, as with 10 down in loaded
            // tables, whose bands stop at 9. Nothing is left to lose, so this is not logged.
            return 0;
        }
        mq::log::error("GetFinalWicketToLose: over {} is in no band of {} overs", currentOver, totalOvers);
        return 0;
    }
    mq::log::error("GetFinalWicketToLose: no row for {} overs", totalOvers);
    return 0;
}

// Two independent weighted draws decide the ball. Each weight list is built in the order of its
// rows, because the index drawn from the weights is used directly on those rows.
GameEvents OverSimulationTables::GetSimulatedBall(float battingVal, float bowlingVal, int totaovers_,
                                                  mq::Random& random) const {
    const auto* batting = byOvers(_BatsmanAutoPlay_Over_ContainerList, totaovers_);
    if (!batting || batting->_BatsmanAutoPlayContainerList.empty() || _BowlerAutoPlayContainerList.empty()) {
        mq::log::error("GetSimulatedBall: no rows for {} overs", totaovers_);
        return GameEvents::DOT;
    }
    const float d = mq::clamp(battingVal - bowlingVal, -kStrengthSpan, kStrengthSpan);
    std::vector<float> battingWeights, bowlingWeights;
    for (const auto& r : batting->_BatsmanAutoPlayContainerList)
        battingWeights.push_back(strengthValue(r._Prob_Plus_1000_Point, r._Prob_Minus_1000_Point, d, kStrengthSpan));
    // The bowling weights read the difference itself on the 80..999 rating scale.
    for (const auto& r : _BowlerAutoPlayContainerList)
        bowlingWeights.push_back(r._Prob_0_Point + (r._Prob_1000_Point - r._Prob_0_Point) * (d - kBowlingScaleLow) /
                                                       (kBowlingScaleHigh - kBowlingScaleLow));
    // Both draws are made before the wide is tested, bowling first. Skipping one or swapping them
    // would change the results that follow from the same random state.
    const int bowled = ShotDataContainer::GetCumalativeProbIndex(bowlingWeights, random.range(0, 100));
    const int played = ShotDataContainer::GetCumalativeProbIndex(battingWeights, random.range(0, 100));
    if (!_BowlerAutoPlayContainerList[bowled].IsValidDelivery) return GameEvents::WIDE;
    return batting->_BatsmanAutoPlayContainerList[played]._GameEvent;
}

OverSimulationTables OverSimulationTables::load(const std::filesystem::path& file) {
    ContentFile content(file);
    simulation_tuning::Parameters p;
    content.read(p);
    OverSimulationTables t;

    content.check(isPair(p.validDelivery) && p.validDelivery[0] >= 0 && p.validDelivery[0] <= 100 &&
                      p.validDelivery[1] >= 0 && p.validDelivery[1] <= 100,
                  "validDelivery", "a percentage at each end of the scale");
    // The size is tested again after the check so that the indexing below never depends on how a
    // failed check behaves. The wide row is the complement of the valid row at each end.
    if (isPair(p.validDelivery)) {
        t._BowlerAutoPlayContainerList.push_back({"valid", true, p.validDelivery[0], p.validDelivery[1]});
        t._BowlerAutoPlayContainerList.push_back({"wide", false, 100 - p.validDelivery[0], 100 - p.validDelivery[1]});
    }
    content.check(!p.overBands.empty() && p.overBands.back() == 1, "overBands", "the last band ends the innings (1)");
    // The first wicket count not yet covered. Bands [0,2], [3,5], [6,9] move it to 3, 6 and 10,
    // and the final 10 proves that they cover every count.
    int nextWicket = 0;
    for (const auto& b : p.wicketBands) {
        content.check(b.size() == 2 && b[0] == nextWicket && b[1] >= b[0], "wicketBands",
                      "bands follow on from 0 without gaps");
        if (b.size() == 2) nextWicket = b[1] + 1;
    }
    content.check(nextWicket == kWickets, "wicketBands", "the bands cover 0 to 9 wickets down");

    for (int overs : kMatchLengths) {
        const simulation_tuning::Length* length = nullptr;
        // There is no break, so the last entry wins when a match length appears twice.
        for (const auto& l : p.lengths)
            if (l.overs == overs) length = &l;
        content.check(length != nullptr, "lengths", "every match length needs its figures");
        if (!length) continue;
        const std::string name = std::to_string(overs);
        content.check(isPair(length->runRate) && isPair(length->wickets), "runRate",
                      "run rate and wickets are [stronger, weaker]");
        if (!isPair(length->runRate) || !isPair(length->wickets)) continue;
        t._TeamDataOverAutoPlayContainer_RunRate_List.push_back({name, overs, length->runRate[0], length->runRate[1]});
        t._TeamDataOverAutoPlayContainer_Wickets_List.push_back({name, overs, length->wickets[0], length->wickets[1]});

        BatsmanAutoPlay_Over_Container balls{name, overs, {}};
        float sums[2] = {0, 0};
        // The map iterates in name order, which fixes the row order and with it the share of the
        // draw each result occupies.
        for (const auto& [event, ends] : length->balls) {
            auto e = mq::enumFromName<GameEvents>(event);
            content.check(e.has_value(), event, "not a ball result");
            content.check(isPair(ends), event, "a ball result is [stronger, weaker]");
            if (!e || !isPair(ends)) continue;
            balls._BatsmanAutoPlayContainerList.push_back({event, *e, ends[0], ends[1]});
            sums[0] += ends[0], sums[1] += ends[1];
        }
        // The tolerance absorbs float rounding in the sums. Results skipped above are not counted.
        content.check(std::abs(sums[0] - 100) < 0.01f && std::abs(sums[1] - 100) < 0.01f, "balls",
                      "ball results sum to 100 at both ends");
        t._BatsmanAutoPlay_Over_ContainerList.push_back(std::move(balls));

        // Wickets still to lose: the innings' wickets spread over the overs left, never
        // more than the wickets standing.
        WicketLose_AutoPlayContainer lose{name, overs, {}};
        // Overs count from 0, so the bands of a 20-over innings run up to over 19.
        int firstOver = 0;
        for (float share : p.overBands) {
            // In 20 overs a share of 0.3 ends its band at round(6) - 1 = 5, and the next begins at
            // 6. The max gives a band at least one over in short innings: 0.2 of 2 overs would
            // otherwise end at -1.
            const int lastOver = std::max(firstOver, static_cast<int>(std::lround(share * overs)) - 1);
            // Measured from the band's first over and used for the whole band: a band starting at
            // over 6 of 20 leaves 0.7.
            const float left = 1.f - static_cast<float>(firstOver) / static_cast<float>(overs);
            WicketLose_PlayedOver_AutoPlayContainer band{
                std::to_string(firstOver) + "-" + std::to_string(lastOver), firstOver, lastOver, {}};
            for (const auto& w : p.wicketBands) {
                if (w.size() != 2) continue;
                // The band's upper count gives the fewest wickets standing, so the cap suits every
                // count in the band. For [3,5] it is 5, and 8 wickets * 0.7 = 5.6 is cut to 5.
                const float standing = static_cast<float>(kWickets - w[1]);
                band._WicketLose_WicketDown_AutoPlayContainer.push_back(
                    {std::to_string(w[0]) + "-" + std::to_string(w[1]), w[0], w[1],
                     std::min(standing, length->wickets[0] * left), std::min(standing, length->wickets[1] * left)});
            }
            lose._WicketLose_PlayedOver_AutoPlayContainer.push_back(std::move(band));
            firstOver = lastOver + 1;
        }
        t._WicketLose_AutoPlayContainer_List.push_back(std::move(lose));
    }
    content.finish();
    return t;
}

const OverSimulationTables& OverSimulationTables::shared() {
    // Initialised once, on the first call, even with several threads calling. If load throws,
    // nothing is kept and the next call tries again.
    static const OverSimulationTables tables =
        load(mq::Assets::shared().root() / "tables" / "batting" / "over_simulation.json");
    return tables;
}

} // namespace match
