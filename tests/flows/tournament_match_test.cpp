// Tournament fixtures played by touch to their end: the first fixture back on the hub with
// its table, run rate, fixtures, statistics and play-offs, and a whole premier league played
// to its trophy, counted once, its news shown once and the cabinet's count and animation; a
// match left in the chase taken up on its own ground; damaged tournament, match and squad files
// met with an empty slot or a clean start; every type created and walked; and a paid type's gold
// claimed, paid once though the first claim fails.

#include "foundation/constants.h"
#include "match/cutscenes/cutscene_manager.h"
#include "modes/tournaments/screens/tournament_results.h"
#include "platform/animation/animator.h"
#include "playtest/bot.h"
#include "tournament_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace {

/// Game time a five-over fixture may take from the hub's play button back to the hub, in seconds.
constexpr double kFixturePatience = 2400;
/// Game time of a whole five-over league with its play-offs, about 600 s a fixture.
constexpr double kTournamentPatience = 20 * 600;

using TournamentMatch = flow::TournamentFlow;
// A whole season, and the other types' screens and finals: suites of their own, so that each runs
// beside the rest in a test of its own time.
using TournamentSeason = flow::TournamentFlow;
using TournamentTypes = flow::TournamentFlow;

/// The texts that follow `first` on the screen, as many as asked (fewer at the end).
std::vector<std::string> textsAfter(const playtest::Look& look, const std::string& first, std::size_t count) {
    const auto at = std::find(look.texts.begin(), look.texts.end(), first);
    if (at == look.texts.end()) return {};
    const auto end = at + 1 + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, look.texts.end() - at - 1));
    return {at + 1, end};
}

/// An innings as its last ball left it.
struct Innings {
    int runs = 0, wickets = 0, balls = 0;
    bool user = false;
};
Innings inningsOf(const std::vector<playtest::BallRecord>& balls, int innings) {
    Innings out;
    for (const auto& b : balls)
        if (b.innings == innings) out = {b.total, b.wickets, b.balls, b.userBatting};
    return out;
}

void damage(const std::filesystem::path& file, bool noise) {
    const auto size = std::filesystem::file_size(file);
    if (!noise) {
        std::filesystem::resize_file(file, size / 2);
        return;
    }
    std::mt19937 random(static_cast<unsigned>(size));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(random()));
}

} // namespace

