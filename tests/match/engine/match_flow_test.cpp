#include "match_fixture.h"

#include "foundation/player_prefs_plus.h"
#include "match/engine/match_actions.h"

using E = GameEvents;

namespace {
/// Plays scripted balls through the match machine the way the ball, bat and screen
/// parts drive it: a tap at the pause before each ball, the run-up, and the ball's
/// result reported when it is known. Everything that follows is the machine's.
class MachineRun : public MatchFixture {
protected:
    void start() {
        use(controller, events);
        ctl->UseStates(makeMatchStates());
        ctl->mIsGameLoaded = true;
        ctl->TransitionToState(ctl->Machine().inGameState.get());
        sub_ = Actions::OnSubStateChangedEvent().subscribe([this](SubState, SubState to) { seen.push_back(to); });
        over_ = EventsHandler::OnGameOverEvent().subscribe([this](GamePlayStatus s) { results.push_back(s); });
    }
    bool waitingForTap() const {
        return ctl->CurrentState() == ctl->Machine().inGameState.get() &&
               ctl->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE;
    }
    /// Runs frames until the next ball can be bowled, the match ends or the machine stops.
    void settle() {
        for (int i = 0; i < 600 && !waitingForTap() && ctl->mIsGameLoaded && ctl->CurrentState() != ctl->_GameOverState;
             ++i)
            world.frame(1 / 30.f);
    }
    void bowl(const Ball& ball) {
        ASSERT_TRUE(waitingForTap());
        ctl->RequestSubState(SubState::INGAME_ShowPitch);
        for (int i = 0; i < 10 && ctl->CurrentSubState() == SubState::INGAME_ShowPitch; ++i) world.frame(1 / 30.f);
        if (ctl->CurrentSubState() == SubState::INGAME_SetPitch) {
            // The user bowls: the pitch marker, then the spin, then the meters.
            ctl->RequestSubState(SubState::INGAME_SetSpin);
            ctl->RequestSubState(SubState::INGAME_SetSpinMeter);
            ctl->RequestSubState(SubState::INGAME_StartBowling);
        }
        ASSERT_EQ(ctl->CurrentSubState(), SubState::INGAME_StartBowling);
        (*ctl->_GameData).IsNoBall = ball.extra == Extra::NoBall;
        ev->facts = BallFacts{};
        ev->facts.isBallWide = ball.extra == Extra::Wide;
        ev->facts.isShotPlayed = ball.shot;
        ev->facts.runCount = ball.runsCompleted;
        ev->facts.isStrikerRunOut = ball.strikerRunOut;
        ctl->currBallGameEvent = ball.event;
        ctl->RequestSubState(SubState::INGAME_ThrowBall);
        ctl->RequestSubState(isWicketEvent(ball.event) ? SubState::INGAME_OUT
                             : ball.event == E::WIDE   ? SubState::INGAME_WIDE
                                                       : SubState::INGAME_SetBallResult);
        settle();
        (*ctl->_GameData).IsNoBall = false;
    }
    void bowl(const std::vector<Ball>& balls) {
        for (const auto& ball : balls) {
            bowl(ball);
            if (HasFatalFailure() || !waitingForTap()) return;
        }
    }

    void use(StateController* c, EventsHandler* e) {
        ctl = c;
        ev = e;
    }
    /// Loads the match scene again, as the game does to resume or to start the chase, and
    /// runs its machine from the start.
    void reload() {
        mq::Object& scene = world.create("match again");
        auto* holder = &scene.addComponent<model::Container>();
        holder->exhibitionData = container->exhibitionData;
        holder->_IsMatchSwitched = container->_IsMatchSwitched;
        auto* c = &scene.addComponent<StateController>();
        c->container = mq::Ref<model::Container>(holder);
        auto* e = &scene.addComponent<EventsHandler>();
        e->bowlerSelectionData = events->bowlerSelectionData;
        c->_EventsHandler = mq::Ref<EventsHandler>(e);
        auto* h = &scene.addComponent<ExhibitionMatchHandler>();
        c->exhibitionMatchHandler = mq::Ref<ExhibitionMatchHandler>(h);
        auto* r = &scene.addComponent<DLSScript>();
        c->_DLSScript = mq::Ref<DLSScript>(r);
        c->presentation = controller->presentation;
        controller->StopMachine();
        use(c, e);
        e->FakeStart();
        c->UseStates(makeMatchStates());
        c->InitStatecOntroller();
        sub_ = Actions::OnSubStateChangedEvent().subscribe([this](SubState, SubState to) { seen.push_back(to); });
        bool started = false;
        for (int i = 0; i < 150 && !waitingForTap(); ++i) {
            world.frame(1 / 30.f);
            started = started || c->mIsGameLoaded;
            if (started && !c->mIsGameLoaded) break; // the machine stopped: the innings break
        }
    }

