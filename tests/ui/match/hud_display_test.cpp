// What the match screen shows: its layout at every screen shape, the score strip's rows,
// the team short names, the chase's last line, the player cards' steps and the choices
// of the selection popup.

#include "hud_fixture.h"

#include "match/batting/joystick_control_script.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "ui/match/match_popups.h"
#include "ui/match/popup_select_player.h"

#include <utility>
#include <vector>

namespace {

mq::Rect boundsOf(mq::Object& o) { return o.getComponent<mq::RectTransform>()->worldRect(); }

std::string shownText(mq::Object* o) {
    auto* t = o ? o->getComponent<mq::Text>() : nullptr;
    return t ? t->shown() : "<none>";
}

/// Every visible text under root fits its rectangle.
void expectTextsFit(mq::Object& root, const std::string& where) {
    std::vector<mq::Object*> stack{&root};
    while (!stack.empty()) {
        mq::Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* t = o->getComponent<mq::Text>(); t && !t->shown().empty()) {
            EXPECT_TRUE(t->fits()) << where << ": \"" << t->shown() << "\" at " << o->path() << " does not fit";
        }
        for (mq::Object* child : o->children()) stack.push_back(child);
    }
}

} // namespace

TEST_F(HudFixture, AtFourThreeSixteenNineAndTwentyOneNineNothingIsOffScreenOrOverlapping) {
    const std::pair<int, int> windows[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (auto [w, h] : windows) {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        build(w, h);
        match->midInnings();
        hud->InitHud();
        hud->EnableTapButton(true);
        hud->EnablePauseFunctionnality(true);
        // The bowler runs in to the user batting with swipe control: loft and defence are up.
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::SWIPE));
        machine().inGameState->_CurrSubState = SubState::INGAME_StartBowling;
        controller().CurrentState(machine().inGameState.get());
        hud->EnableSkipButton(true);
        run(1.1f);
        const mq::Rect screen = boundsOf(hud->object());
        const char* parts[] = {"All/Hud/Main/Strip", "All/Hud/Buttons/Pause", "All/Hud/Radar/FielderRadar/Holder",
                               "All/Hud/Buttons/Shots/Classic/Loft", "All/Hud/Buttons/Shots/Defence"};
        std::vector<mq::Rect> rects;
        for (const char* p : parts) {
            ASSERT_TRUE(shown(p)) << where << " " << p;
            const mq::Rect r = boundsOf(*at(p));
            EXPECT_TRUE(screen.contains(r.min()) && screen.contains(r.max())) << where << ": " << p << " is off screen";
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].overlaps(rects[j])) << where << ": " << parts[i] << " overlaps " << parts[j];
        expectTextsFit(*at("All/Hud/Main/Strip"), where);

        // Each pre-match panel, and the card, lies inside the screen with its texts whole.
        Constants::isPlayerWonToss = true;
        hud->ShowTossSelectionUI();
        hud->ShowMatchConditionAndTeamNames();
        hud->ShowPitchCondition();
        hud->ShowSquadDetaulsUI();
        hud->ShowPlayerCard(false);
        run(0.1f);
        for (const char* p : {"All/PreMatch/Toss", "All/PreMatch/MatchCondition", "All/PreMatch/Pitch",
                              "All/PreMatch/Squads", "All/Cards/Stats/Plate", "All/Cards/Stats/Info", "All/Skip"}) {
            const mq::Rect r = boundsOf(*at(p));
            EXPECT_TRUE(screen.contains(r.min()) && screen.contains(r.max())) << where << ": " << p << " is off screen";
            // The card widget lays its own face out.
            if (std::string(p) != "All/Cards/Stats/Plate") expectTextsFit(*at(p), where);
        }
        // The skip prompt, which comes with cut-scenes while the display is hidden, stays
        // clear of the panel it is offered over.
        EXPECT_FALSE(boundsOf(*at("All/Skip")).overlaps(boundsOf(*at("All/PreMatch/Toss")))) << where;
    }
}

