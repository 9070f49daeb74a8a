/*
 * Answers the computer batsman's questions (play or leave, how aggressive, which shots, how well
 * timed) by weighted draws from tuning tables. load() reads one JSON file into the plain ai_tuning
 * records, and three loaders expand these into the nested lists that the lookups walk, reporting
 * bad content through ContentFile on the way. A lookup narrows its list level by level with rowOr,
 * then draw() weighs the remaining rows by the difference between the sides and rolls with the
 * caller's random generator. Classic and grid batting have separate tables and separate scales for
 * that difference. The lookups are const, and shared() holds one copy for the whole program.
 */
#include "match/computer_batting/batting_ai_tables.h"

#include "match/batting/shot_data_container.h"
#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <map>

namespace match::ai_tuning {

// One weighted outcome. The text v must name a value of the enum of the table it sits in, and w
// holds exactly three weights: top, zero, bottom. Only the grid's modifier rows have their risk
// read.
struct Row {
    std::string v;
    std::string risk;
    std::vector<float> w;
    MQ_RECORD(Row, v, risk, w)
};
using Rows = std::vector<Row>;

// A run-rate band with both ends included. Where two bands share a boundary the earlier one in the
// file takes it, because the lookup stops at its first match.
struct ModifierBand {
    float min = 0, max = 0;
    Rows rows;
    MQ_RECORD(ModifierBand, min, max, rows)
};
struct Modifier {
    std::vector<ModifierBand> first;
    MQ_RECORD(Modifier, first)
};
// Shot ids for the risky and the low-risk choice; loadGrid casts them to BattingShotType and
// checks that each has shot data.
struct ShotList {
    std::vector<int> high, low;
    MQ_RECORD(ShotList, high, low)
};
// The map keys are enum names, so renaming an enum value breaks the link to the file. In timing,
// the position in the vector gives the matrix number: element 0 is matrix 1.
struct Grid {
    std::map<std::string, Rows> shotOutput;
    Modifier modifier;
    std::map<std::string, ShotList> shotLists;
    std::map<std::string, std::vector<Rows>> timing;
    std::map<std::string, Rows> selection;
    std::map<std::string, float> selectionShift;
    MQ_RECORD(Grid, shotOutput, modifier, shotLists, timing, selection, selectionShift)
};
// One pair of dial results and the timing matrix, 1 to 3, that it leads to.
struct MeterCell {
    std::string speed, spin;
    int m = 1;
    MQ_RECORD(MeterCell, speed, spin, m)
};
// A chasing row is found by its run-rate range and a setting row by its overs; the other fields
// are stored but play no part in the lookup.
struct Aggression {
    bool chasing = false;
    int overs = 2;
    float min = 0, max = 0;
    Rows rows;
    MQ_RECORD(Aggression, chasing, overs, min, max, rows)
};
// Valid shot angles in degrees for one pitch column, written for a right-hander; loadClassic
// derives the left-hander's from them.
struct Angle {
    int x = 1;
    float min = 0, max = 0;
    MQ_RECORD(Angle, x, min, max)
};
struct Classic {
    std::map<std::string, Rows> playDecider;
    std::vector<Aggression> aggression;
    Rows selection;
    std::vector<Angle> anglesRightHand;
    std::map<std::string, std::vector<Rows>> timing;
    MQ_RECORD(Classic, playDecider, aggression, selection, anglesRightHand, timing)
};
struct Parameters {
    Grid grid;
    std::map<std::string, std::vector<MeterCell>> meterMatrix;
    Classic classic;
    MQ_RECORD(Parameters, grid, meterMatrix, classic)
};

} // namespace match::ai_tuning

MQ_RECORD_IMPL(match::ai_tuning::Parameters)

