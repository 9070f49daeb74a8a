#pragma once
// What a tournament leads to: the play-off sheet, the statistics of its leading players, the
// end-of-tournament news, the one-time world cup quote, and the trophy cabinet.

#include "modes/tournaments/tournament_session.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Animator;
class Button;
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class CardContainer;

/// One slot of the bracket, set up per tournament type: where it stands, its heading and
/// description, the fixture it shows, and whether that type shows it at all.
struct PlayOffSlotInfoContainer {
    std::string _MatchHeading, _MatchDesc;
    TournamentType TournamentType_ = TournamentType::VAZ_Round_Robin;
    mq::Vec2 _MyPos{0};
    int _MatchIndex = 0;
    bool _Show = true;
};

class TournamentPlayOffSlotScript : public mq::Component {
public:
    mq::Ref<mq::Image> _Image_Home_HL, _Image_Away_HL, _Image_Home_Flag, _Image_Away_Flag, _Image_Home_TBD,
        _Image_Away_TBD;
    mq::Ref<mq::Text> _Text_HomeTeamScore, _Text_AwayTeamScore, _Text_MatchHeading, _Text_MatchDesc;
    /// Authored as "TYPE:index:x:y:show:heading:description" entries.
    std::vector<std::string> slotSetUp;
    int matchIPIndex = 0, mTotalMatch = 0;

    void UpdatePlayoffSheet(TournamentType type, const std::vector<tournaments::Fixture>& fixtures, int current,
                            int boundary);
    void ShowTBD();
    void UpdateFlag(const tournaments::Fixture& f, bool last);
    void describe(mq::Fields& f) override;

private:
    std::vector<PlayOffSlotInfoContainer> setUp() const;
};

class UIScreenTournamentPlayOff : public UIScreen {
public:
    mq::Ref<mq::Object> _PlayOffSlotParent, _VAZ_Bg_Object, _WC_Bg_Object;
    mq::Ref<mq::Text> _Text_Heading_SCreen;

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void UpdatePlayoff();
    void onBackBtnClicked() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackBtnClicked(); }
};

/// The five leading players of a category, the user's and the computer sides' together.
class UIScreenTournamentStats : public UIScreen {
public:
    std::vector<mq::Ref<mq::Object>> headerBtns, tournamentStatPanelList;
    mq::Ref<mq::Text> type;
    mq::Ref<mq::Object> contentPanelParent, parentTrans;
    const mq::Template* cardTemplate = nullptr;
    mq::Ref<CardContainer> cardContainer;
    std::vector<model::StatsData> topFive;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void CbOnTapClicked(int index);
    void updateData(int category);
    void onBackClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_MAIN); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackClicked(); }
};

/// The newspaper page of a finished tournament. The back key leaves it open.
class TournamentNewsPopup : public Popup {
public:
    mq::Ref<mq::Object> VAZParent, WorldCupParent;
    mq::Ref<mq::Text> _Text_Heading, _Text_Msg1, _Text_Msg2;
    mq::Ref<mq::Image> positionImage, TeamImage, TrophyImage;
    mq::Ref<mq::Text> _Text_Heading1_WCUP, _Text_Heading2_WCUP, _Text_Heading3_WCUP, _Text_Heading4_WCUP;
    mq::Ref<mq::Text> _Text_Top_P1_Name, _Text_Top_P1_Score, _Text_Top_P2_Name, _Text_Top_P2_Score;
    mq::Ref<mq::Text> _Text_Four_P1_Name, _Text_Four_P1_Score, _Text_Four_P2_Name, _Text_Four_P2_Score;
    mq::Ref<mq::Text> _Text_Six_P1_Name, _Text_Six_P1_Score, _Text_Six_P2_Name, _Text_Six_P2_Score;
    mq::Ref<mq::Object> cardParent;
    const mq::Template* cardTemplate = nullptr;

    void Setpopup(model::Container& c, const std::string& userTeam, int position, TournamentType type,
                  ExhibitionTournamentClubTeams winner, ExhibitionTournamentClubTeams runnerUp);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void UpdateWorldCupPopup(model::Container& c, const std::string& userTeam, int position, TournamentType type,
                             ExhibitionTournamentClubTeams winner, ExhibitionTournamentClubTeams runnerUp);
};

/// The one-time quote before the first world cup. Any button answers 0; back does nothing.
class PopupWorldCup : public Popup {
public:
    mq::Ref<mq::Text> quoteText, playerNameText, teamNameText;
    void updateData();
    void OnButtonClicked(int) { answer(0); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The trophy cabinet: the headline trophies of the round robin and the world cup, and a
/// paged grid of every trophy kind with the user's counts.
class UIScreenTournamentTrophy : public UIScreen {
public:
    static inline TournamentType isTournamentEndFlow_TournamentType = TournamentType::COUNT;
    static constexpr int mOnePageCount = 12;

    std::vector<mq::Ref<mq::Object>> headerBtns, trophyImage, trophyBlur, trophyCount;
    mq::Ref<mq::Animator> GoldtrophyAnim, silverTrophyAnim, bronzeTrophyAnim, WorldCupTrophyAnim;
    mq::Ref<mq::Object> WorldCupTrophyImage, trophyContainer;
    const mq::Template* trophyTemplate = nullptr;
    const mq::Template* pageTemplate = nullptr;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void CbOnTapClicked(int index);
    void RefreshUserTrophies();
    void onBackClicked() { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_SELECT); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { onBackClicked(); }

private:
    std::vector<mq::Ref<mq::Object>> spawnedTrophies;
};

/// The gold of a paid tournament: its reward shown, and claimed from the backend on the
/// button. Answers 0 when the reward is added (or there is none to claim), 1 when the
/// player gives up after a connection error; the back key does nothing.
class PopupAsiaCupRewardClaim2020 : public Popup {
public:
    mq::Ref<mq::Button> _Claim_Button;
    mq::Ref<mq::Text> _TextCoinReward;
    mq::Ref<mq::Image> _Imagejerseey, _ImageBat, _ImageTrophy, _ImageHeading;
    mq::Ref<mq::Object> _Parent_VAz2020, _Parent_Other;
    const mq::Template* tournamentSlotpopup = nullptr;
    /// The kit bag's items were added to the user by this popup.
    bool mIsPostCallCalled = false;

    void UpdateSprite();
    void CbOnClaimButtonClicked();
    void UpdatePurchaseInuserModel(int kitBag);
    void onEnable() override;
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void PostServerData();
    void _onApicallResponseEvent(provider::APIRESPONSE code);
    void ShowGenericPopup(const std::string& heading, const std::string& message);
    BackendRequests requests_{*this, _UiScreenHolderRef};
};

/// Opens the claim popup for the match when a paid tournament's trophy cut-scene has ended.
class TournamentRewardClaimOpener : public mq::Component {
public:
    const mq::Template* claimPopup = nullptr;
    void onStart() override;
    void describe(mq::Fields& f) override;
};