TEST_F(HudFixture, TheStripKeepsItsRowsInBattingOrderAndLeavesAnEmptyEndBlank) {
    match->midInnings();
    hud->UpdateHud();
    // Index 3 is on strike, below index 2.
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "Dev Sharma");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Runs")), "21");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Balls")), "(14)");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Lower/Name")), "Kabir Nair");
    EXPECT_FALSE(shown("All/Hud/Main/Strip/Batsmen/Upper/Strike"));
    EXPECT_TRUE(shown("All/Hud/Main/Strip/Batsmen/Lower/Strike"));
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Name")), "Kyle Brandt");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Figures")), "1-18");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Overs")), "(1.4)");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Score/Total")), "47/2");
    // A single: only the marks move.
    g().UpdateStrikerIndex(2, 3);
    hud->UpdateHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "Dev Sharma");
    EXPECT_TRUE(shown("All/Hud/Main/Strip/Batsmen/Upper/Strike"));
    EXPECT_FALSE(shown("All/Hud/Main/Strip/Batsmen/Lower/Strike"));
    // Before the openers are picked both ends point at the first card: he is shown once.
    g().UpdateStrikerIndex(0, 0);
    hud->UpdateHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "Arjun Mehta");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Lower/Name")), "");
    // The start of a second innings: nobody at either end yet.
    g().strikerBatsmanIndex = -1;
    g().nonStrikerBatsmanIndex = -1;
    hud->UpdateHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Lower/Runs")), "");
    EXPECT_FALSE(shown("All/Hud/Main/Strip/Batsmen/Upper/Strike"));
    EXPECT_FALSE(shown("All/Hud/Main/Strip/Batsmen/Lower/Strike"));
}

// The computer's own choice of the next batsman scores nothing: the strip names him all the
// same before the next ball, not the man who was out.
TEST_F(HudFixture, TheStripNamesTheNewBatsmanBeforeTheNextBall) {
    match->midInnings();
    hud->UpdateHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Lower/Name")), "Kabir Nair");
    g().UpdateStrikerIndex(4, 2);
    enter(machine().inGameState.get(), SubState::INGAME_TAPTOCONTINUE);
    frame();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Lower/Name")), "Imran Sheikh");
    EXPECT_TRUE(shown("All/Hud/Main/Strip/Batsmen/Lower/Strike"));
}

TEST_F(HudFixture, WhileTheUserBowlsTheStripShowsTheOpponentsBatsmenAndTheUsersBowler) {
    Constants::IS_BOWLING_MODE = true;
    match->midInnings();
    hud->InitHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "Ben Whitley");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Name")), "Aakash Singh");
    // The side that bats leads, beside its flag: never one side's name over the other's flag.
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Team/Name")), "AUS");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Team/Versus")), "vs IND");
    const auto* flag = mq::Assets::shared().find<mq::SpriteAsset>("iso-flags/au");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(at("All/Hud/Main/Strip/Team/Flag")->getComponent<mq::Image>()->sprite(), flag->sprite);
}

// Before the toss the strip was written for the side that was to bat; the user then chose
// to bowl. Behind the opening bowler's choice it names nobody who has not been put on.
TEST_F(HudFixture, BehindTheOpeningBowlersChoiceTheStripNamesNoBatsmanAndNoBowlerYet) {
    hud->InitHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Name")), "");
    EXPECT_FALSE(shown("All/Hud/Main/Strip/Batsmen/Upper/Strike"));
    Constants::IS_BOWLING_MODE = true;
    hud->ShowSelectOpeningBowler();
    frame();
    for (const char* path : {"All/Hud/Main/Strip/Batsmen/Upper/Name", "All/Hud/Main/Strip/Batsmen/Upper/Runs",
                             "All/Hud/Main/Strip/Batsmen/Lower/Name", "All/Hud/Main/Strip/Bowler/Name",
                             "All/Hud/Main/Strip/Bowler/Figures"})
        EXPECT_EQ(shownText(at(path)), "") << path;
    // His choice puts him on: the strip names the user's bowler, the batsmen still to come.
    g().UpdateBowlerIndex(8);
    hud->UpdateHud();
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Bowler/Name")), "Aakash Singh");
    EXPECT_EQ(shownText(at("All/Hud/Main/Strip/Batsmen/Upper/Name")), "");
}

