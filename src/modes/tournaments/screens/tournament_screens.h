#pragma once
// The tournament screens: the list of the five types with their unlock, the creation
// screen with its side carousel, over choice and three save slots, the hub of a running
// tournament, and its points table and fixture list.

#include "modes/tournaments/tournament_session.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class CardContainer;
class PopupSimulateMatch;
class TournamentEditSquad;
class PopupWagerRequirement;
class TournamentSlotPopup;
class quitPopUp;

namespace tournaments {
/// The match's questions to the current tournament: tie winner, the fixtures now due, the trophy.
void installMatchHooks(model::Container& holder);
/// Text of a child by path; nothing when it is absent.
void setChildText(mq::Object& root, std::string_view path, const std::string& text);
void setChildSprite(mq::Object& root, std::string_view path, const std::string& sprite);
void showChild(mq::Object& root, std::string_view path, bool shown);
} // namespace tournaments

/// The list of tournament types; a locked type shows what unlocking it asks.
class UIScreenTournamentSelect : public UIScreen {
public:
    MQ_NESTED_ENUM(BuyType, TR, COIN, CASH)
    static inline int tournamentIndex = 0;

    const mq::Template* tabTemplate = nullptr;
    mq::Ref<mq::Object> tournamentContentPanel;
    const mq::Template* requirementPopup = nullptr;
    const mq::Template* tournamentSlotpopup = nullptr;
    const mq::Template* _PopupWorldCupRef = nullptr;
    std::map<int, bool> tournamentDict;
    BuyType _buy_type = BuyType::TR;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void onTournamentClicked(TournamentType type);
    void onBuyClickEvent();
    void CbOnBackClicked();
    void onTrophyBtnClicked();
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackClicked(); }

private:
    void refreshTabs();
    void ShowPopupWagerRequirement(BuyType type);
    void postTournamentData();
    void OnApiResponse(provider::APIRESPONSE code);
    void notice(const std::string& heading, const std::string& message);
    std::vector<std::pair<TournamentType, mq::Ref<mq::Object>>> tabs_;
    BackendRequests requests_{*this, _UiScreeenHolder};
    mq::Ref<PopupWagerRequirement> mPopupWagerRequirementRef;
    mq::Ref<TournamentSlotPopup> refSlotpopup;
};

/// Creation: a side, its stars, the overs, and the three save slots of the type.
class UIScreenTournamentCreate : public UIScreen {
public:
    static constexpr int oversVAZ[3] = {5, 10, 20};
    static constexpr int oversWORLDCUP[3] = {10, 20, 50};
    static constexpr float kTween = 0.2f;

    const mq::Template* flagTemplate = nullptr;
    const mq::Template* slotTemplate = nullptr;
    const mq::Template* tournamentSlotpopup = nullptr;
    const mq::Template* quitPopUpTemplate = nullptr;
    mq::Ref<mq::Object> parentTrans, _SaveSlotParent, mainPos, leftPos, rightPos, leftMostPos, rightMostPos;
    mq::Ref<mq::Text> countryName;
    float alphaVal = 0.5f;
    int selectedTeamIndex = -1, prevIndex = 0, nextIdnex = 0, teamLength = 0;
    int overIndex = 0, selectedOver = 5;
    tournaments::Side selectedteam = tournaments::Side::VAZ_DELHI;
    float TeamRating = 0;
    TournamentType tournamentType = TournamentType::VAZ_Round_Robin;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void OnRightSwipe();
    void OnLeftSwipe();
    void onOversClicked(int index);
    void onCreateTourClicked();
    void onSlotClicked(int widget);
    void OnDeleteSlotButtonCCliked(int widget);
    void onBackClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_SELECT); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackClicked(); }

