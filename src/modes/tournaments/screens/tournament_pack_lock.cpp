/*
 * Sells a paid tournament from the lock on its tab. A press opens the purchase popup, the popup's
 * answer of 1 takes the offered product, and the store's grant event then runs the callback given
 * to InitMe. InitMe must set the type first, because both the offer and the ownership check look
 * it up by its enum name.
 */
#include "modes/tournaments/screens/tournament_pack_lock.h"

#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/template.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>

void TournamentPackSelectionHandler::describe(mq::Fields& f) {
    StoreOfferHandler::describe(f);
    MQ_FIELDS(f, popupAsiaCupPurchase2020);
}

UiScreenHolder* TournamentPackSelectionHandler::holder() const {
    auto* screen = object().getComponentInParent<UIScreen>(true);
    return screen ? screen->_UiScreeenHolder.get() : nullptr;
}

const model::TournamentOfferContent* TournamentPackSelectionHandler::offer() const {
    return MQVIAP::IAPHandler::table().tournamentOffer(std::string(mq::enumName(tournamentType)));
}

void TournamentPackSelectionHandler::InitMe(TournamentType type, std::function<void()> granted) {
    tournamentType = type;
    onGranted = std::move(granted);
}

// Ownership is a text match between the type's enum name and the user's list. A missing container,
// user or list counts as not purchased.
bool TournamentPackSelectionHandler::CheckIfTournamentIsPurchased() const {
    model::Container* c = containerOf(mq::Ref<UiScreenHolder>(holder()));
    const auto* packs = c && c->user && c->user->tournamentiap ? &*c->user->tournamentiap : nullptr;
    return packs && std::find(packs->begin(), packs->end(), std::string(mq::enumName(tournamentType))) != packs->end();
}

void TournamentPackSelectionHandler::onEnable() {
    StoreOfferHandler::onEnable();
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts product) {
        // The event carries whichever product was granted, so it is compared with this tab's own.
        // The offer is looked up at that moment and follows a later InitMe.
        const auto* pack = offer();
        if (pack && pack->product() == product && onGranted) onGranted();
    });
}

void TournamentPackSelectionHandler::CbOnLockBtnClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !popupAsiaCupPurchase2020 || !holder() || !offer()) return;
    auto& popup = holder()->openPopup<PopupAsiaCupPurchase2020>(*popupAsiaCupPurchase2020);
    mq::Ref<PopupAsiaCupPurchase2020> ref(&popup);
    mq::Ref<TournamentPackSelectionHandler> self(this);
    popup.SetResult([self, ref](int result) {
        // Any answer closes the popup, but only 1 goes on to the product.
        if (ref) ref->ClosePopupAbstarct();
        if (!self || result != 1) return;
        if (const auto* pack = self->offer()) self->takeProduct(pack->product());
    });
    popup.SetPurchasePopup(tournamentType);
}

void TournamentPackSelectionHandler::onTaken(IAP_PRoducts product) {
    if (auto* store = UiScreenShopMenu::of(holder())) store->GrantProduct(product);
}
