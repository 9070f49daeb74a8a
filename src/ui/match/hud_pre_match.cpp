// The pre-match panels over the opening cut-scenes: squads, match condition, pitch,
// match details, the toss call, the choice to bat or bowl and the opponent's decision.

#include "ui/match/ui_screen_hud.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_details_viewer.h"
#include "ui/match/match_teams.h"
#include "ui/match/pre_match_panels.h"

#include <cmath>
#include <cstdio>

namespace {

/// Both elevens in batting order on a squads panel (columns Own and Opp of P0..P10).
void fillSquads(mq::Object& panel, const MatchTeams& teams, const std::vector<model::CardRef>& own,
                const std::vector<model::CardRef>& opp) {
    // Children are looked up by name, and a missing one is skipped, so a layout may leave out a
    // title, a column or single rows.
    if (auto* o = panel.find("OwnTeam"))
        if (auto* t = o->getComponent<mq::Text>()) t->setText(teams.own.name);
    if (auto* o = panel.find("OppTeam"))
        if (auto* t = o->getComponent<mq::Text>()) t->setText(teams.opp.name);
    auto column = [&](const char* name, const std::vector<model::CardRef>& deck) {
        mq::Object* col = panel.find(name);
        if (!col) return;
        for (int i = 0; i < kPlayersInSide; ++i) {
            mq::Object* row = col->find("P" + std::to_string(i));
            if (!row) continue;
            auto* t = row->getComponent<mq::Text>();
            // A row counts as known only when the deck reaches that far and the entry is set. With
            // nine cards, P0 shows "1. " and the name, while P9 and P10 are emptied so that no
            // text from an earlier use stays there.
            const bool known = i < static_cast<int>(deck.size()) && deck[i];
            if (t) t->setText(known ? std::to_string(i + 1) + ". " + deck[i]->name.value_or("") : "");
        }
    };
    column("Own", own);
    column("Opp", opp);
}

} // namespace

// Works out the required rate per six balls. For 30 runs from 24 balls it is 30 / 24 * 6 = 7.5,
// written "7.50". The cast to double keeps the division from dropping its fraction. With no balls
// left the rate is taken as 0 instead of dividing by zero.
std::string UIScreenHUD::ChaseObjective(const std::string& team, int runsNeeded, int ballsLeft, bool dls) {
    const double rate = ballsLeft > 0 ? static_cast<double>(runsNeeded) / ballsLeft * 6 : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", rate);
    std::string r = digits;
    // Two decimals, and no digit before the point below 1.
    if (r.rfind("0.", 0) == 0) r.erase(0, 1);
    return (dls ? uiText("chase_dl_prefix") : std::string()) + uiFormat("chase_need_at_rate", team, runsNeeded, r);
}

// Returns the first entry of that type, or null. The pointer refers to the element inside
// cutsceneUIs, so it should be used at once and not stored.
CutsceneUI* UIScreenHUD::FindPanel(CutsceneUIType type) {
    for (CutsceneUI& panel : cutsceneUIs)
        if (panel.type == type) return &panel;
    return nullptr;
}

void UIScreenHUD::ShowPanel(CutsceneUIType type, bool on) {
    // A type without an entry, or an entry without an object, is passed over silently. Callers can
    // therefore show and hide panels without checking the layout first.
    if (CutsceneUI* panel = FindPanel(type); panel && panel->huds) panel->huds->setActive(on);
}

void UIScreenHUD::HideAllPanels() {
    for (CutsceneUI& panel : cutsceneUIs)
        if (panel.huds) panel.huds->setActive(false);
}

