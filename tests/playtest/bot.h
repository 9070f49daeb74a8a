#pragma once
// The bot: a player who goes through the menus into exhibitions against the computer and
// plays them, bowling and batting, by touch alone. It reads the game (screen, popups,
// targets, the score and the delivery) to decide where and when to touch, and acts only
// through the driver. Its timing is off by a normal error whose deviation shrinks with
// skill, and its choice of length, line and stroke improves alike.

#include "playtest/contact_gauge.h"
#include "playtest/driver.h"
#include "playtest/match_view.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace playtest {

enum class Skill { Novice, Average, Expert };
/// "novice", "average" or "expert"; nothing for another word.
std::optional<Skill> parseSkill(const std::string& word);

/// One delivery as the scorer recorded it; players are deck positions as they stood when it was bowled.
struct BallRecord {
    int innings = 0;
    bool userBatting = false;
    int striker = -1, nonStriker = -1, bowler = -1;
    std::string extra = "none";
    int runs = 0, boundary = 0;
    std::string wicket = "none";
    int out = -1;
    int total = 0, wickets = 0, balls = 0;
    /// The innings' overs and, in a chase, the total to beat (0 in the first innings).
    int overs = 0, target = 0;
    /// The striker's hand ("left", "right"), the bowler's style ("pace", "spin"), and the
    /// batting control and camera in effect ("SWIPE", "JOYSTICK"; "PRO", "BOWLER").
    std::string hand, bowlerStyle, control, camera;
    /// How a stroke met the ball: "none" when none was played, "clean", "edge" or "miss".
    std::string stroke = "none";
    /// The stroke's timing grade and whether it was lofted; the delivery's length zone, and the
    /// user's speed and spin dials as they ended when he bowled it.
    std::string timing, length, speedDial, spinDial;
    bool lofted = false;
    /// The striker's batting and the bowler's bowling rating.
    int strikerBatting = 0, bowlerBowling = 0;
    /// Metres from the ball to the middle of the blade in the frame in which the bat met it.
    std::optional<float> contact;
    /// Runs taken off a ball that the bat never touched.
    bool byes = false;
    /// Who held a catch ("keeper", "fielder"), and where a run-out was made ("keeper" or
    /// "bowler" end); a stumping is a run-out that the keeper made while the run was on.
    std::string caughtBy, runOutEnd;
    bool stumped = false;
    /// The name on the keeper's shirt.
    std::string keeperName;
    /// A leg-before review: who decided it ("user", "computer"), and how it ended
    /// ("upheld", "overturned", "declined", or "unanswered" when the user let it run out).
    std::string reviewer, review;
    /// The umpire's call that the review was of.
    bool umpireOut = false;
};

/// Rain's revision of an innings: its overs, its total and the target, afterwards.
struct RainRecord {
    int innings = 0, overs = 0, total = 0, target = 0;
};

/// A finished exhibition: the user's result and both totals, as the game's result screen
/// has them, and the game's scorecard of both innings.
struct MatchResult {
    std::string result;
    int userTotal = 0, computerTotal = 0;
    std::vector<InningsCard> scorecard;
};

/// What the bot does in the set-up of an exhibition.
struct BotPlan {
    int overs = 2;
    /// "easy", "medium" or "hard".
    std::string difficulty = "medium";
    /// The batting control ("SWIPE", "JOYSTICK") and the camera ("PRO", "BOWLER") chosen in
    /// the match's settings before its first ball; empty keeps the game's.
    std::string control, camera;
    /// Whether the bot skips every cut-scene that it may skip, or watches each to its end.
    bool skipScenes = true;
    /// How the user answers the review prompts, in turn, the last answer standing for all
    /// after it: "take", "decline", or "leave" to let the countdown run out. Empty: by chance.
    std::vector<std::string> reviewAnswers;
    /// The striker pads up to every ball heading for his stumps and plays along the ground
    /// at the others with the stroke most likely to edge them, the bowler pitches every
    /// ball full at the stumps, and the batsmen set off for a run the moment a fielder has
    /// the ball: the ways of getting out, and of getting a batsman out, that a careful
    /// player avoids.
    bool padUp = false, fish = false, attackStumps = false, runOnPickUp = false;
    /// The national sides to turn the set-up's carousels to ("India", "Nepal", ...); empty
    /// keeps the carousel's own.
    std::string side, opponent;
};

class Bot {
public:
    Bot(Driver& driver, Skill skill, std::uint64_t seed, BotPlan plan = {});

    /// Each delivery once it is scored, each result once the second innings is over, and
    /// each return to the home screen after a result.
    std::function<void(const BallRecord&)> onBall;
    std::function<void(const RainRecord&)> onRain;
    std::function<void(const MatchResult&)> onResult;
    std::function<void()> onBackHome;

    /// Plays on for this much game time, or until `done` holds. False on a stall: 120 s of
    /// game time without a new ball, screen or popup (see stallReport()).
    bool play(double seconds, const std::function<bool()>& done = {});
    /// Runs frames and notes what changed; the monkey's touches go through here too.
    void wait(double seconds);
    void tap(mq::Vec2 at, const std::string& what);
    bool tapTarget(const std::string& name);
    void drag(mq::Vec2 from, mq::Vec2 to, int frames);
    void back();
    void suspendAndResume();

