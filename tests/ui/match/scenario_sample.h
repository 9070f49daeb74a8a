/*
 * Builds a two-innings card in the string form of the challenge records, then has a
 * ScenarioScorecard turn it into innings data. Each side's batting list is made first and
 * registers its cards by id; the bowling lists then borrow ids from those batting lists, so that
 * order matters. The team totals are fixed, while the players' own figures are simple fillers that
 * need not add up to them.
 */
#pragma once
// A scenario position for the scorecard's tests and gallery page: Australia made 187 for 6
// in twenty overs; India, the user's side, are 47 for 2 after 19 balls. The cards of both
// sides go into the data holder's catalogue, where the scorecard looks them up.

#include "foundation/container.h"
#include "ui/match/hud_sample.h"
#include "ui/match/scenario_scorecard.h"

#include <memory>
#include <string>
#include <vector>

namespace scenario_sample {

inline std::shared_ptr<ScenarioScorecard> position(model::Container& container) {
    auto& catalogue = container.rootCard;
    // The container's catalogue is replaced, not added to, so cards registered there before this
    // call are no longer found through it.
    catalogue = std::make_shared<model::RootCard>();
    model::Scorecard card;
    auto side = [&](const char* name, const char* runs, const char* balls, const char* wickets,
                    const std::vector<model::CardRef>& deck, const std::vector<ScenarioBatsmanStatus>& statuses) {
        model::Team1bat t;
        t.teamname = name;
        t.teamruns = runs;
        t.teamballs = balls;
        t.teamwickets = wickets;
        t.players.emplace();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            // The team name keeps the two sides' ids apart, as in "Australia0" and "India0". The
            // id is also written into the deck's own card, so the card and its catalogue key
            // agree.
            const std::string id = std::string(name) + std::to_string(i);
            deck[i]->id = id;
            catalogue->dictCards[id] = deck[i];
            model::Player p;
            p.cardid = id;
            // Players beyond the end of the status list did not bat: with India's four statuses,
            // that is indexes 4 to 10.
            p.batsmanstatus = static_cast<int>(i < statuses.size() ? statuses[i] : ScenarioBatsmanStatus::DidnotBat);
            p.runsscored = std::to_string(10 + i);
            p.ballsfaced = std::to_string(8 + i);
            p.wickettaker1name = "Kyle Brandt";
            t.players->push_back(p);
        }
        return t;
    };
    using S = ScenarioBatsmanStatus;
    // Six of the eight statuses are dismissals, matching the "6" wickets; India's list likewise
    // holds two.
    card.team1bat =
        side("Australia", "187", "120", "6", hud_sample::oppSide(),
             {S::Caught, S::Bowled, S::LBW, S::RunOut, S::Bowled, S::Caught, S::NotOutOnStrike, S::NotOutOffStrike});
    card.team2bat = side("India", "47", "19", "2", hud_sample::userSide(),
                         {S::Bowled, S::Caught, S::NotOutOffStrike, S::NotOutOnStrike});
    auto bowling = [](const model::Team1bat& batting, int from) {
        std::vector<model::Player2> lines;
        // Takes three players starting at from, so the batting list must reach index from + 2;
        // from 8 that is the last three of eleven.
        for (int i = from; i < from + 3; ++i) {
            model::Player2 l;
            l.cardid = (*batting.players)[i].cardid;
            l.oversbowled = "1";
            l.runsgiven = std::to_string(6 + i);
            l.wicketstaken = "1";
            lines.push_back(l);
        }
        return lines;
    };
    // The sides cross over: team1ball holds those who bowled at team 1, so its players come from
    // team 2.
    card.team1ball.emplace().players = bowling(*card.team2bat, 8);
    card.team2ball.emplace().players = bowling(*card.team1bat, 8);
    auto s = std::make_shared<ScenarioScorecard>();
    // Naming the side that bats second gives a position in the chase; "Australia" would give one
    // in the first innings.
    s->FillInningData(card, "India");
    return s;
}

} // namespace scenario_sample