namespace {
UICutsceneToss* tossOf(CutsceneUI* panel) {
    // Null at any step, whether entry, object or component, gives null, so the toss screens need
    // only one check.
    return panel && panel->huds ? panel->huds->getComponent<UICutsceneToss>() : nullptr;
}
/// The overs of the match for the toss panels.
std::string oversText(const Gamedata* g) {
    // Reads "0" when there is no match data or no exhibition set-up.
    return std::to_string(g && g->exhibitionChallengeData ? g->exhibitionChallengeData->totalOvers : 0);
}
void fillToss(UICutsceneToss& toss, const StateController* c, const Gamedata* g) {
    // Asks for the full team names. A null controller is passed on as a null controller and
    // container.
    const MatchTeams teams = MatchTeams::read(c, c ? c->container.get() : nullptr, /*shortNames=*/false);
    toss.UpdateInfo(teams.own.name, teams.opp.name, teams.own.flag, teams.opp.flag, oversText(g));
}
} // namespace

void UIScreenHUD::ShowSquadDetaulsUI() {
    ShowPanel(CutsceneUIType::UI_SQUAD_DETAILS, true);
    if (CutsceneUI* panel = FindPanel(CutsceneUIType::UI_SQUAD_DETAILS); panel && panel->huds) {
        StateController* c = controller();
        const Gamedata* g = gameDataRef();
        const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
        const MatchTeams teams = MatchTeams::read(c, c ? c->container.get() : nullptr, false);
        // The batting orders come from the exhibition set-up. Without one the panel is shown but
        // its rows are left as they were.
        if (setup) fillSquads(*panel->huds, teams, setup->myDeck, setup->oppDeck);
    }
    // Raised after the panel has been filled, and also when the layout has no such panel, so
    // listeners are told in either case.
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::UI_SQUAD_DETAILS);
}

void UIScreenHUD::ShowMatchConditionAndTeamNames() {
    ShowPanel(CutsceneUIType::MATCH_CONDITION_TEAM_NAMES, true);
    if (CutsceneUI* panel = FindPanel(CutsceneUIType::MATCH_CONDITION_TEAM_NAMES); panel && panel->huds) {
        // Keeps the panel transparent until two frames have ended, while the names are filled in
        // below.
        run(alpha0ForTwoFrames(panel->huds));
        if (auto* condition = panel->huds->getComponent<UIMatchConditionTeamName>())
            if (StateController* c = controller()) condition->UpdateInfo(*c);
    }
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::MATCH_CONDITION_TEAM_NAMES);
}

// The reference is taken by value because the coroutine outlives the call that starts it. A panel
// without a canvas group is given one, since the alpha is set there.
mq::Task UIScreenHUD::alpha0ForTwoFrames(mq::Ref<mq::Object> panel) {
    if (!panel) co_return;
    auto* g = panel->getComponent<mq::CanvasGroup>();
    if (!g) g = &panel->addComponent<mq::CanvasGroup>();
    mq::Ref<mq::CanvasGroup> ref(g);
    ref->alpha = 0;
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    // The panel may have been destroyed during the two waits, so the reference is tested before
    // the alpha is restored.
    if (ref) ref->alpha = 1;
}

void UIScreenHUD::ShowPitchCondition() {
    const Gamedata* g = gameDataRef();
    const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
    // Only an exhibition match that has its set-up uses the difficulty stored there. Every other
    // case, including an exhibition match without a set-up, falls back to the bet difficulty.
    const int difficulty = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && setup
                               ? static_cast<int>(setup->challangeDifficulty)
                               : Constants::state().CURR_BET_CHALLENGE_DIFFICULTY;
    ShowPanel(CutsceneUIType::PITCH_CONDITION, true);
    if (CutsceneUI* panel = FindPanel(CutsceneUIType::PITCH_CONDITION); panel && panel->huds)
        if (auto* pitch = panel->huds->getComponent<UIPitchCondition>())
            pitch->UpdatePitch(matchVenueName(controller()), std::string(mq::enumName(Constants::STADIUM_TIME)),
                               oversText(g), std::string(mq::enumName(Constants::PITCH_TYPE)),
                               Constants::GetDifficultyInEnglish(difficulty));
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::PITCH_CONDITION);
}

