// Gallery pages of the match screen's pause menus, the paid simulation of overs, the card
// display and the net practice's panel, over the ground as the player sees them: the
// exhibition's menu and its offers, the wager family's menu in its wager and scenario
// layouts, the cup event's and the score mode's; the opening striker's card, a bowler's,
// the dismissed batsman's and a century's panels and a tutorial page; the nets' strip.

#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/inagame_card_display.h"
#include "ui/match/net_practice_hud.h"
#include "ui/match/pause_menus.h"
#include "ui/match/popup_change_line_up.h"
#include "ui/match/popup_pause_autoplay.h"
#include "ui/match/ui_screen_hud.h"

#include <memory>
#include <string>
#include <utility>

namespace playtest {

namespace {

// Time between a page's last press and its picture, so that menus and cards have come to rest.
constexpr double kSettleSeconds = 0.6;

/// The ground at night on a green pitch, a match before a delivery, and the match screen
/// over them.
struct PauseStage : HudStage {
    // Leaves the stage ready for a page's own changes: the screen is up, the innings is under way,
    // and the controller waits for the tap before a delivery. Pages may therefore press the
    // screen's buttons at once.
    PauseStage(GalleryShot& shot, GameMode mode, int overs)
        : HudStage(shot, {StadiumType::WANKHEDE, StadiumTime::NIGHT, PitchType::GREEN}, overs) {
        showScreen();
        // The base constructor has already started an exhibition, but the screen's start has since
        // replaced it with a fresh innings. It is started again here, and only then moved on to
        // mid innings.
        match->exhibition(overs);
        match->midInnings();
        // The mode has to be in place before InitHud, which sets the screen up a second time, now
        // for this mode and the innings above.
        Constants::CURR_GAME_MODE = mode;
        hud->InitHud();
        StateController& c = *match->controller;
        // The in-game state comes first, because the substate requested next belongs to it.
        c.CurrentState(c.Machine().inGameState.get());
        c.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    }
};

// Nothing is built when the page is made; the stage comes up only when the gallery runs the
// lambda. The lambda outlives this call, so it keeps fill, mode and overs by value. The stage is
// local to it and goes away after the picture, so each page starts from a new one.
template <class F>
GalleryPage pausePage(std::string name, GameMode mode, int overs, F fill) {
    return {"popups", std::move(name), [fill, mode, overs](GalleryShot& shot) {
                PauseStage stage(shot, mode, overs);
                fill(stage);
                shot.wait(kSettleSeconds);
                shot.shoot("");
            }};
}

/// A scenario: India chase Australia's 187 for 6, with two secondary objectives.
void scenarioChallenge(PauseStage& s) {
    // The nested parts of the challenge start out absent, so each is created with emplace before
    // anything is written into it. Reading through one that was skipped would be an error.
    auto challenge = std::make_shared<model::ProgressionChallenge>();
    challenge->userteam = "INDIA";
    challenge->oppteam = "AUSTRALIA";
    challenge->challengetype = static_cast<int>(ScenarioPrimaryChallengeType::Chase);
    auto& chase = challenge->battingchallenge.emplace().chase.emplace();
    // One more than the 187 in the scorecard below; the two figures and the title have to be
    // changed together.
    chase.primarychallenge.emplace().title = "Chase down 188 in 20 overs";
    auto& secondary = chase.secondarychallenge.emplace();
    secondary.emplace_back().title = "Hit at least eight sixes";
    secondary.emplace_back().title = "Lose no more than four wickets";
    challenge->scorecard.emplace();
    challenge->scorecard->team1bat.emplace();
    auto& first = *challenge->scorecard->team1bat;
    first.teamname = "AUSTRALIA";
    // The scorecard carries its figures as text. 120 balls are the full 20 overs, so this innings
    // is complete.
    first.teamruns = "187";
    first.teamwickets = "6";
    first.teamballs = "120";
    // The challenge is handed over complete. Pages call this before they open the pause menu, so
    // that the menu finds it there.
    s.match->container->progressionChallenge = challenge;
}

// The pages add themselves while the program's static objects are initialised, with no call from
// elsewhere; the bool exists only to make the lambda run. The order within it is the order in
// which the pages are added.
const bool registered = [] {
    addGalleryPage(pausePage("hud_pause_menu", GameMode::EXHIBITION_MATCH, 20,
                             [](PauseStage& s) { s.hud->CbOnGPGButtonClicked(); }));
    addGalleryPage(pausePage("hud_simulation_offers", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        s.hud->CbOnGPGButtonClicked();
        // The offers are reached as a player reaches them, through the pause menu's own button. If
        // the press above opened no exhibition menu, the reference is null and the page shows the
        // screen as it stands.
        if (auto* pause = s.hud->refPopupExhibitionPause.get()) pause->CbOnAutoplayClicked();
    }));
    addGalleryPage(pausePage("hud_simulation_last_overs", GameMode::EXHIBITION_MATCH, 5, [](PauseStage& s) {
        // Nine balls are one over and three balls of the five-over innings. The count is set
        // before the menu opens, so that both the menu and the offers work from it.
        s.controller()._GameData->RemainingBalls = 9;
        s.hud->CbOnGPGButtonClicked();
        if (auto* pause = s.hud->refPopupExhibitionPause.get()) pause->CbOnAutoplayClicked();
    }));
    addGalleryPage(pausePage("hud_pause_wager", GameMode::WAGER_MATCH, 5, [](PauseStage& s) {
        // Target and opponent's name are written before the press, since the menu is opened on
        // what the match holds at that moment.
        s.controller()._GameData->TotalChallengeRuns = 68;
        s.match->container->opponentResponse->opponent->username = "Harbour Hawks";
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_pause_scenario", GameMode::SCENARIO, 20, [](PauseStage& s) {
        scenarioChallenge(s);
        // The total of the side that batted first, as in the scorecard, and not the 188 needed to
        // win.
        s.controller()._GameData->TotalChallengeRuns = 187;
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_leave_scenario", GameMode::SCENARIO, 20, [](PauseStage& s) {
        scenarioChallenge(s);
        s.hud->CbOnGPGButtonClicked();
        // The reference is held as a more general type than the wager menu, so the cast checks
        // what was opened. It gives null both for no popup and for one of another kind, and the
        // press is then skipped.
        if (auto* pause = dynamic_cast<PopupWagerPause*>(s.hud->mPopupWagerPauseRef.get()))
            pause->CbOnMainMenuClicked();
    }));
    addGalleryPage(pausePage("hud_pause_cup_event", GameMode::ASIA_CUP_2018, 5, [](PauseStage& s) {
        Constants::SELECTED_VAZ_HOME_TEAM = VAZTeams::India;
        Constants::state().SELECTED_VAZ_RIVAL_TAEM = VAZTeams::Pakistan;
        // The chase began three down.
        auto* cup = s.shot.world.findComponent<model::VAZMatchHandler>(true);
        // A handler already in the world is used again, so that there are not two of them;
        // otherwise one is added to the controller's object.
        if (!cup) cup = &s.controller().object().addComponent<model::VAZMatchHandler>();
        cup->challenge.emplace().wicketstart = 3;
        s.controller()._GameData->TotalChallengeRuns = 72;
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_pause_score_mode", GameMode::Score, 5, [](PauseStage& s) {
        Constants::SELECTED_HOME_COUNTRY = Countries::INDIA;
        Constants::state().SELECTED_RIVAL_COUNTRY = Countries::ENGLAND;
        // This popup is made straight from its template under the holder's object, without the
        // screen's pause button, so InitScore has to be called by hand to give it the controller.
        auto& p = mq::Template::get("hud/score_pause_popup").instantiate<PopupScorePause>(&s.holder->object());
        p.InitScore(s.controller());
    }));
    addGalleryPage(pausePage("hud_card_striker", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        // The cut-scene is marked as finished before the card is asked for, so that the card does
        // not come up in the middle of one.
        Constants::CURR_CUTSCENE_TYPE = CutsceneType::FINISHED;
        s.controller().RequestSubState(SubState::PREGAME_ShowOpeningBatsmanCardUI);
        // The players walk out under the card, the display hidden.
        s.hud->ToggleHUD(false);
        // False asks for the batsman's card and true, on the next page, for the bowler's. The card
        // comes after the display is hidden, so that hiding does not act on it.
        s.hud->ShowPlayerCard(false);
    }));
    addGalleryPage(pausePage("hud_card_bowler", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        Constants::CURR_CUTSCENE_TYPE = CutsceneType::FINISHED;
        s.hud->ToggleHUD(false);
        s.hud->ShowPlayerCard(true);
    }));
    addGalleryPage(pausePage("hud_card_dismissed_batsman", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        StateController& c = s.controller();
        Gamedata& g = *c._GameData;
        // A reference into the match's own list, so the dismissal written here is what the panel
        // reads. The index must belong to a batsman in the list.
        auto& out = g.batsmanContainerList[g.strikerBatsmanIndex];
        out.isout = true;
        out.isOutByCatch = true;
        out.numberOfFours = 2;
        out.numberOfSixes = 1;
        // The event, the batsman's flags and the fielder's name describe the same catch; changing
        // the way he is out means changing all three.
        c.currBallGameEvent = GameEvents::OUT_CAUGHT;
        match::FielderScript::CATCH_FIELDERNAME() = "Tom Reyes";
        g.TeamWickets = 3;
        // The wicket's cut-scene has hidden the display.
        s.hud->ToggleHUD(false);
        // The panel is filled directly, without the screen's own card calls, so its parent object
        // has to be activated here as well.
        if (auto* display = s.hud->_CardShowParent->getComponent<InagameCardDisplay>()) {
            s.hud->_CardShowParent->setActive(true);
            display->UpdateBatsmanOutPanel(c);
        }
    }));
    addGalleryPage(pausePage("hud_card_century", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        Gamedata& g = *s.controller()._GameData;
        auto& hundred = g.batsmanContainerList[g.strikerBatsmanIndex];
        // The figures agree with each other: nine fours and four sixes make 36 + 24 = 60 of the
        // 104 runs, which leaves 44 from the other 48 balls.
        hundred.run = 104;
        hundred.ball = 61;
        hundred.numberOfFours = 9;
        hundred.numberOfSixes = 4;
        s.hud->ToggleHUD(false);
        s.hud->ShowBatsmanCentury(g.strikerBatsmanIndex);
    }));
    addGalleryPage(pausePage("hud_card_tutorial", GameMode::FTUE, 5, [](PauseStage& s) {
        s.hud->ToggleHUD(false);
        if (auto* display = s.hud->_CardShowParent->getComponent<InagameCardDisplay>()) display->ShowIngameTutorial();
    }));
    addGalleryPage(pausePage("hud_net_practice", GameMode::NetPractice, 5, [](PauseStage& s) {
        auto setup = std::make_shared<model::NetPracticeDataContainer>();
        // The first card of the user's deck bats and the tenth bowls, so the deck must hold at
        // least ten cards.
        setup->_BatsmnaCard = s.controller()._GameData->userDeckList[0];
        setup->_BowlerCard = s.controller()._GameData->userDeckList[9];
        s.match->container->_NetPracticeDataContainer = setup;
        // As the screen starts in the nets: the nets' strip in place of the score strip.
        s.hud->_NetPracticeHudHudCanvasGroup->alpha = 1;
        s.hud->_MainHudCanvasGroup->alpha = 0;
        if (auto* nets = s.hud->_NetPracticeHudRef->getComponent<NetPracticeHud>()) {
            // The strip is cleared first; a reset after the two feedback lines would wipe them.
            nets->ResetHud(false);
            // The first heading is translated here, while the other texts are passed as keys with
            // a leading @.
            nets->SetFeedBackText(1, mq::Translations::shared().get("shot"), "@strip_selection_good");
            nets->SetFeedBackText(2, "@timing", "@strip_timing_perfect");
            if (nets->_Text_Speed) nets->_Text_Speed->setText(NetPracticeHud::SpeedText(132.456f));
        }
    }));
    // The line-up before a match: the user's eleven with a row chosen for a swap, and a
    // look at the opponent's eleven.
    for (bool opponent : {false, true})
        addGalleryPage({"popups", opponent ? "hud_line_up_opponent" : "hud_line_up", [opponent](GalleryShot& shot) {
                            // The plain stage is enough here: no innings has to be under way, so
                            // the default ground and five overs serve.
                            HudStage stage(shot);
                            stage.showScreen();
                            model::Container& c = *stage.match->container;
                            // Both sides are put into the container before InstantiateButton
                            // builds the rows from it, and whose rows they are is settled by
                            // isOpponentTeam, also set beforehand.
                            c.user->userDeck = hud_sample::userSide();
                            c.opponentResponse->opponent->opponentDeck = hud_sample::oppSide();
                            auto& p =
                                stage.holder->openPopup<PopupChangeLineUp>(mq::Template::get("hud/line_up_popup"));
                            p.isOpponentTeam = opponent;
                            p.InstantiateButton(c);
                            // The opponent's eleven can only be looked at, so its button merely
                            // closes with an OK text; for the user's own a row is pressed, which
                            // marks it for the swap.
                            if (opponent)
                                p.SetSaveButtonText("@ok");
                            else
                                p.OnButtonClicked(3);
                            shot.wait(kSettleSeconds);
                            shot.shoot("");
                        }});
    return true;
}();

} // namespace

} // namespace playtest
