#include "match/batting/classic_timing.h"

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

#include <algorithm>

namespace match {

namespace {

// The batting rating scale of the timing and power tables.
constexpr float kRatingLow = 80, kRatingHigh = 999;

template <class Rows, class Pred>
auto firstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
    for (const auto& r : rows)
        if (pred(r)) return &r;
    return nullptr;
}

float onRatingScale(float rating) { return (rating - kRatingLow) * 100.f / (kRatingHigh - kRatingLow); }

} // namespace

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

float ClassicTimingTables::GetReducePercAfterBoundry(Constants::TierType tier, int noOfBoundry_) const {
    float result = 0;
    for (const auto& row : _BoundryCondition_Boundry_ContainerList) {
        if (noOfBoundry_ < row._NoOfBoundry) continue;
        if (const auto* t = firstOf(row._BoundryCondition_TierContainerList, [&](auto& r) { return r._Tier == tier; }))
            result = static_cast<float>(t->_ReducePerc);
    }
    return result;
}

float ClassicTimingTables::GetGainPercAfterWicekt(int tr, int wicketLost_) const {
    float result = 0;
    for (const auto& row : _WicketTR_Condtion_TierContainerList)
        if (row._MinTR <= tr && tr <= row._MaxTR && row._Wickets == wicketLost_)
            result = static_cast<float>(row._GainPerc);
    return result;
}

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
        const auto* late = graded(ShotType::LATE);
        return 1.f - mq::inverseLerp(late ? late->_MinPerc : 0.f, 100.f, perc);
    }
    case ShotType::EARLY:
    case ShotType::TOO_EARLY: {
        const auto* early = graded(ShotType::EARLY);
        return mq::inverseLerp(0.f, early ? early->_MaxPerc : 0.f, perc);
    }
    case ShotType::PERFECT:
        return 1;
    default:
        return 0;
    }
}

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
    const int a = random.range(0, 100);
    if (shotType == ShotType::PERFECT || r > static_cast<float>(a)) return power;
    const float x = random.range(0.f, std::max(r, 0.f));
    const float cut = _GroundedDecresePercentageByStat * mq::clamp01(1.f - x / 100.f);
    return power - power * cut / 100.f;
}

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

int ClassicTimingTables::PowerPlayReduce_GetBallFaced(int overid_) const {
    const auto* row = firstOf(_PowerPlay_Batsman_BallFace_Reduce_List, [&](auto& r) { return r._OverId == overid_; });
    if (!row) {
        mq::log::error("PowerPlayReduce_GetBallFaced Value Not Found");
        return 0;
    }
    return row->_MaxBallFaced;
}

} // namespace match
