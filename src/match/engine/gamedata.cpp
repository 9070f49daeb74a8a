/*
 * Keeps the score of one innings: small updates after each ball, rates and projections worked out
 * on demand from the same counters, and queries on the history of results. Copies go through the
 * record's field list, so a member missing from that list is carried neither by Clone nor by the
 * stored innings. The player records must exist, as CreateScoreRecords makes them, before a
 * batsman is put on the field.
 */
#include "match/engine/gamedata.h"

#include "foundation/constants.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <cmath>
#include <type_traits>

MQ_RECORD_IMPL(Gamedata)

void Gamedata::AddRuns(int runs, bool byAI) {
    TeamRuns += runs;
    if (byAI) TeamRunsByAI += runs;
}

// BallsBowled is derived from RemainingBalls, so this call also moves the run rates and
// projections.
void Gamedata::DeductBall(bool byAI) {
    RemainingBalls -= 1;
    if (byAI) RemainingBallsByAI += 1;
}

void Gamedata::UpdateTeamWickets(bool byAI) {
    TeamWickets += 1;
    if (byAI) TeamWicketsByAI += 1;
}

void Gamedata::UpdateWideBalls(bool byAI) {
    TeamWideBalls += 1;
    if (byAI) TeamWideBallsByAI += 1;
}

void Gamedata::UpdateNoBalls(bool byAI) {
    TeamNoBalls += 1;
    if (byAI) TeamNoBallsByAI += 1;
}

void Gamedata::AddFours(bool byAI) {
    numOfFours += 1;
    if (byAI) numOfFoursByAI += 1;
}

void Gamedata::AddSixes(bool byAI) {
    numOfSixes += 1;
    if (byAI) numOfSixesByAI += 1;
}

// The indices are stored before at() checks them, so one out of range throws with the striker
// already changed. Both batsmen are appended to the list without a test for duplicates.
void Gamedata::UpdateStrikerIndex(int _strikerIndex, int _nonStrikerIndex) {
    strikerBatsmanIndex = _strikerIndex;
    nonStrikerBatsmanIndex = _nonStrikerIndex;
    batsmanContainerList.at(_strikerIndex).isOnField = true;
    batsmanContainerList.at(_nonStrikerIndex).isOnField = true;
    onFieldBatsmanList.push_back(_strikerIndex);
    onFieldBatsmanList.push_back(_nonStrikerIndex);
}

// The batsman being replaced keeps his isOnField mark; this only sets the newcomer's.
void Gamedata::UpdateStrikerIndex(int _strikerIndex) {
    strikerBatsmanIndex = _strikerIndex;
    batsmanContainerList.at(_strikerIndex).isOnField = true;
    onFieldBatsmanList.push_back(_strikerIndex);
}

void Gamedata::UpdateNonStrikerIndex(int _strikerIndex) {
    nonStrikerBatsmanIndex = _strikerIndex;
    batsmanContainerList.at(_strikerIndex).isOnField = true;
    onFieldBatsmanList.push_back(_strikerIndex);
}

void Gamedata::UpdateBowlerIndex(int bowlerIndex) {
    oppBowlerIndex = bowlerIndex;
    onFieldBowlerList.push_back(bowlerIndex);
    bowlerIndexes.push_back(bowlerIndex);
}

// Advances the global index, not this record's InningIndex.
void Gamedata::SwitchMatch() { Constants::INNING_INDEX += 1; }

// Looks at whoever is striker now, so ask before the next batsman takes over the index.
bool Gamedata::IsDuckOut() const { return batsmanContainerList.at(strikerBatsmanIndex).run == 0; }

// With 30 runs, 12 of them by the autoplay, after 18 balls, false gives 18 / 3 = 6 and true gives
// 10. Before the first ball the rate is 0, which avoids a division by zero.
float Gamedata::GetCurrentRunRate(bool excludeAI) const {
    int runs = excludeAI ? TeamRuns : TeamRuns - TeamRunsByAI;
    int bowled = BallsBowled();
    if (bowled == 0) return 0;
    return static_cast<float>(runs) / oversOfBalls(bowled);
}

