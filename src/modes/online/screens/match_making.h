#pragma once
// The face-off before a match against another player's squad: both players side by
// side, the opponent's record and recent results, the target to chase, the two elevens,
// a superbat advert, and the start, which confirms the price, has the backend deduct it
// and loads the match. In the league the next-match call follows the deduction; once the
// fee is paid a retry sends only that call.

#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
class Popup;
class PopupConfirmBet;

class UIScreenMatchMaking : public UIScreen {
public:
    mq::Ref<mq::Text> txtPlayerName, txtPlayerLevel, txtPlayerTR;
    mq::Ref<mq::Text> txtOppName, txtOppLevel, txtOppTR, txtOppSquadPoints, txtOppWins, txtOppLoses, txtOppCreatedAt;
    mq::Ref<mq::Text> txtTargetRuns, txtTargetBalls, txtTargetWickets;
    mq::Ref<mq::Image> playerProgress, opponentProgress, opponentImage, opponentLogo;
    std::shared_ptr<mq::Sprite> defaultImage;
    mq::Ref<mq::Object> recentParent;
    const mq::Template* wonMarker = nullptr;
    const mq::Template* lostMarker = nullptr;
    const mq::Template* popupConfirmBet = nullptr;
    const mq::Template* popupChangeLineUp = nullptr;
    const mq::Template* popupNoAds = nullptr;
    const mq::Template* popupReward = nullptr;
    mq::Ref<mq::Object> superBatAdButton;
    /// The opponent's squad rating (its stars are not shown).
    float TeamRating = 0;

    void CbStartMatchClicked();
    void CbOnChangeLineupCLicked();
    void CbOpponentteamClicked();
    void onViewDeckClicked();
    void CbShowSuperBatRewardAd();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override;
    void describe(mq::Fields& f) override;

    /// The logo of an item class: premium 1, standard 0, and the standard set's first for
    /// anything else or an index outside its set.
    static std::string getLogo(int logo, int logoType);
    /// The day an account was made ("12 MAR 2025" in English), from the record's ISO
    /// date-time; empty when it reads as no date.
    static std::string sinceText(const std::string& createdAt);
    /// The fill of a level bar, the level clamped to the experience table.
    static float levelFill(int experience, int level);

protected:
    /// The device back key does not reach this screen.
    void onBackPressed() override {}

private:
    void setUIText();
    void fetchRecent();
    void onRecent(provider::APIRESPONSE code);
    mq::Task startAfterPause();
    void openConfirmation();
    void CbConfirmBetResultDelegate(int answer);
    mq::Task deductAfterPause();
    void deduct();
    void onDeduction(provider::APIRESPONSE code);
    void nextLeagueMatch();
    void onConfirmBetClick();
    void closeConfirmation();

    std::vector<mq::Ref<mq::Object>> tempOpponentRecentList;
    mq::Ref<PopupConfirmBet> confirm_;
    mq::Ref<Popup> popup_;
    /// The league's fee is paid: a retry sends only the next-match call.
    bool leagueFeePaid_ = false;
    std::string analyticsDifficulty, analyticsChallengeLength;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
