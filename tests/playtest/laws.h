#pragma once
// The Laws that every exhibition keeps, checked over the lines that `playtest match` writes:
// each innings' figures follow ball by ball, nobody bats after he is out, nobody bowls two
// overs running or beyond his quota, the chase stops once it is won, a reviewed leg-before
// ends as the review found, the game's own scorecard at the result adds up and has each
// batsman out as his ball was, and the result follows from the totals and the target.
// A total that rain has revised is taken as the rain left it.
//
// A match that was resumed, or whose first balls another process played, is checked from
// the first ball seen: the figures before it are taken as they stand, and the scorecard at
// the result covers what came before.

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace playtest {

/// Overs one bowler may bowl in a match of so many overs: a fifth of them, rounded up.
int bowlerQuota(int matchOvers);

class LawChecker {
public:
    /// Reads one line of `playtest match` output; lines of other types are passed over.
    void read(const std::string& line);
    void read(const nlohmann::ordered_json& line);
    /// Ends the stream: a match still under way counts as unfinished, not as a breach.
    void finish();

    /// Every breach found so far, each naming its match, innings and ball.
    const std::vector<std::string>& breaches() const { return breaches_; }
    int matches() const { return matches_; }
    int balls() const { return balls_; }
    int unfinished() const { return unfinished_; }

private:
    struct Innings {
        bool seen = false, joined = false, userBatting = false, rain = false;
        int total = 0, wickets = 0, legal = 0, overs = 0, target = 0, balls = 0;
        /// The most overs the innings was given: its length before any rain.
        int lengthOvers = 0;
        std::set<int> out;
        /// How each dismissed batsman was out by the ball lines, and the catcher they name.
        std::map<int, std::string> outHow, catcher;
        /// Who batted on into the next ball after the last one: both, or the survivor of a wicket.
        std::set<int> batting;
        /// The bowler of each over seen, by over number.
        std::map<int, int> overBowler;
        /// Each ball seen: the pair at the crease and the legal balls before it.
        std::vector<std::pair<std::pair<int, int>, int>> crease;
    };
    struct Match {
        int number = 0;
        Innings innings[2];
    };

    void ball(const nlohmann::ordered_json& line);
    void rain(const nlohmann::ordered_json& line);
    void result(const nlohmann::ordered_json& line);
    void scorecard(const nlohmann::ordered_json& card, const Innings& seen, int quota);
    Match& matchOf(int number);
    void breach(const std::string& what);

    std::optional<Match> match_;
    std::string where_;
    std::vector<std::string> breaches_;
    int matches_ = 0, balls_ = 0, unfinished_ = 0;
};

/// Checks a whole stream of `playtest match` output, writes each breach and a summary line
/// to `out`, and answers the number of breaches.
int checkLaws(std::istream& in, std::ostream& out);

} // namespace playtest