TEST_F(TournamentMatch, AFixturePlayedByTouchComesBackAsTheLastMatch) {
    openPremierLeague();
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    // The user's Delhi Kites open the league at home against the Chennai Breakers, five overs a side.
    flow::tapWhenReady(*driver, "Play");
    playtest::Bot bot(*driver, playtest::Skill::Average, flow::kTournamentSeed);
    std::vector<playtest::BallRecord> balls;
    bot.onBall = [&](const playtest::BallRecord& b) { balls.push_back(b); };
    std::string winnerLine;
    ASSERT_TRUE(bot.play(kFixturePatience, [&] {
        const playtest::Look& l = bot.lastLook();
        if (l.screen == "EXHIBITION_RESULT")
            for (const auto& t : driver->look().texts)
                if (t.find(" won by ") != std::string::npos) winnerLine = t;
        return !balls.empty() && l.screen == "TOURNAMENT_MAIN";
    })) << bot.stallReport("stall");
    const Innings first = inningsOf(balls, 1), second = inningsOf(balls, 2);
    ASSERT_GT(first.balls, 0);
    ASSERT_GT(second.balls, 0);
    const Innings& user = first.user ? first : second;
    const Innings& theirs = first.user ? second : first;
    const bool won = user.runs > theirs.runs, tied = user.runs == theirs.runs;
    // The result screen names the tournament's sides, not an exhibition's.
    if (!tied) {
        EXPECT_EQ(winnerLine.rfind(won ? "Delhi Kites won by " : "Chennai Breakers won by ", 0), 0u) << winnerLine;
    }

    // The fixture holds the match as it was played; the computer's fixtures up to the user's next are decided.
    ASSERT_TRUE(data()._Curr_TornamentData_IPLTOURNAMENT);
    const auto& fixtures = *data()._Curr_TornamentData_IPLTOURNAMENT->_MatchDataList;
    const auto& played = fixtures[0];
    EXPECT_EQ(played._CurrPlayStatus, model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYED);
    EXPECT_EQ(played._FirstInningTeam, first.user ? played._CLUB_Team_1 : played._CLUB_Team_2);
    EXPECT_EQ(played._Inning1_Run, first.runs);
    EXPECT_EQ(played._Inning1_Wicket, first.wickets);
    EXPECT_EQ(played._Inning1_Ball, first.balls);
    EXPECT_EQ(played._Inning2_Run, second.runs);
    EXPECT_EQ(played._Inning2_Wicket, second.wickets);
    EXPECT_EQ(played._Inning2_Ball, second.balls);
    EXPECT_EQ(played._IsMatchTie, tied);
    if (!tied) { EXPECT_EQ(played._WinnerTeam, won ? played._CLUB_Team_1 : played._CLUB_Team_2); }
    const int next = data()._Curr_TornamentData_IPLTOURNAMENT->GetCurrentActiveMatchIndex();
    ASSERT_GT(next, 1);
    EXPECT_TRUE(fixtures[static_cast<std::size_t>(next)]._IsUserMatch);

    // The hub's last result is the latest fixture decided, and the next is the user's.
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "LAST MATCH"); }));
    const auto a = tournaments::asset();
    ASSERT_TRUE(a);
    const auto& latest = fixtures[static_cast<std::size_t>(next - 1)];
    EXPECT_TRUE(flow::shows(driver->look(), tournaments::resultText(*a, latest, false)));
    EXPECT_TRUE(flow::shows(driver->look(), "PLAY MATCH"));

    // The points table: a game played, two points for a win, one for a tie, and the net run rate
    // of the runs scored and given away over the overs faced and bowled.
    flow::tapWhenReady(*driver, "Standing");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STANDING"));
    driver->wait(1);
    const double rate = user.runs * 6.0 / user.balls - theirs.runs * 6.0 / theirs.balls;
    char nrr[32];
    std::snprintf(nrr, sizeof nrr, "%.2f", rate);
    const std::vector<std::string> row{
        "1", won ? "1" : "0", won || tied ? "0" : "1", tied ? "1" : "0", nrr, won ? "2" : tied ? "1" : "0"};
    EXPECT_EQ(textsAfter(driver->look(), "Delhi Kites", 6), row);
    // The play-offs wait for the league: four fixtures, no side named yet.
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_PLAYOFF"));
    driver->wait(1);
    const playtest::Look sheet = driver->look();
    for (const char* heading : {"QUALIFIER 1", "ELIMINATOR", "QUALIFIER 2", "FINAL"})
        EXPECT_TRUE(flow::shows(sheet, heading)) << heading;
    EXPECT_EQ(std::count(sheet.texts.begin(), sheet.texts.end(), "?"), 8);
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STANDING"));
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));

    // The fixture list: the user's match with its scores and result.
    flow::tapWhenReady(*driver, "Fixtures");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_FIXTURE"));
    driver->wait(1);
    auto score = [](const Innings& i) {
        return std::to_string(i.runs) + "/" + std::to_string(i.wickets) + "(" + std::to_string(i.balls / 6) + ")";
    };
    const std::vector<std::string> line{"Delhi Kites",      score(user),   "VS",
                                        "Chennai Breakers", score(theirs), tournaments::resultText(*a, played)};
    EXPECT_EQ(textsAfter(driver->look(), "Delhi", 6), line);
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));

    // The statistics now open: the five leading run scorers, best first.
    flow::tapWhenReady(*driver, "Stats");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STAT"));
    driver->wait(1);
    const playtest::Look stats = driver->look();
    EXPECT_FALSE(flow::popupOpen(stats, "TournamentSlotPopup"));
    std::vector<int> runs;
    for (const char* place : {"1", "2", "3", "4", "5"}) {
        const auto after = textsAfter(stats, place, 2);
        ASSERT_EQ(after.size(), 2u) << place;
        runs.push_back(std::stoi(after[1]));
    }
    EXPECT_TRUE(std::is_sorted(runs.rbegin(), runs.rend()));
    EXPECT_GT(runs.front(), 0);
}