// The innings ends on a four: its card goes as the scorecard opens, off the chart buttons.
TEST_F(HudFixture, TheInningsScorecardOpensWithoutTheLastBallsCardOverIt) {
    match->midInnings();
    const auto& effects = mq::Assets::shared().get<match::VFXContainer>(match::VFXContainer::kShipped);
    ASSERT_TRUE(effects.PlayDynamicVFX(GameEvents::FOUR, 0, 2));
    frame();
    auto cards = [this] {
        int n = 0;
        for (auto* scene : world->scenes())
            for (auto* root : scene->roots())
                if (!root->isDestroying() && root->getComponentInChildren<match::DynamicVFX>(true)) ++n;
        return n;
    };
    ASSERT_EQ(cards(), 1);
    hud->ShowInningScoreBoard();
    frame();
    EXPECT_EQ(cards(), 0);
    EXPECT_TRUE(hud->refPopupScoreBoard);
}

TEST(HudText, ShortNamesAreCutByCharacterAndShortOnesKeptWhole) {
    // Three whole characters, upper-cased where they are Latin letters; a two-byte "ü" or
    // a three-byte Devanagari letter is never cut in half.
    const std::pair<const char*, const char*> cases[] = {
        {"skipper", "SKI"}, {"Al", "AL"}, {"", ""}, {"Jürgen", "JüR"}, {"अर्जुन", "अर्"}};
    for (auto [name, expected] : cases) EXPECT_EQ(UIScreenHUD::ShortName(name), expected) << name;
    EXPECT_EQ(UIScreenHUD::GetCountryShortName(4), "NZ");
    EXPECT_EQ(UIScreenHUD::GetCountryShortName(9), " ");
}

TEST(HudText, TheChaseLineCountsTheWinningRunAndWritesTheRateWithTwoDecimals) {
    EXPECT_EQ(UIScreenHUD::ChaseObjective("India", 37, 30, false), "India need 37 runs to win at 7.40 runs per over");
    EXPECT_EQ(UIScreenHUD::ChaseObjective("India", 4, 30, false), "India need 4 runs to win at .80 runs per over");
    EXPECT_EQ(UIScreenHUD::ChaseObjective("Guest", 12, 6, true),
              "As Per D / L Method Guest need 12 runs to win at 12.00 runs per over");
    mq::Translations::shared().setLanguage("hi");
    EXPECT_EQ(UIScreenHUD::ChaseObjective("भारत", 37, 30, true),
              "डी/एल पद्धति के अनुसार भारत को जीत के लिए 7.40 रन प्रति ओवर की दर से 37 रन चाहिए");
    mq::Translations::shared().setLanguage("en");
}

TEST_F(HudFixture, EachCardTapMovesThePreGameOnAndTheBowlersCardEndsIt) {
    match->midInnings();
    // The players have walked out: each tap answers its card.
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::FINISHED;
    enter(machine().initState.get(), SubState::PREGAME_ShowOpeningBatsmanCardUI);
    ASSERT_TRUE(shown("All/Cards"));
    EXPECT_TRUE(hud->mIsCardPackShown);
    EXPECT_EQ(shownText(at("All/Cards/Stats/Info/Heading")), "Striker");
    EXPECT_EQ(shownText(at("All/Cards/Stats/Info/Name")), "Kabir Nair");
    ASSERT_TRUE(tap("Tap"));
    run(0.1f);
    EXPECT_EQ(controller().CurrentSubState(), SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI);
    EXPECT_EQ(shownText(at("All/Cards/Stats/Info/Heading")), "Non Striker");
    EXPECT_EQ(shownText(at("All/Cards/Stats/Info/Name")), "Dev Sharma");
    ASSERT_TRUE(tap("Tap"));
    run(0.1f);
    EXPECT_EQ(controller().CurrentSubState(), SubState::PREGAME_ShowOpeningBowlerCardUI);
    // The ninth of the opponents is a fast bowler.
    EXPECT_EQ(shownText(at("All/Cards/Stats/Info/Heading")), "FAST BOWLER");
    EXPECT_EQ(shownText(at("All/Cards/Stats/Plate/Role")), "FAST BOWLER");
    ASSERT_TRUE(tap("Tap"));
    run(0.1f);
    EXPECT_FALSE(shown("All/Cards"));
    EXPECT_FALSE(hud->mIsCardPackShown);
    // The pre-game's way out is open.
    EXPECT_TRUE(machine().preGameDecision.Decide(controller()));
}

