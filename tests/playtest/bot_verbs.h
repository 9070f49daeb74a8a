#pragma once
// The bot's verbs of playtest: `match` plays exhibitions from launch to their results,
// `film` plays one and pictures it as it goes, `monkey` mixes seeded random touches
// with spells of the bot. They write their lines to `out`, and on a stall or an
// exception a failure line with the seed, the screen, the sub-state and the last
// touches; they answer the process's exit code.

#include "playtest/bot.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace playtest {

struct MatchOptions {
    int overs = 2;
    int matches = 1;
    Skill skill = Skill::Average;
    std::string difficulty = "medium";
    /// The batting control and the camera to choose before the first ball; empty keeps the game's.
    std::string control, camera;
    /// Watch every cut-scene to its end instead of skipping it.
    bool watch = false;
    /// The answers to the review prompts, the pad-up and the running of the bot's plan.
    std::vector<std::string> reviewAnswers;
    bool padUp = false, fish = false, attackStumps = false, runOnPickUp = false;
    /// The national sides of the exhibitions ("India", "Nepal", ...); empty keeps the set-up's.
    std::string side, opponent;
    /// Bat the older way: the match scene's grid batting is switched off as soon as the scene is up.
    bool classicBatting = false;
    /// Film: the computer bowls every ball at the top pace on the stumps (FastestAtTheStumps), and the pictures
    /// are every frame in which the ball is near the striker's stumps.
    bool fastestAtTheStumps = false;
};

/// Switches off the grid batting of the match scene now up, if any (after every frame for classic batting).
void keepClassicBatting();

/// While the user bats, puts each of the computer's deliveries on the striker's stumps at the top pace of the
/// fastest style, at lengths and lines in turn from a yorker to a full length, and keeps what became of each.
/// Called after every frame.
class FastestAtTheStumps {
public:
    struct Delivery {
        /// Its path, as computed at the release, runs into the bowled trigger, clear of its edges.
        bool onTheStumps = false;
        /// The striker's body, or his bat, met the ball first.
        bool body = false, bat = false;
        bool bowled = false;
        /// Game speed of the delivery.
        float speed = 0;
    };
    FastestAtTheStumps();
    ~FastestAtTheStumps();
    FastestAtTheStumps(const FastestAtTheStumps&) = delete;
    FastestAtTheStumps& operator=(const FastestAtTheStumps&) = delete;

    void afterFrame();
    const std::vector<Delivery>& deliveries() const { return deliveries_; }
    /// A delivery is on its way and the ball within so many metres of the striker's stumps.
    bool nearTheStumps(float metres) const;

private:
    struct Subscriptions;
    std::unique_ptr<Subscriptions> listening_;
    std::vector<Delivery> deliveries_;
    bool inFlight_ = false, set_ = false, delivering_ = false;
    float ballZ_ = 1e9f, stumpsZ_ = 0;
};

/// Whether an exhibition of so many overs can be played (only two offline); the reason when not.
bool checkOvers(int overs, bool offline, std::string& error);

int runMatches(Driver& driver, const MatchOptions& options, std::ostream& out);
/// Plays one exhibition as `runMatches` does and draws a picture into `folder` every
/// `everySeconds` of game time while the match scene is up, once `fromBall` deliveries
/// have been scored.
int runFilm(Driver& driver, const MatchOptions& options, const std::string& folder, double everySeconds,
            std::ostream& out, int fromBall = 0);
/// The line of a scored delivery.
std::string ballLineText(int match, const BallRecord& record);
int runMonkey(Driver& driver, double minutes, std::ostream& out);

/// Writes the failure line to `out` and to the log; answers the exit code of a failure.
int reportFailure(const Bot& bot, const std::string& reason, std::ostream& out);

/// Reports the bot's last state on standard error if the process crashes.
void reportCrashesOf(const Bot& bot);

} // namespace playtest