TEST_F(TournamentSeason, APremierLeaguePlayedToItsEndCountsItsTrophyOnce) {
#if defined(__SANITIZE_ADDRESS__)
    // Fifteen whole matches and the play-offs outlast a test's time under the sanitisers; the fixture's
    // result, the final's reward and the trophy's claim run under them in the other tournament tests.
    GTEST_SKIP() << "a whole season by the bot outlasts a test's time under the address sanitiser";
#endif
    openPremierLeague();
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    std::vector<CutsceneType> scenes;
    const auto watching =
        CutsceneManager::OnCutscenePlayed().subscribe([&](const CutsceneHolder& h) { scenes.push_back(h._type); });
    // Every fixture of the user's, the league's fourteen and the play-offs, by touch.
    flow::tapWhenReady(*driver, "Play");
    playtest::Bot bot(*driver, playtest::Skill::Expert, flow::kTournamentSeed);
    ASSERT_TRUE(bot.play(kTournamentPatience, [&] { return flow::popupOpen(bot.lastLook(), "TournamentNewsPopup"); }))
        << bot.stallReport("stall");
    ASSERT_TRUE(data()._Curr_TornamentData_IPLTOURNAMENT);
    auto& league = *data()._Curr_TornamentData_IPLTOURNAMENT;
    ASSERT_TRUE(league.IsTournamentCompleted());
    ASSERT_TRUE(league.IsTrophyEarned()) << "the user's side missed the play-offs";
    const TournamnetTrophyType trophy = league.GetTrphoyWonByUser();
    // The trophy is lifted once, after the user's last match.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), CutsceneType::EVENT_TROPHY_CELEBRATION), 1);

    // The news names the user's side and its place; the trophy is counted once, and kept by the backend.
    const int position = UIScreenTournamentsMain::position;
    auto golds = [&] {
        for (const auto& t : *data().user->tournaments)
            if (t.tournamentid.value_or("") == "VAZ_Round_Robin")
                return std::array{t.goldtrophycount, t.silvertrophycount, t.bronzetrophycount};
        return std::array{-1, -1, -1};
    };
    const std::array<int, 3> counted = golds();
    EXPECT_EQ(counted[0] + counted[1] + counted[2], 1);
    EXPECT_EQ(counted[0], trophy == TournamnetTrophyType::GOLD ? 1 : 0);
    if (position == 1) {
        EXPECT_TRUE(flow::shows(driver->look(), "Delhi Kites lift the Moraquil Premier Round Robin trophy"));
    }

    // Its answer opens the cabinet, where the trophy won plays and the count shows.
    flow::tapWhenReady(*driver, "Ok");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_TROPHY"));
    driver->wait(1);
    EXPECT_TRUE(flow::shows(driver->look(), "X 1"));
    auto& cabinet = *static_cast<UIScreenTournamentTrophy*>(holder()->screen(UIScreenState::TOURNAMENT_TROPHY));
    const auto& animation = position == 1   ? cabinet.GoldtrophyAnim
                            : position == 2 ? cabinet.silverTrophyAnim
                                            : cabinet.bronzeTrophyAnim;
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->currentState().is(position == 1   ? "goldTrophyAnim"
                                             : position == 2 ? "silverAnim"
                                                             : "bronzeAnim"));

    // The play-off sheet is filled: every side named, no slot waiting.
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_SELECT"));
    tapTab("Round Robin");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
    EXPECT_TRUE(flow::shows(driver->look(), "TOURNAMMENT COMPLETED"));
    flow::tapWhenReady(*driver, "Open");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    driver->wait(3);
    EXPECT_TRUE(flow::shows(driver->look(), "TOURNAMENT ENDED"));
    EXPECT_FALSE(flow::popupOpen(driver->look(), "TournamentNewsPopup")) << "the news is shown once";
    flow::tapWhenReady(*driver, "Standing");
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_PLAYOFF"));
    driver->wait(1);
    const playtest::Look sheet = driver->look();
    EXPECT_EQ(std::count(sheet.texts.begin(), sheet.texts.end(), "?"), 0);
    EXPECT_EQ(std::count(sheet.texts.begin(), sheet.texts.end(), "VS"), 4);

    restart();
    EXPECT_EQ(golds(), counted) << "the backend kept the one trophy";
}