TEST_F(HudFixture, ACutSceneThatEndsTakesItsCardWithItAndTheBackKeyActsAgain) {
    hud->ShowPlayerCard(false);
    ASSERT_TRUE(hud->mIsCardPackShown);
    CutsceneManager::CbOnCutsceneFinished().raise(CutsceneType::BATSMAN_WALKING_IN);
    EXPECT_FALSE(shown("All/Cards"));
    EXPECT_FALSE(hud->mIsCardPackShown);
}

namespace {

struct SelectionTest : HudFixture {
    PopupSelectPlayer& open(PlayerUIType type) {
        auto& p = mq::Template::get("hud/select_player_popup").instantiate<PopupSelectPlayer>(&holder->object());
        p.Initilize(controller(), type);
        run(0.3f);
        return p;
    }
};

} // namespace

TEST_F(SelectionTest, TheOpeningPairIsStrikerThenNonStrikerAndAThirdTapIsIgnored) {
    g().UpdateStrikerIndex(0, 0);
    g().onFieldBatsmanList.clear();
    for (auto& b : g().batsmanContainerList) b.isOnField = false;
    auto& p = open(PlayerUIType::OPENING_BATSMAN);
    int answered = 0;
    p.SetResult([&](int) { ++answered; });
    ASSERT_TRUE(tap("R4"));
    ASSERT_TRUE(tap("R1"));
    ASSERT_TRUE(tap("R6"));
    EXPECT_EQ(p.strikerIndex, 4);
    EXPECT_EQ(p.nonStrikerIndex, 1);
    // The chosen rows carry their labels; the others none.
    auto label = [&](const char* row) {
        mq::Object* o = p.object().find(std::string("Panel/Content/List/") + row + "/Player/Striker");
        return o && o->activeInHierarchy() ? o->getComponent<mq::Text>()->source() : std::string();
    };
    EXPECT_EQ(label("R4"), "Striker");
    EXPECT_EQ(label("R1"), "Non Striker");
    EXPECT_EQ(label("R6"), "");
    ASSERT_TRUE(tap("R4"));
    EXPECT_EQ(p.strikerIndex, -1);
    ASSERT_TRUE(tap("R6"));
    EXPECT_EQ(p.strikerIndex, 6);
    ASSERT_TRUE(tap("Continue"));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(g().strikerBatsmanIndex, 6);
    EXPECT_EQ(g().nonStrikerBatsmanIndex, 1);
}

TEST_F(SelectionTest, TheNextBatsmanTakesTheEndOfTheManWhoWasOut) {
    struct Case {
        GameEvents event;
        bool runOutAtStriker;
        bool lastBallOfOver;
        bool atStrikersEnd;
    };
    const Case cases[] = {{GameEvents::OUT_RUNOUT, false, false, false},
                          {GameEvents::OUT_RUNOUT, true, true, true},
                          {GameEvents::OUT_BOWLED, false, true, false},
                          {GameEvents::OUT_BOWLED, false, false, true}};
    for (const Case& c : cases) {
        build(1280, 720);
        match->midInnings();
        g().batsmanContainerList[0].isout = true;
        g().batsmanContainerList[1].isout = true;
        controller().currBallGameEvent = c.event;
        g()._CurrRunOutBatsmanIndex = c.runOutAtStriker ? g().strikerBatsmanIndex : g().nonStrikerBatsmanIndex;
        // The over's last ball: six legal balls bowled.
        g().RemainingBalls = c.lastBallOfOver ? g().TotalChallengeBalls - 24 : g().TotalChallengeBalls - 23;
        controller()._EventsHandler->mPrevGameEvent = c.event;
        auto& p = open(PlayerUIType::NEXT_BATSMAN);
        // Those at the crease and those out cannot be picked, and show their scores.
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(p.selectable(row)) << row;
        auto score = p.object().find("Panel/Content/List/R0/Player/Score")->getComponent<mq::Text>();
        EXPECT_EQ(score->source(), "9[6]*");
        EXPECT_EQ(score->color, p.onfieldColor);
        ASSERT_TRUE(tap("R5"));
        ASSERT_TRUE(tap("Continue"));
        const int chosen = p.batsmanContainer.at(5);
        EXPECT_EQ(g().currNewBatsmanIndex, chosen);
        EXPECT_EQ(c.atStrikersEnd ? g().strikerBatsmanIndex : g().nonStrikerBatsmanIndex, chosen)
            << mq::enumName(c.event) << " last ball " << c.lastBallOfOver;
    }
}

