/*
 * Gives compile-time names to the strings that identify leaderboards and achievements to the games
 * service. The leaderboard constants are passed on by `GoogleLeaderboard`, one per reporting
 * method, while the achievement constants fit the string parameters of `GoogleAchievements`. Being
 * `constexpr` at namespace scope, the constants have internal linkage, so several source files can
 * include them without clashing definitions.
 */
#pragma once
// The games service's leaderboard and achievement identifiers, one per role, as they
// are configured for the game in the service.

namespace GPGSIds {

// The string, not the constant's name, is what reaches the service: renaming the constant changes
// nothing there, while editing the text sends the score to another identifier.
constexpr const char* leaderboard_matches_played = "leaderboard_matches_played";
constexpr const char* leaderboard_matches_won = "leaderboard_matches_won";
constexpr const char* leaderboard_fours = "leaderboard_fours";
constexpr const char* leaderboard_sixes = "leaderboard_sixes";
constexpr const char* leaderboard_team_rating = "leaderboard_team_rating";

// `GoogleAchievements` takes these as plain strings, and nothing here marks which ones count
// steps, so the caller must choose between `showAchievement` and `incrementAchievement`.
constexpr const char* achievement_three_wickets_in_a_match = "achievement_three_wickets_in_a_match";
constexpr const char* achievement_first_six_of_the_innings = "achievement_first_six_of_the_innings";
constexpr const char* achievement_three_fours_in_a_row = "achievement_three_fours_in_a_row";
constexpr const char* achievement_three_sixes_in_a_row = "achievement_three_sixes_in_a_row";
constexpr const char* achievement_six_sixes_in_a_row = "achievement_six_sixes_in_a_row";
constexpr const char* achievement_fifty_from_fifteen_balls = "achievement_fifty_from_fifteen_balls";
constexpr const char* achievement_hundred_from_seventeen_balls = "achievement_hundred_from_seventeen_balls";
constexpr const char* achievement_hundred_from_twentyfive_balls = "achievement_hundred_from_twentyfive_balls";
// The 1000 and 5000 identifiers are independent: `showAchievement` with one reports only that one,
// so a caller that passes both marks has to report both.
constexpr const char* achievement_runs_1000 = "achievement_runs_1000";
constexpr const char* achievement_runs_5000 = "achievement_runs_5000";
constexpr const char* achievement_first_superbat = "achievement_first_superbat";
constexpr const char* achievement_three_superbats_in_a_row = "achievement_three_superbats_in_a_row";
constexpr const char* achievement_superbats_used = "achievement_superbats_used";
constexpr const char* achievement_wins_towards_10000_runs = "achievement_wins_towards_10000_runs";
constexpr const char* achievement_card_at_top_level = "achievement_card_at_top_level";
constexpr const char* achievement_first_card_sold = "achievement_first_card_sold";
constexpr const char* achievement_ten_cards_sold = "achievement_ten_cards_sold";
constexpr const char* achievement_eleven_epic_or_legendary = "achievement_eleven_epic_or_legendary";
constexpr const char* achievement_five_legendary_in_squad = "achievement_five_legendary_in_squad";
constexpr const char* achievement_first_legendary_bought = "achievement_first_legendary_bought";
constexpr const char* achievement_new_squad_bought = "achievement_new_squad_bought";
constexpr const char* achievement_eleven_legendary_bought = "achievement_eleven_legendary_bought";
constexpr const char* achievement_100_matches_won = "achievement_100_matches_won";
constexpr const char* achievement_5_wins_in_a_row = "achievement_5_wins_in_a_row";
constexpr const char* achievement_10_wins_in_a_row = "achievement_10_wins_in_a_row";
constexpr const char* achievement_25_wins_in_a_row = "achievement_25_wins_in_a_row";
constexpr const char* achievement_loss_after_a_run_of_wins = "achievement_loss_after_a_run_of_wins";
// Four separate identifiers, with the threshold only in the text. No code here compares a rating
// with 100, 250, 500 or 1000; the caller decides when each is due.
constexpr const char* achievement_team_rating_100 = "achievement_team_rating_100";
constexpr const char* achievement_team_rating_250 = "achievement_team_rating_250";
constexpr const char* achievement_team_rating_500 = "achievement_team_rating_500";
constexpr const char* achievement_team_rating_1000 = "achievement_team_rating_1000";

} // namespace GPGSIds
