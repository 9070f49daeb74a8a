#pragma once
// The result of a cup chase played as a challenge match of the match scene: completed or
// failed, the figures of the side's batsmen, the challenge's reward, and, when the side's last
// chase is won, the match won with its final coins on a panel of its own. A won chase's result
// goes to the backend, which pays the challenge's reward; on its reply the screen advances the
// same progress keys as the wager result screen, and the match's final reward waits for the
// cup screen's claim.

#include "modes/events/model/cup_event_models.h"
#include "online/model/result_models.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <optional>
#include <string>

namespace mq {
class Image;
class Template;
class Text;
} // namespace mq
class UIScreenHUD;
struct BatsmanScoreContainer;

/// One batsman's row: name, runs, balls, fours and sixes.
class VAZResultViewTab : public mq::Component {
public:
    mq::Ref<mq::Image> imgBg;
    mq::Ref<mq::Text> txtPlayerName, txtRunsVal, txtBallsVal, txt4SVal, txt6SVal;

    void Init(const std::string& batsmanName, const BatsmanScoreContainer& score);
    void HighlightBg(bool canHightlight);
    void describe(mq::Fields& f) override;
};

class UIIPLResultScreen : public UIScreen {
public:
    static constexpr float kTeamDelay = 0.5f, kCoinDelay = 0.3f, kPopSeconds = 0.3f;

    mq::Ref<UIScreenHUD> inGameHud;
    mq::Ref<mq::Text> txtDescription, txtWinLose, txtSuperbatCount, txtWinningTeamName, txtRewardCoins;
    mq::Ref<mq::Object> contentParent, rewardParent, challengeParent, finalMatchRewardParent, verticleScrollbar;
    mq::Ref<mq::Object> teamView, coinView;
    mq::Ref<mq::Image> winningTeam;
    const mq::Template* rowTemplate = nullptr;
    mq::Ref<model::VAZMatchHandler> vazMatchHandler;
    bool isMatchWon = false, isMatchWonScreenShown = false;

    void CbOnMainMenuClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    bool won() const;
    void UpdateWinLoseStatus();
    void ShowStatus();
    void DispatchAnalyticsEvent();
    void ShowMatchWonScreen();
    mq::Task rewardAnimation();
    void postResult();
    void onResult(provider::APIRESPONSE code);

    std::shared_ptr<const model::VAZTeamDataContainer> teams_;
    /// This chase's result, built once: a retry sends this very request.
    std::optional<model::ChallengeModeResultRequest> kept_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
