// The match-day panel of the cup screen.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/time_synchronizer.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"

namespace {

using C = Constants;

// Match 0 has its own key and any other value means the second match. The stored value is a side,
// 0 or 1, not a team id.
const char* sideKey(int match) {
    return match == 0 ? C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM : C::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM;
}
const char* wonKey(int match) {
    return match == 0 ? C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON : C::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON;
}

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

/// A side button's first authored child is its highlight.
void highlight(const mq::Ref<mq::Button>& button, bool on) {
    if (!button) return;
    mq::Object& b = button->object();
    // A child named Highlight wins; the first child is used only when there is none. A button with
    // no children is left alone.
    mq::Object* mark = b.find("Highlight");
    if (!mark && b.childCount() > 0) mark = b.child(0);
    if (mark) mark->setActive(on);
}

} // namespace

void UiVAZMatchSelection::describe(mq::Fields& f) {
    MQ_FIELDS(f, uiScreenVAZMode, parentContainer, noMatchContaienr, match2Avail, match2NotAvil, match1ButtonA,
              match1ButtonB, match2ButtonA, match2ButtonB, btnMatch1A, btnMatch1B, btnMatch2A, btnMatch2B, txtDate,
              txtDay, txtMatch1TeamA, txtMatch1TeamB, txtMatch2TeamA, txtMatch2TeamB, match1StartBtn, match2StartBtn,
              match1StartText, match2StartText);
    f.operation("CbOnMatch1TeamSelect", [this](int i) { CbOnMatch1TeamSelect(i); });
    f.operation("CbOnMatch2TeamSelect", [this](int i) { CbOnMatch2TeamSelect(i); });
    f.operation("CbOnMatchSelectBtnClicked", [this](int i) { CbOnMatchSelectBtnClicked(i); });
}

void UiVAZMatchSelection::Initlize() {
    // Nothing shows until the day list has come.
    if (parentContainer) parentContainer->setActive(false);
    if (noMatchContaienr) noMatchContaienr->setActive(false);
    // Asks for the day list after a short delay and builds the panel when the answer comes. The
    // request also carries the connection error text and a step that leads back to the main menu.
    run(requests_.sendAfter(
        UIScreenVAZMode::kRequestDelay, [](provider::UserProvider& p) { p.getVazData(); },
        [this](provider::APIRESPONSE code) { CbOnNextMatchWebCallResponse(code); },
        {Constants::serverConnectionError,
         [this] {
             if (uiScreenVAZMode) uiScreenVAZMode->ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
         },
         requests_.goOffline()}));
}

void UiVAZMatchSelection::CbOnNextMatchWebCallResponse(provider::APIRESPONSE code) {
    // Any other answer leaves both containers hidden, as Initlize set them.
    if (code == provider::APIRESPONSE::IPLDATASUCCESS) InitVazData();
}

// Builds the panel from the list that has just come. InitStart goes first because it finds
// dayIndex, which the highlighting and the start buttons then use.
void UiVAZMatchSelection::InitVazData() {
    InitStart();
    if (auto* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr) cup->batsmanIndexes.clear();
    HighlightLastSelectedBtn();
    UpdateMatchStartBtns();
}

void UiVAZMatchSelection::InitStart() {
    model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    model::Container* c = requests_.container();
    // This is the check that the steps below depend on: several of them use the screen and its
    // handler without testing them again.
    if (!cup || !c) return;
    // Gathers the days into a new list and skips empty entries, so positions here can differ from
    // those in vazData. dayIndex and t20MatchDayIndex count in the handler's list.
    std::vector<model::IPLT20DataContainer> days;
    for (const auto& d : c->vazData)
        if (d) days.push_back(*d);
    cup->UpdateT20Data(std::move(days));
    // The day must be known before initHUD, which stores it in the handler;
    // UpdateMatchDayAndDateHUD then reads it from there.
    FindTodaysChallenge();
    initHUD();
    UpdateMatchDayAndDateHUD();
    UpdateSelectedTeamIcon();
}

// Returns the first day whose span holds the time, with both ends included. For spans 100 to 200
// and 200 to 300, a time of 200 gives day 0 and 201 gives day 1; 301 gives kNoDay.
int UiVAZMatchSelection::FindDay(const std::vector<model::IPLT20DataContainer>& days, double now) {
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i].starttime <= now && now <= days[i].endtime) return static_cast<int>(i);
    return kNoDay;
}

void UiVAZMatchSelection::FindTodaysChallenge() {
    const auto& cup = *uiScreenVAZMode->vazMatchHandler;
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // Without a clock the time counts as 0, which lies before any span with a positive start, so
    // no day is found.
    dayIndex = FindDay(cup.t20DataContainer, clock ? clock->RealTimeStamp() : 0);
    // Progress kept for another event must not count towards today's, so a differing id resets it
    // before the panel is drawn.
    if (dayIndex != kNoDay && PlayerPrefsPlus::GetString(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, "") !=
                                  textOr(cup.t20DataContainer[dayIndex].eventid))
        model::VAZMatchHandler::resetProgress(false);
}