    StateController* ctl = nullptr;
    EventsHandler* ev = nullptr;
    std::vector<SubState> seen;
    std::vector<GamePlayStatus> results;

private:
    mq::Subscription sub_, over_;
};
} // namespace

// A wager chase from the first ball to the result: each ball is scored once, the
// computer's bowler changes after every over (also when its last ball took a wicket),
// and reaching the target wins the match.
TEST_F(MachineRun, AChaseIsPlayedToItsResult) {
    newInnings(18, 20, 3);
    start();
    settle();
    ASSERT_TRUE(waitingForTap());
    bowl({{E::FOUR}, {E::ONE}, {E::DOT}, {E::TWO}, {E::WIDE, Extra::Wide, false}, {E::DOT}, {E::OUT_CAUGHT}});
    Gamedata& g1 = g();
    EXPECT_EQ(g1.TeamRuns, 8);
    EXPECT_EQ(g1.TeamWickets, 1u);
    EXPECT_EQ(g1.oppBowlerIndex, 9) << "the over ended with a wicket, and the bowler still changed";
    EXPECT_EQ(g1.bowlerContainerList[9].bowlingQuota, 1);
    EXPECT_TRUE(g1.batsmanContainerList[0].isout || g1.batsmanContainerList[1].isout);
    EXPECT_TRUE(g1.batsmanContainerList[2].isOnField) << "the next batsman came in";
    EXPECT_NE(std::find(seen.begin(), seen.end(), SubState::GameDecision_SelectBatsman), seen.end());

    bowl({{E::SIX}, {E::SIX}});
    ASSERT_EQ(controller->CurrentState(), controller->_GameOverState);
    EXPECT_EQ(g().TeamRuns, 20);
    EXPECT_TRUE(g().isGameOver);
    EXPECT_EQ(results, (std::vector<GamePlayStatus>{GamePlayStatus::WIN}));
    EXPECT_NE(std::find(seen.begin(), seen.end(), SubState::GameDecision_WinningCutScene), seen.end());
}

TEST_F(MachineRun, RunningOutOfBallsLosesTheChase) {
    newInnings(6, 30, 10);
    start();
    settle();
    bowl(std::vector<Ball>(6, Ball{E::ONE}));
    EXPECT_EQ(controller->CurrentState(), controller->_GameOverState);
    EXPECT_EQ(results, (std::vector<GamePlayStatus>{GamePlayStatus::LOST}));
}

// An exhibition's first innings, bowled by the user: the computer's batsmen come in
// after each wicket, and when the overs are done the chase is prepared in the save
// and this scene's machine stops for the reload.
TEST_F(MachineRun, AnExhibitionInningsEndsInTheInningsBreak) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_BOWLING_MODE = true;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Gamedata& first = newInnings(12, 0);
    first.exhibitionChallengeData->myDeck = side("User");
    events->UpdateBowlerList(events->FieldingDeck());
    container->exhibitionData = first.exhibitionChallengeData;
    bool relaunched = false;
    controller->presentation.chooseNextBowler = [&] {
        g().UpdateBowlerIndex(9);
        controller->RequestSubState(SubState::GameDecision_ShowBowlerCard);
    };
    controller->presentation.relaunchScene = [&] { relaunched = true; };
    start();
    settle();
    bowl({{E::FOUR}, {E::OUT_BOWLED}, {E::ONE}, {E::DOT}, {E::SIX}, {E::TWO}});
    EXPECT_EQ(g().oppBowlerIndex, 9) << "the player's choice bowls the second over";
    EXPECT_EQ(g().bowlerContainerList[9].bowlingQuota, 1);
    bowl({{E::DOT}, {E::DOT}, {E::OUT_RUNOUT, Extra::None, true, 1, false}, {E::ONE}, {E::ONE}, {E::FOUR}});
    EXPECT_TRUE(relaunched);
    EXPECT_FALSE(controller->mIsGameLoaded) << "the old machine stops at the innings break";
    EXPECT_EQ(Constants::INNING_INDEX, 1);
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the user bats in the chase";
    model::ExhibitionMatchData* saved = handler->exhibitionMatchData();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->innings.size(), 2u);
    EXPECT_EQ(saved->innings[0].TeamRuns, 20);
    EXPECT_EQ(saved->innings[0].TeamWickets, 2u);
    EXPECT_EQ(saved->innings[1].TotalChallengeRuns, 20);
    EXPECT_EQ(saved->innings[1].strikerBatsmanIndex, -1);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_FALSE(seen[i] == SubState::GameDecision_SelectBatsman) << "the computer batted: no screen choice";
}

