// Gallery pages of the weekly competitions, over the configuration that the backend sends
// (its league, its score chase and their reward blocks): the league's entry panel, its ladder
// of a player five wins in, its end after every match, and the weekly boards of the league and
// of the score chase with a dozen players and the player among them, and the claim of the
// reward that last week's league left him.

#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/user.h"
#include "modes/online/model/league_models.h"
#include "modes/online/screens/league_screen.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "modes/online/screens/weekly_leaderboard.h"
#include "online/model/leaderboard_models.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "server/competitions.h"
#include "server/database.h"
#include "server/routes.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;
constexpr const char* kLeagueId = "league-2026-52";
constexpr const char* kMyId = "gallery-player";

/// The competitions' clocks count down the week of the page's configuration, as the menus set
/// them up from the backend's, and go back to a fresh game's after the page.
void competitionClocks(const model::ApplicationConfig* config) {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (!clock) return;
    for (const char* name : {TimeSynchronizer::TIMER_LEAGUE, TimeSynchronizer::TIMER_SCORE})
        if (Timer* timer = clock->GetTimer(name)) {
            timer->InitTimer();
            timer->SetTimerStateTimerToIdle();
            if (config && config->leagueDuration)
                competition_timer::SetUp(*timer, config->leagueDuration->starttime, config->leagueDuration->endtime);
        }
}

