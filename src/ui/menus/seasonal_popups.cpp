/*
 * Fills the home screen's occasional popups from authored fields or server data and passes the
 * player's choice on as a numbered answer. Authored buttons reach the handlers through the
 * operations registered in describe. The marketing popup picks its heading and picture by message
 * type. The gift popup must be given its amounts through SetPopup before a claim, which adds them
 * on the device, posts the user and answers only when the post succeeds or the player goes
 * offline.
 */
#include "ui/menus/seasonal_popups.h"

#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>

// The marketing message.

void MarketingPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Text_Heading", _Text_Heading);
    f("_Text_Msg", _Text_Msg);
    f("_DisplayImage", _DisplayImage);
    // Authored as "Type:heading:sprite, ...".
    std::vector<std::string> entries;
    f("_MarketTingAssestTypeSpriteContaierList", entries);
    // An empty field keeps the entries already there; a filled one replaces the list as a whole.
    if (!entries.empty()) _MarketTingAssestTypeSpriteContaierList.clear();
    for (const std::string& entry : entries) {
        // Only the first two colons split an entry. "League:Win big:icon" gives a = 6 and b = 14,
        // so the type is "League", the heading "Win big" and the sprite name whatever follows.
        const size_t a = entry.find(':'), b = entry.find(':', a == std::string::npos ? a : a + 1);
        if (b == std::string::npos) {
            f.error("_MarketTingAssestTypeSpriteContaierList", "\"" + entry + "\" is not Type:heading:sprite");
            continue;
        }
        auto type = mq::enumFromName<MarketTingAssestType>(entry.substr(0, a));
        const auto* sprite = static_cast<const mq::SpriteAsset*>(f.asset("sprite", entry.substr(b + 1)));
        // An unknown type or sprite drops just this entry, and the remaining ones are still read.
        if (!type || !sprite) {
            f.error("_MarketTingAssestTypeSpriteContaierList", "cannot read \"" + entry + "\"");
            continue;
        }
        _MarketTingAssestTypeSpriteContaierList.push_back({entry.substr(a + 1, b - a - 1), *type, sprite->sprite});
    }
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void MarketingPopup::Setpopup(int type, const std::string& msg) {
    const auto& list = _MarketTingAssestTypeSpriteContaierList;
    auto is = [](MarketTingAssestType t) { return [t](const auto& e) { return e._MarketTingAssestType == t; }; };
    auto entry = std::find_if(list.begin(), list.end(), is(static_cast<MarketTingAssestType>(type)));
    // The number comes from outside the enum's control: 9, for example, matches no entry and falls
    // back to Commentary. With no Commentary entry either, the authored heading and picture stay
    // and only the message changes.
    if (entry == list.end()) entry = std::find_if(list.begin(), list.end(), is(MarketTingAssestType::Commentary));
    if (entry != list.end()) {
        if (_Text_Heading) _Text_Heading->setText(entry->_Heading);
        if (_DisplayImage && entry->_Sprite) _DisplayImage->setSprite(entry->_Sprite);
    }
    if (_Text_Msg) _Text_Msg->setText(msg);
}

// The server's gift.

void GiftingPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Text_Msg", _Text_Msg);
    f("_Text_Coin", _Text_Coin);
    f("_Text_Cash", _Text_Cash);
    f("_CoinsRow", _CoinsRow);
    f("_CashRow", _CashRow);
    f.operation("CbOnClaimButtonCliked", [this] { CbOnClaimButtonCliked(); });
}

void GiftingPopup::SetPopup(const model::GiftUserResponse& gift) {
    // Negative amounts become 0, so a claim can't take currency away, and a row whose amount is 0
    // is hidden below.
    coins_ = std::max(0, gift.coins);
    cash_ = std::max(0, gift.cash);
    if (_Text_Msg) _Text_Msg->setText(textOr(gift.message));
    if (_Text_Coin) _Text_Coin->setText(std::to_string(coins_));
    if (_Text_Cash) _Text_Cash->setText(std::to_string(cash_));
    if (_CoinsRow) _CoinsRow->setActive(coins_ > 0);
    if (_CashRow) _CashRow->setActive(cash_ > 0);
}

void GiftingPopup::CbOnClaimButtonCliked() {
    model::Container* c = requests_.container();
    // Without a currency controller the claim stops before mIsTry is set, so a later press can
    // still add the gift.
    if (!c || !c->currencyController) return;
    // The backend paid the gift as it handed it out: the device's balances show it once, and a
    // retry after a failed post only posts again.
    if (!mIsTry) {
        // Set before the amounts are added, so a second press goes straight to the post.
        mIsTry = true;
        c->currencyController->AddCoins(coins_);
        c->currencyController->AddCash(cash_);
        _UiScreenHolderRef->SavePlayerData();
    }
    post();
}

void GiftingPopup::post() {
    // Success closes the matter with kPosted. Any other code is ignored in this callback, because
    // the options below handle failure: one choice calls post again, the other answers
    // kPlayOffline.
    requests_.postUserData(
        [this](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS) answer(kPosted);
        },
        {Constants::serverConnectionError, [this] { post(); }, [this] { answer(kPlayOffline); }, {}, false});
}

// The festive offer and the Christmas gift.

void PopupDiwali::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupChristmas::describe(mq::Fields& f) {
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
    f.operation("OnClosePopup", [this] { OnClosePopup(); });
}

void PopupChristmas::OnClosePopup() {
    // Result is static and outlives the panel, so listeners left on it would also hear the buttons
    // of the next panel.
    Result.clear();
    object().destroy();
}
