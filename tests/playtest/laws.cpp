/*
 * Reads a log of cricket matches, one JSON object to a line, and reports where the figures break
 * the rules of a limited-overs game. checkLaws passes the lines to LawChecker, which sends them by
 * type to ball, rain or result; these share one record of the current match. A ball is judged
 * against the figures left by the lines before it and then becomes the new base, so lines must
 * come in order of play. The result line compares the scorecard and the outcome with that record.
 * A breach does not stop the reading: it joins a list that checkLaws writes out as it grows.
 */
#include "playtest/laws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <istream>
#include <ostream>

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kWickets = 10;
constexpr int kBallsInOver = 6;

// A missing key, or a value that is not a JSON integer (12.0 included), gives the fallback instead
// of throwing. A figure left out of a line thus reads as 0 unless the caller names another
// default.
int number(const Json& j, const char* key, int fallback = 0) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string text(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flag(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

/// Whether an innings with these figures is over: all out, its overs bowled, or the chase won.
bool inningsOver(int innings, int total, int wickets, int legal, int overs, int target) {
    // With overs at 0 the length is unknown and the ball count cannot end the innings. The target
    // is the score to pass, not to reach: against 150, a chase on 150 goes on and one on 151 is
    // over.
    return wickets >= kWickets || (overs > 0 && legal >= overs * kBallsInOver) || (innings == 2 && total > target);
}

} // namespace

// A fifth of the overs, rounded up by adding 4 before the integer division: 20 overs give 24 / 5 =
// 4, and 7 give 11 / 5 = 2.
int bowlerQuota(int matchOvers) { return (matchOvers + 4) / 5; }

// The message takes its place from where_, so a handler must set where_ before its first check or
// the breach would name an earlier line.
void LawChecker::breach(const std::string& what) { breaches_.push_back(where_ + ": " + what); }

// One match is held at a time. A line with another number drops the open record, counts it as
// unfinished and starts an empty one, so lines of two matches must not be interleaved. The
// reference is good until match_ is next reset.
LawChecker::Match& LawChecker::matchOf(int number) {
    if (match_ && match_->number != number) {
        ++unfinished_;
        match_.reset();
    }
    if (!match_) {
        match_.emplace();
        match_->number = number;
    }
    return *match_;
}

void LawChecker::read(const std::string& line) {
    // With exceptions turned off, a line that is not JSON comes back as a discarded value, and the
    // check below passes over it without a breach. Other output may therefore be mixed into the
    // log.
    const Json j = Json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.is_object()) read(j);
}

void LawChecker::read(const Json& line) {
    const std::string type = text(line, "type");
    if (type == "ball")
        ball(line);
    else if (type == "rain")
        rain(line);
    else if (type == "match")
        result(line);
}

// Call this after the last line: a match still open is counted as unfinished here, since no later
// line will push it out through matchOf. A second call changes nothing.
void LawChecker::finish() {
    if (match_) ++unfinished_;
    match_.reset();
}

