// Gallery pages of the store's cards: the list of cards on sale, all and by tier; the purchase
// popup of a card; the pack reveal of no, one and five cards before and after it opens; and the
// advert offer with its rare card unlocked and a store reward; the special reward's slots in
// each state; in English, Hindi and Marathi.

#include "economy/screens/card_packs.h"
#include "economy/screens/card_store.h"
#include "economy/screens/special_offer.h"
#include "economy/screens/special_reward.h"
#include "economy/screens/store_offers.h"
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "ui/framework/card_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"

#include <functional>

namespace playtest {

namespace {

// The time between the filling of a page and its picture, so that popups and lists have finished
// moving.
constexpr double kSettleSeconds = 1.5;

/// A canvas with a backdrop and a holder whose user has the whole catalogue on sale.
struct Store {
    // References to objects that the world owns. They are valid until the page destroys the
    // canvas, and the holder object is a child of that canvas.
    mq::Object& canvas;
    mq::Object& holderObject;
    UiScreenHolder& holder;
    model::Container& container;
};

// Builds the canvas first, then the holder as its child, and then wires the container and the user
// into the holder. Every page calls it anew, so no page sees coins or cards changed by another.
Store store(GalleryShot& shot) {
    mq::Object& canvas = shot.world.create("GalleryCanvas");
    canvas.addComponent<mq::Canvas>();
    mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@tab_store"}});
    mq::Object& holderObject = shot.world.create("GalleryHolder", &canvas);
    auto& container = holderObject.addComponent<model::Container>();
    auto& holder = holderObject.addComponent<UiScreenHolder>();
    // Put to sleep before it is wired. What is opened under it sleeps too, which is why lift has
    // to move the popups out before they can be seen.
    holderObject.setActive(false);
    holder.mContainer = mq::Ref<model::Container>(&container);
    holder._TierSpriteContainerScriprableObjectContainer = CardContainer::cardArt();
    holder._rewardPopup = &mq::Template::get("framework/reward_popup");
    // The catalogue is in place before the user is handed to the container. onSale and pack later
    // read the user's cards on sale, which nothing in this function fills directly, so keep the
    // order of catalogue, user, setUser.
    container.rootCard = model::loadCardCatalogue(mq::Assets::shared().root());
    container.user = std::make_shared<model::User>();
    container.user->coins = 20000;
    container.setUser(container.user);
    return {canvas, holderObject, holder, container};
}

/// What the holder opened goes over the page (the holder itself sleeps here).
void lift(Store& s) {
    // Walks a copy of the list of children, because setParent changes the real one during the
    // loop. A popup that has been moved is no longer a child of the holder, so a second call does
    // no harm; pack and page both rely on that.
    for (auto* child : std::vector<mq::Object*>(s.holderObject.children()))
        if (child->getComponent<Popup>()) child->setParent(&s.canvas, false);
}

// Wraps a fill function in the steps that the store pages share. The language and the function are
// captured by value, as the page runs long after registration.
GalleryPage page(std::string folder, std::string name, std::string language,
                 std::function<void(Store&, GalleryShot&)> fill) {
    return {std::move(folder), std::move(name), [language, fill](GalleryShot& shot) {
                // Set before anything is built, so that the texts are made in the page's language.
                // An empty language leaves the current one, which is English after any earlier
                // page of this kind.
                if (!language.empty()) mq::Translations::shared().setLanguage(language);
                Store s = store(shot);
                fill(s, shot);
                lift(s);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                // Takes the holder and the lifted popups with it, as they are children of the
                // canvas. The references in the Store must not be used after this.
                s.canvas.destroy();
                // Done for every page, even one that set no language, so that Hindi or Marathi
                // does not carry over to the next page.
                mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
            }};
}

CardCatlougue& cardList(Store& s, GalleryShot& shot, const std::string& filter) {
    auto& list = mq::Template::get("economy/store_cards").instantiate<CardCatlougue>(&s.canvas);
    // The second offset holds the list back by 112 units from one edge of the canvas, which keeps
    // the backdrop's title bar clear.
    if (auto* rect = list.object().getComponent<mq::RectTransform>()) rect->setOffsets({0, 0}, {0, -112});
    // The holder has to be known before InitCardCatlougue and the tier buttons run.
    list._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&s.holder);
    list.InitCardCatlougue();
    list._RefreshDisplay = true;
    // The list is shown with all cards first and given a moment, and then the wanted filter is
    // applied as a second click. For the page of all cards the same button is simply pressed
    // twice.
    list.CbOnTieButtonCliked(CardCatlougue::kAll);
    shot.wait(0.1);
    list.CbOnTieButtonCliked(filter);
    return list;
}

/// The first card on sale of a tier.
std::shared_ptr<model::Card> onSale(Store& s, Constants::TierType tier) {
    // Goes through the inventory in its own order, skipping empty entries, and returns the first
    // card of the tier, or null when there is none.
    for (auto& card : s.container.user->userIapInventory)
        if (card && card->tier == static_cast<int>(tier)) return card;
    return nullptr;
}

// Opens the list first so that it lies behind the popup, as in the store. The done page reuses
// this function and then looks for the popup it opened.
void purchase(Store& s, GalleryShot& shot) {
    auto& list = cardList(s, shot, CardCatlougue::kAll);
    list.ShowCardPurchasePopup(onSale(s, Constants::TierType::RARE));
}

/// The pack of `count` cards (the first of the catalogue), opened or not.
std::function<void(Store&, GalleryShot&)> pack(int count, int look, bool opened) {
    return [=](Store& s, GalleryShot& shot) {
        auto& popup = s.holder.openPopup<PopupOpenCardPack>(mq::Template::get("economy/card_pack_popup"));
        popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&s.holder);
        std::vector<std::shared_ptr<model::Card>> cards;
        const auto& all = s.container.user->userIapInventory;
        // Takes every seventh card and wraps round, so that a pack is not five neighbours: with 20
        // cards on sale it picks 0, 7, 14, 1 and 8. A stock that is a multiple of 7 can repeat, as
        // 14 cards give 0, 7, 0, 7, 0. The second condition stops the loop at once on an empty
        // stock, before the modulo by zero.
        for (int i = 0; i < count && i < static_cast<int>(all.size()); ++i)
            cards.push_back(all[static_cast<std::size_t>(i * 7 % all.size())]);
        popup.InitCards(cards, look);
        if (opened) {
            // The popup has to leave the sleeping holder before it is opened, or its reveal would
            // have nothing awake to run on.
            lift(s);
            popup.CbOnOpenClicked();
            // Waits out the popup's own reveal and move times plus half a second. They are read
            // from the popup, so new timings need no change here. The page then adds its settling
            // time.
            shot.wait(popup.cardRevealTime + popup.cardMoveTime + 0.5);
        }
    };
}

