/*
 * Runs the two purchase locks shown outside the store. In both, a press opens a confirmation popup
 * through the holder, and the answer 1 starts the purchase. The stadium lock hands its offer's
 * product to takeProduct and passes a taken product to the store. The classic team lock takes cash
 * on the device, posts the user, then asks the store for the grant; purchaseId_ is set from the
 * payment until the grant or the refund and marks a payment still open. Both listen for
 * OnProductGranted to open.
 */
#include "ui/menus/store_locks.h"

#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"
#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/stadium_selection.h"

#include "economy/model/currency_controller.h"
#include "foundation/container.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/screens/exhibition_setup.h"
#include "online/provider/user_provider.h"
#include "platform/device/store.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"

#include <algorithm>

void StadiumPackSelectionHandler::describe(mq::Fields& f) {
    StoreOfferHandler::describe(f);
    MQ_FIELDS(f, btn_Lock, stadiumPurchaseablePrice, stadiumPrefab, popupStadiumPurchase);
}

// Null when the slot sits under no UIScreen; the lock's press tests for this before it opens a
// popup.
UiScreenHolder* StadiumPackSelectionHandler::holder() const {
    auto* screen = object().getComponentInParent<UIScreen>(true);
    return screen ? screen->_UiScreeenHolder.get() : nullptr;
}

// The offer is found by the enum name of the slot's stadiumType and looked up afresh at each use,
// so it follows the slot when its type changes.
const model::StadiumOfferContent* StadiumPackSelectionHandler::stadiumOfferContent() const {
    if (!stadiumPrefab) return nullptr;
    return MQVIAP::IAPHandler::table().stadiumOffer(std::string(mq::enumName(stadiumPrefab->stadiumType)));
}

void StadiumPackSelectionHandler::onStart() {
    if (btn_Lock) btn_Lock->onClick(*this, [this] { CbOnLockBtnClicked(); });
}

void StadiumPackSelectionHandler::onEnable() {
    StoreOfferHandler::onEnable();
    // The event carries whichever product was granted, so the lock compares it with its own offer
    // and ignores the rest.
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts product) {
        const auto* offer = stadiumOfferContent();
        if (!offer || offer->product() != product) return;
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->setText(UiScreenShopMenu::kOwned);
        if (btn_Lock) btn_Lock->object().setActive(false);
    });
}

void StadiumPackSelectionHandler::CbOnLockBtnClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !popupStadiumPurchase || !holder() || !stadiumOfferContent()) return;
    auto& popup = holder()->openPopup<PopupStadiumPurchase>(*popupStadiumPurchase);
    mq::Ref<PopupStadiumPurchase> ref(&popup);
    // Any answer closes the popup; BuyStadium then decides whether the answer buys.
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        BuyStadium(result);
    });
    // The popup shows the ground this lock is on.
    mq::Object* picture = popup.object().findDeep(kGroundPicture);
    auto* image = picture ? picture->getComponent<mq::Image>() : nullptr;
    // An offer without a sprite name leaves the template's own picture in place.
    if (image && !stadiumOfferContent()->stadiumSprite.empty())
        image->setSprite(CardContainer::spriteNamed(stadiumOfferContent()->stadiumSprite));
}

// Any answer but 1 buys nothing. The slot does not change here: its lock goes when
// OnProductGranted reports the product.
void StadiumPackSelectionHandler::BuyStadium(int result) {
    const auto* offer = stadiumOfferContent();
    if (result == 1 && offer) takeProduct(offer->product());
}

void StadiumPackSelectionHandler::onTaken(IAP_PRoducts product) {
    if (auto* store = UiScreenShopMenu::of(holder())) store->GrantProduct(product);
}

// --- Classic teams --------------------------------------------------------------------------

void ClassicTeamPackSelectionHandler::describe(mq::Fields& f) {
    StoreOfferHandler::describe(f);
    MQ_FIELDS(f, exhibitionCountry, btn_Lock, _price, popupClassicTeamPurchase);
}

UiScreenHolder* ClassicTeamPackSelectionHandler::holder() const {
    auto* screen = object().getComponentInParent<UIScreen>(true);
    return screen ? screen->_UiScreeenHolder.get() : nullptr;
}

UIScreenExhibitionMatch* ClassicTeamPackSelectionHandler::setup() const {
    return object().getComponentInParent<UIScreenExhibitionMatch>(true);
}

const model::ClassicTeamsOfferContent* ClassicTeamPackSelectionHandler::classicTeamsOfferContent() const {
    return MQVIAP::IAPHandler::table().classicTeamOffer(std::string(mq::enumName(exhibitionCountry)));
}

// The user's list holds enum names, the same strings that find the offers. A missing container,
// user or list counts as not owned.
bool ClassicTeamPackSelectionHandler::owned() const {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    const auto* list = c && c->user && c->user->classicteamiap ? &*c->user->classicteamiap : nullptr;
    return list && std::find(list->begin(), list->end(), std::string(mq::enumName(exhibitionCountry))) != list->end();
}

