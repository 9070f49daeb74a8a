/*
 * Reads two JSON parameter files into one catalogue of shots and answers look-ups on it. load
 * derives the timing windows of each grid shot and control from a few shared widths,
 * loadClassicShots appends shots graded by clip frame, and bindClips swaps each holder for a copy
 * that carries clip data. shared runs the three in that order, which matters because the duplicate
 * test and the binding see just the rows already present. Both loaders report bad input through
 * ContentFile and also guard their own indexing, so an entry with the wrong number of values is
 * skipped.
 */
#include "match/batting/shot_data_container.h"

#include "match/batting/shot_clips.h"
#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <map>
#include <set>

namespace match::batting_tuning {

// One entry serves every shot: load adds the offset to the shot's own start and the widening to
// its own width. A shot with perfect [60, 10] under offset 2 and widen 4 gets a perfect window
// from 62 to 76.
struct Control {
    std::string control;
    /// Moves this control's perfect window (percent of travel) and widens it.
    float perfectOffset = 0, widen = 0;
    MQ_RECORD(Control, control, perfectOffset, widen)
};

/// Widths (percent of travel) of the windows either side of the perfect one; the first
/// window starts at 0 and the last, MISS, ends at 100.
struct Bar {
    // TOO_EARLY and MISS have no width here because they take whatever is left at either end of
    // the bar.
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

// Each list must hold [min, max]. The empty default fails isRange, so a range left out of the file
// is reported instead of loading as zero.
struct Power {
    std::vector<float> ground, groundPerfect, loft, loftPerfect, height, heightPerfect, accuracy;
    float clampFactor = 60;
    MQ_RECORD(Power, ground, groundPerfect, loft, loftPerfect, height, heightPerfect, accuracy, clampFactor)
};

// The bar and the controls are common to all shots, so changing one of them moves the windows of
// the whole grid catalogue.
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

// The size is tested first so that a short list is never indexed. Equal ends pass, which allows a
// fixed value such as [5, 5].
bool isRange(const std::vector<float>& v) { return v.size() == 2 && v[0] <= v[1]; }

// With widths 10, 8 and 6 around a perfect window at 40 of width 12, the borders fall at 30, 40,
// 52, 60 and 66. Neighbours share the same computed border, so they adjoin exactly. Nothing is
// clamped here; load checks the two ends of the result.
std::vector<GridCell_TimingInfoContainer> barAround(const batting_tuning::Bar& bar, float start, float width) {
    const float early = start - bar.early, end = start + width, late = end + bar.late, tooLate = late + bar.tooLate;
    return {{GridShotTiming::TOO_EARLY, 0, early},     {GridShotTiming::EARLY, early, start},
            {GridShotTiming::PERFECT, start, end},     {GridShotTiming::LATE, end, late},
            {GridShotTiming::TOO_LATE, late, tooLate}, {GridShotTiming::MISS, tooLate, 100}};
}

} // namespace

// The pointer is owned by the row's shared_ptr. Do not keep one across bindClips, which replaces
// the holders and may destroy the old ones.
const ShotDataHolder* ShotDataContainer::GetShotDataHolder(BattingShotType battingShotType) const {
    for (const auto& row : _ShotdataContainrObjectList)
        if (row._BattingShotType == battingShotType) return row._ShotDataHolder.get();
    return nullptr;
}

// With min 350 and max 10, angles 355 and 5 match and 180 does not. The angle is not normalised,
// so callers pass it on the same 0..360 scale as the table.
bool ShotDataContainer::IsAngleAvailabe(float angle, float min, float max) {
    if (min > max) return angle >= min || angle <= max;
    return angle >= min && angle <= max;
}

// For {20, 30, 50}, draws 0 to 19 give index 0, 20 to 49 give 1 and 50 to 99 give 2. The strict
// comparison is what gives an entry of 20 exactly twenty draws; with >= it would get one more.
int ShotDataContainer::GetCumalativeProbIndex(const std::vector<float>& percentages, int r) {
    float sum = 0;
    for (size_t i = 0; i < percentages.size(); ++i) {
        sum += percentages[i];
        if (sum > static_cast<float>(r)) return static_cast<int>(i);
    }
    return 0;
}

// With columns 10, 6 and 3 and a span of 50, a difference of 25 gives 8 and one of -25 gives 4.5.
// The span must not be zero.
float ShotDataContainer::differenceValue(float top, float zero, float bottom, float d, float span) {
    if (d >= 0) return zero + (top - zero) * d / span;
    return zero + (bottom - zero) * -d / span;
}

// Tuning fields that no parameter sets, such as the defensive power and the edge loft limits, keep
// their defaults from the class.
ShotDataContainer ShotDataContainer::load(const std::filesystem::path& file) {
    ContentFile content(file);
    batting_tuning::Parameters p;
    content.read(p);

    ShotDataContainer a;
    content.check(p.maxTimeIncrease >= 0, "maxTimeIncrease", "the widening cannot be negative");
    // Must be set before the shots are built, because the check of their widest windows below uses
    // it.
    a._MaxTimeIncreseByTimingParameter = p.maxTimeIncrease;
    content.check(p.bar.early > 0 && p.bar.late > 0 && p.bar.tooLate > 0, "bar", "every window has a width");

    const auto& pw = p.power;
    auto& g = a._Grid_ActualPowerContainer;
    // Ties each parameter list to the pair of fields it fills, so one loop can check and copy them
    // all. A new range needs its row here.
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
        // Tested again so that the copy does not depend on what a failed check does; a bad range
        // leaves both fields at their defaults.
        if (isRange(*values)) *fields.first = (*values)[0], *fields.second = (*values)[1];
    }
    content.check(pw.clampFactor > 0, "clampFactor", "the power rating scale needs a top");
    g._GridPowerClampfactor = pw.clampFactor;

