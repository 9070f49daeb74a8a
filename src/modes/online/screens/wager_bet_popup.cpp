/*
 * Shows the rows of a bet table as slots and turns a tap into either an accepted bet or an
 * explanation of what is lacking. A tap goes from the slot, past a possible advert, to
 * OnSlotClicked, which raises one of four condition flags or writes the bet to Constants and
 * answers the popup. The flags and lastRow_ outlive the tap: showRequirement picks its wording
 * from them and onRequirementAnswer reads them again to know what the pressed button meant.
 * Callbacks handed to the adverts hold a reference and test it, because the popup may be gone when
 * they run.
 */
#include "modes/online/screens/wager_bet_popup.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/card_art.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "platform/core/enum.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/card_container.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>

namespace {

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(mq::Object* o, bool on) {
    if (o) o->setActive(on);
}

/// Runs `next` after the wager's forced advert at `location`, or at once when none is ready.
void afterWagerAdvert(WagerAdLocation location, std::function<void()> next) {
    // next is moved only on the branch that shows the advert, so the other branch still has it to
    // call. Either way it is left to the advert's callback or run at once, not both.
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd())
        ads->ShowWagerForcedAds([next = std::move(next)](int) { next(); }, location);
    else
        next();
}

/// A sprite authored by name.
void spriteField(mq::Fields& f, const char* name, std::shared_ptr<mq::Sprite>& out) {
    // Without an asset under that name the sprite already in out is left as it was.
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    if (asset) out = asset->sprite;
}

} // namespace

// A slot.

void WagerSlotScript::describe(mq::Fields& f) {
    f("txtTR", txtTR);
    f("txtBetAmount", txtBetAmount);
    f("txtWinAmount", txtWinAmount);
    f("txtCardCount", txtCardCount);
    f("betCurrencyImage", betCurrencyImage);
    f("tierImage", tierImage);
    spriteField(f, "coinSprite", coinSprite);
    spriteField(f, "cashSprite", cashSprite);
    spriteField(f, "adSprite", adSprite);
    f("coinStacks", coinStacks);
    f("slotButton", slotButton);
    f.operation("CbOnSlotButtonClicked", [this] { CbOnSlotButtonClicked(); });
}

void WagerSlotScript::SetSlot(const model::BetContainer& row, PopupWagerSystem& popup) {
    // The slot keeps its own copy of the row, which is what a later tap hands to the popup.
    row_ = row;
    popup_ = mq::Ref<PopupWagerSystem>(&popup);
    // SetSlot may be called again with another row. The flag keeps a second click handler from
    // being added, which would make one tap count twice.
    if (slotButton && !wired_) {
        slotButton->onClick(*this, [this] { CbOnSlotButtonClicked(); });
        wired_ = true;
    }
    setText(txtTR, std::to_string(row._MinTR));
    // The first stake that is not 0 decides both the number and the picture, coins before cash. A
    // row with neither is shown as paid for by an advert, with no number.
    if (row._IngameBetAmount != 0) {
        setText(txtBetAmount, std::to_string(row._IngameBetAmount));
        if (betCurrencyImage) betCurrencyImage->setSprite(coinSprite);
    } else if (row._PremiumBetAmount != 0) {
        setText(txtBetAmount, std::to_string(row._PremiumBetAmount));
        if (betCurrencyImage) betCurrencyImage->setSprite(cashSprite);
    } else {
        setText(txtBetAmount, "");
        if (betCurrencyImage) betCurrencyImage->setSprite(adSprite);
    }
    // A row with a coin prize of 0 and a cash prize of 5 shows 5.
    setText(txtWinAmount, std::to_string(row._IngameWinAmount != 0 ? row._IngameWinAmount : row._PremiumWinAmount));
    // A card count of 0 means the row asks for no cards, and the tier picture and the count are
    // then hidden.
    const bool cardRule = row._CardCount != 0;
    if (tierImage) {
        const auto art = CardContainer::cardArt();
        if (cardRule && art)
            tierImage->setSprite(CardContainer::spriteNamed(art->GetTierIconSprite(static_cast<int>(row._TierType))));
        tierImage->object().setActive(cardRule);
    }
    if (txtCardCount) {
        txtCardCount->setText(std::to_string(row._CardCount));
        txtCardCount->object().setActive(cardRule);
    }
    // Pictures are counted from 1: an _ImageCount of 3 shows the one at index 2 and hides the
    // rest, and 0 hides them all.
    for (std::size_t i = 0; i < coinStacks.size(); ++i)
        show(coinStacks[i].get(), static_cast<int>(i) + 1 == row._ImageCount);
}

void WagerSlotScript::CbOnSlotButtonClicked() {
    mq::log::info("CbOnSlotButtonClicked {}", object().name());
    mq::Ref<WagerSlotScript> self(this);
    // The advert comes before the checks, so a tap that is then refused may have shown one as
    // well.
    afterWagerAdvert(WagerAdLocation::PLACE_BET, [self] {
        if (self && self->popup_) self->popup_->OnSlotClicked(self->row_);
    });
}

