/*
 * Applies the result of one ball to the team, batsman and bowler figures and tells listeners.
 * HandleGameplayScoreEvents is the entry: it copies the delivery's facts, adds penalty runs, lets
 * one of three step methods do the bookkeeping, then changes ends and closes the over when due.
 * The steps share Gamedata, the ball_ copy and the streak counters. Their order matters, because
 * the strike, over and chart steps read counters that earlier steps have just changed. The events
 * are static, so all handlers share them.
 */
#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"

#include <algorithm>

namespace {
// Preference keys that scoring keeps.
constexpr const char* kSuperBatUseKey = "BOOLSUPERBATUSE";
// Set back to 0 by a ball that finds the super bat flag other than 1.
constexpr const char* kThreeSuperBatsKey = "THREESUPERBATSINAROW";
constexpr const char* kWicketsLostKey = "WICKETS_LOST";

bool isPlainWicket(GameEvents e) {
    return e == GameEvents::OUT || e == GameEvents::OUT_BOWLED || e == GameEvents::OUT_CAUGHT;
}
} // namespace

// The event lives in a function-local static, so it is built on first use and can be subscribed to
// before any handler exists. The three accessors below work the same way.
EventsHandler::OnGameOver& EventsHandler::OnGameOverEvent() {
    static OnGameOver event;
    return event;
}
mq::StaticEvent<>& EventsHandler::UpdateScoreEvent() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& EventsHandler::OnWicketEvent() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<MatchAchievement>& EventsHandler::OnAchievementEvent() {
    static mq::StaticEvent<MatchAchievement> event;
    return event;
}

// Fills in only what has not been assigned already, so a controller or bowler table set beforehand
// is kept.
void EventsHandler::onCreate() {
    if (!_StateControllerRef) _StateControllerRef = mq::Ref<StateController>(object().getComponent<StateController>());
    if (!bowlerSelectionData) {
        // The computer's bowler table is expanded once from the content folder.
        static std::filesystem::path root;
        // Shared by all handlers. The table is read again when the asset root has changed or when
        // the last attempt failed, since a failed read leaves this null.
        static std::shared_ptr<const AIBowlerSelectionDataContainer> loaded;
        if (!loaded || root != mq::Assets::shared().root()) {
            root = mq::Assets::shared().root();
            auto read = AIBowlerSelectionDataContainer::load(root);
            loaded = read ? std::make_shared<const AIBowlerSelectionDataContainer>(std::move(*read)) : nullptr;
            if (!loaded) mq::log::error("The computer's bowler table under {} could not be read", root.string());
        }
        bowlerSelectionData = loaded;
    }
}

// Dereferences without a test, so the controller and its _GameData must exist before other methods
// are called. It hands out a mutable reference even from const methods.
Gamedata& EventsHandler::gameDataRef() const { return *_StateControllerRef->_GameData; }

