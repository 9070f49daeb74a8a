/*
 * Fills the panels shown before a match and passes their button presses to the match screen. The
 * toss panel takes its names and flags from its caller, but works out heading and venue itself
 * from the running match on each update. The match condition panel chooses between a wager half
 * and an exhibition half by game mode, then writes the stake, challenge, scenario or chase into
 * it. The pitch panel turns plain condition names into translated text where a translation exists.
 * Text, object and sprite helpers skip unbound references, so a layout may leave out elements.
 */
#include "ui/match/pre_match_panels.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/commentary/cutscene_commentary.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/fields.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/ui_screen_hud.h"

#include <cctype>
#include <cstdio>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
// Changes ASCII letters only, so the bytes of accented or non-Latin UTF-8 characters pass through
// whole.
std::string upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}
// A non-null result also proves that the container and its exhibitionData exist, which
// RefreshHeadingAndVenue relies on. It can still be null in a tournament match whose record is not
// set.
const model::TournamentDataContainer* tournament(const model::Container* c) {
    if (!c || !c->exhibitionData || c->exhibitionData->_ExhibitionType != ExhibitionType::TOURNAMENT) return nullptr;
    return c->_TournamentDataContainer_Ref.get();
}
const model::Container* containerOf(const StateController* c) { return c ? c->container.get() : nullptr; }

} // namespace

void setSpriteByName(mq::Image* image, const std::string& sprite) {
    // An empty name changes nothing either, so a panel filled a second time keeps its earlier
    // picture.
    if (!image || sprite.empty()) return;
    if (auto* asset = mq::Assets::shared().find<mq::SpriteAsset>(sprite)) image->setSprite(asset->sprite);
}

std::string matchVenueName(const StateController* controller) {
    // A tournament team without a venue gives an empty name; the stadium is used only when there
    // is no tournament record or no user team.
    if (const auto* t = tournament(containerOf(controller)); t && t->_TournamentUserTeam)
        return t->_TournamentUserTeam->_VenueName.value_or("");
    return Constants::GetStadiumName(static_cast<int>(Constants::stadiumName));
}

// Hands out the commentary's own event, so raising it through this panel reaches whoever listens
// there.
mq::StaticEvent<bool>& UICutsceneToss::OnOpponentWonToss_ChooseBatting() {
    return Commentary_Toss::OnOpponentWonToss_ChooseBatting();
}

void UICutsceneToss::describe(mq::Fields& f) {
    f("txtTeamName", txtTeamName);
    f("txtOppTeamName", txtOppTeamName);
    f("txtOvers", txtOvers);
    f("txtOppTossWinningMsg", txtOppTossWinningMsg);
    f("txtStadiumName", txtStadiumName);
    f("_TossScreenHeading", _TossScreenHeading);
    f("imgTeamFlag", imgTeamFlag);
    f("oppTeamFlag", oppTeamFlag);
    f("headTailPanel", headTailPanel);
    f("battingBowlingPanel", battingBowlingPanel);
    f("oppChoicePanel", oppChoicePanel);
    // The operations capture this and must not be called after the panel is gone.
    f.operation("CbOnSelectCoinHeadTail", [this](int index) { CbOnSelectCoinHeadTail(index); });
    f.operation("CbOnBattingBowlingSelected", [this](int index) { CbOnBattingBowlingSelected(index); });
    f.operation("CbOnOppTossWinClicked", [this] { CbOnOppTossWinClicked(); });
}

// The choice is handled by the match screen; without one bound the press is dropped, as in the two
// handlers below.
void UICutsceneToss::CbOnSelectCoinHeadTail(int index) {
    if (_UIScreenHUD) _UIScreenHUD->CbOnSelectCoinHeadTail(index);
}
void UICutsceneToss::CbOnBattingBowlingSelected(int index) {
    if (_UIScreenHUD) _UIScreenHUD->CbOnBattingBowlingSelected(index);
}
void UICutsceneToss::CbOnOppTossWinClicked() {
    if (_UIScreenHUD) _UIScreenHUD->CbOnOppTossWinClicked();
}

void UIMatchSquads::describe(mq::Fields& f) {
    f.operation("CbOnMatchDetailsClicked", [this] { CbOnMatchDetailsClicked(); });
}
void UIMatchSquads::CbOnMatchDetailsClicked() {
    // Both elevens seen: the panel's continue moves the team list on, as a skip does.
    if (!_UIScreenHUD) return;
    object().setActive(false);
    _UIScreenHUD->CbTapToSkip();
}

