/*
 * Wires the batting buttons once at start and turns presses into match state. The stroke and
 * defence buttons all end in fireStroke, which spends the shared HANDLE_SWIPE flag, sets the loft
 * flag, passes on the direction and then raises the swipe event. The super bat's state sits in
 * isSuperbatUsing and a global flag, both cleared by the sub-state listener before the button is
 * refreshed. The two toggles share one slide routine, and their completion handlers apply the new
 * setting. A read-out method builds the shot and timing texts from the striker's current results.
 */
#include "match/batting/batting_controls.h"

#include "economy/model/currency_controller.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/joystick_control_script.h"
#include "match/batting/score_strip_tables.h"
#include "match/batting/shot_input.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace match {

namespace {
// These are keys of saved preferences, so changing their text would lose touch with values already
// stored on a device.
constexpr const char* kThreeInARow = "THREESUPERBATSINAROW";
constexpr const char* kSuperBatUsed = "BOOLSUPERBATUSE";

/// Calls fn when the finger goes down on the object.
void onPress(mq::Object* o, mq::Component& owner, std::vector<mq::Subscription>& subs, std::function<void()> fn) {
    // A missing object is skipped, so a layout that lacks one button still gets the others wired.
    if (!o) return;
    auto* events = o->getComponent<mq::PointerEvents>();
    if (!events) events = &o->addComponent<mq::PointerEvents>();
    // The handler captures fn by value because it runs long after onPress has returned, when a
    // reference to the parameter would dangle.
    subs.push_back(events->down.subscribe(
        owner, std::function<void(const mq::PointerEvent&)>([fn](const mq::PointerEvent&) { fn(); })));
}

} // namespace

void BattingControls::describe(mq::Fields& f) {
    f("_ControlsTemplate", _ControlsTemplate);
    f("_ScreenName", _ScreenName);
}

void BattingControls::onEnable() {}

// Finds the places by path and wires what is there. Without the screen it returns early, so no
// button gets a handler and the sub-state listener is not registered either.
void BattingControls::onStart() {
    mq::Object* screen = world().find(_ScreenName);
    if (!screen) {
        mq::log::warn("BattingControls: no match screen \"{}\"", _ScreenName);
        return;
    }
    mq::Object* joystickPlace = screen->find("All/Hud/Buttons/Shots/Joystick");
    mq::Object* superBatPlace = screen->find("All/Hud/Buttons/SuperBat");
    defenceButton_ = screen->find("All/Hud/Buttons/Shots/Defence");
    joystickButtons_ = joystickPlace;
    // The dial and its buttons need both the layout and the place for them. If either is absent,
    // the defence button and toggles below are still wired, and fireStroke looks for a dial
    // through JoystickControlScript::current().
    if (_ControlsTemplate && joystickPlace) {
        mq::Object& controls = _ControlsTemplate->instantiate(joystickPlace);
        _JoystickControlScript = controls.getComponentInChildren<JoystickControlScript>(true);
        onPress(controls.find("Grounded"), *this, subs_, [this] { CbOnJoystickShotButtonClicked_Grounded(); });
        onPress(controls.find("Lofted"), *this, subs_, [this] { CbOnJoystickShotButtonClicked_Lofted(); });
        onPress(controls.find("Unorthodox"), *this, subs_, [this] { CbOnJoystickShotButtonClicked_Unorthodox(); });
        // The button moves to its own slot only if that slot exists. Otherwise superBat_ stays
        // null and ShowSuperBatButton does nothing.
        if (mq::Object* superBat = controls.find("SuperBat"); superBat && superBatPlace) {
            superBat->setParent(superBatPlace, false);
            superBat_ = superBat;
            onPress(superBat, *this, subs_, [this] { CbOnSuperBatButtonClicked(); });
        }
        if (_JoystickControlScript) _JoystickControlScript->HandleKnobReset();
    }
    onPress(defenceButton_.get(), *this, subs_, [this] { CbOnDefenceButtonClicked(); });
    if (auto* pro = screen->find("All/Hud/Buttons/Shots/Controls/Pro/Toggle")) {
        _PRO_ToggleImage = pro->getComponent<mq::RectTransform>();
        onPress(pro, *this, subs_, [this] { CbOn_PRO_Toggle_PointerDown(); });
    }
    if (auto* casual = screen->find("All/Hud/Buttons/Shots/Controls/Casual/Toggle")) {
        _CASUAL_ToggleImage = casual->getComponent<mq::RectTransform>();
        onPress(casual, *this, subs_, [this] { CbOn_Casual_Toggle_PointerDown(); });
    }
    // The reset must come before ShowSuperBatButton, which reads isSuperbatUsing to decide whether
    // the button can be pressed. In the other order a bat spent on the last ball would still show
    // as spent. Net practice and FTUE skip the reset but still refresh the button.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState cur) {
        if (cur == SubState::INGAME_TAPTOCONTINUE && Constants::CURR_GAME_MODE != GameMode::NetPractice &&
            Constants::CURR_GAME_MODE != GameMode::FTUE)
            UpdateSuperBatButtonStatus();
        // The side that bats is known from the toss on.
        ShowSuperBatButton();
    });
}

