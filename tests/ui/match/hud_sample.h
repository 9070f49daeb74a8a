/*
 * Wires real engine components together by hand and fills them with fixed data, so a screen can
 * read a match without the flow that normally sets one up. Constructing Match creates the object
 * and links its components, but leaves the controller's game data to exhibition(), which has to
 * run before midInnings(). Each exhibition() call swaps in a new Gamedata and rewrites the
 * process-wide Constants, while midInnings() edits the current Gamedata in place. The decks are
 * made of generated cards, so two runs give the same values.
 */
#pragma once
// A running exhibition for the match screen's tests and gallery pages: the data holder,
// the match controller and its scorer on one object, two named elevens, and a live
// innings with a few balls played.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/world.h"

#include <memory>
#include <string>
#include <vector>

namespace hud_sample {

// Level and hands derive from the tier, so a side gets variety without more arguments. Tier 2
// gives bathand 0, bowlhand 1, level 3 and a maximum level of 12.
inline model::CardRef card(std::string name, Constants::PlayingType type, BowlerType bowler, int batting, int bowling,
                           int tier) {
    auto c = std::make_shared<model::Card>();
    c->name = std::move(name);
    c->cardtype = static_cast<int>(type);
    c->bowlertype = static_cast<int>(bowler);
    c->batting = batting;
    c->bowling = bowling;
    c->tier = tier;
    c->bathand = tier % 3 == 2 ? 0 : 1;
    c->bowlhand = tier % 4 == 3 ? 0 : 1;
    c->level = 1 + tier;
    c->maxupgradelevel = 8 + 2 * tier;
    return c;
}

// Needs at least eleven names, since the loop indexes them unchecked. Position sets everything
// else: batting falls from 88 to 38 down the order while bowling rises from 20 to 80, and tiers
// cycle 0 to 4. Index 7 gets batting 53, bowling 62 and tier 2.
inline std::vector<model::CardRef> eleven(const std::vector<std::string>& names) {
    using P = Constants::PlayingType;
    using B = BowlerType;
    // Roles and styles run in parallel by batting position, so a change to one row needs the
    // matching entry in the other.
    const P roles[] = {P::BATSMAN,    P::BATSMAN, P::BATSMAN, P::BATSMAN, P::WK,    P::ALLROUNDER,
                       P::ALLROUNDER, P::BATSMAN, P::BOWLER,  P::BOWLER,  P::BOWLER};
    const B styles[] = {B::Medium,   B::Medium,   B::OFF_SPIN, B::Medium, B::WK,      B::MEDIUM_FAST,
                        B::OFF_SPIN, B::LEG_SPIN, B::FAST,     B::FAST,   B::LEG_SPIN};
    std::vector<model::CardRef> side;
    for (int i = 0; i < 11; ++i) side.push_back(card(names[i], roles[i], styles[i], 88 - i * 5, 20 + i * 6, i % 5));
    return side;
}

inline std::vector<model::CardRef> userSide() {
    return eleven({"Arjun Mehta", "Ravi Kulkarni", "Dev Sharma", "Kabir Nair", "Imran Sheikh", "Rohan Patil",
                   "Vikram Rao", "Sahil Gupta", "Aakash Singh", "Nikhil Joshi", "Tarun Desai"});
}
inline std::vector<model::CardRef> oppSide() {
    return eleven({"Liam Carter", "Josh Harding", "Ben Whitley", "Sam Okafor", "Tom Reyes", "Callum Price", "Ryan Dube",
                   "Aiden Moss", "Kyle Brandt", "Marc Oliver", "Dean Fischer"});
}

/// The match controller with its scorer and the running match's handler, as the match scene has them.
struct Match {
    // Plain pointers to components that the world's object holds; they must not be used once that
    // world is gone.
    model::Container* container = nullptr;
    StateController* controller = nullptr;
    EventsHandler* events = nullptr;
    ExhibitionMatchHandler* handler = nullptr;

    explicit Match(mq::World& world, mq::Object* parent = nullptr) {
        mq::Object& o = world.create("Match", parent);
        container = &o.addComponent<model::Container>();
        controller = &o.addComponent<StateController>();
        controller->UseStates(makeMatchStates());
        controller->container = mq::Ref<model::Container>(container);
        events = &o.addComponent<EventsHandler>();
        controller->_EventsHandler = mq::Ref<EventsHandler>(events);
        handler = &o.addComponent<ExhibitionMatchHandler>();
        controller->exhibitionMatchHandler = mq::Ref<ExhibitionMatchHandler>(handler);
        container->user = std::make_shared<model::User>();
        container->user->username = "skipper";
        container->opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>();
        // The optional opponent has to be filled before the next lines reach through it.
        container->opponentResponse->opponent.emplace();
        container->opponentResponse->opponent->username = "Harbour Hawks";
        container->opponentResponse->opponent->opponentDeck = oppSide();
    }

    /// A five-over exhibition between India and Australia, the user batting first.
    Gamedata& exhibition(int overs = 5) {
        // Set on every call, so a test that wants another mode must assign it afterwards.
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        Constants::IS_BOWLING_MODE = false;
        Constants::INNING_INDEX = 0;
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
        auto g = std::make_shared<Gamedata>();
        // Counted in balls: five overs give 30, all still to be bowled.
        g->TotalChallengeBalls = overs * 6;
        g->RemainingBalls = overs * 6;
        g->TOTAL_OVERS = overs;
        g->OVER_ID = overs;
        g->userDeckList = userSide();
        g->exhibitionChallengeData = std::make_shared<model::ExhibitionChallengeData>();
        auto& setup = *g->exhibitionChallengeData;
        // Both lists hold the same cards, unlike the opponent's deck, which is built anew here.
        setup.myDeck = g->userDeckList;
        setup.oppDeck = oppSide();
        setup.totalOvers = overs;
        setup.isCountryTypeMatch = true;
        setup.ourCountryType = ExhibitionCountry::India;
        setup.oppCountryType = ExhibitionCountry::Australia;
        g->CreateScoreRecords();
        controller->_GameData = g;
        events->UpdateBowlerList(events->FieldingDeck());
        return *g;
    }

    /// A few balls into the innings: 47 for 2, the third and fourth batsmen in, the ninth bowling.
    void midInnings() {
        Gamedata& g = *controller->_GameData;
        g.TeamRuns = 47;
        g.TeamWickets = 2;
        // Relative, unlike the other figures: 30 balls become 11, and a second call on the same
        // data would subtract 19 again.
        g.RemainingBalls -= 19;
        // Indices count from zero, so 2 and 3 are the third and fourth batsmen, whose records are
        // filled below.
        g.UpdateStrikerIndex(3, 2);
        g.batsmanContainerList[2].run = 21;
        g.batsmanContainerList[2].ball = 14;
        g.batsmanContainerList[3].run = 9;
        g.batsmanContainerList[3].ball = 6;
        g.UpdateBowlerIndex(8);
        g.bowlerContainerList[8].balls = 10;
        g.bowlerContainerList[8].runs = 18;
        g.bowlerContainerList[8].wickets = 1;
    }
};

} // namespace hud_sample