void LawChecker::ball(const Json& b) {
    ++balls_;
    Match& m = matchOf(number(b, "match"));
    const int index = number(b, "innings");
    // The figures quoted are the line's own, which stand after the ball, so a message can be
    // matched to its line in the log.
    where_ = "match " + std::to_string(m.number) + " innings " + std::to_string(index) + " ball " +
             std::to_string(number(b, "balls")) + " (" + std::to_string(number(b, "total")) + "/" +
             std::to_string(number(b, "wickets")) + ")";
    // This must return before the index is used below, because innings has places for 1 and 2
    // alone.
    if (index != 1 && index != 2) return breach("no innings " + std::to_string(index));
    if (index == 1 && m.innings[1].seen) breach("a ball of the first innings after the second began");
    Innings& in = m.innings[index - 1];

    const std::string extra = text(b, "extra"), wicket = text(b, "wicket");
    const int runs = number(b, "runs"), boundary = number(b, "boundary");
    // The default is -1, so that a missing batsman is not mistaken for number 0.
    const int striker = number(b, "striker", -1), nonStriker = number(b, "nonStriker", -1);
    const int bowler = number(b, "bowler", -1);
    const int out = b.contains("out") && b["out"].is_number_integer() ? b["out"].get<int>() : -1;
    // Only a ball whose extra is "none" moves the over on; a wide or no-ball adds runs but leaves
    // the legal count as it was.
    const bool legal = extra == "none";
    const bool fell = wicket != "none";

    if (!in.seen) {
        // The figures before the first ball seen: a fresh innings, or one joined on resume.
        in.seen = true;
        in.userBatting = text(b, "batting") == "user";
        // The line gives the figures after the ball, so its own share is taken off to get those
        // before it. A first line of 37/2 off 20, with 4 runs and a wicket off a legal ball, gives
        // 33/1 off 19. The checks that the figures follow on therefore hold by construction for
        // this ball.
        in.total = number(b, "total") - runs;
        in.wickets = number(b, "wickets") - (fell ? 1 : 0);
        in.legal = number(b, "balls") - (legal ? 1 : 0);
        // Anything but 0/0 off 0 means that earlier balls were not seen. The bowler's quota and
        // the comparison of the target with the first innings are then left out.
        in.joined = in.total != 0 || in.wickets != 0 || in.legal != 0;
        if (index == 2 && m.innings[0].seen && m.innings[0].userBatting == in.userBatting)
            breach("the same side batted in both innings");
    }
    in.overs = number(b, "overs", in.overs);
    // The greatest length seen is kept for the quota. If rain cuts 20 overs to 12 in mid-innings,
    // in.overs falls to 12 but this stays 20, and the quota stays 4 rather than 3.
    in.lengthOvers = std::max(in.lengthOvers, in.overs);
    in.target = number(b, "target", in.target);
    if ((text(b, "batting") == "user") != in.userBatting) breach("the batting side changed within the innings");
    // The state here is still that before this ball, so the ball that ends an innings passes and
    // the next one is a breach.
    if (inningsOver(index, in.total, in.wickets, in.legal, in.overs, in.target))
        breach("a ball was bowled after the innings was over");
    // The target equals the first total, with no run added. The two are compared only if the first
    // innings was seen from its start and rain touched neither.
    if (index == 2 && m.innings[0].seen && !m.innings[0].joined && !m.innings[0].rain && !in.rain &&
        in.target != m.innings[0].total)
        breach("the target " + std::to_string(in.target) + " is not the first innings' " +
               std::to_string(m.innings[0].total));

    // The batsmen.
    if (striker < 0 || nonStriker < 0 || striker == nonStriker) breach("the crease lacks two batsmen");
    // The set holds those out on earlier balls, as this ball's wicket is added at the end; a
    // batsman dismissed now is not reported.
    for (int batsman : {striker, nonStriker})
        if (in.out.count(batsman)) breach("batsman " + std::to_string(batsman) + " batted after he was out");
    // The set holds whoever survived the last ball. If 3 and 4 were in and 3 fell, it is {4}: the
    // next pair must include 4, at either end, with any partner. On the first ball seen it is
    // empty and nothing is asked.
    for (int batsman : in.batting)
        if (batsman != striker && batsman != nonStriker)
            breach("batsman " + std::to_string(batsman) + " left the crease without being out");
    if (fell) {
        if (out != striker && out != nonStriker) breach("the dismissed batsman was not at the crease");
        if (wicket != "runout" && out != striker) breach("the non-striker was out " + wicket);
        if (!legal && wicket != "runout") breach("out " + wicket + " off a " + extra);
    } else if (out >= 0) {
        breach("a batsman was out with no wicket");
    }
    // A leg-before appeal: the umpire's call stands unless a review taken overturns it.
    if (const std::string review = text(b, "review"); !review.empty()) {
        const bool called = text(b, "call") == "out";
        // An overturned review flips the call and any other outcome keeps it. A call of "out" that
        // is overturned gives false, so the wicket must not be "lbw"; the same call upheld gives
        // true, so it must be.
        const bool given = review == "overturned" ? !called : called;
        if (given != (wicket == "lbw"))
            breach("the review " + review + " of a call of " + text(b, "call") + " ended " + wicket);
    }
    // Each pair is kept with the legal balls bowled before it, so that scorecard() can compare it
    // with the falls of wickets the ball lines did not show. This has to come before in.legal is
    // updated.
    in.crease.push_back({{striker, nonStriker}, in.legal});

    // The delivery's runs.
    if (extra == "wide" && (runs < 1 || boundary != 0)) breach("a wide without its run, or with runs off the bat");
    // The no-ball's own run comes on top of the boundary, so one hit for 4 must add at least 5.
    if (extra == "noball" && runs < 1 + boundary) breach("a no-ball without its run");
    if (legal && runs < boundary) breach("a boundary that added fewer runs");
    if (runs < 0) breach("runs taken away");

    // The figures.
    const int total = in.total + runs, wickets = in.wickets + (fell ? 1 : 0), legalBalls = in.legal + (legal ? 1 : 0);
    if (number(b, "total") != total) breach("the total is not the last one plus the ball's runs");
    if (number(b, "wickets") != wickets) breach("the wickets do not follow");
    if (number(b, "balls") != legalBalls) breach("the legal balls do not follow");

    // The bowler: the same through an over, never two overs running, within his quota.
    const int over = in.legal / kBallsInOver;
    if (auto it = in.overBowler.find(over); it != in.overBowler.end()) {
        if (it->second != bowler) breach("the bowler changed within an over");
    } else {
        // This branch runs on the first ball seen of an over, so the checks for consecutive overs
        // and the quota are made once an over. The over is entered first, so the count below
        // includes it. Where the over before was not seen, the lookup finds nothing and no breach
        // is raised.
        in.overBowler[over] = bowler;
        if (auto before = in.overBowler.find(over - 1); before != in.overBowler.end() && before->second == bowler)
            breach("bowler " + std::to_string(bowler) + " bowled two overs running");
        int overs = 0;
        for (const auto& [o, who] : in.overBowler) overs += who == bowler ? 1 : 0;
        // The quota of the match's own length: rain that shortens the innings leaves it.
        if (!in.joined && overs > bowlerQuota(in.lengthOvers))
            breach("bowler " + std::to_string(bowler) + " bowled beyond his quota of " +
                   std::to_string(bowlerQuota(in.lengthOvers)));
    }

    // The line's own figures are taken over even when they were wrong, so one bad total is
    // reported once and not again on every later ball.
    in.total = number(b, "total");
    in.wickets = number(b, "wickets");
    in.legal = number(b, "balls");
    ++in.balls;
    if (fell && out >= 0) {
        in.out.insert(out);
        in.outHow[out] = wicket;
        // The catcher is kept only when it is the keeper, for comparison with the fielder named on
        // the scorecard.
        if (text(b, "caughtBy") == "keeper") in.catcher[out] = text(b, "keeper");
    }
    in.batting.clear();
    for (int batsman : {striker, nonStriker})
        if (batsman != out) in.batting.insert(batsman);
}