namespace match {

namespace {

/// Spans of the difference: rating points (classic) and percent of advantage (grid).
constexpr float kClassicSpan = 500, kGridSpan = 50;
/// The timing matrices, 1 (the bowler erred) to 3 (both dials green).
constexpr int kMatrixCount = 3;

// The result points into the list itself, so it holds only as long as the list is neither changed
// nor destroyed. Null means no match.
template <class Rows, class Pred>
auto firstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
    for (const auto& r : rows)
        if (pred(r)) return &r;
    return nullptr;
}

/// The first matching row; with none, the first row of the list, logged (an empty list: null).
template <class Rows, class Pred>
auto rowOr(const Rows& rows, Pred pred, std::string_view what) -> decltype(&rows.front()) {
    // Because of the fallback below, row order in the tables matters: the first row doubles as the
    // default for input that nothing matches.
    if (auto* r = firstOf(rows, pred)) return r;
    if (rows.empty()) {
        mq::log::error("{}: no rows", what);
        return nullptr;
    }
    mq::log::warn("{}: no matching row, the first row taken", what);
    return &rows.front();
}

/// The draw of one row of a weighted list at difference d.
template <class Row>
const Row* draw(const std::vector<Row>& rows, float d, float span, mq::Random& random) {
    // Null is returned for an empty list, and each caller turns that into its own default answer.
    if (rows.empty()) return nullptr;
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const auto& r : rows) weights.push_back(BattingAITables::Weight(r.prob, d, span));
    // The roll runs over 0 to 100, so the weights act as percentages; this is why the loader wants
    // each weight column to sum to 100.
    const int i = ShotDataContainer::GetCumalativeProbIndex(weights, random.range(0, 100));
    return &rows[static_cast<std::size_t>(i)];
}

// Ratings further apart than the span count as the span: 1200 against 500 gives 500, not 700,
// while 300 against 450 stays at -150.
float clampClassic(float batting, float bowling) { return std::clamp(batting - bowling, -kClassicSpan, kClassicSpan); }

} // namespace

// The span tells which scale d is on, 500 for classic and 50 for grid, so the same three weights
// can serve either.
float BattingAITables::Weight(const DifferenceWeights& w, float d, float span) {
    return ShotDataContainer::differenceValue(w.top, w.zero, w.bottom, d, span);
}

// Classic batting.

BattinAIShotPlayDecider BattingAITables::GetBattingShotPlaydecide(bool isBallHittingWicket_, float battingVal,
                                                                  float bowlingVal, bool iswide_,
                                                                  mq::Random& random) const {
    const auto& list = _BattingAI_ShotPlayDecider_Container_List;
    const BattingAI_ShotPlayDecider_Container* row = nullptr;
    // The wicket is tested before the wide, so a ball flagged as both uses the bowled row.
    if (isBallHittingWicket_) {
        row = rowOr(
            list, [](auto& r) { return r._IsBowled; }, "GetBattingShotPlaydecide");
    } else if (iswide_) {
        row = rowOr(
            list, [](auto& r) { return r._IsWide; }, "GetBattingShotPlaydecide");
    } else {
        // The loop runs on past a match, so with several plain rows the last would count;
        // loadClassic adds at most one.
        for (const auto& r : list)
            if (!r._IsWide && !r._IsBowled) row = &r;
        // The predicate below matches nothing on purpose: it sends rowOr straight to its logged
        // first-row fallback.
        if (!row)
            row = rowOr(
                list, [](auto&) { return false; }, "GetBattingShotPlaydecide");
    }
    // With no rows at all the batsman plays at the ball.
    if (!row) return BattinAIShotPlayDecider::PLAYSHOT;
    const auto* d = draw(row->_BattingAI_ShotPlayDecider_Bowled_Container_List, clampClassic(battingVal, bowlingVal),
                         kClassicSpan, random);
    return d ? d->_BatsmanShotDecider : BattinAIShotPlayDecider::PLAYSHOT;
}

ShotAgression BattingAITables::BattinAI_GetShotAggression(int battingVal, int bowlingVal, bool isChasing_,
                                                          float reqRunRate, float numberOfOver,
                                                          mq::Random& random) const {
    const auto* row = rowOr(
        _BattingAI_ShotAggresssion_Container_List,
        [&](auto& r) {
            // In a chase only the required rate counts, with both ends of the range included.
            // Otherwise the overs must match exactly: 20 finds the row for 20, while 7 with no
            // such row falls back to the first row of the whole list, be it chasing or setting.
            return isChasing_ ? r._IsChasing && r._MinRunRate <= reqRunRate && reqRunRate <= r._MaxRunRate
                              : !r._IsChasing && static_cast<float>(r._NoOfOver) == numberOfOver;
        },
        "BattinAI_GetShotAggression");
    if (!row) return ShotAgression::GROUND;
    const auto* d =
        draw(row->_BattingAI_ShotAggresssion_Prob_List,
             clampClassic(static_cast<float>(battingVal), static_cast<float>(bowlingVal)), kClassicSpan, random);
    return d ? d->_ShotAgression : ShotAgression::GROUND;
}