int Gamedata::GetProjectedRun() const { return GetProjectedRunOver(RemainingBalls); }

// For example, 40 runs from 30 balls with 30 left is 5 overs at 8 plus 40, so 80; fractions are
// cut off. With no ball bowled the result is just TeamRuns.
int Gamedata::GetProjectedRunOver(int ballsLeft) const {
    float oversLeft = oversOfBalls(ballsLeft);
    int bowled = BallsBowled();
    float rate = bowled == 0 ? 0.0f : static_cast<float>(TeamRuns) / oversOfBalls(bowled);
    return static_cast<int>(oversLeft * rate + static_cast<float>(TeamRuns));
}

// A target already reached yields the fixed rate, whereas GetRequiredRunRunRate yields 0 once the
// target is passed.
float Gamedata::GetFirstinnngreqRateRunRunRate(int Projected_) const {
    constexpr float kRateWhenReached = 10.0f;
    if (Projected_ - TeamRuns < 1) return kRateWhenReached;
    return std::max(0.0f, static_cast<float>(Projected_ - TeamRuns) / oversOfBalls(RemainingBalls));
}

float Gamedata::GetRequiredRunRunRate() const {
    float rate = static_cast<float>(TotalChallengeRuns - TeamRuns) / oversOfBalls(RemainingBalls);
    return rate < 0 ? 0.0f : rate;
}

std::vector<GameEvents> Gamedata::GetPreviousBallEvent(int count) const {
    std::vector<GameEvents> out;
    if (count < 1 || count > static_cast<int>(_AllBallgameventsList_.size())) return out;
    // With five results and a count of 2 this reads indices 4 and 3; the check above keeps the
    // unsigned index from wrapping.
    for (int i = 0; i < count; ++i) out.push_back(_AllBallgameventsList_[_AllBallgameventsList_.size() - 1 - i]);
    return out;
}

// A history ending in dot, four, six gives 2 when asked for fours and sixes, as the dot ends the
// run.
int Gamedata::GetrepeatedBallEventCount(const std::vector<GameEvents>& GameEvents_) const {
    int count = 0;
    for (auto it = _AllBallgameventsList_.rbegin(); it != _AllBallgameventsList_.rend(); ++it) {
        if (std::find(GameEvents_.begin(), GameEvents_.end(), *it) == GameEvents_.end()) break;
        ++count;
    }
    return count;
}

std::shared_ptr<Gamedata> Gamedata::Clone() const {
    // Member by member through the record's JSON form, as a save would carry it (a member the
    // record does not list starts afresh), without the bytes of the save in between.
    auto copy = std::make_shared<Gamedata>();
    // A plain copy would share the exhibitionChallengeData pointer, and later changes would reach
    // both records.
    mq::readJson(mq::toJson(*this), *copy);
    return copy;
}

// Replaces whatever records there were, so scores already kept in them are lost.
void Gamedata::CreateScoreRecords() {
    batsmanContainerList.assign(kPlayersInSide, {});
    bowlerContainerList.assign(kPlayersInSide, {});
    for (int i = 0; i < kPlayersInSide; ++i) {
        batsmanContainerList[i].cardIndex = i;
        bowlerContainerList[i].cardIndex = i;
    }
}

namespace {
/// Copies every member of `from` into the member of `to` that has the same name and type.
template <class From, class To>
void copySameNamed(const From& from, To& to) {
    mq::forEachField(from, [&](std::string_view name, const auto& source) {
        mq::forEachField(to, [&](std::string_view target, auto& member) {
            // Assigning between different types would not compile, so the type is tested at
            // compile time and the name at run time. A pair that shares only its name is silently
            // skipped.
            if constexpr (std::is_same_v<std::decay_t<decltype(source)>, std::decay_t<decltype(member)>>) {
                if (name == target) member = source;
            }
        });
    });
}
} // namespace

InningData toInningData(const Gamedata& live, bool isBowlingMode) {
    InningData stored;
    copySameNamed(live, stored);
    stored.isBowlingMode = isBowlingMode;
    return stored;
}

// Live members with no match in the stored form keep their present values.
void restoreInning(Gamedata& live, const InningData& stored) { copySameNamed(stored, live); }