void UICutsceneToss::UpdateInfo(const std::string& teamName, const std::string& oppName, const std::string& teamFlag,
                                const std::string& oppFlag, const std::string& overs) {
    setText(txtTeamName, teamName);
    setText(txtOppTeamName, oppName);
    setSpriteByName(imgTeamFlag.get(), teamFlag);
    setSpriteByName(oppTeamFlag.get(), oppFlag);
    // The overs arrive as text and are placed into a translated pattern.
    setText(txtOvers, uiFormat("overs_count", overs));
    RefreshHeadingAndVenue();
}

// Each panel is compared with its own state, so at most one is visible and moving to a new state
// hides the previous one.
void UICutsceneToss::UpdatePanelVisibility(TossEnum state) {
    show(headTailPanel, state == TossEnum::HEAD_TEAL_SELCTION);
    show(battingBowlingPanel, state == TossEnum::CHOOSE_BATTING_BOWLING);
    show(oppChoicePanel, state == TossEnum::OPP_WIN_TOSS);
    RefreshHeadingAndVenue();
}

// Announces the opponent's decision and writes the message, but does not open the panel; that
// takes UpdatePanelVisibility with OPP_WIN_TOSS.
void UICutsceneToss::ShowOppWonToss(bool opponentBats) {
    OnOpponentWonToss_ChooseBatting().raise(opponentBats);
    setText(txtOppTossWinningMsg, uiText(opponentBats ? "hud_opp_won_toss_bat" : "hud_opp_won_toss_bowl"));
    RefreshHeadingAndVenue();
}

// Works without a match screen or controller too: the null passes through the helpers and leaves
// the exhibition heading with the current stadium.
void UICutsceneToss::RefreshHeadingAndVenue() {
    const StateController* c = _UIScreenHUD ? _UIScreenHUD->_StateController.get() : nullptr;
    const model::Container* container = containerOf(c);
    std::string heading = uiText("hud_exhibition_match");
    // The tournament's name needs tournamentData as well as the tournament record; without it the
    // exhibition heading stays.
    if (tournament(container) && c && c->tournamentData)
        heading = c->tournamentData->GetTournamnetName(container->exhibitionData->_TournamentType);
    setText(_TossScreenHeading, heading);
    setText(txtStadiumName, uiVenueName(matchVenueName(c)));
}

void UIMatchConditionTeamName::describe(mq::Fields& f) {
    f("wagerMatch", wagerMatch);
    f("exhibitionMatch", exhibitionMatch);
    f("wagerParent", wagerParent);
    f("txtTeamName", txtTeamName);
    f("txtOppName", txtOppName);
    f("teamLogoImg", teamLogoImg);
    f("oppTeamLogoImg", oppTeamLogoImg);
    f("txtScoreRuns", txtScoreRuns);
    f("txtBalls", txtBalls);
    f("txtWickets", txtWickets);
    f("txtBetAmount", txtBetAmount);
    f("txtWinAmount", txtWinAmount);
    f("betCurrencyImage", betCurrencyImage);
    f("winCurrencyImage", winCurrencyImage);
    f("coinSprite", coinSprite);
    f("cashSprite", cashSprite);
    f("adSprite", adSprite);
    f("txtWagerStadiumName", txtWagerStadiumName);
    f("txtScenarioName", txtScenarioName);
    f("txtTitleChellange", txtTitleChellange);
    f("txtExhiTitle", txtExhiTitle);
    f("txtExhiOvers", txtExhiOvers);
    f("txtExhiTeam", txtExhiTeam);
    f("txtExhiOppTeam", txtExhiOppTeam);
    f("txtExhiStadiumName", txtExhiStadiumName);
    f("exhiTeamLogo", exhiTeamLogo);
    f("exhiOppTeamLogo", exhiOppTeamLogo);
    f("wagerTitle", wagerTitle);
    f("leagueTitle", leagueTitle);
    f("asiaCup2018", asiaCup2018);
    f("scoreTitle", scoreTitle);
    f("scoreObjective", scoreObjective);
}

void UIMatchConditionTeamName::UpdateNames(const std::string& team, const std::string& logo, const std::string& opp,
                                           const std::string& oppLogo) {
    setText(txtTeamName, team);
    setText(txtOppName, opp);
    setSpriteByName(teamLogoImg.get(), logo);
    setSpriteByName(oppTeamLogoImg.get(), oppLogo);
}