ShotSelectionResult BattingAITables::BattinAI_GetShotSelectionResult(int battingVal, int bowlingVal,
                                                                     mq::Random& random) const {
    // There is nothing to narrow by here: one list serves all balls, and only the rating
    // difference moves the odds.
    const auto* d =
        draw(_BattingAI_ShotSelection_Container_List,
             clampClassic(static_cast<float>(battingVal), static_cast<float>(bowlingVal)), kClassicSpan, random);
    return d ? d->_ShotSelectionResult : ShotSelectionResult::OK;
}

bool BattingAITables::BattinAI_IsValidAngle(float angle, int pitchX_, PlayerHandType playerHandType_) const {
    // Column -1 must be refused before the lookup, since rowOr would answer it with the first
    // column's angles.
    if (pitchX_ == -1) return false;
    const auto* hand = rowOr(
        _BattingAI_VaildAngle_List, [&](auto& r) { return r._PlayerHandType == playerHandType_; },
        "BattinAI_IsValidAngle");
    if (!hand) return false;
    const auto* x = rowOr(
        hand->_BattingAI_VaildAngle_OnXGrid, [&](auto& r) { return r._PitchX == pitchX_; },
        "BattinAI_IsValidAngle column");
    return x && ShotDataContainer::IsAngleAvailabe(angle, x->_MinAngle, x->_MaxAngle);
}

namespace {
// Shared by classic and grid batting. It uses firstOf, not rowOr, so an unknown pair of dials
// gives matrix 1 and a logged error instead of whichever cell happens to come first.
int matrixIndex(const std::vector<BattingAI_Spin_Meter_Matrix_Difficulty_Container>& list, SpinMeterResult speed,
                SpinMeterResult spin, ChallengeDifficulty difficulty) {
    if (const auto* d = firstOf(list, [&](auto& r) { return r._ChallengeDifficulty == difficulty; }))
        if (const auto* m = firstOf(d->_BattingAI_Spin_Meter_Matrix_Container_list, [&](auto& r) {
                return r._Speed_MeterResult == speed && r._Spin_MeterResult == spin;
            }))
            return m->_MatrixINdexoutput;
    mq::log::error("GetMatrixIndex Not Found");
    return 1;
}
} // namespace

int BattingAITables::GetMatrixIndex(SpinMeterResult SpeedMeter_, SpinMeterResult SpinMeter_,
                                    ChallengeDifficulty difficulty) const {
    return matrixIndex(_BattingAI_Spin_Meter_Matrix_Difficulty_Container_List, SpeedMeter_, SpinMeter_, difficulty);
}

// The aggression picks a set of matrices, the index one matrix of the set, and the ratings the
// odds within it. An index outside the set, such as 4, takes the set's first matrix with a
// warning; an empty list at any level ends in MISS.
ShotType BattingAITables::BattinAI_GetTiming(int battingVal, int bowlingVal, int matrixIndex_,
                                             ShotAgression shotAgression_, mq::Random& random) const {
    const auto* a = rowOr(
        _BattingAI_Timing_Matrix_ShotAggession_Container_List,
        [&](auto& r) { return r._ShotAgression == shotAgression_; }, "BattinAI_GetTiming");
    if (!a) return ShotType::MISS;
    const auto* m = rowOr(
        a->BattingAI_Timing_Matrix_Container_List, [&](auto& r) { return r._MatrixIndex == matrixIndex_; },
        "BattinAI_GetTiming matrix");
    if (!m) return ShotType::MISS;
    const auto* d =
        draw(m->_BattingAI_Timing_Container,
             clampClassic(static_cast<float>(battingVal), static_cast<float>(bowlingVal)), kClassicSpan, random);
    return d ? d->_BatsmanShotTiming : ShotType::MISS;
}

// Grid batting.

BattingAI_BattingShotOutput BattingAITables::GetBattingAI_BattingShotOutput(Constants::GameplayControlType control,
                                                                            BowlngDeliveryResult result, float _PP,
                                                                            mq::Random& random) const {
    // The control type is part of the lookup, but loadGrid gives each control type the same rows,
    // so at present the answer depends only on the delivery result, the advantage and the roll.
    const auto* c = rowOr(
        _BATTINAI2019_BattingAI_BowlngDeliveryResult_ControlList,
        [&](auto& r) { return r._GameplayControlType == control; }, "GetBattingAI_BattingShotOutput");
    if (!c) return BattingAI_BattingShotOutput::Miss;
    const auto* d = rowOr(
        c->_BATTINAI2019_BattingAI_BowlngDeliveryResult, [&](auto& r) { return r._BowlngDeliveryResult == result; },
        "GetBattingAI_BattingShotOutput delivery");
    if (!d) return BattingAI_BattingShotOutput::Miss;
    const auto* o = draw(d->_BATTINAI2019_BattingAI_BattingShotOutput_Result, _PP, kGridSpan, random);
    return o ? o->_BattingAI_BattingShotOutput : BattingAI_BattingShotOutput::Miss;
}

