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
#include "ui/match/match_teams.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <cstdlib>

namespace {
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

// ---- Leaving a match ------------------------------------------------------------------------

void ExitMatchPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("loseTrText", loseTrText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void ExitMatchPopup::onStart() {
    if (AdvertisingManager* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void ExitMatchPopup::ClosePopupAbstarct() {
    ClosePopup();
    if (AdvertisingManager* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void ExitMatchPopup::ToggleText(bool on) {
    if (loseTrText) loseTrText->setActive(on);
}

// ---- The exhibition's pause menu ------------------------------------------------------------------

void PopupExhibitionPause::describe(mq::Fields& f) {
    Popup::describe(f);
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
    f("exitMatchPopup", exitMatchPopup);
    f("ourTeamTitle", ourTeamTitle);
    f("oppTeamTitle", oppTeamTitle);
    f.operation("CbCloseButtonClicked", [this] { CbCloseButtonClicked(); });
    f.operation("CbOnMainMenuClicked", [this] { CbOnMainMenuClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupExhibitionPause::AttchStateController(StateController& controller) { refStateController = &controller; }

std::string PopupExhibitionPause::ScoreText(int runs, int wickets, int ballsBowled) {
    return std::to_string(runs) + " / " + std::to_string(wickets) + " (" +
           EventsHandler::GetOverTextByBall(ballsBowled) + ")";
}

void PopupExhibitionPause::UpdateHUD() {
    StateController* c = refStateController.get();
    if (!c || !c->_GameData) return;
    const Gamedata& g = *c->_GameData;
    const MatchTeams teams = MatchTeams::read(c, c->container.get(), /*shortNames=*/false);
    const model::ExhibitionMatchData* saved =
        c->exhibitionMatchHandler ? c->exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // The side that batted first stands on the left.
    const bool userBowledFirst =
        saved && !saved->innings.empty() ? saved->innings[0].isBowlingMode : Constants::IS_BOWLING_MODE;
    const MatchTeams::Side& left = userBowledFirst ? teams.opp : teams.own;
    const MatchTeams::Side& right = userBowledFirst ? teams.own : teams.opp;
    setText(heading, teams.own.name + " VS " + teams.opp.name);
    setText(leftTitle, userBowledFirst ? oppTeamTitle : ourTeamTitle);
    setText(rightTitle, userBowledFirst ? ourTeamTitle : oppTeamTitle);
    setText(leftName, left.name);
    setText(rightName, right.name);
    setSpriteByName(leftFlag.get(), left.flag);
    setSpriteByName(rightFlag.get(), right.flag);

    const std::string live =
        ScoreText(g.TeamRuns, static_cast<int>(g.TeamWickets), g.TOTAL_OVERS * 6 - g.RemainingBalls);
    std::string other = "Yet To Bat";
    if (Constants::INNING_INDEX == 1 && saved && !saved->innings.empty()) {
        const InningData& first = saved->innings[0];
        other =
            ScoreText(first.TeamRuns, static_cast<int>(first.TeamWickets), g.TOTAL_OVERS * 6 - first.RemainingBalls);
    }
    // The batting side's column gets the live score.
    const bool userBatting = !Constants::IS_BOWLING_MODE;
    const bool leftBatting = userBowledFirst ? !userBatting : userBatting;
    setText(leftScore, leftBatting ? live : other);
    setText(rightScore, leftBatting ? other : live);

    std::string target;
    if (Constants::INNING_INDEX == 1 && saved && saved->innings.size() > 1) {
        const InningData& chase = saved->innings[1];
        const int runs = chase.TotalChallengeRuns + 1 - chase.TeamRuns;
        std::string name = Constants::IS_BOWLING_MODE ? teams.opp.name : teams.own.name;
        if (name.empty()) name = "Guest";
        const bool short_ = g.TOTAL_OVERS <= 10 || (g.OVER_ID == 20 && g.RemainingBalls <= 48) ||
                            (g.OVER_ID == 50 && g.RemainingBalls <= 90);
        if (short_)
            target =
                name + " need " + std::to_string(runs) + " Runs off " + std::to_string(g.RemainingBalls) + " balls";
        else
            target = UIScreenHUD::ChaseObjective(name, runs, chase.RemainingBalls, false);
    }
    setText(targetText, target);
}

void PopupExhibitionPause::CbOnMainMenuClicked() {
    if (!exitMatchPopup || !_UiScreenHolderRef) {
        answer(1);
        return;
    }
    auto& exit = _UiScreenHolderRef->openPopup<ExitMatchPopup>(*exitMatchPopup);
    refExitPopup = &exit;
    // Against the computer leaving costs nothing.
    exit.ToggleText(!Constants::state().IS_EXHIBITION_PLAYER_VS_COMPUTER);
    exit.SetResult([this](int result) {
        if (refExitPopup) refExitPopup->ClosePopupAbstarct();
        if (result == 1) answer(1);
    });
}

// ---- The result ------------------------------------------------------------------------------

void PopupWinningAndManOfTheMatch::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Parent_Winning", _Parent_Winning);
    f("_Parent_MOM", _Parent_MOM);
    f("_Text_WinningText", _Text_WinningText);
    f("_Text_MOM", _Text_MOM);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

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
        return winner + " WON THE CHALLENGE";
    }
    if (!c._GameData) return "";
    const Gamedata& g = *c._GameData;
    const bool userWon = Constants::EXHIBITION_MATCH_WON == static_cast<int>(Constants::ExhibitionResultType::WIN);
    const bool userBowled = Constants::IS_BOWLING_MODE;
    // The side that bowled last defended its total: a margin in runs; the chasers win by wickets.
    const bool byRuns = userWon == userBowled;
    const int margin = byRuns ? std::abs(g.TeamRuns - g.TotalChallengeRuns) : 10 - static_cast<int>(g.TeamWickets);
    const std::string& side = userWon ? teams.own.name : teams.opp.name;
    return side + " won by " + std::to_string(margin) + (byRuns ? " Runs" : " Wickets");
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
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    setText(_Text_MOM, upper);
}
