// The pause menus and the paid simulation of overs: which menu each mode opens and what it
// shows, the simulation's offers and prices, what buying one costs when the server cannot
// be reached, what simulated balls do to the score, and what leaving costs.

#include "ui/match/hud_fixture.h"
#include "ui/match/pause_menus.h"
#include "ui/match/popup_pause_autoplay.h"

#include "economy/model/currency_controller.h"
#include "foundation/game_utils.h"
#include "match/batting/over_simulation.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/scenario_models.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_popups.h"
#include "ui/match/pre_match_panels.h"

std::string HudFixture::textOf(const std::string& path) {
    mq::Object* o = at(path);
    auto* t = o ? o->getComponent<mq::Text>() : nullptr;
    return t ? t->shown() : "<none>";
}

namespace {

class PauseMenuTest : public HudFixture {
protected:
    // The base set-up comes first, because services() reaches into the match and the holder. It is
    // kept apart so that a test which calls build() again can install the same services in the new
    // scene.
    void SetUp() override {
        HudFixture::SetUp();
        services();
    }
    /// The purse, the connection the test decides on, and the connection popup of the scene.
    void services() {
        // The lambda captures the fixture, not the value, so a test that changes online in the
        // middle of its run changes the answer to the next query.
        utils::GameUtils::reachability() = [this] { return online; };
        match->container->object().addComponent<CurrencyController>();
        holder->mConnectionErrorGenericPopup = &mq::Template::get("framework/connection_popup");
    }
    /// The match waits before a delivery, 47 for 2 after 19 balls of five overs.
    void beforeTheBall(GameMode mode = GameMode::EXHIBITION_MATCH) {
        // The mode goes in before the innings is laid out and the state is entered. A test may
        // call this again for another mode without a rebuild: the innings is laid out afresh each
        // time.
        Constants::CURR_GAME_MODE = mode;
        match->midInnings();
        enter(machine().inGameState.get(), SubState::INGAME_TAPTOCONTINUE);
        frame();
    }
    ::testing::AssertionResult tapAndSettle(const std::string& name) {
        // The result is that of the tap alone, taken before the 0.3 wait. Whether a popup then
        // stands is for the caller to assert.
        auto r = tap(name);
        run(0.3f);
        return r;
    }
    PopupExhibitionPause* pause() { return hud->refPopupExhibitionPause.get(); }
    // Null when there is no exhibition pause menu or when it has opened no offers; prices() turns
    // that into an empty list.
    PopupPauseAutoplay* offers() { return pause() ? pause()->refPopupAutoPlay.get() : nullptr; }
    /// The prices the offers show, in order.
    std::vector<std::string> prices() {
        std::vector<std::string> out;
        if (!offers()) return out;
        // Children without an AutoplayButton are passed over, so other nodes under the same parent
        // do not disturb the list.
        for (const auto& child : offers()->autoplayTrans->children())
            if (auto* b = child->getComponent<AutoplayButton>()) out.push_back(b->currencyvalue->shown());
        return out;
    }
    // Looked up on each call, so it follows the current match rather than holding on to a user
    // from before a build().
    model::User& user() { return *match->container->user; }
    bool online = true;
};

TEST_F(PauseMenuTest, EachModeOpensItsOwnPauseMenu) {
    struct Case {
        GameMode mode;
        bool exhibition, scenarioLayout, scorecard;
    };
    // The columns say whether the exhibition menu opens, whether the wager menu uses its scenario
    // layout, and whether Scorecard can be reached. The last two are read only for the modes that
    // open the wager menu.
    const Case cases[] = {
        {GameMode::EXHIBITION_MATCH, true, false, true}, {GameMode::WAGER_MATCH, false, false, true},
        {GameMode::LEAGUE, false, false, true},          {GameMode::Score, false, false, true},
        {GameMode::SCENARIO, false, true, true},         {GameMode::ASIA_CUP_2018, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mq::enumName(c.mode));
        beforeTheBall(c.mode);
        ASSERT_TRUE(tapAndSettle("Pause"));
        EXPECT_TRUE(hud->isPause);
        if (c.exhibition) {
            ASSERT_TRUE(pause());
        } else {
            // The pointer form of the cast yields null for another type, so a wrong menu fails the
            // assertion below instead of throwing.
            auto* wager = dynamic_cast<PopupWagerPause*>(hud->mPopupWagerPauseRef.get());
            ASSERT_TRUE(wager);
            EXPECT_EQ(wager->_ScenarioPauseParent->activeSelf(), c.scenarioLayout);
            // The two layouts exclude each other: checking both parents catches a menu that shows
            // both or neither.
            EXPECT_EQ(wager->_WagerPauseParent->activeSelf(), !c.scenarioLayout);
            EXPECT_EQ(reachable("Scorecard"), c.scorecard);
        }
        ASSERT_TRUE(tapAndSettle("Resume"));
        EXPECT_FALSE(hud->isPause);
        // Zero means that no popup is left open, so the next mode starts from a clear screen.
        EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    }
    // The tutorial has no pause.
    beforeTheBall(GameMode::FTUE);
    // The handler is called directly, not through a tap, so the refusal is shown to lie in the
    // handler and not merely in a hidden button.
    hud->CbOnGPGButtonClicked();
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    EXPECT_FALSE(hud->isPause);
}

// The exhibition menu's heading names both sides with the word for "versus" of the language in force.
TEST_F(PauseMenuTest, TheExhibitionMenuHeadingSetsTheSidesApartInTheLanguageInForce) {
    beforeTheBall();
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(pause());
    for (const char* language : {"en", "hi", "mr"}) {
        mq::Translations::shared().setLanguage(language);
        // The menu is already open when the language changes, so its texts have to be filled again
        // before the heading is read.
        pause()->UpdateInfo();
        const std::string shown = pause()->heading->shown();
        // The spaces are part of the search: they prove that the word stands apart from both team
        // names.
        EXPECT_NE(shown.find(" " + uiText("versus") + " "), std::string::npos) << language << ": " << shown;
        if (std::string(language) != "en") {
            // Catches a heading that keeps the English letters while the rest is translated.
            EXPECT_EQ(shown.find("VS"), std::string::npos) << language << ": " << shown;
        }
    }
    // The translations are shared between tests, and others here compare English wording, so the
    // language is put back.
    mq::Translations::shared().setLanguage("en");
}

TEST_F(PauseMenuTest, TheWagerMenuShowsTheScoreAndWhatIsLeftOfTheChase) {
    beforeTheBall(GameMode::WAGER_MATCH);
    g().TotalChallengeRuns = 60;
    ASSERT_TRUE(tapAndSettle("Pause"));
    auto& wager = dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef);
    // 19 balls are three overs and one ball, hence 3.1: the digit after the point counts balls,
    // not tenths.
    EXPECT_EQ(wager._Text_CurrScore->shown(), "47/2 (3.1)");
    // 60 - 47 leaves 13 runs, and 30 - 19 leaves 11 balls. Here the stored figure is itself the
    // score to reach, unlike the exhibition chase, which asks for one run more. The wickets come
    // from the handler, so the line must agree with it.
    EXPECT_EQ(wager._Text_Objective->shown(), "Score 13 Runs in 11 Balls With " +
                                                  std::to_string(controller()._EventsHandler->GetRemainingWikets()) +
                                                  " Wickets");
    ASSERT_TRUE(tapAndSettle("Resume"));
    // A score match plays for the most runs instead.
    beforeTheBall(GameMode::Score);
    ASSERT_TRUE(tapAndSettle("Pause"));
    EXPECT_EQ(dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef)._Text_Objective->shown(),
              "Score MOST runs with 1 wicket");
    // And says so in the language in force.
    ASSERT_TRUE(tapAndSettle("Resume"));
    // Set while the menu is closed: the objective has to come out in the new language on the next
    // opening, without a call to refresh it.
    mq::Translations::shared().setLanguage("mr");
    ASSERT_TRUE(tapAndSettle("Pause"));
    EXPECT_EQ(dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef)._Text_Objective->shown(),
              "1 गड्यासह सर्वाधिक धावा करा");
    mq::Translations::shared().setLanguage("en");
}