BATTINAI2019_BattingAI_GridShotModifier
BattingAITables::BATTINAI2019_GetGridShotModifierAndRisk(bool isBattingFirst_, Constants::GameplayControlType control,
                                                         float runRate, float _PP, mq::Random& random) const {
    // Returned when a level has no rows: a grounded, high-risk shot with zero weights. Callers get
    // a copy either way, so the result doesn't point into the tables.
    const BATTINAI2019_BattingAI_GridShotModifier invalid{
        "invalid", GridShotModifier::Ground, BattingShotRisk::HIGH, {}};
    const auto* innings = rowOr(
        _BATTINAI2019_BattingAI_GridShotModifier_InnginsList,
        [&](auto& r) { return r._IsBattingFirst == isBattingFirst_; }, "BATTINAI2019_GetGridShotModifierAndRisk");
    if (!innings) return invalid;
    const auto* c = rowOr(
        innings->_BATTINAI2019_BattingAI_GridShotModifier_Control_Result,
        [&](auto& r) { return r._GameplayControlType == control; }, "BATTINAI2019_GetGridShotModifierAndRisk control");
    if (!c) return invalid;
    // With bands 0 to 6 and 6 to 12, a rate of 6 takes the first band. A rate of 13 fits neither
    // and also gets the first band, with a warning.
    const auto* band = rowOr(
        c->_BATTINAI2019_BattingAI_GridShotModifier_RunRate_Result,
        [&](auto& r) { return r._MinRunRate <= runRate && runRate <= r._MaxRunRate; },
        "BATTINAI2019_GetGridShotModifierAndRisk run rate");
    // An empty band is caught here so that it is logged; draw() would return null without a word.
    if (!band || band->_BATTINAI2019_BattingAI_GridShotModifier_Result.empty()) {
        mq::log::error("BATTINAI2019_GetGridShotModifierAndRisk invalid Entry");
        return invalid;
    }
    const auto* d = draw(band->_BATTINAI2019_BattingAI_GridShotModifier_Result, _PP, kGridSpan, random);
    return d ? *d : invalid;
}

// The list is returned by value and is empty when a level has no rows, so a caller must test for
// that before picking from it. Any risk other than HIGH gets the low-risk list.
std::vector<int> BattingAITables::BATTINAI2019_GetShotListByFielding(FielderPresetNew preset, GridShotModifier modifier,
                                                                     BattingShotRisk risk) const {
    const auto* p = rowOr(
        _BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPresetList,
        [&](auto& r) { return r._FielderPreset == preset; }, "BATTINAI2019_GetShotListByFielding");
    if (!p) return {};
    const auto* m = rowOr(
        p->_BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList,
        [&](auto& r) { return r._GridShotModifier == modifier; }, "BATTINAI2019_GetShotListByFielding modifier");
    if (!m) return {};
    return risk == BattingShotRisk::HIGH ? m->_HighRiskShot : m->_LowRiskShot;
}

GridShotTiming BattingAITables::BattinAI2019_GetGridShotTiming(float _PP, int matrixIndex_, GridShotModifier modifier,
                                                               mq::Random& random) const {
    // The advantage is held to the grid's span: 80 is weighed as 50.
    const float pp = std::clamp(_PP, -kGridSpan, kGridSpan);
    const auto* a = rowOr(
        _BattingAI2019_Timing_Matrix_ShotAggession_ContainerList,
        [&](auto& r) { return r._GridShotModifier == modifier; }, "BattinAI2019_GetGridShotTiming");
    if (!a) return GridShotTiming::MISS;
    const auto* m = rowOr(
        a->BattingAI2019_Timing_Matrix_Container_List, [&](auto& r) { return r._MatrixIndex == matrixIndex_; },
        "BattinAI2019_GetGridShotTiming matrix");
    if (!m) return GridShotTiming::MISS;
    const auto* d = draw(m->_BattingAI2019_Timing_ContainerList, pp, kGridSpan, random);
    return d ? d->_BatsmanGridShotTiming : GridShotTiming::MISS;
}

