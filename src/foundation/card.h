#pragma once
// Player cards. The catalogue holds every card at level 1; every card that a user or
// an opponent holds is a member-wise copy of a catalogue card grown to its level.

#include "foundation/record_types.h"
#include "platform/core/record.h"

#include <map>
#include <memory>

namespace model {

/// One player card. Ratings are 0..1000, attributes 0..100; `cardtype` is a
/// Constants::PlayingType, `bowlertype` a BowlerType, `tier` a Constants::TierType,
/// `nationality` a CardFlagEnum value; `bathand` and `bowlhand` are 1 for right.
struct Card {
    int batting = 0;
    int bowling = 0;
    int deltalevelbatting = 0;
    int deltalevelbowling = 0;
    Text name;
    int cardhand = 0;
    int cardtype = 0;
    int cost = 0;
    Text imageurl;
    int sellcost = 0;
    int deltalevelcost = 0;
    int deltalevelsellcost = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    int bowlertype = 0;
    int tier = 0;
    int level = 0;
    int nationality = 0;
    int battingupgradepercent = 0;
    int bowlingupgradepercent = 0;
    int maxupgradelevel = 0;
    int upgradecost = 0;
    int upgradecostincreasepercent = 0;
    int sellcostincreasepercent = 0;
    int bathand = 0;
    int bowlhand = 0;
    int jerseynumber = 0;
    int power = 0;
    int shottime = 0;
    int ground = 0;
    int loft = 0;
    int unorthodox = 0;
    int shotaccuracy = 0;
    int bowltechnique = 0;
    int bowlpace = 0;
    int bowlspinswing = 0;
    int headtype = 0;
    int beardtype = 0;

    /// A member-wise copy: changing it never changes this card.
    std::shared_ptr<Card> Clone() const { return std::make_shared<Card>(*this); }

    MQ_RECORD(Card, batting, bowling, deltalevelbatting, deltalevelbowling, name, cardhand, cardtype, cost, imageurl,
              sellcost, deltalevelcost, deltalevelsellcost, createdAt, updatedAt, id, bowlertype, tier, level,
              nationality, battingupgradepercent, bowlingupgradepercent, maxupgradelevel, upgradecost,
              upgradecostincreasepercent, sellcostincreasepercent, bathand, bowlhand, jerseynumber, power, shottime,
              ground, loft, unorthodox, shotaccuracy, bowltechnique, bowlpace, bowlspinswing, headtype, beardtype)
};

using CardRef = std::shared_ptr<Card>;

/// One owned card as the user record and the result requests carry it.
struct Deck {
    int level = 0;
    int tier = 0;
    Text cid;
    MQ_RECORD(Deck, level, tier, cid)
};

/// The card catalogue, in the order of its file. `dictCards` indexes it by id once
/// the data holder has installed it; it never goes to JSON.
struct RootCard {
    List<CardRef> cards;
    std::map<std::string, CardRef> dictCards;
    MQ_RECORD(RootCard, cards)
};

} // namespace model