TEST_F(SelectionTest, TheLastOversBowlerAndTheKeeperCannotBowlTheNextOver) {
    Constants::IS_BOWLING_MODE = true;
    match->midInnings();
    auto& p = open(PlayerUIType::NEXT_BOWLER);
    // The keeper has no row; the bowler of the over just ended cannot be picked.
    for (size_t k = 0; k < p.bowlerRows.size(); ++k) {
        EXPECT_NE(g().userDeckList[p.bowlerRows[k]]->bowlertype, static_cast<int>(BowlerType::WK));
        if (p.bowlerRows[k] == g().oppBowlerIndex) { EXPECT_FALSE(p.selectable(static_cast<int>(k))); }
    }
    EXPECT_EQ(p.bowlerRows.size(), 10u);
    ASSERT_TRUE(tap("R6"));
    EXPECT_EQ(p.currentSelectedIndex, 6);
    ASSERT_TRUE(tap("R6"));
    EXPECT_EQ(p.currentSelectedIndex, -1) << "a second tap takes the choice back";
    ASSERT_TRUE(tap("R9"));
    ASSERT_TRUE(tap("Continue"));
    EXPECT_EQ(g().oppBowlerIndex, p.bowlerRows[9]);
}

TEST_F(HudFixture, TheResultNamesTheWinnerByRunsWhenHeDefendedAndByWicketsWhenHeChased) {
    struct Case {
        bool userWon, userBowledLast;
        int runs, target;
        unsigned wickets;
        const char* text;
    };
    const Case cases[] = {{true, false, 121, 120, 3, "India won by 7 Wickets"},
                          {true, true, 101, 120, 6, "India won by 19 Runs"},
                          {false, true, 121, 120, 4, "Australia won by 6 Wickets"},
                          {false, false, 90, 120, 10, "Australia won by 30 Runs"}};
    for (const Case& c : cases) {
        Constants::EXHIBITION_MATCH_WON =
            static_cast<int>(c.userWon ? Constants::ExhibitionResultType::WIN : Constants::ExhibitionResultType::LOSE);
        Constants::IS_BOWLING_MODE = c.userBowledLast;
        g().TeamRuns = c.runs;
        g().TotalChallengeRuns = c.target;
        g().TeamWickets = c.wickets;
        EXPECT_EQ(PopupWinningAndManOfTheMatch::WinningText(controller()), c.text);
    }
}

TEST_F(HudFixture, InHindiAndMarathiTheResultNamesTheWinningCountryInThatLanguage) {
    Constants::EXHIBITION_MATCH_WON = static_cast<int>(Constants::ExhibitionResultType::WIN);
    Constants::IS_BOWLING_MODE = false;
    g().TeamRuns = 121;
    g().TotalChallengeRuns = 120;
    g().TeamWickets = 2;
    const std::pair<const char*, const char*> cases[] = {
        {"hi", "भारत 8 विकेट से जीता"}, {"mr", "भारत 8 गडी राखून जिंकले"}, {"en", "India won by 8 Wickets"}};
    for (const auto& [language, text] : cases) {
        mq::Translations::shared().setLanguage(language);
        EXPECT_EQ(PopupWinningAndManOfTheMatch::WinningText(controller()), text) << language;
    }
}

// The strip sets the side in the field apart in the language in force.
TEST_F(HudFixture, TheStripNamesTheSideInTheFieldInTheLanguageInForce) {
    const std::pair<const char*, const char*> cases[] = {{"hi", "बनाम AUS"}, {"mr", "वि. AUS"}, {"en", "vs AUS"}};
    for (const auto& [language, text] : cases) {
        mq::Translations::shared().setLanguage(language);
        hud->UpdateHudTeamText();
        EXPECT_EQ(textOf("All/Hud/Main/Strip/Team/Versus"), text) << language;
    }
}

