#pragma once
// The weekly board of the league or of the score chase (by the current game mode): the
// week's players in the blocks of the reward ladder, each block followed by a strip with its
// prize, the player's own row marked and scrolled to, and a count-down of the window. Its
// continue registers for the running competition when the player has not yet, and goes on
// to the squad. Each time the menu loads, online, the screen also sets up the two named
// count-down timers of the windows.

#include "economy/model/reward_elements.h"
#include "foundation/application_config.h"
#include "platform/core/component.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class ScrollView;
class Template;
class Text;
struct Sprite;
} // namespace mq
class Timer;
class UiScreenHolder;

namespace competition_timer {
/// Sets a window's count-down timer up, unless it runs: to the end of a live window, to the
/// start of one to come; a window that is over leaves the timer as it was. Whether it is live.
bool SetUp(Timer& timer, long long start, long long end);
} // namespace competition_timer

/// One player's row of the weekly board.
class LeaderBoardPlayerEntryPanel : public mq::Component {
public:
    mq::Ref<mq::Text> playerRank, playerName, TRPoints, SquadPoints, LeaguePoints;
    mq::Ref<mq::Object> bg, selectionbg;

    void UpdateDisplay(int rank, const std::string& name, int value, float val, int value2, bool isLast,
                       bool isPlayerEntry);
    void describe(mq::Fields& f) override;
};

/// The strip of one reward block after its players.
class LeaderBoardRewardPanel : public mq::Component {
public:
    struct StripStyle {
        std::shared_ptr<mq::Sprite> sprite;
        mq::Vec4 textColor{1};
    };
    std::vector<RewardElements> Rewards;
    std::vector<StripStyle> rewardStripImages;
    mq::Ref<mq::Text> cashText, coinText, RewardPosLimit;
    mq::Ref<mq::Image> bgImage;

    void UpdateDisplay(int cashValue, int coinValue, const List<model::ApplicationConfig::Card>& rwdCards, int minValue,
                       int maxValue, UiScreenHolder* holder, int rwdStripCounter);
    /// The caption of a block of places.
    static std::string positionText(int minValue, int maxValue);
    void describe(mq::Fields& f) override;
};

class UIWeeklyLeaderBoard : public UIScreen {
public:
    /// Heights of a row, a block's strip and the list's view.
    static constexpr float kRowHeight = 80, kStripHeight = 112, kViewHeight = 760;

    const mq::Template* rewardPanelPrefab = nullptr;
    const mq::Template* playerEntryPanelPrefab = nullptr;
    mq::Ref<mq::Object> contentPanel;
    mq::Ref<mq::ScrollView> m_scrollRect;
    mq::Ref<mq::Text> LeaderboardHeadingText, LeaderRunText, _LeagueButtonText, _ScoreTimerButtonText;

    int playerEntryCounter = 0;
    float normalizedPosition = 0, startPosition = 0;
    bool playAutoScroll = false;
    mq::Ref<Timer> mLeagueTimer, mScoreTimer;
    static inline float t = 0;
    static inline int rankCounter = 1;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void BackButtonClicked();
    void ContinueButtonClicked();
    /// Destroys every child of the object.
    static void Clear(mq::Object& parent);

    void update() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;
    /// Builds the board from the data holder's rows once the backend has answered.
    void onReply(provider::APIRESPONSE code);

protected:
    void onBackPressed() override { BackButtonClicked(); }

private:
    void requestBoard();
    struct Entry {
        std::string userid, username;
        int teamrating = 0;
        float squadpoints = 0;
        int points = 0;
    };
    void build(const std::vector<Entry>& entries, const List<model::ApplicationConfig::Blockreward>& blocks);
    void onRegistered(provider::APIRESPONSE code);

    BackendRequests requests_{*this, _UiScreeenHolder};
};