TEST_F(TournamentMatch, AMatchLeftInTheChaseContinuesOnItsGroundAndDamagedFilesStartClean) {
    flow::tapWhenReady(*driver, "Tournaments");
    tapTab("Moraquil Premier League");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    flow::tapWhenReady(*driver, "Play");
    // The fixture's own ground; the game is left three balls into the chase.
    std::vector<playtest::BallRecord> balls;
    {
        playtest::Bot bot(*driver, playtest::Skill::Average, flow::kTournamentSeed);
        bot.onBall = [&](const playtest::BallRecord& b) { balls.push_back(b); };
        ASSERT_TRUE(bot.play(kFixturePatience, [&] {
            return std::count_if(balls.begin(), balls.end(), [](const auto& b) { return b.innings == 2; }) >= 3;
        })) << bot.stallReport("stall");
    }
    const SceneName ground = Constants::stadiumName;
    ASSERT_TRUE(data()._Curr_TornamentData_IPLTOURNAMENT);
    EXPECT_EQ(ground, data()._Curr_TornamentData_IPLTOURNAMENT->fixtures().front()._Stadium);
    const Innings first = inningsOf(balls, 1);
    driver->quit();
    const std::filesystem::path left = scratch.path / "left";
    std::filesystem::copy(options.data, left, std::filesystem::copy_options::recursive);
    const std::string played = options.data;

    auto openTheType = [&] {
        flow::tapWhenReady(*driver, "Tournaments");
        tapTab("Moraquil Premier League");
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
        driver->wait(1);
    };
    auto launchOn = [&](const std::string& folder, const char* file, bool noise) {
        const std::filesystem::path copy = scratch.path / "case";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(left, copy, std::filesystem::copy_options::recursive);
        if (file) damage(copy / file, noise);
        options.data = folder.empty() ? copy.string() : folder;
        restart();
        openTheType();
    };

    // A match file that does not read: the fixture is offered as unplayed, and starts so.
    launchOn("", "TOURNAMENT_MATCH_FILE_PATHVAZ_20200.sav", false);
    EXPECT_TRUE(flow::shows(driver->look(), "NEXT MATCH"));
    flow::tapWhenReady(*driver, "Open");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    EXPECT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "PLAY MATCH"); }));
    EXPECT_FALSE(flow::shows(driver->look(), "CONTINUE MATCH"));
    // A tournament file that does not read leaves its slot empty, and a new one can be made.
    launchOn("", "TOURNAMENT_FILE_PATHVAZ_20200.sav", true);
    const playtest::Look slots = driver->look();
    EXPECT_EQ(std::count(slots.texts.begin(), slots.texts.end(), "Empty save slot"), 3);
    flow::tapWhenReady(*driver, "Create");
    EXPECT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    // A squad file that does not read gives the side's first eleven.
    launchOn("", "TOURNAMENT_SQUAD_PATHVAZ_2020.sav", true);
    flow::tapWhenReady(*driver, "Open");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    ASSERT_EQ(hub().mPlaying11Cards.size(), 11u);
    const auto sheet = tournaments::sheetCards(data(), data()._Curr_TornamentData_IPLTOURNAMENT->_User_CLUB, 11);
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(hub().mPlaying11Cards[k]->id, sheet[k]->id) << k;

    // The match as it was left: the slot and the hub offer to continue it, with its first innings.
    launchOn(played, nullptr, false);
    const std::string overs = std::to_string(first.balls / 6) + "." + std::to_string(first.balls % 6);
    const std::string score = std::to_string(first.runs) + "/" + std::to_string(first.wickets) + "(" + overs + ")";
    const playtest::Look offer = driver->look();
    EXPECT_TRUE(flow::shows(offer, "CONTINUE MATCH"));
    EXPECT_TRUE(std::any_of(offer.texts.begin(), offer.texts.end(),
                            [&](const std::string& t) {
                                return t.size() > score.size() &&
                                       t.compare(t.size() - score.size(), score.size(), score) == 0;
                            }))
        << "the slot does not show the first innings " << score;
    flow::tapWhenReady(*driver, "Open");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    EXPECT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "CONTINUE MATCH"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Simulate")) << "a match under way is not simulated";
    // Taken up on its own ground and played to its end from where it was left.
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    EXPECT_EQ(Constants::stadiumName, ground);
    std::vector<playtest::BallRecord> resumed;
    playtest::Bot bot(*driver, playtest::Skill::Average, flow::kTournamentSeed + 1);
    bot.onBall = [&](const playtest::BallRecord& b) { resumed.push_back(b); };
    ASSERT_TRUE(bot.play(kFixturePatience, [&] {
        return !resumed.empty() && bot.lastLook().screen == "TOURNAMENT_MAIN";
    })) << bot.stallReport("stall");
    EXPECT_TRUE(std::all_of(resumed.begin(), resumed.end(), [](const auto& b) { return b.innings == 2; }));
    const auto& fixture = data()._Curr_TornamentData_IPLTOURNAMENT->fixtures().front();
    EXPECT_EQ(fixture._CurrPlayStatus, model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYED);
    EXPECT_EQ(fixture._Inning1_Run, first.runs);
    EXPECT_EQ(fixture._Inning1_Ball, first.balls);
}