int BattingAITables::BattinAI2019_GetMatrixIndex(SpinMeterResult SpeedMeter_, SpinMeterResult SpinMeter_,
                                                 ChallengeDifficulty difficulty) const {
    return matrixIndex(_BattingAI2019_Spin_Meter_Matrix_Difficulty_Container_List, SpeedMeter_, SpinMeter_, difficulty);
}

ShotSelectionResult BattingAITables::GetBattingAI_ShotSelectionResult(BattingShotRisk risk,
                                                                      ChallengeDifficulty _DifficultyType, float _PP,
                                                                      mq::Random& random) const {
    // Risk first, then difficulty. The difficulties differ only by the shift loadGrid applied to
    // their weights; the roll itself is the same.
    const auto* r = rowOr(
        _BattingAI2019_ShotSelectionResult_ShotRisk_List, [&](auto& x) { return x._BattingShotRisk == risk; },
        "GetBattingAI_ShotSelectionResult");
    if (!r) return ShotSelectionResult::OK;
    const auto* d = rowOr(
        r->_BattingAI2019_ShotSelectionResult_ChallengeDifficultyList,
        [&](auto& x) { return x._DifficultyType == _DifficultyType; }, "GetBattingAI_ShotSelectionResult difficulty");
    if (!d) return ShotSelectionResult::OK;
    const auto* s = draw(d->_BattingAI2019_ShotSelectionResult_ShotSelctionList, _PP, kGridSpan, random);
    return s ? s->_ShotSelectionResult : ShotSelectionResult::OK;
}