TEST_F(HudFixture, AResultThatTheBackKeyClosedTakesNoMoreCalls) {
    Constants::EXHIBITION_MATCH_WON = 0;
    hud->ShowWinningPopup();
    run(0.1f);
    ASSERT_TRUE(hud->mPopupWinning);
    back();
    run(0.1f);
    // The flow goes on to the player of the match and the scorecard as if it were still up.
    hud->ShowManOfTheMatch();
    hud->CloseWinningPopup();
    run(0.1f);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
}

// The joystick's dial lies on the field radar, so that the user aims his stroke on the
// ground seen from above: pressing the map straight up the ground from its centre aims
// straight, and to the right of it aims square, at every screen shape.
TEST_F(HudFixture, TheAimingDialLiesOnTheFieldRadarAndTurnsToTheFingerOnIt) {
    for (auto [w, h] : {std::pair{1440, 1080}, std::pair{1920, 1080}, std::pair{2520, 1080}}) {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        build(w, h);
        match->midInnings();
        hud->InitHud();
        // The bowler runs in to the user batting with the joystick.
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::JOYSTICK));
        mq::Object* place = hud->_Button_Shot_Joystick.get();
        ASSERT_TRUE(place);
        mq::Template::get("match/batting_controls").instantiate(place);
        machine().inGameState->_CurrSubState = SubState::INGAME_StartBowling;
        controller().CurrentState(machine().inGameState.get());
        // The radar takes its place when it is shown.
        auto* radarScript = at("All/Hud/Radar")->getComponentInChildren<match::FielderRadarScript>();
        ASSERT_TRUE(radarScript);
        radarScript->ShowRadar(true);
        run(0.5f);
        ASSERT_TRUE(place->activeInHierarchy()) << where;
        auto* dial = place->getComponentInChildren<match::JoystickControlScript>();
        ASSERT_TRUE(dial) << where;
        const mq::Rect radar = boundsOf(*at("All/Hud/Radar/FielderRadar/Holder"));
        const mq::Rect face = dial->_Pivot->worldRect();
        EXPECT_LT(glm::length(face.center() - radar.center()), 1.f) << where;
        EXPECT_LT(std::abs(face.width - radar.width), 0.1f * radar.width) << where;
        struct Press {
            mq::Vec2 towards;
            float angle;
        };
        for (Press p : {Press{{0, 1}, 90}, Press{{1, 0}, 0}, Press{{-1, -1}, 225}}) {
            const mq::Vec2 canvas = radar.center() + glm::normalize(p.towards) * (radar.width * 0.35f);
            const mq::Vec2 pixels = ui->canvasToWindow(canvas);
            send(mq::WindowEvent::Kind::PointerDown, pixels);
            frame();
            send(mq::WindowEvent::Kind::PointerUp, pixels);
            EXPECT_NEAR(dial->_Angle, p.angle, 1.f)
                << where << " pressed towards " << p.towards.x << "," << p.towards.y;
        }
    }
}

// In the nets the radar starts hidden; before each ball it shows round the batting dial when
// the user aims with it, and stays away under swipe control.
TEST_F(HudFixture, InTheNetsTheAimingDialKeepsItsRing) {
    Constants::CURR_GAME_MODE = GameMode::NetPractice;
    // As the screen starts in the nets: the nets' strip in place of the score strip.
    hud->_MainHudCanvasGroup->alpha = 0;
    ASSERT_TRUE(hud->_FieldindRadarParent);
    auto* radar = hud->_FieldindRadarParent->getComponentInChildren<match::FielderRadarScript>(true);
    ASSERT_TRUE(radar);
    radar->ShowRadar(false);
    using Control = Constants::GameplayControlType;
    for (Control control : {Control::JOYSTICK, Control::SWIPE}) {
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(control));
        hud->ShowRadar(false);
        EXPECT_FALSE(radar->object().activeInHierarchy() && mq::groupStateOf(radar->object()).alpha > 0);
        hud->ShowRadar(true);
        // What the player sees: the radar's own fade and every group above it.
        const bool seen = radar->object().activeInHierarchy() && mq::groupStateOf(radar->object()).alpha > 0;
        EXPECT_EQ(seen, control == Control::JOYSTICK) << mq::enumName(control);
    }
}

