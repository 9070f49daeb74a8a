/*
 * Turns one hand-written JSON table of bowling figures into the lookup tables the match reads, and
 * answers questions from them. Loading reads the file into plain records, checks them, then
 * spreads each style's few figures over bowler types, batsman's hands and delivery sides. The
 * query methods find a row by its keys, and where the computer has to choose, they draw among
 * weighted rows with a random source passed in by the caller. A missing row mostly leads to a
 * default or to the first row, not to a failure. One shared copy is loaded on first use.
 */
#include "match/bowling/bowler_data_scriptable.h"

#include "foundation/constants.h"
#include "match/presentation/stadium/content_file.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <map>

namespace match::tuning {

/// A weight that moves from the first figure (rating 0) to the second (rating 1000).
using Weight = std::vector<int>;

// A weighted span of whole numbers, for swing or for speed. The range is [from, below]: the second
// number is not drawn itself, so [2, 6] gives 2, 3, 4 or 5.
struct RangeWeight {
    std::vector<int> range;
    Weight weight;
    MQ_RECORD(RangeWeight, range, weight)
};

// One bowling style, shared by all the bowler types it names. turn is a single angle used both
// ways, so 4 becomes the range -4 to 4. lengths is keyed by the names of BowlingLengthType, and
// columns holds one weight for each pitch column, written for a right-handed batsman.
struct Style {
    std::string name;
    std::vector<std::string> types;
    std::vector<float> speed;
    float turn = 0;
    std::vector<float> bounce;
    float dip = 0.52f;
    std::map<std::string, Weight> lengths;
    std::vector<Weight> columns;
    std::vector<RangeWeight> swing, speeds;
    MQ_RECORD(Style, name, types, speed, turn, bounce, dip, lengths, columns, swing, speeds)
};

struct Pitch {
    std::string pitch;
    float bounceScale = 1;
    MQ_RECORD(Pitch, pitch, bounceScale)
};

// The figures for one match length, looked up by its number of overs. A powerPlayBalls of 0 means
// no power play, and noBall is the percent chance at rating 0 and at rating 1000.
struct MatchLength {
    int overs = 0, powerPlayBalls = 0, projectedRuns = 100;
    std::vector<float> noBall;
    MQ_RECORD(MatchLength, overs, powerPlayBalls, projectedRuns, noBall)
};

// Speed and delay for a span of team ratings with both ends included. Where spans overlap, the
// later row is the one used.
struct Fielders {
    std::vector<int> teamRating;
    float decisionDelay = 0, speed = 5;
    MQ_RECORD(Fielders, teamRating, decisionDelay, speed)
};

struct FieldByRunRate {
    std::vector<float> runRate;
    std::string field;
    MQ_RECORD(FieldByRunRate, runRate, field)
};

/// Percent chances: the umpire right and wrong; a review asked for and not, of a right
/// and of a wrong decision.
struct Reviews {
    std::vector<float> umpire, ofRightDecision, ofWrongDecision;
    MQ_RECORD(Reviews, umpire, ofRightDecision, ofWrongDecision)
};

/// The preset family each fielding type draws from, for grid batting and for classic.
struct FieldPresets {
    // The values are family names without a number; presetNamed adds the number that belongs to
    // the column.
    std::map<std::string, std::string> grid, classic;
    MQ_RECORD(FieldPresets, grid, classic)
};

// The whole file as read. Pairs are plain vectors here, so their length is not guaranteed by the
// type, and load has to check it before it takes an element.
struct Parameters {
    std::vector<float> gameSpeed, shownSpeed, lengthBlend;
    float bowlingMeterDuration = 2, meterDelayDuration = 0, minGreenBar = 15, columnWidth = 0.528f;
    std::map<std::string, float> greenBars;
    std::vector<Pitch> pitches;
    std::vector<Style> styles;
    std::vector<MatchLength> matchLengths;
    std::vector<Fielders> fielders;
    std::vector<FieldByRunRate> fieldByRunRate;
    Reviews reviews;
    FieldPresets fieldPresets;
    MQ_RECORD(Parameters, gameSpeed, shownSpeed, lengthBlend, bowlingMeterDuration, meterDelayDuration, minGreenBar,
              columnWidth, greenBars, pitches, styles, matchLengths, fielders, fieldByRunRate, reviews, fieldPresets)
};

} // namespace match::tuning

MQ_RECORD_IMPL(match::tuning::Parameters)

namespace match {

namespace {

// For a bowler type that no dip row lists; the same figure as a style's own default.
constexpr float kDefaultBounceDip = 0.52f;
// Columns are numbered from 1 to this in the tables, while a style's weights are indexed from 0.
constexpr int kColumns = 5;

template <class Row, class Key>
const Row* firstWith(const std::vector<Row>& rows, Key Row::*key, Key value) {
    // Takes the key as a pointer to member, so one search serves tables keyed by different fields.
    // The result points into the table, so it is good only while the table is unchanged; null
    // means no such row.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*key == value; });
    return it == rows.end() ? nullptr : &*it;
}

template <class Row>
const Row* firstListing(const std::vector<Row>& rows, BowlerType type) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
        return std::find(r._BowlerTypeList.begin(), r._BowlerTypeList.end(), type) != r._BowlerTypeList.end();
    });
    return it == rows.end() ? nullptr : &*it;
}

