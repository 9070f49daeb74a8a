// The records keep their exact keys and member order, leave absent members out, and
// read back to the same text.
#include "foundation/application_config.h"
#include "foundation/json_object.h"
#include "foundation/json_parser.h"
#include "foundation/user.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/league_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/account_models.h"
#include "online/model/matchmaking_models.h"
#include "online/model/progression_models.h"
#include "online/model/result_models.h"

#include <gtest/gtest.h>

#include <functional>

using parser::JsonParser;

namespace {

/// Reads the text into a record and writes it back compactly.
template <class T>
std::string roundTrip(const std::string& text) {
    // Comparing text with text checks spelling, member order, number form and left-out members at
    // once. EXPECT is used because gtest's ASSERT macros need a function that returns void. A
    // failed parse gives an empty text, so the caller's comparison fails as well and the remaining
    // samples still run.
    auto model = JsonParser::parseJsonToModel<T>(text);
    EXPECT_TRUE(model) << text;
    return model ? mq::toJsonText(*model) : "";
}

} // namespace

TEST(Records, SamplesRoundTripWithTheirExactKeys) {
    // The function member hides the record type, so one table can hold samples of unrelated
    // records, each with its own instance of roundTrip.
    struct Sample {
        const char* what;
        std::function<std::string(const std::string&)> trip;
        std::string text;
    };
    // Each text must be exactly what the compact writer gives: no spaces, members in the record's
    // order, and numbers in the form of their type, such as 0.0 for squadpoints but 0 for coins.
    // Adjacent raw strings join into one text. The user record appears both alone and inside the
    // claim reply, so a new member that is always written has to be added in both places.
    const std::vector<Sample> samples = {
        {"a user with a deck and an owned item", roundTrip<model::User>,
         R"({"id":"u1","experience":0,"coins":2000,"superbat":10,"level":1,"username":"Ravi",)"
         R"("deck":[{"level":2,"tier":1,"cid":"c7"}],"wins":0,"loses":0,"fours":0,"sixes":0,"inventorycount":0,)"
         R"("energy":0,"energytimestamp":0,"leaguematchplayed":0,"leaguematchwon":0,"leaguematchlost":0,"runs":0,)"
         R"("wicketstaken":0,"squadpoints":24.5,"wincounter":0,"losecounter":0,"jersey_pattern":0,)"
         R"("jersey_pattern_type":0,"ball_pattern":0,"ball_pattern_type":0,"bat_pattern":0,"bat_pattern_type":0,)"
         R"("logo":0,"logo_type":0,"flag":0,"flag_type":0,"slogan":0,"slogan_type":0,"cash":25,)"
         R"("tournamentiap":["VAZ_2020"],"boughtbatpattern":[{"type":1,"value":5}],"iscardvaluesupgraded":true,)"
         R"("isdeckupgraded":false,"isftuecompleted":false,"isftuerewardgiven":false})"},
        {"a card", roundTrip<model::Card>,
         R"({"batting":455,"bowling":120,"deltalevelbatting":20,"deltalevelbowling":5,"name":"Arjun Rao",)"
         R"("cardhand":1,"cardtype":0,"cost":8000,"sellcost":2000,"deltalevelcost":0,"deltalevelsellcost":0,)"
         R"("id":"IND01","bowlertype":2,"tier":1,"level":1,"nationality":3,"battingupgradepercent":4,)"
         R"("bowlingupgradepercent":3,"maxupgradelevel":8,"upgradecost":1500,"upgradecostincreasepercent":20,)"
         R"("sellcostincreasepercent":5,"bathand":1,"bowlhand":0,"jerseynumber":18,"power":60,"shottime":55,)"
         R"("ground":58,"loft":61,"unorthodox":30,"shotaccuracy":57,"bowltechnique":20,"bowlpace":22,)"
         R"("bowlspinswing":18,"headtype":2,"beardtype":5})"},
        {"the score-mode switches keep their own spelling", roundTrip<model::ApplicationConfig>,
         R"({"appConfig":{"minAndstableVersion":3,"maintenancemode":false,"currenttime":1767000000,)"
         R"("maintenancetime":0,"news":["Welcome"]},"adServer":{"AdServerToggle":{"MainAdSwitch":true,)"
         R"("ShopOnBack":false,"ScenariosOnBack":false,"TournamentsOnBack":false,"GeneralLeaderboard":false,)"
         R"("LeagueLeaderboard":false,"ScoreLeaderbaord":true,"ScoreAds":{"Main":true,"ModeSelected":false,)"
         R"("CountrySelection":false,"BatsmanSelection":false,"StadiumSelection":false,"PlayingEleven":false,)"
         R"("WicketFall":true,"Four":false,"Six":false,"OverChange":false,"PauseButton":false,)"
         R"("PauseScorecard":false,"PauseSettings":false,"PauseMainMenu":false,"SecondInningsComplete":false,)"
         R"("ResultScene":false},"LowCoins":false,"DailyLogin":true},"isPurchased":false}})"},
        {"an opponent with an underscored id", roundTrip<model::MatchMakingOpponentResponse>,
         R"({"opponent":{"_id":"o9","level":3,"experience":-1,"coins":0,"deleted":false,"banned":false,)"
         R"("wins":4,"loses":2,"jersey_pattern":0,"jersey_pattern_type":0,"ball_pattern":0,)"
         R"("ball_pattern_type":0,"bat_pattern":0,"bat_pattern_type":0,"logo":2,"logo_type":1,"slogan":0,)"
         R"("slogan_type":0,"flag":0,"flag_type":0,"deck":[{"level":1,"tier":0,"cid":"c1"}],"squadpoints":0.0,)"
         R"("opponentDeck":[]},"challenge":{"_id":"ch","balls":30,"runs":41,"wickets":3,"numoffour":0,)"
         R"("numofsix":1,"difficulty":2,"length":1}})"},
        {"a lost league match keeps its false flag", roundTrip<model::LeagueResult>,
         R"({"userid":"u1","winstatus":false})"},
        {"a claim reply nests the user and the special reward", roundTrip<model::SpecialRewardClaimResponse>,
         R"({"user":{"id":"u2","experience":0,"coins":0,"superbat":0,"level":0,"wins":0,"loses":0,"fours":0,)"
         R"("sixes":0,"inventorycount":0,"energy":0,"energytimestamp":0,"leaguematchplayed":0,)"
         R"("leaguematchwon":0,"leaguematchlost":0,"runs":0,"wicketstaken":0,"squadpoints":0.0,"wincounter":0,)"
         R"("losecounter":0,"jersey_pattern":0,"jersey_pattern_type":0,"ball_pattern":0,"ball_pattern_type":0,)"
         R"("bat_pattern":0,"bat_pattern_type":0,"logo":0,"logo_type":0,"flag":0,"flag_type":0,"slogan":0,)"
         R"("slogan_type":0,"cash":0,"iscardvaluesupgraded":false,"isdeckupgraded":false,)"
         R"("isftuecompleted":false,"isftuerewardgiven":false},"cardjsonobject":["c3"],)"
         R"("specialreward":{"days":3,"isspecialrewardclaimed":false,"starttime":10,"endtime":259210,)"
         R"("specialrewards":[{"isclaimed":false,"adcount":2,"tier":[0,2],"count":[3,1]}],"adscount":1,)"
         R"("totalads":0}})"},
        {"a stage list nests its challenge slots", roundTrip<model::PostUserProgressionStage>,
         R"({"eventid":"e1","userid":"u1","stages":[{"starstounlock":3,"challenges":[{"index":0,)"
         R"("challengeid":"c","star":1,"isprimaryobjectivecleared":true,"issecondaryonecleared":false,)"
         R"("issecondarytwocleared":false}],"stagerewards":{"index":0,"coins":500,"cash":0,)"
         R"("cards":[{"id":"c4","tier":2}],"isrewardclaimed":false}}]})"},
    };
    for (const auto& sample : samples) EXPECT_EQ(sample.trip(sample.text), sample.text) << sample.what;
}