TEST_F(PauseMenuTest, TheChaseLineNamesTheRevisedTargetInEitherForm) {
    beforeTheBall();
    match->handler->UpdateCurrentState(controller(), false);
    // India chase 60 with 47 on the board and 11 balls left.
    Constants::INNING_INDEX = 1;
    g().TotalChallengeRuns = 60;
    match->handler->UpdateCurrentState(controller(), false);
    struct Case {
        bool revised;
        int overs, ballsLeft;
        const char* line;
    };
    // The runs needed are 60 - 47 + 1 = 14, as the side has to pass the other total and not just
    // equal it. With 60 balls left the rate is 14 * 6 / 60 = 1.40 an over. Each form appears with
    // and without the revised prefix, so the prefix is shown not to depend on the form.
    const Case cases[] = {
        {false, 5, 11, "India need 14 Runs off 11 balls"},
        {true, 5, 11, "As Per D / L Method India need 14 Runs off 11 balls"},
        // A twenty-over chase with more than 48 balls left reads as a rate.
        {false, 20, 60, "India need 14 runs to win at 1.40 runs per over"},
        {true, 20, 60, "As Per D / L Method India need 14 runs to win at 1.40 runs per over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        match->handler->exhibitionMatchData()->_IS_DLS_Calculation_Apply = c.revised;
        g().TOTAL_OVERS = g().OVER_ID = c.overs;
        // The balls left are held both in the live data and in the innings record; they are set
        // together so that the menu finds the same figure in either.
        g().RemainingBalls = match->handler->exhibitionMatchData()->innings[1].RemainingBalls = c.ballsLeft;
        ASSERT_TRUE(tapAndSettle("Pause"));
        ASSERT_TRUE(pause());
        EXPECT_EQ(pause()->targetText->shown(), c.line);
        ASSERT_TRUE(tapAndSettle("Resume"));
    }
}

TEST_F(PauseMenuTest, AfterRainShortensTheChaseTheFirstInningsKeepsItsOwnOvers) {
    beforeTheBall();
    match->handler->UpdateCurrentState(controller(), false);
    Constants::INNING_INDEX = 1;
    match->handler->UpdateCurrentState(controller(), false);
    InningData& first = match->handler->exhibitionMatchData()->innings[0];
    first.TeamRuns = 180;
    first.TeamWickets = 7;
    // 120 balls with none remaining make the 20.0 overs expected below. The shortened match has
    // 90, which would give 15.0 if the panel used the chase's length for the first innings.
    first.TotalChallengeBalls = 120;
    first.RemainingBalls = 0;
    // The rain took five overs off the chase.
    match->handler->exhibitionMatchData()->_IS_DLS_Calculation_Apply = true;
    g().TOTAL_OVERS = 15;
    g().TotalChallengeBalls = 90;
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(pause());
    // The test does not rely on which side of the menu the first innings stands, so it accepts the
    // score in either place.
    const std::string scores[] = {pause()->leftScore->shown(), pause()->rightScore->shown()};
    EXPECT_NE(std::find(std::begin(scores), std::end(scores), "180 / 7 (20.0)"), std::end(scores))
        << scores[0] << " | " << scores[1];
}

TEST_F(PauseMenuTest, AfterRainTheChasersPanelGivesTheOversThatTheRainLeft) {
    beforeTheBall();
    Constants::INNING_INDEX = 1;
    g().TotalChallengeRuns = 250;
    match->handler->UpdateCurrentState(controller(), false);
    // Inactive objects are included in the search, so the panel is found even while it is not on
    // show.
    auto* panel = world->findComponent<UIMatchConditionTeamName>(/*includeInactive=*/true);
    ASSERT_TRUE(panel);
    InningData& chase = match->handler->exhibitionMatchData()->innings[1];
    const int set = g().exhibitionChallengeData->totalOvers;
    struct Case {
        bool revised;
        int balls;
        std::string overs;
    };
    // Without a revision the set overs are shown, whatever the innings' ball count says. With one,
    // the balls decide and a part over counts as a whole: 18 balls are 3 overs, and 16 balls, two
    // overs and four balls, also read as 3.
    const Case cases[] = {{false, 18, std::to_string(set) + " Overs"}, {true, 18, "3 Overs"}, {true, 16, "3 Overs"}};
    for (const Case& c : cases) {
        match->handler->exhibitionMatchData()->_IS_DLS_Calculation_Apply = c.revised;
        chase.TotalChallengeBalls = c.balls;
        panel->UpdateInfo(controller());
        EXPECT_EQ(panel->txtExhiOvers->shown(), c.overs) << c.revised << " " << c.balls;
    }
}

TEST_F(PauseMenuTest, AScenarioChasedFromTheStartShowsTheOpponentAtNothing) {
    auto challenge = std::make_shared<model::ProgressionChallenge>();
    challenge->userteam = "INDIA";
    challenge->oppteam = "AUSTRALIA";
    challenge->scorecard.emplace();
    challenge->scorecard->team1bat.emplace();
    // The name on the first batting card decides the case: when it is the user's own team, the
    // opponent has not batted yet and there is no innings to show.
    challenge->scorecard->team1bat->teamname = "INDIA";
    match->container->progressionChallenge = challenge;
    beforeTheBall(GameMode::SCENARIO);
    ASSERT_TRUE(tapAndSettle("Pause"));
    auto& wager = dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef);
    EXPECT_EQ(wager._Text_Scenario_OppTeamScore->shown(), "0/0(0.0)");
    EXPECT_EQ(wager._Text_Scenario_UserTeamScore->shown(), "47/2 (3.1)");
    ASSERT_TRUE(tapAndSettle("Resume"));
    // Batting second, the other side's first innings stands there.
    challenge->scorecard->team1bat->teamname = "AUSTRALIA";
    challenge->scorecard->team1bat->teamruns = "187";
    challenge->scorecard->team1bat->teamwickets = "6";
    // The card holds its figures as text; 120 balls must be turned into 20.0 overs for the line
    // below.
    challenge->scorecard->team1bat->teamballs = "120";
    ASSERT_TRUE(tapAndSettle("Pause"));
    EXPECT_EQ(dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef)._Text_Scenario_OppTeamScore->shown(),
              "187/6 (20.0)");
}

