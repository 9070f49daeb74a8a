// Gallery pages of the match screen's pause menus and of the paid simulation of overs,
// over the ground as the player sees them: the exhibition's menu and its offers, the
// wager family's menu in its wager and scenario layouts, the cup event's, and the score
// mode's.

#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "modes/events/model/scenario_models.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/hud_sample.h"
#include "ui/match/pause_menus.h"
#include "ui/match/popup_pause_autoplay.h"
#include "ui/match/ui_screen_hud.h"

#include <memory>
#include <string>
#include <utility>

namespace playtest {

namespace {

constexpr float kGalleryCameraDepth = 100;
constexpr double kSettleSeconds = 0.6;

/// The ground at night behind the bowler's arm, a match before a delivery, and the match
/// screen over them.
struct PauseStage {
    std::unique_ptr<ScreensHidden> hidden;
    std::unique_ptr<hud_sample::Match> match;
    UIScreenHUD* hud = nullptr;
    UiScreenHolder* holder = nullptr;

    PauseStage(GalleryShot& shot, GameMode mode, int overs) {
        hidden = std::make_unique<ScreensHidden>(shot.world);
        const auto& geometry = match::GroundGeometry::shared();
        match::StadiumDress dress;
        dress.time = StadiumTime::NIGHT;
        dress.pitch = PitchType::GREEN;
        dress.graphicsLevel = 2;
        match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), dress);
        auto& camera = shot.world.create("Gallery Camera").addComponent<mq::Camera>();
        camera.depth = kGalleryCameraDepth;
        match::placeCamera(camera, geometry.cameras.behindBowlersArm);

        match = std::make_unique<hud_sample::Match>(shot.world);
        match->exhibition(overs);
        mq::Object& canvas = shot.world.createInactive("HudCanvas");
        canvas.addComponent<mq::Canvas>();
        holder = &canvas.addComponent<UiScreenHolder>();
        hud = &mq::Template::get("hud/screen").instantiate<UIScreenHUD>(&canvas);
        hud->_StateController = match->controller;
        canvas.setActive(true);
        shot.wait(0.05);
        match->exhibition(overs);
        match->midInnings();
        Constants::CURR_GAME_MODE = mode;
        hud->InitHud();
        StateController& c = *match->controller;
        c.CurrentState(c.Machine().inGameState.get());
        c.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    }
    StateController& controller() { return *match->controller; }
};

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
    auto challenge = std::make_shared<model::ProgressionChallenge>();
    challenge->userteam = "INDIA";
    challenge->oppteam = "AUSTRALIA";
    challenge->challengetype = static_cast<int>(ScenarioPrimaryChallengeType::Chase);
    auto& chase = challenge->battingchallenge.emplace().chase.emplace();
    chase.primarychallenge.emplace().title = "Chase down 188 in 20 overs";
    auto& secondary = chase.secondarychallenge.emplace();
    secondary.emplace_back().title = "Hit at least eight sixes";
    secondary.emplace_back().title = "Lose no more than four wickets";
    challenge->scorecard.emplace();
    challenge->scorecard->team1bat.emplace();
    auto& first = *challenge->scorecard->team1bat;
    first.teamname = "AUSTRALIA";
    first.teamruns = "187";
    first.teamwickets = "6";
    first.teamballs = "120";
    s.match->container->progressionChallenge = challenge;
}

const bool registered = [] {
    addGalleryPage(pausePage("hud_pause_menu", GameMode::EXHIBITION_MATCH, 20,
                             [](PauseStage& s) { s.hud->CbOnGPGButtonClicked(); }));
    addGalleryPage(pausePage("hud_simulation_offers", GameMode::EXHIBITION_MATCH, 20, [](PauseStage& s) {
        s.hud->CbOnGPGButtonClicked();
        if (auto* pause = s.hud->refPopupExhibitionPause.get()) pause->CbOnAutoplayClicked();
    }));
    addGalleryPage(pausePage("hud_simulation_last_overs", GameMode::EXHIBITION_MATCH, 5, [](PauseStage& s) {
        s.controller()._GameData->RemainingBalls = 9;
        s.hud->CbOnGPGButtonClicked();
        if (auto* pause = s.hud->refPopupExhibitionPause.get()) pause->CbOnAutoplayClicked();
    }));
    addGalleryPage(pausePage("hud_pause_wager", GameMode::WAGER_MATCH, 5, [](PauseStage& s) {
        s.controller()._GameData->TotalChallengeRuns = 68;
        s.match->container->opponentResponse->opponent->username = "Harbour Hawks";
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_pause_scenario", GameMode::SCENARIO, 20, [](PauseStage& s) {
        scenarioChallenge(s);
        s.controller()._GameData->TotalChallengeRuns = 187;
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_pause_cup_event", GameMode::ASIA_CUP_2018, 5, [](PauseStage& s) {
        Constants::SELECTED_VAZ_HOME_TEAM = VAZTeams::India;
        Constants::state().SELECTED_VAZ_RIVAL_TAEM = VAZTeams::Pakistan;
        s.controller()._GameData->TotalChallengeRuns = 72;
        s.hud->CbOnGPGButtonClicked();
    }));
    addGalleryPage(pausePage("hud_pause_score_mode", GameMode::Score, 5, [](PauseStage& s) {
        Constants::SELECTED_HOME_COUNTRY = Countries::INDIA;
        Constants::state().SELECTED_RIVAL_COUNTRY = Countries::ENGLAND;
        auto& p = mq::Template::get("hud/score_pause_popup").instantiate<PopupScorePause>(&s.holder->object());
        p.InitScore(s.controller());
    }));
    return true;
}();

} // namespace

} // namespace playtest
