#include "match/batting/shot_data_container.h"

#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <set>

namespace match::batting_tuning {

struct Control {
    std::string control;
    /// Moves this control's perfect window (percent of travel) and widens it.
    float perfectOffset = 0, widen = 0;
    MQ_RECORD(Control, control, perfectOffset, widen)
};

/// Widths (percent of travel) of the windows either side of the perfect one; the first
/// window starts at 0 and the last, MISS, ends at 100.
struct Bar {
    float early = 0, late = 0, tooLate = 0;
    MQ_RECORD(Bar, early, late, tooLate)
};

struct Shot {
    std::string shot;
    /// Start and width of the perfect window, percent of travel.
    std::vector<float> perfect;
    /// Percent of the clip at which the bat meets the ball.
    float hit = 50;
    int frames = 60;
    MQ_RECORD(Shot, shot, perfect, hit, frames)
};

struct Power {
    std::vector<float> ground, groundPerfect, loft, loftPerfect, height, heightPerfect, accuracy;
    float clampFactor = 60;
    MQ_RECORD(Power, ground, groundPerfect, loft, loftPerfect, height, heightPerfect, accuracy, clampFactor)
};

struct Parameters {
    float maxTimeIncrease = 0;
    Bar bar;
    std::vector<Control> controls;
    Power power;
    std::vector<Shot> shots;
    MQ_RECORD(Parameters, maxTimeIncrease, bar, controls, power, shots)
};

} // namespace match::batting_tuning

MQ_RECORD_IMPL(match::batting_tuning::Parameters)