private:
    void displayTournamentTeams();
    void animateFlags(bool right);
    void UpdateCountryName();
    void UpdateRating();
    void UpdateSaveSlot();
    void SetSlot(mq::Object& widget, int index, int saveIndex);
    void notice(const std::string& heading, const std::string& message);
    std::vector<mq::Ref<mq::Object>> teamFlags;
    std::vector<tournaments::Side> sides_;
    std::vector<mq::Ref<mq::Object>> slots_;
    std::vector<int> slotSave_;
    std::vector<mq::Ref<mq::Image>> starFillImages;
    std::vector<mq::Ref<mq::Object>> overButtons;
    mq::Ref<TournamentSlotPopup> refSlotpopup;
    mq::Ref<quitPopUp> mQuitPopUp;
    int mCurrDeleteSlot = -1;
};

/// The hub of a running tournament.
class UIScreenTournamentsMain : public UIScreen {
public:
    static inline int position = -1;
    static inline int userStandingIndex = 0;
    static constexpr int maxNumber = 5;

    mq::Ref<mq::Text> statusText, stadiumText, fixtureStatusText, fixtureResultText;
    mq::Ref<mq::Image> userTeamImage, oppoTeamImage, Team1Image, Team2Image;
    /// The two sliding panels of the news ticker, each with Picture, Round and Text.
    mq::Ref<mq::Object> NewsSlot_1, NewsSlot_2;
    /// One ticker item: its text, picture, round and the round's colour.
    struct NewsInfoContainer {
        std::string _text, _image, _Roundtext;
        mq::Vec4 _RoundColor{1};
    };
    std::vector<NewsInfoContainer> _NewsInfoContainersList;
    int newsPanelIndex = 0;
    mq::Ref<mq::Button> continueBtn, _SimulateButton;
    mq::Ref<mq::Object> standingContentPanel, squadContentPanel;
    const mq::Template* standingRowTemplate = nullptr;
    const mq::Template* squadRowTemplate = nullptr;
    const mq::Template* tournamentSlotpopup = nullptr;
    int mCurrentMatchData_Index = 0, mKnockOutIndex = 0;

    std::vector<model::CardRef> mAllCards, mPlaying11Cards, mBenchCards;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override {
        Close();
        InitCloseAbstart();
    }
    void cbonPlayBtnClicked();
    void InitNewspanel();
    /// Stops the ticker: its waits and slides end without running on.
    void InitCloseAbstart();
    void onViewStandingClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_STANDING); }
    void onFixturesClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_FIXTURE); }
    void onBackClick();
    void onStatsClicked();
    void CbOnSimulateButtonClicked();
    void CbOnSqaudSelectScreenCliked();
    bool IsStatAvailable() const { return mCurrentMatchData_Index != 0; }
    std::string GetSimulateWinText(const tournaments::Fixture& m) const;
    void describe(mq::Fields& f) override;

    const mq::Template* newsPopupTemplate = nullptr;
    const mq::Template* simulatePopupTemplate = nullptr;
    mq::Ref<mq::Object> _ParentMainScreeen, _ParentSquadSelect;
    mq::Ref<TournamentEditSquad> _TournamentEditSquadRef;
    bool _IsSelectsqaudScreenIsOpen = false;
    int mSimulatematchIndex = 0;

    /// The eleven after an accepted change in the editor, saved for the slot.
    void SaveSquadOnDisk();

protected:
    void onBackPressed() override { onBackClick(); }

private:
    void ShowNewsPopup();
    void UpdateSimulateButton();
    void CbPopupSimulateMatchResultDelegate(int result);
    mq::Task simulateTask();
    void ShowSqaudSelecttMainScreen();
    void SetCurrentMatch();
    void generateTournamentStanding();
    void updateStandingPanel();
    void ShowTournamentMainScreen();
    void notice(const std::string& heading, const std::string& message);
    std::vector<mq::Ref<mq::Object>> standingRows_, squadRows_;
    mq::Ref<TournamentSlotPopup> refSlotpopup;
    mq::Ref<PopupSimulateMatch> mPopupSimulateMatchRef;
    mq::TaskHandle ticker_;
    mq::Task startAnimation();
    void showNews(mq::Object& slot, const NewsInfoContainer& item);
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// Paying to have the user's next league fixture simulated, and its result afterwards.
/// Answers: 0 closed, 2 gave up after a connection error, 5 paid and posted, 6 and 7 the
/// store asked for (cash, coins).
class PopupSimulateMatch : public Popup {
public:
    mq::Ref<mq::Object> _Parent_Simulation_Input, _Parent_Simulation_Result;
    mq::Ref<mq::Text> _Text_SimulationInput_HomeCountry_Name, _Text_SimulationInput_AwayCountry_Name,
        _Text_SimulationInput_CashAmt, _Text_SimulationInput_CoinAmt;
    mq::Ref<mq::Image> _SimulationInput_Image_HomeTeamFlag, _SimulationInput_Image_AwayTeamFlag;
    mq::Ref<mq::Text> _Text_HomeCountry_Name, _Text_AwayCountry_Name, _Text_HomeCountry_Score, _Text_AwayCountry_Score,
        _Text_Simulate_Result;
    mq::Ref<mq::Image> _Image_HomeTeamFlag, _Image_AwayTeamFlag;
    const mq::Template* messageTemplate = nullptr;
    bool mIsCashPurchased = false;

