// Gallery pages of the rain rule's panels over a rainy ground, as the player meets them in a
// twenty-over exhibition: the wait while the covers are on, the wait run out with its
// continue ready, and the revised overs and target when the rain has ended the first
// innings at 96 for 3 after twelve overs.

#include "match/engine/dls_script.h"
#include "platform/render/particles.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/rain_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <string>

namespace playtest {

namespace {

constexpr int kOvers = 20;

/// A rainy ground behind the bowler's arm, the match screen, and the rain rule with its panels.
struct RainStage : HudStage {
    DLSScript* rain = nullptr;

    explicit RainStage(GalleryShot& shot)
        : HudStage(shot, {StadiumType::WANKHEDE, StadiumTime::RAINY, PitchType::GREEN}, kOvers) {
        Constants::STADIUM_TIME = StadiumTime::RAINY;
        Gamedata& g = match->exhibition(kOvers);
        // Twelve overs gone: 96 for 3.
        g.TeamRuns = 96;
        g.TeamWickets = 3;
        g.RemainingBalls = (kOvers - 12) * 6;
        g.UpdateStrikerIndex(3, 4);
        g.UpdateBowlerIndex(8);
        match->handler->UpdateCurrentState(*match->controller, false);
        rain = &match->controller->object().addComponent<DLSScript>();
        match->controller->_DLSScript = mq::Ref<DLSScript>(rain);
        auto& drops = mq::Template::get("match/rain").instantiate<mq::ParticleSystem>(&match->controller->object());
        rain->_RainParticleSystem = mq::Ref<mq::ParticleSystem>(&drops);

        UIScreenHUD& hud = showScreen();
        hud.InitHud();
        hud.EnbaleHUDParent(true);
        mq::Template::get("hud/rain_panels").instantiate<RainPanels>(&holder->object()).rain = mq::Ref<DLSScript>(rain);

        // The thunder came an over ago and the rain has fallen since; it ends the innings now.
        model::ExhibitionMatchData& md = *match->handler->exhibitionMatchData();
        md._iSDLSAlraedyApply = false;
        md._Is_Main_DLS_Apply = true;
        md._DLS_Rain_OverIndex = 12;
        rain->HandleAppliedDRS();
        rain->PlayDls();
        md._DLS_Rain_OverIndex = 11;
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
        rain->HandleAppliedDRS();
        // The match screen's display gives way to the rain rule, as it does in play.
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_TAPTOCONTINUE, SubState::INGAME_DLSCalculation);
        rain->PlayDls();
    }
};

const bool registered = [] {
    addGalleryPage({"popups", "rain_wait", [](GalleryShot& shot) {
                        RainStage stage(shot);
                        shot.wait(5.2);
                        shot.shoot("");
                        shot.wait(11);
                        shot.shoot("_over");
                    }});
    addGalleryPage({"popups", "rain_revised_target", [](GalleryShot& shot) {
                        RainStage stage(shot);
                        stage.rain->CbonSkipAdClicked();
                        shot.wait(1.6);
                        shot.shoot("");
                    }});
    return true;
}();

} // namespace

} // namespace playtest
