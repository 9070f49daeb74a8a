/*
 * Shows a paused match's sides, scores and target, and turns the player's button presses into a
 * result code for whoever opened the menu. The match state arrives through AttchStateController(),
 * InitScore(), InitPopupWager() or InitAsiaCup2018(), which must run first, because the texts, the
 * charts and the scorecard are read from that controller. Leaving passes through a confirmation,
 * then a possible advert, and in the online modes a connection check and a save of the user record
 * before answer() is called. Those steps finish in later callbacks, so the shared base class keeps
 * the open popups and the state of the leave between them. A simulation or a visit to the settings
 * is also remembered on the menu for use after it closes.
 */
#include "ui/match/pause_menus.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/tournaments/model/tournament_records.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "teams/model/team_data.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_popups.h"
#include "ui/match/match_teams.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_pause_autoplay.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"
#include "ui/menus/game_setting.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

/// The wait in real time between an advert and the scorecard it leads to.
constexpr float kAfterAdvertSeconds = 0.1f;

// The text reference may be empty, in which case the call does nothing, so the fill methods need
// no checks of their own.
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
/// A side's flag or logo; a side without one shows none rather than another's.
void setFlag(const mq::Ref<mq::Image>& image, const std::string& sprite) {
    if (!image) return;
    image->object().setActive(!sprite.empty());
    setSpriteByName(image.get(), sprite);
}

/// Runs `then` after a forced advert at that place when one is ready, else at once.
template <class Location, class Show>
void throughAdvert(Location location, Show showAd, std::function<void()> then) {
    // Without a ready advert `then` runs before this function returns; with one it runs later,
    // from the advert's callback. The callback's result is ignored, so the player gets on whatever
    // the advert reports. Callers capture an mq::Ref to the menu and test it, since the menu may
    // be gone by then.
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd())
        (ads->*showAd)([then](int) { then(); }, location);
    else
        then();
}

/// A country of the score mode as the country table knows it: the names agree once case
/// and everything but letters are dropped.
std::string scoreCountryFlag(Countries country) {
    // Reduces a name to lower-case letters, so that "New_Zealand" and "NEWZEALAND" both become
    // "newzealand" and compare equal.
    auto letters = [](std::string_view s) {
        std::string out;
        // The casts to unsigned char matter: isalpha and tolower have undefined behaviour for
        // negative values, which a plain char can hold.
        for (char ch : s)
            if (std::isalpha(static_cast<unsigned char>(ch)))
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    const model::TeamTables* tables = MatchTeams::Tables();
    // An empty result, here or when no row matches, makes setFlag() hide the image.
    if (!tables) return "";
    const std::string wanted = letters(mq::enumName(country));
    // A missing country list is read as an empty one, so the loop just finds nothing. The first
    // row whose name agrees wins.
    for (const auto& row : tables->countries.countryData.value_or(std::vector<model::ExhibitionCountryData>{}))
        if (letters(mq::enumName(row.countryType)) == wanted) return tables->countries.GetCountryFlag(row.countryType);
    return "";
}

} // namespace

// What every pause menu shares.

