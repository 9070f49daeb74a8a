#pragma once
// The EXTRAS tab: the player's profile, the game's settings (the settings popup's choices,
// each logged), the update log, the credits, feedback and rating, and the maker's pages.
// The profile shows the player's name, ratings and cards, his figures on the three server
// boards (fetched once a menu load, shown from memory afterwards) and his scenario progress,
// two panels a page.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/game_setting.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Text;
} // namespace mq
namespace model {
class Container;
struct User;
struct ProgressionEventsBaseResponse;
} // namespace model
struct KWBleaderboardContainer;
class UIScreenExtras;

/// The ten board figures of a player, by exact user name: 0 where a board lacks him.
struct ProfileFigures {
    int league_won = 0, matches_won = 0, matches_played = 0, league_runs_scored = 0;
    int HighScore = 0, total_runs = 0, score_six_hit = 0, score_fours_hit = 0;
    int overall_Runs_Scored = 0, Wickets_Taken = 0;

    static ProfileFigures of(const KWBleaderboardContainer& boards, const std::string& username);
};

/// Scenario progress: stars gained, events whose stars are all gained, and trophies (an
/// event whose progress reaches the lowest of the three thresholds).
struct ScenarioFigures {
    int stars = 0, events = 0, trophies = 0;

    static ScenarioFigures of(const model::ProgressionEventsBaseResponse* progress, int gold, int silver, int bronze);
};

class UIExtraUserProfile : public mq::Component {
public:
    mq::Ref<mq::Image> userImage, userHUDImage;
    mq::Ref<mq::Text> userNametxt, TRPointstxt, SquadPointstxt;
    mq::Ref<mq::Text> league_won, matches_won, matches_played, league_runs_scored;
    mq::Ref<mq::Text> HighScore, total_runs, score_six_hit, score_fours_hit;
    mq::Ref<mq::Text> Players_collected, overall_Runs_Scored, Wickets_Taken;
    mq::Ref<mq::Text> stars_Earned, events_Completed, trophy_Collected;
    mq::Ref<mq::Object> contentPanel;
    mq::Ref<UiScreenHolder> uiScreenHolder;
    float panelSize = 0;
    int numberOfChilds = 0;
    int counter = 0;
    bool isDataUpdated = false;
    int _GoldTophyThreshold = 90, _SilverTophyThreshold = 75, _BronzeTophyThreshold = 60;

    void onNextButtonClicked();
    void onPreviousButtonClicked();
    void GetResponseLeague();
    void GetResponseScore();
    void GetResponseGlobal();
    /// Redraws the figures from the boards held and the scenario progress.
    void Redraw();
    void RedrawScenario();
    /// The last page's index and a panel's height, from the stack of panels.
    void measurePages();

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    model::Container* container() const;
    ConnectionRetry onFailure();
    void moveToPage();
    mq::Task slide(float from, float to);

    BackendRequests requests_{*this, uiScreenHolder};
    mq::TaskHandle slide_;
};

class UIScreenExtras : public UIScreen, public SettingChoices {
public:
    static constexpr int kTabCount = 6;
    std::vector<mq::Ref<mq::Button>> headerBtns;
    mq::Ref<mq::Text> _headerText;
    std::array<std::string, kTabCount> headerBtnNames{"PROFILE", "SETTINGS", "UPDATE LOG",
                                                      "CREDITS", "FEEDBACK", "RATE US"};
    std::vector<mq::Ref<mq::Object>> bodyContents;
    std::shared_ptr<mq::Sprite> selectedHeader, deSelectedHeader;
    int selectedTab = 1;

    void CbOnTapClicked(int index);
    void CbOnSetCommenrtryLanguage(const std::string& language) override;
    void CbOnPlayerCameraModeButtonCliked(const std::string& mode) override;
    void CbOnPlayerControlModeButtonCliked(const std::string& control) override;
    void CbOnFollowUsClicked();
    void CbOnFollowUsTwitterClicked();
    void CbOnFollowUsWEBUrlClicked();
    void CbExtra_Feedback_Clicked();
    void CbOnRateUsClicked();
    static void initPrefForRateUs();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void logChoice(const std::string& event, const std::string& parameter, const std::string& value);
};
