/*
 * Keeps one advert going at a time: a show call either queues a failure answer or marks the single
 * State busy and starts a countdown task. The task puts the card into the state a frame later and
 * takes time off it there. Running out and closing early both end in finish(), which empties the
 * state before it raises the closing events. Readiness combines the script's flag with busy, so
 * showing a second advert during the first is answered as a failure.
 */
#include "platform/device/adverts.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/device/later.h"

#include <memory>

namespace mq {

namespace {
struct State {
    std::optional<HouseCard> card;
    bool busy = false; // from show() until the answer, the card's frame before it included
    std::optional<BannerPosition> banner;
    bool paused = false;
    Adverts::Script script;
    /// Owns the countdown task, so that a reset ends it.
    std::unique_ptr<Lifetime> anchor = std::make_unique<Lifetime>();
};
State& state() {
    static State s;
    return s;
}

[[maybe_unused]] const bool gReset = onProcessReset([] { state() = State(); });

int rewardOf(std::string_view placement) {
    const auto& rewards = state().script.rewards;
    // The map compares with std::less<>, so the string_view is looked up without building a
    // string. A listed reward of 0 is returned as 0; only an unlisted placement gets the default.
    auto it = rewards.find(placement);
    return it == rewards.end() ? Adverts::kDefaultReward : it->second;
}

/// Takes the card down and answers as the network would.
void finish(bool earned) {
    auto& s = state();
    // Without a card there is nothing to answer, so a repeated close, or one made while the card
    // still waits for its first frame, does nothing.
    if (!s.card) return;
    // The card moves out and busy clears before any event is raised, so a handler already sees no
    // card and can show the next advert. The rest of the function relies on this local copy.
    HouseCard card = std::move(*s.card);
    s.card.reset();
    s.busy = false;
    Adverts::houseCardHidden().raise();
    if (card.kind == AdvertKind::Interstitial) {
        Adverts::interstitialClosed().raise();
        return;
    }
    if (earned) Adverts::rewardedVideoRewarded().raise(card.placement, rewardOf(card.placement));
    Adverts::rewardedVideoEnded().raise();
}

Task countDown(HouseCard card) {
    co_await nextFrame();
    auto& s = state();
    s.card = std::move(card);
    Adverts::houseCardShown().raise(*s.card);
    // With 5 seconds and frames of 0.5 s the loop takes ten steps. A cardSeconds of 0 skips it,
    // and the card answers in the frame it appeared.
    while (s.card && s.card->secondsLeft > 0) {
        co_await nextFrame();
        // The card is tested again because it may have been closed during the wait. While paused
        // the task still wakes but takes nothing off.
        if (s.card && !s.paused) s.card->secondsLeft -= World::current().clock().realDeltaTime();
    }
    finish(true);
}

void show(AdvertKind kind, std::string_view placement, bool ready) {
    auto& s = state();
    if (!ready || s.script.failToShow) {
        log::warn("advert: nothing to show for \"{}\"", placement);
        auto& failed = kind == AdvertKind::Interstitial ? Adverts::interstitialFailedToShow()
                                                        : Adverts::rewardedVideoFailedToShow();
        // The event is a function-local static, so the captured reference still holds in the next
        // frame.
        device_detail::nextFrame([&failed] { failed.raise(); }, s.anchor.get());
        return;
    }
    // Set now, not when the card appears, so that another show before the next frame finds the
    // service taken.
    s.busy = true;
    HouseCard card{kind, std::string(placement), s.script.cardSeconds};
    World::current().scheduler().run(countDown(std::move(card)), s.anchor.get(), s.anchor.get());
}
} // namespace

void Adverts::initialize(std::string_view /*appKey*/) { log::info("adverts: the house card stands in for a network"); }

bool Adverts::isInterstitialReady() { return state().script.interstitialReady && !state().busy; }

void Adverts::loadInterstitial() {}

void Adverts::showInterstitial(std::string_view placement) {
    show(AdvertKind::Interstitial, placement, isInterstitialReady());
}

bool Adverts::isRewardedVideoAvailable() { return state().script.rewardedAvailable && !state().busy; }

void Adverts::showRewardedVideo(std::string_view placement) {
    show(AdvertKind::RewardedVideo, placement, isRewardedVideoAvailable());
}

const HouseCard* Adverts::houseCard() { return state().card ? &*state().card : nullptr; }

void Adverts::closeHouseCard() { finish(false); }

void Adverts::loadBanner(BannerPosition position, int /*width*/, int /*height*/) {
    state().banner = position;
    bannerChanged().raise();
}

void Adverts::destroyBanner() {
    if (!state().banner) return;
    state().banner.reset();
    bannerChanged().raise();
}

std::optional<BannerPosition> Adverts::banner() { return state().banner; }

void Adverts::setPaused(bool paused) { state().paused = paused; }

#define MQ_ADVERT_EVENT(Name, ...)                                                                                     \
    StaticEvent<__VA_ARGS__>& Adverts::Name() {                                                                        \
        static StaticEvent<__VA_ARGS__> event;                                                                         \
        return event;                                                                                                  \
    }
MQ_ADVERT_EVENT(rewardedVideoRewarded, const std::string&, int)
MQ_ADVERT_EVENT(rewardedVideoEnded)
MQ_ADVERT_EVENT(interstitialClosed)
MQ_ADVERT_EVENT(rewardedVideoFailedToShow)
MQ_ADVERT_EVENT(interstitialFailedToShow)
MQ_ADVERT_EVENT(houseCardShown, const HouseCard&)
MQ_ADVERT_EVENT(houseCardHidden)
MQ_ADVERT_EVENT(bannerChanged)
#undef MQ_ADVERT_EVENT

Adverts::Script& Adverts::script() { return state().script; }

} // namespace mq