    // The pointers refer into p.controls, so that vector must not be changed while this list is in
    // use.
    std::vector<std::pair<Constants::GameplayControlType, const batting_tuning::Control*>> controls;
    for (const auto& c : p.controls) {
        auto type = mq::enumFromName<Constants::GameplayControlType>(c.control);
        content.check(type.has_value(), c.control, "not a control type");
        if (type) controls.emplace_back(*type, &c);
    }
    // Walks the enum rather than the file, so a control type added to the enum is reported until
    // the file gives it an entry.
    for (auto type : mq::enumValues<Constants::GameplayControlType>()) {
        bool found = false;
        for (const auto& c : controls) found = found || c.first == type;
        content.check(found, "controls", "every control type needs its windows");
    }

    std::set<BattingShotType> seen;
    for (const auto& s : p.shots) {
        auto type = mq::enumFromName<BattingShotType>(s.shot);
        content.check(type && *type != BattingShotType::COUNT, s.shot, "not a shot");
        // The insert is part of the test and records the shot as it goes. A name that is no shot
        // skips it and is not also reported as a duplicate.
        content.check(!type || seen.insert(*type).second, s.shot, "listed twice");
        content.check(s.perfect.size() == 2 && s.perfect[1] > 0, s.shot, "perfect is [start, width]");
        // The code below indexes perfect[0] and perfect[1] and dereferences type, so an entry
        // lacking either must not get past here.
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
            // This refers into set, so it must not be used once set has been moved into the
            // holder.
            const auto& bar = set._GridCell_TimingInfoContainer;
            // The first window ends at the perfect start less the early width. With an early width
            // of 10 the start, offset included, must be above 10, or TOO_EARLY would be empty or
            // reversed.
            content.check(bar.front()._EndValue > 0, s.shot, "the perfect window starts too early");
            holder->_GridCell_Control_TimingInfoContainer_List.push_back(std::move(set));
        }
        // The MISS window must start before the bat at the largest advantage and widening,
        // or a ball already past the bat could still be hit.
        for (const auto& [control, c] : controls) {
            // These are the two ends of the advantage clamp in adjustedWindows. For borders 30,
            // 40, 52, 60 and 66 and a largest widening of 20, the shift takes the MISS start to
            // 70.6; at +50 the perfect window grows from 12 to 48, which adds 18 and gives 88.6,
            // just inside the limit of 90.
            for (float d : {-50.f, 50.f}) {
                const auto moved = holder->adjustedWindows(control, d, a._MaxTimeIncreseByTimingParameter);
                content.check(moved.back()._GridShotTiming == GridShotTiming::MISS &&
                                  moved.back()._StartValue < kBatReachPerc,
                              s.shot, "the MISS window starts past the bat once moved and widened");
            }
        }
        // No swipe angle selects a grid shot in classic batting.
        a._ShotdataContainrObjectList.push_back(
            {s.shot, *type, std::move(holder), ShotdataContainrObject::kNoAngle, ShotdataContainrObject::kNoAngle});
    }
    content.finish();
    return a;
}

