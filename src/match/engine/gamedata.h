#pragma once
// The live score of the innings being played: target, runs, wickets, extras, balls,
// both sides' player records, who is batting and bowling, the history of ball results
// and the per-over summary. One exists per match scene. A retry of a ball puts back
// a deep copy taken before the delivery, so hold it through the controller and never
// keep a pointer to it across balls.

#include "foundation/card.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/game_events.h"
#include "modes/online/model/score_records.h"
#include "platform/core/record.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The number of players in a side; every record array holds one entry per deck position.
inline constexpr int kPlayersInSide = 11;
/// Wickets that end an innings.
inline constexpr int kWicketsInInnings = 10;
inline constexpr int kBallsInOver = 6;

struct Gamedata {
    /// The total the batting side must reach (in a chase, one more run wins).
    int TotalChallengeRuns = 0;
    int TotalChallengeBalls = 0;
    int TeamRuns = 0;
    /// Part of TeamRuns scored while the autoplay played for the user; each ByAI twin
    /// is at most the count it belongs to.
    int TeamRunsByAI = 0;
    std::uint32_t TeamWickets = 0;
    std::uint32_t TeamWicketsByAI = 0;
    std::uint32_t TeamWideBalls = 0;
    std::uint32_t TeamNoBalls = 0;
    std::uint32_t TeamWideBallsByAI = 0;
    std::uint32_t TeamNoBallsByAI = 0;
    /// Legal balls still to be bowled.
    int RemainingBalls = 0;
    /// Legal balls bowled under autoplay (it counts up).
    int RemainingBallsByAI = 0;
    std::uint32_t RemainingWickets = 0;
    /// TotalChallengeRuns - TeamRuns, refreshed after every ball.
    int RemainingScore = 0;
    /// Runs of the current partnership.
    std::uint32_t BatsmanScore = 0;
    float BowlingSpeed = 0;
    std::uint32_t ballDirectionSprite = 0;
    int strikerBatsmanIndex = 0;
    int nonStrikerBatsmanIndex = 0;
    std::vector<model::CardRef> userDeckList;
    bool isGameOver = false;
    /// The exhibition set-up record; absent in the other modes.
    std::shared_ptr<model::ExhibitionChallengeData> exhibitionChallengeData;
    int TOTAL_OVERS = 0;
    /// The match length that selects the length-keyed tables.
    int OVER_ID = 10;
    int numOfSixes = 0;
    int numOfFours = 0;
    int numOfSixesByAI = 0;
    int numOfFoursByAI = 0;
    bool isSixChallAchivedShown = false;
    bool isFourChallAchivedShown = false;
    bool isWicketChallFailedShown = false;
    int wins = 0;
    int losses = 0;
    /// Record index of the batsman who came in after the last wicket.
    int currNewBatsmanIndex = 0;
    int InningIndex = 0;
    std::vector<BatsmanScoreContainer> batsmanContainerList;
    std::vector<BowlerContainer> bowlerContainerList;
    IntKeyedFloats ballLengthDict;
    IntKeyedFloats specialBallProbDict;
    /// Deck index of the current bowler.
    int oppBowlerIndex = 0;
    /// The wicket just taken left the striker on 0; true for that ball only.
    bool _IsDuckOut = false;
    int numOfBoundriesPerOver = 0;
    /// The next ball starts an over.
    bool isOverFirstBall = true;
    bool isPlayerBattng = false;
    /// Record indices of the batsmen who came to the crease, in order.
    std::vector<int> onFieldBatsmanList;
    /// Card indices of the dismissed batsmen, in order.
    std::vector<int> outBatsmanList;
    /// Deck indices of the bowling side's bowlers and all-rounders, in deck order.
    std::vector<int> bowlerList;
    /// Deck indices of the bowlers of the current rotation.
    std::vector<int> onFieldBowlerList;
    /// Deck indices of every bowler put on, in order.
    std::vector<int> bowlerIndexes;
    int numberOfWicketPerOverCounter = 0;
    /// The current delivery's speed in km/h.
    float _CurrBallSpeed = 0;
    /// Extras conceded.
    int _ExtraRun = 0;
    std::vector<OverDataContainer> _OverDataContainerList;
    /// Record index of the batsman who replaced the run-out batsman.
    int _CurrRunOutBatsmanIndex = 0;
    int _CurrUserDRSCount = 0;
    int _CurrAIDRSCount = 0;
    /// The current over's results as the over strip shows them (at most six), and beside each
    /// how it was called (the over strip's marks: 1 a no-ball, 2 a wide), so that a resumed match
    /// shows the over as it was.
    std::vector<GameEvents> gameventsList_;
    std::vector<int> gameventsMarks_;
    std::vector<GameEvents> _AllBallgameventsList_;
    /// The next delivery is a free hit.
    bool IsFreeHit = false;
    /// The current delivery is a no-ball.
    bool IsNoBall = false;
    /// Deck indices of the fielders other than the bowler and the keeper.
    std::vector<int> _FielderIndexList;