namespace {
/// A new exhibition against the computer, the user bowling first.
void exhibitionAgainstTheComputer(model::Container& container, int overs) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_BOWLING_MODE = true;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    auto setup = std::make_shared<model::ExhibitionChallengeData>();
    setup->totalOvers = overs;
    setup->myDeck = side("User");
    setup->oppDeck = side("Opp");
    container.exhibitionData = setup;
}
} // namespace

// A new match through the whole pre-game with nothing but the engine: the first match's
// help is marked as offered, the computer's openers come in and a bowler is on.
TEST_F(MachineRun, ANewMatchStartsFromThePreGame) {
    exhibitionAgainstTheComputer(*container, 5);
    reload();
    ASSERT_TRUE(waitingForTap());
    EXPECT_EQ(PlayerPrefs::getInt(Constants::PLAYER_PEF_HELP_UI_2019), 1);
    Gamedata& g = *ctl->_GameData;
    EXPECT_EQ(g.RemainingBalls, 30);
    EXPECT_EQ(g.strikerBatsmanIndex, 0);
    EXPECT_EQ(g.nonStrikerBatsmanIndex, 1);
    ASSERT_GE(g.oppBowlerIndex, 0);
    EXPECT_EQ(g.bowlerContainerList[g.oppBowlerIndex].bowlingQuota, 1);
    EXPECT_EQ(g._CurrUserDRSCount, 1);
}

// A match stopped in mid-over, or between the overs once the next bowler is on, resumes
// with the same bowler counted once and the same batsmen; none of them is chosen again.
TEST_F(MachineRun, AResumedMatchKeepsItsBowlerAndBatsmen) {
    exhibitionAgainstTheComputer(*container, 5);
    reload();
    bowl({{E::FOUR}, {E::OUT_BOWLED}, {E::ONE}});
    Gamedata& before = *ctl->_GameData;
    const int bowler = before.oppBowlerIndex, striker = before.strikerBatsmanIndex;
    const std::size_t onField = before.onFieldBatsmanList.size();
    reload();
    ASSERT_TRUE(waitingForTap());
    Gamedata& resumed = *ctl->_GameData;
    EXPECT_TRUE(Constants::IS_EXHIBITION_RESUME_MATCH);
    EXPECT_EQ(resumed.TeamRuns, 5);
    EXPECT_EQ(resumed.oppBowlerIndex, bowler);
    EXPECT_EQ(resumed.bowlerContainerList[bowler].bowlingQuota, 1);
    EXPECT_EQ(resumed.strikerBatsmanIndex, striker);
    EXPECT_EQ(resumed.onFieldBatsmanList.size(), onField) << "no new openers";

    bowl({{E::DOT}, {E::DOT}, {E::DOT}});
    const int next = ctl->_GameData->oppBowlerIndex;
    EXPECT_NE(next, bowler) << "the over's end brought on another bowler";
    reload();
    ASSERT_TRUE(waitingForTap());
    EXPECT_EQ(ctl->_GameData->oppBowlerIndex, next);
    EXPECT_EQ(ctl->_GameData->bowlerContainerList[next].bowlingQuota, 1) << "his over is counted once";
}

// A match saved on the ball that ended its innings resumes into the innings break,
// not into another ball.
TEST_F(MachineRun, AMatchResumedOnItsLastBallGoesToTheInningsBreak) {
    exhibitionAgainstTheComputer(*container, 2);
    Gamedata& g = newInnings(12, 0);
    g.exhibitionChallengeData = container->exhibitionData;
    play(std::vector<Ball>(12, Ball{E::ONE}));
    // Saved as each ball is scored; the app stops before the innings break.
    handler->UpdateCurrentState(*controller, false);
    bool relaunched = false;
    controller->presentation.relaunchScene = [&] { relaunched = true; };
    reload();
    EXPECT_EQ(ctl->_GameData->RemainingBalls, 0);
    EXPECT_TRUE(Constants::IS_EXHIBITION_RESUME_MATCH);
    EXPECT_TRUE(relaunched);
    EXPECT_FALSE(ctl->mIsGameLoaded);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), SubState::INGAME_TAPTOCONTINUE), 0) << "no ball was bowled";
    EXPECT_EQ(Constants::INNING_INDEX, 1);
    auto saved = SaveGameSystem::LoadGame<model::ExhibitionMatchData>(Constants::EXHIBITION_MATCH_DATA_FILE);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->innings[1].TotalChallengeRuns, 12);
}

