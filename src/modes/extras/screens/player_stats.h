#pragma once
// The player's statistics over the menu: his picture, name, team rating and squad points, a
// sheet of wager, exhibition and league figures and his squad's cards, with a button that
// scrolls between the sheet and the squad, and the games service's leaderboard and
// achievement views.

#include "platform/core/task.h"
#include "ui/framework/popup.h"

#include <memory>
#include <vector>

namespace mq {
class Button;
class CanvasGroup;
class Image;
class Template;
class Text;
} // namespace mq
namespace model {
struct User;
}
class PopupGamesServiceView;

class PopUpPlayerStats : public Popup {
public:
    std::shared_ptr<model::User> mUser;
    mq::Ref<mq::Text> _Text_Stat_Wager_ChallengesPlayed, _Text_Stat_Wager_ChallengesWon,
        _Text_Stat_Wager_TotalBetToPlaced, _Text_Stat_Wager_TotalBetWon, _Text_Stat_Wager_RunsScored,
        _Text_Stat_Wager_4s, _Text_Stat_Wager_6s;
    mq::Ref<mq::Text> _Text_Stat_Exhibition_MatchesPlayed, _Text_Stat_Exhibition_MatchesWon,
        _Text_Stat_Exhibition_RunsScored, _Text_Stat_Exhibition_OversBowled, _Text_Stat_Exhibition_WicketsTaken,
        _Text_Stat_Exhibition_4s, _Text_Stat_Exhibition_6s, _Text_Stat_Exhibition_FavTeam;
    mq::Ref<mq::Text> _Text_Stat_League_Rank, _Text_Stat_League_ChallengesPlayed, _Text_Stat_League_ChallengesWon,
        _Text_Stat_League_RunsScored, _Text_Stat_League_4s, _Text_Stat_League_6s;
    mq::Ref<mq::Object> _CardParent;
    const mq::Template* _CardContainerPrefab = nullptr;
    mq::Ref<mq::Image> _ProfilePic;
    mq::Ref<mq::Text> _Text_TR, _Text_SquadPoint, _Text_Name;
    mq::Ref<mq::Button> _MainScrollButton;
    mq::Ref<mq::Text> _Text_MainScroll;
    mq::Ref<mq::Object> _MainScroll_Content;
    int mCurrPanelIndex = 1;
    mq::Ref<mq::CanvasGroup> mCanvasGroup;
    bool mIsContentTwening = false;
    /// The games service's views, and the one open over the statistics.
    const mq::Template* _GamesServiceViewPopup = nullptr;
    mq::Ref<PopupGamesServiceView> mGamesServiceView;

    void InitPopupStat();
    void OnScrollSelcted(int panel);
    void SpawnCards();
    void UpdateMainPanel();
    void UpdateStatPanel();
    void CbOnSCrollMainButtonClicked();
    void showLeaderboardUI();
    void showAchievementUI();
    void OnButtonClicked(int button);
    void ClosePopupAbstarct() override { ClosePopup(); }
    /// The statistic labels, in their authored order.
    std::vector<mq::Text*> statLabels() const;

    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(0); }

private:
    mq::Task scroll(float from, float to);
    void openGamesServiceView(int view);
    bool initialised_ = false;
};
