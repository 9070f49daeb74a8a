// The rarer ends of a ball, by touch: the keeper's catch, the stumping, the run-out at the
// bowler's end, and leg-before reviews upheld, overturned and left to run out. Seeded
// exhibitions are played through the match verb by a bot that pads up to balls at his
// stumps, bowls full at them, sets off for a run the moment a fielder has the ball and
// answers the review prompts in turn; every line keeps the Laws, and each ending is found
// on the game's own scorecard at the result.

#include "playtest/bot_verbs.h"
#include "playtest/framework_probe.h"
#include "playtest/laws.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

/// The exhibitions played in turn until every ending has been seen: each seed, and whether
/// the user lets the first review prompt of the match run out (every other prompt he takes).
struct Exhibition {
    std::uint64_t seed;
    bool leaveTheFirstPrompt;
};
constexpr Exhibition kExhibitions[] = {{412, true},  {402, false}, {403, true},  {405, true},  {418, true},
                                       {416, true},  {407, true},  {415, true},  {417, false}, {420, false},
                                       {422, false}, {424, true},  {425, false}, {426, true},  {427, false},
                                       {428, true},  {429, false}, {430, true},  {431, false}, {445, false}};

/// The endings looked for, in the words of the ball lines.
const std::set<std::string> kEndings = {"keeper's catch", "stumping",          "run-out at the bowler's end",
                                        "review upheld",  "review overturned", "review unanswered"};

/// One exhibition through the match verb; answers its lines.
std::vector<Json> playOneMatch(const Exhibition& exhibition) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions launch;
    launch.offline = true;
    launch.seed = exhibition.seed;
    playtest::Driver driver(launch);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    playtest::MatchOptions options;
    options.padUp = options.fish = options.attackStumps = options.runOnPickUp = true;
    options.reviewAnswers =
        exhibition.leaveTheFirstPrompt ? std::vector<std::string>{"leave", "take"} : std::vector<std::string>{"take"};
    std::ostringstream out;
    EXPECT_EQ(playtest::runMatches(driver, options, out), 0) << out.str();
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

/// The ending a ball line tells of, if it is one looked for.
std::string endingOf(const Json& ball) {
    if (ball.value("caughtBy", "") == "keeper") return "keeper's catch";
    if (ball.value("stumped", false)) return "stumping";
    if (ball.value("runOutEnd", "") == "bowler") return "run-out at the bowler's end";
    if (ball.contains("review")) return "review " + ball.value("review", "");
    return "";
}

/// The card's entry for a batsman of an innings, or null.
const Json* cardEntry(const Json& match, int innings, int deck) {
    for (const auto& card : match["scorecard"])
        if (card.value("innings", 0) == innings)
            for (const auto& batsman : card["batsmen"])
                if (batsman.value("deck", -1) == deck) return &batsman;
    return nullptr;
}

/// How the card has to have the ball's batsman out: "caught" by the keeper, "runout", "lbw",
/// or "" when the ball left him in.
void expectOnTheCard(const Json& ball, const Json& match, const std::string& ending) {
    SCOPED_TRACE(ending + ": " + ball.dump());
    const int innings = ball.value("innings", 0);
    const bool out = ball.value("wicket", "none") != "none";
    const bool calledOut = ball.value("call", "") == "out";
    std::string how;
    if (ending == "keeper's catch") how = "caught";
    if (ending == "stumping" || ending == "run-out at the bowler's end") how = "runout";
    if (ending == "review upheld" || ending == "review unanswered") how = calledOut ? "lbw" : "";
    if (ending == "review overturned") how = calledOut ? "" : "lbw";
    EXPECT_EQ(out, !how.empty());
    if (how.empty()) return;
    const Json* entry = cardEntry(match, innings, ball.value("out", -1));
    ASSERT_NE(entry, nullptr) << "the dismissed batsman is not on the card";
    EXPECT_TRUE(entry->value("out", false));
    EXPECT_EQ(entry->value("how", ""), how);
    if (ending == "keeper's catch") { EXPECT_EQ(entry->value("fielder", ""), ball.value("keeper", "?")); }
}

} // namespace

TEST(Dismissals, TheKeepersCatchTheStumpingTheRunOutAtTheBowlersEndAndEveryEndOfAReview) {
    std::set<std::string> seen;
    for (const Exhibition& exhibition : kExhibitions) {
        if (seen == kEndings) break;
        SCOPED_TRACE("seed " + std::to_string(exhibition.seed));
        const std::vector<Json> lines = playOneMatch(exhibition);
        playtest::LawChecker laws;
        for (const auto& line : lines) laws.read(line);
        laws.finish();
        EXPECT_EQ(laws.matches(), 1);
        for (const auto& breach : laws.breaches()) ADD_FAILURE() << breach;
        const Json* result = nullptr;
        for (const auto& line : lines)
            if (line.value("type", "") == "match") result = &line;
        ASSERT_NE(result, nullptr) << "no result";
        for (const auto& line : lines) {
            if (line.value("type", "") != "ball") continue;
            const std::string ending = endingOf(line);
            if (!kEndings.count(ending)) continue;
            seen.insert(ending);
            expectOnTheCard(line, *result, ending);
        }
    }
    for (const auto& ending : kEndings) EXPECT_TRUE(seen.count(ending)) << "no " << ending;
}
