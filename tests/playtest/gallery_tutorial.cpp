// Gallery pages of the tutorial match, over the ground as the player sees them: the welcome,
// the aim of the dial with its hint, the held ball with the stroke button pulsing, the loft
// and defence lessons, the move across with the finger, the pitch marker, the spin meter,
// the radar, and the verdict on a ball.

#include "match/bowling/ui_meter_script.h"
#include "match/engine/match_actions.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/match/in_game_ftue.h"
#include "ui/match/ui_screen_hud.h"

#include <string>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 0.6;

/// The match screen in the tutorial mode with the batting controls and the dials it teaches,
/// at one step of one ball.
struct TutorialStage : HudStage {
    explicit TutorialStage(GalleryShot& shot)
        : HudStage(shot, {StadiumType::LORDS, StadiumTime::DAY, PitchType::GREEN}) {
        Constants::CURR_GAME_MODE = GameMode::FTUE;
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::JOYSTICK));
        showScreen();
        mq::Object& controls =
            mq::Template::get("match/batting_controls").instantiate(hud->_Button_Shot_Joystick.get());
        // As in the match, the super bat goes to the screen's own place for it.
        if (mq::Object* superBat = controls.find("SuperBat"))
            if (mq::Object* place = hud->object().find("All/Hud/Buttons/SuperBat")) superBat->setParent(place, false);
        mq::Template::get("match/bowling_meters").instantiate(hud->_SpinMeterParentObject.get());
        tutorial = hud->_InGameFTUE->getComponent<InGameFTUE>();
        StateController& c = controller();
        c.CurrentState(c.Machine().inGameState.get());
        c.RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    }

    /// Runs the steps of a ball up to `action`, as the lessons would have.
    void at(int ball, int action) {
        tutorial->mBallCounter = ball;
        for (int a = 0; a <= action; ++a) {
            tutorial->mActionCounter = a;
            tutorial->OnAction();
        }
    }

    InGameFTUE* tutorial = nullptr;
};

template <class F>
GalleryPage tutorialPage(std::string name, F fill) {
    return {"popups", "hud_tutorial_" + std::move(name), [fill](GalleryShot& shot) {
                TutorialStage stage(shot);
                if (!stage.tutorial) return;
                fill(stage);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                // The steps that hold the game leave it held.
                shot.world.clock().setTimeScale(1);
            }};
}

const bool registered = [] {
    addGalleryPage(tutorialPage("welcome", [](TutorialStage& s) { s.at(0, 0); }));
    addGalleryPage(tutorialPage("aim", [](TutorialStage& s) { s.at(0, 2); }));
    addGalleryPage(tutorialPage("held_stroke", [](TutorialStage& s) {
        Constants::IS_BOWLING_MODE = false;
        s.at(0, 4);
    }));
    addGalleryPage(tutorialPage("lofted", [](TutorialStage& s) { s.at(1, 1); }));
    addGalleryPage(tutorialPage("defend", [](TutorialStage& s) { s.at(1, 2); }));
    addGalleryPage(tutorialPage("move_across", [](TutorialStage& s) {
        s.at(2, 0);
        s.tutorial->mActionCounter = 2;
        s.tutorial->OnAction();
    }));
    addGalleryPage(tutorialPage("pitch_marker", [](TutorialStage& s) { s.at(4, 1); }));
    addGalleryPage(tutorialPage("spin_meter", [](TutorialStage& s) {
        if (auto* meters = match::BowlingMeters::current()) {
            meters->StartSpeedMeter(60, 45, 2, 0);
            if (auto* spin = meters->GetMeterObject(UiMeterType::Spin)) spin->New_FakeUpdate(spin->mTotaTimer * 0.2f);
        }
        s.at(4, 4);
    }));
    addGalleryPage(tutorialPage("radar", [](TutorialStage& s) { s.at(5, 1); }));
    addGalleryPage(tutorialPage("verdict", [](TutorialStage& s) {
        s.at(1, 4);
        Constants::IS_BOWLING_MODE = false;
        s.tutorial->SetFeedBackText(1, mq::Translations::shared().get("shot"), "@strip_selection_good");
        s.tutorial->SetFeedBackText(2, "@timing", "@strip_timing_perfect");
        if (s.tutorial->_Text_Speed_) s.tutorial->_Text_Speed_->setText("131");
    }));
    return true;
}();

} // namespace

} // namespace playtest
