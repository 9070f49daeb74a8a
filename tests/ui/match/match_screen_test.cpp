// The match screen driven as a player drives it: the toss won and lost, the choice to bat
// or bowl, pausing and resuming, leaving a match, the innings break, and the display
// around the delivery; every tap goes through hit-testing.

#include "hud_fixture.h"

#include "foundation/app_pause.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/device/analytics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/scene_loading.h"
#include "ui/match/match_popups.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_select_player.h"

#include <map>
#include <set>

std::string HudFixture::textOf(const std::string& path) {
    mq::Object* o = at(path);
    auto* t = o ? o->getComponent<mq::Text>() : nullptr;
    return t ? t->shown() : "<none>";
}

namespace {

/// The pre-game at the toss, with the paused toss cut-scene's own steps: resuming it
/// reaches the next marker, which asks for the bat-or-bowl step.
struct TossTest : HudFixture {
    int resumed = 0;
    // Has to run again after each build, since the hook is set on the current controller and the
    // count must start from zero. The first resume asks for the bat-or-bowl step and later ones
    // are just counted. The cut-scene type is set before the toss state is entered.
    void atTheToss() {
        resumed = 0;
        controller().presentation.resumeCutscene = [this] {
            if (++resumed == 1) controller().RequestSubState(SubState::PREGAME_BATTING_BOWLING);
        };
        Constants::CURR_CUTSCENE_TYPE = CutsceneType::TOSS_CUTSCENE;
        enter(machine().initState.get(), SubState::PREGAME_ShowTossUI);
    }
};

} // namespace

TEST_F(TossTest, HeadsOrTailsDecidesTheTossAndEitherSideOfItLeadsToTheNextPanel) {
    std::set<bool> outcomes;
    // Tries seeds until a toss has been won and another lost, and gives up after twelve. Each pass
    // sets the seed and then builds a new screen, so no toss inherits the state of the one before.
    for (std::uint64_t s = 1; s <= 12 && outcomes.size() < 2; ++s) {
        seed = s;
        build(1280, 720);
        atTheToss();
        ASSERT_TRUE(shown("All/PreMatch/Toss/HeadTail"));
        EXPECT_EQ(textOf("All/PreMatch/Toss/Teams/Own/Name"), "India");
        EXPECT_EQ(textOf("All/PreMatch/Toss/Teams/Overs"), "5 Overs");
        int called = -1;
        // release() keeps the handler subscribed beyond this statement; otherwise the subscription
        // would end with the temporary that holds it.
        UIScreenHUD::OnSelectCoinHeadTail().subscribe([&](int i) { called = i; }).release();
        ASSERT_TRUE(tap("Heads"));
        EXPECT_EQ(called, 1);
        EXPECT_TRUE(Constants::isCoinHead);
        EXPECT_FALSE(shown("All/PreMatch/Toss"));
        // One resume means that the coin call took the cut-scene on to its next marker, which
        // asked for the bat-or-bowl step.
        EXPECT_EQ(resumed, 1);
        const bool won = Constants::isPlayerWonToss;
        outcomes.insert(won);
        if (won) {
            // The user has to choose: no skip prompt, ever.
            EXPECT_TRUE(shown("All/PreMatch/BatBowl/BatBowl"));
            // The prompt comes a second after it is allowed, so a wait of 1.5 seconds would have
            // brought it up.
            run(1.5f);
            EXPECT_FALSE(shown("All/Skip"));
        } else {
            EXPECT_TRUE(shown("All/PreMatch/OppWonToss/OppChoice"));
            // The flag tells what the user does, so the message says the opposite: when the user
            // bowls, the opponent chose to bat.
            const std::string choice = Constants::IS_BOWLING_MODE ? "Bat" : "Bowl";
            EXPECT_EQ(textOf("All/PreMatch/OppWonToss/OppChoice/Message"),
                      "Opponent won the toss and chose to " + choice);
            EXPECT_FALSE(shown("All/Skip"));
            run(1.2f);
            EXPECT_TRUE(shown("All/Skip")) << "the skip prompt shows a second after a lost toss";
        }
    }
    EXPECT_EQ(outcomes.size(), 2u) << "twelve tosses never went both ways";
}

