#pragma once
// The server leaderboards: the shared lists of the fetched boards, the row of every list,
// and the screens that fetch and show them. The home screen's button opens the global list
// (a tab per figure), the bar's icon the overall list (the general, league and score groups
// of four tabs, paged with next and previous); a hub with its sub-screens opens the others.
//
// A list shows at most its first 20 players with trophies for the first three, alternating
// shades, and the player's own row marked; a player beyond the first 20 follows them with
// the real rank ("100+" from 100 on), one absent from a board follows them as "UNRANKED".
// The lists alias the replies' lists: a reply replaces what a list shows, never a row of it.

#include "foundation/game_enums.h"
#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct User;
}

/// The lists of the fetched boards, shared by every leaderboard screen for the whole run.
struct KWBleaderboardContainer {
    template <class T>
    using Rows = std::shared_ptr<const std::vector<T>>;

    Rows<model::ScoreLeaderboardRunsData> scoreRunsList;
    Rows<model::ScoreLeaderboardFourData> scoreFoursList;
    Rows<model::ScoreLeaderboardSixData> scoreSixsList;
    Rows<model::ScoreLeaderboardScoreData> scorehighscoreList;
    Rows<model::GlobalLeaderboardWicketstakenData> globalTRList;
    Rows<model::GlobalLeaderboardWicketstakenData> globalWicketsTakenList;
    Rows<model::GlobalLeaderboardWicketstakenData> globalChallengeplayedList;
    Rows<model::GlobalLeaderboardWicketstakenData> globalChallengewonList;
    Rows<model::GlobalLeaderboardFourData> globalFourList;
    Rows<model::GlobalLeaderboardSixData> globalSixList;
    Rows<model::GlobalLeaderboardTotalrunsData> globalRunsList;
    Rows<model::LeagueLeaderboardTotalLeagueWonData> leagueWonList;
    Rows<model::LeagueLeaderboardTotalLeagueRunsData> leagueRunsList;
    Rows<model::LeagueLeaderboardTotalLeagueMatchPlayed> leagueMatchPlayedList;
    Rows<model::LeagueLeaderboardTotalLeagueMatchWonData> leagueMatchWonList;

    static KWBleaderboardContainer& shared();
    /// Empties the score runs list.
    void Clear();

    /// The lists of the replies (a board left out of a reply is empty).
    void copyGlobal(const std::shared_ptr<model::GlobalLeaderboardResponse>& reply);
    void copyLeague(const std::shared_ptr<model::LeagueLeaderboardResponse>& reply);
    void copyScore(const std::shared_ptr<model::ScoreLeaderboardResponse>& reply, bool withHighScore = true);
};