// Rows hold their holders as const and may share them with copies of the container, so each holder
// is copied, bound and swapped in rather than edited. Copies made earlier keep their unbound
// holders. Rows added after this call have no clip until it runs again.
void ShotDataContainer::bindClips() {
    for (auto& row : _ShotdataContainrObjectList) {
        if (!row._ShotDataHolder) continue;
        auto bound = std::make_shared<ShotDataHolder>(*row._ShotDataHolder);
        bindShotClip(*bound);
        row._ShotDataHolder = std::move(bound);
    }
}

const ShotDataContainer& ShotDataContainer::shared() {
    // A function-local static is initialised once even when several threads arrive together. If
    // loading throws, nothing is stored and the next call tries again.
    static const ShotDataContainer asset = [] {
        const auto dir = mq::Assets::shared().root() / "tables" / "batting";
        auto a = load(dir / "grid_shots.json");
        a.loadClassicShots(dir / "classic_shots.json");
        a.bindClips();
        return a;
    }();
    return asset;
}

} // namespace match

namespace match::classic_tuning {

struct Shot {
    std::string shot;
    /// Swipe angles [min, max], degrees; min above max wraps through 360.
    std::vector<float> angles;
    std::vector<std::string> lengths;
    MQ_RECORD(Shot, shot, angles, lengths)
};

// The frame ranges and power tables are written once and copied into every classic holder; a shot
// adds just its angles and lengths.
struct Parameters {
    int totalFrames = 0;
    /// Frame range [first, last] of each classic timing grade.
    std::map<std::string, std::vector<int>> frames;
    /// For each parameter, each grade's value at a batsman-minus-bowler difference of
    /// -500 and +500: m/s for ground power, metres for loft height and carry.
    std::map<std::string, std::map<std::string, std::vector<float>>> power;
    std::vector<Shot> shots;
    MQ_RECORD(Parameters, totalFrames, frames, power, shots)
};

} // namespace match::classic_tuning

MQ_RECORD_IMPL(match::classic_tuning::Parameters)

