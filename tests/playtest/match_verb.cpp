// `playtest match`: exhibitions against the computer from launch to their results and
// back to the home screen, a line for every delivery and one for every match.

#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "match/keeping/wicket_script.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "playtest/bot_verbs.h"
#include "playtest/laws.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;

// checkOvers turns down every other length when the run is offline.
constexpr int kOfflineOvers = 2;
// The lengths checkOvers accepts. Its error text spells out the same numbers, so the two have to
// change together.
constexpr int kLengths[] = {2, 5, 10, 20, 50};

// A signal handler receives only the signal number, so onCrash has to find the bot through a
// global. Not owned, and null until reportCrashesOf sets it.
const Bot* gCrashBot = nullptr;

// Writes the bot's stall report to standard error, then lets the signal take its usual course, so
// the parent process still sees a death by that signal and not an ordinary exit.
void onCrash(int signal) {
    if (gCrashBot) {
        const std::string line = gCrashBot->stallReport("crash: signal " + std::to_string(signal)) + "\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    }
    // The default action has to be back before the raise, or the signal would only run this
    // handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Processor time used by the whole process, not time on the wall. Only differences between two
// readings are used.
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100 MB.
// If the file cannot be read, the answer is 0.
double rssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// To one decimal: 12.34 becomes 12.3.
double rounded(double v) { return std::round(v * 10) / 10; }

// One delivery as a JSON object whose keys keep the order they are set in. Keys that do not apply
// to the ball are left out, so a reader has to test for them before using them.
Json ballLine(int match, const BallRecord& r) {
    Json j;
    j["type"] = "ball";
    j["match"] = match;
    j["innings"] = r.innings;
    j["batting"] = r.userBatting ? "user" : "computer";
    j["striker"] = r.striker;
    j["nonStriker"] = r.nonStriker;
    j["bowler"] = r.bowler;
    j["extra"] = r.extra;
    j["runs"] = r.runs;
    j["boundary"] = r.boundary;
    j["wicket"] = r.wicket;
    // Zero counts as a real value here, so nobody out is a negative number. It is written as null,
    // which keeps the key in every ball line.
    j["out"] = r.out >= 0 ? Json(r.out) : Json(nullptr);
    j["total"] = r.total;
    j["wickets"] = r.wickets;
    j["balls"] = r.balls;
    j["hand"] = r.hand;
    j["bowlerStyle"] = r.bowlerStyle;
    j["control"] = r.control;
    j["camera"] = r.camera;
    j["stroke"] = r.stroke;
    if (!r.timing.empty()) {
        j["timing"] = r.timing;
        j["lofted"] = r.lofted;
    }
    if (!r.length.empty()) j["length"] = r.length;
    // One rating above zero is enough to write both, so a 0 can appear beside a real rating. With
    // both at 0 neither key is written.
    if (r.strikerBatting || r.bowlerBowling) {
        j["strikerBatting"] = r.strikerBatting;
        j["bowlerBowling"] = r.bowlerBowling;
    }
    if (!r.speedDial.empty()) {
        j["speedDial"] = r.speedDial;
        j["spinDial"] = r.spinDial;
    }
    if (r.contact) j["contact"] = std::round(*r.contact * 1000) / 1000;
    j["byes"] = r.byes;
    if (!r.caughtBy.empty()) j["caughtBy"] = r.caughtBy;
    if (!r.runOutEnd.empty()) {
        j["runOutEnd"] = r.runOutEnd;
        j["stumped"] = r.stumped;
    }
    // The keeper is named only when he took the catch or made the stumping.
    if (r.caughtBy == "keeper" || r.stumped) j["keeper"] = r.keeperName;
    // An empty review means there was none, and all three keys stay away. The call is what the
    // umpire gave, not what the review made of it.
    if (!r.review.empty()) {
        j["reviewer"] = r.reviewer;
        j["review"] = r.review;
        j["call"] = r.umpireOut ? "out" : "not out";
    }
    j["overs"] = r.overs;
    j["target"] = r.target;
    return j;
}

Json rainLine(int match, const RainRecord& r) {
    Json j;
    j["type"] = "rain";
    j["match"] = match;
    j["innings"] = r.innings;
    j["overs"] = r.overs;
    j["total"] = r.total;
    j["target"] = r.target;
    return j;
}

// One object for each innings, in the order given. No innings gives an empty array.
Json scorecardOf(const std::vector<InningsCard>& innings) {
    Json cards = Json::array();
    for (const auto& c : innings) {
        Json card;
        card["innings"] = c.innings;
        card["batting"] = c.userBatting ? "user" : "computer";
        card["total"] = c.total;
        card["wickets"] = c.wickets;
        card["balls"] = c.balls;
        card["overs"] = c.overs;
        card["target"] = c.target;
        card["extras"] = c.extras;
        card["runOuts"] = c.runOuts;
        card["rain"] = c.rain;
        // Made as arrays from the start: a plain Json is null, and an innings without bowlers
        // would then be written as null instead of [].
        Json batsmen = Json::array(), bowlers = Json::array();
        for (const auto& b : c.batsmen) {
            Json batsman = {
                {"deck", b.deck}, {"runs", b.runs}, {"balls", b.balls}, {"out", b.out}, {"outAtBalls", b.outAtBalls}};
            if (b.out) batsman["how"] = b.how;
            if (!b.fielder.empty()) batsman["fielder"] = b.fielder;
            batsmen.push_back(std::move(batsman));
        }
        for (const auto& b : c.bowlers)
            bowlers.push_back(
                {{"deck", b.deck}, {"overs", b.overs}, {"balls", b.balls}, {"runs", b.runs}, {"wickets", b.wickets}});
        card["batsmen"] = std::move(batsmen);
        card["bowlers"] = std::move(bowlers);
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace

// The same text a match run writes for the ball, without the line break.
std::string ballLineText(int match, const BallRecord& record) { return ballLine(match, record).dump(); }

// Keeps the bot's address, not a copy. A later call puts its own bot in place of the earlier one.
void reportCrashesOf(const Bot& bot) {
    gCrashBot = &bot;
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, onCrash);
}

// Puts the report both among the results and on standard error. The answer is the exit code 1, so
// a verb can return this call directly.
int reportFailure(const Bot& bot, const std::string& reason, std::ostream& out) {
    const std::string report = bot.stallReport(reason);
    out << report << '\n' << std::flush;
    std::fprintf(stderr, "playtest: %s\n", report.c_str());
    return 1;
}

// The length is tested before the network: 7 overs offline is told the list of lengths, 5 overs
// offline that only two can be played. The error is left untouched on success.
bool checkOvers(int overs, bool offline, std::string& error) {
    if (std::find(std::begin(kLengths), std::end(kLengths), overs) == std::end(kLengths)) {
        error = "--overs is 2, 5, 10, 20 or 50";
        return false;
    }
    if (offline && overs != kOfflineOvers) {
        error = "offline only two overs can be played";
        return false;
    }
    return true;
}

// The fastest ball at the stumps.

namespace {
/// Lengths (metres from the popping crease towards the bowler) and lines (from the middle stump) in turn: from
/// a yorker to a full length, under the bails at the top pace.
constexpr float kStumpsLengths[] = {0.4f, 0.9f, 1.4f, 1.9f, 2.4f};
constexpr float kStumpsLines[] = {0.f, 0.06f, -0.06f};
/// How far inside the trigger's edges a path must cross it to count as on the stumps: the ball's radius.
constexpr float kInside = 0.04f;
} // namespace

struct FastestAtTheStumps::Subscriptions {
    mq::Subscription bowled;
};

// A bowled event goes to the latest delivery, and only while that one is in flight. The handler
// captures this object's address, so the object must not move while it is subscribed.
FastestAtTheStumps::FastestAtTheStumps() : listening_(std::make_unique<Subscriptions>()) {
    listening_->bowled = StateController::OnCricketGameDelegateEvent().subscribe([this](CricketGameEvent e) {
        if (e == CricketGameEvent::ONBOWLED && inFlight_ && !deliveries_.empty()) deliveries_.back().bowled = true;
    });
}

// Defined here, where Subscriptions is a complete type, because the unique_ptr has to be able to
// delete it.
FastestAtTheStumps::~FastestAtTheStumps() = default;

// Answers from the positions stored by the last afterFrame, so it is to be asked after that call
// in the same frame.
bool FastestAtTheStumps::nearTheStumps(float metres) const {
    return inFlight_ && delivering_ && std::abs(ballZ_ - stumpsZ_) < metres;
}

// Follows each delivery through three stages: in the run-up it sets the ball's pace and pitch, at
// the release it records the delivery and where its path crosses the stumps, and until the result
// it gathers what the ball touched.
void FastestAtTheStumps::afterFrame() {
    if (!mq::World::exists()) return;
    mq::World& world = mq::World::current();
    auto* controller = world.findComponent<StateController>();
    auto* ball = world.findComponent<match::BallFollowPath>();
    auto* striker = world.findComponent<match::BatsmanController>();
    // Without all of these there is nothing to follow. The flight is ended too, since a release is
    // recorded only when no other ball is in flight.
    if (!controller || !ball || !striker || !ball->_WicketPos || !ball->m_iPitchMarker || !controller->stumpScript) {
        inFlight_ = false;
        return;
    }
    const SubState now = controller->CurrentSubState();
    delivering_ = now == SubState::INGAME_ThrowBall;
    // In bowling mode the marker and the dials are left alone, and no delivery is recorded.
    if (Constants::IS_BOWLING_MODE) return;
    const mq::Vec3 stumps = ball->_WicketPos->position();
    stumpsZ_ = stumps.z;
    ballZ_ = ball->object().position().z;
    // Before the release, every frame of the run-up: nothing else moves the marker or the pace then.
    if (now == SubState::INGAME_StartBowling) {
        const std::size_t n = deliveries_.size();
        const float length = kStumpsLengths[n % std::size(kStumpsLengths)];
        const float line = kStumpsLines[(n / std::size(kStumpsLengths)) % std::size(kStumpsLines)];
        ball->_BowlerType = BowlerType::FAST;
        ball->_SpeedInPer = 100;
        ball->_SpinVal = 0;
        const mq::Vec3 marker = ball->m_iPitchMarker->position();
        // The lengths count from the popping crease, 1.22 m in front of the stumps, so the first
        // ball pitches 1.62 m from them. The marker's height is kept.
        ball->m_iPitchMarker->setPosition({stumps.x + line, marker.y, stumps.z + 1.22f + length});
        set_ = true;
        return;
    }
    // Clearing set_ gives each run-up one record at most, though isBowling may stay true for many
    // frames.
    if (set_ && match::BallFollowPath::isBowling && !inFlight_) {
        set_ = false;
        inFlight_ = true;
        Delivery d;
        d.speed = ball->mActualSpeedVal;
        // Where the path computed at the release crosses the plane of the bowled trigger.
        const mq::Collider* trigger = nullptr;
        for (auto* c : controller->stumpScript->object().getComponentsInChildren<mq::Collider>(true))
            if (c->isTrigger()) trigger = c;
        if (trigger) {
            const auto& box = trigger->worldShape();
            const float plane = box.centre.z;
            const auto& path = ball->mBallTrajoryList;
            for (std::size_t i = 1; i < path.size(); ++i) {
                const mq::Vec3 a = path[i - 1]->pos, b = path[i]->pos;
                // The path runs towards smaller z. A point exactly on the plane counts once, as
                // the start of a segment and not as the end of the one before, and the division
                // below can never be by zero.
                if (a.z < plane || b.z >= plane) continue;
                // Linear between the two points: with the plane at 0, a.z = 1 and b.z = -3, the
                // share is -1 / -4 = 0.25 of the way from a to b.
                const mq::Vec3 at = a + (b - a) * ((plane - a.z) / (b.z - a.z));
                d.onTheStumps = at.x > box.lower.x + kInside && at.x < box.upper.x - kInside &&
                                at.y > box.lower.y + kInside && at.y < box.upper.y - kInside;
            }
        }
        deliveries_.push_back(d);
    }
    if (inFlight_ && !deliveries_.empty()) {
        Delivery& d = deliveries_.back();
        // Once true, these stay true for the delivery, even if the striker's own flags drop in a
        // later frame.
        d.body = d.body || striker->mBodyHitThisDelivery;
        d.bat = d.bat || striker->IsShotPlayedByBatsman() || striker->IsBallGoingTohitBat();
        // From here a bowled event is no longer credited to this ball, and the next release can be
        // recorded.
        if (now == SubState::INGAME_SetBallResult || now == SubState::INGAME_TAPTOCONTINUE) inFlight_ = false;
    }
}

// Runs after every frame and not once, so that it also reaches a controller that appears only when
// a match is loaded.
void keepClassicBatting() {
    if (!mq::World::exists()) return;
    if (auto* controller = mq::World::current().findComponent<StateController>())
        controller->_UseNewGridBatting = false;
}

// One bot plays all the matches, and its callbacks write the lines. The exit code is 0 only if
// every match was finished and no Law was broken.
int runMatches(Driver& driver, const MatchOptions& options, std::ostream& out) {
    if (options.classicBatting) driver.afterEachFrame(keepClassicBatting);
    Bot bot(driver, options.skill, driver.options().seed,
            {options.overs, options.difficulty, options.control, options.camera, !options.watch, options.reviewAnswers,
             options.padUp, options.fish, options.attackStumps, options.runOnPickUp, options.side, options.opponent});
    reportCrashesOf(bot);
    // Both move on only at the return home, so a match's result line carries the same number as
    // its balls.
    int match = 1, finished = 0;
    double gameStart = driver.gameSeconds(), cpuStart = cpuSeconds();
    // Every line also goes through the Laws; a breach is reported at once, and fails the run.
    LawChecker laws;
    // How many breaches are already written. The checker's list keeps the old ones, so each call
    // starts from here.
    std::size_t reported = 0;
    const auto write = [&](const Json& line) {
        out << line.dump() << '\n';
        // Read after the line is written, so a breach follows the line that brought it to light.
        // Breach lines themselves are not fed back.
        laws.read(line);
        for (; reported < laws.breaches().size(); ++reported) {
            Json breach;
            breach["type"] = "law";
            breach["breach"] = laws.breaches()[reported];
            out << breach.dump() << '\n';
            std::fprintf(stderr, "playtest: law: %s\n", laws.breaches()[reported].c_str());
        }
        out << std::flush;
    };
    bot.onBall = [&](const BallRecord& r) { write(ballLine(match, r)); };
    bot.onRain = [&](const RainRecord& r) { write(rainLine(match, r)); };
    bot.onResult = [&](const MatchResult& m) {
        Json j;
        j["type"] = "match";
        j["match"] = match;
        j["overs"] = options.overs;
        j["result"] = m.result;
        j["gameSeconds"] = rounded(driver.gameSeconds() - gameStart);
        j["cpuSeconds"] = rounded(cpuSeconds() - cpuStart);
        j["rssMb"] = std::lround(rssMb());
        j["userTotal"] = m.userTotal;
        j["computerTotal"] = m.computerTotal;
        j["scorecard"] = scorecardOf(m.scorecard);
        write(j);
    };
    bot.onBackHome = [&] {
        ++finished;
        ++match;
        // The clocks restart at the home screen, so the way back from one result counts towards
        // neither match.
        gameStart = driver.gameSeconds();
        cpuStart = cpuSeconds();
    };
    const auto fail = [&](const std::string& reason) { return reportFailure(bot, reason, out); };
    try {
        // The time limit is too large to matter: the count of finished matches ends the play, and
        // false means the bot got stuck.
        if (!bot.play(1e9, [&] { return finished >= options.matches; })) return fail("stall");
    } catch (const std::exception& e) { return fail(std::string("exception: ") + e.what()); }
    // A breach does not stop the matches. It only turns the exit code to 1 at the end.
    return laws.breaches().empty() ? 0 : 1;
}

} // namespace playtest