// The popup.

void PopupWagerSystem::describe(mq::Fields& f) {
    Popup::describe(f);
    f("slotTemplate", slotTemplate);
    f("slotParent", slotParent);
    f("requirementPopup", requirementPopup);
    f("noAdPopup", noAdPopup);
    f("coinAdReward", coinAdReward);
    f("cashAdReward", cashAdReward);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupWagerSystem::onCreate() {
    Popup::onCreate();
    // Rows set beforehand are kept, and the shared table is read only when there are none. If that
    // gives nothing either, the popup opens without slots and the log says so.
    if (bets.empty()) {
        if (auto table = model::WagerBetTable::shared(mq::Assets::shared().root())) bets = table->bets;
        if (bets.empty()) mq::log::error("tables/WagerBets.json is missing or unreadable");
    }
    buildSlots();
}

void PopupWagerSystem::buildSlots() {
    if (!slotTemplate || !slotParent) return;
    for (const auto& row : bets) {
        auto& slot = slotTemplate->instantiate<WagerSlotScript>(slotParent.get());
        // The name uses the number of slots already made, so the first is Slot0.
        slot.object().setName("Slot" + std::to_string(slots.size()));
        slot.SetSlot(row, *this);
        slots.emplace_back(&slot);
    }
}

model::Container* PopupWagerSystem::container() const { return requests_.container(); }

void PopupWagerSystem::OnSlotClicked(const model::BetContainer& row) {
    // The flags are cleared and the row is stored before any return, since the requirement popup
    // relies on both. As each refusal returns at once, at most one flag is up after a tap.
    mIngameCondition = mPremiumcoinCondtion = mTrCondition = mCardCondition = false;
    lastRow_ = row;
    model::Container* c = container();
    if (!c || !c->user) return;
    const model::User& user = *c->user;
    if (user.experience < row._MinTR) {
        mTrCondition = true;
        showRequirement();
        return;
    }
    // A free row needs only its TR points: the currency and card checks below are skipped. The bet
    // is written first, but the answer waits for the video.
    if (row._BetType == BetType::FREE_AD) {
        acceptBet(row, BetType::FREE_AD);
        offerFreeBet();
        return;
    }
    // The stadium's cost counts on top of the stake. With a bet of 500 and a stadium cost of 200,
    // 699 coins are refused and 700 are enough. The cash check below works the same way.
    if (row._BetType == BetType::INGAME_CURRENCY &&
        user.coins < row._IngameBetAmount + Constants::SELECTED_STADIUM_NORMAL_COST) {
        mIngameCondition = true;
        afterWagerAdvert(WagerAdLocation::NOT_ENOUGH_COINS, [self = mq::Ref<PopupWagerSystem>(this)] {
            if (self) self->showRequirement();
        });
        return;
    }
    if (row._BetType == BetType::PREMIUM_CURRENCY &&
        user.cash < row._PremiumBetAmount + Constants::SELECTED_STADIUM_PREMIUM_COST) {
        mPremiumcoinCondtion = true;
        afterWagerAdvert(WagerAdLocation::NOT_ENOUGH_CASH, [self = mq::Ref<PopupWagerSystem>(this)] {
            if (self) self->showRequirement();
        });
        return;
    }
    if (row._CardCount != 0) {
        const int tier = static_cast<int>(row._TierType);
        // Only cards of exactly this tier count, so a card of another tier does not stand in for
        // one. Empty places in the deck are skipped.
        const auto count = std::count_if(user.userDeck.begin(), user.userDeck.end(),
                                         [tier](const model::CardRef& card) { return card && card->tier == tier; });
        if (count < row._CardCount) {
            mCardCondition = true;
            showRequirement();
            return;
        }
    }
    // A cash bet is recorded as a coin bet: the result shows the coin fields of the bet.
    acceptBet(row, BetType::INGAME_CURRENCY);
    answer(1);
}

// These values outlive the popup and are what the result screen later reads for the stake, the
// prize and the kind of bet.
void PopupWagerSystem::acceptBet(const model::BetContainer& row, BetType type) {
    Constants::CURR_INGAME_BET_AMOUNT = row._IngameBetAmount;
    Constants::CURR_INGAME_BET_WIN_AMOUNT = row._IngameWinAmount;
    Constants::CURR_PREMIUM_BET_AMOUNT = row._PremiumBetAmount;
    Constants::CURR_PREMIUM_BET_WIN_AMOUNT = row._PremiumWinAmount;
    Constants::CURR_BetType = type;
    // Only the first entry of each list is used, and an empty list gives 0.
    Constants::CURR_BET_CHALLENGE_DIFFICULTY =
        row._ChallengeDifficultyList.empty() ? 0 : static_cast<int>(row._ChallengeDifficultyList.front());
    Constants::CURR_BET_CHALLENGE_LENGTH =
        row._ChallengeLengthList.empty() ? 0 : static_cast<int>(row._ChallengeLengthList.front());
    mq::log::info("OnSuccessfullBet ");
}

void PopupWagerSystem::offerFreeBet() {
    auto* ads = AdvertisingManager::instance();
    // Without a connection or a loaded video the player is told so, and the bet popup stays open
    // without an answer.
    if (!utils::GameUtils::isConnectedToInternet() || !ads || !ads->IsRewardedVideoAdAvailable()) {
        showNoAdvert();
        return;
    }
    mq::Ref<PopupWagerSystem> self(this);
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_1_COMMONCARD_ID, [self](int) {
        if (self) self->answer(1);
    });
}

