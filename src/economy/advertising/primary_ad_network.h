#pragma once
// The one door to the advert service. It keeps a single pending callback and answers
// it once: with the placement's reward for an earned rewarded video, and with 0 for a
// closed interstitial or one that failed to show (so a flow waiting on it goes on). A
// rewarded video that fails or is closed before it is earned gives no call. A new
// request replaces a pending callback, which is then never called.

#include "platform/core/component.h"

#include <functional>
#include <string>

class PrimaryAdNetwork : public mq::Component {
public:
    /// Rewards of the free coin and superbat placements and of the match search's superbats.
    static constexpr int kFreeCoinsReward = 250, kFreeSuperbatsReward = 2, kMatchSuperbatsReward = 3;
    using OnAdComplete = std::function<void(int rewardAmount)>;

    static mq::Ref<PrimaryAdNetwork> instance;
    OnAdComplete onAdComplete;
    bool isPlacementAd = false;

    void ShowPlacementRewardAd(const std::string& placement, OnAdComplete callback);
    void showInterstitial(const std::string& placement, OnAdComplete callback);
    void ShowNormalAd(OnAdComplete callback);
    void Show2XRewardAd(OnAdComplete callback) { ShowNormalAd(std::move(callback)); }

    void onCreate() override;
    void onStart() override;
    void onAppPause(bool paused) override;

private:
    /// Calls the pending callback once; it is taken out first, as it may start another advert.
    void answer(int rewardAmount);
};