TEST_F(PauseMenuTest, LeavingTheCupEventIsFreeAndLeavingAWagerCostsOneTrPointHoweverOftenItIsRetried) {
    user().experience = 5;
    beforeTheBall(GameMode::ASIA_CUP_2018);
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(tapAndSettle("Quit"));
    auto* cup = dynamic_cast<PauseMenuPopup*>(hud->mPopupWagerPauseRef.get());
    ASSERT_TRUE(cup && cup->refExitMatchPopup);
    EXPECT_FALSE(cup->refExitMatchPopup->loseTrText->activeSelf()) << "the cup event warns of no cost";
    // The test takes its own reference to the screen before leaving, and reads the next screen
    // through it afterwards.
    mq::Ref<UIScreenHUD> screen(hud);
    ASSERT_TRUE(tap("Leave"));
    EXPECT_EQ(user().experience, 5);
    EXPECT_EQ(screen->mTempNextScreenHolder, UIScreenState::SCENE_LOADING);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::MAIN_MENU);

    // A wager match with no server to hear of the loss: the point is taken once, the match
    // is not left until the user goes offline.
    build(1280, 720);
    services();
    match->container->user->experience = 5;
    beforeTheBall(GameMode::WAGER_MATCH);
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(tapAndSettle("Quit"));
    ASSERT_TRUE(tapAndSettle("Leave"));
    auto* wager = dynamic_cast<PauseMenuPopup*>(hud->mPopupWagerPauseRef.get());
    ASSERT_TRUE(wager && wager->connectionPopup());
    EXPECT_EQ(match->container->user->experience, 4);
    EXPECT_TRUE(hud->isPause);
    // Button 0 retries. Each failed attempt must bring the popup back, which the assertion at the
    // top of the loop checks, and two retries must not take the point again: 5 goes to 4 and stays
    // there.
    for (int retry = 0; retry < 2; ++retry) {
        ASSERT_TRUE(wager->connectionPopup());
        wager->connectionPopup()->OnButtonClicked(0);
        run(0.3f);
    }
    EXPECT_EQ(match->container->user->experience, 4);
    ASSERT_TRUE(wager->connectionPopup());
    // Button 1 gives up on the connection and goes offline, which also changes the screen that
    // follows loading.
    wager->connectionPopup()->OnButtonClicked(1);
    EXPECT_TRUE(Constants::IS_OFFLINE_MODE_ACTIVATED);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::OFFLINE_MAIN_MENU);
}

