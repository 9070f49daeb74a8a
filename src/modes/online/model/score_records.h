#pragma once
// The records behind scorecards, charts, the player of the match and result posts:
// one per batsman, one per bowler and one per over of an innings, and InningData,
// the stored form of an innings that a running match is saved with. Member names,
// order and types are the saved-match format.

#include "foundation/card.h"
#include "modes/online/model/game_events.h"
#include "platform/core/record.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One ball of a batsman's innings for the partnership and wagon-wheel views. The
/// position is where the shot was picked up; (0, 0, 0) when no shot was played.
struct BatsmanBallEventContainer {
    GameEvents _GameEvents = GameEvents::DOT;
    /// The number of wickets that had fallen before the ball.
    int _PartnerShipId = 0;
    /// The ball was faced by the other batsman of the partnership.
    bool _IsBallPlayedByOtherPartner = false;
    float _X = 0, _Y = 0, _Z = 0;

    BatsmanBallEventContainer() = default;
    BatsmanBallEventContainer(GameEvents event, int partnershipId, bool byPartner, float x, float y, float z)
        : _GameEvents(event), _PartnerShipId(partnershipId), _IsBallPlayedByOtherPartner(byPartner), _X(x), _Y(y),
          _Z(z) {}

    MQ_RECORD(BatsmanBallEventContainer, _GameEvents, _PartnerShipId, _IsBallPlayedByOtherPartner, _X, _Y, _Z)
};

/// One batsman's innings. `cardIndex` is his position in the batting deck.
struct BatsmanScoreContainer {
    int run = 0;
    /// Legal balls and no-balls faced.
    int ball = 0;
    /// Balls bowled in the innings when he was out.
    int outInOver = 0;
    /// The side's total when he was out.
    int runsInOvers = 0;
    bool isout = false;
    bool isOnField = false;
    bool isOutByCatch = false;
    bool isLBWOUT = false;
    bool isRUNOUT = false;
    float strikerRate = 0;
    int numberOfFours = 0;
    int numberOfSixes = 0;
    std::string catchFielderName;
    std::string bowlerName;
    int cardIndex = -1;
    bool isHalfCenturyCSPlayed = false;
    bool isCenturyCSPlayed = false;
    /// Runs per wagon-wheel section; empty until the first ball he faces.
    std::vector<int> _WagonHeelSectionList;
    std::vector<BatsmanBallEventContainer> _BatsmanBallEventContainerList;

    void InitWagonHeelList(int sectionCounter) { _WagonHeelSectionList.assign(std::max(0, sectionCounter), 0); }
    /// Runs per hundred balls with one decimal ("0.0" format); a dash before he has faced a
    /// ball, as a scorecard prints it.
    std::string GetStrikerRate() const;

    MQ_RECORD(BatsmanScoreContainer, run, ball, outInOver, runsInOvers, isout, isOnField, isOutByCatch, isLBWOUT,
              isRUNOUT, strikerRate, numberOfFours, numberOfSixes, catchFielderName, bowlerName, cardIndex,
              isHalfCenturyCSPlayed, isCenturyCSPlayed, _WagonHeelSectionList, _BatsmanBallEventContainerList)
};

/// One bowler's figures. `bowlingQuota` counts the overs he has been put on for.
struct BowlerContainer {
    int bowlingQuota = 0;
    /// Legal balls bowled.
    int balls = 0;
    int wideBalls = 0;
    int maidenOvers = 0;
    int overs = 0;
    /// Runs conceded, extras included.
    int runs = 0;
    int fours = 0;
    int sixes = 0;
    /// Run-outs are not credited to the bowler.
    int wickets = 0;
    /// Runs per over, refreshed after every ball.
    float economy = 0;
    int cardIndex = -1;

    /// Runs per over; 0 before a run or a legal ball.
    float GetEconomy() const {
        if (runs == 0 || balls == 0) return 0;
        return static_cast<float>(runs / (balls / 6.0));
    }
    void CalculateEconomy() { economy = GetEconomy(); }
    void Reset() { *this = BowlerContainer{}; }

    MQ_RECORD(BowlerContainer, bowlingQuota, balls, wideBalls, maidenOvers, overs, runs, fours, sixes, wickets, economy,
              cardIndex)
};

/// One over of an innings, for the per-over chart.
struct OverDataContainer {
    /// 0-based over number.
    int _OverId = 0;
    int _TotalRuns = 0;
    /// The team's total at the last ball scored in the over.
    int _TotalTeamRunsAtThatOver = 0;
    /// Wickets bowled, caught or plain out in the over (run-outs are not counted).
    int _TotalWickets = 0;
    MQ_RECORD(OverDataContainer, _OverId, _TotalRuns, _TotalTeamRunsAtThatOver, _TotalWickets)
};