// In the nets the delivery's prompt stands above their strip and below the batsman's crease,
// which the nets' camera shows a quarter of the way up the screen whatever its shape.
TEST_F(HudFixture, InTheNetsThePromptStandsBetweenTheStripAndTheCrease) {
    const std::pair<int, int> windows[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
    for (auto [w, h] : windows) {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        build(w, h, GameMode::NetPractice);
        hud->EnableTapButton(true);
        frame();
        ASSERT_TRUE(shown("All/Hud/Play/TapToContinue/Prompt")) << where;
        const mq::Rect screen = boundsOf(hud->object());
        const mq::Rect prompt = boundsOf(*at("All/Hud/Play/TapToContinue/Prompt"));
        const mq::Rect strip = boundsOf(*at("All/Hud/NetPractice/Strip"));
        EXPECT_GT(prompt.min().y, strip.max().y) << where;
        EXPECT_LT(prompt.max().y, screen.min().y + screen.height / 4) << where;
    }
}

// Each dial's prompt tells a newcomer where to stop its needle, in every language, and fits.
TEST_F(HudFixture, EachDialsPromptSaysToStopItsNeedleInTheGreen) {
    Constants::IS_BOWLING_MODE = true;
    auto& path = world->create("Delivery").addComponent<match::BallFollowPath>();
    path._BowlerType = BowlerType::FAST;
    mq::Object& canvas = world->create("DialCanvas");
    canvas.addComponent<mq::Canvas>();
    mq::Object& piece = mq::Template::get("match/bowling_meters").instantiate(&canvas);
    auto* meters = piece.getComponent<match::BowlingMeters>();
    ASSERT_TRUE(meters);
    meters->_BallFollowPath = &path;
    const std::pair<const char*, const char*> green[] = {{"en", "GREEN"}, {"hi", "हरे"}, {"mr", "हिरव्या"}};
    mq::Object* prompt = piece.find("Tap/Prompt/Text");
    ASSERT_TRUE(prompt);
    // The swing dial sweeps once its wait is over; the speed dial at once as the bowler runs in.
    enter(machine().inGameState.get(), SubState::INGAME_SetSpinMeter);
    for (SubState stage : {SubState::INGAME_SetSpinMeter, SubState::INGAME_StartBowling}) {
        for (int i = 0; i < 180 && !(controller().CurrentSubState() == stage && prompt->activeInHierarchy()); ++i)
            frame();
        ASSERT_TRUE(prompt->activeInHierarchy()) << mq::enumName(stage);
        for (const auto& [language, word] : green) {
            mq::Translations::shared().setLanguage(language);
            frame();
            EXPECT_NE(shownText(prompt).find(word), std::string::npos) << language << ": " << shownText(prompt);
            expectTextsFit(piece, language);
        }
        mq::Translations::shared().setLanguage("en");
        if (stage == SubState::INGAME_SetSpinMeter) meters->Cb_OnSpinMeterTpaClicked();
    }
}

TEST_F(HudFixture, WhileTheBowlerRunsInTheDialAndTheStrokesLieAboveTheStrikersPad) {
    Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::JOYSTICK));
    mq::Object* place = hud->_Button_Shot_Joystick.get();
    ASSERT_TRUE(place);
    mq::Template::get("match/batting_controls").instantiate(place);
    machine().inGameState->_CurrSubState = SubState::INGAME_StartBowling;
    controller().CurrentState(machine().inGameState.get());
    at("All/Hud/Radar")->getComponentInChildren<match::FielderRadarScript>()->ShowRadar(true);
    // The pad of the run-up, on its own canvas over the match screen as the bowling part lays it.
    mq::Object& padCanvas = world->create("MarkerPad");
    padCanvas.addComponent<mq::Canvas>().setSortOrder(3);
    mq::Object& pad = world->create("Pad", &padCanvas);
    pad.addComponent<mq::RectTransform>().setAnchors(mq::Vec2(0), mq::Vec2(1));
    pad.addComponent<mq::Image>();
    auto& touchPad = pad.addComponent<match::PitchMarkerTouchPad>();
    run(0.5f);
    auto* dial = place->getComponentInChildren<match::JoystickControlScript>();
    ASSERT_TRUE(dial);
    // Aimed straight: the knob follows the finger, and the pad takes nothing.
    const mq::Rect face = dial->_Pivot->worldRect();
    const mq::Vec2 straight = ui->canvasToWindow(face.center() + mq::Vec2(0, face.height * 0.35f));
    send(mq::WindowEvent::Kind::PointerDown, straight);
    frame();
    EXPECT_FALSE(touchPad.IsDragging());
    send(mq::WindowEvent::Kind::PointerUp, straight);
    EXPECT_NEAR(dial->_Angle, 90, 1.f);
    EXPECT_TRUE(reachable("Grounded"));
    EXPECT_TRUE(reachable("Lofted"));
    // Away from the controls the finger still moves the striker.
    const mq::Vec2 field = ui->canvasToWindow(mq::Vec2(960, 700));
    send(mq::WindowEvent::Kind::PointerDown, field);
    EXPECT_TRUE(touchPad.IsDragging());
    send(mq::WindowEvent::Kind::PointerUp, field);
}