TEST_F(PauseMenuTest, TheLeavePopupSaysWhetherTheMatchIsKeptForResume) {
    // Only an exhibition is saved; a scenario is not, and home then offers no RESUME.
    for (const auto& [mode, key] :
         {std::pair{GameMode::EXHIBITION_MATCH, "hud_leave_kept"}, std::pair{GameMode::SCENARIO, "hud_leave_ends"},
          std::pair{GameMode::ASIA_CUP_2018, "hud_leave_ends"}}) {
        build(1280, 720);
        services();
        // An empty challenge is enough here: the test looks at the question in the leave popup,
        // not at the scores.
        match->container->progressionChallenge = std::make_shared<model::ProgressionChallenge>();
        beforeTheBall(mode);
        ASSERT_TRUE(tapAndSettle("Pause"));
        ASSERT_TRUE(tapAndSettle("Quit"));
        // The exhibition menu and the wager menu are held in different references of the HUD. The
        // static_cast gives both arms of the conditional their common base type.
        PauseMenuPopup* menu = mode == GameMode::EXHIBITION_MATCH
                                   ? static_cast<PauseMenuPopup*>(pause())
                                   : dynamic_cast<PauseMenuPopup*>(hud->mPopupWagerPauseRef.get());
        ASSERT_TRUE(menu && menu->refExitMatchPopup) << key;
        EXPECT_EQ(menu->refExitMatchPopup->questionText->shown(), uiText(key));
    }
}

