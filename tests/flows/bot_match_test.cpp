// Whole exhibitions played by the bot, by touch alone, from launch to the result and back
// to the home screen: no stall, and the lines of the match verb keep the Laws ball by ball,
// with the game's own scorecard and result. And a short run of random touches among
// spells of the bot, without a crash or a stall.

#include "playtest/bot.h"
#include "playtest/bot_verbs.h"
#include "playtest/framework_probe.h"
#include "playtest/laws.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr int kOvers = 2;

/// Metres from the middle: each batsman waits for the next ball beyond his end's crease.
constexpr float kCreaseZ = 7.5f;

/// One exhibition through the match verb; answers its lines. Between balls, while the
/// game waits for the tap that brings the next one, the striker's figure stands at the
/// striker's end and the non-striker's at the bowler's, however many runs went before.
std::string playOneMatch(std::uint64_t seed, bool offline) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = offline;
    options.seed = seed;
    playtest::Driver driver(options);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    int waits = 0, misplaced = 0;
    driver.afterEachFrame([&] {
        const auto view = playtest::readMatch();
        if (!view || view->subState != "INGAME_TAPTOCONTINUE") return;
        ++waits;
        if (view->delivery.strikerAt.z > -kCreaseZ || view->delivery.nonStrikerAt.z < kCreaseZ) ++misplaced;
    });
    std::ostringstream out;
    EXPECT_EQ(playtest::runMatches(driver, {kOvers, 1, playtest::Skill::Average, "medium"}, out), 0) << out.str();
    driver.afterEachFrame({});
    EXPECT_GT(waits, 0);
    EXPECT_EQ(misplaced, 0) << "frames of " << waits << " between balls with a batsman at the wrong end";
    return out.str();
}

playtest::LawChecker checked(const std::string& lines) {
    playtest::LawChecker laws;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) laws.read(line);
    laws.finish();
    return laws;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

} // namespace

// Seed 2005 offline bowls a ball that strikes the pad and goes on to the stumps.
TEST(BotMatch, SeededExhibitionsArePlayedByTouchToTheirResultsAndKeepTheLaws) {
    for (auto [seed, offline] :
         {std::pair{1ull, true}, std::pair{5ull, true}, std::pair{2005ull, true}, std::pair{1001ull, false}}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + (offline ? " offline" : " online"));
        const std::string lines = playOneMatch(seed, offline);
        const auto laws = checked(lines);
        EXPECT_EQ(laws.matches(), 1) << lines;
        EXPECT_EQ(laws.unfinished(), 0);
        EXPECT_TRUE(laws.breaches().empty()) << joined(laws.breaches());
        EXPECT_NE(lines.find("\"scorecard\":[{"), std::string::npos) << "the game's scorecard was not read";
    }
}