// The common path of the stroke and defence buttons. HANDLE_SWIPE is cleared before any callback
// runs, so a second press, or a call made from inside a handler, stops at the first check.
void BattingControls::fireStroke(bool lofted, bool isDefence) {
    if (!BatsmanController::HANDLE_SWIPE) return;
    Constants::IS_LOFTED_SHOT = lofted;
    // One stroke a delivery.
    BatsmanController::HANDLE_SWIPE = false;
    // The dial built in onStart comes first; the current one is the substitute when that is gone
    // or was never made.
    JoystickControlScript* dial =
        _JoystickControlScript ? _JoystickControlScript.get() : JoystickControlScript::current();
    // These values stand when there is no dial. By the convention of GetAngelFromVector, 90 is (0,
    // 1) for a stroke and 270 is (0, -1) for a defence.
    mq::Vec3 direction{0, 1, 0};
    float angle = isDefence ? 270.f : 90.f;
    if (dial) {
        direction = dial->GetFinalDirection(isDefence);
        angle = dial->GetFinalAngle(BatsmanController::CURR_PLAYERHANDTYPE, isDefence);
    }
    // The direction is handed over before the event is raised, so it is already in place when the
    // swipe listeners run. The handler is optional.
    if (auto& move = ShotInput::get().mouseMove) move(direction, true);
    GestureRecognition::CbOnFireSwipeDoneEvent(angle, isDefence);
}

void BattingControls::CbOnJoystickShotButtonClicked_Grounded() { fireStroke(false, false); }
void BattingControls::CbOnJoystickShotButtonClicked_Lofted() { fireStroke(true, false); }
// Passes the same arguments as the lofted button, so from here on the two strokes are handled
// alike.
void BattingControls::CbOnJoystickShotButtonClicked_Unorthodox() { fireStroke(true, false); }

// The flag is tested here as well as in fireStroke, because otherwise a press that plays no stroke
// would still hide the buttons.
void BattingControls::CbOnDefenceButtonClicked() {
    if (!BatsmanController::HANDLE_SWIPE) return;
    if (defenceButton_) defenceButton_->setActive(false);
    if (Constants::CURR_GAME_MODE == GameMode::FTUE && joystickButtons_) joystickButtons_->setActive(false);
    fireStroke(false, true);
}

void BattingControls::CbOnSuperBatButtonClicked() {
    // A bowler has no use for it: nothing is taken.
    if (isSuperbatUsing || StateController::IsUserBowling()) return;
    // The count is read before this use is added, so c + 1 includes the present one. With c at 2
    // the three-in-a-row achievement shows; with c at 49 the used counter rises for the last time,
    // and at 50 it no longer does.
    const int c = PlayerPrefs::getInt(kThreeInARow, 0);
    // With a connection the currency controller takes the bat; without one the locally stored
    // offline total is lowered and saved at once.
    if (utils::GameUtils::isConnectedToInternet()) {
        auto* sc = world().findComponent<StateController>();
        if (sc && sc->container && sc->container->currencyController) sc->container->currencyController->DeductBats(1);
    } else {
        PlayerPrefs::setInt(Constants::TOTALSUPERBATVALUEOFFLINE,
                            PlayerPrefs::getInt(Constants::TOTALSUPERBATVALUEOFFLINE, 0) - 1);
        PlayerPrefs::save();
    }
    // Blocks a second take until the next reset, and must be set before ShowSuperBatButton below
    // so that the button is drawn as spent.
    isSuperbatUsing = true;
    if (auto* achievements = GoogleAchievements::Instance()) {
        achievements->showAchievement(GPGSIds::achievement_first_superbat);
        if (c + 1 == 3) achievements->showAchievement(GPGSIds::achievement_three_superbats_in_a_row);
        if (c + 1 <= 50) achievements->incrementAchievement(GPGSIds::achievement_superbats_used, 1);
    }
    PlayerPrefs::setInt(kThreeInARow, c + 1);
    PlayerPrefs::setInt(kSuperBatUsed, 1);
    Constants::IS_SUPER_BAT_ACTIVATED = true;
    ShowSuperBatButton();
}

// Visibility follows the side the user plays, while the spent state only makes the button
// unresponsive and leaves it visible.
void BattingControls::ShowSuperBatButton() {
    if (!superBat_) return;
    superBat_->setActive(!StateController::IsUserBowling());
    if (auto* button = superBat_->getComponent<mq::Selectable>()) button->interactable = !isSuperbatUsing;
}

// Clears the two flags together but does not touch the button, so a call to ShowSuperBatButton has
// to follow.
void BattingControls::UpdateSuperBatButtonStatus() {
    Constants::IS_SUPER_BAT_ACTIVATED = false;
    isSuperbatUsing = false;
}