TEST_F(HudFixture, TheWagerCardShowsTheStakeInItsCurrencyAndThePrizeInCoins) {
    build(1920, 1080);
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    auto sprite = [](const char* name) { return mq::Assets::shared().find<mq::SpriteAsset>(name)->sprite; };
    struct Case {
        int coins, cash, prize;
        const char *stake, *icon;
        bool shown;
    };
    const Case cases[] = {{100, 0, 190, "100", "ui/coin", true},
                          {0, 5, 1500, "5", "ui/gem", true},
                          {0, 0, 50, "FREE", "ui/video", true},
                          {0, 0, 0, "", "", false}};
    for (const Case& c : cases) {
        Constants::CURR_INGAME_BET_AMOUNT = c.coins;
        Constants::CURR_PREMIUM_BET_AMOUNT = c.cash;
        Constants::CURR_INGAME_BET_WIN_AMOUNT = c.prize;
        hud->ShowMatchConditionAndTeamNames();
        run(0.1f);
        mq::Object* stake = at("All/PreMatch/MatchCondition/Wager/Stake");
        ASSERT_NE(stake, nullptr);
        EXPECT_EQ(stake->activeInHierarchy(), c.shown) << "a match for nothing shows no stake";
        if (!c.shown) continue;
        EXPECT_EQ(shownText(stake->find("Bet")), c.stake);
        EXPECT_EQ(stake->find("BetIcon")->getComponent<mq::Image>()->activeSprite(), sprite(c.icon)) << c.stake;
        EXPECT_EQ(shownText(stake->find("Win")), std::to_string(c.prize));
        EXPECT_EQ(stake->find("WinIcon")->getComponent<mq::Image>()->activeSprite(), sprite("ui/coin")) << c.stake;
    }
}

// The delivery's prompt waits while the opening pair's choice, the pause menu or a panel lies
// over the match, and is back once they are gone.
TEST_F(SelectionTest, ThePromptHidesWhileAPopupOrAPanelCoversTheMatch) {
    hud->EnableTapButton(true);
    frame();
    auto promptDrawn = [&] {
        const auto* text = at("All/Hud/Play/TapToContinue/Prompt")->getComponent<mq::Text>();
        return shown("All/Hud/Play/TapToContinue/Prompt") && text->enabled();
    };
    ASSERT_TRUE(promptDrawn());

    PopupSelectPlayer& choice = open(PlayerUIType::OPENING_BATSMAN);
    EXPECT_FALSE(promptDrawn());
    choice.ClosePopup();
    run(0.5f);
    EXPECT_TRUE(promptDrawn());

    auto& pause = mq::Template::get("hud/score_pause_popup").instantiate<Popup>(&holder->object());
    run(0.3f);
    EXPECT_FALSE(promptDrawn());
    pause.ClosePopup();
    run(0.5f);
    EXPECT_TRUE(promptDrawn());

    at("All/PreMatch/Toss")->setActive(true);
    frame();
    EXPECT_FALSE(promptDrawn());
    at("All/PreMatch/Toss")->setActive(false);
    frame();
    EXPECT_TRUE(promptDrawn());
}
