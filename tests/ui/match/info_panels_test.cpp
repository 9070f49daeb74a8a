// The information panels beside the score strip: the set each kind of match shows, the
// texts of the items, what a ball adds and for how long, the clock that stops while the
// display is hidden, panel 3's faces in a chase, and the strip of this over's balls.

#include "hud_fixture.h"

#include "match/bowling/ball_follow_path.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_radar_script.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "ui/match/hud_info_panels.h"

#include <set>
#include <utility>
#include <vector>

namespace {

class InfoPanelsTest : public HudFixture {
protected:
    std::vector<HUDDisplayInfoType> queue(int panel) {
        std::vector<HUDDisplayInfoType> out;
        for (const auto& p : panel == 0 ? hud->mPanel_1_Queue_PanelInfoContiner : hud->mPanel_2_Queue_PanelInfoContiner)
            out.push_back(p->_HUDDisplayInfoType);
        return out;
    }
    std::string panel(int n) {
        const mq::Ref<mq::Text>& t = n == 1   ? hud->_HUD_Text_DynamicPanel_1
                                     : n == 2 ? hud->_HUD_Text_DynamicPanel_2
                                              : hud->_HUD_Panel3_Text;
        return t->source();
    }
    /// The face of panel 3 on show: "target", "over", "shot" or "none".
    std::string face() {
        if (hud->_HUD_CanvasGroup_Parent_Text_Panel3->alpha == 1) return "target";
        if (hud->_HUD_CanvasGroup_Parent_ThisOver->alpha == 1) return "over";
        if (hud->_HUD_CanvasGroup_Parent_ShotSelction->alpha == 1) return "shot";
        return "none";
    }
    /// A ball scored: its result, then the score event that the screen answers.
    void ball(GameEvents e, int runs = 0, bool legal = true) {
        controller().currBallGameEvent = e;
        g().TeamRuns += runs;
        if (legal) --g().RemainingBalls;
        if (e == GameEvents::FOUR) ++g().numOfFours;
        if (e == GameEvents::SIX) ++g().numOfSixes;
        EventsHandler::UpdateScoreEvent().raise();
        frame();
    }
    void setUpAs(GameMode mode, int innings = 0) {
        Constants::CURR_GAME_MODE = mode;
        Constants::INNING_INDEX = innings;
        hud->InitHudDynamicText();
        frame();
    }
};

using T = HUDDisplayInfoType;

TEST_F(InfoPanelsTest, EachKindOfMatchTakesItsOwnSetAndTheOthersKeepTheFirstInnings) {
    struct Case {
        GameMode mode;
        int innings;
        DynamicPanelModeType set;
        std::vector<T> panel1, panel2;
    };
    const Case cases[] = {
        {GameMode::EXHIBITION_MATCH,
         0,
         DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING,
         {T::CURRENT_OVER, T::PROJECTEDRUNS},
         {T::CURRENT_RUNRATE}},
        {GameMode::EXHIBITION_MATCH,
         1,
         DynamicPanelModeType::EXHIBITIONMATCH_2ND_INNING,
         {T::CURRENT_OVER, T::REQUIRED_RUNRATE},
         {T::CURRENT_RUNRATE}},
        {GameMode::WAGER_MATCH,
         0,
         DynamicPanelModeType::WAGERANDLEAGUEMATCH,
         {T::CURRENT_OVER, T::WICKET_LEFT},
         {T::REQUIRED_RUNRATE}},
        {GameMode::LEAGUE,
         0,
         DynamicPanelModeType::WAGERANDLEAGUEMATCH,
         {T::CURRENT_OVER, T::WICKET_LEFT},
         {T::REQUIRED_RUNRATE}},
        {GameMode::Score, 0, DynamicPanelModeType::SCOREMODE, {T::CURRENT_OVER, T::PROJECTEDRUNS}, {T::WICKET_LEFT}},
        // A new screen in the cup event keeps the first innings' set.
        {GameMode::VAZ,
         0,
         DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING,
         {T::CURRENT_OVER, T::PROJECTEDRUNS},
         {T::CURRENT_RUNRATE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(mq::enumName(c.mode)) + " innings " + std::to_string(c.innings));
        build(1280, 720);
        setUpAs(c.mode, c.innings);
        EXPECT_EQ(hud->mCurrDynamicPanelModeType, c.set);
        EXPECT_EQ(queue(0), c.panel1);
        EXPECT_EQ(queue(1), c.panel2);
        ASSERT_TRUE(hud->mCurrPanel3Container);
        EXPECT_EQ(hud->mCurrPanel3Container->_DynamicPanelModeType, c.set);
        // Setting up again (an exhibition does it twice) does not queue anything twice.
        hud->InitHudDynamicText();
        EXPECT_EQ(queue(0), c.panel1);
    }
}

TEST_F(InfoPanelsTest, TheAuthoredSetsCoverEveryKindOfMatchAndKeepTheirRules) {
    std::set<DynamicPanelModeType> sets, panel3s;
    for (const auto& m : hud->_DynamicPanelModeListHolderList) {
        sets.insert(m->_DynamicPanelModeType);
        const bool exhibitionSet = m->_DynamicPanelModeType == DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING ||
                                   m->_DynamicPanelModeType == DynamicPanelModeType::EXHIBITIONMATCH_2ND_INNING;
        for (auto* list : m->_DynamicPanelListHolderList())
            for (auto* item : list->_PanelInfoContinerList()) {
                SCOPED_TRACE(item->object().path());
                // All ten wickets fall in an exhibition: its panels do not count them.
                if (exhibitionSet) { EXPECT_NE(item->_HUDDisplayInfoType, T::WICKET_LEFT); }
                // An item added by a ball shows once, but the free hit stays until the next ball.
                if (item->conditional()) { EXPECT_EQ(item->_Loopabale, item->_HUDDisplayInfoType == T::FREEHIT); }
                EXPECT_NE(hud->templateOf(item->_HUDDisplayInfoType), nullptr);
            }
    }
    for (const auto& p : hud->_Panel3ContainerList) panel3s.insert(p->_DynamicPanelModeType);
    for (auto m : mq::enumValues<DynamicPanelModeType>()) {
        EXPECT_TRUE(sets.count(m)) << mq::enumName(m);
        EXPECT_TRUE(panel3s.count(m)) << mq::enumName(m);
    }
}

TEST_F(InfoPanelsTest, ItemsWriteTheMatchFactsIntoTheirTemplates) {
    Gamedata& s = g();
    s.TotalChallengeRuns = 150;
    s.TeamRuns = 97;
    s.RemainingBalls = 30 - 17;
    s.numOfFours = 7;
    s.numOfSixes = 2;
    s._CurrBallSpeed = 138.5f;
    s.TeamWickets = 3;
    const std::pair<T, std::string> exhibitionChase[] = {
        {T::CURRENT_RUNRATE, "RR 34.24"},
        {T::FOUR_SIX, "4s 7 6s 2"},
        {T::SPEED, "138.5 km/h"},
        {T::PROJECTEDRUNS, "ends 171"},
        {T::FREEHIT, "FREE ?"},
        // The chase counts the winning run.
        {T::TARGETFROMRUNSANDBALLS, "54 off 13"},
        {T::TARGETTOTAL, "target 151"},
        {T::THIS_OVER, "NA"},
        {T::SHOTSELECTION_SPIN, "NA"},
    };
    const std::string templates[] = {"RR ?",    "4s ? 6s ?", "? km/h", "ends ?", "FREE ?",
                                     "? off ?", "target ?",  "x",      "x"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(hud->GetText(exhibitionChase[i].first, templates[i]), exhibitionChase[i].second)
            << mq::enumName(exhibitionChase[i].first);
    EXPECT_EQ(hud->GetText(T::FOUR_SIX, "no marks"), "no marks");
    EXPECT_EQ(hud->GetText(T::WICKET_LEFT, "? left"), "7 left");
    controller().currBallGameEvent = GameEvents::WIDE;
    EXPECT_EQ(hud->GetText(T::EXTRA, "ignored"), "WIDE BALL");
    controller().currBallGameEvent = GameEvents::ONE;
    EXPECT_EQ(hud->GetText(T::EXTRA, "ignored"), "");

    // The rain rule marks the revised target; a wager's requirement has no winning run added.
    match->handler->UpdateCurrentState(controller(), false);
    match->handler->exhibitionMatchData()->_IS_DLS_Calculation_Apply = true;
    EXPECT_EQ(hud->GetText(T::TARGETTOTAL, "?"), "151 (D/L) ");
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    EXPECT_EQ(hud->GetText(T::TARGETFROMRUNSANDBALLS, "? off ?"), "53 off 13");
    EXPECT_EQ(hud->GetText(T::TARGETTOTAL, "?"), "150");
}

TEST_F(InfoPanelsTest, ABoundaryIsShownOnceAtTheFrontAndAFreeHitStaysUntilTheNextBall) {
    setUpAs(GameMode::EXHIBITION_MATCH);
    EXPECT_EQ(panel(1), "OVERS 0.0(5)");
    ball(GameEvents::FOUR, 4);
    // The four-six item and the ball's speed go in front of the rotation.
    EXPECT_EQ(queue(0), (std::vector<T>{T::FOUR_SIX, T::CURRENT_OVER, T::PROJECTEDRUNS}));
    EXPECT_EQ(queue(1), (std::vector<T>{T::SPEED, T::CURRENT_RUNRATE}));
    EXPECT_EQ(panel(1), "4s 1   6s 0");
    // A six at once: the counts change, the item is not queued twice.
    ball(GameEvents::SIX, 6);
    EXPECT_EQ(queue(0), (std::vector<T>{T::FOUR_SIX, T::CURRENT_OVER, T::PROJECTEDRUNS}));
    EXPECT_EQ(panel(1), "4s 1   6s 1");
    run(4.2f);
    EXPECT_EQ(queue(0), (std::vector<T>{T::CURRENT_OVER, T::PROJECTEDRUNS}));
    EXPECT_EQ(panel(1), "OVERS 0.2(5)");

    // A no-ball: the free hit shows, and stays well past its three seconds.
    g().IsFreeHit = true;
    ball(GameEvents::ONE, 2, /*legal=*/false);
    EXPECT_EQ(panel(1), "FREE HIT");
    run(8);
    EXPECT_EQ(panel(1), "FREE HIT");
    // The free hit is bowled: it goes.
    g().IsFreeHit = false;
    ball(GameEvents::DOT);
    EXPECT_EQ(queue(0), (std::vector<T>{T::CURRENT_OVER, T::PROJECTEDRUNS}));
    EXPECT_EQ(panel(1), "OVERS 0.3(5)");
}

TEST_F(InfoPanelsTest, ThePanelsClockStopsWhileTheDisplayIsHidden) {
    setUpAs(GameMode::EXHIBITION_MATCH);
    run(3);
    hud->EnbaleHUDParent(false);
    run(10);
    hud->EnbaleHUDParent(true);
    EXPECT_EQ(panel(1), "OVERS 0.0(5)");
    run(2.2f);
    EXPECT_EQ(panel(1), "PROJECTED SCORE 0");
}

TEST_F(InfoPanelsTest, TheRunRateOfAWagerIsShownOnceAfterTheFirstOver) {
    setUpAs(GameMode::WAGER_MATCH);
    g().TotalChallengeRuns = 60;
    for (int b = 0; b < 5; ++b) ball(GameEvents::ONE, 1);
    EXPECT_EQ(queue(1), (std::vector<T>{T::SPEED, T::REQUIRED_RUNRATE}));
    // The sixth ball: the run rate goes in front (the speed of the ball before is still queued).
    ball(GameEvents::TWO, 2);
    EXPECT_EQ(queue(1), (std::vector<T>{T::CURRENT_RUNRATE, T::SPEED, T::REQUIRED_RUNRATE}));
    EXPECT_EQ(panel(2), "RUN RATE 7.00");
    run(9.5f);
    EXPECT_EQ(queue(1), (std::vector<T>{T::REQUIRED_RUNRATE}));
    // Not again after the seventh.
    ball(GameEvents::ONE, 1);
    EXPECT_EQ(queue(1), (std::vector<T>{T::SPEED, T::REQUIRED_RUNRATE}));
}

TEST_F(InfoPanelsTest, InAChasePanelThreeShowsTheTargetThenTheRequirementAndTheLastShot) {
    g().TotalChallengeRuns = 41;
    setUpAs(GameMode::EXHIBITION_MATCH, 1);
    // First half of the innings: the target, then this over.
    EXPECT_EQ(face(), "target");
    EXPECT_EQ(panel(3), "TARGET 42");
    run(5.1f);
    EXPECT_EQ(face(), "over");
    // The shot input shows the read-out first, once; then the rotation goes on.
    hud->HandlePanel3Coroutine_Update();
    EXPECT_EQ(face(), "shot");
    // Nothing graded the shot here: its slot is blank, heading and all, never "SHOT" over nothing.
    EXPECT_EQ(hud->_Panel3_ShotSelectionPanel_Slot_1_Result_Text->source(), "");
    EXPECT_EQ(hud->_Panel3_ShotSelectionPanel_Slot_1_Heading_Text->source(), "");
    run(4.2f);
    EXPECT_EQ(face(), "target");
    run(5.1f);
    EXPECT_EQ(face(), "over");

    // Second half: the runs and balls needed.
    g().RemainingBalls = 10;
    g().TeamRuns = 30;
    ball(GameEvents::DOT);
    run(0.1f);
    EXPECT_EQ(face(), "target");
    EXPECT_EQ(panel(3), "NEED 12 OFF 9 BALLS");
    g().RemainingBalls = 1;
    EXPECT_EQ(hud->GetText(HUDDisplayInfoType::TARGETFROMRUNSANDBALLS, "NEED ? OFF ? BALLS"), "NEED 12 OFF 1 BALL");
    // Every language fills the runs first, then the balls.
    g().RemainingBalls = 9;
    const std::pair<const char*, const char*> languages[] = {{"hi", "12 रन 9 गेंदों में चाहिए"},
                                                             {"mr", "12 धावा 9 चेंडूंत हव्यात"}};
    for (const auto& [language, text] : languages) {
        mq::Translations::shared().setLanguage(language);
        EXPECT_EQ(hud->GetText(HUDDisplayInfoType::TARGETFROMRUNSANDBALLS, "@hud_need_off_balls_q"), text);
    }
    mq::Translations::shared().setLanguage("en");
}

TEST_F(InfoPanelsTest, TheOverStripShowsTheLastSixDeliveriesWithNoBallsMarked) {
    auto* strip = at("All/Hud/Main/Panels/Three/ThisOver")->getComponent<currentOverSpawner>();
    ASSERT_NE(strip, nullptr);
    const auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& label : strip->overBalls)
            out.push_back(label->object().parent()->activeSelf() ? label->source() : "-");
        return out;
    };
    strip->setGameEvent(GameEvents::COUNT, true, false);
    const std::pair<GameEvents, bool> balls[] = {{GameEvents::ONE, false},        {GameEvents::WIDE, false},
                                                 {GameEvents::FOUR, true},        {GameEvents::DOT, false},
                                                 {GameEvents::WIDE, false},       {GameEvents::SIX, false},
                                                 {GameEvents::OUT_BOWLED, false}, {GameEvents::COUNT, false}};
    for (auto [e, noBall] : balls) strip->setGameEvent(e, false, noBall);
    std::vector<bool> marked;
    for (const auto& label : strip->overBalls)
        marked.push_back(label->object().parent()->getComponent<mq::Image>()->overrideSprite() != nullptr);
    // Eight deliveries: the first two dropped; a result without a label reads NA.
    EXPECT_EQ(labels(), (std::vector<std::string>{"4", "\u2022", "WD", "6", "W", "NA"}));
    EXPECT_EQ(marked, (std::vector<bool>{true, false, false, false, false, false}));

    // A wide that ran away to the rope is five wides, one run for is two; a run-out off a wide
    // is a wicket.
    strip->setGameEvent(GameEvents::COUNT, true, false);
    const GameEvents wides[] = {GameEvents::FOUR, GameEvents::ONE, GameEvents::WIDE, GameEvents::OUT_RUNOUT};
    ASSERT_NE(controller()._EventsHandler, nullptr);
    controller()._EventsHandler->facts.isBallWide = true;
    for (GameEvents e : wides) StateController::currBallEvent().raise(e, false, false);
    controller()._EventsHandler->facts.isBallWide = false;
    EXPECT_EQ(labels(), (std::vector<std::string>{"5WD", "2WD", "WD", "W", "-", "-"}));

    // The next over starts an empty strip.
    strip->setGameEvent(GameEvents::COUNT, true, false);
    EXPECT_FALSE(strip->overBalls[0]->object().parent()->activeSelf());

    // A match resumed mid-over: a fresh strip over the restored score shows the balls so far,
    // the no-ball marked as it was.
    strip->setGameEvent(GameEvents::ONE, false, true);
    strip->setGameEvent(GameEvents::DOT, false, false);
    const Gamedata restored = g();
    strip->object().setActive(false);
    strip->ThisOverContainer_GameventsList_.clear();
    g() = restored;
    strip->object().setActive(true);
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "\u2022", "-", "-", "-", "-"}));
    EXPECT_NE(strip->overBalls[0]->object().parent()->getComponent<mq::Image>()->overrideSprite(), nullptr);
    EXPECT_EQ(strip->overBalls[1]->object().parent()->getComponent<mq::Image>()->overrideSprite(), nullptr);
}

