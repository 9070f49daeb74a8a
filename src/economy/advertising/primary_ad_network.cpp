#include "economy/advertising/primary_ad_network.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "platform/core/reset.h"
#include "platform/device/adverts.h"
#include "platform/device/analytics.h"

mq::Ref<PrimaryAdNetwork> PrimaryAdNetwork::instance;

namespace {
const bool resetRegistered = mq::onProcessReset([] { PrimaryAdNetwork::instance = nullptr; });
}

void PrimaryAdNetwork::onCreate() {
    instance = this;
    mq::Adverts::initialize(Config::PRIMARYNETWORK_APP_KEY());
    // The rewards the network is set up to give for the free coins and superbats (a test's own stand).
    auto& rewards = mq::Adverts::script().rewards;
    rewards.try_emplace(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, kFreeCoinsReward);
    rewards.try_emplace(Constants::PRIMARY_NETWORK_KWB_SUPERBAT_REWARD_ID, kFreeSuperbatsReward);
    rewards.try_emplace(Constants::PRIMARY_NETWORK_KWB_3_SUPERBATS_ID, kMatchSuperbatsReward);
}

void PrimaryAdNetwork::onStart() {
    listenAlways(mq::Adverts::rewardedVideoRewarded(), [this](const std::string&, int amount) { answer(amount); });
    listenAlways(mq::Adverts::rewardedVideoEnded(), [this] {
        if (!isPlacementAd) answer(0);
    });
    listenAlways(mq::Adverts::interstitialClosed(), [this] {
        answer(0);
        mq::Adverts::loadInterstitial();
    });
    listenAlways(mq::Adverts::rewardedVideoFailedToShow(), [this] {
        mq::Analytics::logEvent("RewardAdFailed");
        // Nothing was earned: the caller, who grants on any answer, hears nothing.
        onAdComplete = nullptr;
    });
    listenAlways(mq::Adverts::interstitialFailedToShow(), [this] {
        mq::Analytics::logEvent("ForcedAdFailed");
        // The caller waits to go on (a match at an over change): answer as for a closed advert.
        answer(0);
    });
}

void PrimaryAdNetwork::onAppPause(bool paused) { mq::Adverts::setPaused(paused); }

void PrimaryAdNetwork::answer(int rewardAmount) {
    if (!onAdComplete) return;
    OnAdComplete callback = std::move(onAdComplete);
    onAdComplete = nullptr;
    callback(rewardAmount);
}

void PrimaryAdNetwork::ShowPlacementRewardAd(const std::string& placement, OnAdComplete callback) {
    isPlacementAd = true;
    onAdComplete = std::move(callback);
    mq::Adverts::showRewardedVideo(placement);
}

void PrimaryAdNetwork::showInterstitial(const std::string& placement, OnAdComplete callback) {
    onAdComplete = std::move(callback);
    isPlacementAd = false;
    mq::Adverts::showInterstitial(placement);
}

void PrimaryAdNetwork::ShowNormalAd(OnAdComplete callback) {
    isPlacementAd = false;
    onAdComplete = std::move(callback);
    mq::Adverts::showRewardedVideo();
}
