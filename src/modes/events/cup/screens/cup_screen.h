#pragma once
// The daily cup of six national sides. Its screen holds three panels: the match day (today's
// one or two matches, a side of each), a match's challenges (the chases of the chosen side in
// order, the final reward), and the quick match's carousel of sides. A challenge starts from
// the squad of its side with the saved line-up, against the other side's attack, through the
// ground's confirmation; the match ends on the wager result screen, which advances the
// progress kept in the preferences, and the next opening of this screen pays a won match.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/matchmaking_models.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "teams/model/team_data.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
struct Sprite;
class Template;
class Text;
} // namespace mq
class Timer;
class UiVAZChallenge;
class UiVAZMatchSelection;
class UiVAZTeamSelection;
class PopupChangeLineUp;

class UIScreenVAZMode : public UIScreen {
public:
    static constexpr float kRequestDelay = 0.1f;

    mq::Ref<mq::Object> matchSelect, challengePanel, teamSelectPanel;
    mq::Ref<UiVAZChallenge> uiVazChallenge;
    mq::Ref<UiVAZMatchSelection> vazMatchSelection;
    mq::Ref<UiVAZTeamSelection> vazTeamSelection;
    const mq::Template* popupVAZIntro = nullptr;
    const mq::Template* popupAsiaCupReward = nullptr;
    const mq::Template* popupChangeLineup = nullptr;

    std::vector<model::ModelIPLJSON> mModelVAZTeamJsonList;
    std::vector<model::VAZCardHolder> mListCountryCardHolder;
    std::vector<int> _SelectedBatsmanList;
    mq::Ref<model::VAZMatchHandler> vazMatchHandler;
    /// The user's side and the other side of the chosen match (VAZTeams values).
    int selectedTeam = 0, rivalTeam = 1;
    std::shared_ptr<const model::VAZTeamDataContainer> mVazDataContainer;
    mq::Ref<Timer> mVazTimer;
    bool mIsVAZLive = false;
    std::string currRewardString, currCoinRewardString, currCashRewardString;
    /// The event day and the match (0 or 1) of the claim being made.
    std::string currClaimEventId;
    int currClaimMatch = 0;

    /// The team table's badge of a side (null when it has none).
    std::shared_ptr<mq::Sprite> badge(int team) const;
    /// The catalogue card of an id; an empty card when the catalogue holds none.
    model::CardRef FindCardById(const std::string& cardId) const;
    std::vector<model::CardRef> GetCards(const std::vector<std::string>& ids) const;
    /// The cards of a side's squad sheet; empty when the table has none for it.
    std::vector<model::CardRef> GetCountryCardListFromJson(int team) const;
    /// Builds the six squads from the team table's sheets.
    void ParsePlayers();
    /// Appends a side's line-up: its squad, or the saved line-up when it is the chosen side.
    void UpdateCardList(std::vector<model::CardRef>& list, int team) const;
    /// The opponent's chase of a challenge.
    static model::MatchMakingOpponentResponse::Challenge ConvertToChallenge(const model::VAZChallenge& challenge);

    void OnMatchStartClicked(int matchIndex);
    void OnChallengeMatchStart();
    void OnChallengeStartClicked(const model::VAZChallenge& challenge);
    /// The quick match: the carousel's side against a different one, five overs.
    void OnStartBtnClicked(ExhibitionCountry selectedTeam, ExhibitionCountry rivalCountry);
    void UpdateVAZTimer();
    void ShowVAZIntro();
    void ClaimReward();
    void CbOnBackBtnClicked();
    /// The match-day panel's QUICK MATCH: the carousel of sides.
    void CbOnQuickMatchClicked();

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackBtnClicked(); }

private:
    void showPanel(mq::Object* panel);
    void UpdatePlayerFromLocal();
    void Setplayers();
    void Setoppoenent();
    void SetTeamInPlayerPref();
    void ShowStadiumSelectPopup();
    void ShowRewardPopup(const std::string& coinKey, const std::string& cashKey, int matchIndex);
    void CbOnRewardClaim(int result);
    /// Claims the match's final reward from the backend.
    void PostUserData();
    void SettleClaim();

    mq::Ref<Popup> refPopupVAZIntro, refPopupAsiaReward;
    mq::Subscription matchStart_, quickStart_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// The match-day panel: today's day found in the schedule, its one or two matches with a
/// button a side (the first child of each is its highlight), and a start button a match.
class UiVAZMatchSelection : public mq::Component {
public:
    static constexpr int kNoDay = -100;

    mq::Ref<UIScreenVAZMode> uiScreenVAZMode;
    mq::Ref<mq::Object> parentContainer, noMatchContaienr, match2Avail, match2NotAvil;
    mq::Ref<mq::Button> match1ButtonA, match1ButtonB, match2ButtonA, match2ButtonB;
    mq::Ref<mq::Image> btnMatch1A, btnMatch1B, btnMatch2A, btnMatch2B;
    mq::Ref<mq::Text> txtDate, txtDay, txtMatch1TeamA, txtMatch1TeamB, txtMatch2TeamA, txtMatch2TeamB;
    mq::Ref<mq::Button> match1StartBtn, match2StartBtn;
    mq::Ref<mq::Text> match1StartText, match2StartText;
    mq::Event<int> OnMatchStartClicked;
    /// The side button last pressed: 0 team1, 1 team2.
    int teamIndex = 0;
    int dayIndex = kNoDay;

    void Initlize();
    void CbOnMatch1TeamSelect(int btnIndex);
    void CbOnMatch2TeamSelect(int btnIndex);
    void CbOnMatchSelectBtnClicked(int matchIndex);
    void ResetMenu() { InitStart(); }

