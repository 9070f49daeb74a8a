#pragma once
// The match's scoring rules. It turns the result of each ball into the live score
// (runs, extras, wickets, balls, strike, partnerships, player and over records),
// decides when an innings or a match is over, writes the over texts, and makes the
// computer's choice of batsmen and bowlers. It reads the live score afresh through
// the controller on every call, because a retry replaces it.

#include "foundation/card.h"
#include "match/engine/ai_bowler_selection.h"
#include "modes/online/model/game_events.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Gamedata;
struct BatsmanScoreContainer;
class StateController;
namespace model {
struct Container;
struct Player;
struct Secondarychallenge;
struct ProgressionChallenge;
} // namespace model

/// What the delivery's parts report about the ball that is being scored: the ball
/// whether it was flagged wide, the batsman whether he played a shot and whether a
/// leg-before was given, the running how many runs were completed and which end was
/// run out, the fielders who made the play, and the shot where it was picked up and
/// in which wagon-wheel section it ended. Simulated balls ignore all of it.
struct BallFacts {
    bool isBallWide = false;
    bool isShotPlayed = false;
    bool isLBWOut = false;
    /// Runs completed before the ball was dead (or before a run-out).
    int runCount = 0;
    /// A run-out dismissed the striker (false: the non-striker).
    bool isStrikerRunOut = true;
    std::string catchFielderName;
    float pickX = 0, pickY = 0, pickZ = 0;
    int wagonWheelSection = 0;
    /// The number of wagon-wheel sections of the shot catalogue.
    int wagonWheelSectionCount = 0;
};

/// The games-service achievements that scoring unlocks or advances.
MQ_ENUM(MatchAchievement, THREE_WICKETS_IN_A_ROW, FIRST_SIX, THREE_FOURS_IN_A_ROW, THREE_SIXES_IN_A_ROW,
        SIX_SIXES_IN_A_ROW, FIFTY_OFF_15_BALLS, HUNDRED_OFF_17_BALLS, HUNDRED_OFF_25_BALLS, RUNS_1000, RUNS_5000,
        DUCK_OUT)

class EventsHandler : public mq::Component {
public:
    using OnGameOver = mq::StaticEvent<GamePlayStatus>;
    static OnGameOver& OnGameOverEvent();
    static mq::StaticEvent<>& UpdateScoreEvent();
    static mq::StaticEvent<>& OnWicketEvent();
    /// An achievement unlocked (or, for the two run totals, advanced by one step);
    /// followed by the games-service integration.
    static mq::StaticEvent<MatchAchievement>& OnAchievementEvent();

    void onCreate() override;

    /// The live score of the match; reading it again after a retry gives the new one.
    Gamedata& gameDataRef() const;

    // Scoring of one ball.
    void HandleGameplayScoreEvents(GameEvents gameEvent, bool isFakeBall_);
    /// The ball just scored ended an over.
    bool IsOverLastBall() const;
    void HandleStrikeChange();
    /// Swaps the strike after a run-out when 0 or 2 runs had been completed.
    void HandleRunOutStrikeChange();
    void HandleBatsIndexAfterOut(GameEvents gameEvent);
    void UpdateBatsnWagonWheel(GameEvents events, bool isfakeBall_);
    void UpdateOverDataForManhatten(GameEvents gameevents_, bool isOverLastBall_);
    void UpdateHUDEvent();
    int GetCurrentBalls() const;
    int GetCurrentBallBowled() const { return GetCurrentBalls(); }
    /// Balls bowled counted against the innings' planned length.
    int GetCurrentBall() const;
    /// The 0-based over in progress (after an over's last ball, the next one).
    int GetOverIndex() const { return GetCurrentBall() / 6; }

    // Innings and match end, over texts.
    bool IsExhibitionInningOver() const;
    bool IsExhibitionMatchWon() const;
    bool IsExhibitnonAllOut() const;
    bool IsChallenegePass() const;
    bool IsChallenegeFail() const;
    void FireGameOVerEvent(GamePlayStatus gamePlayStatus_);
    int GetRemainingWikets() const;
    int getTotalRuns() const;
    bool isLastOverAndBelow() const;
    bool IsFirstHalfOffinning() const;
    bool IsSecondHalfOffinning() const;
    std::string GetCurrentoverText() const;
    std::string GetoverText(int balls) const;
    static std::string GetOverTextByBall(int balls);
    bool IsThisCardiSonStrike(const BatsmanScoreContainer* BatsmanScoreContainer_) const;