/// The reward blocks as the backend makes them from the catalogue.
std::vector<model::ApplicationConfig::Blockreward> rewardBlocks(const model::Container& c) {
    const auto file = std::filesystem::temp_directory_path() / ("mq_gallery_blocks_" + std::to_string(::getpid()));
    std::vector<model::ApplicationConfig::Blockreward> blocks;
    {
        server::Database db(file);
        server::Context ctx{db, c.rootCard};
        blocks = server::competitionBlocks(ctx);
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return blocks;
}

/// A holder with the week's configuration and a player of the league `won` matches in, of
/// `played`; with `registered` false he has not entered it.
GalleryHolder competitionHolder(GalleryShot& shot, bool registered, int played, int won) {
    GalleryHolder g = galleryHolder(shot, true);
    auto config = std::make_shared<model::ApplicationConfig>();
    const auto blocks = rewardBlocks(g.container);
    auto& league = config->leagueDetail.emplace();
    league.leagueid = kLeagueId;
    league.leaguename = "Weekly League";
    league.blockrewards = blocks;
    league.totalmatches = 20;
    auto& score = config->scoreDetail.emplace();
    score.scoreid = "score-2026-52";
    score.scorename = "Weekly Score Chase";
    score.blockrewards = blocks;
    score.totalmatches = 20;
    // The week began two days ago and ends in four days and fourteen hours.
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const int now = clock ? static_cast<int>(clock->RealTimeStamp()) : 0;
    const int start = now - 2 * 86400, end = now + 4 * 86400 + 14 * 3600;
    config->leagueDuration =
        model::ApplicationConfig::LeagueDuration{kLeagueId, "Weekly League", kLeagueId, start, end, kLeagueId};
    config->scoreDuration = model::ApplicationConfig::ScoreDuration{
        "score-2026-52", "Weekly Score Chase", "score-2026-52", start, end, "score-2026-52"};
    g.container.appConfig = config;

    auto user = std::make_shared<model::User>();
    user->id = kMyId;
    user->username = "Rohan Dalvi";
    user->coins = 18250;
    user->cash = 45;
    user->experience = 1320;
    user->squadpoints = 612.5f;
    if (registered) user->leagueid = kLeagueId;
    user->leaguematchplayed = played;
    user->leaguematchwon = won;
    user->leaguematchlost = played - won;
    g.container.setUser(user);
    return g;
}

GalleryPage leaguePage(std::string name, bool registered, int played, int won) {
    return {"screens", std::move(name), [registered, played, won](GalleryShot& shot) {
                GalleryHolder g = competitionHolder(shot, registered, played, won);
                galleryMenuBar(g);
                competitionClocks(g.container.appConfig.get());
                Constants::CURR_GAME_MODE = GameMode::LEAGUE;
                // Straight to the ladder: the board that a first visit of the week shows has its own page.
                UIScreenLeague::Open_League_LeaderBoard = false;
                galleryOpenScreen<UIScreenLeague>(g, shot, "modes/online/league_screen");
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
                competitionClocks(nullptr);
            }};
}

/// Twelve players of the week, best first; the player's own row is the fifth.
const std::vector<std::pair<const char*, int>>& weekRows() {
    static const std::vector<std::pair<const char*, int>> rows = {
        {"Aarav Kulkarni", 58}, {"Ishaan Menon", 54}, {"Kabir Sethi", 51},  {"Vihaan Rao", 47},
        {"Rohan Dalvi", 44},    {"Arjun Pillai", 41}, {"Neel Bhatt", 38},   {"Dev Malhotra", 33},
        {"Reyansh Iyer", 29},   {"Omkar Shinde", 24}, {"Tanmay Joshi", 19}, {"Yash Deshmukh", 12},
    };
    return rows;
}

GalleryPage weeklyPage(std::string name, bool league) {
    return {"screens", std::move(name), [league](GalleryShot& shot) {
                GalleryHolder g = competitionHolder(shot, true, 9, 5);
                galleryMenuBar(g);
                Constants::CURR_GAME_MODE = league ? GameMode::LEAGUE : GameMode::Score;
                int k = 0;
                for (const auto& [who, points] : weekRows()) {
                    const std::string id = k == 4 ? kMyId : "player-" + std::to_string(k);
                    const int rating = 1500 - 37 * k;
                    const float squad = 690.f - 9.5f * static_cast<float>(k);
                    if (league) {
                        auto row = std::make_shared<model::LeagueWeeklyLeaderboardDataResponse>();
                        row->userid = id;
                        row->username = who;
                        row->leaguepoints = points;
                        row->teamrating = rating;
                        row->squadpoints = squad;
                        g.container.leagueWeeklyLeaderboardDataResponse.push_back(row);
                    } else {
                        auto row = std::make_shared<model::ScoreWeeklyLeaderboardResponse>();
                        row->userid = id;
                        row->username = who;
                        row->score = points * 9;
                        row->teamrating = rating;
                        row->squadpoints = squad;
                        g.container.scoreWeeklyLeaderboardDataResponse.push_back(row);
                    }
                    ++k;
                }
                auto& board = galleryOpenScreen<UIWeeklyLeaderBoard>(g, shot, "modes/online/weekly_leaderboard");
                board.onReply(league ? provider::APIRESPONSE::LEAGUEWEEKLYRESPONSELEADERBOARDSUCCESS
                                     : provider::APIRESPONSE::SCOREWEEKLYRESPONSELEADERBOARDSUCCESS);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
                competitionClocks(nullptr);
            }};
}

/// The end of last week's league: the board as the backend keeps it, with the player fifth,
/// and its blocks; the claim of the player's block.
GalleryPage rewardClaimPage() {
    return {"popups", "league_reward_claim", [](GalleryShot& shot) {
                GalleryHolder g = competitionHolder(shot, true, 20, 13);
                galleryMenuBar(g);
                Constants::CURR_GAME_MODE = GameMode::LEAGUE;
                auto details = std::make_shared<model::LeagueRewardDetails>();
                auto& blocks = details->leagueReward.emplace();
                for (const auto& b : *g.container.appConfig->leagueDetail->blockrewards) {
                    model::LeagueRewardDetails::LeagueReward block;
                    block.minvalue = b.minvalue;
                    block.maxvalue = b.maxvalue;
                    block.coins = b.coins;
                    block.cash = b.cash;
                    auto& cards = block.cards.emplace();
                    if (b.cards)
                        for (const auto& card : *b.cards) cards.push_back({card.id, card.tier});
                    blocks.push_back(block);
                }
                auto& rows = details->leagueWeeklyLeaderboard.emplace();
                int k = 0;
                for (const auto& [who, points] : weekRows()) {
                    model::LeagueRewardDetails::LeagueWeeklyLeaderboard row;
                    row.userid = k == 4 ? kMyId : "player-" + std::to_string(k);
                    row.username = who;
                    row.leaguepoints = points;
                    rows.push_back(row);
                    ++k;
                }
                g.container.leagueReward = details;
                mq::Template::get("framework/bare_screen").instantiate(&g.canvas, {{"title", "@league"}});
                galleryPopup<PopupRewardClaim>(g, "modes/online/reward_claim_popup");
                shot.wait(4);
                shot.shoot("");
                g.canvas.destroy();
            }};
}

const bool registered = [] {
    addGalleryPage(leaguePage("league_entry", false, 0, 0));
    addGalleryPage(leaguePage("league_ladder", true, 9, 5));
    addGalleryPage(leaguePage("league_completed", true, 26, 20));
    addGalleryPage(weeklyPage("weekly_board_league", true));
    addGalleryPage(weeklyPage("weekly_board_score", false));
    addGalleryPage(rewardClaimPage());
    return true;
}();

} // namespace

} // namespace playtest