// Coins take precedence over cash for both stake and prize. A stake of 5 cash with a prize of 100
// coins shows 5 with the cash sprite and 100 with the coin sprite.
void UIMatchConditionTeamName::ShowStake() {
    // The stake in its own currency (coins, cash, or a video for the free bet), and the prize,
    // which a cash stake also wins in coins.
    const int coins = Constants::CURR_INGAME_BET_AMOUNT, cash = Constants::CURR_PREMIUM_BET_AMOUNT;
    const int coinPrize = Constants::CURR_INGAME_BET_WIN_AMOUNT, cashPrize = Constants::CURR_PREMIUM_BET_WIN_AMOUNT;
    // A match played for nothing (a quick match, a friend) has no stake to show.
    show(wagerParent, coins != 0 || cash != 0 || coinPrize != 0 || cashPrize != 0);
    // Neither coins nor cash staked reads as the free bet, which also selects the video sprite
    // below.
    setText(txtBetAmount, coins != 0 ? std::to_string(coins) : cash != 0 ? std::to_string(cash) : uiText("free"));
    setSpriteByName(betCurrencyImage.get(), coins != 0 ? coinSprite : cash != 0 ? cashSprite : adSprite);
    // The cash prize is shown only when there is no coin prize; with neither, the text is 0 with
    // the coin sprite.
    setText(txtWinAmount, std::to_string(coinPrize != 0 || cashPrize == 0 ? coinPrize : cashPrize));
    setSpriteByName(winCurrencyImage.get(), coinPrize != 0 || cashPrize == 0 ? coinSprite : cashSprite);
}

// Handles the modes in three groups, wager-like, score and exhibition, each returning once its
// half is filled. Only the half that is shown gets new text.
void UIMatchConditionTeamName::UpdateInfo(StateController& c) {
    // Cleared before the mode is looked at, so a scenario's text does not linger into another
    // match.
    setText(txtScenarioName, "");
    const GameMode mode = Constants::CURR_GAME_MODE;
    // These two modes leave the rest of the panel as it was.
    if (mode == GameMode::NetPractice || mode == GameMode::FTUE) return;
    const model::Container* container = c.container.get();
    const bool wager = mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE || mode == GameMode::ASIA_CUP_2018 ||
                       mode == GameMode::SCENARIO;
    show(wagerMatch, wager);
    show(exhibitionMatch, !wager);
    const MatchTeams teams = MatchTeams::read(&c, container, /*shortNames=*/false);
    const std::string stadium = uiVenueName(matchVenueName(&c));

    if (wager) {
        // Final for a scenario, which returns before ShowStake and so keeps the stake hidden. In
        // the other wager modes ShowStake sets the visibility again from the amounts.
        show(wagerParent, mode == GameMode::WAGER_MATCH);
        std::string title = mode == GameMode::LEAGUE          ? leagueTitle
                            : mode == GameMode::ASIA_CUP_2018 ? asiaCup2018
                            : mode == GameMode::SCENARIO      ? std::string("SCENARIO")
                                                              : wagerTitle;
        setText(txtTitleChellange, title);
        UpdateNames(teams.own.name, teams.own.flag, teams.opp.name, teams.opp.flag);
        if (mode == GameMode::SCENARIO) {
            // The loop goes over addresses to clear the members themselves without copying the
            // references.
            for (auto* t : {&txtBetAmount, &txtWinAmount, &txtScoreRuns, &txtBalls, &txtWickets}) setText(*t, "");
            // The const reference keeps the temporary made by the conditional alive to the end of
            // the block.
            const auto& scenario = container ? container->progressionChallenge : nullptr;
            setText(txtWagerStadiumName, scenario ? uiVenueName(scenario->stadiumname.value_or(stadium)) : stadium);
            if (c._EventsHandler)
                setText(txtScenarioName, uiWords(c._EventsHandler->GetCurrentPrimaryChallenegeText()));
            return;
        }
        ShowStake();
        // Without a challenge from the opponent the three target texts are left as they are.
        if (container && container->opponentResponse && container->opponentResponse->challenge) {
            const auto& ch = *container->opponentResponse->challenge;
            setText(txtScoreRuns, "Score " + std::to_string(ch.runs) + " Runs");
            setText(txtBalls, "In " + std::to_string(ch.balls) + " Balls");
            // Both 0 and 1 take the singular, so 1 reads "With 1 Wicket" and 3 reads "With 3
            // Wickets".
            setText(txtWickets, "With " + std::to_string(ch.wickets) +
                                    (ch.wickets == 0 || ch.wickets == 1 ? " Wicket" : " Wickets"));
        }
        setText(txtWagerStadiumName, stadium);
        return;
    }

    if (mode == GameMode::Score || mode == GameMode::VAZ) {
        setText(txtExhiTitle, scoreTitle);
        // The overs text carries the objective in these modes, since no number of overs is shown.
        setText(txtExhiOvers, scoreObjective);
        setText(txtExhiTeam, teams.own.name.empty() ? "GUEST" : teams.own.name);
        setText(txtExhiOppTeam, teams.opp.name.empty() ? "GUEST" : teams.opp.name);
        setSpriteByName(exhiTeamLogo.get(), teams.own.flag);
        setSpriteByName(exhiOppTeamLogo.get(), teams.opp.flag);
        setText(txtExhiStadiumName, stadium);
        return;
    }

    // An exhibition.
    const Gamedata* g = c._GameData.get();
    const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
    std::string title = Constants::state().IS_ASIA_2018_EVENT ? asiaCup2018 : uiText("match_condition_exhibition");
    // A tournament's title wins over both the event's and the plain exhibition's.
    if (tournament(container)) title = uiText("match_condition_tournament");
    setText(txtExhiTitle, title);
    auto named = [&](const std::string& n) { return n.empty() ? std::string("GUEST") : n; };
    setText(txtExhiTeam, named(teams.own.name));
    setText(txtExhiOppTeam, named(teams.opp.name));
    setSpriteByName(exhiTeamLogo.get(), teams.own.flag);
    setSpriteByName(exhiOppTeamLogo.get(), teams.opp.flag);
    setText(txtExhiOvers, uiFormat("overs_count", setup ? setup->totalOvers : 0));
    const model::ExhibitionMatchData* saved =
        c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // INNING_INDEX counts from 0, so 1 is the chase. The size check has to come before innings[1]
    // is read below; when any condition fails the line shows the venue.
    if (Constants::INNING_INDEX != 1 || !saved || saved->innings.size() < 2) {
        setText(txtExhiStadiumName, stadium);
        return;
    }
    const InningData& chase = saved->innings[1];
    // Rain that revised the target also cut the overs: the chase is played over its own.
    constexpr int kBallsAnOver = 6;
    // Rounds a part over up: 77 balls give (77 + 5) / 6 = 13 overs. A ball count of 0 leaves the
    // setup's overs in place.
    if (saved->_IS_DLS_Calculation_Apply && chase.TotalChallengeBalls > 0)
        setText(txtExhiOvers, uiFormat("overs_count", (chase.TotalChallengeBalls + kBallsAnOver - 1) / kBallsAnOver));
    // While the user bowls, the side chasing is the opponent.
    std::string team = Constants::IS_BOWLING_MODE ? teams.opp.name : teams.own.name;
    if (team.empty()) team = "Guest";
    // The stadium's line is reused for the chase. Winning takes one run more than
    // TotalChallengeRuns: with 150 there and 40 scored, 150 + 1 - 40 = 111 are needed.
    setText(txtExhiStadiumName, UIScreenHUD::ChaseObjective(team, chase.TotalChallengeRuns + 1 - chase.TeamRuns,
                                                            chase.RemainingBalls, saved->_IS_DLS_Calculation_Apply));
    if (txtExhiStadiumName) txtExhiStadiumName->color = mq::Vec4(1);
}

