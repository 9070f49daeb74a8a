#pragma once
// Whom the user plays against and what he must chase, in every match against
// another user's squad. `opponentDeck` holds levelled copies of the catalogue cards
// that `deck` names; the data holder fills it after each reply.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

namespace model {

struct MatchMakingOpponentResponse {
    /// One card of the opponent's eleven.
    using Deck = model::Deck;

    struct Opponent {
        Text _id;
        int level = 0;
        int experience = 0;
        int coins = 0;
        bool deleted = false;
        bool banned = false;
        Text fbid;
        Text username;
        int wins = 0;
        int loses = 0;
        Text gravatarURL;
        int jersey_pattern = 0;
        int jersey_pattern_type = 0;
        int ball_pattern = 0;
        int ball_pattern_type = 0;
        int bat_pattern = 0;
        int bat_pattern_type = 0;
        int logo = 0;
        int logo_type = 0;
        int slogan = 0;
        int slogan_type = 0;
        int flag = 0;
        int flag_type = 0;
        List<Deck> deck;
        float squadpoints = 0;
        Text createdAt;
        std::vector<CardRef> opponentDeck;
        MQ_RECORD(Opponent, _id, level, experience, coins, deleted, banned, fbid, username, wins, loses, gravatarURL,
                  jersey_pattern, jersey_pattern_type, ball_pattern, ball_pattern_type, bat_pattern, bat_pattern_type,
                  logo, logo_type, slogan, slogan_type, flag, flag_type, deck, squadpoints, createdAt, opponentDeck)
    };

    /// The target to chase; numoffour and numofsix 0 mean no such target.
    struct Challenge {
        Text _id;
        int balls = 0;
        int runs = 0;
        int wickets = 0;
        int numoffour = 0;
        int numofsix = 0;
        int difficulty = 0;
        int length = 0;
        MQ_RECORD(Challenge, _id, balls, runs, wickets, numoffour, numofsix, difficulty, length)
    };
    Maybe<MatchMakingOpponentResponse::Opponent> opponent;
    Maybe<MatchMakingOpponentResponse::Challenge> challenge;
    MQ_RECORD(MatchMakingOpponentResponse, opponent, challenge)
};

} // namespace model