/// Walks type, hand and side of one of the computer's three keyed tables down to its
/// rows; when a level is missing, logs and falls back to the table's first row set.
template <class TypeRow, class HandRow, class SideRow, class Rows>
const Rows* keyedRows(const char* table, const std::vector<TypeRow>& types, std::vector<HandRow> TypeRow::*hands,
                      std::vector<SideRow> HandRow::*sides, Rows SideRow::*rows, BowlerType type, PlayerHandType hand,
                      BowlingDeliverySide side) {
    // A miss at any of the three levels drops to the error below, so a type that is present but
    // lacks the hand also gets the first type's rows, not its own. The result is null only when
    // that first path is itself broken, and the row set found may still be empty, so callers test
    // both.
    if (const TypeRow* t = firstListing(types, type))
        if (const HandRow* h = firstWith(t->*hands, &HandRow::_PlayerHandType, hand))
            if (const SideRow* s = firstWith(h->*sides, &SideRow::_BowlingDeliverySide, side)) return &(s->*rows);
    mq::log::error("{}: no rows for {}, {}, {}; taking the first", table, mq::enumName(type), mq::enumName(hand),
                   mq::enumName(side));
    if (types.empty() || (types.front().*hands).empty() || ((types.front().*hands).front().*sides).empty())
        return nullptr;
    return &(((types.front().*hands).front().*sides).front().*rows);
}

template <class Row>
int ratedDraw(const std::vector<Row>& rows, float rating, mq::Random& random) {
    std::vector<float> weights;
    weights.reserve(rows.size());
    // The weights are worked out afresh for this bowler's rating, then one whole number from 0 to
    // 99 picks the row. The rows must not be empty: the draw answers 0 even for no weights, and
    // the callers use the answer as an index.
    for (const Row& r : rows)
        weights.push_back(BowlerDataScriptable::ratedWeight(r._Min_Probabality, r._Max_Probabality, rating));
    return BowlerDataScriptable::GetCumalativeProbIndex(weights, random.range(0, 100));
}

} // namespace

const BowlingTypeMinMaxContainer*
BowlerDataScriptable::New_GetBowlerData(BowlerType bowlerType, PitchType pitchType,
                                        BowlerValueContainerParameter parameter) const {
    // Narrows by pitch, then by parameter, then by bowler type. Unlike the computer's tables there
    // is no fallback, so a miss at any level gives null and the caller has to test for it.
    const auto* pitch =
        firstWith(_PitchConditionTypeContainer_List, &PitchConditionTypeContainer::_PitchType, pitchType);
    if (!pitch) return nullptr;
    const auto* holder = firstWith(pitch->_BowlingTypeParameterHoler_List,
                                   &BowlingTypeParameterHoler::_BowlerValueContainerParameterType, parameter);
    if (!holder) return nullptr;
    return firstWith(holder->_BowlingTypeMinMaxContainer_List, &BowlingTypeMinMaxContainer::_BowlerType, bowlerType);
}

const BowlerValueContainer* BowlerDataScriptable::GetBowlerData(BowlerType bowlerType) const {
    for (const auto& row : _BowlerValueContainerList)
        if (row._BowlerType == bowlerType) return &row;
    return nullptr;
}

float BowlerDataScriptable::GetFinalBounceDip(BowlerType bowlerType) const {
    float dip = kDefaultBounceDip;
    // The loop runs to the end, so if two rows list the type, the later dip is used.
    for (const auto& row : _BounceDipTypeContainer_List)
        if (std::find(row._BowlerTypeList.begin(), row._BowlerTypeList.end(), bowlerType) != row._BowlerTypeList.end())
            dip = row._BounceDipVal_;
    return dip;
}

float BowlerDataScriptable::GetRealWorldSpeed(float gamespeed_) const {
    // Keeps the share of the way between the two limits: with game speeds of 20 to 40 shown as 80
    // to 160, a game speed of 30 is half way and shows as 120.
    return mq::lerp(_MinRealWorldBowlSpeed, _MaxRealWorldBowlSpeed,
                    mq::inverseLerp(_MinGameBowlSpeed, _MaxGameBowlSpeed, gamespeed_));
}

std::optional<float> BowlerDataScriptable::GetGreenPerc(ChallengeDifficulty diff) const {
    const auto* row =
        firstWith(_DifficultyGreenBarContainerList, &DifficultyGreenBarContainer::_ChallengeDifficulty, diff);
    if (!row) return std::nullopt;
    return row->_GreenPerc;
}

