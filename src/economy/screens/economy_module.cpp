/*
 * Fills the shared component registry with the economy's component types, each under a text name,
 * so that content which knows a component by its name can get the right class. The one function is
 * a flat list of calls with no branches, and keeps no state of its own: the result lives in the
 * registry. It has to run before a scene or layout that names one of these components is loaded.
 */
#include "economy/screens/economy_module.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/advertising/forced_ads_check.h"
#include "economy/advertising/primary_ad_network.h"
#include "economy/advertising/secondary_ad_network.h"
#include "economy/advertising/special_offer_ads_tracker.h"
#include "economy/model/currency_controller.h"
#include "economy/model/total_card_display.h"
#include "economy/screens/card_packs.h"
#include "economy/screens/card_store.h"
#include "economy/screens/coin_shop.h"
#include "economy/screens/daily_reward.h"
#include "economy/screens/special_offer.h"
#include "economy/screens/special_reward.h"
#include "economy/screens/store_offers.h"
#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"
#include "platform/scene/component_registry.h"

void registerEconomyModule() {
    auto& r = mq::ComponentRegistry::shared();
    // The text is the key and the template argument is the type, and nothing ties the two together
    // at compile time. Renaming a class leaves its key as it was, while changing a key breaks
    // content that still uses the old text.
    r.add<CurrencyController>("CurrencyController");
    r.add<ReqXPManager>("ReqXPManager");
    r.add<TotalCardDisplay>("TotalCardDisplay");
    r.add<AdvertisingManager>("AdvertisingManager");
    r.add<PrimaryAdNetwork>("PrimaryAdNetwork");
    r.add<SecondaryAdNetwork>("SecondaryAdNetwork");
    r.add<ForcedAdsCheck>("ForcedAdsCheck");
    r.add<PopupDailyReward>("PopupDailyReward");
    // The popup above refers to its slots as components of their own, so the slot type needs its
    // own entry.
    r.add<DailyRewardSlot>("DailyRewardSlot");
    r.add<CardCatlougue>("CardCatlougue");
    r.add<PopupCardPurchase>("PopupCardPurchase");
    r.add<PopupOpenCardPack>("PopupOpenCardPack");
    r.add<PopupCardUnPack>("PopupCardUnPack");
    // The key leaves out the namespace, so a class called IAPHandler from elsewhere would need
    // another text.
    r.add<MQVIAP::IAPHandler>("IAPHandler");
    r.add<UiScreenShopMenu>("UiScreenShopMenu");
    r.add<StoreScreenChange>("StoreScreenChange");
    r.add<StoreSubScreenChange>("StoreSubScreenChange");
    r.add<StoreCarousel>("StoreCarousel");
    r.add<StoreOfferPanel>("StoreOfferPanel");
    r.add<CoinPackHandler>("CoinPackHandler");
    r.add<CashPackHandler>("CashPackHandler");
    r.add<CardPackhandler>("CardPackhandler");
    r.add<SpecialOfferHandler>("SpecialOfferHandler");
    r.add<RemoveAdsHandler>("RemoveAdsHandler");
    r.add<StadiumPackHandler>("StadiumPackHandler");
    r.add<TournamentPackHandler>("TournamentPackHandler");
    r.add<PopupPurchaseConfirm>("PopupPurchaseConfirm");
    r.add<PopupShopReward>("PopupShopReward");
    r.add<PopupStadiumPurchase>("PopupStadiumPurchase");
    r.add<PopupClassicTeamPurchase>("PopupClassicTeamPurchase");
    r.add<PopupAsiaCupPurchase2020>("PopupAsiaCupPurchase2020");
    r.add<UIScreenShop>("UIScreenShop");
    r.add<ShopPopup>("ShopPopup");
    r.add<CooldownTimer2>("CooldownTimer2");
    r.add<PopupNotEnoughCoins>("PopupNotEnoughCoins");
    r.add<PopupOutofSuperBat>("PopupOutofSuperBat");
    r.add<UiScreenSpecialReward>("UiScreenSpecialReward");
    r.add<SpecialrewardSlotScript>("SpecialrewardSlotScript");
    r.add<SpecialrewardInfopopup>("SpecialrewardInfopopup");
    r.add<SpecialRewardCardInfoPopup>("SpecialRewardCardInfoPopup");
    r.add<specialOfferAdsTracker>("specialOfferAdsTracker");
    r.add<UIScreenSpecialOffer>("UIScreenSpecialOffer");
}