    void AddRuns(int runs, bool byAI);
    void DeductBall(bool byAI);
    void UpdateTeamWickets(bool byAI);
    void UpdateWideBalls(bool byAI);
    void UpdateNoBalls(bool byAI);
    void AddFours(bool byAI);
    void AddSixes(bool byAI);
    void UpdateStrikerIndex(int _strikerIndex, int _nonStrikerIndex);
    void UpdateStrikerIndex(int _strikerIndex);
    void UpdateNonStrikerIndex(int _strikerIndex);
    void UpdateBowlerIndex(int bowlerIndex);
    /// The free-hit rule after each delivery: a no-ball makes the next ball a free hit,
    /// and a valid delivery (not a wide, not a no-ball) uses it up, so a wide keeps it.
    void UpdateFreeHit(bool isValidDelivery) {
        if (IsNoBall)
            IsFreeHit = true;
        else if (IsFreeHit && isValidDelivery)
            IsFreeHit = false;
    }
    /// The exhibition's innings change: the next innings index.
    static void SwitchMatch();

    bool IsLastWicket() const { return TeamWickets == kWicketsInInnings; }
    bool IsMatchLastBall() const { return RemainingBalls == 0; }
    /// The striker has no runs.
    bool IsDuckOut() const;
    int GetRequiredRuns() const { return TotalChallengeRuns - TeamRuns; }
    int GetTotalRequiredRuns() const { return TotalChallengeRuns; }
    int GetRequiredBalls() const { return RemainingBalls; }
    int BallsBowled() const { return TotalChallengeBalls - RemainingBalls; }
    /// Runs per over; excludeAI false leaves out the runs that the autoplay made.
    float GetCurrentRunRate(bool excludeAI) const;
    int GetProjectedRun() const;
    /// The total at the current rate once `ballsLeft` more balls are bowled.
    int GetProjectedRunOver(int ballsLeft) const;
    float GetFirstinnngreqRateRunRunRate(int Projected_) const;
    float GetRequiredRunRunRate() const;
    /// The count most recent results, newest first; empty when count is below 1 or beyond the history.
    std::vector<GameEvents> GetPreviousBallEvent(int count) const;
    /// How many of the latest results, newest first and without a break, are among the given ones.
    int GetrepeatedBallEventCount(const std::vector<GameEvents>& GameEvents_) const;
    /// A deep copy: nothing of it is shared with this one, cards included.
    std::shared_ptr<Gamedata> Clone() const;

    /// The striker's, non-striker's and bowler's records.
    BatsmanScoreContainer& striker() { return batsmanContainerList.at(strikerBatsmanIndex); }
    BatsmanScoreContainer& nonStriker() { return batsmanContainerList.at(nonStrikerBatsmanIndex); }
    BowlerContainer& bowler() { return bowlerContainerList.at(oppBowlerIndex); }
    /// Eleven fresh batting and bowling records, each knowing its deck position.
    void CreateScoreRecords();

    MQ_RECORD(Gamedata, TotalChallengeRuns, TotalChallengeBalls, TeamRuns, TeamRunsByAI, TeamWickets, TeamWicketsByAI,
              TeamWideBalls, TeamNoBalls, TeamWideBallsByAI, TeamNoBallsByAI, RemainingBalls, RemainingBallsByAI,
              RemainingWickets, RemainingScore, BatsmanScore, BowlingSpeed, ballDirectionSprite, strikerBatsmanIndex,
              nonStrikerBatsmanIndex, userDeckList, isGameOver, exhibitionChallengeData, TOTAL_OVERS, OVER_ID,
              numOfSixes, numOfFours, numOfSixesByAI, numOfFoursByAI, isSixChallAchivedShown, isFourChallAchivedShown,
              isWicketChallFailedShown, wins, losses, currNewBatsmanIndex, InningIndex, batsmanContainerList,
              bowlerContainerList, ballLengthDict, specialBallProbDict, oppBowlerIndex, _IsDuckOut,
              numOfBoundriesPerOver, isOverFirstBall, isPlayerBattng, onFieldBatsmanList, outBatsmanList, bowlerList,
              onFieldBowlerList, bowlerIndexes, numberOfWicketPerOverCounter, _CurrBallSpeed, _ExtraRun,
              _OverDataContainerList, _CurrRunOutBatsmanIndex, _CurrUserDRSCount, _CurrAIDRSCount, gameventsList_,
              gameventsMarks_, _AllBallgameventsList_, IsFreeHit, IsNoBall, _FielderIndexList)
};

/// The stored form of the live innings; `isBowlingMode` tells whether the user's side bowled.
InningData toInningData(const Gamedata& live, bool isBowlingMode);
/// Puts a stored innings back into the live score: every member of the same name.
void restoreInning(Gamedata& live, const InningData& stored);