// Expects facts and IsNoBall to describe the delivery before it is called. A simulated ball uses
// default facts and raises neither the score nor the wicket event.
void EventsHandler::HandleGameplayScoreEvents(GameEvents gameEvent, bool isFakeBall_) {
    Gamedata& g = gameDataRef();
    // A simulated ball is never a no-ball or a wide: clear what the last real delivery left,
    // or no simulated over could end after one.
    if (isFakeBall_) {
        g.IsNoBall = false;
        facts.isBallWide = false;
    }
    ball_ = isFakeBall_ ? BallFacts{} : facts;
    const bool noBall = g.IsNoBall;
    // A no-ball takes precedence over a wide, so at most one of the two penalties below is added.
    const bool wide = !noBall && ball_.isBallWide;
    const bool notPlayed = !isFakeBall_ && !ball_.isShotPlayed;
    const bool legal = !noBall && !wide;
    const bool autoPlay = byAI();
    const int remainingBefore = g.RemainingBalls;

    // Penalty run for a ball flagged wide that also had another result; a WIDE event adds its own
    // run in scoreEvent. Four runs off such a ball come to 5, all of them extras.
    if (wide && gameEvent != GameEvents::WIDE) {
        g.AddRuns(1, autoPlay);
        g.bowler().runs += 1;
        g._ExtraRun += 1;
    }
    if (noBall) {
        g.AddRuns(1, autoPlay);
        g.bowler().runs += 1;
        g._ExtraRun += 1;
        g.UpdateNoBalls(autoPlay);
    }
    // Done before the wicket steps, so that the ball is stored for the batsman who faced it and
    // under the partnership that was in progress.
    if (gameEvent != GameEvents::WIDE) UpdateBatsnWagonWheel(gameEvent, isFakeBall_);
    g._IsDuckOut = false;

    if (gameEvent == GameEvents::OUT_RUNOUT)
        runOutSteps(g, legal, noBall, notPlayed, isFakeBall_);
    else if (isWicketEvent(gameEvent))
        wicketSteps(g, gameEvent, isFakeBall_);
    else if (gameEvent < GameEvents::COUNT)
        scoreEvent(g, gameEvent, legal, noBall, notPlayed);
    // True if the steps above used up a ball of the innings. UpdateOverDataForManhatten needs this
    // to place the ball in the right over.
    ballCounted_ = g.RemainingBalls != remainingBefore;

    g.bowler().CalculateEconomy();
    if (PlayerPrefs::getInt(kSuperBatUseKey) == 1)
        PlayerPrefs::setInt(kSuperBatUseKey, 0);
    else
        PlayerPrefs::setInt(kThreeSuperBatsKey, 0);
    achievements(g);
    // Waits until the penalty runs and the ball's own runs are both in the total.
    g.RemainingScore = g.TotalChallengeRuns - g.TeamRuns;

    // Odd runs change ends. If the ball also closes the over, the second change below undoes this
    // one, so a single off the last ball keeps the same batsman on strike.
    if (gameEvent == GameEvents::ONE || gameEvent == GameEvents::THREE)
        HandleStrikeChange();
    else if (gameEvent == GameEvents::OUT_RUNOUT)
        HandleRunOutStrikeChange();
    g.isOverFirstBall = false;
    // Must be set before IsOverLastBall, which reads it as the event of this ball; otherwise a
    // wide would not be recognised there.
    mPrevGameEvent = gameEvent;

    if (IsOverLastBall()) {
        UpdateOverDataForManhatten(gameEvent, true);
        g.numOfBoundriesPerOver = 0;
        g.numberOfWicketPerOverCounter = 0;
        HandleStrikeChange();
        g.isOverFirstBall = true;
        // A simulated over ends without a score event. The quota is added after
        // UpdateAIBowlercardIndex, so it goes to whichever bowler is current by then.
        if (isFakeBall_) {
            if (autoPlay) {
                mq::log::debug("Gameevent: {}", mq::enumName(gameEvent));
                UpdateAIBowlercardIndex();
                g.bowler().bowlingQuota += 1;
            }
            return;
        }
        UpdateScoreEvent().raise();
        return;
    }
    UpdateOverDataForManhatten(gameEvent, false);
    if (!isFakeBall_) UpdateScoreEvent().raise();
}

// Books a ball that took no wicket. Dots, misses and wides return early; for the rest, the runs go
// to the team and bowler first, and the branches then decide whether they belong to the striker or
// to extras.
void EventsHandler::scoreEvent(Gamedata& g, GameEvents e, bool legal, bool noBall, bool notPlayed) {
    const bool autoPlay = byAI();
    BatsmanScoreContainer& striker = g.striker();
    BowlerContainer& bowler = g.bowler();
    auto resetCounters = [this] { sixcount = fourcount = wicketcount = 0; };

    switch (e) {
    case GameEvents::DOT:
    case GameEvents::MISS:
        resetCounters();
        // A legal dot uses up a ball for the innings, striker and bowler. Off a no-ball it counts
        // only as faced by the striker, and off a ball flagged wide nothing is counted.
        if (legal) {
            g.DeductBall(autoPlay);
            striker.ball += 1;
            bowler.balls += 1;
        } else if (noBall) {
            striker.ball += 1;
        }
        return;
    case GameEvents::WIDE:
        fourcount = 0;
        wicketcount = 0;
        g.AddRuns(1, autoPlay);
        g.UpdateWideBalls(autoPlay);
        bowler.wideBalls += 1;
        bowler.runs += 1;
        g._ExtraRun += 1;
        return;
    default:
        break;
    }

    const int runs = runsOfEvent(e);
    const bool boundary = e == GameEvents::FOUR || e == GameEvents::SIX;
    auto concedeBoundary = [&] {
        if (e == GameEvents::FOUR) bowler.fours += 1;
        if (e == GameEvents::SIX) bowler.sixes += 1;
    };
    auto creditStriker = [&] {
        g.BatsmanScore += runs;
        striker.run += runs;
        striker.ball += 1;
        if (e == GameEvents::FOUR) striker.numberOfFours += 1;
        if (e == GameEvents::SIX) striker.numberOfSixes += 1;
    };

    // Outside the branches because these runs count for the team and against the bowler whether or
    // not the bat was used.
    g.AddRuns(runs, autoPlay);
    bowler.runs += runs;
    if (legal && notPlayed) {
        // Byes: the bat never met the ball, so the runs, a boundary too, are extras and
        // the striker has only faced the ball.
        resetCounters();
        g.DeductBall(autoPlay);
        striker.ball += 1;
        bowler.balls += 1;
        g._ExtraRun += runs;
        concedeBoundary();
    } else if (legal) {
        if (e == GameEvents::FOUR) {
            fourcount += 1;
            sixcount = 0;
            wicketcount = 0;
        } else if (e == GameEvents::SIX) {
            sixcount += 1;
            wicketcount = 0;
        } else {
            resetCounters();
        }
        g.DeductBall(autoPlay);
        creditStriker();
        bowler.balls += 1;
        if (boundary) {
            concedeBoundary();
            if (e == GameEvents::FOUR) g.AddFours(autoPlay);
            if (e == GameEvents::SIX) g.AddSixes(autoPlay);
            g.numOfBoundriesPerOver += 1;
        }
    } else if (noBall && !notPlayed) {
        // The striker is credited, but no ball leaves the innings or is added to the bowler. A
        // four off a no-ball gives the team 5 with the penalty, and the striker 4.
        creditStriker();
        concedeBoundary();
    } else {
        // Byes off a no-ball, or runs off a ball flagged wide: extras.
        g._ExtraRun += runs;
        concedeBoundary();
    }
}