/// The advert offer twelve adverts in: its rare card unlocked, the other two still to come.
void advertOffer(Store& s, GalleryShot& shot) {
    constexpr int kWatched = 12;
    // Stored before the screen is made, so that the count is there when the screen opens.
    PlayerPrefs::setInt(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, kWatched);
    auto& screen = mq::Template::get("economy/special_offer").instantiate<UIScreenSpecialOffer>(&s.canvas);
    screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&s.holder);
    // Shown as its enter transition leaves it.
    if (screen.mAnim) screen.mAnim->setEnabled(false);
    // With the animator off and a direct transition, nothing moves the screen in, so the alpha is
    // set by hand further down.
    screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
    shot.wait(0.1);
    screen.OpenAbstart();
    if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
    // A fixed text in place of the running countdown, so that the picture does not change with the
    // time of day.
    if (screen.countDownTimer) screen.countDownTimer->setText("@special_offer_time_left");
    // Both keys would outlive the page and change what later pages or runs show. The unlock key of
    // the rare slot goes too, although only the count was written here by hand.
    PlayerPrefs::deleteKey(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER);
    PlayerPrefs::deleteKey(UIScreenSpecialOffer::unlockKey(UIScreenSpecialOffer::Slot::Rare));
}

/// The special reward's slots in their three states: claimed, ready to claim and still locked.
void specialRewardSlots(Store& s, GalleryShot&) {
    using Status = SpecialrewardSlotScript::SpecialrewardSlotStatus;
    const std::pair<Status, int> slots[] = {
        {Status::CLAIMED, 10}, {Status::READY_TO_CLAIM, 25}, {Status::NOT_ACHIVED, 50}};
    // The three slots stand at x = -300, 0 and 300, centred on the canvas.
    float x = -300;
    for (auto [status, count] : slots) {
        auto& slot = mq::Template::get("economy/special_reward_slot").instantiate<SpecialrewardSlotScript>(&s.canvas);
        if (auto* rect = slot.object().getComponent<mq::RectTransform>()) rect->setAnchoredPosition({x, 0});
        // The count is set before the state, so that it is there when SetRewardSlot dresses the
        // slot.
        slot.mMyAdCount = count;
        slot.SetRewardSlot(status);
        x += 300;
    }
}