void PauseMenuPopup::describe(mq::Fields& f) {
    // The base class goes first, then this level adds its own entries; each derived menu does the
    // same, so the shared popups and buttons are described once. The strings are independent of
    // the C++ names: renaming a member does not rename its entry.
    Popup::describe(f);
    f("exitMatchPopup", exitMatchPopup);
    f("popupGameSetting", popupGameSetting);
    f("popupScoreBoard", popupScoreBoard);
    f("popupWagonWheel", popupWagonWheel);
    f.operation("CbCloseButtonClicked", [this] { CbCloseButtonClicked(); });
    f.operation("CbOnWagonWheelClicked", [this] { CbOnWagonWheelClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
    f.operation("CbOnSetingClicked", [this] { CbOnSetingClicked(); });
}

void PauseMenuPopup::ClosePopupAbstarct() { ClosePopup(); }

// The flag goes up as soon as the settings open, so it tells that they were visited, not that a
// control differs from before. The chosen controls are copied only when the settings popup reports
// its result.
void PauseMenuPopup::CbOnSetingClicked() {
    if (!popupGameSetting || !_UiScreenHolderRef) return;
    mIsControlModeChanged = true;
    auto& settings = _UiScreenHolderRef->openPopup<PopupGameSetting>(*popupGameSetting);
    refPopupGameSetting = &settings;
    settings.InitPopGameSetiing(true);
    // A typed reference is kept beside refPopupGameSetting because that member is a plain Popup,
    // which does not offer the control getters.
    mq::Ref<PopupGameSetting> ref(&settings);
    settings.SetResult([this, ref](int) {
        if (!ref) return;
        // Both choices are read before the popup is closed, while it is still certain to be there.
        mCurrControlType = static_cast<int>(ref->CurrControlType());
        mCurrGameplayControlType = static_cast<int>(ref->CurrGammePlayControlType());
        ref->ClosePopupAbstarct();
    });
}

void PauseMenuPopup::CbOnWagonWheelClicked() {
    StateController* c = pausedMatch();
    if (!popupWagonWheel || !_UiScreenHolderRef || !c) return;
    auto& chart = _UiScreenHolderRef->openPopup<PopupWagonWheel>(*popupWagonWheel);
    refPopupWagonWheel = &chart;
    // The last argument picks the first innings, whichever innings is being played.
    chart.InitPopup(*c, /*isSpyderMode=*/false, 0);
    chart.SetResult([this](int) {
        if (refPopupWagonWheel) refPopupWagonWheel->ClosePopupAbstarct();
        refPopupWagonWheel = nullptr;
    });
}

void PauseMenuPopup::askToLeave(bool warnTrPoint, std::function<void()> confirmed) {
    // With no confirmation popup to open, the leave counts as confirmed, so the menu's quit button
    // still works.
    if (!exitMatchPopup || !_UiScreenHolderRef) {
        confirmed();
        return;
    }
    auto& exit = _UiScreenHolderRef->openPopup<ExitMatchPopup>(*exitMatchPopup);
    refExitMatchPopup = &exit;
    exit.ToggleText(warnTrPoint);
    // Only an exhibition is saved for RESUME; scenario, cup, wager and score matches end here.
    exit.ShowLeaveOutcome(Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH);
    exit.SetResult([this, confirmed](int result) {
        // Only a refusal closes the confirmation here. After a yes it stays open, over a possible
        // advert too, and the `confirmed` path must close it: leaveOnline() does so, and the score
        // menu does it itself.
        if (result == 0 && refExitMatchPopup) refExitMatchPopup->ClosePopupAbstarct();
        if (result == 1) confirmed();
    });
}

void PauseMenuPopup::leaveOnline(bool costsTrPoint) {
    // Stored because the retry callbacks take no argument and must repeat the same kind of leave.
    mLeaveCostsTrPoint = costsTrPoint;
    // The confirmation goes before anything else opens or the menu answers, so the connection
    // popup does not land on top of it.
    if (refExitMatchPopup) refExitMatchPopup->ClosePopupAbstarct();
    // The check comes before the cost is looked at: even a leave that costs nothing gets the
    // connection popup when there is no connection.
    if (!utils::GameUtils::isConnectedToInternet()) {
        openLeaveConnectionError();
        return;
    }
    if (costsTrPoint)
        postLeave();
    else
        answer(kLeave);
}

// Takes the point locally and then sends the user record; the menu answers only once the record is
// saved. It may run several times for one leave, through leaveRetry().
void PauseMenuPopup::postLeave() {
    model::Container* container = requests_.container();
    // With no user record there is nothing to charge or save, so the player simply leaves.
    if (!container || !container->user) {
        answer(kLeave);
        return;
    }
    // Guards against paying again on a retry. With 12 points the first attempt makes 11; if the
    // post fails, the second attempt posts 11 again, not 10.
    if (!mTrPointTaken) {
        // The currency controller makes the deduction when there is one. Otherwise the record is
        // changed directly, and only above zero, so a user with 0 points stays at 0 and can still
        // leave.
        if (CurrencyController* currency = container->currencyController.get())
            currency->DeductXP(1);
        else if (container->user->experience > 0)
            container->user->experience -= 1;
        // Set whichever branch ran, also when there was no point left to take.
        mTrPointTaken = true;
    }
    // Only SUCCESS ends the menu. Any other code is ignored here and the menu stays; the retry
    // handed over offers another attempt or offline play.
    requests_.postUserData(
        [this](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS) answer(kLeave);
        },
        leaveRetry());
}

void PauseMenuPopup::openLeaveConnectionError() { requests_.showConnectionPopup(leaveRetry()); }

// Bundles the message, the retry action and the offline action. It serves both the failed
// connection check and the failed post, so both offer the same two ways on.
ConnectionRetry PauseMenuPopup::leaveRetry() {
    return {Constants::serverConnectionError,
            [this] {
                // When the retry comes from postLeave() the flag is set, since only a leave that
                // costs a point gets there. It is false only when leaveOnline() opened the popup
                // for a free leave.
                if (mLeaveCostsTrPoint)
                    postLeave();
                else
                    answer(kLeave);
            },
            [this] { answer(kLeaveOffline); }};
}

void PauseMenuPopup::openScoreBoardLater(int innings, bool markPause) {
    // The menu can close during the wait, so the delayed call holds a reference and looks up the
    // match, the template and the screen holder again when it runs.
    mq::Ref<PauseMenuPopup> self(this);
    invoke(
        kAfterAdvertSeconds,
        [self, innings, markPause] {
            StateController* c = self ? self->pausedMatch() : nullptr;
            if (!c || !self->popupScoreBoard || !self->_UiScreenHolderRef) return;
            // Set before the scorecard opens, so that the mark already holds while the popup is
            // being created and filled.
            if (markPause) Constants::isPauseScoreboard = true;
            auto& card = self->_UiScreenHolderRef->openPopup<PopupScoreBoard>(*self->popupScoreBoard);
            self->refPopupScoreBoard = &card;
            card.UpdateExhibitinoMatchSummery(*c, innings);
            card.SetResult([self](int) {
                if (self && self->refPopupScoreBoard) self->refPopupScoreBoard->ClosePopupAbstarct();
            });
        },
        /*realTime=*/true);
}

void PopupExhibitionPause::describe(mq::Fields& f) {
    PauseMenuPopup::describe(f);
    f("heading", heading);
    f("leftTitle", leftTitle);
    f("leftName", leftName);
    f("leftScore", leftScore);
    f("leftFlag", leftFlag);
    f("rightTitle", rightTitle);
    f("rightName", rightName);
    f("rightScore", rightScore);
    f("rightFlag", rightFlag);
    f("targetText", targetText);
    f("ourTeamTitle", ourTeamTitle);
    f("oppTeamTitle", oppTeamTitle);
    f("autoplayButton", autoplayButton);
    f("popupAutoPlay", popupAutoPlay);
    f("popupPartnerShip", popupPartnerShip);
    f.operation("CbOnPopupPartnerShipClicked", [this] { CbOnPopupPartnerShipClicked(); });
    f.operation("CbOnMainMenuClicked", [this] { CbOnMainMenuClicked(); });
    f.operation("CbOnScoreBoardClicked", [this] { CbOnScoreBoardClicked(); });
    f.operation("CbOnAutoplayClicked", [this] { CbOnAutoplayClicked(); });
}

void PopupExhibitionPause::AttchStateController(StateController& controller) {
    refStateController = &controller;
    // The button depends on the state of the match, so it is worked out again once the controller
    // is known.
    UpdateAutoplayButton();
}

void PopupExhibitionPause::onEnable() { UpdateAutoplayButton(); }

void PopupExhibitionPause::UpdateAutoplayButton() {
    if (!autoplayButton) return;
    // The cup event removes the button altogether; the conditions below only grey it out.
    autoplayButton->object().setActive(!Constants::IS_ASIA_2018_EVENT);
    // onEnable() can run before a controller has been attached, so the match is then looked up in
    // the world instead.
    const StateController* c = refStateController ? refStateController.get() : world().findComponent<StateController>();
    // All three must hold: offline mode is off, a match is found, and it is waiting for the tap to
    // continue. In any other sub-state, such as during a delivery, the button shows but cannot be
    // pressed.
    autoplayButton->interactable =
        !Constants::IS_OFFLINE_MODE_ACTIVATED && c && c->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE;
}

// Takes balls bowled, not balls left, so callers subtract first. With 87 runs and 3 wickets the
// text starts "87 / 3 (", followed by the overs made from the ball count.
std::string PopupExhibitionPause::ScoreText(int runs, int wickets, int ballsBowled) {
    return std::to_string(runs) + " / " + std::to_string(wickets) + " (" +
           EventsHandler::GetOverTextByBall(ballsBowled) + ")";
}

void PopupExhibitionPause::UpdateHUD() {
    UpdateInfo();
    UpdateRunsInfo();
}

namespace {
/// Whether the user bowled the first innings: that side's column is the left one.
bool userBowledFirst(const StateController& c) {
    // Constants::IS_BOWLING_MODE is about the innings in play, so during the chase it no longer
    // tells who bowled first. The saved first innings is asked instead, and the constant answers
    // only while nothing is saved.
    const model::ExhibitionMatchData* saved =
        c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    return saved && !saved->innings.empty() ? saved->innings[0].isBowlingMode : Constants::IS_BOWLING_MODE;
}
} // namespace

void PopupExhibitionPause::UpdateInfo() {
    StateController* c = refStateController.get();
    if (!c) return;
    const MatchTeams teams = MatchTeams::read(c, c->container.get(), /*shortNames=*/false);
    // The side that batted first takes the left column. If the user bowled first, the opponent is
    // on the left, and it stays there during the chase.
    const bool oppLeft = userBowledFirst(*c);
    const MatchTeams::Side& left = oppLeft ? teams.opp : teams.own;
    const MatchTeams::Side& right = oppLeft ? teams.own : teams.opp;
    const model::ExhibitionChallengeData* setup = c->_GameData ? c->_GameData->exhibitionChallengeData.get() : nullptr;
    const bool tournament = setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT;
    std::string title = teams.own.name + " " + uiText("versus") + " " + teams.opp.name;
    // A tournament match shows the tournament's name in place of "A versus B", but only when the
    // tournament data is there to supply it.
    if (tournament && c->tournamentData) title = c->tournamentData->GetTournamnetName(setup->_TournamentType);
    setText(heading, title);
    setText(leftTitle, oppLeft ? oppTeamTitle : ourTeamTitle);
    setText(rightTitle, oppLeft ? ourTeamTitle : oppTeamTitle);
    setText(leftName, left.name);
    setText(rightName, right.name);
    setFlag(leftFlag, left.flag);
    setFlag(rightFlag, right.flag);
    // Kept for the simulation popup, which shows the same two columns. "Home" here means the left
    // column, which is not always the user's side.
    homeTeamSpr = left.flag;
    homeTeamName = left.name;
    rivalTeamSpr = right.flag;
    rivalTeamName = right.name;
}

// Puts the live score in the batting side's column, the finished or pending innings in the other,
// and what is left of the chase below. It uses the same column order as UpdateInfo(), through
// userBowledFirst().
void PopupExhibitionPause::UpdateRunsInfo() {
    StateController* c = refStateController.get();
    if (!c || !c->_GameData) return;
    const Gamedata& g = *c->_GameData;
    const MatchTeams teams = MatchTeams::read(c, c->container.get(), /*shortNames=*/false);
    const model::ExhibitionMatchData* saved =
        c->exhibitionMatchHandler ? c->exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // Balls bowled are the full length less the balls left: in a 20-over match with 75 balls
    // remaining, 120 - 75 = 45.
    const std::string live =
        ScoreText(g.TeamRuns, static_cast<int>(g.TeamWickets), g.TOTAL_OVERS * 6 - g.RemainingBalls);
    // Stands during the first innings, and also in the second if no saved first innings can be
    // found.
    std::string other = uiText("yet_to_bat");
    if (Constants::INNING_INDEX == 1 && saved && !saved->innings.empty()) {
        const InningData& first = saved->innings[0];
        // The first innings' overs are counted against its own length: once rain has shortened
        // the chase, the live match's would cut a full twenty overs down to fifteen.
        const int firstLength = first.TotalChallengeBalls > 0 ? first.TotalChallengeBalls : g.TOTAL_OVERS * 6;
        // A first innings of 120 balls that ended with 6 unused counts as 114 balls. If its own
        // length was not recorded (zero), the live match's length is used.
        other = ScoreText(first.TeamRuns, static_cast<int>(first.TeamWickets), firstLength - first.RemainingBalls);
    }
    // The batting side's column gets the live score.
    const bool userBatting = !Constants::IS_BOWLING_MODE;
    // In the first innings this gives left, in the chase right. For example, when the user bowled
    // first and now bats, userBatting is true and is negated, so the live score goes to the right,
    // where the user's side stands.
    const bool leftBatting = userBowledFirst(*c) ? !userBatting : userBatting;
    setText(leftScore, leftBatting ? live : other);
    setText(rightScore, leftBatting ? other : live);

    // Stays empty outside the chase; it is still written to the text below, which clears a target
    // left from an earlier fill.
    std::string target;
    if (Constants::INNING_INDEX == 1 && saved && saved->innings.size() > 1) {
        const InningData& chase = saved->innings[1];
        // The chasing side has to pass the total, hence the one more: against 160, with 120 made,
        // 160 + 1 - 120 = 41 runs are needed.
        const int runs = chase.TotalChallengeRuns + 1 - chase.TeamRuns;
        // While the user bowls it is the opponent who chases, so the sentence names the side that
        // is batting.
        std::string name = Constants::IS_BOWLING_MODE ? teams.opp.name : teams.own.name;
        if (name.empty() || name == "GUEST") name = "Guest";
        // Matches of up to ten overs count the chase in balls throughout. The 20-over format
        // switches to balls for its last 48 and the 50-over one for its last 90; with 49 balls
        // left of 20 overs, ChaseObjective() still words it.
        const bool inBalls = g.TOTAL_OVERS <= 10 || (g.OVER_ID == 20 && g.RemainingBalls <= 48) ||
                             (g.OVER_ID == 50 && g.RemainingBalls <= 90);
        // Marks a target changed by the rain rule. The ball wording adds the prefix itself, while
        // ChaseObjective() is told by its argument.
        const bool revised = saved->_IS_DLS_Calculation_Apply;
        if (inBalls)
            target = (revised ? uiText("chase_dl_prefix") : std::string()) +
                     uiFormat("chase_need_off_balls", name, runs, g.RemainingBalls);
        else
            target = UIScreenHUD::ChaseObjective(name, runs, chase.RemainingBalls, revised);
    }
    setText(targetText, target);
}

void PopupExhibitionPause::CbOnMainMenuClicked() {
    const StateController* c = refStateController.get();
    const model::ExhibitionChallengeData* setup =
        c && c->_GameData ? c->_GameData->exhibitionChallengeData.get() : nullptr;
    const bool tournament = setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT;
    // Fixed at the click and carried through the confirmation and the advert, so a later change of
    // the global cannot alter what this leave costs.
    const bool againstSquad = !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER;
    // Both later steps check the reference anew, because the menu can disappear while the question
    // is open and again during the advert.
    mq::Ref<PopupExhibitionPause> self(this);
    askToLeave(againstSquad && !tournament, [self, againstSquad] {
        if (!self) return;
        throughAdvert(ExhibitionAdLocation::PAUSE_MAIN_MENU, &AdvertisingManager::ShowExhibitionForcedAds,
                      [self, againstSquad] {
                          if (self) self->leaveOnline(againstSquad);
                      });
    });
}

void PopupExhibitionPause::CbOnScoreBoardClicked() {
    mq::Ref<PopupExhibitionPause> self(this);
    throughAdvert(ExhibitionAdLocation::PAUSE_SCORECARD, &AdvertisingManager::ShowExhibitionForcedAds, [self] {
        // Shows the innings in play: index 0 opens the first, anything else the second.
        if (self) self->openScoreBoardLater(Constants::INNING_INDEX == 0 ? 0 : 1, /*markPause=*/true);
    });
}

void PopupExhibitionPause::CbOnPopupPartnerShipClicked() {
    StateController* c = refStateController.get();
    if (!popupPartnerShip || !_UiScreenHolderRef || !c) return;
    auto& chart = _UiScreenHolderRef->openPopup<PopupPartnerShip>(*popupPartnerShip);
    refPopupPartnerShip = &chart;
    // The 0 selects the first innings, as for the wagon wheel.
    chart.InitPopup(*c, 0);
    chart.SetResult([this](int) {
        if (refPopupPartnerShip) refPopupPartnerShip->ClosePopupAbstarct();
        refPopupPartnerShip = nullptr;
    });
}

void PopupExhibitionPause::CbOnAutoplayClicked() {
    if (!popupAutoPlay || !_UiScreenHolderRef || !refStateController) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupPauseAutoplay>(*popupAutoPlay);
    refPopupAutoPlay = &popup;
    popup.refStateController = refStateController;
    // Passes on what UpdateInfo() stored. If that has not run, the names and flags are still empty
    // strings.
    popup.UpdateTeamNames(homeTeamSpr, homeTeamName, rivalTeamSpr, rivalTeamName);
    popup.SetResult([this](int result) { CbOnAutoplayResult(result); });
}

// The simulation popup is closed for every result. Only going offline or a finished simulation
// leads further; any other result just returns the player to the pause menu.
void PopupExhibitionPause::CbOnAutoplayResult(int result) {
    if (refPopupAutoPlay) refPopupAutoPlay->ClosePopupAbstarct();
    if (result == PopupPauseAutoplay::kLeaveOffline) {
        // The simulation popup has its own code for going offline, translated here into the one
        // this menu reports.
        answer(kLeaveOffline);
        return;
    }
    if (result != PopupPauseAutoplay::kSimulated) return;
    // The simulation has moved the score on while the menu stayed open, so both halves are filled
    // again.
    UpdateInfo();
    UpdateRunsInfo();
    StateController* c = refStateController.get();
    if (!c) return;
    // Cleared first and set again below only if the innings has ended, so a value left from the
    // simulation cannot pass for a finished innings.
    c->mIsAutoplayCompleted = false;
    if (!_UiScreenHolderRef || !_UiScreenHolderRef->isAutoPlay) return;
    mIsSimulated = true;
    // With the innings still running the pause menu remains open and the scorecard is laid over
    // it. It is not marked as a pause scorecard, because it follows a simulation rather than a
    // button press.
    if (c->_EventsHandler && !c->_EventsHandler->IsExhibitionInningOver()) {
        mq::Ref<PopupExhibitionPause> self(this);
        throughAdvert(ExhibitionAdLocation::PAUSE_AUTOPLAY, &AdvertisingManager::ShowExhibitionForcedAds, [self] {
            if (self) self->openScoreBoardLater(Constants::INNING_INDEX == 0 ? 0 : 1, /*markPause=*/false);
        });
        return;
    }
    // The innings is over: the match moves on at the state machine's next check, with no
    // delivery in between.
    c->mIsAutoplayCompleted = true;
    // Forces the first transition in the current state's list, so this relies on that entry being
    // the way onward; reordering a state's transitions would send the match elsewhere.
    if (States* state = c->CurrentState(); state && !state->transitions.empty())
        state->transitions.front().decision->_ChangeState = true;
    // Answering as a resume closes the pause, so that the state machine gets to run its check.
    answer(kResume);
}

void PopupScorePause::describe(mq::Fields& f) {
    PauseMenuPopup::describe(f);
    f("objective", objective);
    f("_Text_HomeTeamName", _Text_HomeTeamName);
    f("_Text_OppTeamName", _Text_OppTeamName);
    f("_Text_CurrScore", _Text_CurrScore);
    f("_Text_Objective", _Text_Objective);
    f("_HomeFlagImage", _HomeFlagImage);
    f("_OppFlagImage", _OppFlagImage);
    f.operation("CbOnBtnClicked", [this](int n) { CbOnBtnClicked(n); });
    f.operation("CbOnMainMenuClicked", [this] { CbOnMainMenuClicked(); });
    f.operation("CbOnScoreBoardClicked", [this] { CbOnScoreBoardClicked(); });
}

void PopupScorePause::InitScore(StateController& controller) {
    mStateController = &controller;
    // The premier league picks clubs and the other score modes pick countries. The two live in
    // separate tables and separate selections, so names and flags are looked up by different
    // routes.
    if (Constants::SCORE_SUB_MODE == ScoreSubModes::PREMIER_LEAGUE) {
        const int home = static_cast<int>(Constants::SELECTED_SCORE_PC_HOME_TEAM);
        const int rival = static_cast<int>(Constants::state().SELECTED_SCORE_PC_RIVAL_TAEM);
        const model::TeamTables* tables = MatchTeams::Tables();
        // The flag table is keyed by club type, so the selected number goes through ParseTeam()
        // first, whereas the name lookup takes the number as it is. Without tables the flag is
        // empty and hidden.
        auto flag = [&](int club) {
            return tables ? tables->clubs.GetCountryFlag(static_cast<ExhibitionClubTeams>(Constants::ParseTeam(club)))
                          : std::string();
        };
        setFlag(_HomeFlagImage, flag(home));
        setFlag(_OppFlagImage, flag(rival));
        setText(_Text_HomeTeamName, Constants::GetScorePremiumLeagueName(home));
        setText(_Text_OppTeamName, Constants::GetScorePremiumLeagueName(rival));
    } else {
        const Countries home = Constants::SELECTED_HOME_COUNTRY;
        const Countries rival = Constants::state().SELECTED_RIVAL_COUNTRY;
        setFlag(_HomeFlagImage, scoreCountryFlag(home));
        setFlag(_OppFlagImage, scoreCountryFlag(rival));
        setText(_Text_HomeTeamName, uiWords(Constants::GetScoreCountryName(static_cast<int>(home))));
        setText(_Text_OppTeamName, uiWords(Constants::GetScoreCountryName(static_cast<int>(rival))));
    }
    // The score line is shared with the wager menu, which is why CurrentScore() is static and
    // takes the controller.
    setText(_Text_CurrScore, PopupWagerPause::CurrentScore(controller));
    setText(_Text_Objective, uiWords(objective));
}

void PopupScorePause::CbOnMainMenuClicked() {
    mq::Ref<PopupScorePause> self(this);
    // Nothing is charged or sent to the server in this mode, so there is no warning and
    // leaveOnline() is not used.
    askToLeave(false, [self] {
        if (!self) return;
        throughAdvert(ScoreAdLocation::PAUSE_MAIN_MENU, &AdvertisingManager::ShowScoreForcedAds, [self] {
            if (!self) return;
            // Since leaveOnline() is bypassed, the confirmation left open by askToLeave() has to
            // be closed here before answering.
            if (self->refExitMatchPopup) self->refExitMatchPopup->ClosePopupAbstarct();
            self->answer(kLeave);
        });
    });
}

void PopupScorePause::CbOnScoreBoardClicked() {
    mq::Ref<PopupScorePause> self(this);
    throughAdvert(ScoreAdLocation::PAUSE_SCORECARD, &AdvertisingManager::ShowScoreForcedAds, [self] {
        // This mode opens the first innings whatever the innings index says.
        if (self) self->openScoreBoardLater(0, /*markPause=*/true);
    });
}

// The pause menu of wager, league, cup-event and scenario matches.

void PopupWagerPause::describe(mq::Fields& f) {
    PauseMenuPopup::describe(f);
    f("_WagerPauseParent", _WagerPauseParent);
    f("_ScenarioPauseParent", _ScenarioPauseParent);
    f("_HomeFlagImage", _HomeFlagImage);
    f("_OppFlagImage", _OppFlagImage);
    f("_Text_HomeTeamName", _Text_HomeTeamName);
    f("_Text_OppTeamName", _Text_OppTeamName);
    f("_Text_CurrScore", _Text_CurrScore);
    f("_Text_Objective", _Text_Objective);
    f("scoreboardButton", scoreboardButton);
    f("scoreObjective", scoreObjective);
    f("_Text_Scenario_UserTeamName", _Text_Scenario_UserTeamName);
    f("_Text_Scenario_OppTeamName", _Text_Scenario_OppTeamName);
    f("_Text_Scenario_UserTeamScore", _Text_Scenario_UserTeamScore);
    f("_Text_Scenario_OppTeamScore", _Text_Scenario_OppTeamScore);
    f("_Image_Scenario_UserTeamFlag", _Image_Scenario_UserTeamFlag);
    f("_Image_Scenario_OppTeamFlag", _Image_Scenario_OppTeamFlag);
    f("_Text_Scenario_PrimaryObejctive", _Text_Scenario_PrimaryObejctive);
    f("_Text_Scenario_First_SecondaryObejctive", _Text_Scenario_First_SecondaryObejctive);
    f("_Text_Scenario_Second_SecondaryObejctive", _Text_Scenario_Second_SecondaryObejctive);
    f("_Image_PrimaryObjectiveStar", _Image_PrimaryObjectiveStar);
    f("_Image_First_SecondaryObjectiveStar", _Image_First_SecondaryObjectiveStar);
    f("_Image_Second_SecondaryObjectiveStar", _Image_Second_SecondaryObjectiveStar);
    // The description works with sprite assets, but the menu keeps shared pointers to the sprites
    // inside them. The locals receive the assets, and a star sprite is replaced only if its asset
    // was given.
    const mq::SpriteAsset* active = nullptr;
    const mq::SpriteAsset* inactive = nullptr;
    f("_Sprite_ActiveStar", active);
    f("_Sprite_DeActiveStar", inactive);
    if (active) _Sprite_ActiveStar = active->sprite;
    if (inactive) _Sprite_DeActiveStar = inactive->sprite;
    f.operation("CbOnMainMenuClicked", [this] { CbOnMainMenuClicked(); });
    f.operation("CbOnScoreBoardClicked", [this] { CbOnScoreBoardClicked(); });
}

void PopupWagerPause::ClosePopupAbstarct() {
    ClosePopup();
    // Takes back the mark that openScoreBoardLater() sets when the scorecard is opened from this
    // menu.
    Constants::isPauseScoreboard = false;
}

std::string PopupWagerPause::CurrentScore(const StateController& c, int wicketsDownBefore) {
    if (!c._GameData || !c._EventsHandler) return "";
    // Wickets already down at the start are added to those lost in play: 2 lost with 3 down before
    // gives 5. Other modes leave the extra at its default of zero.
    const int down = static_cast<int>(c._GameData->TeamWickets) + wicketsDownBefore;
    return std::to_string(c._EventsHandler->getTotalRuns()) + "/" + std::to_string(down) + " (" +
           c._EventsHandler->GetCurrentoverText() + ")";
}

std::string PopupWagerPause::ChaseObjective(const StateController& c) {
    if (!c._GameData || !c._EventsHandler) return "";
    const Gamedata& g = *c._GameData;
    // The arguments are runs, balls and wickets, in the order the wording expects; swapping two
    // would still compile and show wrong figures.
    return uiFormat("wager_objective", g.GetRequiredRuns(), g.GetRequiredBalls(),
                    c._EventsHandler->GetRemainingWikets());
}

// The two layouts exclude each other, so one call switches both and they never show together.
void PopupWagerPause::showLayout(bool wager) {
    show(_WagerPauseParent, wager);
    show(_ScenarioPauseParent, !wager);
}

void PopupWagerPause::InitPopupWager(StateController& controller, bool wagerLayout) {
    // Stored before either layout is filled, as the wagon wheel and the scorecard find their match
    // through it in both.
    mStateController = &controller;
    showLayout(wagerLayout);
    if (!wagerLayout) {
        fillScenario(controller);
        return;
    }
    const MatchTeams teams = MatchTeams::read(&controller, controller.container.get(), /*shortNames=*/false);
    setFlag(_HomeFlagImage, teams.own.flag);
    setFlag(_OppFlagImage, teams.opp.flag);
    setText(_Text_HomeTeamName, teams.own.name);
    setText(_Text_OppTeamName, teams.opp.name);
    setText(_Text_CurrScore, CurrentScore(controller));
    // The score mode has no total to chase, so it shows a fixed sentence instead of runs, balls
    // and wickets.
    setText(_Text_Objective,
            Constants::CURR_GAME_MODE == GameMode::Score ? uiWords(scoreObjective) : ChaseObjective(controller));
}

void PopupWagerPause::InitAsiaCup2018(StateController& controller) {
    mStateController = &controller;
    showLayout(true);
    // Hides the scorecard button for this event; InitPopupWager() does not bring it back.
    show(scoreboardButton, false);
    const MatchTeams teams = MatchTeams::read(&controller, controller.container.get(), /*shortNames=*/false);
    setText(_Text_HomeTeamName, teams.own.name);
    setText(_Text_OppTeamName, teams.opp.name);
    setFlag(_HomeFlagImage, teams.own.flag);
    setFlag(_OppFlagImage, teams.opp.flag);
    // A cup chase starts with its wickets already down; the score counts them, as the strip does.
    const auto* cup = world().findComponent<model::VAZMatchHandler>(true);
    // A negative starting count is treated as none, and so is a missing handler or challenge: 3
    // stays 3, while -1 becomes 0.
    const int startDown = cup && cup->challenge ? std::max(cup->challenge->wicketstart, 0) : 0;
    setText(_Text_CurrScore, CurrentScore(controller, startDown));
    setText(_Text_Objective, ChaseObjective(controller));
}

void PopupWagerPause::fillScenario(StateController& c) {
    const model::Container* container = c.container.get();
    const model::ProgressionChallenge* challenge =
        container && container->progressionChallenge ? container->progressionChallenge.get() : nullptr;
    EventsHandler* events = c._EventsHandler.get();
    if (events) {
        setText(_Text_Scenario_PrimaryObejctive, uiWords(events->GetCurrentPrimaryChallenegeText()));
        setText(_Text_Scenario_First_SecondaryObejctive, uiWords(events->GetCurrentSecondaryChallenegeText(0)));
        setText(_Text_Scenario_Second_SecondaryObejctive, uiWords(events->GetCurrentSecondaryChallenegeText(1)));
    }
    setText(_Text_Scenario_UserTeamScore, CurrentScore(c));
    // Remains when the user's side batted first or no first innings is recorded: the opponent then
    // has no score to show.
    std::string oppScore = "0/0(0.0)";
    const std::string userTeam = challenge ? challenge->userteam.value_or("") : "";
    if (challenge && challenge->scorecard && challenge->scorecard->team1bat) {
        const auto& first = *challenge->scorecard->team1bat;
        // The first innings belongs to the opponent only if its team name is not the user's. Its
        // figures are stored as text: "148" reads as 148, a ball count of "120.0" is cut to 120,
        // and text that is not a number counts as 0.
        if (userTeam != first.teamname.value_or("") && events)
            oppScore = std::to_string(std::atoi(first.teamruns.value_or("0").c_str())) + "/" +
                       std::to_string(std::atoi(first.teamwickets.value_or("0").c_str())) + " (" +
                       events->GetoverText(static_cast<int>(std::atof(first.teamballs.value_or("0").c_str()))) + ")";
    }
    setText(_Text_Scenario_OppTeamScore, oppScore);
    const model::TeamTables* tables = MatchTeams::Tables();
    auto country = [&](const std::string& key) {
        // Without the team tables every key gives the same fallback country, so the names below
        // can still be filled; the flags are then left as they were.
        return tables ? tables->countries.GetExhibitionCountryType_For_Challege(key) : ExhibitionCountry::UAE;
    };
    const std::string oppTeam = challenge ? challenge->oppteam.value_or("") : "";
    setText(_Text_Scenario_UserTeamName,
            uiWords(Constants::GetExhibitionCountryName(static_cast<int>(country(userTeam)))));
    setText(_Text_Scenario_OppTeamName,
            uiWords(Constants::GetExhibitionCountryName(static_cast<int>(country(oppTeam)))));
    if (tables) {
        setFlag(_Image_Scenario_UserTeamFlag, tables->countries.GetCountryFlag(country(userTeam)));
        setFlag(_Image_Scenario_OppTeamFlag, tables->countries.GetCountryFlag(country(oppTeam)));
    }
    auto star = [&](const mq::Ref<mq::Image>& image, bool lit) {
        if (image) image->setSprite(lit ? _Sprite_ActiveStar : _Sprite_DeActiveStar);
    };
    // A star is lit only when the events handler confirms its objective; without a handler all
    // three are dark. Indices 0 and 1 match the secondary texts above, so each star stays with its
    // own line.
    star(_Image_PrimaryObjectiveStar, events && events->IsChallenegePass());
    star(_Image_First_SecondaryObjectiveStar, events && events->IsScenario_SceondaryChallengePass(0, true));
    star(_Image_Second_SecondaryObjectiveStar, events && events->IsScenario_SceondaryChallengePass(1, true));
}

void PopupWagerPause::CbOnMainMenuClicked() {
    // Read once at the click, so the warning in the question and the cost applied after the advert
    // agree: the cup event is free to leave, the other modes cost a point.
    const bool cupEvent = Constants::CURR_GAME_MODE == GameMode::ASIA_CUP_2018;
    mq::Ref<PopupWagerPause> self(this);
    askToLeave(!cupEvent, [self, cupEvent] {
        if (!self) return;
        throughAdvert(WagerAdLocation::PAUSE_MAIN_MENU, &AdvertisingManager::ShowWagerForcedAds, [self, cupEvent] {
            if (self) self->leaveOnline(/*costsTrPoint=*/!cupEvent);
        });
    });
}

void PopupWagerPause::CbOnScoreBoardClicked() {
    mq::Ref<PopupWagerPause> self(this);
    throughAdvert(WagerAdLocation::PAUSE_SCORECARD, &AdvertisingManager::ShowWagerForcedAds, [self] {
        // As in the score menu, the first innings is the one shown, here for every mode that uses
        // this menu.
        if (self) self->openScoreBoardLater(0, /*markPause=*/true);
    });
}

// Ties each type name to its class. The simulation popup and its button are registered here as
// well, since the exhibition menu is what opens that popup.
void registerPauseMenus() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<PopupExhibitionPause>("PopupExhibitionPause");
    r.add<PopupScorePause>("PopupScorePause");
    r.add<PopupWagerPause>("PopupWagerPause");
    r.add<PopupPauseAutoplay>("PopupPauseAutoplay");
    r.add<AutoplayButton>("AutoplayButton");
}
