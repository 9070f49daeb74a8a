#pragma once
// The advert offer: three cards the player does not own yet, one rare, one epic and one
// legendary, each given away once enough adverts have been watched anywhere in the game
// (the count of specialOfferAdsTracker). A card reached is claimed from the backend, which
// checks the count and the offer and grants the card once. The offer runs for a number of
// days from its start, or until its legendary card is claimed; then a fresh one starts with
// three new cards and the count at 0. The cards, the count and each card's state survive a
// restart: the count and the flags in the preferences, the cards in save files.

#include "platform/core/component.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
class Timer;

class UIScreenSpecialOffer : public UIScreen {
public:
    /// The offer's card of one panel.
    struct SpecialAdContainer {
        std::shared_ptr<model::Card> _mCard;
    };
    /// The panels, in order.
    enum class Slot { Rare, Epic, Legendary };
    static constexpr int kSlots = 3;
    static constexpr float kPostDelay = 0.1f;
    static constexpr int kDaySeconds = 86400;
    static constexpr const char* kClaimedMessage = "Congratulations! the card has been added to your inventory";

    std::shared_ptr<model::Card> rare, epic, legendary;
    std::array<CardData, kSlots> cards{};
    std::vector<SpecialAdContainer> _SpecialAdContainerList;
    int adsWatched = 0;
    mq::Ref<mq::Text> numberOfAdsText, countDownTimer;
    mq::Ref<mq::Image> adsBar;
    /// Bar width per advert, in canvas units.
    float barIncreaseRatio = 4.35f;
    std::shared_ptr<mq::Sprite> BatsmanSpriteRare, BowlerSpriteRare, BatsmanSpriteEpic, BowlerSpriteEpic,
        BatsmanSpriteLegendary, BowlerSpriteLegendary;
    mq::Ref<mq::Image> CardTierHolderRare, CardTierHolderEpic, CardTierHolderLegendary;
    mq::Ref<mq::Image> BlurImageRare, BlurImageEpic, BlurImageLegendary;
    mq::Ref<mq::Object> rareEaned, epicEaned, legendaryEaned;
    std::vector<mq::Ref<mq::Object>> DefaultUnlockButtons;
    /// The three card widgets, in panel order; a panel whose tier has nothing left to offer is hidden.
    std::vector<mq::Ref<CardContainer>> cardWidgets;
    std::vector<mq::Ref<mq::Object>> cardPanels;
    mq::Ref<Timer> mSpecialOfferTimer;
    std::string initialTime;
    int offerDurationInDays = 7;
    int cardRareUnlockAdsCount = 10, cardEpicUnlockAdsCount = 40, cardLegendaryUnlockAdsCount = 100;
    int totalNumberOfAds = 100;
    const mq::Template* _PopupRewardTemplate = nullptr;
    const mq::Template* _noAdPopup = nullptr;

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override {}
    void CbOnBackButtonClick();
    void ShowAd();
    /// A claim button: "rare", "epic" or "legendary".
    void CardEarnClick(const std::string& cardName);
    void TestMethod();
    void resetOffer(bool = false);
    void IsSpecialOfferRunning(bool forceStart);
    float GetAdsBarValue(int count) const { return barIncreaseRatio * static_cast<float>(count); }
    void UpdateAdsBarAndText();
    void checkForDesiredCards();

    /// The preference keys of a slot's flags.
    static const char* unlockKey(Slot slot);
    static const char* addedKey(Slot slot);
    static const char* postedKey(Slot slot);
    static int tierOf(Slot slot);

    void onCreate() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void findParts();
    void unlockCard(Slot slot);
    void postClaim(Slot slot);
    void onClaimed(Slot slot, provider::APIRESPONSE code);
    void showClaimedPopup();
    void HandleTimerUpdate();
    void fillPanel(int index);
    void saveCards() const;
    std::shared_ptr<model::Card> drawCard(Slot slot) const;
    std::shared_ptr<model::Card>& cardOf(Slot slot);
    mq::Object* earnedOf(Slot slot) const;
    mq::Image* veilOf(Slot slot) const;
    int unlockCountOf(Slot slot) const;
    void showClaimed(Slot slot);

    BackendRequests requests_{*this, _UiScreeenHolder};
    bool mFound = false;
};
