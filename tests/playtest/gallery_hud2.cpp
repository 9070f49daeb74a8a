// Gallery pages of the match screen's scorecard, runs-per-over chart and retry offer, over
// the ground as the player sees them: the card of each innings of an exhibition, the chart
// of the first innings and of both, and the offer of a second go at a failed ball.

#include "match/engine/match_actions.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/popup_man_hatten.h"
#include "ui/match/popup_retry.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/scenario_sample.h"
#include "ui/match/ui_screen_hud.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace playtest {

namespace {

// Registers pictures of the scorecard, the runs-per-over chart and the retry offer during static
// initialisation, each built and shot later through cardPage. The scorecard and chart pages, apart
// from the scenario one, first call storeInnings, which writes made-up figures into the match data
// and has the match handler store them. The popup is then created and filled from the controller,
// so it must come after the storing. kSettleSeconds is the wait between the last change and the
// shot.
constexpr double kSettleSeconds = 0.6;

/// Over records from (runs, wickets) pairs.
std::vector<OverDataContainer> overs(std::initializer_list<std::pair<int, int>> list) {
    std::vector<OverDataContainer> out;
    for (auto [runs, wickets] : list) {
        OverDataContainer o;
        // The id is the list's size before the push, so ids count from 0: in {{5, 0}, {13, 1}} the
        // second over gets id 1.
        o._OverId = static_cast<int>(out.size());
        o._TotalRuns = runs;
        o._TotalWickets = wickets;
        out.push_back(o);
    }
    return out;
}

/// A finished first innings of India, 41 for 3 in five overs, stored; then, when asked,
/// the sides change over and Australia reach 23 for 1 after 2.4 overs.
void storeInnings(HudStage& stage, bool chase) {
    Gamedata& g = *stage.match->controller->_GameData;
    // Records one dismissal: the batsman's own runs and balls, then the team's total and the ball
    // count when he fell. It appends to outBatsmanList, so calls must follow the order in which
    // the wickets fell.
    auto out = [&](int i, int runs, int balls, int total, int at, const char* how, const char* fielder,
                   const char* bowler) {
        auto& r = g.batsmanContainerList[i];
        r.isout = true;
        r.run = runs;
        r.ball = balls;
        r.runsInOvers = total;
        r.outInOver = at;
        r.bowlerName = bowler;
        r.catchFielderName = fielder;
        // The text is compared as std::string because how is a plain char pointer, and comparing
        // pointers would not compare the letters. One flag at most comes out true.
        r.isOutByCatch = std::string(how) == "c";
        r.isLBWOUT = std::string(how) == "lbw";
        r.isRUNOUT = std::string(how) == "ro";
        g.outBatsmanList.push_back(i);
    };
    // The figures agree and should be changed together. The batsmen make 12 + 4 + 9 + 8 + 5 = 38,
    // and 3 extras give 41; their balls, 9 + 7 + 6 + 5 + 3, use up all 30, so none remain.
    g.TeamRuns = 41;
    g.TeamWickets = 3;
    g.RemainingBalls = 0;
    g._ExtraRun = 3;
    out(0, 12, 9, 18, 11, "c", "Tom Reyes", "Kyle Brandt");
    out(1, 4, 7, 26, 15, "ro", "Sam Okafor", "");
    out(2, 9, 6, 37, 25, "lbw", "", "Marc Oliver");
    g.UpdateStrikerIndex(3, 4);
    g.onFieldBatsmanList = {0, 1, 2, 3, 4};
    g.batsmanContainerList[3].run = 8;
    g.batsmanContainerList[3].ball = 5;
    g.batsmanContainerList[4].run = 5;
    g.batsmanContainerList[4].ball = 3;
    // One entry for each over, naming its bowler: 9 and 8 appear twice and have 12 balls each, 10
    // appears once and has 6.
    g.bowlerIndexes = {9, 8, 9, 10, 8};
    g.bowlerContainerList[9].balls = 12;
    g.bowlerContainerList[9].runs = 15;
    g.bowlerContainerList[9].wickets = 1;
    g.bowlerContainerList[8].balls = 12;
    g.bowlerContainerList[8].runs = 17;
    g.bowlerContainerList[8].wickets = 1;
    g.bowlerContainerList[10].balls = 6;
    g.bowlerContainerList[10].runs = 6;
    g.bowlerContainerList[10].maidenOvers = 0;
    // The overs add up to 5 + 13 + 8 + 4 + 11 = 41, and their wickets match the dismissals: balls
    // 11, 15 and 25 fall in the second, third and fifth overs.
    g._OverDataContainerList = overs({{5, 0}, {13, 1}, {8, 1}, {4, 0}, {11, 1}});
    // Stores the innings just written, so every figure above must be in place by now.
    stage.match->handler->UpdateCurrentState(*stage.match->controller, false);
    if (!chase) return;

    // The index and the bowling flag move on before the handler is called with true for the change
    // of sides.
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    stage.match->handler->UpdateCurrentState(*stage.match->controller, true);
    stage.match->exhibition();
    // Both are set again after exhibition(), so that the chase is written and stored as the second
    // innings whatever that call leaves in them.
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    // The data is fetched again instead of reusing g, so this holds even if exhibition() gave the
    // controller a new object.
    Gamedata& s = *stage.match->controller->_GameData;
    s.TeamRuns = 23;
    s.TeamWickets = 1;
    // Of 30 balls 16 are bowled, 2 overs and 4 balls, leaving 14. The batsmen's 8 + 6 + 2 balls
    // and the bowlers' 10 + 6 both come to 16, and 7 + 10 + 4 runs with 2 extras make 23.
    s.RemainingBalls = 30 - 16;
    s._ExtraRun = 2;
    auto& opener = s.batsmanContainerList[0];
    // Emptying the record also clears its card index, so that is set again straight after.
    opener = {};
    opener.cardIndex = 0;
    opener.isout = true;
    opener.isOutByCatch = true;
    opener.catchFielderName = "Imran Sheikh";
    opener.bowlerName = "Aakash Singh";
    opener.run = 7;
    opener.ball = 8;
    opener.runsInOvers = 9;
    opener.outInOver = 8;
    s.outBatsmanList = {0};
    s.UpdateStrikerIndex(2, 1);
    s.onFieldBatsmanList = {0, 1, 2};
    s.batsmanContainerList[1].run = 10;
    s.batsmanContainerList[1].ball = 6;
    s.batsmanContainerList[2].run = 4;
    s.batsmanContainerList[2].ball = 2;
    s.bowlerIndexes = {8, 9, 8};
    s.bowlerContainerList[8].balls = 10;
    s.bowlerContainerList[8].runs = 14;
    s.bowlerContainerList[8].wickets = 1;
    s.bowlerContainerList[9].balls = 6;
    s.bowlerContainerList[9].runs = 9;
    s._OverDataContainerList = overs({{9, 0}, {3, 1}, {11, 0}});
    stage.match->handler->UpdateCurrentState(*stage.match->controller, false);
}

// midInnings() is not called here, so storeInnings writes its figures onto the match as
// exhibition() sets it up. The display is hidden before fill runs, leaving the popup over the
// ground.
template <class F>
GalleryPage cardPage(std::string name, F fill) {
    return {"popups", std::move(name), [fill](GalleryShot& shot) {
                HudStage stage(shot);
                stage.showScreen();
                stage.match->exhibition();
                stage.hud->InitHud();
                stage.hud->EnbaleHUDParent(false);
                fill(stage);
                shot.wait(kSettleSeconds);
                shot.shoot("");
            }};
}

const bool registered = [] {
    addGalleryPage(cardPage("hud_scorecard_first_innings", [](HudStage& s) {
        storeInnings(s, /*chase=*/false);
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&s.holder->object());
        p.UpdateExhibitinoMatchSummery(*s.match->controller, true);
    }));
    addGalleryPage(cardPage("hud_scorecard_second_innings", [](HudStage& s) {
        storeInnings(s, /*chase=*/true);
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&s.holder->object());
        p.UpdateExhibitinoMatchSummery(*s.match->controller, true);
    }));
    addGalleryPage(cardPage("hud_scorecard_batting_card", [](HudStage& s) {
        storeInnings(s, /*chase=*/true);
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&s.holder->object());
        p.UpdateExhibitinoMatchSummery(*s.match->controller, true);
        // The details open from the filled summary, so this press must follow the update.
        p.CbOnDetailsBtnClicked(0);
    }));
    addGalleryPage(cardPage("hud_scorecard_bowling_card", [](HudStage& s) {
        storeInnings(s, /*chase=*/true);
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&s.holder->object());
        p.UpdateExhibitinoMatchSummery(*s.match->controller, true);
        p.CbOnDetailsBtnClicked(0);
        // The bowling card comes after the batting card: the details are opened first, then
        // continued.
        p.CbOnDetailsContinueClicked();
    }));
    // From the scenario challenge screen: the position the challenge starts from, in the chase.
    addGalleryPage(cardPage("hud_scorecard_scenario", [](HudStage& s) {
        Constants::CURR_GAME_MODE = GameMode::SCENARIO;
        // The holder is given the match's container before it opens the popup itself; the other
        // pages instantiate theirs directly.
        s.holder->mContainer = s.match->container;
        auto& p = s.holder->openPopup<PopupScoreBoard>(mq::Template::get("hud/scoreboard_popup"));
        p.UpdateScenarioScoreCardMatchSummery(scenario_sample::position(*s.match->container));
    }));
    addGalleryPage(cardPage("hud_retry_coins", [](HudStage& s) {
        auto& p = mq::Template::get("hud/retry_popup").instantiate<PopupRetry>(&s.holder->object());
        p.setType(static_cast<int>(RetryTypes::COIN), 1000);
    }));
    addGalleryPage(cardPage("hud_retry_cash", [](HudStage& s) {
        auto& p = mq::Template::get("hud/retry_popup").instantiate<PopupRetry>(&s.holder->object());
        p.setType(static_cast<int>(RetryTypes::CASH), 3);
    }));
    addGalleryPage(cardPage("hud_retry_advert", [](HudStage& s) {
        auto& p = mq::Template::get("hud/retry_popup").instantiate<PopupRetry>(&s.holder->object());
        // An advert has no price, so the amount is 0, where the other two offers pass 1000 coins
        // and 3 cash.
        p.setType(static_cast<int>(RetryTypes::ADS), 0);
    }));
    addGalleryPage(cardPage("hud_runs_per_over_first_innings", [](HudStage& s) {
        storeInnings(s, /*chase=*/false);
        auto& p = mq::Template::get("hud/manhattan_popup").instantiate<PopupManHatten>(&s.holder->object());
        p.InitPopup(*s.match->controller, 0);
    }));
    addGalleryPage(cardPage("hud_runs_per_over_both_innings", [](HudStage& s) {
        storeInnings(s, /*chase=*/true);
        auto& p = mq::Template::get("hud/manhattan_popup").instantiate<PopupManHatten>(&s.holder->object());
        p.InitPopup(*s.match->controller, 1);
        // The arrow is pressed only after InitPopup() has been given the second innings, index 1.
        p.CbOnCountryArrowClicked(1);
    }));
    return true;
}();

} // namespace

} // namespace playtest
