#pragma once
// The PLAY tab: the buttons from the menus into every kind of match (the exhibition and its
// match selection, net practice, and the modes that open later: wager, league, score,
// scenarios, tournaments, live events), the way out to the store and the match history, and
// the flags of the timed modes that the tab's event banners show.

#include "platform/core/static_event.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/event_banners.h"
#include "ui/menus/exhibition_entry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Template;
} // namespace mq

class UIScreenMainMenuPlay : public UIScreen {
public:
    using onEventCheckCompletion = mq::StaticEvent<>;
    /// Raised after every refresh of the live-mode flags.
    static inline onEventCheckCompletion EventCheckCompletion;

    ExhibitionEntry exhibition;
    /// The notice that the team-rating points fall short of the league's entry.
    const mq::Template* popupLeagueNotEnoughCoins = nullptr;
    /// The reward of a finished week of the league or the score chase.
    const mq::Template* popupRewardClaim = nullptr;
    mq::Ref<Popup> mPopupLeagueNotEnoughCoinsRef;
    /// Shown only while the scene has the nets to open.
    mq::Ref<mq::Button> netPracticeButton;
    bool mIsScenarioEventDatafetchedFromServer = false;
    /// The modes of the event banners, highest priority first (authored).
    std::vector<DynaminPlayMode> dynaminModePriority = std::vector<DynaminPlayMode>(4);
    /// The flag of position k of the priority list, under the key k.
    std::map<int, bool> dynamicEventActive;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    /// Recomputes the live-mode flags and announces them.
    void UpdateDynamicEventData();
    const std::map<int, bool>& getActiveEventList() const { return dynamicEventActive; }

    // The buttons.
    void CbOnExhibitionSelection();
    void CbOnExhibitionClicked();
    void CbOnWagerSelection();
    void CbOnScoreButtonCliked();
    void CbOnLeagueButtonCliked();
    void CbOnNetPracticeButtonClicked();
    void CbOnScenarioButtonClicked();
    void CbTournamentButtonClicked();
    void CbOnLiveEventClicked();
    void CbOnMatchHistoryButtonClicked();
    void CbWagerMatchButtonClicked();
    void SpecialOfferClickHandle();
    void CbShopButtonClicked();
    void CbOnIngameClicked();
    void ShowNotEnoughTrpointPopup();
    void ShowMatchChoosePopup() { exhibition.ShowMatchChoosePopup(*this); }
    /// The connection popup of a failed request, with the tab's default answers: 1 plays
    /// offline, 0 closes it once the network is back, the back key leaves it open.
    ConnectionRetry Error_OnConnectionErrorEvent(const std::string& message);
    /// The same popup with the request's own answer 0 (closing it first); a null one gives
    /// the default answers.
    ConnectionRetry Error_OnConnectionErrorEvent(const std::string& message, std::function<void()> result);

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void setCaption(const std::string& caption);
    void logPlayEvent(const std::string& name);
    /// The league and score buttons: the weekly board, unless a reward of the mode waits.
    void claimCheck();
    mq::Task claimReward();
    mq::Task fetchScenarioEvents();

    BackendRequests requests_{*this, _UiScreeenHolder};
};