namespace match {

// Appends to the catalogue and leaves existing rows alone. Run it after load, so that a shot
// already in the grid file is found as a duplicate.
void ShotDataContainer::loadClassicShots(const std::filesystem::path& file) {
    ContentFile content(file);
    classic_tuning::Parameters p;
    content.read(p);
    content.check(p.totalFrames > 0, "totalFrames", "a clip has frames");

    std::vector<TimingMeterInfoContainer> frames;
    for (const auto& [grade, range] : p.frames) {
        auto g = mq::enumFromName<ShotType>(grade);
        content.check(g.has_value(), grade, "not a timing grade");
        content.check(range.size() == 2 && range[0] <= range[1] && range[0] >= 1 && range[1] <= p.totalFrames, grade,
                      "frames are [first, last] within the clip");
        if (g && range.size() == 2) frames.push_back({*g, range[0], range[1]});
    }
    // The map yields grades in alphabetical order, so they must be put in frame order before
    // neighbours can be compared. Ranges [1, 20] and [21, 35] then pass, while a second range
    // starting at 20 overlaps and one starting at 22 leaves a gap.
    std::sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a._MinFrame < b._MinFrame; });
    for (size_t i = 1; i < frames.size(); ++i)
        content.check(frames[i]._MinFrame == frames[i - 1]._MaxFrame + 1, "frames", "grades follow on frame by frame");

    std::vector<ShotParameterHolder> power;
    for (const auto& [parameter, grades] : p.power) {
        auto type = mq::enumFromName<ShotParaMeterType>(parameter);
        content.check(type.has_value(), parameter, "not a shot parameter");
        if (!type) continue;
        ShotParameterHolder holder{parameter, *type, {}};
        for (const auto& [grade, ends] : grades) {
            auto g = mq::enumFromName<ShotType>(grade);
            content.check(g.has_value() && ends.size() == 2, grade, "a grade's value is [weaker, stronger]");
            // The first number applies at a difference of -500 and the second at +500. Their order
            // is not checked, so a value may also fall as the batsman gets stronger.
            if (g && ends.size() == 2) holder._ShotTimingValueHolder.push_back({grade, *g, ends[0], ends[1]});
        }
        power.push_back(std::move(holder));
    }
    // GetFinalPower returns 0 for a parameter it cannot find, so a missing table would otherwise
    // show up only as a powerless shot.
    for (auto type : mq::enumValues<ShotParaMeterType>()) {
        bool found = false;
        for (const auto& h : power) found = found || h._ShotParaMeterType == type;
        content.check(found, "power", "every shot parameter needs its values");
    }
    // Every grade that a stroke meeting the ball can be given has its power; else it dies.
    for (const auto& h : power)
        for (auto grade :
             {ShotType::TOO_EARLY, ShotType::EARLY, ShotType::IDEAL_EARLY, ShotType::GOOD_EARLY, ShotType::PERFECT,
              ShotType::GOOD_LATE, ShotType::IDEAL_LATE, ShotType::LATE, ShotType::TOO_LATE}) {
            bool found = false;
            for (const auto& v : h._ShotTimingValueHolder) found = found || v._ShotTiming == grade;
            content.check(found, h.name, "every timing grade of a meeting stroke needs its value");
        }

    for (const auto& s : p.shots) {
        auto type = mq::enumFromName<BattingShotType>(s.shot);
        content.check(type && *type != BattingShotType::COUNT, s.shot, "not a shot");
        // Searches the live catalogue, which holds the grid rows and the classic rows pushed by
        // earlier passes of this loop, so a repeat in either file is caught.
        content.check(!type || !GetShotDataHolder(*type), s.shot, "listed twice");
        content.check(s.angles.size() == 2 && s.angles[0] >= 0 && s.angles[1] <= 360, s.shot,
                      "angles are [min, max] within 0..360");
        if (!type || *type == BattingShotType::COUNT || s.angles.size() != 2) continue;
        // A classic holder gets no window sets and keeps a hit percentage of 0, so grading it by
        // the grid method yields MISS.
        auto holder = std::make_shared<ShotDataHolder>();
        holder->name = s.shot;
        holder->_BattingShotType = *type;
        holder->_TotalFrame = p.totalFrames;
        // Copied, not moved, because the next shot needs the same lists.
        holder->_TimingMeterInfoContainer = frames;
        holder->_ShotParameterHolderList = power;
        for (const auto& l : s.lengths) {
            auto length = mq::enumFromName<BowlingLengthType>(l);
            content.check(length.has_value(), l, "not a length");
            if (length) holder->_PlaybleLength.push_back(*length);
        }
        _ShotdataContainrObjectList.push_back({s.shot, *type, std::move(holder), s.angles[0], s.angles[1]});
    }
    content.finish();
}

} // namespace match