    /// The seed, the screen, the sub-state and the last touches, as one line of JSON.
    std::string stallReport(const std::string& reason) const;
    bool stalled() const;
    int balls() const { return balls_; }
    int touches() const { return touches_; }
    /// Cut-scenes that the bot skipped.
    int skips() const { return skips_; }
    const std::set<std::string>& screensSeen() const { return screens_; }
    const std::set<std::string>& popupsSeen() const { return popups_; }
    const Look& lastLook() const { return look_; }

private:
    void observe();
    /// The stroke of the ball, once it is past the bat.
    void noteStroke(const MatchView& view);
    void noteBall(const ScoreView& before, const ScoreView& after);
    void noteResult();
    void progress();
    /// One decision: a touch or a short wait.
    void act();
    bool actInMenus();
    /// Closes a card or goes back once nothing has moved the game on for a while.
    bool giveUpWhenPatienceEnds();
    bool actInPopup();
    bool tapOnward(const std::vector<std::string>& names);
    void remember(const std::string& touch);
    bool actInMatch(const MatchView& view);
    void setPitch(const MatchView& view);
    void setSpin(const MatchView& view);
    void stopDial(const MatchView& view);
    void bat(const MatchView& view);
    void swipe(const BattingView& view, float angle);
    bool callRuns(const MatchView& view);
    bool answerReview();
    bool chooseSettings();
    /// Turns the set-up's carousels to the plan's sides; false once they show them.
    bool turnSides();
    void noteDelivery(const MatchView& view);
    void aimDial(const BattingView& view, float angle);
    bool hasTarget(const std::string& name) const;
    const Target* target(const std::string& name) const;
    double normal(double deviation);
    double uniform(double low, double high);
    /// The timing error's deviation in seconds, and the chance of the best choice.
    double timingDeviation() const;
    double choiceSkill() const;
    /// What a lofted stroke is worth against a grounded one with wickets plentiful, and the
    /// chance of leaving a ball that will be called wide.
    double plentifulLoftWorth() const;
    double leaveWideChance() const;
    /// The chance of picking the best-rated batsman or bowler the list offers.
    double bestPlayerChance() const;
    /// How often the player slips (a dial forgotten, a line that strays) against the average player: 1 for him.
    double errorShare() const;

    Driver& driver_;
    /// Watches each contact of bat and ball, from the first frame the game's world exists.
    std::unique_ptr<ContactGauge> gauge_;
    Skill skill_;
    std::uint64_t seed_;
    BotPlan plan_;
    std::mt19937_64 random_;
    Look look_;
    std::optional<ScoreView> score_;
    int scoredInnings_ = -1;
    double lastProgress_ = 0;
    /// When the bot last closed a card or went back for want of progress.
    double lastGiveUp_ = -1e9;
    int balls_ = 0, touches_ = 0, skips_ = 0;
    std::set<std::string> screens_, popups_;
    std::map<std::string, int> visitsSinceBall_;
    std::deque<std::string> lastTouches_;
    bool resultSeen_ = false, matchOver_ = false, resultReported_ = true;

    // The delivery in hand: what has been done for it already.
    std::string deliverySubState_;
    double dialOffset_ = 0;
    bool dialDrawn_ = false;
    bool shotPlayed_ = false, shotChosen_ = false;
    ShotOption shot_;
    double shotOffset_ = 0;
    bool dialPixelsYDown_ = true;
    std::string lastMenuTap_;
    int sameMenuTaps_ = 0;
    /// One-off steps already taken on the screen or popup in view.
    std::set<std::string> setupDone_;
    int sideTurns_ = 0;
    bool pitchChosen_ = false;
    mq::Vec3 pitchTarget_{0};
    bool pitchPressed_ = false;
    int pitchFrames_ = 0;
    /// This ball: the dial left to run out, the ball left alone, runs called, the review's answer.
    bool dialLeft_ = false, leave_ = false, strokeMade_ = false;
    bool runOffered_ = false, diveOffered_ = false;
    int runsCalled_ = 0;
    bool reviewAnswered_ = false, reviewDeclined_ = false;
    /// Review prompts the user has answered, or let run out, this match.
    std::size_t reviewsAnswered_ = 0;
    /// The settings chosen for the plan: the steps taken so far.
    bool settingsDone_ = false;
    std::set<std::string> settingsSteps_;

    /// What the delivery in hand has come to so far, gathered frame by frame.
    struct DeliveryNotes {
        std::string hand, bowlerStyle, stroke = "none", lastHolder, keeperName;
        std::string timing, length, speedDial, spinDial;
        bool lofted = false;
        int strikerBatting = 0, bowlerBowling = 0;
        bool batHit = false, stumping = false;
        bool review = false, userReviews = false, umpireOut = false, trulyOut = false, tracking = false;
    } notes_;
};

} // namespace playtest