TEST(Records, AbsentIsNotEmptyAndKeysMatchExactlyFirst) {
    model::User fresh;
    // convertModelToJson writes indented text, unlike the compact writer used for the samples.
    // Searching for the key with its quotes keeps a value or a longer key from matching by chance.
    const std::string text = JsonParser::convertModelToJson(fresh);
    EXPECT_EQ(text.find("\"id\""), std::string::npos) << "a new user has no id key";
    EXPECT_EQ(text.find("\"deck\""), std::string::npos);
    EXPECT_EQ(text.find("userDeck"), std::string::npos) << "the card lists never go to JSON";
    // The line break and two spaces place coins at the top level, and the comma shows that another
    // member follows it.
    EXPECT_NE(text.find("\n  \"coins\": 0,"), std::string::npos) << "numbers are always written, indented";

    // Three rules in one text: COINS reaches coins because case is ignored when no exact key is
    // there, the unknown member extra is skipped, and an empty array makes a deck that is present
    // but has no cards. A fresh user has no deck at all.
    auto read = JsonParser::parseJsonToModel<model::User>(R"({"COINS":5,"extra":1,"deck":[]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coins, 5);
    ASSERT_TRUE(read->deck);
    EXPECT_TRUE(read->deck->empty()) << "an empty list stays a list";
    // Text cut off in the middle of a member gives no record, not one that is half filled.
    EXPECT_FALSE(JsonParser::parseJsonToModel<model::User>(R"({"coins":)"));

    // Ignoring case is as far as the matching goes. WicketsFall has one letter more than
    // WicketFall, so it counts as unknown: the parse succeeds and the flag keeps its default.
    auto ads = JsonParser::parseJsonToModel<model::ApplicationConfig::ScoreAds>(R"({"WicketsFall":true})");
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->WicketFall) << "another member's spelling is not this member";

    // The list is taken from under the "user" key, and an empty one is still a result, distinct
    // from a failed read.
    auto users = JsonParser::getJsonToUser(R"({"user":[]})");
    ASSERT_TRUE(users);
    EXPECT_TRUE(users->empty());
    // An empty object still makes an element, with its flag at the default, so positions in the
    // list are kept. Writing the list back spells that default out as false.
    auto list = JsonParser::parseJsonToList<model::OpponentRecentData>(R"([{"winstatus":true},{}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_TRUE((*list)[0].winstatus);
    EXPECT_EQ(JsonParser::convertListToJson(*list), R"([{"winstatus":true},{"winstatus":false}])");
    // A single object is not taken as a list of one; the outermost value has to be an array.
    EXPECT_FALSE(JsonParser::parseJsonToList<model::OpponentRecentData>(R"({"winstatus":true})"));

    // Here the text is already parsed and only one member is turned into a record. The same
    // matching rules hold, so Coins fills coins.
    const auto reply = mq::Json::parse(R"({"user":{"Coins":7,"deck":[]},"list":[1]})");
    auto member = JsonParser::parseObjectToModel<model::User>(reply["user"]);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->coins, 7);
    EXPECT_FALSE(JsonParser::parseObjectToModel<model::User>(reply["list"])) << "an array is no record";
}