TEST_F(TossTest, TheWinnerChoosesToBowlAndTheBowlersComeFromHisOwnSide) {
    for (std::uint64_t s = 1; s <= 20; ++s) {
        seed = s;
        build(1280, 720);
        atTheToss();
        ASSERT_TRUE(tap("Heads"));
        if (Constants::isPlayerWonToss) break;
    }
    // The loop also ends when none of the twenty seeds wins the toss, and the rest of the test
    // needs a win.
    ASSERT_TRUE(Constants::isPlayerWonToss);
    int chosen = -1;
    UIScreenHUD::OnBattingBowlingSelected().subscribe([&](int i) { chosen = i; }).release();
    ASSERT_TRUE(tap("Bowl"));
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(Constants::IS_BOWLING_MODE);
    EXPECT_TRUE(g().exhibitionChallengeData->isBowlingSelected);
    // The coin call made the first resume and the choice makes the second, which lets the
    // cut-scene run on.
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(shown("All/PreMatch/BatBowl"));
    // Every listed bowler is a bowler or an all-rounder of the user's own deck.
    ASSERT_FALSE(g().bowlerList.empty());
    // The list holds indexes into the user's deck. at() throws for an index outside it, so a list
    // taken from the wrong side's numbering cannot pass unnoticed.
    for (int i : g().bowlerList)
        EXPECT_NE(g().userDeckList.at(i)->cardtype, static_cast<int>(Constants::PlayingType::WK));
    EXPECT_TRUE(g().bowlerIndexes.empty());
}

TEST_F(TossTest, AfterALostTossBothTheButtonAndTheSkipKeepTheOpponentsChoice) {
    for (bool bySkip : {false, true}) {
        for (std::uint64_t s = 1; s <= 20; ++s) {
            seed = s;
            build(1280, 720);
            atTheToss();
            ASSERT_TRUE(tap("Tails"));
            if (!Constants::isPlayerWonToss) break;
        }
        ASSERT_FALSE(Constants::isPlayerWonToss);
        // The opponent's choice is already made once the coin is called. It is noted here because
        // the button and the skip should just move on, not choose again.
        const bool opponentChose = Constants::IS_BOWLING_MODE;
        // The skip prompt needs its second to appear. The button's pass waits as long, so the two
        // differ in nothing but the control tapped.
        run(1.2f);
        if (bySkip)
            ASSERT_TRUE(tap("Skip"));
        else
            ASSERT_TRUE(tap("Continue"));
        EXPECT_EQ(Constants::IS_BOWLING_MODE, opponentChose);
        EXPECT_EQ(resumed, 2) << (bySkip ? "skip" : "continue");
        EXPECT_FALSE(shown("All/Skip"));
    }
}

TEST_F(HudFixture, TheSkipPromptShowsOnlyWhenStillAllowedASecondLater) {
    hud->EnableSkipButton(true);
    run(0.5f);
    // Forbidding the prompt half a second in has to cancel the pending one: 1.5 seconds after the
    // first call it is still hidden. The second call starts a full second of its own, hidden at
    // 0.9 and shown at 1.1.
    hud->EnableSkipButton(false);
    run(1.0f);
    EXPECT_FALSE(shown("All/Skip"));
    hud->EnableSkipButton(true);
    run(0.9f);
    EXPECT_FALSE(shown("All/Skip"));
    run(0.2f);
    EXPECT_TRUE(shown("All/Skip"));
}

