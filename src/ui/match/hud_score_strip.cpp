// The score strip: the batting side's short name and flag, the total, the two batsmen
// with the striker marked, the bowler's figures; and the two texts laid on the ground.

#include "ui/match/ui_screen_hud.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"

#include <algorithm>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void setColor(const mq::Ref<mq::Text>& t, const mq::Vec4& c) {
    if (t) t->color = c;
}

/// Upper-cases ASCII letters; other characters stay as they are.
std::string upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

/// The length in bytes of the first `count` characters of UTF-8 text.
std::size_t utf8Prefix(const std::string& s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t len = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
        i = std::min(s.size(), i + len);
    }
    return i;
}

} // namespace

std::string UIScreenHUD::ShortName(const std::string& name) { return upper(name.substr(0, utf8Prefix(name, 3))); }

std::string UIScreenHUD::GetCountryShortName(int country) {
    static const char* kNames[] = {"AUS", "BAN", "ENG", "IND", "NZ", "PAK", "SA", "SL", "WI"};
    if (country < 0 || country >= static_cast<int>(std::size(kNames))) return " ";
    return kNames[country];
}

int UIScreenHUD::WicketsDown(const Gamedata& g) const {
    int down = static_cast<int>(g.TeamWickets);
    // A cup chase starts with its wickets already down; the match counts only those that fall.
    if (Constants::CURR_GAME_MODE == GameMode::ASIA_CUP_2018)
        if (const auto* cup = world().findComponent<model::VAZMatchHandler>(true); cup && cup->challenge)
            down += std::max(cup->challenge->wicketstart, 0);
    return down;
}

void UIScreenHUD::UpdateHud() {
    StateController* c = controller();
    Gamedata* g = gameDataRef();
    if (!c || !g) return;
    setText(_HUD_Text_TeamScore, std::to_string(g->TeamRuns) + "/" + std::to_string(WicketsDown(*g)));
    const GameMode m = Constants::CURR_GAME_MODE;
    if (m == GameMode::NetPractice || m == GameMode::VAZ || m == GameMode::FTUE) return;
    if (!c->_EventsHandler) return;
    const auto& batting = c->_EventsHandler->BattingDeck();
    const auto& bowling = c->_EventsHandler->FieldingDeck();

    // The upper row holds the batsman with the lower index, so the rows never swap with the strike.
    const int low = std::min(g->strikerBatsmanIndex, g->nonStrikerBatsmanIndex);
    const int high = std::max(g->strikerBatsmanIndex, g->nonStrikerBatsmanIndex);
    auto row = [&](int index, const mq::Ref<mq::Text>& name, const mq::Ref<mq::Text>& runs,
                   const mq::Ref<mq::Text>& balls) -> bool {
        // No batsman at this end yet (as at the start of an innings, or before the openers walk
        // out): the row is blank, rather than naming a card that has not come in.
        const bool known = index >= 0 && index < static_cast<int>(batting.size()) && batting[index] &&
                           index < static_cast<int>(g->batsmanContainerList.size()) &&
                           g->batsmanContainerList[index].isOnField;
        if (!known) {
            setText(name, "");
            setText(runs, "");
            setText(balls, "");
            return false;
        }
        const BatsmanScoreContainer& record = g->batsmanContainerList[index];
        setText(name, batting[index]->name.value_or(""));
        setText(runs, std::to_string(record.run));
        setText(balls, "(" + std::to_string(record.ball) + ")");
        return true;
    };
    const bool upperShown = row(low, _HUD_Text_StrikerName, _HUD_Text_StrikerRun, _HUD_Text_StrikerBall);
    // Before the openers are picked both ends read the first card: one man is not two batsmen.
    const bool lowerShown =
        row(high == low ? -1 : high, _HUD_Text_NonStrikerName, _HUD_Text_NonStrikerRun, _HUD_Text_NonStrikerBall);

    const bool upperOnStrike = low == g->strikerBatsmanIndex;
    const mq::Vec4& upperColor = upperOnStrike ? strikerColor : nonStrikerColor;
    const mq::Vec4& lowerColor = upperOnStrike ? nonStrikerColor : strikerColor;
    for (auto* t : {&_HUD_Text_StrikerName, &_HUD_Text_StrikerRun, &_HUD_Text_StrikerBall}) setColor(*t, upperColor);
    for (auto* t : {&_HUD_Text_NonStrikerName, &_HUD_Text_NonStrikerRun, &_HUD_Text_NonStrikerBall})
        setColor(*t, lowerColor);
    // A blank row carries no strike mark.
    if (_HUD_Image_Striker_Arrow) _HUD_Image_Striker_Arrow->setActive(upperOnStrike && upperShown);
    if (_HUD_Image_NonStriker_Arrow) _HUD_Image_NonStriker_Arrow->setActive(!upperOnStrike && lowerShown);

    // The bowler is named once he has been put on: chosen for this innings, or given an over
    // (as in a match taken up again).
    const int b = g->oppBowlerIndex;
    const bool bowlerPutOn =
        b >= 0 && b < static_cast<int>(g->bowlerContainerList.size()) &&
        (std::find(g->bowlerIndexes.begin(), g->bowlerIndexes.end(), b) != g->bowlerIndexes.end() ||
         g->bowlerContainerList[b].bowlingQuota > 0 || g->bowlerContainerList[b].balls > 0);
    const bool bowlerKnown = bowlerPutOn && b < static_cast<int>(bowling.size()) && bowling[b];
    if (!bowlerKnown) {
        setText(_HUD_Text_BowlerName, "");
        setText(_HUD_Text_BowlerRun, "");
        setText(_HUD_Text_BowlerOvers, "");
        return;
    }
    const BowlerContainer& figures = g->bowlerContainerList[b];
    setText(_HUD_Text_BowlerName, bowling[b]->name.value_or(""));
    setText(_HUD_Text_BowlerRun, std::to_string(figures.wickets) + "-" + std::to_string(figures.runs));
    setText(_HUD_Text_BowlerOvers, "(" + EventsHandler::GetOverTextByBall(figures.balls) + ")");
}

