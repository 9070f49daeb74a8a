/*
 * Decides whether a tap has to claim an earlier reward first, and carries out that claim. ClaimDue
 * gives the answer; ClaimWeekReward passes the requests one callback that sends the claim and one
 * that handles the reply. ClaimModeReward adds a closing step that raises the mode's event.
 */
#include "ui/menus/competition_claim.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "online/provider/user_provider.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/competition_buttons.h"
#include "ui/menus/competition_windows.h"

#include <string>
#include <utility>

namespace competition {

bool ClaimDue(const model::Container* c, bool league) {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !c) return false;
    return league ? IsLeagueRewardClaimPending(*c) : IsScoreRewardClaimPending(*c);
}

mq::Task ClaimWeekReward(BackendRequests& requests, float delay, bool league, const mq::Template* popupTemplate,
                         std::function<void()> closed) {
    model::Container* c = requests.container();
    if (!c || !c->user) return {};
    // Copied into the sending callback, so the id claimed after the delay is the one held now,
    // even if the user's data changes meanwhile.
    const std::string id = textOr(league ? c->user->leagueid : c->user->scoreid);
    if (id.empty()) return {};
    // The reply handler holds requests by reference, so that object must outlive the call.
    return requests.sendAfter(
        delay,
        [league, id](provider::UserProvider& p) {
            if (league)
                p.claimLeagueReward(id);
            else
                p.claimScoreReward(id);
        },
        [&requests, league, popupTemplate, closed = std::move(closed)](provider::APIRESPONSE code) {
            // Each mode has its own success code; the other mode's code counts as unpaid.
            const bool paid =
                code == (league ? provider::APIRESPONSE::SUCCESS : provider::APIRESPONSE::SCORE_REWARD_SUCCESS);
            UiScreenHolder* holder = requests.holder();
            // In these cases no popup opens and closed does not run.
            if (!paid || !popupTemplate || !holder) return;
            OpenRewardClaim(*holder, *popupTemplate, closed);
        },
        {Constants::serverConnectionError, [] {}, requests.goOffline()});
}

mq::Task ClaimModeReward(BackendRequests& requests, float delay, bool league, const mq::Template* popupTemplate) {
    return ClaimWeekReward(requests, delay, league, popupTemplate, [league] {
        if (league)
            UpdateLeagueButton::onLeagueEventStatusChange();
        else
            UpdateScoreButton::onScoreEventStatusChange();
    });
}

} // namespace competition