TEST(Records, RewardBracketOfTheUsersRank) {
    model::LeagueRewardDetails reply;
    // The first two numbers of a bracket are its lowest and highest rank. The brackets are out of
    // rank order on purpose of the check: user a is first and fits neither 5 to 9 nor 2 to 4, yet
    // gets index 0. User c is third, inside 2 to 4, and gets index 1. An id that is not on the
    // board gives -1.
    reply.leagueReward = {{5, 9, {}, 100, 0}, {2, 4, {}, 50, 0}};
    reply.leagueWeeklyLeaderboard = {{Text("a")}, {Text("b")}, {Text("c")}};
    EXPECT_EQ(model::rewardBlockOf(reply.leagueWeeklyLeaderboard, reply.leagueReward, "a"), 0)
        << "first place takes bracket 0 even above its range";
    EXPECT_EQ(model::rewardBlockOf(reply.leagueWeeklyLeaderboard, reply.leagueReward, "c"), 1);
    EXPECT_EQ(model::rewardBlockOf(reply.leagueWeeklyLeaderboard, reply.leagueReward, "z"), -1);
}

TEST(Records, CupEventLineupsKeepTheirIdsUpToTheLastBar) {
    // Every id is closed by a bar, the last one too, and the reader relies on that: it takes an id
    // only when it meets the bar behind it. In "a|b" the b is never closed, so it is lost.
    EXPECT_EQ(model::lineupText({"a", "b", "c"}), "a|b|c|");
    EXPECT_EQ(model::lineupIds("a|b|c|"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(model::lineupIds("a|b"), std::vector<std::string>{"a"}) << "text after the last bar is dropped";
    EXPECT_TRUE(model::lineupIds("").empty());
}

TEST(Records, RateStarsAndWindowsOfTheResultRecords) {
    // Fifteen balls are two and a half overs of six, and 20 runs over 2.5 give 8. No balls at all
    // gives 0, which keeps the division from running on zero.
    EXPECT_FLOAT_EQ(model::runRate(20, 15), 8.0f);
    EXPECT_EQ(model::runRate(20, 0), 0);

    model::UserProgressionChallenge slot;
    // The primary is already cleared when the result arrives, and the result clears it again along
    // with the second secondary. Only the secondary is new, so the call returns 1, while star
    // covers both objectives and becomes 2.
    slot.isprimaryobjectivecleared = true;
    EXPECT_EQ(model::applyChallengeResult(slot, true, false, true), 1) << "a primary cleared before adds no star";
    EXPECT_EQ(slot.star, 2);
    // The first two arguments add up: (10 + 2) * 100 / 30 is 40. One star of three is 33.3 and
    // goes up to 34. Exact results such as 18 * 100 / 30 = 60 must not be pushed up by a float
    // error, and a total of 0 must not be divided by.
    EXPECT_EQ(model::progressionPercentage(10, 2, 30), 40);
    EXPECT_EQ(model::progressionPercentage(1, 0, 3), 34) << "rounded up";
    EXPECT_EQ(model::progressionPercentage(18, 0, 30), 60) << "whole numbers, where a float quotient gives 61";
    EXPECT_EQ(model::progressionPercentage(7, 0, 25), 28) << "and 29 here";
    EXPECT_EQ(model::progressionPercentage(0, 0, 0), 0) << "an event without stars";

    // The end is the start plus whole days of 86400 seconds: 1000 + 3 * 86400 = 260200. This
    // record holds both times as text, while the response below takes them as numbers.
    auto window = model::specialRewardWindow(Text("u"), 1000, 3);
    EXPECT_EQ(*window.starttime, "1000");
    EXPECT_EQ(*window.endtime, "260200");
    model::SpecialRewardResponse reward;
    reward.starttime = 1000;
    reward.endtime = 2000;
    // The comparison is strict, so a reward that starts at 1000 is not yet live at 1000.
    EXPECT_FALSE(model::isSpecialRewardLive(reward, 1000)) << "the window's ends are outside it";
    EXPECT_TRUE(model::isSpecialRewardLive(reward, 1500));

    // The name is the part before the first underscore and the year the part after it. Text
    // without an underscore gives NA as its name, and with two underscores only the middle part is
    // taken, so the c of a_b_c is dropped.
    EXPECT_EQ(model::eventNameAndYear("Monsoon Cup_2026"),
              (std::pair<std::string, std::string>{"Monsoon Cup", "2026"}));
    EXPECT_EQ(model::eventNameAndYear("Plain").first, "NA");
    EXPECT_EQ(model::eventNameAndYear("a_b_c").second, "b");
    model::ProgressionEvent paid;
    // An event that sets both prices is paid in coins, so the cash part comes back as 0 even
    // though 5 was set.
    paid.coinsrequired = 500;
    paid.cashrequired = 5;
    EXPECT_EQ(model::registrationPrice(paid).cash, 0) << "coins only when both are set";
}
