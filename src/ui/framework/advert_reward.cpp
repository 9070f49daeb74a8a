#include "ui/framework/advert_reward.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/model/pending_doublings.h"
#include "online/provider/user_provider.h"
#include "platform/core/component.h"
#include "platform/device/store.h"
#include "ui/framework/backend_requests.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t kTooManyRequests = 429;

/// The provider that a claim went out with, for its reaction to read the failure's status:
/// another request of the same owner may have been sent since.
using Sent = std::shared_ptr<const provider::UserProvider*>;

/// Whether the backend refused the claim for good: its cap or cooldown is reached, or what it
/// was asked to pay is not owed. Such a claim is not sent again.
bool refused(const Sent& sent) {
    const std::int64_t status = *sent ? (*sent)->failedStatus() : 0;
    return status == kTooManyRequests || provider::UserProvider::refusedForGood(status);
}

/// After a failed claim: a refusal tells the player, and any other failure may be retried.
void showFailure(BackendRequests& requests, const Sent& sent, const ConnectionRetry& retry) {
    if (refused(sent))
        requests.showConnectionPopup(ConnectionRetry::told(kAdvertRewardRefused));
    else
        requests.showConnectionPopup(retry);
}

void send(mq::Ref<mq::Component> owner, BackendRequests& requests, const model::AdvertRewardClaim& claim,
          const std::string& id, std::function<void()> paid) {
    ConnectionRetry retry{Constants::serverConnectionError,
                          [owner, &requests, claim, id, paid] {
                              if (owner) send(owner, requests, claim, id, paid);
                          },
                          requests.goOffline()};
    auto sent = std::make_shared<const provider::UserProvider*>(nullptr);
    requests.send(
        [claim, id, sent](provider::UserProvider& p) {
            *sent = &p;
            p.purchaseId = id;
            p.claimAdvertReward(claim);
        },
        [&requests, sent, paid, retry = std::move(retry)](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS && paid) paid();
            if (code == provider::APIRESPONSE::FAILURE) showFailure(requests, sent, retry);
        });
}

void sendDoubling(mq::Ref<mq::Component> owner, BackendRequests& requests, const model::PendingDoubling& doubling,
                  std::function<void(int)> paid) {
    ConnectionRetry retry{Constants::serverConnectionError,
                          [owner, &requests, doubling, paid] {
                              if (owner) sendDoubling(owner, requests, doubling, paid);
                          },
                          requests.goOffline()};
    auto sent = std::make_shared<const provider::UserProvider*>(nullptr);
    requests.send(
        [doubling, owner, paid, sent](provider::UserProvider& p) {
            *sent = &p;
            p.purchaseId = doubling.claimId;
            p.claimDoubledResult(doubling.claim, [owner, paid](int coins) {
                if (owner && paid) paid(coins);
            });
        },
        [&requests, sent, id = doubling.claimId, retry = std::move(retry)](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS) model::pending_doublings::settle(id);
            if (code != provider::APIRESPONSE::FAILURE) return;
            // Unanswered, the doubling stays kept: the player who goes offline has it paid after
            // the next login.
            if (refused(sent)) model::pending_doublings::settle(id);
            showFailure(requests, sent, retry);
        });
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
    model::PendingDoubling doubling;
    doubling.claim.userid = c->user->id;
    doubling.claim.resultid = resultId;
    doubling.claimId = mq::Store::newPurchaseId();
    // Kept before it is sent: a claim that never reaches the backend is sent after the next login.
    model::pending_doublings::keep(doubling);
    sendDoubling(mq::Ref<mq::Component>(&owner), requests, doubling, std::move(paid));
}