float BowlerDataScriptable::GetAdjustedGreenBarValue(int attribute, float maxGreenBar_) const {
    // The attribute counts as a percentage of the way from the smallest bar to the largest. With
    // 15 and 40, an attribute of 60 gives 15 + 60 * 25 / 100 = 30. A maximum below the minimum is
    // raised to it, so the bar never shrinks as the attribute grows.
    return _MinGreenBar + static_cast<float>(attribute) * (std::max(maxGreenBar_, _MinGreenBar) - _MinGreenBar) / 100.f;
}

int BowlerDataScriptable::GetCumalativeProbIndex(const std::vector<float>& weights, int r) {
    float sum = 0;
    // Each weight owns the numbers from the running sum before it up to its own sum. With 30, 50
    // and 20, a draw of 75 is not below 30 but is below 80, so the index is 1. A draw that reaches
    // the total, or an empty list, gives 0, so weights short of 100 favour the first row.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (static_cast<float>(r) < sum) return static_cast<int>(i);
    }
    return 0;
}

BowlingLengthType BowlerDataScriptable::New_GetBowlingLength(BowlerType bowlerType, BowlingDeliverySide side,
                                                             PlayerHandType hand, float bowlingVal,
                                                             mq::Random& random) const {
    const auto* rows = keyedRows("New_GetBowlingLength", _BowlingAI_PitchMarker_BowlerType_List,
                                 &BowlingAI_PitchMarker_BowlerType::_BowlingAI_PitchMarkerBatsmanHand_List,
                                 &BowlingAI_PitchMarkerBatsmanHand::_BowlingAI_PitchMarker_BowlingSide_List,
                                 &BowlingAI_PitchMarker_BowlingSide::_BowlingAI_PitchMarker_LengthProbality_List,
                                 bowlerType, hand, side);
    if (!rows || rows->empty()) return BowlingLengthType::GOOD;
    return (*rows)[ratedDraw(*rows, bowlingVal, random)]._BowlingLengthType;
}

int BowlerDataScriptable::New_GetXGridIndex(BowlerType bowlerType, BowlingDeliverySide side, PlayerHandType hand,
                                            float bowlingVal, mq::Random& random) const {
    const auto* rows =
        keyedRows("New_GetXGridIndex", _BowlingAI_Pitch_X_BowlerType_List,
                  &BowlingAI_Pitch_X_BowlerType::_BowlingAI_Pitch_X_BatsmanHand_List,
                  &BowlingAI_Pitch_X_BatsmanHand::_BowlingAI_Pitch_X_BowlingSide_List,
                  &BowlingAI_Pitch_X_BowlingSide::_BowlingAI_Pitch_XGRidProbality_List, bowlerType, hand, side);
    // Column 3 is the middle one of five.
    if (!rows || rows->empty()) return 3;
    return (*rows)[ratedDraw(*rows, bowlingVal, random)]._XGridIndex;
}

float BowlerDataScriptable::New_GetBowlingSpinVal(BowlerType bowlerType, BowlingDeliverySide side, PlayerHandType hand,
                                                  float bowlingVal, mq::Random& random) const {
    const auto* rows = keyedRows("New_GetBowlingSpinVal", _BowlingAI_SwingSpin_BowlerType_List,
                                 &BowlingAI_SwingSpin_BowlerType::_BowlingAI_SwingSpin_BatsmanHand_List,
                                 &BowlingAI_SwingSpin_BatsmanHand::_BowlingAI_SwingSpin_BowlingSide_List,
                                 &BowlingAI_SwingSpin_BowlingSide::_BowlingAI_SwingSpin_SwingSpinProbality_List,
                                 bowlerType, hand, side);
    if (!rows || rows->empty()) return 0;
    // Two draws: the first picks a row by its weight, the second a whole number within that row's
    // range. With no rows the value is 0, so the ball neither swings nor turns by it.
    const auto& row = (*rows)[ratedDraw(*rows, bowlingVal, random)];
    return static_cast<float>(random.range(row._Min_SpinSwing_Val, row._Max_SpinSwing_Val));
}

float BowlerDataScriptable::New_GetFinalSpeed(BowlerType bowlerType, float bowligVal_, mq::Random& random) const {
    const auto* type = firstWith(_BowlingAI_Speed_BowlerTypeContainer_List,
                                 &BowlingAI_Speed_BowlerTypeContainer::_BowlerType, bowlerType);
    if (!type) {
        mq::log::error("New_GetFinalSpeed: no rows for {}; taking the first", mq::enumName(bowlerType));
        // A type without rows borrows the first type's. The fixed 50 is used only when there is
        // nothing to borrow, or when the type found has an empty list.
        if (_BowlingAI_Speed_BowlerTypeContainer_List.empty()) return 50;
        type = &_BowlingAI_Speed_BowlerTypeContainer_List.front();
    }
    const auto& rows = type->_BowlingAI_Speed_SpeedProbality_list;
    if (rows.empty()) return 50;
    const auto& row = rows[ratedDraw(rows, bowligVal_, random)];
    return static_cast<float>(random.range(row._MinSpeed, row._MaxSpeed));
}