const bool registered = [] {
    // Registers the same eight pages for each language, 24 in all, with the ending added to the
    // name: card_purchase, card_purchase_hindi and card_purchase_marathi. The first pair has no
    // language and keeps the one in force.
    for (auto [suffix, language] : {std::pair{"", ""}, std::pair{"_hindi", "hi"}, std::pair{"_marathi", "mr"}}) {
        const std::string l = suffix;
        addGalleryPage(page("screens", "store_cards_all" + l, language,
                            [](Store& s, GalleryShot& shot) { cardList(s, shot, CardCatlougue::kAll); }));
        addGalleryPage(page("popups", "card_purchase" + l, language, purchase));
        addGalleryPage(page("popups", "card_pack_five_opened" + l, language, pack(5, 1, true)));
        addGalleryPage(page("popups", "card_pack_closed" + l, language, pack(5, 0, false)));
        addGalleryPage(page("screens", "advert_offer" + l, language, advertOffer));
        addGalleryPage(page("screens", "special_reward_slots" + l, language, specialRewardSlots));
        addGalleryPage(page("popups", "shop_reward_offer" + l, language, [](Store& s, GalleryShot&) {
            s.holder.openPopup<PopupShopReward>(mq::Template::get("economy/shop_reward_popup")).Init(3);
        }));
        addGalleryPage(page("popups", "card_unpack" + l, language, [](Store& s, GalleryShot&) {
            auto& popup = s.holder.openPopup<PopupCardUnPack>(mq::Template::get("economy/card_unpack_popup"));
            popup.ShowCardUnPack(true);
        }));
    }
    addGalleryPage(page("screens", "store_cards_legendary", "",
                        [](Store& s, GalleryShot& shot) { cardList(s, shot, "LEGENDARY"); }));
    addGalleryPage(page("popups", "card_pack_one_opened", "", pack(1, 2, true)));
    // With a count of 0 no card is picked and the popup gets an empty list, which it has to open
    // without failing.
    addGalleryPage(page("popups", "card_pack_empty_opened", "", pack(0, 3, true)));
    addGalleryPage(page("popups", "card_purchase_done", "", [](Store& s, GalleryShot& shot) {
        purchase(s, shot);
        // Lifts the purchase popup now and leaves the reward popup to the page's own lift, so the
        // reward is added to the canvas later and lies over it.
        lift(s);
        auto* popup = s.canvas.getComponentInChildren<PopupCardPurchase>(true);
        // Without the purchase popup there is no card to name, so the page is pictured without the
        // reward.
        if (!popup) return;
        auto& reward = s.holder.openPopup<PopupReward>(mq::Template::get("framework/reward_popup"));
        reward.SetText("Congratulation You Got " + textOr(popup->mMycard->name) + " Card !!",
                       PopupReward::ShareLocation::SHOP_CARD);
    }));
    return true;
}();

} // namespace

} // namespace playtest
