/*
 * Fills in and closes the popup for leaving a match and the one for its result. The leave popup
 * ties an advertising banner to its own life: the banner goes up when the popup starts and comes
 * down when it closes. The result popup swaps two panels, first the winning line, built from the
 * mode, the game data and the side names of MatchTeams, then the player's name. Widget references
 * may be unset, and an unset one is passed over.
 */
#include "ui/match/match_popups.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <cstdlib>

namespace {
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

void ExitMatchPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("loseTrText", loseTrText);
    f("questionText", questionText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void ExitMatchPopup::onStart() {
    if (AdvertisingManager* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

// The counterpart of onStart(): a close that skipped this override would leave the banner
// requested there undestroyed.
void ExitMatchPopup::ClosePopupAbstarct() {
    ClosePopup();
    if (AdvertisingManager* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void ExitMatchPopup::ToggleText(bool on) {
    if (loseTrText) loseTrText->setActive(on);
}

void ExitMatchPopup::ShowLeaveOutcome(bool kept) {
    if (questionText) questionText->setText(uiText(kept ? "hud_leave_kept" : "hud_leave_ends"));
}

void PopupWinningAndManOfTheMatch::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Parent_Winning", _Parent_Winning);
    f("_Parent_MOM", _Parent_MOM);
    f("_Text_WinningText", _Text_WinningText);
    f("_Text_MOM", _Text_MOM);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Outside an exhibition the line carries no margin: the winner is the user's username when the
// challenge is passed, else the opponent's, and an empty name if that record is absent. An
// exhibition without game data gives an empty line.
std::string PopupWinningAndManOfTheMatch::WinningText(StateController& c) {
    const MatchTeams teams = MatchTeams::read(&c, c.container.get(), /*shortNames=*/false);
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH) {
        const bool passed = c._EventsHandler && c._EventsHandler->IsChallenegePass();
        const model::Container* container = c.container.get();
        std::string winner;
        if (passed && container && container->user)
            winner = container->user->username.value_or("");
        else if (!passed && container && container->opponentResponse && container->opponentResponse->opponent)
            winner = container->opponentResponse->opponent->username.value_or("");
        return uiFormat("result_won_the_challenge", winner);
    }
    if (!c._GameData) return "";
    const Gamedata& g = *c._GameData;
    const bool userWon = Constants::EXHIBITION_MATCH_WON == static_cast<int>(Constants::ExhibitionResultType::WIN);
    const bool userBowled = Constants::IS_BOWLING_MODE;
    // The side that bowled last defended its total: a margin in runs; the chasers win by wickets.
    const bool byRuns = userWon == userBowled;
    // The runs are those of the last innings against the total it chased: 140 against 156 gives
    // 16. With the chasers winning four wickets down, the margin is 10 - 4 = 6 wickets. abs()
    // keeps the run margin positive whichever total is larger.
    const int margin = byRuns ? std::abs(g.TeamRuns - g.TotalChallengeRuns) : 10 - static_cast<int>(g.TeamWickets);
    return uiFormat(byRuns ? "result_won_by_runs" : "result_won_by_wickets", userWon ? teams.own.name : teams.opp.name,
                    margin);
}

void PopupWinningAndManOfTheMatch::ShowWinningText(StateController& controller) {
    refStateController = &controller;
    if (_Parent_Winning) _Parent_Winning->setActive(true);
    if (_Parent_MOM) _Parent_MOM->setActive(false);
    setText(_Text_WinningText, WinningText(controller));
}

void PopupWinningAndManOfTheMatch::ShowManofThematch(const std::string& name) {
    if (_Parent_MOM) _Parent_MOM->setActive(true);
    if (_Parent_Winning) _Parent_Winning->setActive(false);
    std::string upper = name;
    // Only the bytes a to z change, so the multi-byte letters of a UTF-8 name pass through intact,
    // though not capitalised.
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    setText(_Text_MOM, upper);
}