/// The one-time notice of the global list: one button, answer 0 (the back key too).
class LeaderboardNoticePopup : public Popup {
public:
    void OnButtonClicked(int button) { answer(button); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// One row of a leaderboard list.
class LeaderBoradButtonPanel : public mq::Component {
public:
    mq::Ref<mq::Image> Trophy, HighlightImage, ToggleStripImg;
    /// First, second and third place.
    std::vector<std::shared_ptr<mq::Sprite>> TrophyImages;
    mq::Ref<mq::Text> Name, Rank, Runs, TRPoints, SquadPoints;

    void setTrophyandRank(int rank, bool isMyId);
    void ToggleStrip(bool ColorToggle);
    void SetMyIdDetails(const std::string& rank, const std::string& name, const std::string& data, float squadpoints,
                        int teamrating);
    /// The short form: name, value, rank and trophy, shade.
    void SetData(const std::string& name, int rank, const std::string& value, bool isMyId, bool toggle);
    /// The long form: as the short one, with the TR and squad points.
    void SetData(const std::string& name, int rank, const std::string& value, bool isMyId, bool toggle, int trPoints,
                 float squadPoints);

    /// Squad points as the rows write them.
    static std::string decimal(float value);

    void describe(mq::Fields& f) override;
};

/// What the list screens share: the rows, the tabs and the requests.
class LeaderboardListScreen : public UIScreen {
public:
    mq::Ref<mq::Object> contentPanel;
    const mq::Template* buttonPrefab = nullptr;
    std::vector<mq::Ref<mq::Button>> Tabs;
    std::shared_ptr<mq::Sprite> ActiveTabButton, InActiveTabButton;
    mq::Ref<mq::Text> TypeBasedText;
    std::vector<mq::Ref<LeaderBoradButtonPanel>> buttonList;
    bool ColorToggle = false;

    void RemoveButtonsList();
    void InitScreen() override {}
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    KWBleaderboardContainer& leaderboardContainer() const { return KWBleaderboardContainer::shared(); }
    const model::User* user() const;
    /// A new row as the last child of the content.
    LeaderBoradButtonPanel* addRow();
    /// Every tab named `name` takes the active sprite, the others the inactive one.
    void styleTabs(const std::string& name);
    void setHeading(const std::string& heading);
    void scrollToTop();
    /// The connection popup of a failed board, with the answers given.
    void showConnectionError(std::function<void()> retry, bool offline);

    /// Steps 1-8 of a builder of the overall list over the rows `list`.
    template <class Row, class Value>
    void buildRanked(const std::vector<Row>* list, Value value, bool withPoints, bool unrankedRow);

    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// The hub (LEADERBOARD_MAIN): fetches the three boards, opens the sub-screens.
class UIScreenMainLeaderboard : public UIScreen {
public:
    bool gotGlobalResponse = false, gotLeagueResponse = false, gotScoreResponse = false;

    void ShowLeaderboardList(const std::string& type);
    void CbOnGlobalLeaderboardClick(const std::string& tab);
    void CbOnBackButtonClick();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    void onReply(provider::APIRESPONSE code);
    bool requested_ = false;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// A tabbed list of blank rows (LEADERBOARD_LEAGUE).
class UIScreenLeaderBoard : public LeaderboardListScreen {
public:
    static inline std::string currTab = "TR";
    static inline std::string currLeaderboard = "global";

    void CbOnTabClick(const std::string& tabName);
    void CbOnBackButtonClick();
    void OpenAbstart() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    void buildRows();
};

/// The chooser of a list (LEADERBOARD_GLOBAL).
class UIScreenLeaderboardGlobal : public UIScreen {
public:
    void ShowGlobalListView(const std::string& tab);
    void ShowLeagueListView(const std::string& tab);
    void ShowScoreListView(const std::string& tab);
    void CbOnBackButtonClick();

    void InitScreen() override {}
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

    /// The tab of a chooser's or global list's tab name; false for another name.
    static bool tabNamed(const std::string& name, LeaderBoardTabs& tab);

protected:
    void onBackPressed() override {}
};

/// The chooser of the score list (LEADERBOARD_SCORE).
class UIScreenLeaderboardScore : public UIScreen {
public:
    void CbOnGlobalLeaderboardClick(const std::string& tab);
    void CbOnBackButtonClick();

    void InitScreen() override {}
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}
};

/// The score list (LEADERBOARD_GRIDVIEWLIST_SCORE): runs, fours and sixes, every row.
class UIScreenScrollListViewScore : public LeaderboardListScreen {
public:
    void GetScoreRunsList();
    void GetScoreFourList();
    void GetScoreSixList();
    void CbOnBackButtonClick();
    void OpenAbstart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    template <class Row, class Value>
    void buildAll(LeaderBoardTabs tab, const char* name, const std::vector<Row>* list, Value value);
};

/// The global list (LEADERBOARD_GRIDVIEWLIST_GLOBAL), one tab per figure.
class UIScreenScrollListViewGlobal : public LeaderboardListScreen {
public:
    static constexpr const char* kPopupShownKey = "LEADERBOARdPOPUPKEY";

    const mq::Template* _leaderboardPopUpPrefab = nullptr;
    mq::Ref<Popup> mLeaderboardPopUp;
    bool gotGlobalResponse = false, gotLeagueResponse = false;

    void GetTRList();
    void GetGlobalMatchesPlayedList();
    void GetGlobalMatchesWonList();
    void GetGlobalRunsList();
    void GetGlobalFourList();
    void GetGlobalSixList();
    void ToggleMode();
    void CbOnBackButtonClick();
    void CbLeaderBoardPopUpResul(int result);
    /// Builds the tab of `tab` when it is one of this list's (others leave the rows).
    void buildTab(LeaderBoardTabs tab);

    void OpenAbstart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackButtonClick(); }

private:
    mq::Task fetchAfterPause();
    void onReply(provider::APIRESPONSE code);
    template <class Row, class Value>
    void buildFigure(LeaderBoardTabs tab, const char* name, const std::vector<Row>* list, Value value, int own,
                     bool rowBeyondFirst);
    void buildOwnOnly(LeaderBoardTabs tab, const char* name, int own);
};

/// The overall list (LEADERBOARD_GRIDVIEWLIST_LEAGUE): three groups of four tabs.
class UIScreenScrollListViewLeague : public LeaderboardListScreen {
public:
    MQ_NESTED_ENUM(OverAllLeaderBoardTabsState, GLOBAL, LEAGUE, SCORE, COUNT)
    MQ_NESTED_ENUM(LeaderboardOverallTabs, GENERAL, LEAGUE, SCORE)

    std::vector<mq::Ref<mq::Object>> OverAllLeaderBoardTabs;
    int NumberOfLBTabs = 0;
    OverAllLeaderBoardTabsState currentOverAllTab = OverAllLeaderBoardTabsState::GLOBAL;
    mq::Ref<mq::Object> nextButton, previousButton, _BackButton, _ContinueButton, NoDataFoundMessage;
    std::shared_ptr<mq::Sprite> highlightedSprite, _OverAll_TabSprite, _OverAll_DeselectTabSprite;
    mq::Vec4 _OverAll_TabColor{1}, selectedTextColor{1}, deselectedTextColor{1}, deselectedButtonColor{1};
    bool gotLeagueResponse = false;

    void GetLeagueMatchesPlayedList();
    void GetLeagueMatchesWonList();
    void GetLeagueWonList();
    void GetLeagueRunsList();
    void GetWicketsTaken();
    void GetGlobalFours();
    void GetGlobalSix();
    void GetGlobalTotalRuns();
    void GetHighScore();
    void GetScoreFourList();
    void GetScoreSixList();
    void GetScoreRunsList();
    void CbOnNextButtonClicked();
    void CbOnPreviousButtonClicked();
    void ToggleMode();
    void CbOnBackButtonClick();
    void CbOnContinueButtonClick();
    void HandleOnAdComplete();
    /// Styles the tabs for a tab name of a group.
    void styleOverallTabs(const std::string& name, LeaderboardOverallTabs group);

    void OpenAbstart() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void requestBoard(OverAllLeaderBoardTabsState group);
    void onReply(provider::APIRESPONSE code);
    void showGroup(int group);
    template <class Row, class Value>
    void build(LeaderBoardTabs tab, const char* name, LeaderboardOverallTabs group, const std::vector<Row>* list,
               Value value);
};