namespace match {

namespace {

bool isRange(const std::vector<float>& v) { return v.size() == 2 && v[0] <= v[1]; }

std::vector<GridCell_TimingInfoContainer> barAround(const batting_tuning::Bar& bar, float start, float width) {
    const float early = start - bar.early, end = start + width, late = end + bar.late, tooLate = late + bar.tooLate;
    return {{GridShotTiming::TOO_EARLY, 0, early},     {GridShotTiming::EARLY, early, start},
            {GridShotTiming::PERFECT, start, end},     {GridShotTiming::LATE, end, late},
            {GridShotTiming::TOO_LATE, late, tooLate}, {GridShotTiming::MISS, tooLate, 100}};
}

} // namespace

const ShotDataHolder* ShotDataContainer::GetShotDataHolder(BattingShotType battingShotType) const {
    for (const auto& row : _ShotdataContainrObjectList)
        if (row._BattingShotType == battingShotType) return row._ShotDataHolder.get();
    return nullptr;
}

bool ShotDataContainer::IsAngleAvailabe(float angle, float min, float max) {
    if (min > max) return angle >= min || angle <= max;
    return angle >= min && angle <= max;
}

int ShotDataContainer::GetCumalativeProbIndex(const std::vector<float>& percentages, int r) {
    float sum = 0;
    for (size_t i = 0; i < percentages.size(); ++i) {
        sum += percentages[i];
        if (sum > static_cast<float>(r)) return static_cast<int>(i);
    }
    return 0;
}

float ShotDataContainer::differenceValue(float top, float zero, float bottom, float d, float span) {
    if (d >= 0) return zero + (top - zero) * d / span;
    return zero + (bottom - zero) * -d / span;
}

ShotDataContainer ShotDataContainer::load(const std::filesystem::path& file) {
    ContentFile content(file);
    batting_tuning::Parameters p;
    content.read(p);

    ShotDataContainer a;
    content.check(p.maxTimeIncrease >= 0, "maxTimeIncrease", "the widening cannot be negative");
    a._MaxTimeIncreseByTimingParameter = p.maxTimeIncrease;
    content.check(p.bar.early > 0 && p.bar.late > 0 && p.bar.tooLate > 0, "bar", "every window has a width");

    const auto& pw = p.power;
    auto& g = a._Grid_ActualPowerContainer;
    const std::pair<const std::vector<float>*, std::pair<float*, float*>> ranges[] = {
        {&pw.ground, {&g._Ground_Min_Power, &g._Ground_Max_Power}},
        {&pw.groundPerfect, {&g._Perfect_Ground_Min_Power, &g._Perfect_Ground_Max_Power}},
        {&pw.loft, {&g._Normal_Loft_Min__Distance, &g._Normal_Loft_Max__Distance}},
        {&pw.loftPerfect, {&g._Perfect_Loft_Min_Distance, &g._Perfect_Loft_Max_Distance}},
        {&pw.height, {&g._Normal_Loft_Min_Height, &g._Normal_Loft_Max_Height}},
        {&pw.heightPerfect, {&g._Perfect_Loft_Min_Height, &g._Perfect_Loft_Max_Height}},
        {&pw.accuracy, {&g._ShotAccuracy_Min_Angle, &g._ShotAccuracy_Max_Angle}},
    };
    for (const auto& [values, fields] : ranges) {
        content.check(isRange(*values), "power", "each range is a rising [min, max]");
        if (isRange(*values)) *fields.first = (*values)[0], *fields.second = (*values)[1];
    }
    content.check(pw.clampFactor > 0, "clampFactor", "the power rating scale needs a top");
    g._GridPowerClampfactor = pw.clampFactor;

    std::vector<std::pair<Constants::GameplayControlType, const batting_tuning::Control*>> controls;
    for (const auto& c : p.controls) {
        auto type = mq::enumFromName<Constants::GameplayControlType>(c.control);
        content.check(type.has_value(), c.control, "not a control type");
        if (type) controls.emplace_back(*type, &c);
    }
    for (auto type : mq::enumValues<Constants::GameplayControlType>()) {
        bool found = false;
        for (const auto& c : controls) found = found || c.first == type;
        content.check(found, "controls", "every control type needs its windows");
    }

    std::set<BattingShotType> seen;
    for (const auto& s : p.shots) {
        auto type = mq::enumFromName<BattingShotType>(s.shot);
        content.check(type && *type != BattingShotType::COUNT, s.shot, "not a shot");
        content.check(!type || seen.insert(*type).second, s.shot, "listed twice");
        content.check(s.perfect.size() == 2 && s.perfect[1] > 0, s.shot, "perfect is [start, width]");
        if (!type || *type == BattingShotType::COUNT || s.perfect.size() != 2) continue;

        auto holder = std::make_shared<ShotDataHolder>();
        holder->name = s.shot;
        holder->_BattingShotType = *type;
        holder->_HitPercentage = s.hit;
        holder->_TotalFrame = s.frames;
        for (const auto& [control, c] : controls) {
            GridCell_Control_TimingInfoContainer set;
            set.name = std::string(mq::enumName(control));
            set._GameplayControlType = control;
            set._GridCell_TimingInfoContainer =
                barAround(p.bar, s.perfect[0] + c->perfectOffset, s.perfect[1] + c->widen);
            const auto& bar = set._GridCell_TimingInfoContainer;
            content.check(bar.front()._EndValue > 0, s.shot, "the perfect window starts too early");
            holder->_GridCell_Control_TimingInfoContainer_List.push_back(std::move(set));
        }
        // The MISS window must start before the bat at the largest advantage and widening,
        // or a ball already past the bat could still be hit.
        for (const auto& [control, c] : controls) {
            for (float d : {-50.f, 50.f}) {
                const auto moved = holder->adjustedWindows(control, d, a._MaxTimeIncreseByTimingParameter);
                content.check(moved.back()._GridShotTiming == GridShotTiming::MISS &&
                                  moved.back()._StartValue < kBatReachPerc,
                              s.shot, "the MISS window starts past the bat once moved and widened");
            }
        }
        a._ShotdataContainrObjectList.push_back({s.shot, *type, std::move(holder), 0, 0});
    }
    content.finish();
    return a;
}

const ShotDataContainer& ShotDataContainer::shared() {
    static const ShotDataContainer asset = load(mq::Assets::shared().root() / "tables" / "batting" / "grid_shots.json");
    return asset;
}

} // namespace match