// An exact balance is enough: with a cost of 75, 75 cash passes and 74 does not. No container or
// no user reads as too little.
bool ClassicTeamPackSelectionHandler::IsEnoughCash(int amount) const {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    return c && c->user && c->user->cash >= amount;
}

void ClassicTeamPackSelectionHandler::onStart() {
    if (btn_Lock) btn_Lock->onClick(*this, [this] { CbOnLockBtnClicked(); });
    if (_price) _price->setText(std::to_string(CASH_COST));
    CheckIfTeamIsPurchased();
}

void ClassicTeamPackSelectionHandler::onEnable() {
    StoreOfferHandler::onEnable();
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts product) {
        const auto* offer = classicTeamsOfferContent();
        if (!offer || offer->product() != product) return;
        // The payment is settled: with the id empty, a later giveBack returns no cash and a later
        // grant does nothing.
        purchaseId_.clear();
        if (auto* screen = setup())
            if (model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder())); c && c->exhibitionData) {
                // Both sides are picked again with the countries they already have, so the set-up
                // screen runs its selection once more now that the team is granted.
                screen->OnCountryTeamSelect(c->exhibitionData->ourCountryType);
                screen->OppCountryTeamSelect(c->exhibitionData->oppCountryType);
            }
        object().setActive(false);
    });
}

// Ownership alone does not hide the lock; the country must also have an offer in the store's
// table.
void ClassicTeamPackSelectionHandler::CheckIfTeamIsPurchased() {
    if (classicTeamsOfferContent() && owned()) object().setActive(false);
}

void ClassicTeamPackSelectionHandler::CbOnLockBtnClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !popupClassicTeamPurchase || !holder()) return;
    auto& popup = holder()->openPopup<PopupClassicTeamPurchase>(*popupClassicTeamPurchase);
    mq::Ref<PopupClassicTeamPurchase> ref(&popup);
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        ClassicTeamPurchase(result);
    });
}

// Each early return comes before the deduction, so a refusal, a missing offer or too little cash
// leaves both the balance and purchaseId_ as they were.
void ClassicTeamPackSelectionHandler::ClassicTeamPurchase(int result) {
    if (result != 1 || !classicTeamsOfferContent()) return;
    if (!IsEnoughCash(CASH_COST)) {
        if (auto* screen = setup()) screen->ShowNotEnoughCoinPopup("@store_short_of_cash_for_team", true);
        return;
    }
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->currencyController) return;
    // The id must be set before the post goes out, because grant stops on an empty id and giveBack
    // would then return nothing.
    c->currencyController->deductCash(CASH_COST);
    purchaseId_ = mq::Store::newPurchaseId();
    PostDeductionData();
}

void ClassicTeamPackSelectionHandler::PostDeductionData() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (!c || !c->user) return;
    // The request captures this shared pointer, so the user it posts stays alive even if the
    // container lets go of it.
    auto user = c->user;
    // The retry and offline callbacks can run after this method has returned, so they reach the
    // lock through a Ref and test it first.
    mq::Ref<ClassicTeamPackSelectionHandler> self(this);
    // The cash was taken once, on the device: a retry only posts again; going offline gives it back.
    requests_.send([user](provider::UserProvider& p) { p.postCustomAppearance(*user); },
                   [this](provider::APIRESPONSE code) { OnBuyApiResponse(code); },
                   {Constants::serverConnectionError,
                    [self] {
                        if (self) self->PostDeductionData();
                    },
                    [self] {
                        if (self) self->giveBack();
                    }});
}

// Any other code asks for no grant and leaves purchaseId_ set, so the payment still counts as open
// for the retry and offline callbacks.
void ClassicTeamPackSelectionHandler::OnBuyApiResponse(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS) grant();
}

// A retry comes back here with the same purchaseId_, so both attempts name one purchase. The test
// for an empty id stops a call that arrives after the grant or the refund.
void ClassicTeamPackSelectionHandler::grant() {
    auto* store = UiScreenShopMenu::of(holder());
    const auto* offer = classicTeamsOfferContent();
    if (!store || !offer || purchaseId_.empty()) return;
    mq::Ref<ClassicTeamPackSelectionHandler> self(this);
    // Both callbacks are set before the post so that a failure finds this lock's own; each attempt
    // replaces whatever the store held.
    store->onClassicTeamRetry = [self] {
        if (self) self->grant();
    };
    store->onClassicTeamOffline = [self] {
        if (self) self->giveBack();
    };
    store->Post_ClassicTeam(exhibitionCountry, offer->product(), purchaseId_);
}

// Returns the cash only while a payment is open and clears the id straight after, so two calls in
// a row add 75 once, not 150.
void ClassicTeamPackSelectionHandler::giveBack() {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    if (c && c->currencyController && !purchaseId_.empty()) c->currencyController->AddCash(CASH_COST);
    purchaseId_.clear();
    // goOffline returns a callable, which the second pair of parentheses runs, whether or not any
    // cash was returned.
    requests_.goOffline()();
}
