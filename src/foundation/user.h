#pragma once
// The player's account and progress, as the backend sends and receives it and as
// the data holder keeps it. The card lists after the wire members are never written
// to or read from JSON; the data holder rebuilds them from `deck` and `inventory`.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

#include <map>

namespace model {

/// One owned customisation item: `type` is the item class (0 standard, 1 premium),
/// `value` the item's index.
struct CustomAppearancePattern {
    int type = 0;
    int value = 0;
    MQ_RECORD(CustomAppearancePattern, type, value)
};

/// A tournament the user unlocked (`tournamentid` is a TournamentType name) and his trophies in it.
struct TournamentData {
    Text tournamentid;
    int goldtrophycount = 0;
    int bronzetrophycount = 0;
    int silvertrophycount = 0;
    MQ_RECORD(TournamentData, tournamentid, goldtrophycount, bronzetrophycount, silvertrophycount)
};

struct User {
    Text id;
    Text hashid;
    Text nickname;
    Text fbid;
    Text gid;
    Text gcid;
    /// Travels only inside requests to the backend; saves are written without it.
    Text password;
    int experience = 0;
    int coins = 0;
    int superbat = 0;
    int level = 0;
    Text email;
    Text username;
    Text gravatarURL;
    List<Deck> deck;
    int wins = 0;
    int loses = 0;
    int fours = 0;
    int sixes = 0;
    int inventorycount = 0;
    List<Deck> inventory;
    List<TournamentData> tournaments;
    List<std::string> duplicatecardinventory;
    Text createdAt;
    Text updatedAt;
    int energy = 0;
    int energytimestamp = 0;
    Text leagueid;
    Text scoreid;
    Text leaguename;
    int leaguematchplayed = 0;
    int leaguematchwon = 0;
    int leaguematchlost = 0;
    int runs = 0;
    int wicketstaken = 0;
    float squadpoints = 0;
    int wincounter = 0;
    int losecounter = 0;
    int jersey_pattern = 0;
    int jersey_pattern_type = 0;
    int ball_pattern = 0;
    int ball_pattern_type = 0;
    int bat_pattern = 0;
    int bat_pattern_type = 0;
    int logo = 0;
    int logo_type = 0;
    int flag = 0;
    int flag_type = 0;
    int slogan = 0;
    int slogan_type = 0;
    int cash = 0;
    List<std::string> stadiumsiap;
    List<std::string> classicteamiap;
    List<std::string> tournamentiap;
    List<CustomAppearancePattern> boughtbatpattern;
    List<CustomAppearancePattern> boughtballpattern;
    List<CustomAppearancePattern> boughtjerseypattern;
    List<CustomAppearancePattern> boughtflagpattern;
    List<CustomAppearancePattern> boughtlogopattern;
    List<CustomAppearancePattern> boughtsloganpattern;
    bool iscardvaluesupgraded = false;
    bool isdeckupgraded = false;
    bool isftuecompleted = false;
    bool isftuerewardgiven = false;

    /// The squad as levelled card copies, in `deck` order.
    std::vector<CardRef> userDeck;
    /// The other owned cards as levelled copies, in `inventory` order.
    std::vector<CardRef> userInventory;
    std::map<std::string, CardRef> dictCards;
    std::map<std::string, CardRef> inventoryCards;
    /// Catalogue cards the user does not own and that are not special: the cards on sale.
    std::vector<CardRef> userIapInventory;

    MQ_RECORD(User, id, hashid, nickname, fbid, gid, gcid, password, experience, coins, superbat, level, email,
              username, gravatarURL, deck, wins, loses, fours, sixes, inventorycount, inventory, tournaments,
              duplicatecardinventory, createdAt, updatedAt, energy, energytimestamp, leagueid, scoreid, leaguename,
              leaguematchplayed, leaguematchwon, leaguematchlost, runs, wicketstaken, squadpoints, wincounter,
              losecounter, jersey_pattern, jersey_pattern_type, ball_pattern, ball_pattern_type, bat_pattern,
              bat_pattern_type, logo, logo_type, flag, flag_type, slogan, slogan_type, cash, stadiumsiap,
              classicteamiap, tournamentiap, boughtbatpattern, boughtballpattern, boughtjerseypattern,
              boughtflagpattern, boughtlogopattern, boughtsloganpattern, iscardvaluesupgraded, isdeckupgraded,
              isftuecompleted, isftuerewardgiven)
};

using UserRef = std::shared_ptr<User>;

/// A declared JSON shape that no request sends. `inventory` holds JSON values of any
/// kind; they are kept as their JSON text.
struct UserCard {
    Text uid;
    List<int> deck;
    Text inventoryCount;
    List<std::string> inventory;
    MQ_RECORD(UserCard, uid, deck, inventoryCount, inventory)
};

struct UserResponse {
    List<std::shared_ptr<User>> user;
    MQ_RECORD(UserResponse, user)
};

} // namespace model