TEST_F(TournamentTypes, EveryTypeIsCreatedAndItsScreensWalked) {
    // A fixture of the round robin won or lost brings the team rating that the world championship asks.
    openPremierLeague();
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    flow::tapWhenReady(*driver, "Play");
    {
        playtest::Bot bot(*driver, playtest::Skill::Expert, flow::kTournamentSeed);
        int balls = 0;
        bot.onBall = [&](const playtest::BallRecord&) { ++balls; };
        ASSERT_TRUE(bot.play(kFixturePatience, [&] { return balls > 0 && bot.lastLook().screen == "TOURNAMENT_MAIN"; }))
            << bot.stallReport("stall");
    }
    auto walk = [&](const std::string& type) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
        flow::tapWhenReady(*driver, "Create");
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
        EXPECT_EQ(std::string(mq::enumName(data()._CurrTournamentType)), type);
        EXPECT_EQ(hub().mPlaying11Cards.size(), 11u);
        for (const auto& [button, screen] :
             {std::pair{"Standing", "TOURNAMENT_STANDING"}, std::pair{"Fixtures", "TOURNAMENT_FIXTURE"}}) {
            flow::tapWhenReady(*driver, button);
            ASSERT_TRUE(flow::onScreen(*driver, screen));
            flow::tapWhenReady(*driver, "Continue");
            ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_PLAYOFF"));
            flow::tapWhenReady(*driver, "Back");
            ASSERT_TRUE(flow::onScreen(*driver, screen));
            flow::tapWhenReady(*driver, "Back");
            ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
        }
        // The statistics open once a fixture is decided, else say so.
        flow::tapWhenReady(*driver, "Stats");
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
            return l.screen == "TOURNAMENT_STAT" || flow::popupOpen(l, "TournamentSlotPopup");
        }));
        if (flow::popupOpen(driver->look(), "TournamentSlotPopup"))
            flow::tapWhenReady(*driver, "Ok");
        else
            flow::tapWhenReady(*driver, "Back");
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
        flow::tapWhenReady(*driver, "Edit");
        ASSERT_TRUE(flow::waitForTarget(*driver, "Slot"));
        flow::tapWhenReady(*driver, "Back");
        ASSERT_TRUE(flow::waitForTarget(*driver, "Edit"));
        flow::tapWhenReady(*driver, "Back");
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
        flow::tapWhenReady(*driver, "Back");
        ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_SELECT"));
    };
    flow::tapWhenReady(*driver, "Back");
    walk("VAZ_Round_Robin");

    // The world championship for its price, after its one-time quote.
    tapTab("World Championship");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupWorldCup"); }));
    flow::tapWhenReady(*driver, "Ok");
    walk("WC_2019");
    // The premier league's pack comes with the account.
    tapTab("Moraquil Premier League");
    walk("VAZ_2020");
    // The cup and the northern league once their packs are taken.
    for (const auto& [tab, type] :
         {std::pair{"Continental Cup", "ASIA_CUP_2020"}, std::pair{"Northern League", "PSL_2020"}}) {
        tapTab(tab);
        flow::tapWhenReady(*driver, "Take");
        flow::tapWhenReady(*driver, "SheetBuy");
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupReward"); }));
        flow::tapWhenReady(*driver, "Collect");
        walk(type);
    }
}