// The stumps hit in the ball's flight: bowled after a pause, but not off a free hit.
TEST_F(MachineRun, HittingTheStumpsIsBowledExceptOffAFreeHit) {
    Gamedata& g = newInnings(30, 100);
    start();
    settle();
    for (bool freeHit : {false, true}) {
        SCOPED_TRACE(freeHit ? "free hit" : "fair ball");
        ASSERT_TRUE(waitingForTap());
        g.IsFreeHit = freeHit;
        EXPECT_FALSE(controller->OnBowled()) << "not while the ball is not in flight";
        controller->RequestSubState(SubState::INGAME_ShowPitch);
        for (int i = 0; i < 10; ++i) world.frame(1 / 30.f);
        controller->RequestSubState(SubState::INGAME_ThrowBall);
        ASSERT_TRUE(controller->OnBowled());
        settle();
        EXPECT_EQ(g.TeamWickets, 1u) << "one wicket: the fair ball's";
        EXPECT_EQ(g._AllBallgameventsList_.back(), freeHit ? E::MISS : E::OUT_BOWLED);
    }
}

// A ball's celebrations come before the umpire's signal: a fifty, then two boundaries in a row.
TEST_F(MachineRun, CelebrationsFollowTheBall) {
    Gamedata& g = newInnings(30, 200);
    g.batsmanContainerList[0].run = 48;
    std::vector<CutsceneType> played;
    controller->presentation.playCutscene = [&](CutsceneType type, std::function<void()> onEnd) {
        played.push_back(type);
        if (onEnd) onEnd();
    };
    start();
    settle();
    bowl(Ball{E::FOUR});
    EXPECT_EQ(played,
              (std::vector<CutsceneType>{CutsceneType::EVENT_68_HALF_CENTURY_2019_56, CutsceneType::UMPIRE_FOUR}));
    played.clear();
    bowl(Ball{E::SIX});
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[0] == CutsceneType::EVENT_75_BATSMAN_REACTION_1_63 ||
                played[0] == CutsceneType::EVENT_76_BATSMAN_REACTION_2_64);
    EXPECT_EQ(played[1], CutsceneType::UMPIRE_SIX);
}

// A run-out off a wide while the user bowls: the computer's next batsman comes in (not the
// screen's choice) in place of the man run out.
TEST_F(MachineRun, ARunOutOffAnExtraBringsTheComputersBatsmanIn) {
    exhibitionAgainstTheComputer(*container, 5);
    reload();
    ASSERT_TRUE(waitingForTap());
    const int striker = ctl->_GameData->strikerBatsmanIndex;
    seen.clear();
    bowl(Ball{E::OUT_RUNOUT, Extra::Wide, false, 0, false});
    ASSERT_TRUE(waitingForTap());
    Gamedata& g = *ctl->_GameData;
    EXPECT_EQ(g.TeamWickets, 1u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), SubState::GameDecision_SelectAIBatsman), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), SubState::GameDecision_SelectBatsman), seen.end());
    EXPECT_TRUE(g.strikerBatsmanIndex == striker || g.nonStrikerBatsmanIndex == striker) << "the survivor bats on";
    EXPECT_TRUE(g.strikerBatsmanIndex == 2 || g.nonStrikerBatsmanIndex == 2) << "the next in the order came in";
    EXPECT_FALSE(g.striker().isout || g.nonStriker().isout);
}

// The app closes while the user is to choose his next batsman after the non-striker's
// run-out: the resumed match replaces the man run out, whichever end he is at.
TEST_F(MachineRun, AResumeReplacesTheBatsmanRunOutAtHisEnd) {
    exhibitionAgainstTheComputer(*container, 5);
    Constants::IS_BOWLING_MODE = false;
    controller->presentation.chooseNextBatsman = [] {};
    reload();
    ASSERT_TRUE(waitingForTap());
    const int striker = ctl->_GameData->strikerBatsmanIndex;
    const int runOut = ctl->_GameData->nonStrikerBatsmanIndex;
    bowl(Ball{E::OUT_RUNOUT, Extra::None, true, 0, false});
    ASSERT_FALSE(waitingForTap()) << "the screen's choice is awaited";
    reload();
    ASSERT_TRUE(waitingForTap());
    Gamedata& g = *ctl->_GameData;
    EXPECT_TRUE(Constants::IS_EXHIBITION_RESUME_MATCH);
    EXPECT_TRUE(g.batsmanContainerList[runOut].isout);
    EXPECT_TRUE(g.strikerBatsmanIndex == striker || g.nonStrikerBatsmanIndex == striker) << "the survivor bats on";
    EXPECT_TRUE(g.strikerBatsmanIndex == 2 || g.nonStrikerBatsmanIndex == 2) << "the next in the order came in";
    EXPECT_FALSE(g.striker().isout || g.nonStriker().isout);
}
