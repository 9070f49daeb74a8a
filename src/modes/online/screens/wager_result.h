#pragma once
// The end of a match against another player's squad (a wager, a league or a cup match):
// the result post, the rewards the backend granted, one doubling of them by a rewarded
// video, sharing and the way back. The result is built once a match, with an id of its
// own, so a retry repeats the very request that failed and the backend credits it once;
// the user's wins, boundaries and achievement counters move with that one build.

#include "online/model/result_models.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
namespace model {
struct User;
class VAZMatchHandler;
} // namespace model
class StateController;
struct Gamedata;
class Popup;

class UIScreenWagerResult : public UIScreen {
public:
    mq::Ref<mq::Object> winPanel, losePanel, loadingIndicator;
    mq::Ref<mq::Text> txtWinMessage, txtLoseMessage;
    mq::Ref<mq::Text> txtBattingPerformance, txtVictoryBonus, txtLoseBattingPerformance;
    mq::Ref<mq::Text> txtBet, txtBetWin, txtLoseBet;
    mq::Ref<mq::Image> betImage, betWinImage, loseBetImage;
    std::shared_ptr<mq::Sprite> coinSprite, cashSprite, adSprite;
    std::vector<mq::Ref<mq::Object>> btn2x;
    /// Hidden in league and cup matches, which stake nothing.
    std::vector<mq::Ref<mq::Object>> leagueHidden;
    const mq::Template* noAdPopup = nullptr;
    int battingPerformance = 0, victoryBonus = 0, totalReward = 0;
    float time2x = 2;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

    void CbOn2XCoins();
    void CbOnShareClicked(int index);
    void CbOnContinueClicked();

    /// The net win counter and the achievements of one result (before it is posted).
    static void UpdateAchievements(model::User& user, bool won, bool bowling);
    /// A chase's result as the backend credits it, made once a match with an id of its own:
    /// the player's block and the innings' runs, boundaries and wickets in hand, with the
    /// user's totals moved on by them.
    static model::ChallengeModeResultRequest ChaseResult(model::User& user, const Gamedata& g, bool won);

    /// The result once the backend has answered its post: the panel of the win or the loss,
    /// the chase and the coins.
    void onResult(provider::APIRESPONSE code);

protected:
    void onBackPressed() override {}

private:
    void post();
    void postLeague();
    void postResult();
    void postLeagueBoards();
    void postLeagueWeekly();
    void postCupReward();
    void UpdateValues();
    void toggle2x(bool on);
    void onDoubled();
    void postDoubled();
    void countUp(const mq::Ref<mq::Text>& text, int from, int to);
    void leave();
    ConnectionRetry retry(std::function<void()> again);

    mq::Ref<StateController> controller_;
    /// This match's result, built once.
    std::optional<model::ChallengeModeResultRequest> kept_;
    bool doubled_ = false;
    mq::Ref<Popup> popup_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
