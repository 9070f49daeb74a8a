#pragma once
// Adverts. The desktop shows the game's own house card in place of a network's
// advert: show...() puts a card up in a later frame, counts it down in real seconds
// (held while the app is paused) and then answers through the same events a phone's
// advert SDK raises. The screen that draws the card listens to houseCardShown and
// houseCardHidden and reads houseCard() for the countdown; the banner's screen
// listens to bannerChanged. Tests script readiness, failures and rewards.

#include "platform/core/static_event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mq {

enum class AdvertKind { Interstitial, RewardedVideo };
enum class BannerPosition { Top, Bottom };

/// The card on screen.
struct HouseCard {
    AdvertKind kind = AdvertKind::Interstitial;
    std::string placement;
    /// Real seconds until it answers.
    float secondsLeft = 0;
};

class Adverts {
public:
    static constexpr float kHouseCardSeconds = 5;
    static constexpr int kDefaultReward = 1;

    static void initialize(std::string_view appKey);
    static bool isInterstitialReady();
    static void loadInterstitial();
    /// Answers with interstitialClosed, or interstitialFailedToShow when none is ready.
    static void showInterstitial(std::string_view placement);
    static bool isRewardedVideoAvailable();
    /// Answers with rewardedVideoRewarded then rewardedVideoEnded, or with
    /// rewardedVideoEnded alone when the card is closed early, or with
    /// rewardedVideoFailedToShow when none is available.
    static void showRewardedVideo(std::string_view placement = {});
    /// The card being shown; null when none.
    static const HouseCard* houseCard();
    /// The player closes the card before its countdown ends (a rewarded one earns nothing).
    static void closeHouseCard();

    /// A banner at the top or bottom; width and height 0 mean the standard size.
    static void loadBanner(BannerPosition position, int width = 0, int height = 0);
    static void destroyBanner();
    static std::optional<BannerPosition> banner();

    /// The app went to the background (true) or came back: the countdown holds meanwhile.
    static void setPaused(bool paused);

    static StaticEvent<const std::string&, int>& rewardedVideoRewarded(); // placement, reward amount
    static StaticEvent<>& rewardedVideoEnded();
    static StaticEvent<>& interstitialClosed();
    static StaticEvent<>& rewardedVideoFailedToShow();
    static StaticEvent<>& interstitialFailedToShow();
    static StaticEvent<const HouseCard&>& houseCardShown();
    static StaticEvent<>& houseCardHidden();
    static StaticEvent<>& bannerChanged();

    /// What tests make the service do.
    struct Script {
        bool interstitialReady = true;
        bool rewardedAvailable = true;
        bool failToShow = false;
        float cardSeconds = kHouseCardSeconds;
        /// The reward of each placement; others earn kDefaultReward.
        std::map<std::string, int, std::less<>> rewards;
    };
    static Script& script();
};

} // namespace mq