TEST_F(PauseMenuTest, TheCupMenuCountsTheWicketsTheChaseStartedWithout) {
    auto& cup = match->controller->object().addComponent<model::VAZMatchHandler>();
    // Set before the pause, so that the menu has the starting wickets when it fills its score: 2
    // fallen in the match + 3 at the start = 5.
    cup.challenge.emplace().wicketstart = 3;
    beforeTheBall(GameMode::ASIA_CUP_2018);
    ASSERT_TRUE(tapAndSettle("Pause"));
    auto& menu = dynamic_cast<PopupWagerPause&>(*hud->mPopupWagerPauseRef);
    EXPECT_EQ(menu._Text_CurrScore->shown(), "47/5 (3.1)") << "two fell in the match, three before it";
}

TEST_F(PauseMenuTest, TheScorecardAndTheChartsOpenOverTheMenuAndCloseBackToIt) {
    beforeTheBall();
    ASSERT_TRUE(tapAndSettle("Pause"));
    for (const char* chart : {"Scorecard", "WagonWheel", "Partnerships"}) {
        SCOPED_TRACE(chart);
        ASSERT_TRUE(tapAndSettle(chart));
        // The pause menu is popup 1 and the chart over it popup 2. Dropping back to 1 rather than
        // 0 proves that closing the chart did not close the menu as well.
        EXPECT_EQ(Popup::CURR_POPUP_ID, 2);
        // The scorecard is left by its button, the charts by the back key too.
        if (std::string(chart) == "Scorecard") {
            ASSERT_TRUE(tapAndSettle("Continue"));
        } else {
            back();
            run(0.3f);
        }
        EXPECT_EQ(Popup::CURR_POPUP_ID, 1);
        EXPECT_TRUE(hud->isPause);
    }
}