// Common start of both wicket paths. It runs before they change the score or the striker's balls,
// so IsDuckOut sees the figures as they stood.
void EventsHandler::beginWicket(Gamedata& g) {
    g.numberOfWicketPerOverCounter += 1;
    if (g.IsDuckOut()) {
        g._IsDuckOut = true;
        OnAchievementEvent().raise(MatchAchievement::DUCK_OUT);
    }
    PlayerPrefs::setInt(kWicketsLostKey, PlayerPrefs::getInt(kWicketsLostKey) + 1);
    sixcount = 0;
    fourcount = 0;
    wicketcount += 1;
}

void EventsHandler::wicketSteps(Gamedata& g, GameEvents e, bool isFakeBall) {
    const bool autoPlay = byAI();
    beginWicket(g);
    g.DeductBall(autoPlay);
    g.UpdateTeamWickets(autoPlay);
    g.BatsmanScore = 0;
    // striker() is looked up by index, so the ball has to be booked before
    // HandleBatsIndexAfterOut, which may select the next batsman.
    g.striker().ball += 1;
    g.bowler().balls += 1;
    g.bowler().wickets += 1;
    HandleBatsIndexAfterOut(e);
    g.currNewBatsmanIndex = g.strikerBatsmanIndex;
    if (!isFakeBall) OnWicketEvent().raise();
}

// Unlike other wickets, a run-out adds the completed runs and gives the bowler no wicket. The runs
// go to the striker if the ball was played and to extras if it was not.
void EventsHandler::runOutSteps(Gamedata& g, bool legal, bool noBall, bool notPlayed, bool isFakeBall) {
    const bool autoPlay = byAI();
    const int runs = ball_.runCount;
    beginWicket(g);
    g.UpdateTeamWickets(autoPlay);
    g.BatsmanScore = 0;
    g.striker().ball += 1;
    g.AddRuns(runs, autoPlay);
    g.bowler().runs += runs;
    if (legal) {
        g.DeductBall(autoPlay);
        // beginWicket has just raised wicketcount; clearing it here keeps a run-out on a legal
        // ball from building a wicket streak.
        sixcount = fourcount = wicketcount = 0;
        g.bowler().balls += 1;
        if (notPlayed) {
            g._ExtraRun += runs;
        } else {
            g.BatsmanScore += runs;
            g.striker().run += runs;
        }
    } else if (noBall && !notPlayed) {
        g.BatsmanScore += runs;
        g.striker().run += runs;
    } else {
        g._ExtraRun += runs;
    }
    HandleBatsIndexAfterOut(GameEvents::OUT_RUNOUT);
    // Names the end where the wicket fell. It is read after HandleBatsIndexAfterOut, so it
    // reflects any selection made there.
    const int incoming = ball_.isStrikerRunOut ? g.strikerBatsmanIndex : g.nonStrikerBatsmanIndex;
    g.currNewBatsmanIndex = incoming;
    g._CurrRunOutBatsmanIndex = incoming;
    if (!isFakeBall) OnWicketEvent().raise();
}