/// The player of the match as the result screen shows him.
struct ManOfTheMatchContainer {
    model::CardRef _MOMCard;
    bool _IsUserPlayer = false;
    MQ_RECORD(ManOfTheMatchContainer, _MOMCard, _IsUserPlayer)
};

/// A row of the bowling tuning's projected-score table: the projected total of a match length.
struct ProjectedRunrateContainer {
    std::string name;
    int _OverID = 0;
    int _ProjectedRun = 0;
    MQ_RECORD(ProjectedRunrateContainer, name, _OverID, _ProjectedRun)
};

/// Keyed by the decimal text of an integer: saves key their dictionaries by text.
using IntKeyedFloats = std::map<std::string, float>;

/// The stored form of an innings; each member means what the live score's member of
/// the same name means (Gamedata).
struct InningData {
    int TotalChallengeRuns = 0, TotalChallengeBalls = 0, TeamRuns = 0, TeamRunsByAI = 0;
    std::uint32_t TeamWickets = 0, TeamWicketsByAI = 0, TeamWideBalls = 0, TeamNoBalls = 0, TeamWideBallsByAI = 0,
                  TeamNoBallsByAI = 0;
    int RemainingBalls = 0, RemainingBallsByAI = 0;
    std::uint32_t RemainingWickets = 0;
    int RemainingScore = 0;
    std::uint32_t BatsmanScore = 0;
    bool IsTeamScoreChanged = false;
    bool IsBatsmanRunsChanged = false;
    float BowlingSpeed = 0;
    std::uint32_t ballDirectionSprite = 0;
    int strikerBatsmanIndex = 0, nonStrikerBatsmanIndex = 0;
    bool isGameOver = false;
    int numOfSixes = 0, numOfFours = 0, numOfSixesByAI = 0, numOfFoursByAI = 0;
    bool isSixChallAchivedShown = false, isFourChallAchivedShown = false, isWicketChallFailedShown = false;
    int wins = 0, losses = 0, currNewBatsmanIndex = 0;
    IntKeyedFloats ballLengthDict, specialBallProbDict;
    int oppBowlerIndex = 0;
    bool _IsDuckOut = false;
    int numOfBoundriesPerOver = 0;
    bool isOverFirstBall = true;
    int numberOfWicketPerOverCounter = 0;
    std::vector<int> onFieldBatsmanList, outBatsmanList, bowlerList, onFieldBowlerList, bowlerIndexes;
    std::vector<BatsmanScoreContainer> batsmanContainerList;
    std::vector<BowlerContainer> bowlerContainerList;
    /// The user's side was bowling in this innings.
    bool isBowlingMode = false;
    std::vector<OverDataContainer> _OverDataContainerList;
    int _CurrUserDRSCount = 0, _CurrAIDRSCount = 0;
    /// Extras conceded and the free-hit flag, kept so that a resumed match has them.
    int _ExtraRun = 0;
    bool IsFreeHit = false;
    /// The current over's results and their marks as the over strip shows them (Gamedata).
    std::vector<GameEvents> gameventsList_;
    std::vector<int> gameventsMarks_;

    /// Runs per over of the balls bowled; without the autoplay's runs unless excludeAI.
    float GetCurrentRunRate(bool excludeAI) const;

    MQ_RECORD(InningData, TotalChallengeRuns, TotalChallengeBalls, TeamRuns, TeamRunsByAI, TeamWickets, TeamWicketsByAI,
              TeamWideBalls, TeamNoBalls, TeamWideBallsByAI, TeamNoBallsByAI, RemainingBalls, RemainingBallsByAI,
              RemainingWickets, RemainingScore, BatsmanScore, IsTeamScoreChanged, IsBatsmanRunsChanged, BowlingSpeed,
              ballDirectionSprite, strikerBatsmanIndex, nonStrikerBatsmanIndex, isGameOver, numOfSixes, numOfFours,
              numOfSixesByAI, numOfFoursByAI, isSixChallAchivedShown, isFourChallAchivedShown, isWicketChallFailedShown,
              wins, losses, currNewBatsmanIndex, ballLengthDict, specialBallProbDict, oppBowlerIndex, _IsDuckOut,
              numOfBoundriesPerOver, isOverFirstBall, numberOfWicketPerOverCounter, onFieldBatsmanList, outBatsmanList,
              bowlerList, onFieldBowlerList, bowlerIndexes, batsmanContainerList, bowlerContainerList, isBowlingMode,
              _OverDataContainerList, _CurrUserDRSCount, _CurrAIDRSCount, _ExtraRun, IsFreeHit, gameventsList_,
              gameventsMarks_)
};

/// Overs of a ball count as a number: 9 balls are 1.5 overs.
inline float oversOfBalls(int balls) { return static_cast<float>(balls / 6) + static_cast<float>(balls % 6) / 6.0f; }