TEST_F(HudFixture, TheSkipPromptStandsWhereEachCutSceneLeavesRoom) {
    auto place = [&] { return at("All/Skip")->getComponent<mq::RectTransform>()->anchoredPosition(); };
    // The four places share the same distance from the side and differ in height alone.
    const mq::Vec2 footer{-48, 48}, general{-48, 200}, middle{-48, 120}, centre{-48, 480};
    // The checks build on one another. A cut-scene that leaves the prompt alone is tested by the
    // place that the call before it set, so reordering the calls changes what they prove.
    hud->UpdateTapToContinuePosition(CutsceneType::STADIUM_CUTSCENE);
    EXPECT_EQ(place(), middle);
    // Boundaries, wickets and milestones leave it where it was.
    hud->UpdateTapToContinuePosition(CutsceneType::HIT_6);
    EXPECT_EQ(place(), middle);
    hud->UpdateTapToContinuePosition(CutsceneType::BATSMAN_WALKING_OFF);
    EXPECT_EQ(place(), centre);
    hud->UpdateTapToContinuePosition(CutsceneType::TEAM_LIST);
    EXPECT_EQ(place(), footer);
    hud->UpdateTapToContinuePosition(CutsceneType::UMPIRE_FOUR);
    EXPECT_EQ(place(), general);
    // This overload takes the place directly. Starting from the footer makes the kept place and
    // the later move to the general one tell apart.
    hud->UpdateTapToContinuePosition(TapPosition::FOOTER);
    // The event cut-scenes keep it, except the players' entry of a paid tournament.
    hud->UpdateTapToContinuePosition(CutsceneType::EVENT_BOWLER_VIEW);
    EXPECT_EQ(place(), footer);
    hud->UpdateTapToContinuePosition(CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99);
    EXPECT_EQ(place(), general);
    hud->UpdateTapToContinuePosition(TapPosition::MIDDLE_CENTER);
    EXPECT_EQ(place(), centre);
}

namespace {

/// The in-game state before a delivery, the user batting.
struct DeliveryTest : HudFixture {
    // Sets the user to bat before the innings is filled in, then enters the step that waits for
    // the tap. UpdateHud and one frame bring the display up to date before a test reads or taps
    // it.
    void beforeTheBall() {
        Constants::IS_BOWLING_MODE = false;
        match->midInnings();
        enter(machine().inGameState.get(), SubState::INGAME_TAPTOCONTINUE);
        hud->UpdateHud();
        frame();
    }
    /// Taps and lets the popup that it opens finish its entrance.
    ::testing::AssertionResult tapAndSettle(const std::string& name) {
        // The tap's result is kept until the wait is over and then returned, so an ASSERT_TRUE
        // around the call still reports a tap that missed.
        auto r = tap(name);
        run(0.3f);
        return r;
    }
};

} // namespace

TEST_F(DeliveryTest, TapToContinueStartsTheDeliveryAndPauseIsOnlyOfferedBeforeIt) {
    beforeTheBall();
    EXPECT_TRUE(reachable("Pause"));
    ASSERT_TRUE(tap("TapToContinue"));
    EXPECT_EQ(controller().CurrentSubState(), SubState::INGAME_ShowPitch);
    EXPECT_FALSE(shown("All/Hud/Play/TapToContinue"));
    EXPECT_FALSE(reachable("Pause"));
    // The back key during the delivery opens nothing.
    back();
    // The id works as a count of open popups here: 0 with none and 1 with the pause menu.
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
}

TEST_F(DeliveryTest, PauseFreezesTheMatchAndResumeLetsItRunOn) {
    beforeTheBall();
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(hud->refPopupExhibitionPause);
    EXPECT_TRUE(hud->isPause);
    // The match stands still at scale 0, yet the menu has to finish its entrance and take the
    // Resume tap below.
    EXPECT_EQ(world->clock().timeScale(), 0);
    EXPECT_EQ(textOf("All/Hud/Main/Strip/Score/Total"), "47/2");
    // A second pause, by the app going to the background, opens nothing more.
    interruptHandler::OnAppplicationPauseEvent().raise(true);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);
    ASSERT_TRUE(tapAndSettle("Resume"));
    EXPECT_FALSE(hud->isPause);
    EXPECT_EQ(world->clock().timeScale(), 1);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    // The back key pauses too, and leaves the pause menu again.
    back();
    run(0.3f);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);
    back();
    run(0.3f);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    EXPECT_EQ(world->clock().timeScale(), 1);
}