TEST_F(PauseMenuTest, TheSimulationIsOfferedOnlyOnlineAndBeforeADelivery) {
    beforeTheBall();
    ASSERT_TRUE(tapAndSettle("Pause"));
    EXPECT_TRUE(reachable("Simulate"));
    ASSERT_TRUE(tapAndSettle("Resume"));
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    ASSERT_TRUE(tapAndSettle("Pause"));
    // Offline the button is still there but cannot be pressed, whereas the event below hides its
    // whole object.
    EXPECT_FALSE(pause()->autoplayButton->interactable);
    ASSERT_TRUE(tapAndSettle("Resume"));
    // The offline flag is cleared first, so that the hidden button can be put down to the event
    // flag alone.
    Constants::IS_OFFLINE_MODE_ACTIVATED = false;
    Constants::IS_ASIA_2018_EVENT = true;
    ASSERT_TRUE(tapAndSettle("Pause"));
    EXPECT_FALSE(pause()->autoplayButton->object().activeSelf());
}

TEST_F(PauseMenuTest, OffersArePricedByTheOversLeft) {
    struct Case {
        int ballsLeft;
        std::vector<std::string> prices;
    };
    // Authored: five overs at 40 a unit, ten at 70, the rest of the innings at 40 an over.
    // An offer of as many overs as are left, or more, is the rest of the innings.
    const Case cases[] = {
        {70, {"200", "350", "440"}}, {60, {"200", "400"}}, {40, {"200", "240"}}, {30, {"200"}}, {4, {"40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballsLeft);
        build(1280, 720);
        services();
        match->exhibition(20);
        hud->InitHud();
        beforeTheBall();
        // Has to follow beforeTheBall(), which lays out the innings again and would overwrite the
        // count.
        g().RemainingBalls = c.ballsLeft;
        ASSERT_TRUE(tapAndSettle("Pause"));
        ASSERT_TRUE(tapAndSettle("Simulate"));
        EXPECT_EQ(prices(), c.prices);
    }
}

TEST_F(PauseMenuTest, BuyingTakesTheCoinsAndAConnectionThatCannotBeMadeGivesThemBack) {
    beforeTheBall();
    user().coins = 30;
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(tapAndSettle("Simulate"));
    // With one over left only the rest of the innings is offered, at 40 coins. Too few coins:
    // the requirement popup, and nothing is taken.
    ASSERT_TRUE(tapAndSettle("Offer2"));
    EXPECT_TRUE(offers()->refRequirementPopup);
    EXPECT_EQ(user().coins, 30);
    offers()->refRequirementPopup->OnButtonClicked(1);
    run(0.3f);

    user().coins = 500;
    online = false;
    ASSERT_TRUE(tapAndSettle("Offer2"));
    // The price, 500 - 40, is gone while the connection popup is still open, so every way out of
    // that popup has to pay it back.
    EXPECT_EQ(user().coins, 460);
    ASSERT_TRUE(offers()->connectionPopup());
    // Dismissed with the back key: the offers stay, and the coins come back.
    back();
    run(0.3f);
    EXPECT_EQ(user().coins, 500);
    ASSERT_TRUE(offers() && offers()->isOpen());
    // The unchanged score shows that no ball was simulated for the refunded purchase.
    EXPECT_EQ(g().TeamRuns, 47);
    // Left into offline play: the coins come back too, and the pause leaves the match.
    ASSERT_TRUE(tapAndSettle("Offer2"));
    offers()->connectionPopup()->OnButtonClicked(1);
    // The second purchase took 40 again, so 500 here means a second refund on a different way out.
    EXPECT_EQ(user().coins, 500);
    EXPECT_TRUE(Constants::IS_OFFLINE_MODE_ACTIVATED);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::OFFLINE_MAIN_MENU);
}

/// The simulation itself, on the shipped tables and a seeded draw.
class SimulationTest : public HudFixture {
protected:
    // Counts by the fall in RemainingBalls, so the caller must note that figure before it
    // simulates.
    int legalBalls(int before) const { return before - match->controller->_GameData->RemainingBalls; }
    void simulate(int overs, int target = 0) {
        mq::Random random;
        // A fixed seed makes every call draw the same sequence, which lets the tests make claims
        // about wickets and runs that a free draw could miss.
        random.setSeed(11);
        // As a bought simulation does: the scorer plays on for the user.
        holder->isAutoPlay = true;
        // The match length is read from the live data at the time of the call, so a test must set
        // up its match first. A target of 0, the default, is used where there is no chase.
        PopupPauseAutoplay::TestSimulation(controller(), match::OverSimulationTables::shared(), random, overs,
                                           g().TOTAL_OVERS, g().TotalChallengeBalls, target);
    }
};

TEST_F(SimulationTest, AnOfferOfMoreOversThanRemainPlaysOnlyTheBallsLeft) {
    match->exhibition(5);
    match->midInnings();
    const int runs = g().TeamRuns;
    // The innings stands at 19 balls of 30, so no more than 11 can be played, however many overs
    // are asked for.
    simulate(PopupPauseAutoplay::kRestOfInnings);
    EXPECT_EQ(g().RemainingBalls, 0);
    EXPECT_GT(g().TeamRuns, runs);
    EXPECT_LE(g().TeamWickets, 10u);
}

TEST_F(SimulationTest, FiveOversPlayThirtyLegalBallsAndScoreThemAsTheCardSays) {
    match->exhibition(20);
    const int before = g().RemainingBalls;
    simulate(5);
    EXPECT_EQ(legalBalls(before), 30);
    // The innings' figures agree with its batsmen, bowlers and extras.
    int batted = 0;
    for (const auto& b : g().batsmanContainerList) batted += b.run;
    int conceded = 0;
    for (const auto& b : g().bowlerContainerList) conceded += b.runs;
    // Extras belong to no batsman but are charged to the bowlers. If the batsmen made 40 and there
    // were 3 extras, the bowlers' runs and the team total would both have to be 43.
    EXPECT_EQ(batted + g()._ExtraRun, g().TeamRuns);
    EXPECT_EQ(conceded, g().TeamRuns);
}

TEST_F(SimulationTest, AWicketBringsTheNextBatsmanInAndACatchNamesItsFielder) {
    match->exhibition(20);
    simulate(PopupPauseAutoplay::kRestOfInnings);
    const int wickets = static_cast<int>(g().TeamWickets);
    // Without a wicket the checks below would prove nothing, so the test stops here if the seeded
    // draw gives none.
    ASSERT_GT(wickets, 0) << "the seeded innings loses wickets";
    int batted = 0;
    for (const auto& b : g().batsmanContainerList) {
        // A batsman can be out without having faced a ball, so either sign counts him as having
        // batted.
        if (b.ball > 0 || b.isout) ++batted;
        if (b.isOutByCatch) { EXPECT_FALSE(b.catchFielderName.empty()); }
    }
    // The openers and one newcomer a wicket, the last of them perhaps without a ball yet.
    EXPECT_GE(batted, wickets + 1);
    EXPECT_LE(batted, wickets + 2);
}

TEST_F(SimulationTest, AChaseStopsOnTheBallThatReachesTheTarget) {
    match->exhibition(20);
    Constants::INNING_INDEX = 1;
    g().TeamRuns = 140;
    simulate(PopupPauseAutoplay::kRestOfInnings, 146);
    EXPECT_GE(g().TeamRuns, 146);
    // The bound leaves room for the largest finish: from 145 a six gives 151, and a run for an
    // extra on the same ball 152, still below 153. A higher total would mean that play went on.
    EXPECT_LT(g().TeamRuns, 146 + 7) << "nothing is played after the winning ball";
    // Balls must be left over, or the innings might have ended by running out of them and not by
    // reaching the target.
    EXPECT_GT(g().RemainingBalls, 0);
}

TEST_F(SimulationTest, NoWicketFallsOnceTheProjectedWicketsAreDown) {
    match->exhibition(20);
    g().TeamWickets = 9;
    // The list of those out gets nine entries to match the wicket count, so the two records of the
    // innings agree before play starts.
    for (int i = 0; i < 9; ++i) g().outBatsmanList.push_back(i);
    simulate(PopupPauseAutoplay::kRestOfInnings);
    EXPECT_EQ(g().TeamWickets, 9u);
    // With nine down the innings is still played to its last ball: the simulation holds back the
    // tenth wicket instead of stopping early.
    EXPECT_EQ(g().RemainingBalls, 0);
}

} // namespace