// Does nothing without listeners. The wicket streak is reported while bowling, the others while
// batting.
void EventsHandler::achievements(const Gamedata& g) {
    auto& event = OnAchievementEvent();
    if (event.empty()) return;
    const bool batting = !Constants::IS_BOWLING_MODE;
    if (wicketcount == 3 && !batting) event.raise(MatchAchievement::THREE_WICKETS_IN_A_ROW);
    if (!batting) return;
    if (g.numOfSixes == 1) event.raise(MatchAchievement::FIRST_SIX);
    if (fourcount == 3) event.raise(MatchAchievement::THREE_FOURS_IN_A_ROW);
    if (sixcount == 3) event.raise(MatchAchievement::THREE_SIXES_IN_A_ROW);
    if (sixcount == 6) event.raise(MatchAchievement::SIX_SIXES_IN_A_ROW);
    if (challengeData) {
        // Balls used so far: 90 in the challenge with 75 left gives 15. The checks below need the
        // exact score on the exact ball.
        const int used = challengeData->balls - g.RemainingBalls;
        if (g.TeamRuns == 50 && used == 15) event.raise(MatchAchievement::FIFTY_OFF_15_BALLS);
        if (g.TeamRuns == 100 && used == 17) event.raise(MatchAchievement::HUNDRED_OFF_17_BALLS);
        if (g.TeamRuns == 100 && used == 25) event.raise(MatchAchievement::HUNDRED_OFF_25_BALLS);
    }
    if (g.TeamRuns <= 1000) event.raise(MatchAchievement::RUNS_1000);
    if (g.TeamRuns <= 5000) event.raise(MatchAchievement::RUNS_5000);
}

bool EventsHandler::deliveryWasExtra() const {
    const Gamedata& g = gameDataRef();
    return g.IsNoBall || facts.isBallWide;
}

// An over closes on a legal ball that brings the count to a multiple of six. The test for 0 is
// needed because 0 % 6 is also 0 and would close an over before a ball was bowled.
bool EventsHandler::IsOverLastBall() const {
    if (mPrevGameEvent == GameEvents::WIDE) return false;
    const Gamedata& g = gameDataRef();
    const int bowled = g.TotalChallengeBalls - g.RemainingBalls;
    if (bowled == 0 || deliveryWasExtra()) return false;
    // The last ball of an exhibition innings does not end an over.
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH)
        return g.RemainingBalls % 6 == 0 && g.RemainingBalls != 0;
    return bowled % 6 == 0;
}

void EventsHandler::HandleStrikeChange() {
    Gamedata& g = gameDataRef();
    std::swap(g.strikerBatsmanIndex, g.nonStrikerBatsmanIndex);
}

void EventsHandler::HandleRunOutStrikeChange() {
    if (ball_.runCount == 0 || ball_.runCount == 2) HandleStrikeChange();
}

// Marks the dismissed batsman and fills in how he got out. The caller must already have deducted
// the ball and booked its runs, because the team score and ball count are copied from here.
void EventsHandler::HandleBatsIndexAfterOut(GameEvents gameEvent) {
    Gamedata& g = gameDataRef();
    // Only a run-out can remove the non-striker; other wickets fall on the striker.
    const bool nonStrikerOut = gameEvent == GameEvents::OUT_RUNOUT && !ball_.isStrikerRunOut;
    BatsmanScoreContainer& out = nonStrikerOut ? g.nonStriker() : g.striker();
    out.isout = true;
    out.runsInOvers = g.TeamRuns;
    g.outBatsmanList.push_back(out.cardIndex);
    // Stored as a count of balls, not overs: 17 means the wicket fell at 2.5.
    out.outInOver = GetCurrentBalls();
    const auto& deck = FieldingDeck();
    if (g.oppBowlerIndex >= 0 && g.oppBowlerIndex < static_cast<int>(deck.size()) && deck[g.oppBowlerIndex])
        out.bowlerName = textOr(deck[g.oppBowlerIndex]->name);
    if (gameEvent == GameEvents::OUT_RUNOUT) {
        out.isRUNOUT = true;
        out.catchFielderName = ball_.catchFielderName;
    } else if (gameEvent == GameEvents::OUT_CAUGHT) {
        // A leg-before arrives as OUT_CAUGHT and is told apart by this flag alone.
        if (ball_.isLBWOut)
            out.isLBWOUT = true;
        else
            out.isOutByCatch = true;
        out.catchFielderName = ball_.catchFielderName;
    }
    // Kept last, so that choosing the next batsman cannot disturb the details written for the one
    // who is out.
    if (byAI() && _StateControllerRef) AISelectNextBatsman(*_StateControllerRef);
}

