#include "ui/framework/advert_reward.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/component.h"
#include "platform/device/store.h"
#include "ui/framework/backend_requests.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t kTooManyRequests = 429;

void send(mq::Ref<mq::Component> owner, BackendRequests& requests, const model::AdvertRewardClaim& claim,
          const std::string& id, std::function<void()> paid) {
    ConnectionRetry retry{Constants::serverConnectionError,
                          [owner, &requests, claim, id, paid] {
                              if (owner) send(owner, requests, claim, id, paid);
                          },
                          requests.goOffline()};
    requests.send(
        [claim, id](provider::UserProvider& p) {
            p.purchaseId = id;
            p.claimAdvertReward(claim);
        },
        [&requests, paid, retry = std::move(retry)](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS) {
                if (paid) paid();
                return;
            }
            if (code != provider::APIRESPONSE::FAILURE) return;
            // A reward that the backend will not pay (its daily cap or its cooldown is reached) is
            // not asked for again: the player is told. Any other failure may be retried.
            const provider::UserProvider* sent = requests.provider();
            const std::int64_t status = sent ? sent->failedStatus() : 0;
            if (status == kTooManyRequests || provider::UserProvider::refusedForGood(status))
                requests.showConnectionPopup(ConnectionRetry::told(kAdvertRewardRefused));
            else
                requests.showConnectionPopup(retry);
        });
}

void sendDoubling(mq::Ref<mq::Component> owner, BackendRequests& requests, const model::DoubledResultClaim& claim,
                  const std::string& id, std::function<void(int)> paid) {
    ConnectionRetry retry{Constants::serverConnectionError,
                          [owner, &requests, claim, id, paid] {
                              if (owner) sendDoubling(owner, requests, claim, id, paid);
                          },
                          requests.goOffline()};
    requests.send(
        [claim, id, owner, paid](provider::UserProvider& p) {
            p.purchaseId = id;
            p.claimDoubledResult(claim, [owner, paid](int coins) {
                if (owner && paid) paid(coins);
            });
        },
        [](provider::APIRESPONSE) {}, std::move(retry));
}

} // namespace

void ClaimAdvertReward(mq::Component& owner, BackendRequests& requests, std::string_view reason,
                       std::function<void()> paid) {
    model::Container* c = requests.container();
    if (!c || !c->user) return;
    model::AdvertRewardClaim claim;
    claim.userid = c->user->id;
    claim.reason = std::string(reason);
    send(mq::Ref<mq::Component>(&owner), requests, claim, mq::Store::newPurchaseId(), std::move(paid));
}

void ClaimDoubledResult(mq::Component& owner, BackendRequests& requests, const std::string& resultId,
                        std::function<void(int)> paid) {
    model::Container* c = requests.container();
    if (!c || !c->user || resultId.empty()) return;
    model::DoubledResultClaim claim;
    claim.userid = c->user->id;
    claim.resultid = resultId;
    sendDoubling(mq::Ref<mq::Component>(&owner), requests, claim, mq::Store::newPurchaseId(), std::move(paid));
}