// Gives today's match 0 or 1, or null when there is no day, no handler or no such match. Only the
// upper end is tested, so the index must not be negative. The pointer leads into the handler's
// list and lasts no longer than that list.
const model::VAzMatch* UiVAZMatchSelection::matchOfToday(int match) const {
    if (dayIndex == kNoDay || !uiScreenVAZMode || !uiScreenVAZMode->vazMatchHandler) return nullptr;
    const auto& day = uiScreenVAZMode->vazMatchHandler->t20DataContainer[dayIndex];
    if (!day.match || match >= static_cast<int>(day.match->size())) return nullptr;
    return &(*day.match)[match];
}

void UiVAZMatchSelection::initHUD() {
    UIScreenVAZMode& screen = *uiScreenVAZMode;
    // With no match today the panel gives way to the notice, the progress is reset and the date
    // texts are hidden. The handler's t20MatchDayIndex is not touched on this path.
    if (dayIndex == kNoDay) {
        if (parentContainer) parentContainer->setActive(false);
        if (noMatchContaienr) noMatchContaienr->setActive(true);
        model::VAZMatchHandler::resetProgress(false);
        if (txtDate) txtDate->object().setActive(false);
        if (txtDay) txtDay->object().setActive(false);
        mq::log::error("-------- NO_MATCH_TODAY");
        return;
    }
    // The challenge panel finds its match through this index, so it has to be set before that
    // panel opens.
    screen.vazMatchHandler->t20MatchDayIndex = dayIndex;
    if (parentContainer) parentContainer->setActive(true);
    if (noMatchContaienr) noMatchContaienr->setActive(false);
    const auto& day = screen.vazMatchHandler->t20DataContainer[dayIndex];
    setText(txtDate, uiWords(textOr(day.matchdate)));
    auto fill = [&](const model::VAzMatch& m, const mq::Ref<mq::Image>& a, const mq::Ref<mq::Image>& b,
                    const mq::Ref<mq::Text>& nameA, const mq::Ref<mq::Text>& nameB) {
        if (a) a->setSprite(screen.badge(m.team1));
        if (b) b->setSprite(screen.badge(m.team2));
        setText(nameA, uiWords(Constants::GetVAZTeamName(m.team1)));
        setText(nameB, uiWords(Constants::GetVAZTeamName(m.team2)));
    };
    if (const model::VAzMatch* first = matchOfToday(0)) {
        // Until a side is picked, the first team of the first match is the user's and the second
        // is the rival. These are team ids, unlike the side numbers in the handler.
        screen.selectedTeam = first->team1;
        screen.rivalTeam = first->team2;
        fill(*first, btnMatch1A, btnMatch1B, txtMatch1TeamA, txtMatch1TeamB);
    }
    // The second match needs both a day count above 1 and an entry in the list. If either is
    // lacking, its block gives way to the one for an unavailable match.
    const model::VAzMatch* second = day.matches > 1 ? matchOfToday(1) : nullptr;
    if (match2Avail) match2Avail->setActive(second != nullptr);
    if (match2NotAvil) match2NotAvil->setActive(second == nullptr);
    if (second) fill(*second, btnMatch2A, btnMatch2B, txtMatch2TeamA, txtMatch2TeamB);
}

void UiVAZMatchSelection::UpdateMatchDayAndDateHUD() {
    if (dayIndex == kNoDay) return;
    const auto& cup = *uiScreenVAZMode->vazMatchHandler;
    const auto& day = cup.t20DataContainer[cup.t20MatchDayIndex];
    if (txtDate) {
        // The texts are switched on again because an earlier showing with no match may have hidden
        // them.
        txtDate->object().setActive(true);
        txtDate->setText(uiWords(textOr(day.matchdate)));
    }
    if (txtDay) {
        txtDay->object().setActive(true);
        txtDay->setText(uiFormat("cup_match_day", day.day));
    }
}

void UiVAZMatchSelection::UpdateSelectedTeamIcon() {
    auto& cup = *uiScreenVAZMode->vazMatchHandler;
    // A match without a stored side keeps the index the handler already has.
    if (PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM))
        cup.match1SelTeamIndex = PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 0);
    if (PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM))
        cup.match2SelTeamIndex = PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM, 0);
}

// Restores the side stored for the first match, in the buttons, on the screen and in the handler.
// With nothing stored, no side is highlighted here and the defaults from initHUD stand.
void UiVAZMatchSelection::HighlightLastSelectedBtn() {
    if (!uiScreenVAZMode || !uiScreenVAZMode->vazMatchHandler) return;
    if (!PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM)) return;
    const int side = PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 0);
    SelectTeamFromMatch(0, side);
    teamIndex = side;
    uiScreenVAZMode->vazMatchHandler->selectedTeam = side;
    refreshStartButtons(true, false);
}

void UiVAZMatchSelection::UpdateMatchStartBtns() {
    // When the stored event is not today's, the challenge index and the won mark of both matches
    // go back to 0. This precedes the refresh, which reads the won marks and would otherwise show
    // an old win as completed.
    if (dayIndex != kNoDay && PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID) &&
        PlayerPrefsPlus::GetString(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, "") !=
            textOr(uiScreenVAZMode->vazMatchHandler->t20DataContainer[dayIndex].eventid))
        for (const char* key : {C::PLAYER_PREF_VAZ_MATCH_1_INDEX, C::PLAYER_PREF_VAZ_MATCH_2_INDEX,
                                C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, C::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON})
            PlayerPrefsPlus::StoreData(key, 0);
    refreshStartButtons(true, false);
}

