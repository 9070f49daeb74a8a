#pragma once
// Who plays whom, as the match screen names the two sides: a name (full or short) and a
// flag or logo sprite for the user's side and for the opponent, by game mode. The score
// strip, the toss panels, the match condition panel and the squads read it from here.

#include <string>

class StateController;
namespace model {
class Container;
struct TeamTables;
} // namespace model

struct MatchTeams {
    struct Side {
        std::string name;
        /// Sprite name of the flag or logo; empty when the mode has none.
        std::string flag;
    };
    Side own, opp;

    /// The two sides of the running match. Short names are the strip's three-letter ones.
    static MatchTeams read(const StateController* controller, const model::Container* container, bool shortNames);
    /// A user's logo sprite by its number and kind.
    static std::string LogoSprite(int logo, int logoType);
    /// The country and club tables (names, abbreviations, flags), loaded once.
    static const model::TeamTables* Tables();
};