void UIScreenHUD::ShowMatchDetaulsUI() {
    CutsceneUI* panel = FindPanel(CutsceneUIType::UI_MATCH_DETAILS);
    // A panel that is already open is left alone: the list is not filled again and the event is
    // not raised a second time.
    if (panel && panel->huds && panel->huds->activeSelf()) return;
    ShowPanel(CutsceneUIType::UI_MATCH_DETAILS, true);
    EnableSkipButton(false);
    if (UIMatchDetailsViewer* viewer =
            panel && panel->huds ? panel->huds->getComponent<UIMatchDetailsViewer>() : nullptr)
        if (StateController* c = controller()) viewer->UpdateList(*c);
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::UI_MATCH_DETAILS);
}

void UIScreenHUD::CbOnMatchDetailsClicked() {
    ShowPanel(CutsceneUIType::UI_MATCH_DETAILS, false);
    // Closing the details is what moves the match on, to the batsman squad step.
    moveTo(SubState::PREGAME_ShowBatsmanSquadUI);
}

void UIScreenHUD::ShowTossSelectionUI() {
    CutsceneUI* panel = FindPanel(CutsceneUIType::READY_TOSS);
    ShowPanel(CutsceneUIType::READY_TOSS, true);
    if (UICutsceneToss* toss = tossOf(panel)) {
        toss->UpdatePanelVisibility(UICutsceneToss::TossEnum::HEAD_TEAL_SELCTION);
        fillToss(*toss, controller(), gameDataRef());
    }
    // Skipping is turned off because a head or tail choice is needed here. CbOnSelectCoinHeadTail
    // takes it and resumes the cut-scene.
    EnableSkipButton(false);
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::READY_TOSS);
}

// Index 1 is heads. The coin is drawn after the choice, and the user wins when both agree.
void UIScreenHUD::CbOnSelectCoinHeadTail(int index) {
    OnSelectCoinHeadTail().raise(index);
    Constants::isCoinHead = index == 1;
    const int r = world().random().range(0, 100);
    // A draw up to 50 lands as 1, a higher one as 0. With a draw of 30, index 1 wins and index 0
    // loses; with 73 it is the other way round.
    Constants::isPlayerWonToss = index == (r <= 50 ? 1 : 0);
    OnPlayerWonToss().raise(Constants::isPlayerWonToss);
    if (!Constants::isPlayerWonToss) {
        // The opponent decides at once.
        StateController* c = controller();
        Gamedata* g = gameDataRef();
        if (g) g->bowlerIndexes.clear();
        // True means that the user bowls. A draw of 80 sends the user to bowl, and a draw of 50 or
        // less lets the user bat.
        Constants::IS_BOWLING_MODE = world().random().range(0, 100) > 50;
        // The bowler list is built from the side that bowls: the user's deck when the user bowls,
        // otherwise the opponent's. The old indexes are cleared before this.
        if (c && c->_EventsHandler && g && g->exhibitionChallengeData)
            c->_EventsHandler->UpdateBowlerList(Constants::IS_BOWLING_MODE ? g->exhibitionChallengeData->myDeck
                                                                           : g->exhibitionChallengeData->oppDeck);
    }
    ShowPanel(CutsceneUIType::READY_TOSS, false);
    resumeCutscene();
}