// Sets the caption and state of both start buttons. Callers enable one match at a time, so that
// the start button follows the match whose side was picked last.
void UiVAZMatchSelection::refreshStartButtons(bool match1Enabled, bool match2Enabled) {
    auto refresh = [](int match, const mq::Ref<mq::Button>& button, const mq::Ref<mq::Text>& caption, bool enabled) {
        if (!button) return;
        // A won match overrides the caller's wish: its button stays disabled even when enabled is
        // true.
        if (PlayerPrefsPlus::GetInt(wonKey(match), 0) > 0) {
            setText(caption, uiText("cup_match_completed"));
            button->interactable = false;
            return;
        }
        // A stored side means the match was begun before, so the caption offers to continue.
        setText(caption, uiText(PlayerPrefsPlus::HasKey(sideKey(match)) ? "cup_continue" : "cup_start_match"));
        button->interactable = enabled;
    };
    refresh(0, match1StartBtn, match1StartText, match1Enabled);
    refresh(1, match2StartBtn, match2StartText, match2Enabled);
}

// Sets the user's team and the rival from a side: 0 takes team1 against team2, and any other value
// swaps them. It changes nothing when the match does not exist today.
void UiVAZMatchSelection::SelectTeamFromMatch(int match, int side) {
    const model::VAzMatch* m = matchOfToday(match);
    if (!m || !uiScreenVAZMode) return;
    uiScreenVAZMode->selectedTeam = side == 0 ? m->team1 : m->team2;
    uiScreenVAZMode->rivalTeam = side == 0 ? m->team2 : m->team1;
    const bool first = match == 0;
    // One of the four side buttons ends up lit. For match 1 and side 0 that is match2ButtonA; its
    // partner and both buttons of the other match go dark.
    highlight(first ? match1ButtonA : match2ButtonA, side == 0);
    highlight(first ? match1ButtonB : match2ButtonB, side != 0);
    highlight(first ? match2ButtonA : match1ButtonA, false);
    highlight(first ? match2ButtonB : match1ButtonB, false);
}

void UiVAZMatchSelection::CbOnMatch1TeamSelect(int btnIndex) {
    if (!uiScreenVAZMode || !uiScreenVAZMode->vazMatchHandler) return;
    auto& cup = *uiScreenVAZMode->vazMatchHandler;
    const bool stored = PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM);
    mq::log::error("MAtch Key: {}", stored ? PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 0) : -1);
    // Once a challenge of the match has started, its side stays.
    const int side = stored ? PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 0) : btnIndex;
    // The side is kept in three forms: teamIndex for the start button, the handler's selectedTeam
    // for the choice of challenges, and the team ids set by SelectTeamFromMatch. They have to
    // change together.
    teamIndex = side;
    cup.selectedTeam = side;
    SelectTeamFromMatch(0, side);
    refreshStartButtons(true, false);
}

// Works as for the first match, with the second match's key and start button. If side 0 is stored,
// pressing button 1 still selects side 0.
void UiVAZMatchSelection::CbOnMatch2TeamSelect(int btnIndex) {
    if (!uiScreenVAZMode || !uiScreenVAZMode->vazMatchHandler) return;
    auto& cup = *uiScreenVAZMode->vazMatchHandler;
    const bool stored = PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM);
    const int side = stored ? PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM, 0) : btnIndex;
    teamIndex = side;
    cup.selectedTeam = side;
    SelectTeamFromMatch(1, side);
    refreshStartButtons(false, true);
}

// Passes the choice to the handler and starts the match. Button 1 means the second match and any
// other number the first.
void UiVAZMatchSelection::CbOnMatchSelectBtnClicked(int matchIndex) {
    if (!uiScreenVAZMode || !uiScreenVAZMode->vazMatchHandler) return;
    auto& cup = *uiScreenVAZMode->vazMatchHandler;
    const int match = matchIndex == 1 ? 1 : 0;
    const model::VAzMatch* m = matchOfToday(match);
    if (!m) return;
    // The challenge panel shows its rewards and line-ups from currentMatch, so it is set before
    // the start.
    cup.currentMatch = *m;
    // The match's stored side, else the side last pressed, plays: never one side's squad in
    // the other side's challenges.
    const int side = PlayerPrefsPlus::HasKey(sideKey(match)) ? PlayerPrefsPlus::GetInt(sideKey(match), 0) : teamIndex;
    // Only the index of the match being started changes; the other match keeps its own side.
    if (match == 1)
        cup.match2SelTeamIndex = side;
    else
        cup.match1SelTeamIndex = side;
    cup.selectedTeam = side;
    SelectTeamFromMatch(match, side);
    // This comes last, when the handler and the screen already agree on the match, the side and
    // both teams.
    OnMatchStartClicked(match);
}