TEST_F(TournamentTypes, ANorthernLeagueWonPaysItsRewardOnceThoughTheFirstClaimFails) {
#if defined(__SANITIZE_ADDRESS__)
    // A paid league played to its final is as long as a season under the sanitisers.
    GTEST_SKIP() << "a league to its final by the bot outlasts a test's time under the address sanitiser";
#endif
    flow::tapWhenReady(*driver, "Tournaments");
    tapTab("Northern League");
    flow::tapWhenReady(*driver, "Take");
    flow::tapWhenReady(*driver, "SheetBuy");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupReward"); }));
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    flow::tapWhenReady(*driver, "Play");
    // Every fixture of the user's to the final, won: its trophy's reward is offered after the cut-scene.
    playtest::Bot bot(*driver, playtest::Skill::Expert, flow::kTournamentSeed);
    ASSERT_TRUE(bot.play(kTournamentPatience, [&] {
        const playtest::Look& l = bot.lastLook();
        return flow::popupOpen(l, "PopupAsiaCupRewardClaim2020") || flow::popupOpen(l, "TournamentNewsPopup");
    })) << bot.stallReport("stall");
    ASSERT_TRUE(flow::popupOpen(driver->look(), "PopupAsiaCupRewardClaim2020")) << "the final was not won";
    const auto a = tournaments::asset();
    ASSERT_TRUE(a && a->GetTournamnetNameContainer(TournamentType::PSL_2020));
    const int reward = a->GetTournamnetNameContainer(TournamentType::PSL_2020)->_CoinAmount;
    ASSERT_GT(reward, 0);
    auto jerseys = [&] {
        const auto& owned = data().user->boughtjerseypattern;
        return owned ? std::count_if(owned->begin(), owned->end(),
                                     [](const auto& p) { return p.type == 1 && p.value == 16; })
                     : 0;
    };
    const int coins = data().user->coins;
    EXPECT_EQ(jerseys(), 0);

    // The first claim finds the backend gone; the retry is paid, and only once.
    backend.stop();
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(data().user->coins, coins);
    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "TournamentSlotPopup") &&
               flow::shows(l, "Congratulations Northern League Reward Added");
    }));
    EXPECT_EQ(data().user->coins, coins + reward);
    EXPECT_EQ(jerseys(), 1);
    // The final's own result is then posted and paid beside it.
    flow::tapWhenReady(*driver, "Ok");
    ASSERT_TRUE(flow::onScreen(*driver, "EXHIBITION_RESULT"));
    ASSERT_TRUE(flow::waitForTarget(*driver, "Continue"));
    driver->wait(3);
    const int settled = data().user->coins;
    EXPECT_GE(settled, coins + reward);

    restart();
    EXPECT_EQ(data().user->coins, settled) << "the backend paid the reward once";
    EXPECT_EQ(jerseys(), 1);
}
