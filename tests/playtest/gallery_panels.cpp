// Gallery pages of the match screen's information panels and charts, over a ground by day
// as the player sees them between balls: the panels of each kind of match and after the
// balls that add to them, and every chart of an innings with sample data.

#include "match/batting/batsman_controller.h"
#include "match/engine/events_handler.h"
#include "match/engine/match_actions.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/chart_sample.h"
#include "ui/match/hud_info_panels.h"
#include "ui/match/match_details_viewer.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/popup_worm.h"
#include "ui/match/ui_screen_hud.h"

#include <string>
#include <utility>

namespace playtest {

namespace {

/// An afternoon at Eden Gardens on a green pitch, an exhibition in play and the match
/// screen over it.
struct PanelStage : HudStage {
    explicit PanelStage(GalleryShot& s) : HudStage(s, {StadiumType::EDEN_GARDEN, StadiumTime::DAY, PitchType::GREEN}) {
        showScreen();
    }

    /// The innings from its start with the over so far (each ball's result, and whether it was
    /// called wide), and the panels set up for it.
    void innings(GameMode mode, int inningsIndex, std::initializer_list<std::pair<GameEvents, bool>> over) {
        // The mode and the innings are assigned after exhibition(), so that the page's values
        // stand; the shot read-out page passes WAGER_MATCH. InitHud follows them, to set the
        // panels up for the match as it then stands.
        match->exhibition();
        Constants::CURR_GAME_MODE = mode;
        Constants::INNING_INDEX = inningsIndex;
        match->midInnings();
        hud->InitHud();
        auto* strip = hud->object().find("All/Hud/Main/Panels/Three/ThisOver")->getComponent<currentOverSpawner>();
        // COUNT is not the result of a ball: this call, with its second flag set, starts the strip
        // before the balls go in one by one.
        strip->setGameEvent(GameEvents::COUNT, true, false);
        // The third argument marks a no-ball and the fourth a wide. The pairs carry only the wide,
        // so {FOUR, true} goes in as a four called wide, and a page has to add its no-balls
        // itself.
        for (auto [e, wide] : over) strip->setGameEvent(e, false, false, wide);
        hud->EnableTapButton(true);
        hud->EnablePauseFunctionnality(true);
    }
    /// The screen's answer to a scored ball.
    void scored(GameEvents e, float speed) {
        // The event and the speed are written before the raise, which passes no arguments, so that
        // whoever answers it finds this ball's values.
        match->controller->currBallGameEvent = e;
        g()._CurrBallSpeed = speed;
        EventsHandler::UpdateScoreEvent().raise();
    }
};

/// A chart over the ground, after the first innings or once the chase has begun.
template <class P, class F>
GalleryPage chartPage(std::string name, std::string layout, bool chase, F fill) {
    return {"popups", std::move(name), [layout, chase, fill](GalleryShot& shot) {
                PanelStage stage(shot);
                stage.hud->EnbaleHUDParent(false);
                // Chart pages do not call innings(): the sample fills the match instead, and has
                // to be there before fill hands the controller to the popup.
                if (chase)
                    chart_sample::chase(*stage.match);
                else
                    chart_sample::firstInnings(*stage.match);
                auto& popup = mq::Template::get(layout).instantiate<P>(&stage.holder->object());
                fill(popup, *stage.match->controller);
                shot.wait(0.4);
                shot.shoot("");
            }};
}

// The fill gets the whole stage and not just the screen, since pages also set the match and its
// shared state. Settling is chosen by page: 0.3 seconds for the panels, 1.4 for the animated
// cards.
template <class F>
GalleryPage panelPage(std::string name, double settle, F fill) {
    return {"screens", std::move(name), [fill, settle](GalleryShot& shot) {
                PanelStage stage(shot);
                fill(stage);
                shot.wait(settle);
                shot.shoot("");
            }};
}

using E = GameEvents;

const bool registered = [] {
    addGalleryPage(panelPage("hud_panels_first_innings", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 0, {{E::ONE, false}, {E::DOT, false}, {E::FOUR, true}, {E::WIDE, false}});
    }));
    addGalleryPage(panelPage("hud_panels_after_a_six", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 0, {{E::ONE, false}, {E::SIX, false}});
        // The counts are assigned, not added up from the strip, which shows a single six, and they
        // are in place before scored() raises the event.
        s.g().numOfFours = 5;
        s.g().numOfSixes = 2;
        s.scored(E::SIX, 141.37f);
    }));
    addGalleryPage(panelPage("hud_panels_free_hit_after_a_wide", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 0, {{E::TWO, false}, {E::WIDE, false}});
        // Set before scored(), so that the answer to the wide already finds the free hit on.
        s.g().IsFreeHit = true;
        s.scored(E::WIDE, 0);
    }));
    addGalleryPage(panelPage("hud_panels_this_over_no_balls", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 0, {{E::ONE, false}});
        // Two no-balls, one hit for four and one left alone.
        auto* strip = s.hud->object().find("All/Hud/Main/Panels/Three/ThisOver")->getComponent<currentOverSpawner>();
        // The pairs of innings() cannot mark a no-ball, so these balls go to the strip directly.
        // After them it has been given ONE, FOUR, DOT and WIDE, in that order.
        strip->setGameEvent(E::FOUR, false, true);
        strip->setGameEvent(E::DOT, false, true);
        strip->setGameEvent(E::WIDE, false, false, true);
    }));
    addGalleryPage(panelPage("hud_panels_chase_target", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 1, {{E::DOT, false}});
        // The target is set after innings(), which has already run InitHud, so the texts are
        // written again to take it in.
        s.g().TotalChallengeRuns = 71;
        s.hud->InitHudDynamicText();
    }));
    addGalleryPage(panelPage("hud_panels_chase_requirement", 0.3, [](PanelStage& s) {
        s.innings(GameMode::EXHIBITION_MATCH, 1, {{E::ONE, false}});
        s.g().TotalChallengeRuns = 71;
        s.g().RemainingBalls = 9;
        s.hud->InitHudDynamicText();
    }));
    addGalleryPage(panelPage("hud_panels_shot_read_out", 0.3, [](PanelStage& s) {
        s.innings(GameMode::WAGER_MATCH, 0, {{E::FOUR, false}});
        s.g().TotalChallengeRuns = 90;
        // The striker's last stroke: timed perfectly.
        auto& striker = s.shot.world.createInactive("Striker").addComponent<match::BatsmanController>();
        striker._Curr_GridShotTiming_Resultcontainer._GridShotTiming = GridShotTiming::PERFECT;
        striker.shotType = ShotType::PERFECT;
        striker._CurrBattingAI_GridBattingShotContainer._ShotSelectionResult = ShotSelectionResult::GOOD;
        striker._CurrBattingAI_GridBattingShotContainer._BattingAiShotOutPutHolder.emplace();
        // The controller is pointed at the striker once his fields are filled, and before the two
        // calls below, which bring the texts and the third panel up to date by hand.
        s.match->controller->batsmanController = &striker;
        s.hud->InitHudDynamicText();
        s.hud->HandlePanel3Coroutine_Update();
    }));
    addGalleryPage(panelPage("hud_match_details_opponent_cards", 1.4, [](PanelStage& s) {
        s.match->exhibition();
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
        s.hud->EnbaleHUDParent(false);
        s.hud->ShowMatchDetaulsUI();
        // The end animation starts 0.8 seconds after the details are shown, and the page's own 1.4
        // seconds follow, so the picture comes 2.2 seconds after the opening.
        s.shot.wait(0.8);
        s.hud->object()
            .find("All/PreMatch/MatchDetails")
            ->getComponent<UIMatchDetailsViewer>()
            ->PlayEndCardAnimation(true);
    }));
    addGalleryPage(chartPage<PopupWORM>("hud_chart_worm_first_innings", "hud/worm_popup", false,
                                        [](PopupWORM& p, StateController& c) { p.InitPopup(c, 0); }));
    addGalleryPage(chartPage<PopupWORM>("hud_chart_worm_both_innings", "hud/worm_popup", true,
                                        [](PopupWORM& p, StateController& c) {
                                            p.InitPopup(c, 1);
                                            p.CbOnCountryArrowClicked(1);
                                        }));
    addGalleryPage(chartPage<PopupPartnerShip>("hud_chart_partnerships", "hud/partnership_popup", false,
                                               [](PopupPartnerShip& p, StateController& c) { p.InitPopup(c, 0); }));
    addGalleryPage(chartPage<PopupPartnerShip>("hud_chart_partnerships_chase", "hud/partnership_popup", true,
                                               [](PopupPartnerShip& p, StateController& c) { p.InitPopup(c, 1); }));
    addGalleryPage(chartPage<PopupWagonWheel>("hud_chart_wagon_wheel", "hud/wagon_wheel_popup", false,
                                              [](PopupWagonWheel& p, StateController& c) {
                                                  p.InitPopup(c, false, 0);
                                                  // The index is written first, so that the arrow's
                                                  // handler starts from 2 and not from where InitPopup
                                                  // left it.
                                                  p.mCurrPlayerViewIndex = 2;
                                                  p.OnArrowClicked(0);
                                              }));
    addGalleryPage(chartPage<PopupWagonWheel>("hud_chart_spider", "hud/wagon_wheel_popup", false,
                                              [](PopupWagonWheel& p, StateController& c) {
                                                  // Passing true where the wagon wheel page passes
                                                  // false is the one difference between the two:
                                                  // popup, layout, sample and index are the same.
                                                  p.InitPopup(c, true, 0);
                                                  p.mCurrPlayerViewIndex = 2;
                                                  p.OnArrowClicked(0);
                                              }));
    // The scorecard is filled by its summary call and not by an InitPopup, from the sample in
    // which the chase has begun.
    addGalleryPage(chartPage<PopupScoreBoard>(
        "hud_scorecard_chart_buttons", "hud/scoreboard_popup", true,
        [](PopupScoreBoard& p, StateController& c) { p.UpdateExhibitinoMatchSummery(c, true); }));
    return true;
}();

} // namespace

} // namespace playtest