bool BowlerDataScriptable::IsAI_NoBALL(float bowlingVal, int overId_, mq::Random& random) const {
    const auto* row = firstWith(_AI_NO_BALL_Container_List, &AI_NO_BALL_Container::_Over_Id, overId_);
    if (!row) return false;
    // The chance moves in a straight line with the rating: 10 at rating 0 and 2 at rating 1000
    // give 10 - 250 * 8 / 1000 = 8 at rating 250. A match length without a row has no such
    // no-balls.
    float p =
        row->_AI_NO_BALL_Zero_Prob + bowlingVal * (row->_AI_NO_BALL_1000_Prob - row->_AI_NO_BALL_Zero_Prob) / 1000.f;
    return p >= static_cast<float>(random.range(0, 100));
}

bool BowlerDataScriptable::IsPowerPlayOn(int OverId_, int currentBall_) const {
    // Power plays belong to exhibition matches only. With a row of 12 the answer is true for
    // currentBall_ up to 11 and false from 12 on; a row of 0 is passed over.
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH) return false;
    for (const auto& row : _PowerPlayContainerLsit)
        if (row._OverId == OverId_ && row._PowerPlayBall != 0) return currentBall_ < row._PowerPlayBall;
    return false;
}

int BowlerDataScriptable::GetProjectedRun(int Overid_) const {
    const auto* row = firstWith(_ProjectedRunrateContainerList, &ProjectedRunrateContainer::_OverID, Overid_);
    return row ? row->_ProjectedRun : 100;
}

float BowlerDataScriptable::GetDecsionDelay(int trPoint_) const {
    float delay = 0;
    // Both ends count and the search goes on after a hit, so with rows 0 to 500 and 500 to 800 a
    // rating of 500 takes the second. A rating outside every row has no delay. GetFielderSpeed
    // follows the same rule, with 5 as its default.
    for (const auto& r : _FIELDER_AI_SPEEDANDDECISION_TR_CONTAINERList)
        if (r._MinTR <= trPoint_ && trPoint_ <= r._MaxTR) delay = r._DecisionDelay;
    return delay;
}

float BowlerDataScriptable::GetFielderSpeed(int trPoint_) const {
    float speed = 5;
    for (const auto& r : _FIELDER_AI_SPEEDANDDECISION_TR_CONTAINERList)
        if (r._MinTR <= trPoint_ && trPoint_ <= r._MaxTR) speed = r._FieldingSpeed;
    return speed;
}

FieldingType BowlerDataScriptable::GetFieldingAggressionType(float RunRate_) const {
    // Here the first hit is used, so a run rate on the border of two rows belongs to the earlier
    // one. Rates are fractions, so leave no gaps: rows 0 to 5 and 6 to 9 do not cover 5.5, which
    // would be logged and play Defensive.
    for (const auto& r : _FieldingAggressionTypeConinerList)
        if (r._MinRunRate <= RunRate_ && RunRate_ <= r._MaxRunRate) return r._FieldingType;
    mq::log::error("GetFieldingAggressionType Not Found Returning Default Value");
    return FieldingType::Defensive;
}

bool BowlerDataScriptable::GetDRS_Umpire_Decision(mq::Random& random) const {
    std::vector<float> weights{_DRS_UmpireAI_Container._DRS_RIght_Prob, _DRS_UmpireAI_Container._DRS_Wrong_Prob};
    // Index 0 is the right decision and 1 the wrong one, so true means that the umpire gets it
    // right.
    return GetCumalativeProbIndex(weights, random.range(0, 100)) != 1;
}

bool BowlerDataScriptable::GetDRS_BattingAI_Decision(bool isrightDesion_, mq::Random& random) const {
    std::vector<float> weights;
    // The chance of asking for a review goes in first and that of not asking second, which is why
    // index 0 means a review. Only the row for this kind of decision is used; with no row for it
    // the draw answers 0, which is a review.
    for (const auto& r : _DRS_BattingAI_Container_Lsit)
        if (r._IsRightDecision == isrightDesion_) weights.push_back(r._DRS_Prob), weights.push_back(r._No_DRS_Prob);
    return GetCumalativeProbIndex(weights, random.range(0, 100)) == 0;
}

namespace {

template <class Preset, class Field>
std::vector<Preset> presetsFor(const std::vector<FielderTypePreset>& table, Field FielderGrid::*field, int column,
                               FieldingType type, BowlingLengthType length) {
    // Collects one preset for each grid entry that lists both the column and the length, so a
    // preset in two such entries is twice as likely to be drawn. The field argument chooses
    // whether the grid or the classic preset is taken from the entry.
    std::vector<Preset> found;
    for (const auto& row : table)
        if (row._FieldingType == type)
            for (const auto& grid : row._FielderGridList)
                if (std::find(grid._GridList.begin(), grid._GridList.end(), column) != grid._GridList.end() &&
                    std::find(grid._BowlingLengthTypeLis.begin(), grid._BowlingLengthTypeLis.end(), length) !=
                        grid._BowlingLengthTypeLis.end())
                    found.push_back(grid.*field);
    return found;
}

} // namespace

