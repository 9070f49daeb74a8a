#pragma once
// The wrapper of the second advert network. Nothing in the game configures or shows it
// yet; it is kept ready with the same single-callback shape as the first: one pending
// callback, called at most once with the reward of the video's type, and forgotten when
// called, replaced or skipped. The network itself is a platform service reached through
// SecondaryNetworkSdk; a build without one leaves the wrapper idle.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/event.h"

#include <functional>
#include <string>
#include <string_view>

MQ_ENUM(SecondaryNetworkAdType, NORMAL, FORCED, COIN_2x, SUPERBAT_3, SUPERBAT_SHOP, COIN_REWARD_SHOP, COMMON_CARD_SHOP)

/// What the wrapper asks of the second network, and the events it delivers on the main loop.
class SecondaryNetworkSdk {
public:
    /// The events of one kind of advert (videos or interstitials).
    struct Channel {
        mq::Event<const std::string&, bool, int> cachingCompleted;             // screen name, cached, a number
        mq::Event<const std::string&, bool, const std::string&> cachingFailed; // screen name, cached, message
        mq::Event<> displayed;
        mq::Event<const std::string&> failedToShow; // message
        mq::Event<> skipped;
        mq::Event<> completed;
        mq::Event<> closed;
        mq::Event<const std::string&, float> gratified; // screen name, reward amount
    };

    virtual ~SecondaryNetworkSdk() = default;
    virtual void configure(std::string_view appId, std::string_view securityKey, std::string_view extension) = 0;
    virtual void cacheRewardedVideo(std::string_view screen) = 0;
    virtual void cacheNonRewardedVideo(std::string_view screen) = 0;
    virtual void cacheRewardedInterstitial(std::string_view screen) = 0;
    virtual void showRewardedVideo(std::string_view screen) = 0;
    virtual void showNonRewardedInterstitial(std::string_view screen) = 0;

    Channel video;
    Channel interstitial;

    /// The build's second network; null where there is none.
    static SecondaryNetworkSdk* current;
};

class SecondaryAdNetwork : public mq::Component {
public:
    using OnSecondaryNetworkAdComplete = std::function<void(int rewardAmount)>;

    /// The screen name every request of the game uses.
    static constexpr std::string_view kScreenName = "default";

    static mq::Ref<SecondaryAdNetwork> _instance;
    /// The stored wrapper, or the one found in the scene when none is stored.
    static SecondaryAdNetwork* instance();

    bool isVidoAdAvailable = false;
    bool isInterstitialAvailable = false;
    OnSecondaryNetworkAdComplete onAdComplete;
    SecondaryNetworkAdType adType = SecondaryNetworkAdType::NORMAL;

    void Initilize();
    void CacheAds();
    void ShowRewardVideo(SecondaryNetworkAdType type, OnSecondaryNetworkAdComplete callback);
    void ShowInterstitial(OnSecondaryNetworkAdComplete callback);

    /// The amount passed on when a video of the type is gratified with the network's amount.
    static int rewardFor(SecondaryNetworkAdType type, float sdkAmount);

    void onCreate() override;
    void onEnable() override;

private:
    /// Calls the pending callback once; it is taken out first, as it may start another advert.
    void answer(int rewardAmount);
};