    void ShowSimulateInputPopup();
    void ShowSimulateresultPopup(const tournaments::Fixture& f, const std::string& result);
    void CbOnCashPurchaseCliked();
    void CbOnCoinPurchaseCliked();
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void shortage(bool cash);
    void postUserData();
    BackendRequests requests_{*this, _UiScreenHolderRef};
};

/// The hub's squad editor: the eleven in batting order and the bench; a playing card swaps
/// with a bench card under the tournament's rules, two playing cards change places.
class TournamentEditSquad : public mq::Component {
public:
    mq::Ref<mq::Object> _Playing11Parent, _BenchParent;
    const mq::Template* _PfTournamentPlayerSelectSlot = nullptr;
    const mq::Template* tournamentSlotpopup = nullptr;
    mq::Ref<UIScreenTournamentsMain> mUIScreenTournamentsMain;
    bool Is7PlayerError = true, Is11PlayerError = true;

    void InitEditSquadpanel(UIScreenTournamentsMain& hub);
    void ResetSelectedSlot();
    void UpdateEditSqaud();
    void OnSlotCliked(int slot, bool playing);
    void describe(mq::Fields& f) override;

    static bool IsCardValidInPlaying11(const std::vector<model::CardRef>& eleven);
    static bool Is7IndianPlayer(TournamentType type, const std::vector<model::CardRef>& eleven);

private:
    void fill(mq::Object& slot, const model::CardRef& card, int position);
    void select(mq::Object* slot, bool on);
    void SwapPlayers();
    void ShowErrorPopup();
    mq::Task swap(bool exchange);
    std::vector<mq::Ref<mq::Object>> _Playing11List, _BenchList;
    int firstPlaying_ = -1, secondPlaying_ = -1, bench_ = -1;
    bool pending_ = false;
};

/// One row of the standings that the hub builds for the points table.
struct TournamentStandingData {
    std::string teamName;
    int matchedPlayed = 0, winCount = 0, tiedCount = 0;
    float netRunRate = 0;
    int totalPoints() const { return tiedCount + 2 * winCount; }
    int loseCount() const { return matchedPlayed - winCount - tiedCount; }
};
namespace tournaments {
/// The standings of the hub's last opening, in table order.
std::vector<TournamentStandingData>& standings();
} // namespace tournaments

/// The full points table.
class UIScreenTournamentStanding : public UIScreen {
public:
    static constexpr int maxNumberOFPanels = 10;
    const mq::Template* rowTemplate = nullptr;
    mq::Ref<mq::Object> standingContentPanel;
    mq::Ref<mq::Text> _Button_Continue;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void onBackClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_MAIN); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackClicked(); }

private:
    std::vector<mq::Ref<mq::Object>> rows_;
};

/// The league-stage fixtures, the user's highlighted.
class UIScreenTournamentFixture : public UIScreen {
public:
    const mq::Template* tournamentFixturePanel = nullptr;
    mq::Ref<mq::Object> FixtureContentpanel;
    mq::Ref<mq::Text> _Button_Continue;

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void onBackClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_MAIN); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackClicked(); }

private:
    std::vector<mq::Ref<mq::Object>> rows_;
};