    // The computer's batsmen and bowlers.
    void OpeningAIBatsmanSelection();
    void AISelectNextOpeningBatsman(StateController& _controlle);
    /// Sends in the next batsman at the end of whichever of the two is out.
    void AISelectNextBatsman(StateController& _controlle);
    void UpdateStrikerNonStrikerOnField();
    void UpdateAIBowlercardIndex();
    std::vector<int> GetBowlerListFromPrioriety(const std::vector<BowlerType>& priorietyList,
                                                const std::vector<model::CardRef>& deck) const;
    int GetFinalbowlerFromList(const std::vector<model::CardRef>& deck, const std::vector<int>& bowlerList,
                               int quota) const;
    int GetBowlerNonReleventToBowlerType(int bowlingQuota) const;
    void GotoBowlerSelection();
    int GetOppenentTeamWkIndex();
    int GetRandomFielderCatchIndex() const;
    std::string GetFielderRandomName() const;
    /// The cards of the side that is fielding, and of the side that is batting.
    const std::vector<model::CardRef>& FieldingDeck() const;
    const std::vector<model::CardRef>& BattingDeck() const;

    // The set-up of a match and of an exhibition innings.
    /// Builds the live score of a new match scene for the current mode.
    void FakeStart();
    /// The start of an exhibition innings: from the running match's save, or new.
    /// The score mode's open innings or a cup-event match: decks, target, records, openers, bowlers.
    void SetUpScoreOrCupMatch(Gamedata& g, model::Container* c);
    void LoadExhibitionMatchData();
    void AssignExhibitionPvCData(model::MatchMakingOpponentResponse& opponent);
    void AssignExhibitionPvPData();
    /// Whether the running match's save exists.
    bool IsExhibitionResumeORG() const;
    /// Reviews per side.
    int GetDRSCount() const;

    // Scenarios: a match under way, taken from a scorecard, and its objectives.
    /// The user's side's figures when the scenario starts.
    struct ScenarioTeamInfoConatainer {
        int _TeamStartWicket = 0, _TeamStartRun = 0, _TeamStartBall = 0, _TeamStartSix = 0, _TeamStartFour = 0;
    };
    void HandleScenarioGameDataFill();
    bool IsScenarionPrimaryChallengePass() const;
    bool IsScenarionPrimaryChallengeFail() const;
    /// Balls the scenario's objective still allows: a chase or partnership with a ball limit
    /// ends there, well before the fifty overs its innings is given; otherwise the innings' balls.
    int GetScenarioBallsLeft() const;
    bool IsScenario_SceondaryChallengePass(int index_, bool ifrompauesepoupup_) const;
    bool IsSecondaryChallegngePass(const model::Secondarychallenge& Secondarychallenge_, bool ifrompauesepoupup_) const;
    const BatsmanScoreContainer* GetBatsmanScoreContainerByCardId(const std::string& id_) const;
    const model::Player* GetBattingPlayerData(const std::string& id_) const;
    std::string GetCurrentPrimaryChallenegeText() const;
    std::string GetCurrentSecondaryChallenegeText(int Index_) const;
    ScenarioTeamInfoConatainer _CurrScenarioTeamInfoConatainer;

    /// Builds the bowler list: the deck positions of bowlers and all-rounders, in order.
    void UpdateBowlerList(const std::vector<model::CardRef>& deck);

    mq::Ref<StateController> _StateControllerRef;
    /// Filled by the delivery's parts before the ball is scored.
    BallFacts facts;
    /// Whether the autoplay is playing for the user (the match screen's answer).
    std::function<bool()> isAutoPlay;
    /// Whether the power play is on at a ball of an innings of so many overs (the bowling tuning's answer).
    std::function<bool(int totalOvers, int ball)> isPowerPlayOn;
    /// Saves the running exhibition match (the saved-match handler's service).
    std::function<void(bool isMatchSwitched)> saveRunningMatch;
    /// The match's challenge; exhibition matches have none.
    std::optional<model::MatchMakingOpponentResponse::Challenge> challengeData;
    std::shared_ptr<const AIBowlerSelectionDataContainer> bowlerSelectionData;

    int sixcount = 0;
    int fourcount = 0;
    int wicketcount = 0;
    GameEvents mPrevGameEvent = GameEvents::DOT;
    int _WicketKeeperIndex = -1;

private:
    const model::ProgressionChallenge* scenario() const;
    const std::vector<model::Secondarychallenge>* secondaryChallenges() const;
    bool byAI() const { return isAutoPlay && isAutoPlay(); }
    void scoreEvent(Gamedata& g, GameEvents e, bool legal, bool noBall, bool notPlayed);
    void wicketSteps(Gamedata& g, GameEvents e, bool isFakeBall);
    void runOutSteps(Gamedata& g, bool legal, bool noBall, bool notPlayed, bool isFakeBall);
    void beginWicket(Gamedata& g);
    void achievements(const Gamedata& g);
    bool deliveryWasExtra() const;

    /// The facts of the ball being scored (defaults for a simulated ball).
    BallFacts ball_;
    /// The ball being scored took one off the balls remaining.
    bool ballCounted_ = false;
};