TEST_F(InfoPanelsTest, ThePanelsSitAboveTheStripWithoutOverlapAtEveryScreenShape) {
    const std::pair<int, int> windows[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (auto [w, h] : windows) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        build(w, h);
        setUpAs(GameMode::EXHIBITION_MATCH);
        const mq::Rect screen = hud->object().getComponent<mq::RectTransform>()->worldRect();
        const mq::Rect strip = at("All/Hud/Main/Strip")->getComponent<mq::RectTransform>()->worldRect();
        const mq::Rect prompt = at("All/Hud/Play/TapToContinue/Prompt")->getComponent<mq::RectTransform>()->worldRect();
        mq::Object* radarObject = at("All/Hud/Radar/FielderRadar/Holder");
        ASSERT_NE(radarObject, nullptr);
        // Where the match puts it whenever it shows it.
        at("All/Hud/Radar/FielderRadar")->getComponent<match::FielderRadarScript>()->ShowRadar(true);
        const mq::Rect radar = radarObject->getComponent<mq::RectTransform>()->worldRect();
        std::vector<mq::Rect> panels;
        for (const char* name : {"One", "Two", "Three"}) {
            const mq::Rect r =
                at(std::string("All/Hud/Main/Panels/") + name)->getComponent<mq::RectTransform>()->worldRect();
            EXPECT_TRUE(screen.contains(r.min()) && screen.contains(r.max())) << name << " leaves the screen";
            EXPECT_FALSE(r.overlaps(strip)) << name << " overlaps the strip";
            EXPECT_FALSE(r.overlaps(prompt)) << name << " overlaps the tap-to-continue prompt";
            EXPECT_FALSE(r.overlaps(radar)) << name << " overlaps the field radar";
            for (const mq::Rect& other : panels) EXPECT_FALSE(r.overlaps(other)) << name << " overlaps a panel";
            panels.push_back(r);
        }
        EXPECT_TRUE(hud->_HUD_Text_DynamicPanel_1->fits()) << panel(1);
    }
}

} // namespace

TEST_F(InfoPanelsTest, TheBowlersReadOutNamesHisFirstDialAsTheDialDid) {
    Constants::IS_BOWLING_MODE = true;
    mq::Object& delivery = world->create("Delivery");
    auto& path = delivery.addComponent<match::BallFollowPath>();
    auto& meters = world->create("Meters").addComponent<match::BowlingMeters>();
    meters._BallFollowPath = &path;
    const std::pair<BowlerType, const char*> cases[] = {
        {BowlerType::Medium, "@hud_swing"}, {BowlerType::FAST, "@hud_swing"}, {BowlerType::OFF_SPIN, "@hud_spin"}};
    for (const auto& [bowler, heading] : cases) {
        path._BowlerType = bowler;
        hud->UpdateShotSelectionInput();
        EXPECT_EQ(hud->_Panel3_ShotSelectionPanel_Slot_1_Heading_Text->source(), heading) << mq::enumName(bowler);
        EXPECT_EQ(hud->_Panel3_ShotSelectionPanel_Slot_2_Heading_Text->source(), "@hud_speed");
    }
}