// Rain may change the total, the overs and the target without a ball; a value missing from the
// line keeps its old one. The new total is the base for the next ball of an innings already under
// way, and the rain mark lifts the checks that a revised score would fail.
void LawChecker::rain(const Json& r) {
    Match& m = matchOf(number(r, "match"));
    const int index = number(r, "innings");
    where_ = "match " + std::to_string(m.number) + " innings " + std::to_string(index) + " rain";
    if (index != 1 && index != 2) return breach("no innings " + std::to_string(index));
    Innings& in = m.innings[index - 1];
    in.rain = true;
    in.total = number(r, "total", in.total);
    in.overs = number(r, "overs", in.overs);
    in.target = number(r, "target", in.target);
    // Exactly the overs bowled is allowed: a cut to 8 overs passes after 48 legal balls and is a
    // breach after 49.
    if (in.overs > 0 && in.legal > in.overs * kBallsInOver) breach("the rain left fewer overs than were bowled");
}

// Checks the card twice: against the ball lines, where there were any, and against itself, by
// adding up its batsmen and bowlers. An innings with no balls seen still gets the second check.
void LawChecker::scorecard(const Json& card, const Innings& seen, int quota) {
    const int total = number(card, "total"), wickets = number(card, "wickets"), legal = number(card, "balls");
    // Rain can alter the total with no run scored or conceded, so the sums of runs are not held to
    // a revised one. Wickets and balls still are.
    const bool revised = flag(card, "rain") || seen.rain;
    if (seen.seen && (total != seen.total || wickets != seen.wickets || legal != seen.legal))
        breach("the scorecard's " + std::to_string(total) + "/" + std::to_string(wickets) + " off " +
               std::to_string(legal) + " is not the last ball's " + std::to_string(seen.total) + "/" +
               std::to_string(seen.wickets) + " off " + std::to_string(seen.legal));

    int batsmenRuns = 0, outs = 0, notOut = 0;
    // Legal balls at the fall of each wicket, by batsman. One out at 20 may still stand in a pair
    // with 20 balls before it, but not with 21. Those whose dismissal was seen are skipped there,
    // because ball() has already judged them.
    std::map<int, int> outAt;
    for (const auto& batsman : card.value("batsmen", Json::array())) {
        batsmenRuns += number(batsman, "runs");
        if (flag(batsman, "out")) {
            ++outs;
            outAt[number(batsman, "deck")] = number(batsman, "outAtBalls");
        } else {
            ++notOut;
        }
    }
    if (!revised && batsmenRuns + number(card, "extras") != total)
        breach("the batsmen's " + std::to_string(batsmenRuns) + " and the extras' " +
               std::to_string(number(card, "extras")) + " do not make the total " + std::to_string(total));
    if (outs != wickets)
        breach(std::to_string(outs) + " batsmen are marked out for " + std::to_string(wickets) + " wickets");
    if (notOut > 2) breach(std::to_string(notOut) + " batsmen are not out");
    for (int batsman : seen.out)
        if (!outAt.count(batsman)) breach("batsman " + std::to_string(batsman) + " is not marked out");
    for (const auto& batsman : card.value("batsmen", Json::array())) {
        const int deck = number(batsman, "deck");
        const std::string how = text(batsman, "how"), who = "batsman " + std::to_string(deck);
        // A batsman the card does not mark out is passed over here, as the loop above has reported
        // him.
        if (auto it = seen.outHow.find(deck); it != seen.outHow.end() && flag(batsman, "out") && how != it->second)
            breach("the scorecard has " + who + " out " + how + ", his ball " + it->second);
        if (auto it = seen.catcher.find(deck); it != seen.catcher.end() && text(batsman, "fielder") != it->second)
            breach("the scorecard has " + who + " caught by " + text(batsman, "fielder") + ", not the keeper " +
                   it->second);
    }
    // What the ball lines missed before a resume: nobody at the crease once his wicket had fallen.
    for (const auto& [pair, before] : seen.crease)
        for (int batsman : {pair.first, pair.second})
            if (auto it = outAt.find(batsman); it != outAt.end() && before > it->second && !seen.out.count(batsman))
                breach("batsman " + std::to_string(batsman) + " batted after he was out");

    int bowlerRuns = 0, bowlerBalls = 0, bowlerWickets = 0, oversBegun = 0;
    for (const auto& bowler : card.value("bowlers", Json::array())) {
        bowlerRuns += number(bowler, "runs");
        bowlerBalls += number(bowler, "balls");
        bowlerWickets += number(bowler, "wickets");
        oversBegun += number(bowler, "overs");
        if (number(bowler, "overs") > quota)
            breach("bowler " + std::to_string(number(bowler, "deck")) + " bowled " +
                   std::to_string(number(bowler, "overs")) + " overs, beyond his quota of " + std::to_string(quota));
    }
    // The bowlers' runs must make the whole total, extras included, with nothing set apart as
    // conceded by no bowler.
    if (!revised && bowlerRuns != total)
        breach("the bowlers conceded " + std::to_string(bowlerRuns) + " of the total " + std::to_string(total));
    if (bowlerBalls != legal)
        breach("the bowlers bowled " + std::to_string(bowlerBalls) + " of the " + std::to_string(legal) +
               " legal balls");
    // Run-outs are credited to no bowler, so they are added from their own count.
    if (bowlerWickets + number(card, "runOuts") != wickets)
        breach("the bowlers' wickets and the run-outs do not make " + std::to_string(wickets));
    // A part over counts as begun: 50 legal balls give 55 / 6 = 9. The bowlers' overs may add up
    // to more than this, but not to fewer.
    const int oversNeeded = (legal + kBallsInOver - 1) / kBallsInOver;
    if (oversBegun < oversNeeded)
        breach(std::to_string(oversBegun) + " bowlers' overs for " + std::to_string(oversNeeded) + " overs begun");
}