namespace {

/// Reads a weighted list into rows of type Row, whose value field is set by `set`.
template <class Row, class E, class Set>
std::vector<Row> weighted(ContentFile& content, const ai_tuning::Rows& rows, std::string_view key, Set set) {
    std::vector<Row> out;
    float sums[3] = {0, 0, 0};
    for (const auto& r : rows) {
        // A row with an unknown name or the wrong number of weights is reported and left out,
        // while the rest still load. The size test must come before w is indexed below.
        const auto value = mq::enumFromName<E>(r.v);
        content.check(value.has_value(), r.v, "not a value of this table");
        content.check(r.w.size() == 3, r.v, "weights are [top, zero, bottom]");
        if (!value || r.w.size() != 3) continue;
        Row row;
        row.name = r.v;
        row.prob = {r.w[0], r.w[1], r.w[2]};
        set(row, *value, r);
        for (int i = 0; i < 3; ++i) sums[i] += r.w[static_cast<std::size_t>(i)];
        out.push_back(std::move(row));
    }
    // Only accepted rows are summed, so a dropped row with weight usually shows up here as well,
    // and an empty list fails with sums of 0. The tolerance absorbs float rounding in columns such
    // as 33.3, 33.3, 33.4.
    for (float s : sums) content.check(std::abs(s - 100) < 0.01f, key, "each weight column sums to 100");
    return out;
}

// The short form for rows with a single value: the member pointer gives the compiler both the row
// type and the enum. A row needing more than that, like the grid modifiers with their risk, uses
// the general form with a setter.
template <class Row, class E>
std::vector<Row> weighted(ContentFile& content, const ai_tuning::Rows& rows, std::string_view key, E Row::*field) {
    return weighted<Row, E>(content, rows, key, [field](Row& row, E v, const ai_tuning::Row&) { row.*field = v; });
}

void loadGrid(BattingAITables& t, ContentFile& content, const ai_tuning::Parameters& p) {
    const auto& g = p.grid;
    // The file has no split by control type, so the same outputs are written under each of them;
    // the level exists for the lookup.
    for (auto control : mq::enumValues<Constants::GameplayControlType>()) {
        BATTINAI2019_BattingAI_BowlngDeliveryResult_Control c{std::string(mq::enumName(control)), control, {}};
        for (auto result : mq::enumValues<BowlngDeliveryResult>()) {
            auto it = g.shotOutput.find(std::string(mq::enumName(result)));
            content.check(it != g.shotOutput.end(), "shotOutput", "every delivery result needs its outputs");
            // A missing result is skipped after the report. Asking for it later would take the
            // first listed result through rowOr.
            if (it == g.shotOutput.end()) continue;
            c._BATTINAI2019_BattingAI_BowlngDeliveryResult.push_back(
                {it->first, result,
                 weighted(content, it->second, "shotOutput",
                          &BATTINAI2019_BattingAI_BattingShotOutput::_BattingAI_BattingShotOutput)});
        }
        t._BATTINAI2019_BattingAI_BowlngDeliveryResult_ControlList.push_back(std::move(c));
    }

    // Both innings read the first innings' rows.
    for (bool first : {true, false}) {
        BATTINAI2019_BattingAI_GridShotModifier_Inngins innings{first ? "first" : "second", first, {}};
        for (auto control : mq::enumValues<Constants::GameplayControlType>()) {
            BATTINAI2019_BattingAI_GridShotModifier_Control c{std::string(mq::enumName(control)), control, {}};
            for (const auto& band : g.modifier.first) {
                BATTINAI2019_BattingAI_GridShotModifier_RunRate rate{"band", band.min, band.max, {}};
                rate._BATTINAI2019_BattingAI_GridShotModifier_Result =
                    weighted<BATTINAI2019_BattingAI_GridShotModifier, GridShotModifier>(
                        content, band.rows, "modifier", [&](auto& row, GridShotModifier m, const ai_tuning::Row& r) {
                            row._GridShotModifier = m;
                            // A risk that can't be read is reported, and the row is kept as HIGH.
                            const auto risk = mq::enumFromName<BattingShotRisk>(r.risk);
                            content.check(risk.has_value(), r.v, "risk is HIGH or LOW");
                            row._BattingShotRisk = risk.value_or(BattingShotRisk::HIGH);
                        });
                c._BATTINAI2019_BattingAI_GridShotModifier_RunRate_Result.push_back(std::move(rate));
            }
            innings._BATTINAI2019_BattingAI_GridShotModifier_Control_Result.push_back(std::move(c));
        }
        t._BATTINAI2019_BattingAI_GridShotModifier_InnginsList.push_back(std::move(innings));
    }
    // An innings can have a run rate of 0, which must fall into a band by itself and not through
    // the logged fallback.
    content.check(!g.modifier.first.empty() && g.modifier.first.front().min <= 0, "modifier",
                  "the run-rate bands start at 0");

    const auto& shots = ShotDataContainer::shared();
    // All field presets receive the same shot lists, so the preset doesn't yet change which shots
    // are offered.
    for (auto preset : mq::enumValues<FielderPresetNew>()) {
        BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPreset row{std::string(mq::enumName(preset)), preset, {}};
        for (auto modifier : mq::enumValues<GridShotModifier>()) {
            auto it = g.shotLists.find(std::string(mq::enumName(modifier)));
            content.check(it != g.shotLists.end(), "shotLists", "every modifier needs its shot lists");
            if (it == g.shotLists.end()) continue;
            // Each id is checked against the shot data at load time, so that a list naming an
            // unknown shot is reported here and not discovered during a match.
            for (int id : it->second.high)
                content.check(shots.GetShotDataHolder(static_cast<BattingShotType>(id)), "shotLists",
                              "a shot id without its shot data");
            for (int id : it->second.low)
                content.check(shots.GetShotDataHolder(static_cast<BattingShotType>(id)), "shotLists",
                              "a shot id without its shot data");
            row._BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList.push_back(
                {it->first, modifier, it->second.high, it->second.low});
        }
        t._BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPresetList.push_back(std::move(row));
    }

    for (auto modifier : mq::enumValues<GridShotModifier>()) {
        // Unorthodox shots are timed like lofted ones.
        auto it = g.timing.find(
            std::string(mq::enumName(modifier == GridShotModifier::Unorthodox ? GridShotModifier::Loft : modifier)));
        content.check(it != g.timing.end() && it->second.size() == kMatrixCount, "timing",
                      "three timing matrices for each modifier");
        if (it == g.timing.end()) continue;
        // The row keeps its own modifier even when its weights were borrowed from Loft, so a
        // lookup for Unorthodox finds an exact match.
        BattingAI2019_Timing_Matrix_ShotAggession_Container row{std::string(mq::enumName(modifier)), modifier, {}};
        for (std::size_t m = 0; m < it->second.size(); ++m)
            row.BattingAI2019_Timing_Matrix_Container_List.push_back(
                {"matrix", static_cast<int>(m) + 1,
                 weighted(content, it->second[m], "timing", &BattingAI2019_Timing_Container::_BatsmanGridShotTiming)});
        t._BattingAI2019_Timing_Matrix_ShotAggession_ContainerList.push_back(std::move(row));
    }

    for (auto risk : mq::enumValues<BattingShotRisk>()) {
        auto it = g.selection.find(std::string(mq::enumName(risk)));
        content.check(it != g.selection.end(), "selection", "every risk needs its selection grades");
        if (it == g.selection.end()) continue;
        BattingAI2019_ShotSelectionResult_ShotRisk row{it->first, risk, {}};
        // Converted once for each risk, so a fault in the rows is reported once and not again for
        // each difficulty.
        const auto base = weighted(content, it->second, "selection",
                                   &BattingAI2019_ShotSelectionResult_ShotSelction::_ShotSelectionResult);
        for (auto difficulty : mq::enumValues<ChallengeDifficulty>()) {
            // A harder match moves the shift from the best grade (first row) to the worst (last).
            auto s = g.selectionShift.find(std::string(mq::enumName(difficulty)));
            // A difficulty without an entry gets no shift and keeps the base weights.
            const float shift = s == g.selectionShift.end() ? 0.f : s->second;
            auto rows = base;
            if (rows.size() >= 2)
                for (int c = 0; c < 3; ++c) {
                    // Gives a reference to one weight column by number, so the same shift can be
                    // applied to top, zero and bottom in turn.
                    auto col = [c](DifferenceWeights& w) -> float& {
                        return c == 0 ? w.top : c == 1 ? w.zero : w.bottom;
                    };
                    // The cap keeps the best grade from going below 0. With a shift of 15, a best
                    // grade at 10 and a worst at 20, only 10 moves: they end at 0 and 30, and the
                    // column still sums to 100.
                    const float moved = std::min(shift, col(rows.front().prob));
                    col(rows.front().prob) -= moved;
                    col(rows.back().prob) += moved;
                }
            row._BattingAI2019_ShotSelectionResult_ChallengeDifficultyList.push_back(
                {std::string(mq::enumName(difficulty)), difficulty, std::move(rows)});
        }
        t._BattingAI2019_ShotSelectionResult_ShotRisk_List.push_back(std::move(row));
    }
}

void loadMeterMatrix(BattingAITables& t, ContentFile& content, const ai_tuning::Parameters& p) {
    auto easy = p.meterMatrix.find("Easy");
    // Nine cells are three speed results times three spin results. Only the "Easy" matrix is read
    // from the file; the other difficulties are built from it.
    content.check(easy != p.meterMatrix.end() && easy->second.size() == 9, "meterMatrix",
                  "the easy matrix has a cell for each pair of dial results");
    if (easy == p.meterMatrix.end()) return;
    for (auto difficulty : mq::enumValues<ChallengeDifficulty>()) {
        BattingAI_Spin_Meter_Matrix_Difficulty_Container d{std::string(mq::enumName(difficulty)), difficulty, {}};
        for (const auto& cell : easy->second) {
            const auto speed = mq::enumFromName<SpinMeterResult>(cell.speed);
            const auto spin = mq::enumFromName<SpinMeterResult>(cell.spin);
            content.check(speed && spin, "meterMatrix", "dial results are RED, NEUTRAL or GREEN");
            content.check(cell.m >= 1 && cell.m <= kMatrixCount, "meterMatrix", "matrices are 1..3");
            if (!speed || !spin) continue;
            // The hard computer batsman reads the bowler's dials one matrix less kindly.
            const int m = difficulty == ChallengeDifficulty::Hard ? std::max(1, cell.m - 1) : cell.m;
            // On Hard a file value of 3 is stored as 2, and both 2 and 1 as 1; elsewhere the file
            // value stands.
            d._BattingAI_Spin_Meter_Matrix_Container_list.push_back({cell.speed + cell.spin, *speed, *spin, m});
        }
        // Classic and grid batting get the same cells. The copy must come first, because the next
        // line moves d away.
        t._BattingAI_Spin_Meter_Matrix_Difficulty_Container_List.push_back(d);
        t._BattingAI2019_Spin_Meter_Matrix_Difficulty_Container_List.push_back(std::move(d));
    }
}

void loadClassic(BattingAITables& t, ContentFile& content, const ai_tuning::Parameters& p) {
    const auto& c = p.classic;
    // Both flags false marks the plain row, which GetBattingShotPlaydecide picks when the ball is
    // neither on the wicket nor wide. The bowled row goes in first, so it is also the fallback if
    // the plain one is absent.
    for (auto [key, bowled, wide] :
         {std::tuple{"bowled", true, false}, {"wide", false, true}, {"plain", false, false}}) {
        auto it = c.playDecider.find(key);
        content.check(it != c.playDecider.end(), "playDecider", "bowled, wide and plain rows");
        if (it == c.playDecider.end()) continue;
        t._BattingAI_ShotPlayDecider_Container_List.push_back(
            {key, bowled, wide,
             weighted(content, it->second, "playDecider",
                      &BattingAI_ShotPlayDecider_Bowled_Container::_BatsmanShotDecider)});
    }
    // File order is kept, which makes the file's first aggression row the default for a situation
    // that no row covers.
    for (const auto& a : c.aggression)
        t._BattingAI_ShotAggresssion_Container_List.push_back(
            {a.chasing ? "chasing" : "setting", a.min, a.max, a.chasing, a.overs,
             weighted(content, a.rows, "aggression", &BattingAI_ShotAggresssion_Prob::_ShotAgression)});
    t._BattingAI_ShotSelection_Container_List =
        weighted(content, c.selection, "selection", &BattingAI_ShotSelection_Container::_ShotSelectionResult);
    content.check(c.anglesRightHand.size() == 5, "anglesRightHand", "a row for each pitch column 1..5");
    for (auto hand : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND}) {
        BattingAI_VaildAngle row{std::string(mq::enumName(hand)), hand, {}};
        for (const auto& a : c.anglesRightHand) {
            // A left-hander's column k is the right-hander's column 6 - k, his angles mirrored.
            const bool left = hand == PlayerHandType::LEFT_HAND;
            // Mirroring turns angle a into 180 - a; 540 is used so that the result stays positive
            // before the modulo. The ends swap: 30 to 80 becomes 100 to 150. A range across 180,
            // such as 150 to 200, becomes 340 to 30, so lo can be larger than hi.
            const float lo = left ? std::fmod(540.f - a.max, 360.f) : a.min;
            const float hi = left ? std::fmod(540.f - a.min, 360.f) : a.max;
            // The right-hander's column 4 is stored as the left-hander's column 2, and the middle
            // column 3 stays where it is. The rows therefore run from 5 down to 1 when the file
            // lists 1 to 5, which is harmless to a lookup by value.
            row._BattingAI_VaildAngle_OnXGrid.push_back({"x", left ? 6 - a.x : a.x, lo, hi});
        }
        t._BattingAI_VaildAngle_List.push_back(std::move(row));
    }
    for (auto aggression : mq::enumValues<ShotAgression>()) {
        auto it = c.timing.find(std::string(mq::enumName(aggression)));
        content.check(it != c.timing.end() && it->second.size() == kMatrixCount, "timing",
                      "three classic timing matrices for each aggression");
        // An aggression missing from the file is left out after the report, and BattinAI_GetTiming
        // would then use the first one present.
        if (it == c.timing.end()) continue;
        BattingAI_Timing_Matrix_ShotAggession_Container row{it->first, aggression, {}};
        for (std::size_t m = 0; m < it->second.size(); ++m)
            row.BattingAI_Timing_Matrix_Container_List.push_back(
                {"matrix", static_cast<int>(m) + 1,
                 weighted(content, it->second[m], "timing", &BattingAI_Timing_Container::_BatsmanShotTiming)});
        t._BattingAI_Timing_Matrix_ShotAggession_Container_List.push_back(std::move(row));
    }
}

} // namespace

// The parsed records live only during this call, since the loaders copy what they need into t.
// finish() comes after all three loaders, so that it covers the checks of each.
BattingAITables BattingAITables::load(const std::filesystem::path& file) {
    ContentFile content(file);
    ai_tuning::Parameters p;
    content.read(p);
    BattingAITables t;
    loadGrid(t, content, p);
    loadMeterMatrix(t, content, p);
    loadClassic(t, content, p);
    content.finish();
    return t;
}

const BattingAITables& BattingAITables::shared() {
    // Loaded on the first call and kept until the program ends, so edits to the file need a
    // restart. The language guarantees that simultaneous first calls load it only once.
    static const BattingAITables tables = load(mq::Assets::shared().root() / "tables" / "batting" / "batting_ai.json");
    return tables;
}

} // namespace match