FielderPresetNew BowlerDataScriptable::GetFielderPresetNew(int xIndex_, FieldingType fieldingType_,
                                                           BowlerType /*bowlerType*/,
                                                           BowlingLengthType bowlinglengthType_,
                                                           mq::Random& random) const {
    auto found = presetsFor<FielderPresetNew>(_New_FielderTypePresetList, &FielderGrid::_FielderPresetNew, xIndex_,
                                              fieldingType_, bowlinglengthType_);
    if (found.empty()) {
        mq::log::error("No Preset Found Pleasr Check Input");
        return FielderPresetNew::Attack_01;
    }
    // The upper end of the range is not drawn, so the index stays inside the list, and the test
    // above keeps the range from being empty. The tables built by load give one entry for each
    // column and length, so the draw there has a single outcome.
    return found[static_cast<std::size_t>(random.range(0, static_cast<int>(found.size())))];
}

FielderPreset BowlerDataScriptable::GetFielderPreset(int xIndex_, FieldingType fieldingType_, BowlerType /*bowlerType*/,
                                                     BowlingLengthType bowlinglengthType_, mq::Random& random) const {
    auto found = presetsFor<FielderPreset>(_FielderTypePresetList, &FielderGrid::_FielderPreset, xIndex_, fieldingType_,
                                           bowlinglengthType_);
    if (found.empty()) {
        mq::log::error("No Preset Found Pleasr Check Input");
        return FielderPreset::Defensive_01;
    }
    return found[static_cast<std::size_t>(random.range(0, static_cast<int>(found.size())))];
}

namespace {

/// "Attack" and 3 give Attack_03.
template <class E>
std::optional<E> presetNamed(const std::string& family, int number) {
    // Numbers below 10 are padded to two digits to match the enum's names; 10 gives "_10". The
    // result is empty when the enum has no such name.
    return mq::enumFromName<E>(family + (number < 10 ? "_0" : "_") + std::to_string(number));
}

bool isPair(const std::vector<float>& v) { return v.size() == 2; }
bool isPair(const std::vector<int>& v) { return v.size() == 2; }

void checkWeights(ContentFile& content, const std::string& key, const std::vector<tuning::Weight>& weights) {
    // Rows past a running sum of 100 are never drawn, so each end must add up to 100.
    int atZero = 0, atFull = 0;
    // Malformed weights are left out of the sums, since they cannot be indexed. The sums are of
    // whole numbers, so comparing with exactly 100 is sound. An empty list adds up to 0 and is
    // refused, so a style cannot leave out its swing or speed rows.
    for (const auto& w : weights) {
        content.check(isPair(w), key, "a weight is [at rating 0, at rating 1000]");
        if (isPair(w)) atZero += w[0], atFull += w[1];
    }
    content.check(atZero == 100 && atFull == 100, key, "the weights must add up to 100 at both ends");
}

std::vector<tuning::Weight> weightsOf(const std::vector<tuning::RangeWeight>& rows) {
    std::vector<tuning::Weight> w;
    for (const auto& r : rows) w.push_back(r.weight);
    return w;
}

} // namespace