void LawChecker::result(const Json& r) {
    Match& m = matchOf(number(r, "match"));
    where_ = "match " + std::to_string(m.number) + " result";
    ++matches_;
    const int matchOvers = number(r, "overs");
    const int quota = bowlerQuota(matchOvers);

    // The final figures of each innings: the game's scorecard, or the last ball seen.
    struct Final {
        bool known = false, userBatting = false;
        int total = 0, wickets = 0, legal = 0, overs = 0, target = 0;
    } finals[2];
    for (int i = 0; i < 2; ++i) {
        const Innings& in = m.innings[i];
        // The last ball's figures go in first, and a scorecard for the same innings replaces them
        // below. A log without scorecards can thus still be judged.
        if (in.seen) finals[i] = {true, in.userBatting, in.total, in.wickets, in.legal, in.overs, in.target};
    }
    if (const auto cards = r.find("scorecard"); cards != r.end() && cards->is_array()) {
        for (const auto& card : *cards) {
            const int i = number(card, "innings") - 1;
            // A card for any other innings is skipped before its number is used as an index.
            if (i < 0 || i > 1) continue;
            where_ = "match " + std::to_string(m.number) + " innings " + std::to_string(i + 1) + " scorecard";
            scorecard(card, m.innings[i], quota);
            finals[i] = {true,
                         text(card, "batting") == "user",
                         number(card, "total"),
                         number(card, "wickets"),
                         number(card, "balls"),
                         number(card, "overs", matchOvers),
                         number(card, "target")};
        }
        // The cards changed where_, so it is set back for the checks of the result itself.
        where_ = "match " + std::to_string(m.number) + " result";
    }

    for (int i = 0; i < 2; ++i) {
        const Final& f = finals[i];
        if (!f.known) {
            breach("innings " + std::to_string(i + 1) + " has no figures");
            continue;
        }
        if (!inningsOver(i + 1, f.total, f.wickets, f.legal, f.overs, f.target))
            breach("innings " + std::to_string(i + 1) + " ended at " + std::to_string(f.total) + "/" +
                   std::to_string(f.wickets) + " off " + std::to_string(f.legal) + " balls of " +
                   std::to_string(f.overs) + " overs");
    }
    if (!finals[0].known || !finals[1].known) return;
    if (finals[0].userBatting == finals[1].userBatting) breach("the sides did not swap at the innings break");
    const bool rained = m.innings[0].rain || m.innings[1].rain;
    if (!rained && finals[1].target != finals[0].total)
        breach("the chase's target " + std::to_string(finals[1].target) + " is not the first innings' " +
               std::to_string(finals[0].total));

    const Final& chase = finals[1];
    // The chase is judged first from the batting side's view: against 150, 151 wins, 150 ties and
    // 149 loses.
    const std::string chaseResult = chase.total > chase.target ? "win" : chase.total == chase.target ? "tie" : "loss";
    // The result line speaks for the user, so the outcome is turned to his side. He wins if he
    // chased and the chase won, or if he bowled and it failed; a tie is the same for both.
    const std::string expected = chaseResult == "tie"                          ? "tie"
                                 : (chaseResult == "win") == chase.userBatting ? "win"
                                                                               : "loss";
    if (text(r, "result") != expected)
        breach("the result is \"" + text(r, "result") + "\" where " + std::to_string(chase.total) + " against " +
               std::to_string(chase.target) + " gives \"" + expected + "\"");
    const Final& user = finals[0].userBatting ? finals[0] : finals[1];
    const Final& computer = finals[0].userBatting ? finals[1] : finals[0];
    if (r.contains("userTotal") && number(r, "userTotal") != user.total) breach("the user's total does not follow");
    if (r.contains("computerTotal") && number(r, "computerTotal") != computer.total)
        breach("the computer's total does not follow");
    match_.reset();
}

int checkLaws(std::istream& in, std::ostream& out) {
    LawChecker checker;
    std::string line;
    std::size_t reported = 0;
    // The counter remembers how many breaches are already written, so calling this after each line
    // puts out just the new ones, in the order found.
    auto report = [&] {
        for (; reported < checker.breaches().size(); ++reported) {
            Json j;
            j["type"] = "law";
            j["breach"] = checker.breaches()[reported];
            out << j.dump() << '\n';
        }
    };
    while (std::getline(in, line)) {
        checker.read(line);
        report();
    }
    // This comes before the summary because it can still raise the unfinished count.
    checker.finish();
    report();
    Json summary;
    summary["type"] = "laws";
    summary["matches"] = checker.matches();
    summary["balls"] = checker.balls();
    summary["unfinished"] = checker.unfinished();
    summary["breaches"] = checker.breaches().size();
    out << summary.dump() << '\n' << std::flush;
    // The return value counts breaches alone; unfinished matches appear in the summary but do not
    // add to it.
    return static_cast<int>(checker.breaches().size());
}

} // namespace playtest