void EventsHandler::UpdateBatsnWagonWheel(GameEvents events, bool isfakeBall_) {
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO || events == GameEvents::WIDE) return;
    Gamedata& g = gameDataRef();
    const bool shot = !isfakeBall_ && ball_.isShotPlayed;
    // Partnerships are numbered by the wickets down, so the opening pair is 0.
    const int partnership = static_cast<int>(g.TeamWickets);
    BatsmanScoreContainer& striker = g.striker();
    if (shot)
        striker._BatsmanBallEventContainerList.emplace_back(events, partnership, false, ball_.pickX, ball_.pickY,
                                                            ball_.pickZ);
    else
        striker._BatsmanBallEventContainerList.emplace_back(events, partnership, false, 0.f, 0.f, 0.f);
    // The partner gets the same ball, flagged true and without a position, so both lists record
    // it.
    g.nonStriker()._BatsmanBallEventContainerList.emplace_back(events, partnership, true, 0.f, 0.f, 0.f);
    // The section list is sized on first use. The range check below then drops a section number
    // that does not fit it.
    if (striker._WagonHeelSectionList.empty()) striker.InitWagonHeelList(ball_.wagonWheelSectionCount);
    const int section = ball_.wagonWheelSection;
    if (shot && section >= 0 && section < static_cast<int>(striker._WagonHeelSectionList.size()))
        striker._WagonHeelSectionList[section] += runsOfEvent(events);
}

// The over's total is written on every ball, so its last ball needs nothing more.
void EventsHandler::UpdateOverDataForManhatten(GameEvents gameevents_, bool /*isOverLastBall_*/) {
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO) return;
    Gamedata& g = gameDataRef();
    // The sixth legal ball gives 6 bowled and is counted, so (6 - 1) / 6 puts it in over 0. A wide
    // straight after it is not counted, and 6 / 6 puts it in over 1.
    const int bowled = g.TotalChallengeBalls - g.RemainingBalls;
    // A ball that was not counted (a wide or no-ball) belongs to the over in progress,
    // which is the next one when it comes before that over's first legal ball.
    const int overIndex = ballCounted_ ? std::max(0, bowled - 1) / 6 : std::max(0, bowled) / 6;
    auto find = [&](int id) -> OverDataContainer* {
        for (auto& over : g._OverDataContainerList)
            if (over._OverId == id) return &over;
        return nullptr;
    };
    OverDataContainer* over = find(overIndex);
    if (!over) {
        OverDataContainer fresh;
        fresh._OverId = overIndex;
        g._OverDataContainerList.push_back(fresh);
        over = &g._OverDataContainerList.back();
    }
    if (isPlainWicket(gameevents_)) over->_TotalWickets += 1;
    // Looked up after the push above, so adding an over cannot leave this pointer stale.
    const OverDataContainer* previous = overIndex > 0 ? find(overIndex - 1) : nullptr;
    // The over's runs are the team total less the total at the end of the previous over: 45
    // against 38 gives 7. Rewriting both figures on each ball keeps them right for an unfinished
    // over.
    over->_TotalRuns = g.TeamRuns - (previous ? previous->_TotalTeamRunsAtThatOver : 0);
    over->_TotalTeamRunsAtThatOver = g.TeamRuns;
}

void EventsHandler::UpdateHUDEvent() { UpdateScoreEvent().raise(); }

int EventsHandler::GetCurrentBalls() const {
    const Gamedata& g = gameDataRef();
    return g.TotalChallengeBalls - g.RemainingBalls;
}

// Differs from GetCurrentBalls in exhibition mode, where the innings length comes from
// TOTAL_OVERS: 20 overs with 100 balls remaining gives 20.
int EventsHandler::GetCurrentBall() const {
    const Gamedata& g = gameDataRef();
    const int planned =
        Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH ? g.TOTAL_OVERS * 6 : g.TotalChallengeBalls;
    return planned - g.RemainingBalls;
}
