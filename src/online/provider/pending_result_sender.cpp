#include "online/provider/pending_result_sender.h"

#include "foundation/api_response.h"
#include "foundation/container.h"
#include "online/model/pending_results.h"
#include "online/model/pending_versus.h"
#include "online/provider/user_provider.h"
#include "platform/core/log.h"
#include "teams/model/pending_appearance.h"

#include <optional>

namespace provider {

void PendingResultSender::send(mq::Ref<http::RestApiManager> api, mq::Ref<model::Container> holder,
                               const mq::Lifetime& owner, std::function<void()> done) {
    api_ = std::move(api);
    holder_ = std::move(holder);
    owner_ = &owner;
    done_ = std::move(done);
    sendNext();
}

void PendingResultSender::sendNext() {
    std::optional<model::PendingResult> next;
    if (!ended_)
        for (auto& r : model::pending_results::all())
            if (tried_.insert(r.request.resultId.value_or("")).second) {
                next = std::move(r);
                break;
            }
    if (!next) {
        end();
        return;
    }
    const std::string id = next->request.resultId.value_or("");
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    provider_->_onApicallResponseEvent = [this, id](APIRESPONSE code) {
        if (code == APIRESPONSE::EXHIBITIONRESULTSUCCESS) {
            model::pending_results::settle(id);
        } else if (UserProvider::refusedForGood(provider_->failedStatus())) {
            mq::log::warn("the backend refused a kept result for good (status {}): it is dropped",
                          provider_->failedStatus());
            model::pending_results::settle(id);
        } else {
            mq::log::warn("a kept result could not be sent; it waits for the next start");
            ended_ = true;
        }
        sendNext();
    };
    mq::log::info("sending the result of a match that ended before the game stopped");
    provider_->postPendingExhibitionResult(next->request);
}

bool PendingResultSender::sendAppearance() {
    appearanceSent_ = true;
    auto kept = model::pendingAppearance();
    model::Container* holder = holder_.get();
    if (!kept || !holder || !holder->user) return false;
    model::applyPendingAppearance(*holder->user, *kept);
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    provider_->_onApicallResponseEvent = [this](APIRESPONSE code) {
        if (code == APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS) {
            model::clearPendingAppearance();
        } else if (UserProvider::refusedForGood(provider_->failedStatus())) {
            mq::log::warn("the backend refused the kept items for good (status {}): they are dropped",
                          provider_->failedStatus());
            model::clearPendingAppearance();
        } else {
            mq::log::warn("the kept items could not be sent; they wait for the next start");
        }
        end();
    };
    mq::log::info("sending the items bought before the game went offline");
    provider_->postCustomAppearance(*holder->user);
    return true;
}

bool PendingResultSender::sendVersus() {
    const model::PendingVersusResults kept = model::pending_versus::kept();
    const bool chase = !chaseSent_ && kept.chase;
    const bool innings = !chase && !inningsSent_ && kept.innings;
    chaseSent_ = true;
    if (!chase) inningsSent_ = true;
    if (!chase && !innings) return false;
    const std::string id = chase ? kept.chase->resultId.value_or("") : kept.innings->resultId.value_or("");
    const APIRESPONSE success = chase ? APIRESPONSE::CHALLENGEMODERESULTSUCCESS : APIRESPONSE::SCOREMODERESULTSUCCESS;
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    provider_->_onApicallResponseEvent = [this, id, chase, success](APIRESPONSE code) {
        const bool settled = code == success || UserProvider::refusedForGood(provider_->failedStatus());
        if (code != success && settled)
            mq::log::warn("the backend refused a kept result for good (status {}): it is dropped",
                          provider_->failedStatus());
        if (!settled) mq::log::warn("a kept result could not be sent; it waits for the next start");
        if (settled && chase) model::pending_versus::settleChase(id);
        if (settled && !chase) model::pending_versus::settleInnings(id);
        end();
    };
    mq::log::info("sending the result of a match that ended before the game stopped");
    if (chase)
        provider_->postPendingChallengeModeResult(*kept.chase);
    else
        provider_->postPendingScoreModeResult(*kept.innings);
    return true;
}

void PendingResultSender::end() {
    if ((!chaseSent_ || !inningsSent_) && sendVersus()) return;
    if (!appearanceSent_ && sendAppearance()) return;
    ended_ = true;
    if (auto done = std::move(done_)) {
        done_ = nullptr;
        done();
    }
}

} // namespace provider