void UIScreenHUD::UpdateHudTeamText() {
    StateController* c = controller();
    const model::Container* container = c ? c->container.get() : nullptr;
    const MatchTeams teams = MatchTeams::read(c, container, /*shortNames=*/true);
    const GameMode m = Constants::CURR_GAME_MODE;
    if (m == GameMode::NetPractice || m == GameMode::VAZ || m == GameMode::FTUE) {
        setText(_HUD_Text_TeamName_1, "");
        setText(_HUD_Text_TeamName_2, uiFormat("hud_versus_side", ""));
        return;
    }
    // The strip names the side that bats, beside its flag, and then the side in the field: in
    // the modes where the user's side may bowl, the opponent leads while it bats.
    const bool mayBowl = m == GameMode::EXHIBITION_MATCH || m == GameMode::SCENARIO;
    const bool opponentBats = mayBowl && Constants::IS_BOWLING_MODE;
    const auto& batting = opponentBats ? teams.opp : teams.own;
    const auto& fielding = opponentBats ? teams.own : teams.opp;
    setText(_HUD_Text_TeamName_1, batting.name);
    setText(_HUD_Text_TeamName_2, uiFormat("hud_versus_side", fielding.name));
    const std::string& flag = batting.flag;
    if (_FlagImage && !flag.empty())
        if (auto* sprite = mq::Assets::shared().find<mq::SpriteAsset>(flag)) _FlagImage->setSprite(sprite->sprite);
}

void UIScreenHUD::update3dGroundText() {
    StateController* c = controller();
    Gamedata* g = gameDataRef();
    if (!c || !g || !c->_EventsHandler) return;
    const GameMode m = Constants::CURR_GAME_MODE;
    const bool chase = (m == GameMode::EXHIBITION_MATCH && Constants::INNING_INDEX == 1) ||
                       m == GameMode::WAGER_MATCH || m == GameMode::LEAGUE;
    if (!chase || !c->_EventsHandler->isLastOverAndBelow()) return;
    setText(ballsRemainingText, std::to_string(g->RemainingBalls));
    setText(runsRemainingText, std::to_string(g->RemainingScore));
    if (_GroundText) _GroundText->setActive(true);
    if (_GroundTextScoreMode) _GroundTextScoreMode->setActive(false);
}

void UIScreenHUD::disable3dGroundText() {
    if (_GroundText) _GroundText->setActive(false);
    if (_GroundTextScoreMode) _GroundTextScoreMode->setActive(false);
}