// Flips the index at once and moves the knob to match. mIsTweenRunning is shared by both toggles,
// so while one slides a press on either is ignored.
void BattingControls::slideToggle(mq::RectTransform& knob, float x0, int& index, bool casual) {
    if (mIsTweenRunning) return;
    mIsTweenRunning = true;
    // The knob takes no pointer hits while it moves; the completion handlers turn them on again.
    if (auto* g = knob.object().getComponent<mq::Graphic>()) g->raycastTarget = false;
    index = index == 0 ? 1 : 0;
    // This comes to -x0, the mirrored position: -64 goes to 64, and 60 goes to -60.
    const float to = index == 1 ? x0 - 2 * x0 : x0;
    const mq::Vec2 p = knob.anchoredPosition();
    // The slide ends after this call has returned, when the controls may be gone, so the
    // completion tests the handle before using it.
    mq::Ref<BattingControls> self = this;
    mq::tween::anchoredPosition(knob, {to, p.y}, 0.2f).onComplete([self, casual] {
        if (!self) return;
        if (casual)
            self->OnCasualToggleComplte();
        else
            self->OnProToggleComplte();
    });
}

void BattingControls::CbOn_PRO_Toggle_PointerDown() {
    // The back-foot / front-foot knob slides from x0 to x0 + 2|x0| and back.
    if (_PRO_ToggleImage) slideToggle(*_PRO_ToggleImage, mProToogleInitialXPos, mProContromFootindex, false);
}

void BattingControls::CbOn_Casual_Toggle_PointerDown() {
    if (_CASUAL_ToggleImage)
        slideToggle(*_CASUAL_ToggleImage, mCasualToogleInitialXPos, mCasualControl_ShotModifierIndex, true);
}

// The running flag is cleared before the knob is checked, so a knob that has vanished cannot leave
// both toggles blocked.
void BattingControls::OnProToggleComplte() {
    mIsTweenRunning = false;
    if (!_PRO_ToggleImage) return;
    // The remainder keeps the index inside the list, which must hold at least one text. Index 0
    // shows the back foot, 1 the front foot.
    if (auto* text = _PRO_ToggleImage->object().getComponentInChildren<mq::Text>())
        text->setText(_ProFoottext[size_t(mProContromFootindex) % _ProFoottext.size()]);
    if (auto* g = _PRO_ToggleImage->object().getComponent<mq::Graphic>()) g->raycastTarget = true;
}

void BattingControls::OnCasualToggleComplte() {
    mIsTweenRunning = false;
    if (_CASUAL_ToggleImage)
        if (auto* g = _CASUAL_ToggleImage->object().getComponent<mq::Graphic>()) g->raycastTarget = true;
    // The loft choice takes effect only when the slide ends. fireStroke writes the same flag on
    // each accepted stroke, so the later of the two holds.
    Constants::IS_LOFTED_SHOT = mCasualControl_ShotModifierIndex != 0;
}

// Returns heading and text in turn, four strings in all, or an empty list when there is no batsman
// in the world, so callers must check the size before indexing.
std::vector<std::string> BattingControls::UpdateShotSelectionInput() const {
    const auto& tables = ScoreStripTables::shared();
    auto* batsman = world().findComponent<BatsmanController>();
    if (!batsman) return {};
    // Both slots use one table function, whose last argument is true for the shot text and false
    // for the timing text. The other result passed in each call is a fixed value.
    if (batsman->UsesGridBatting())
        return {"SHOT",
                tables.GetHudShotInfo_NewGridBatting(
                    batsman->_CurrBattingAI_GridBattingShotContainer._ShotSelectionResult, GridShotTiming::MISS, true),
                "TIMING",
                tables.GetHudShotInfo_NewGridBatting(
                    ShotSelectionResult::IDEAL, batsman->_Curr_GridShotTiming_Resultcontainer._GridShotTiming, false)};
    // The selection handler may be unset, in which case NA is looked up instead.
    auto& selection = ShotInput::get().currentShotSelection;
    return {"SHOT", tables.GetHudShotInfo(selection ? selection() : ShotSelectionResult::NA, ShotType::COUNT, true),
            "TIMING", tables.GetHudShotInfo(ShotSelectionResult::IDEAL, batsman->shotType, false)};
}

// The codes hi and mr share one text, and any other language gets the English word.
// GetGroundedLocalizeTxt follows the same rule, so a new language has to be added to both.
std::string BattingControls::GetLoftLocalizeTxt(const std::string& code) {
    if (code == "hi" || code == "mr") return "y‚¶V";
    return "LOFTED";
}

std::string BattingControls::GetGroundedLocalizeTxt(const std::string& code) {
    if (code == "hi" || code == "mr") return "xzkmaMsM";
    return "GROUNDED";
}

} // namespace match