TEST_F(DeliveryTest, QuittingAsksFirstAndLeavesForTheMainMenuThroughTheLoadingScreen) {
    beforeTheBall();
    ASSERT_TRUE(tapAndSettle("Pause"));
    ASSERT_TRUE(tapAndSettle("Quit"));
    // Stay closes the question alone. The match is still paused, so Quit can be tapped a second
    // time.
    ASSERT_TRUE(tapAndSettle("Stay"));
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1) << "staying keeps the pause menu";
    ASSERT_TRUE(tapAndSettle("Quit"));
    // Leaving starts the screen's exit, which hands over to the loading overlay.
    mq::Ref<UIScreenHUD> screen(hud);
    // A plain tap, with no time run after it, so the checks below see the screen just as its exit
    // begins.
    ASSERT_TRUE(tap("Leave"));
    // The scale is back at 1 before the scene changes; left at 0, the time scale would stay frozen
    // past the pause.
    EXPECT_EQ(world->clock().timeScale(), 1);
    EXPECT_FALSE(screen->isPause);
    EXPECT_EQ(screen->mTempNextScreenHolder, UIScreenState::SCENE_LOADING);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::MAIN_MENU);
    EXPECT_EQ(SceneHandler::NEXTLOADSCENE, SceneName::Menu);
}

TEST_F(DeliveryTest, AControlChangeHeldFromThePauseEntersTapToContinueASecondTime) {
    beforeTheBall();
    int entries = 0;
    // Subscribed after beforeTheBall, so the entry made by that helper is not counted.
    Actions::OnSubStateChangedEvent()
        .subscribe([&](SubState, SubState cur) { entries += cur == SubState::INGAME_TAPTOCONTINUE; })
        .release();
    // Stands for a control change made in the pause menu: the flag marks it as waiting and the
    // holder keeps the new mode as an int.
    hud->mIsGameSettingChanged = true;
    hud->mCurrControlTypeHolder = static_cast<int>(Constants::ControlModeType::BOWLER);
    enter(machine().inGameState.get(), SubState::INGAME_TAPTOCONTINUE);
    // The first entry comes from the call above and the second from applying the held change. The
    // flag is cleared on the way, so the second entry does not set off a third.
    EXPECT_EQ(entries, 2);
    EXPECT_FALSE(hud->mIsGameSettingChanged);
    EXPECT_EQ(Constants::GetCurrentControlModeType(), Constants::ControlModeType::BOWLER);
    EXPECT_EQ(controller().CurrentSubState(), SubState::INGAME_TAPTOCONTINUE);
    EXPECT_TRUE(hud->mHandleBackButton);
    EXPECT_TRUE(shown("All/Hud/Play/TapToContinue"));
}

TEST_F(DeliveryTest, ReplaysReviewsAndTheRainRuleHideTheScreenUntilTheyEnd) {
    beforeTheBall();
    struct Step {
        SubState from, to;
        float alpha;
    };
    // The expected alpha belongs to the pair of steps, not to the new one alone. Going from the
    // replay to the bowler's card stays hidden, while leaving the review or the rain rule brings
    // the screen back. Rows that expect 1 follow a row that left 0, so they prove a change.
    const Step steps[] = {{SubState::INGAME_TAPTOCONTINUE, SubState::INGAME_DRS, 0},
                          {SubState::INGAME_DRS, SubState::INGAME_SetBallResult, 1},
                          {SubState::INGAME_SetBallResult, SubState::GameDecision_Replay, 0},
                          {SubState::GameDecision_Replay, SubState::GameDecision_ShowBowlerCard, 0},
                          {SubState::INGAME_DLSCalculation, SubState::INGAME_ShowPitch, 1}};
    for (const Step& s : steps) {
        // Calls the handler directly, so the pairs need not be a path that the state machine would
        // take.
        hud->CbOnSubstaeChanged(s.from, s.to);
        EXPECT_EQ(hud->canvasGroup->alpha, s.alpha) << mq::enumName(s.from) << " to " << mq::enumName(s.to);
    }
}