// Works in two halves, split by content.finish(). The first checks the records and copies the
// simple figures; the second builds the keyed tables and takes pairs and names without testing
// them again. A new field that the second half relies on needs its check in the first.
BowlerDataScriptable BowlerDataScriptable::load(const std::filesystem::path& file, const GroundGeometry& ground) {
    ContentFile content(file);
    tuning::Parameters p;
    content.read(p);

    BowlerDataScriptable a;
    content.check(isPair(p.gameSpeed) && p.gameSpeed[0] < p.gameSpeed[1], "gameSpeed", "a rising [min, max] is needed");
    content.check(isPair(p.shownSpeed) && p.shownSpeed[0] < p.shownSpeed[1], "shownSpeed",
                  "a rising [min, max] is needed");
    content.check(isPair(p.lengthBlend), "lengthBlend", "[start, end] is needed");
    content.check(p.columnWidth > 0, "columnWidth", "a column has a width");
    // Each pair is tested again before it is indexed, because load carries on after a failed check
    // until finish.
    if (isPair(p.gameSpeed)) a._MinGameBowlSpeed = p.gameSpeed[0], a._MaxGameBowlSpeed = p.gameSpeed[1];
    if (isPair(p.shownSpeed)) a._MinRealWorldBowlSpeed = p.shownSpeed[0], a._MaxRealWorldBowlSpeed = p.shownSpeed[1];
    if (isPair(p.lengthBlend)) a.mLengthZValueStart = p.lengthBlend[0], a.mLengthZValueEnd = p.lengthBlend[1];
    a._BowlingMeterDuration = p.bowlingMeterDuration;
    a._MeterDelayDuration = p.meterDelayDuration;
    a._MinGreenBar = p.minGreenBar;
    a._X_MiddlePos = ground._X_MiddlePos;
    a._Z_StartPosFromStump = ground.pitchZones.empty() ? 0.f : ground.pitchZones.front().fromZ;
    a._X_Width = p.columnWidth;

    for (ChallengeDifficulty d : mq::enumValues<ChallengeDifficulty>()) {
        auto it = p.greenBars.find(std::string(mq::enumName(d)));
        content.check(it != p.greenBars.end(), "greenBars", "every difficulty needs a green area");
        if (it != p.greenBars.end())
            a._DifficultyGreenBarContainerList.push_back({std::string(mq::enumName(d)), d, it->second});
    }

    // Styles: which bowler types each covers, checked to cover every type exactly once.
    std::vector<std::pair<const tuning::Style*, std::vector<BowlerType>>> styles;
    // Counts how many times each bowler type is named. A type named in two styles reaches 2, and
    // one named nowhere is created with 0 when it is looked up below, so both fail the test for
    // exactly 1.
    std::map<BowlerType, int> covered;
    for (const auto& s : p.styles) {
        std::vector<BowlerType> types;
        for (const auto& name : s.types) {
            auto t = mq::enumFromName<BowlerType>(name);
            content.check(t && *t != BowlerType::COUNT, name, "not a bowler type");
            if (t && *t != BowlerType::COUNT) types.push_back(*t), ++covered[*t];
        }
        content.check(isPair(s.speed) && s.speed[0] < s.speed[1], s.name, "speed is a rising [min, max]");
        content.check(isPair(s.bounce), s.name, "bounce is [slowest, fastest]");
        content.check(s.turn >= 0, s.name, "turn is the angle each way");
        for (BowlingLengthType l : mq::enumValues<BowlingLengthType>())
            content.check(s.lengths.count(std::string(mq::enumName(l))) == 1, s.name, "every length needs a weight");
        std::vector<tuning::Weight> lengthWeights;
        // The loop above asks for every length; this one refuses names that are not lengths, so
        // together they make the keys match the enum exactly.
        for (const auto& [name, w] : s.lengths) {
            content.check(mq::enumFromName<BowlingLengthType>(name).has_value(), name, "not a length");
            lengthWeights.push_back(w);
        }
        checkWeights(content, s.name, lengthWeights);
        content.check(s.columns.size() == kColumns, s.name, "five columns are weighted");
        checkWeights(content, s.name, s.columns);
        checkWeights(content, s.name, weightsOf(s.swing));
        checkWeights(content, s.name, weightsOf(s.speeds));
        for (const auto* rows : {&s.swing, &s.speeds})
            for (const auto& r : *rows)
                content.check(isPair(r.range) && r.range[0] < r.range[1], s.name, "a range is [from, below]");
        // Keeps a pointer into p.styles, so that vector must not be changed until the tables are
        // built.
        styles.emplace_back(&s, std::move(types));
    }
    for (BowlerType t : mq::enumValues<BowlerType>())
        if (t != BowlerType::COUNT)
            content.check(covered[t] == 1, "styles", "every bowler type belongs to exactly one style");
    content.check(!p.pitches.empty(), "pitches", "every pitch needs a row");
    for (PitchType pt : mq::enumValues<PitchType>())
        content.check(std::count_if(p.pitches.begin(), p.pitches.end(),
                                    [&](const tuning::Pitch& x) { return x.pitch == mq::enumName(pt); }) == 1,
                      "pitches", "every pitch type needs exactly one row");
    for (int overs : kMatchLengths)
        content.check(std::count_if(p.matchLengths.begin(), p.matchLengths.end(),
                                    [&](const tuning::MatchLength& m) { return m.overs == overs; }) == 1,
                      "matchLengths", "2, 5, 10, 20 and 50 overs each need one row");
    for (const auto& m : p.matchLengths) content.check(isPair(m.noBall), "noBall", "[at rating 0, at rating 1000]");
    content.check(!p.fielders.empty(), "fielders", "fielders need their speed and delay");
    for (const auto& f : p.fielders)
        content.check(isPair(f.teamRating) && f.teamRating[0] <= f.teamRating[1], "teamRating", "[from, to] is needed");
    for (const auto& f : p.fieldByRunRate) {
        content.check(isPair(f.runRate) && f.runRate[0] <= f.runRate[1], "runRate", "[from, to] is needed");
        content.check(mq::enumFromName<FieldingType>(f.field).has_value(), f.field, "not a fielding type");
    }
    for (const auto* chances : {&p.reviews.umpire, &p.reviews.ofRightDecision, &p.reviews.ofWrongDecision})
        content.check(isPair(*chances) && (*chances)[0] + (*chances)[1] == 100, "reviews",
                      "each review chance is a pair adding up to 100");
    // Grid batting: a family's preset k for column k, at every length. Classic: two per
    // column, the odd one for short and good balls, the even one for full ones.
    for (FieldingType type : mq::enumValues<FieldingType>()) {
        std::string name(mq::enumName(type));
        auto grid = p.fieldPresets.grid.find(name);
        auto classic = p.fieldPresets.classic.find(name);
        content.check(grid != p.fieldPresets.grid.end() && classic != p.fieldPresets.classic.end(), "fieldPresets",
                      "every fielding type needs a preset family for both kinds of batting");
        if (grid == p.fieldPresets.grid.end() || classic == p.fieldPresets.classic.end()) continue;
        FielderTypePreset gridRow{name, type, {}}, classicRow{name, type, {}};
        // Column 3, for example, takes number 3 of the grid family, and numbers 5 and 6 of the
        // classic family for the shorter and the fuller balls. A classic family therefore needs
        // ten presets and a grid family five.
        for (int k = 1; k <= kColumns; ++k) {
            auto g = presetNamed<FielderPresetNew>(grid->second, k);
            auto shortBall = presetNamed<FielderPreset>(classic->second, 2 * k - 1);
            auto fullBall = presetNamed<FielderPreset>(classic->second, 2 * k);
            content.check(g.has_value(), grid->second, "no such grid preset family");
            content.check(shortBall && fullBall, classic->second, "no such classic preset family");
            if (!g || !shortBall || !fullBall) continue;
            // Both tables use the same entry type, though each reads only its own preset. The
            // other one is just filler: Balance_01 here, and Attack_01 in the classic entries.
            gridRow._FielderGridList.push_back(
                {grid->second, FielderPreset::Balance_01, *g, {k}, mq::enumValues<BowlingLengthType>()});
            classicRow._FielderGridList.push_back({classic->second,
                                                   *shortBall,
                                                   FielderPresetNew::Attack_01,
                                                   {k},
                                                   {BowlingLengthType::SHORT, BowlingLengthType::GOOD}});
            classicRow._FielderGridList.push_back({classic->second,
                                                   *fullBall,
                                                   FielderPresetNew::Attack_01,
                                                   {k},
                                                   {BowlingLengthType::FULL, BowlingLengthType::YORKER}});
        }
        a._New_FielderTypePresetList.push_back(std::move(gridRow));
        a._FielderTypePresetList.push_back(std::move(classicRow));
    }
    // Everything below indexes pairs directly, so it relies on finish not returning normally after
    // a failed check.
    content.finish();

    // Ranges by pitch: speed and turn are the style's own; the pitch scales the bounce.
    for (const auto& pitch : p.pitches) {
        PitchConditionTypeContainer row{pitch.pitch, *mq::enumFromName<PitchType>(pitch.pitch), {}};
        for (BowlerValueContainerParameter param : mq::enumValues<BowlerValueContainerParameter>()) {
            BowlingTypeParameterHoler holder{std::string(mq::enumName(param)), param, {}};
            for (const auto& [style, types] : styles)
                for (BowlerType t : types) {
                    // A parameter other than these three keeps the range 0 to 0. Only the bounce
                    // depends on the pitch: a style's bounce of 0.4 to 0.6 on a pitch with scale
                    // 1.5 becomes 0.6 to 0.9.
                    float lo = 0, hi = 0;
                    if (param == BowlerValueContainerParameter::SPEED) lo = style->speed[0], hi = style->speed[1];
                    if (param == BowlerValueContainerParameter::SPIN) lo = -style->turn, hi = style->turn;
                    if (param == BowlerValueContainerParameter::BOUNCE)
                        lo = style->bounce[0] * pitch.bounceScale, hi = style->bounce[1] * pitch.bounceScale;
                    holder._BowlingTypeMinMaxContainer_List.push_back({style->name, t, lo, hi});
                }
            row._BowlingTypeParameterHoler_List.push_back(std::move(holder));
        }
        a._PitchConditionTypeContainer_List.push_back(std::move(row));
    }

    // The same ranges by bowler type alone, for GetBowlerData; the bounce here is the style's own,
    // without a pitch's scale. The initialisers fill members by position, so they have to follow
    // the order in which the row type declares them.
    for (const auto& [style, types] : styles)
        for (BowlerType t : types)
            a._BowlerValueContainerList.push_back({style->name, t, style->speed[0], style->speed[1], style->bounce[0],
                                                   style->bounce[1], -style->turn, style->turn});

    // The computer's tables. A left-hander's off side is the other side of the pitch,
    // so his columns are mirrored and the turn's sign flips; both sides share the rows.
    for (const auto& [style, types] : styles) {
        // Dip, lengths, columns and swing get one row per style that lists all its types, while
        // speeds are found by a single type and so are repeated for each of them.
        a._BounceDipTypeContainer_List.push_back({style->name, types, style->dip});
        for (BowlerType t : types) {
            BowlingAI_Speed_BowlerTypeContainer speed{style->name, t, {}};
            for (const auto& r : style->speeds)
                speed._BowlingAI_Speed_SpeedProbality_list.push_back(
                    {style->name, r.range[0], r.range[1], r.weight[0], r.weight[1]});
            a._BowlingAI_Speed_BowlerTypeContainer_List.push_back(std::move(speed));
        }
        BowlingAI_PitchMarker_BowlerType lengths{style->name, types, {}};
        BowlingAI_Pitch_X_BowlerType columns{style->name, types, {}};
        BowlingAI_SwingSpin_BowlerType swing{style->name, types, {}};
        for (PlayerHandType hand : mq::enumValues<PlayerHandType>()) {
            bool left = hand == PlayerHandType::LEFT_HAND;
            BowlingAI_PitchMarkerBatsmanHand lh{style->name, hand, {}};
            BowlingAI_Pitch_X_BatsmanHand ch{style->name, hand, {}};
            BowlingAI_SwingSpin_BatsmanHand sh{style->name, hand, {}};
            for (BowlingDeliverySide side : mq::enumValues<BowlingDeliverySide>()) {
                BowlingAI_PitchMarker_BowlingSide ls{style->name, side, {}};
                for (BowlingLengthType l : mq::enumValues<BowlingLengthType>()) {
                    // The lengths are the same for both hands; only columns and swing are mirrored
                    // below.
                    const auto& w = style->lengths.at(std::string(mq::enumName(l)));
                    ls._BowlingAI_PitchMarker_LengthProbality_List.push_back({style->name, l, w[0], w[1]});
                }
                lh._BowlingAI_PitchMarker_BowlingSide_List.push_back(std::move(ls));

                BowlingAI_Pitch_X_BowlingSide cs{style->name, side, {}};
                for (int k = 1; k <= kColumns; ++k) {
                    // For a left-hander column 1 takes the weight at index 4 and column 5 the one
                    // at index 0, while column 3 keeps index 2.
                    const auto& w = style->columns[left ? kColumns - k : k - 1];
                    cs._BowlingAI_Pitch_XGRidProbality_List.push_back({style->name, k, w[0], w[1]});
                }
                ch._BowlingAI_Pitch_X_BowlingSide_List.push_back(std::move(cs));

                BowlingAI_SwingSpin_BowlingSide ss{style->name, side, {}};
                for (const auto& r : style->swing) {
                    // The lower end is drawn and the upper is not, so swapping signs alone would
                    // shift the range by one. [2, 6] stands for 2 to 5; mirrored it has to be -5
                    // to -2, which is written [-5, -1], and that is what adding 1 to both ends
                    // gives.
                    int from = left ? -r.range[1] + 1 : r.range[0], below = left ? -r.range[0] + 1 : r.range[1];
                    ss._BowlingAI_SwingSpin_SwingSpinProbality_List.push_back(
                        {style->name, from, below, r.weight[0], r.weight[1]});
                }
                sh._BowlingAI_SwingSpin_BowlingSide_List.push_back(std::move(ss));
            }
            lengths._BowlingAI_PitchMarkerBatsmanHand_List.push_back(std::move(lh));
            columns._BowlingAI_Pitch_X_BatsmanHand_List.push_back(std::move(ch));
            swing._BowlingAI_SwingSpin_BatsmanHand_List.push_back(std::move(sh));
        }
        a._BowlingAI_PitchMarker_BowlerType_List.push_back(std::move(lengths));
        a._BowlingAI_Pitch_X_BowlerType_List.push_back(std::move(columns));
        a._BowlingAI_SwingSpin_BowlerType_List.push_back(std::move(swing));
    }

    // All three tables are keyed by the match's number of overs, so the over ids given to the
    // query methods are match lengths, not the over being bowled.
    for (const auto& m : p.matchLengths) {
        std::string name = std::to_string(m.overs) + " overs";
        a._PowerPlayContainerLsit.push_back({name, m.overs, m.powerPlayBalls});
        a._AI_NO_BALL_Container_List.push_back({name, m.overs, m.noBall[0], m.noBall[1]});
        a._ProjectedRunrateContainerList.push_back({name, m.overs, m.projectedRuns});
    }
    for (const auto& f : p.fielders)
        a._FIELDER_AI_SPEEDANDDECISION_TR_CONTAINERList.push_back(
            {"fielders", f.teamRating[0], f.teamRating[1], f.decisionDelay, f.speed});
    for (const auto& f : p.fieldByRunRate)
        a._FieldingAggressionTypeConinerList.push_back(
            {f.field, f.runRate[0], f.runRate[1], *mq::enumFromName<FieldingType>(f.field)});
    a._DRS_UmpireAI_Container = {"umpire", p.reviews.umpire[0], p.reviews.umpire[1]};
    a._DRS_BattingAI_Container_Lsit = {
        {"right decision", true, p.reviews.ofRightDecision[0], p.reviews.ofRightDecision[1]},
        {"wrong decision", false, p.reviews.ofWrongDecision[0], p.reviews.ofWrongDecision[1]}};
    return a;
}

const BowlerDataScriptable& BowlerDataScriptable::shared() {
    // Loaded on the first call and kept until the program ends, so later changes to the file are
    // not picked up. If load throws, nothing is kept and the next call tries again.
    static const BowlerDataScriptable asset =
        load(mq::Assets::shared().root() / "tables" / "bowling" / "bowling.json", GroundGeometry::shared());
    return asset;
}

} // namespace match
