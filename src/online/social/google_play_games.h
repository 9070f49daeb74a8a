#pragma once
// The platform games service: its start, the five score leaderboards and the
// achievements. Scores are reported only while the player is signed in; achievement
// progress is reported either way, and its outcome is not looked at.

#include "platform/core/component.h"

#include <string_view>

/// Starts the games service when its scene starts.
class GooglePlayGamesInit : public mq::Component {
public:
    void onStart() override;
};

/// One per run: a second one removes its own object while the first exists.
class GoogleLeaderboard : public mq::Component {
public:
    static GoogleLeaderboard* Instance();

    void onCreate() override;

    void OnChallengesPlayed(int no_of_challenges);
    void OnChallengesWon(int no_of_challenges_won);
    void On_4_Hit(int no_of_4);
    void On_6_Hit(int no_of_6);
    void Total_Team_Rating(int team_rating);

private:
    void submit(std::string_view leaderboard, int score);
};

class GoogleAchievements : public mq::Component {
public:
    static GoogleAchievements* Instance();

    void onCreate() override;

    /// Unlocks the achievement (progress 100), also when it already is.
    void showAchievement(std::string_view achievementID);
    void incrementAchievement(std::string_view achievementID, int steps);
};