void UIPitchCondition::describe(mq::Fields& f) {
    f("txtStadiumName", txtStadiumName);
    f("txtTime", txtTime);
    f("txtOvers", txtOvers);
    f("txtPitchType", txtPitchType);
    f("txtDifficulty", txtDifficulty);
}

// Expects untranslated names; time, pitch type and difficulty are looked up as translation keys,
// while the overs are only put in capitals.
void UIPitchCondition::UpdatePitch(const std::string& stadium, const std::string& time, const std::string& overs,
                                   const std::string& pitch, const std::string& difficulty) {
    setText(txtStadiumName, uiVenueName(upper(stadium)));
    // A name the translations know is written in the language in force.
    auto named = [](std::string_view prefix, const std::string& name) {
        std::string key(prefix);
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        for (char ch : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return mq::Translations::shared().has(key) ? uiText(key) : upper(name);
    };
    // Rain is looked up under "rain" and not "rainy". The comparison is exact, so only "RAINY" in
    // capitals is mapped.
    const std::string when = time == "RAINY" ? std::string("rain") : time;
    setText(txtTime, uiFormat("hud_time_value", named("", when)));
    setText(txtOvers, uiFormat("hud_overs_value", upper(overs)));
    // The prefix gives pitch names keys of their own; time and difficulty are looked up by the
    // bare word.
    setText(txtPitchType, uiFormat("hud_pitch_value", named("pitch_", pitch)));
    setText(txtDifficulty, uiFormat("hud_difficulty_value", named("", difficulty)));
}
