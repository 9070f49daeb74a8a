/*
 * Shows the user's duplicate cards page by page with what they sell for, and sells them in one
 * request. OpenDupliCatecard recounts pages and total from the user's list of ids and resets to
 * page one, while showPage fills the slots for mCurrPage and is what the arrows call. InitScreen
 * must run first, since it creates the card widgets and records the heading position that is
 * restored later. After a successful sale the screen is rebuilt through OpenDupliCatecard.
 */
#include "teams/screens/duplicate_cards.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/device/store.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

namespace {

// Accepts a null button, so callers can pass unset references straight in.
void show(mq::Button* button, bool on) {
    if (button) button->object().setActive(on);
}

} // namespace

void DuplicateCardSlot::describe(mq::Fields& f) { MQ_FIELDS(f, _CardParent, _SellAmountText); }

void DuplicateCardSlot::SpawnCard(const mq::Template* cardTemplate) {
    // A slot that already has its card is left alone, so a repeated InitScreen does not stack a
    // second widget in it.
    if (!cardTemplate || !_CardParent || _CardContainer) return;
    auto& widget = cardTemplate->instantiate<CardContainer>(_CardParent.get());
    if (auto* rect = widget.object().getComponent<mq::RectTransform>()) {
        // Anchors at 0 and 1 with a size delta of 0 stretch the card over its parent, so it takes
        // the slot's size whatever size the template has.
        rect->setAnchors(mq::Vec2(0), mq::Vec2(1));
        rect->setSizeDelta(mq::Vec2(0));
        rect->setAnchoredPosition(mq::Vec2(0));
    }
    widget.object().setLocalScale(mq::Vec3(1));
    _CardContainer = mq::Ref<CardContainer>(&widget);
}

void DuplicateCardUiscreen::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _DuplicateCardSlotList, _CardTemplate, _SellButton, _LeftArrowButton, _RightArrowButton,
              _Text_TotalCost, _HeadingTexttext);
    f.operation("CbOnLeftArrowClicked", [this] { CbOnLeftArrowClicked(); });
    f.operation("CbOnRightArrowClicked", [this] { CbOnRightArrowClicked(); });
    f.operation("CbonSellButtonClicked", [this] { CbonSellButtonClicked(); });
    f.operation("CbonBackButtonClicked", [this] { CbonBackButtonClicked(); });
}

model::Container* DuplicateCardUiscreen::container() const { return containerOf(_UiScreeenHolder); }

model::CardRef DuplicateCardUiscreen::GetCard(const std::string& id) const {
    model::Container* c = container();
    // An id that the catalogue lacks is no card: it is worth nothing and shows nothing.
    if (!c || !c->rootCard || !c->rootCard->dictCards.count(id)) return nullptr;
    return c->GetCardById(id);
}

void DuplicateCardUiscreen::InitScreen() {
    // Read before OpenDupliCatecard can move the heading. Reading it later could record the
    // position used for the empty screen.
    if (_HeadingTexttext)
        if (auto* rect = _HeadingTexttext->object().getComponent<mq::RectTransform>())
            mHeadingTextAnchorPos = rect->anchoredPosition();
    for (auto& slot : _DuplicateCardSlotList)
        if (slot) slot->SpawnCard(_CardTemplate);
}

void DuplicateCardUiscreen::OpenAbstart() {
    Open();
    mq::Analytics::logEvent("DuplicateCardClicked");
    OpenDupliCatecard();
}

void DuplicateCardUiscreen::CloseAbstart() {
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void DuplicateCardUiscreen::CbonBackButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::MANAGE_CARD); }

void DuplicateCardUiscreen::OpenDupliCatecard() {
    model::Container* c = container();
    const auto* ids = c && c->user && c->user->duplicatecardinventory ? &*c->user->duplicatecardinventory : nullptr;
    const int n = ids ? static_cast<int>(ids->size()) : 0;
    // Rounds up to whole pages. If kPerPage were 4, 10 ids would give (10 + 3) / 4 = 3 pages, and
    // 0 ids would give 3 / 4 = 0, which leads to the empty screen below.
    mTotalpages = (n + kPerPage - 1) / kPerPage;
    auto* heading = _HeadingTexttext ? _HeadingTexttext->object().getComponent<mq::RectTransform>() : nullptr;
    if (mTotalpages > 0) {
        if (_SellButton) _SellButton->interactable = true;
        // Always starts on the first page, also after a sale, when the old page number may no
        // longer exist.
        mCurrPage = 1;
        mTotalCostOfCard = 0;
        // Adds up the cards of all pages, not just the visible one. An id listed twice counts
        // twice, and an id without a card adds nothing.
        for (const auto& id : *ids)
            if (auto card = GetCard(id)) mTotalCostOfCard += card->sellcost;
        if (_Text_TotalCost) _Text_TotalCost->setText(std::to_string(mTotalCostOfCard));
        if (_HeadingTexttext) _HeadingTexttext->setText(uiWords(mDuplicateCardtext));
        if (heading) heading->setAnchoredPosition(mHeadingTextAnchorPos);
        showPage();
        return;
    }
    // With no duplicates the slots and arrows are hidden, selling is disabled, and the heading
    // keeps its x but moves to y 0 with the other text.
    for (auto& slot : _DuplicateCardSlotList)
        if (slot) slot->object().setActive(false);
    show(_LeftArrowButton.get(), false);
    show(_RightArrowButton.get(), false);
    if (_SellButton) _SellButton->interactable = false;
    mTotalCostOfCard = 0;
    if (_Text_TotalCost) _Text_TotalCost->setText("0");
    if (_HeadingTexttext) _HeadingTexttext->setText(uiWords(mNoDuplicateCardtext));
    if (heading) heading->setAnchoredPosition({mHeadingTextAnchorPos.x, 0});
}