TEST_F(DeliveryTest, TheInningsBreakShowsTheScorecardAndItsContinueReloadsTheMatchForTheChase) {
    beforeTheBall();
    // The first innings is over: 47 for 2, Dev Sharma and Kabir Nair not out.
    g().batsmanContainerList[0].isout = true;
    g().batsmanContainerList[0].bowlerName = "Kyle Brandt";
    g().batsmanContainerList[0].run = 12;
    g().batsmanContainerList[1].isout = true;
    // The second man is run out: a fielder's name is set for him, where the first man has a
    // bowler's.
    g().batsmanContainerList[1].isRUNOUT = true;
    g().batsmanContainerList[1].catchFielderName = "Tom Reyes";
    g().outBatsmanList = {0, 1};
    // The list has everyone who has come in to bat, the two dismissed men included. The lists hold
    // positions in the batting order, not names.
    g().onFieldBatsmanList = {0, 1, 2, 3};
    // Innings 0 is the one just finished, so a chase is still to come and Continue has to start
    // it.
    Constants::INNING_INDEX = 0;
    int relaunched = 0;
    // The real hook is copied before it is replaced, and the counting one calls that copy. Calling
    // through the controller's member instead would make it call itself without end, and not
    // calling on would leave the scene names below unset.
    auto relaunch = controller().presentation.relaunchScene;
    controller().presentation.relaunchScene = [&] {
        ++relaunched;
        relaunch();
    };
    enter(machine().gameDecisionState.get(), SubState::GameDecision_ExhibitionInningResultScoreboard);
    run(0.3f);
    ASSERT_EQ(Popup::CURR_POPUP_ID, 1);
    ASSERT_TRUE(tap("Continue"));
    EXPECT_EQ(relaunched, 1);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::INGAME_HUD);
    EXPECT_EQ(SceneHandler::NEXTLOADSCENE, SceneName::InGame);
}

TEST_F(HudFixture, TheStartOfAnExhibitionAndAnOpponentFoundAreReportedWithTheirParameters) {
    // Gathers the parameters of the recent events with this name; where a key repeats, the later
    // one in the list wins. An event never sent gives an empty map, and the lookups below then
    // yield empty strings that fail the comparison.
    auto parameters = [](const std::string& event) {
        std::map<std::string, std::string> out;
        for (const auto& e : mq::Analytics::recent())
            if (e.name == event)
                for (const auto& [k, v] : e.parameters) out[k] = v;
        return out;
    };
    hud->sendModeStartEvent();
    auto start = parameters("EXHIBITION_MATCH Started");
    // The keys end in a space, and a lookup without it finds nothing.
    EXPECT_EQ(start["UserTeam "], "India");
    EXPECT_EQ(start["OppTeam "], "Australia");
    EXPECT_EQ(start["Overs "], "5");

    model::Container& c = *match->container;
    c.user->level = 3;
    c.user->experience = 41;
    c.opponentResponse->opponent->level = 7;
    PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_OPPONENT_SEARCH_TIME, 6.6f);
    hud->OpponentAnalyticsEvent();
    auto found = parameters("OpponentFound");
    // The opponent's level less the user's: 7 - 3 = 4.
    EXPECT_EQ(found["OppenentLevelDifference"], "4");
    EXPECT_EQ(found["PlayerTrPoint"], "41");
    // The stored 6.6 seconds are reported as 7. Comparing as a number leaves open how it is
    // written, as 7 or 7.0.
    EXPECT_EQ(std::stof(found["matchMakingDelay"]), 7.f);
    EXPECT_TRUE(found.count("PlayerTeamBattingMedianPerformer"));
}

// The delivery starts behind the branded wipe: TAP TO CONTINUE is not drawn over the logo, and
// shows once the wipe has passed.
TEST_F(DeliveryTest, TapToContinueShowsOnceTheBrandedWipeHasPassed) {
    Constants::IS_BOWLING_MODE = false;
    match->midInnings();
    // Entering through Init brings the wipe with it, where beforeTheBall goes straight to the
    // waiting step.
    enter(machine().inGameState.get(), SubState::Init);
    // The waiting step is already current while the wipe covers the screen, so the step alone does
    // not tell whether the prompt can be seen.
    ASSERT_EQ(controller().CurrentSubState(), SubState::INGAME_TAPTOCONTINUE);
    frame();
    EXPECT_FALSE(shown("All/Hud/Play/TapToContinue")) << "under the wipe";
    // Waits by the controller's own constant with a tenth to spare, so the test follows if the
    // wipe's length changes.
    run(StateController::kBrandedEffectSeconds + 0.1f);
    EXPECT_TRUE(shown("All/Hud/Play/TapToContinue"));
    EXPECT_TRUE(tap("TapToContinue"));
}