// A short match that keeps the Laws, and the same match broken in one place at a time.
TEST(LawChecker, FindsEachBreachInAShortMatch) {
    auto line = [](int innings, const std::string& batting, const std::string& rest) {
        return R"({"type":"ball","match":1,"innings":)" + std::to_string(innings) + R"(,"batting":")" + batting +
               R"(","extra":"none","boundary":0,"wicket":"none","out":null,)" + rest + "}";
    };
    std::vector<std::string> good;
    // The user makes 7/1 off one over; the computer, given two, passes 7 off the first ball of its second.
    const char* first[] = {
        R"("striker":0,"nonStriker":1,"bowler":9,"runs":1,"total":1,"wickets":0,"balls":1)",
        R"("striker":1,"nonStriker":0,"bowler":9,"runs":4,"boundary":4,"total":5,"wickets":0,"balls":2)",
        R"("striker":1,"nonStriker":0,"bowler":9,"runs":0,"wicket":"bowled","out":1,"total":5,"wickets":1,"balls":3)",
        R"("striker":2,"nonStriker":0,"bowler":9,"extra":"wide","runs":1,"total":6,"wickets":1,"balls":3)",
        R"("striker":2,"nonStriker":0,"bowler":9,"runs":0,"total":6,"wickets":1,"balls":4)",
        R"("striker":2,"nonStriker":0,"bowler":9,"runs":1,"total":7,"wickets":1,"balls":5)",
        R"("striker":0,"nonStriker":2,"bowler":9,"runs":0,"total":7,"wickets":1,"balls":6)"};
    for (const char* b : first) good.push_back(line(1, "user", std::string(b) + R"(,"overs":1,"target":0)"));
    for (int b = 1; b <= 5; ++b)
        good.push_back(line(2, "computer",
                            R"("striker":0,"nonStriker":1,"bowler":3,"runs":0,"total":0,"wickets":0,"balls":)" +
                                std::to_string(b) + R"(,"overs":2,"target":7)"));
    good.push_back(line(2, "computer",
                        R"("striker":0,"nonStriker":1,"bowler":3,"runs":2,"total":2,"wickets":0,"balls":6,"overs":2,)"
                        R"("target":7)"));
    good.push_back(line(2, "computer",
                        R"("striker":1,"nonStriker":0,"bowler":4,"runs":6,"boundary":6,"total":8,"wickets":0,)"
                        R"("balls":7,"overs":2,"target":7)"));
    good.push_back(R"({"type":"match","match":1,"overs":2,"result":"loss","userTotal":7,"computerTotal":8})");
    EXPECT_TRUE(checked(joined(good)).breaches().empty()) << joined(checked(joined(good)).breaches());

    struct Case {
        const char* breach;
        std::size_t line;
        std::string from, to;
    };
    const Case cases[] = {
        {"the total", 1, R"("total":5)", R"("total":6)"},
        {"the legal balls", 3, R"("balls":3)", R"("balls":4)"},
        {"batted after he was out", 4, R"("striker":2)", R"("striker":1)"},
        {"left the crease", 4, R"("nonStriker":0)", R"("nonStriker":3)"},
        {"off a wide", 3, R"("runs":1,)", R"("runs":1,"wicket":"caught","out":2,)"},
        {"the non-striker was out", 2, R"("out":1)", R"("out":0)"},
        {"changed within an over", 5, R"("bowler":9)", R"("bowler":8)"},
        {"two overs running", 13, R"("bowler":4)", R"("bowler":3)"},
        {"after the innings was over", 13, R"("target":7})",
         R"("target":7}
{"type":"ball","match":1,"innings":2,"batting":"computer","striker":1,"nonStriker":0,"bowler":4,"extra":"none",)"
         R"("runs":0,"boundary":0,"wicket":"none","out":null,"total":8,"wickets":0,"balls":8,"overs":2,"target":7})"},
        {"the result", 14, R"("result":"loss")", R"("result":"win")"},
        {"the target", 7, R"("target":7)", R"("target":6)"},
        {"the review upheld of a call of out", 4, R"("runs":0,)", R"("runs":0,"review":"upheld","call":"out",)"},
        {"innings 2 ended", 13, R"("type":"ball")", R"("type":"unscored")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breach);
        auto broken = good;
        auto& l = broken[c.line];
        const auto at = l.find(c.from);
        ASSERT_NE(at, std::string::npos) << l;
        l.replace(at, c.from.size(), c.to);
        const auto laws = checked(joined(broken));
        EXPECT_FALSE(laws.breaches().empty());
        EXPECT_NE(joined(laws.breaches()).find(c.breach), std::string::npos) << joined(laws.breaches());
    }
}

TEST(Monkey, RandomTouchesAmongSpellsOfTheBotNeitherCrashNorStall) {
    // Seed 8021's touches take the bot into the batting nets, where it bats on ball after ball
    // with no score to count them by. Seed 8525's bot, held up at a free stadium, closes the
    // advert that would let it in, and must watch it to its end the next time it opens.
    struct Run {
        std::uint64_t seed;
        double minutes;
    };
    for (const Run run : {Run{5, 1}, Run{8021, 3}, Run{8525, 10}}) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        playtest::probeScreensAndPopups();
        playtest::LaunchOptions options;
        options.offline = true;
        options.seed = run.seed;
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        std::ostringstream out;
        EXPECT_EQ(playtest::runMonkey(driver, run.minutes, out), 0) << out.str();
        EXPECT_NE(out.str().find("{\"type\":\"monkey\""), std::string::npos) << out.str();
    }
}