// Reads the id list again instead of keeping it, and expects mCurrPage to lie between 1 and
// mTotalpages, which the arrow handlers ensure.
void DuplicateCardUiscreen::showPage() {
    model::Container* c = container();
    const auto* ids = c && c->user && c->user->duplicatecardinventory ? &*c->user->duplicatecardinventory : nullptr;
    const int n = ids ? static_cast<int>(ids->size()) : 0;
    show(_LeftArrowButton.get(), mCurrPage > 1);
    show(_RightArrowButton.get(), mCurrPage < mTotalpages);
    // A full page uses every slot position up to kPerPage, and the last one uses the remainder.
    // With 4 per page and 10 ids, page 3 has 12 > 10, so 10 % 4 = 2 slots are used, for ids 8 and
    // 9.
    const int used = mCurrPage * kPerPage <= n ? kPerPage : n % kPerPage;
    for (int i = 0; i < static_cast<int>(_DuplicateCardSlotList.size()); ++i) {
        auto& slot = _DuplicateCardSlotList[i];
        if (!slot) continue;
        // The index is read just for slots below used, which keeps it inside the list. Slots past
        // that, and ids without a card, are hidden.
        model::CardRef card = i < used ? GetCard((*ids)[(mCurrPage - 1) * kPerPage + i]) : nullptr;
        slot->object().setActive(card != nullptr);
        if (!card) continue;
        if (slot->_CardContainer && _UiScreeenHolder) _UiScreeenHolder->SetCard(*slot->_CardContainer, card);
        if (slot->_SellAmountText) slot->_SellAmountText->setText(std::to_string(card->sellcost));
    }
}

void DuplicateCardUiscreen::CbOnLeftArrowClicked() {
    if (mCurrPage <= 1) return;
    --mCurrPage;
    showPage();
}

void DuplicateCardUiscreen::CbOnRightArrowClicked() {
    if (mCurrPage >= mTotalpages) return;
    ++mCurrPage;
    showPage();
}

void DuplicateCardUiscreen::CbonSellButtonClicked() {
    model::Container* c = container();
    if (!c || !c->user || !c->user->duplicatecardinventory || c->user->duplicatecardinventory->empty()) return;
    // Disabled before the request, so a second tap cannot start another sale with a new id.
    // OpenDupliCatecard enables it again if cards remain.
    if (_SellButton) _SellButton->interactable = false;
    mq::Analytics::logEvent("SellAllDuplicateCardClicked", {{"CoinsEarned", std::to_string(mTotalCostOfCard)}});
    // The backend pays the sale; its id is kept so that a retry is paid once.
    mSaleId = mq::Store::newPurchaseId();
    // The id is made in this method and not in postSale, because a retry starts postSale again and
    // must find the same mSaleId.
    run(postSale());
}

mq::Task DuplicateCardUiscreen::postSale() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    // The spinner covers this wait and is taken down before the request is sent. The holder is
    // tested again afterwards, as it may have changed in the meantime.
    co_await mq::seconds(kPostDelaySeconds);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    mq::Ref<DuplicateCardUiscreen> self(this);
    ConnectionRetry retry{Constants::internetConnectionError};
    retry.retry = [self] {
        if (self) self->run(self->postSale());
    };
    retry.offline = requests_.goOffline();
    retry.back = [] {};
    // The user is looked up after the wait, not before it, so the request carries the id of
    // whoever is current then.
    model::Container* c = container();
    if (!c || !c->user) co_return;
    model::SellCardRequest request;
    request.userid = c->user->id;
    requests_.send(
        [request, id = mSaleId](provider::UserProvider& p) {
            p.purchaseId = id;
            p.sellDuplicates(request);
        },
        [self](provider::APIRESPONSE code) {
            if (self && code == provider::APIRESPONSE::SUCCESS) self->OpenDupliCatecard();
        },
        std::move(retry));
}
