/*
 * Supplies the innings charts with match data and axis labels. The functions keep no match state
 * of their own, so each call reads the controller as it stands. BattingName and BattingDeck both
 * turn on the innings' isBowlingMode, which keeps name and deck on the same side, and the deck can
 * then go to CardName.
 */
#include "ui/match/chart_innings.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/match/match_teams.h"

#include <cmath>

namespace charts {

bool LiveInningsMode() {
    const GameMode mode = Constants::CURR_GAME_MODE;
    return mode == GameMode::Score || mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE;
}

std::string UserTitle(const StateController& c) {
    const model::Container* container = c.container.get();
    std::string name = container && container->user ? container->user->username.value_or("") : "";
    return name.empty() ? "GUE" : name;
}

std::string BattingName(const StateController& c, const InningData& innings) {
    const MatchTeams teams = MatchTeams::read(&c, c.container.get(), false);
    return innings.isBowlingMode ? teams.opp.name : teams.own.name;
}

const std::vector<model::CardRef>& BattingDeck(const StateController& c, const InningData& innings) {
    // The shared empty list gives the returned reference something that outlives the call. The
    // other results point into the game data and last only as long as it does.
    static const std::vector<model::CardRef> none;
    const Gamedata* g = c._GameData.get();
    const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
    if (!setup) return g ? g->userDeckList : none;
    return innings.isBowlingMode ? setup->oppDeck : setup->myDeck;
}

std::string CardName(const std::vector<model::CardRef>& deck, int index) {
    return index >= 0 && index < static_cast<int>(deck.size()) && deck[index] ? deck[index]->name.value_or("") : "";
}

std::vector<mq::Text*> MakeAxis(const mq::Template& label, mq::Object& area, bool vertical, float top) {
    std::vector<mq::Text*> labels;
    auto* rect = area.getComponent<mq::RectTransform>();
    const float length = rect ? (vertical ? rect->size().y : rect->size().x) : 0;
    for (int k = 1; k <= 10; ++k) {
        auto& text = label.instantiate<mq::Text>(&area);
        if (auto* r = text.get<mq::RectTransform>()) {
            // Offsets count from the middle of the area: with a length of 200, label 1 lands at
            // -80 and label 10 at 100.
            const float at = -length / 2 + length * k / 10.f;
            r->setAnchoredPosition(vertical ? mq::Vec2{r->anchoredPosition().x, at}
                                            : mq::Vec2{at, r->anchoredPosition().y});
        }
        // With a top of 25, label 1 is 2.5 and reads 3; a small top can repeat a value.
        text.setText(std::to_string(static_cast<int>(std::lround(top * k / 10.0))));
        labels.push_back(&text);
    }
    return labels;
}

} // namespace charts
