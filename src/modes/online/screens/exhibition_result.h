#pragma once
// The end of an exhibition: the result, the coins the backend grants for the batting,
// the bowling and the win, an offer to double them by a rewarded video, sharing, and the
// way back to the menus. Offline it shows the result alone.

#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Template;
class Text;
} // namespace mq
class StateController;
class NoAdPopup;
class Popup;
class quitPopUp;

class UIScreenExhibitionResult : public UIScreen {
public:
    mq::Ref<mq::Object> gameWin, gameLose, gameWinOffline, gameLoseOffline;
    mq::Ref<mq::Text> txtWinningMsg, txtLoseWinningMsg, txtWiningtxtOffline, txtLosingtxtOffline;
    mq::Ref<mq::Text> txtMatchLose, txtmatchloseOffline;
    mq::Ref<mq::Text> txtBattingPerformance, txtBowlingPerformwance, txtVictoryBonus, txtTotalReward;
    mq::Ref<mq::Text> txtLoseBattingPerformance, txtLoseBowlingPerformwance, txtLoseTotalReward;
    mq::Ref<mq::Object> loadingIndicator;
    std::vector<mq::Ref<mq::Object>> btn2x;
    int battingPerformance = 0, bowlingPerformance = 0, victoryBonus = 0, totalRewars = 0;
    float time2X = 2;
    std::string tieTitleString = "TIE";
    bool isResultShown = false;
    bool mIsTrphyPostCall = false;
    bool mIsTrophyCounted = false;
    const mq::Template* quitPopUpTemplate = nullptr;
    const mq::Template* noAdPopupTemplate = nullptr;
    /// The innings summary, shown in place of the result from the scorecard button.
    mq::Ref<mq::Object> exhibitionMatchSummery;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    void CbOnContinueClicked();
    void CbOn2XCoins() { OnShow2XAds(); }
    void Show2XConfirmationPopup();
    void CbOnShareClicked(int index);
    /// The summary's continue: back to the result.
    void CbOnSummeryContinueClicked();
    void UpdateResultLayouts();

    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    void Update2XButtonOnStart();
    void Toggle2XButton(bool on);
    void PostExhibitionResult();
    void OnApiResponse(provider::APIRESPONSE code);
    void UpdateUIText();
    void UpdateWinningText(const std::string& ours, const std::string& theirs, bool offlineToo);
    void UpdateTieTitle();
    void UpdateValues();
    void OnShow2XAds();
    void CbOnIs2xAdComplete();
    void Post2XCoins();
    /// A tournament's trophy: counted in the user's record, the hub's news asked for, the record posted.
    void HandleTrphyAPIForTournament();
    void PostTrophies();
    /// Counts a label up from one figure to another, each written alone or, with a key, as that
    /// key's text in the language in force.
    void countUp(const mq::Ref<mq::Text>& text, int from, int to, const std::string& key = "");
    void sendAnalytics();
    void leave();
    std::string opponentName() const;
    /// The connection popup of a failed post: retry posts the result again, any other answer goes offline.
    ConnectionRetry resultRetry();

    mq::Ref<StateController> controller_;
    BackendRequests requests_{*this, _UiScreeenHolder};
    mq::Ref<Popup> popup_;
};