void PopupWagerSystem::showNoAdvert() {
    if (!noAdPopup || !_UiScreenHolderRef) return;
    auto& popup = _UiScreenHolderRef->openPopup<NoAdPopup>(*noAdPopup);
    noAdvert_ = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int) {
        // Closed through the stored reference, which is then cleared so that a later result does
        // not close it again.
        if (noAdvert_) noAdvert_->ClosePopupAbstarct();
        noAdvert_ = {};
    });
}

void PopupWagerSystem::showRequirement() {
    if (!requirementPopup || !_UiScreenHolderRef) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupWagerRequirement>(*requirementPopup);
    requirement_ = mq::Ref<PopupWagerRequirement>(&popup);
    // Numbers from this popup are its own buttons, not the answers of the bet popup.
    // onRequirementAnswer translates between the two.
    popup.SetResult([this](int n) { onRequirementAnswer(n); });
    const std::string tier(mq::enumName(lastRow_._TierType));
    auto analytics = [this](const std::string& stake) {
        mq::Analytics::logEvent("WagerBetRequirementNotMet",
                                {{"BetType", std::string(mq::enumName(lastRow_._BetType))}, {"BetAmount", stake}});
    };
    // The branches follow the flags set by the last tap. Only a lack of coins or cash is logged,
    // with the stake that could not be met.
    if (mTrCondition) {
        popup.SetTitleText("@short_of_tr");
        popup.EnableButton(1, "@ok", true, true);
        popup.EnableButton(2, "@ok", false, false);
        popup.EnableAdButton(false);
    } else if (mIngameCondition) {
        popup.SetTitleText("@short_of_coins");
        popup.EnableButton(1, "@ok", false, true);
        popup.EnableButton(2, "@shop", true, false);
        popup.EnableAdButton(true, false, coinAdReward);
        analytics(std::to_string(lastRow_._IngameBetAmount));
    } else if (mPremiumcoinCondtion) {
        popup.SetTitleText("@short_of_cash");
        popup.EnableButton(1, "@ok", false, true);
        popup.EnableButton(2, "@shop", true, false);
        popup.EnableAdButton(true, true, cashAdReward);
        analytics(std::to_string(lastRow_._PremiumBetAmount));
    } else if (mCardCondition) {
        popup.SetTitleText("You do not have " + std::to_string(lastRow_._CardCount) + " " + tier +
                           " Cards in your squad.\nChange your squad or get " + tier + " Cards from the Shop.");
        popup.EnableButton(1, "@my_squad_button", true, true);
        popup.EnableButton(2, "@shop", false, false);
        popup.EnableAdButton(false);
    }
}

void PopupWagerSystem::onRequirementAnswer(int n) {
    // Closed before acting on the number, because what follows may open another popup or answer
    // this one.
    if (requirement_) requirement_->ClosePopupAbstarct();
    requirement_ = {};
    // Missing TR points can be neither bought nor watched for, so closing the explanation is all
    // there is to do.
    if (mTrCondition) return;
    if (mIngameCondition || mPremiumcoinCondtion) {
        const bool cash = mPremiumcoinCondtion;
        // Button 3 is the video, and button 2 leads to the store, answering 4 for cash and 2 for
        // coins. With any other number the player is back at the slots.
        if (n == 3) playRewardedVideo(cash);
        if (n == 2) answer(cash ? 4 : 2);
        return;
    }
    if (mCardCondition) {
        if (n == 2) answer(2);
        // For missing cards button 1 leads to the squad, which is answer 3.
        if (n == 1) answer(3);
    }
}

void PopupWagerSystem::playRewardedVideo(bool cash) {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        showNoAdvert();
        return;
    }
    mq::Ref<PopupWagerSystem> self(this);
    // The kind of currency is captured by value, as the flags may belong to another tap by the
    // time the video ends.
    ads->ShowRewardedVideoAD("", [self, cash](int) {
        if (!self) return;
        // Paid before any fee is deducted there, or the fee would be refused.
        ClaimAdvertReward(*self, self->requests_,
                          cash ? model::advert_reward::kShortageCash : model::advert_reward::kShortageCoins,
                          [] { CurrencyController::OnCurrencyUpdateEvent().raise(); });
    });
}