    /// The first day whose window holds `now`, both ends included; kNoDay when none.
    static int FindDay(const std::vector<model::IPLT20DataContainer>& days, double now);

    void describe(mq::Fields& f) override;

private:
    void CbOnNextMatchWebCallResponse(provider::APIRESPONSE code);
    void InitVazData();
    void InitStart();
    void FindTodaysChallenge();
    void initHUD();
    void UpdateMatchDayAndDateHUD();
    void UpdateSelectedTeamIcon();
    void HighlightLastSelectedBtn();
    void UpdateMatchStartBtns();
    void refreshStartButtons(bool match1Enabled, bool match2Enabled);
    void SelectTeamFromMatch(int match, int side);
    const model::VAzMatch* matchOfToday(int match) const;

    BackendRequests requests_{*this, [this]() -> UiScreenHolder* {
                                  return uiScreenVAZMode ? uiScreenVAZMode->_UiScreeenHolder.get() : nullptr;
                              }};
};

/// One challenge card: its label, description, wickets down, reward and state.
class VAZChallengeSlot : public mq::Component {
public:
    mq::Ref<mq::Text> txtDesciption, txtCoin, txtWicketsLeft, txtOrder;
    mq::Ref<mq::Object> highlighter, starIcon;
    mq::Ref<mq::Image> imgCoin;
    std::shared_ptr<mq::Sprite> cashSpr, coinSpr;
    model::VAZChallenge challengeInfo;
    int challengeIndex = 0;

    void UpdateCardInformation(const model::VAZChallenge& challenge, int index, int challengeType);
    void UpdateBtnStatus(VAZChallengeStatus status);

    void describe(mq::Fields& f) override;
};

/// The chosen match's challenges, its final reward and the event's clock.
class UiVAZChallenge : public mq::Component {
public:
    mq::Ref<UIScreenVAZMode> uiScreenVAZMode;
    const mq::Template* pfChallengeSlot = nullptr;
    mq::Ref<mq::Object> entryCardPanelParent;
    mq::Ref<mq::Image> team1Img, team2Img;
    mq::Ref<mq::Text> team1Name, team2Name;
    mq::Ref<mq::Object> team1Highlighter, team2Highlighter;
    mq::Ref<mq::Text> txtRewardCoin, txtRewardCash, txtTimer, txtMatchDate, txtMatchDay;
    std::vector<mq::Ref<mq::Image>> cardImages;
    mq::Ref<mq::Button> btnStart;
    int currChallengeIndex = 0;
    mq::Ref<Timer> mVazTimer;

    void Initilize();
    void CbOnBtnClicked();
    void CbOnTeamLineupCheckClicked(int btnIdnex);

    void update() override;
    void describe(mq::Fields& f) override;

private:
    void RemoveExistingCards();
    void InitVAZTimer();
    void HighlightSelectedTeam();
    void InitilizeRewardCards();
    void InitChallengeSlots(const std::string& eventId, const model::VAzMatch& match);
    void AllChallengesCompleted(const model::VAzMatch& match);
    void UpdateRewardHUD();
    void UpdateMatchDayAndDateHUD();
    void VAZTimeUpdater();
    VAZChallengeSlot* makeCard(const model::VAZChallenge& challenge, int index);
    void CheckLineup(int team);
    const model::VAzMatch* chosenMatch() const;

    mq::Ref<PopupChangeLineUp> refPopupChangeLineup;
};

/// The quick match's carousel: the centred side between its two neighbours, swiped in turn.
class UiVAZTeamSelection : public mq::Component {
public:
    struct ExhiCountryTeam {
        ExhibitionCountry country = ExhibitionCountry::India;
        mq::Ref<mq::Object> obj;
    };
    static constexpr float kSlideSeconds = 0.2f;

    mq::Ref<mq::Text> selecteCountryText;
    mq::Ref<mq::Object> leftPos, leftMostPos, rightPos, rightMostPos, mainPos;
    ExhibitionCountry DefaultSelectedTeam = ExhibitionCountry::India;
    std::vector<ExhiCountryTeam> OnlineTeams;
    /// Authored: the badge objects, each named after its side.
    std::vector<mq::Ref<mq::Object>> teamObjects;
    int selectedTeamIndex = 0, prevIndex = 0, nextIdnex = 0;
    float alphaVal = 0.8f;
    mq::Event<ExhibitionCountry, ExhibitionCountry> OnStartBtnClicked;

    void OnLeftSwipe();
    void OnRightSwipe();
    void CbOnContinueClicked();
    /// A side other than the centred one, drawn at random.
    ExhibitionCountry GetRandomCountry();

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    void neighbours();
    void visibility();
    void InitialScale();
    void AnimateFlags();
    void showName();
    void place(mq::Object& entry, const mq::Ref<mq::Object>& anchor, float alpha, bool animate);
};

/// A won match's reward: its coins and cash, a share, and the collect that posts them.
class PopupAsiaCupReward : public Popup {
public:
    mq::Ref<mq::Text> txtCoinRewardAmount, txtCashRewardAmount;
    int matchIndex = -1;

    void Init(int coinAmount, int cashAmount, int matchIndex);
    void CbOnBtnClicked(int index) { answer(index); }
    void ShareMessage();
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    /// The link to the game's store page that follows the share text.
    std::string storeLink_;
};

/// The cup's introduction, shown once.
class PopupVAZIntro : public Popup {
public:
    void CbOnBtnClicked(int index) { answer(index); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The entry of the live events: the cup's button, marked NEW until it was first pressed.
class UiScreenLiveEventSelection : public UIScreen {
public:
    mq::Ref<mq::Object> newImg;

    void CbOnAsiaCupClicked();
    void CbOnBackClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackClicked(); }
};