void UIScreenHUD::ShowBattingBowlingSelectionUI() {
    // Relies on CbOnSelectCoinHeadTail having run. Only a winner is asked to choose; a loser sees
    // the decision already stored in IS_BOWLING_MODE.
    if (Constants::isPlayerWonToss) {
        CutsceneUI* panel = FindPanel(CutsceneUIType::BATTING_BOWLING_SELECTION);
        ShowPanel(CutsceneUIType::BATTING_BOWLING_SELECTION, true);
        if (UICutsceneToss* toss = tossOf(panel)) {
            fillToss(*toss, controller(), gameDataRef());
            toss->UpdatePanelVisibility(UICutsceneToss::TossEnum::CHOOSE_BATTING_BOWLING);
        }
        ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::BATTING_BOWLING_SELECTION);
        return;
    }
    // Nothing has to be chosen on this panel, so it may be skipped.
    EnableSkipButton(true);
    CutsceneUI* panel = FindPanel(CutsceneUIType::OPP_WIN_TOSS);
    ShowPanel(CutsceneUIType::OPP_WIN_TOSS, true);
    if (UICutsceneToss* toss = tossOf(panel)) {
        toss->UpdatePanelVisibility(UICutsceneToss::TossEnum::OPP_WIN_TOSS);
        fillToss(*toss, controller(), gameDataRef());
        toss->ShowOppWonToss(Constants::IS_BOWLING_MODE);
    }
    ActionGameDecision::OnCutsceneUiShown().raise(CutsceneUIType::OPP_WIN_TOSS);
}

void UIScreenHUD::CbOnBattingBowlingSelected(int index) {
    OnBattingBowlingSelected().raise(index);
    // The choice is kept in a member because the int handed to the callback is not the choice, and
    // the callback ignores it.
    value = index;
    // An ad may finish after this screen is gone. The callback therefore holds a reference it can
    // test, not a bare this pointer.
    mq::Ref<UIScreenHUD> self(this);
    auto apply = [self](int) {
        if (self) self->applyBattingBowling(self->value);
    };
    AdvertisingManager* ads = AdvertisingManager::instance();
    // When an ad can be shown, the choice is applied through the callback handed to it; otherwise
    // it is applied immediately. Code placed after this call cannot count on the choice being in
    // force.
    if (ads && ads->CanShowForcedAd())
        ads->ShowExhibitionForcedAds(apply, ExhibitionAdLocation::TOSS);
    else
        apply(0);
}

void UIScreenHUD::applyBattingBowling(int index) {
    ShowPanel(CutsceneUIType::BATTING_BOWLING_SELECTION, false);
    // The index counts only when the user won the toss. After a loss IS_BOWLING_MODE keeps the
    // opponent's decision: if that was true, an index of 0 still leaves the user bowling.
    if (Constants::isPlayerWonToss) Constants::IS_BOWLING_MODE = index == 1;
    StateController* c = controller();
    Gamedata* g = gameDataRef();
    // Recorded in the set-up before the cut-scene resumes, so what follows can read the final side
    // from there.
    if (g && g->exhibitionChallengeData) g->exhibitionChallengeData->isBowlingSelected = Constants::IS_BOWLING_MODE;
    resumeCutscene();
    // Runs after a lost toss as well, where it replaces the list built at the coin call with one
    // from the same side.
    if (g) g->bowlerIndexes.clear();
    if (c && c->_EventsHandler && g && g->exhibitionChallengeData)
        c->_EventsHandler->UpdateBowlerList(Constants::IS_BOWLING_MODE ? g->exhibitionChallengeData->myDeck
                                                                       : g->exhibitionChallengeData->oppDeck);
    mq::Analytics::logEvent(Constants::IS_BOWLING_MODE ? "BowlingSelected" : "BattingSelected");
    // The strip's flag follows the side that bats.
    UpdateHudTeamText();
}

void UIScreenHUD::CbOnOppTossWinClicked() {
    // The opponent's choice is applied, as the skip applies it.
    ShowPanel(CutsceneUIType::OPP_WIN_TOSS, false);
    EnableSkipButton(false);
    // The 0 is a placeholder: with the toss lost, applyBattingBowling ignores the index. Going
    // this way still gives the ad its turn and rebuilds the bowler list.
    CbOnBattingBowlingSelected(0);
}

void UIScreenHUD::resumeCutscene() {
    StateController* c = controller();
    // The callback is tested before the call because it may be empty when no cut-scene is paused.
    // That case is logged and the caller carries on.
    if (c && c->presentation.resumeCutscene)
        c->presentation.resumeCutscene();
    else
        mq::log::warn("no paused cut-scene to resume");
}
