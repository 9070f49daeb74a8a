/*
 * Shows the week of login rewards and claims the day that is due. The week's look is read from
 * authored text and its amounts from the shared reward table, then each slot is painted as
 * claimed, current or still to come. A tap on the current slot makes a claim id, waits briefly and
 * posts the claim. The reply updates the balances, corrects the day if the backend paid another
 * one, marks new cards and opens the reward popup, whose answer ends this one. A failed claim
 * keeps its id for the retry, so UpdateRewardPanel, the claim and the reply must be kept in that
 * order.
 */
#include "economy/screens/daily_reward.h"

#include "economy/model/currency_controller.h"
#include "economy/model/login_rewards.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/store.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cctype>

namespace {
// Used twice on the way to the backend: once in giveLater and once in sendAfter, so a tap is
// posted after about 0.2 seconds.
constexpr float kStepSeconds = 0.1f;
constexpr float kClaimedAlpha = 0.8f;

// An empty or unknown name gives null, so a missing picture does not stop the rest of the week
// from loading.
std::shared_ptr<mq::Sprite> spriteNamed(std::string_view name) {
    auto* asset = name.empty() ? nullptr : mq::Assets::shared().find<mq::SpriteAsset>(name);
    return asset ? asset->sprite : nullptr;
}

void colour(const mq::Ref<mq::Text>& text, mq::Vec4 c) {
    if (text) text->color = c;
}
} // namespace

// A slot.

void DailyRewardSlot::describe(mq::Fields& f) {
    // The first argument is the name in the authored data, which often differs from the member's,
    // so renaming a member is harmless while changing a string breaks the binding.
    f("_DailyRewardType", _DailyRewardType);
    f("_SlotButton", _SlotButton);
    f("Image_Card", mImage_CardImageObject);
    f("Image_Selected", mImage_HLImageObject);
    f("Image_Bg", mImage_HLImageBGObject);
    f("Text_Heading_Reward_Coin_Text", mText_Coin_AmountText);
    f("Text_Heading_Claim", mText_Claim_AmountText);
}

void DailyRewardSlot::OnButtonClicked() {
    // Switched off before the claim starts, so a second tap cannot begin another one during the
    // short waits.
    if (_SlotButton) _SlotButton->interactable = false;
    // SetReward fills this reference, so a slot that was not painted yet has no popup to ask.
    if (mPopupDailyRewardRef) mPopupDailyRewardRef->GiveReward();
}

// The popup.

std::string PopupDailyReward::MessageOfDay(int day) {
    // Days count from 1: day 3 reads the text "daily_reward_received_day3", and anything outside
    // the week gives an empty message.
    if (day < 1 || day > 7) return "";
    return std::string(mq::Translations::shared().get("daily_reward_received_day" + std::to_string(day)));
}

void PopupDailyReward::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_DailyRewardSlotList", _DailyRewardSlotList);
    f("_ContinueButton", _ContinueButton);
    mq::readColor(f, "_TextSelected_Color", _TextSelected_Color);
    mq::readColor(f, "_TextDeSelected_Color", _TextDeSelected_Color);
    mq::readColor(f, "_TextClaimed_Color", _TextClaimed_Color);
    // Pairs each field name with the member to fill; a sprite that is not given leaves the member
    // as it was.
    for (auto [name, sprite] : {std::pair{"backgroundClaimedSprite", &backgroundClaimedSprite},
                                std::pair{"backgroundCurrentSprite", &backgroundCurrentSprite},
                                std::pair{"backgroundFutureSprite", &backgroundFutureSprite}}) {
        const mq::SpriteAsset* asset = nullptr;
        f(name, asset);
        if (asset) *sprite = asset->sprite;
    }
    f("_RewardPopupTemplate", _RewardPopupTemplate);
    // The seven days' looks, "SPRITE GLOW" each, separated by commas; what each day gives is the
    // week's table, which the backend pays from.
    if (const std::string* text = f.text("_DailyRewardInfoHolderList")) {
        // Emptied first, so reading the fields again replaces the week and does not append a
        // second one.
        _DailyRewardInfoHolderList.clear();
        const auto table = model::DailyRewardTable::shared(mq::Assets::shared().root());
        const auto items = mq::Fields::splitList(*text);
        // A mismatch is reported but loading goes on, and the loop stops at the shorter of the
        // two: six entries against seven table days give at most six rewards.
        if (table->days.size() != items.size())
            f.error("_DailyRewardInfoHolderList", "the days do not match the week's table");
        for (size_t day = 0; day < items.size() && day < table->days.size(); ++day) {
            const std::string_view item = items[day];
            const size_t space = item.find(' ');
            // Exactly one space is accepted: in "coin glow1" the sprite is "coin" and the object
            // is "glow1". An entry with no space or with two is reported and skipped.
            if (space == std::string_view::npos || item.find(' ', space + 1) != std::string_view::npos) {
                f.error("_DailyRewardInfoHolderList", "an entry is not \"SPRITE GLOW\"");
                continue;
            }
            const model::DailyRewardDay& given = table->days[day];
            DailyRewardInfoHolder r;
            // The cast relies on the table's type numbers matching the order of
            // DailyRewardSlot::DailyRewardType.
            r._DailyRewardType = static_cast<DailyRewardSlot::DailyRewardType>(given._DailyRewardType);
            r._Amount = given._Amount;
            r._TierCard = given._TierCard;
            r._Sprite = spriteNamed(item.substr(0, space));
            r.animatingObj = mq::Ref<mq::Object>(f.object(item.substr(space + 1)));
            _DailyRewardInfoHolderList.push_back(std::move(r));
        }
    }
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupDailyReward::onCreate() {
    Popup::onCreate();
    // The claim is made from the slot, so the continue button starts disabled and works only after
    // ActivateContinueButton.
    DeActivateContinueButton();
    // Only the claim closes the daily reward.
    if (mq::Object* close = object().find(kCloseButton)) close->setActive(false);
    for (auto& slot : _DailyRewardSlotList)
        if (slot && slot->_SlotButton)
            slot->_SlotButton->onClick(*slot, [s = slot] {
                if (s) s->OnButtonClicked();
            });
}

// The id counts from 1 and the slots from 0. For id 3, current is 2: slots 0 and 1 are claimed, 2
// can be claimed, 3 is tomorrow and the later ones are future. The id is also stored, as reward()
// and the messages depend on it.
void PopupDailyReward::UpdateRewardPanel(int rewardId, UiScreenHolder*) {
    mCurrRewardId = rewardId;
    const int current = rewardId - 1;
    for (int i = 0; i < static_cast<int>(_DailyRewardSlotList.size()); ++i) {
        // A slot with no matching reward entry is left as authored, which also keeps the index
        // below in range.
        if (!_DailyRewardSlotList[i] || i >= static_cast<int>(_DailyRewardInfoHolderList.size())) continue;
        const RewardType state = i < current        ? RewardType::CLAIMED_REWARD
                                 : i == current     ? RewardType::CURR_CLAIM
                                 : i == current + 1 ? RewardType::TOMMOROW
                                                    : RewardType::FUTURE_CLAIM;
        SetReward(*_DailyRewardSlotList[i], state, _DailyRewardInfoHolderList[i], i);
    }
}

void PopupDailyReward::SetReward(DailyRewardSlot& slot, RewardType state, const DailyRewardInfoHolder& reward,
                                 int slotId) {
    // Set whatever the state is, since the slot's tap reaches GiveReward only through this
    // reference.
    slot.mPopupDailyRewardRef = mq::Ref<PopupDailyReward>(this);
    auto background = [&](const std::shared_ptr<mq::Sprite>& sprite) {
        if (auto* image =
                slot.mImage_HLImageBGObject ? slot.mImage_HLImageBGObject->getComponent<mq::Image>() : nullptr)
            image->setOverrideSprite(sprite);
    };
    auto highlight = [&](bool on) {
        if (slot.mImage_HLImageObject) slot.mImage_HLImageObject->setActive(on);
    };
    switch (state) {
    // Tomorrow and the later days look the same: not clickable, no highlight, and labelled with
    // their day number.
    case RewardType::FUTURE_CLAIM:
    case RewardType::TOMMOROW:
        if (slot._SlotButton) slot._SlotButton->interactable = false;
        highlight(false);
        background(backgroundFutureSprite);
        colour(slot.mText_Coin_AmountText, _TextDeSelected_Color);
        colour(slot.mText_Claim_AmountText, _TextDeSelected_Color);
        // slotId counts from 0, so slot 4 is labelled as day 5.
        if (slot.mText_Claim_AmountText)
            slot.mText_Claim_AmountText->setText(mq::Translations::shared().get("day") + " " +
                                                 std::to_string(slotId + 1));
        break;
    case RewardType::CURR_CLAIM:
        // Painting a slot as current always makes it clickable, so code that repaints a day
        // already paid must switch the button off again.
        if (slot._SlotButton) slot._SlotButton->interactable = true;
        highlight(true);
        background(backgroundCurrentSprite);
        if (reward.animatingObj) reward.animatingObj->setActive(true);
        colour(slot.mText_Coin_AmountText, _TextSelected_Color);
        colour(slot.mText_Claim_AmountText, _TextSelected_Color);
        if (slot.mText_Claim_AmountText) slot.mText_Claim_AmountText->setText("@claim");
        break;
    case RewardType::CLAIMED_REWARD:
        // Fades the whole slot and not just its texts; a slot without a CanvasGroup only changes
        // its colours.
        if (auto* group = slot.object().getComponent<mq::CanvasGroup>()) group->alpha = kClaimedAlpha;
        if (slot._SlotButton) slot._SlotButton->interactable = false;
        highlight(false);
        background(backgroundClaimedSprite);
        colour(slot.mText_Coin_AmountText, _TextClaimed_Color);
        colour(slot.mText_Claim_AmountText, _TextClaimed_Color);
        if (slot.mText_Claim_AmountText) slot.mText_Claim_AmountText->setText("@claimed");
        break;
    }
    // Card slots keep their authored text, since an amount would say nothing there; the others
    // show the table's figure.
    if (slot._DailyRewardType != DailyRewardSlot::DailyRewardType::CARD && slot.mText_Coin_AmountText)
        slot.mText_Coin_AmountText->setText(std::to_string(reward._Amount));
}

// Null when the current id has no entry, for instance 0 before UpdateRewardPanel has set one or a
// day past the end. Callers use that as their guard.
const PopupDailyReward::DailyRewardInfoHolder* PopupDailyReward::reward() const {
    const int i = mCurrRewardId - 1;
    return i >= 0 && i < static_cast<int>(_DailyRewardInfoHolderList.size()) ? &_DailyRewardInfoHolderList[i] : nullptr;
}

void PopupDailyReward::GiveReward() {
    if (!reward()) return;
    // The backend pays the day; the claim keeps its id across retries, so that it is paid once.
    if (mClaimId.empty()) mClaimId = mq::Store::newPurchaseId();
    // Started as a task, so the tap returns at once and the rest follows after the pause.
    run(giveLater());
}

mq::Task PopupDailyReward::giveLater() {
    co_await mq::seconds(kStepSeconds);
    CbOnContinueButtonClicked();
}

// The continue button, the delayed tap and the retry all meet here. The tier is looked up anew
// each time from the current day.
void PopupDailyReward::CbOnContinueButtonClicked() {
    if (const DailyRewardInfoHolder* r = reward()) run(PostServerData(r->_TierCard));
}

// The container is read inside the send step and not here, so the user id and inventory are those
// at the moment of sending, after the delay. No retry is passed to sendAfter, because OnApiResonse
// shows its own popups on failure.
mq::Task PopupDailyReward::PostServerData(int tier) {
    model::DailyLoginCardRequest request;
    request.tier = tier;
    return requests_.sendAfter(
        kStepSeconds,
        [this, request](provider::UserProvider& p) mutable {
            if (model::Container* c = requests_.container(); c && c->user) {
                request.userId = c->user->id;
                // Notes the ids held before the reply replaces the user. A retry overwrites the
                // list, so the comparison is with the last send.
                auto& ids = mInventoryBefore.emplace();
                for (const auto& card : c->user->userInventory) ids.push_back(card->id.value_or(""));
            }
            p.purchaseId = mClaimId;
            // The callback keeps the day that the backend reports, for OnApiResonse to compare
            // with the device's. The reference is checked because the popup may be gone when the
            // reply arrives.
            p.getDailyLoginReward(request, [self = mq::Ref<PopupDailyReward>(this)](int day) {
                if (self) self->mPaidDay = day;
            });
        },
        [this](provider::APIRESPONSE code) { OnApiResonse(code); });
}

// The first action repeats the claim and the second gives it up, through the codes 0 and 1 of
// CbConnectionErrorMethod.
ConnectionRetry PopupDailyReward::claimRetry() {
    return {Constants::internetConnectionError,
            [this] { CbConnectionErrorMethod(0); },
            [this] { CbConnectionErrorMethod(1); },
            {},
            false};
}

void PopupDailyReward::CbConnectionErrorMethod(int result) {
    if (result == 1) {
        // Answers 1 for a claim given up, while a finished or refused day answers 0, so the opener
        // can tell them apart.
        answer(1);
    } else if (result == 0) {
        // The same claim again: a reply that was lost is answered, not paid twice.
        CbOnContinueButtonClicked();
    }
}

void PopupDailyReward::OnApiResonse(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::FAILURE) {
        const provider::UserProvider* sent = requests_.provider();
        // Separates a final refusal from a lost connection. Only the second offers a retry, as
        // repeating a refused claim would get the same answer.
        if (sent && provider::UserProvider::refusedForGood(sent->failedStatus())) {
            // The backend holds today's reward as claimed already: nothing is paid and the day is
            // done, once the player has been told.
            mq::log::info("the daily reward was refused ({})", sent->failedStatus());
            requests_.showConnectionPopup(ConnectionRetry::told(kClaimedAlready, [this] { answer(0); }));
        } else {
            requests_.showConnectionPopup(claimRetry());
        }
        return;
    }
    if (code != provider::APIRESPONSE::SUCCESS && code != provider::APIRESPONSE::DAILY_LOGIN_REWARD_SUCCESS) return;
    // Cleared only after a success, so a failed claim is repeated under its old id and the next
    // new claim gets a fresh one.
    mClaimId.clear();
    // The balances are the reply's: the bar shows them and the device keeps them.
    if (model::Container* c = requests_.container(); c && c->currencyController)
        c->currencyController->TriggerCurrencyUpdateEvent();
    if (_UiScreenHolderRef) _UiScreenHolderRef->SavePlayerData();
    // The figures that the device works out (the squad points) go to the backend with the record,
    // as the other replies that replace the user bring them back from there.
    requests_.postUserData([](provider::APIRESPONSE) {}, {}, BackendRequests::Spinner::None);
    // The backend's day is the one paid: the week shows it, should the device have counted another.
    if (mPaidDay >= 1 && mPaidDay <= static_cast<int>(_DailyRewardSlotList.size()) && mPaidDay != mCurrRewardId) {
        // If the device counted day 4 and the backend paid day 3, the week is repainted for 3.
        // This also changes mCurrRewardId, so the reward popup below speaks of day 3.
        UpdateRewardPanel(mPaidDay, nullptr);
        // The repaint has just made the paid day clickable as the current one, so its button is
        // switched off to prevent another claim.
        if (const auto& paid = _DailyRewardSlotList[mPaidDay - 1]; paid && paid->_SlotButton)
            paid->_SlotButton->interactable = false;
    }
    // A card that went to the reserve (not to the duplicates) is new to the squad screen.
    if (model::Container* c = requests_.container(); c && c->user && mInventoryBefore) {
        // Compares ids with the list noted at sending: with a and b before and a, b and c after,
        // only c is marked as new.
        for (const auto& card : c->user->userInventory) {
            const std::string id = card->id.value_or("");
            if (std::find(mInventoryBefore->begin(), mInventoryBefore->end(), id) == mInventoryBefore->end())
                c->AddNewCardId(id);
        }
        // Dropped after use, so a later reply cannot be compared with an outdated list.
        mInventoryBefore.reset();
    }
    ShowResponsepopup();
}

void PopupDailyReward::ShowResponsepopup() {
    const DailyRewardInfoHolder* r = reward();
    if (!_RewardPopupTemplate || !_UiScreenHolderRef || !r) return;
    auto& popup = _UiScreenHolderRef->openPopup<PopupReward>(*_RewardPopupTemplate);
    mPoupRewardRef = mq::Ref<PopupReward>(&popup);
    popup.DisableBackButton();
    // Answering the reward popup closes it first and then answers the daily reward with 0, so the
    // two end together.
    popup.SetResult([this](int) {
        if (mPoupRewardRef) mPoupRewardRef->ClosePopupAbstarct();
        mPoupRewardRef = {};
        answer(0);
    });
    const std::string message = MessageOfDay(mCurrRewardId);
    const int slot = mCurrRewardId - 1;
    // The slot's authored type decides the wording, and the range is checked first because the id
    // may have no slot.
    const bool cardSlot = slot >= 0 && slot < static_cast<int>(_DailyRewardSlotList.size()) &&
                          _DailyRewardSlotList[slot] &&
                          _DailyRewardSlotList[slot]->_DailyRewardType == DailyRewardSlot::DailyRewardType::CARD;
    using Share = PopupReward::ShareLocation;
    auto& strings = mq::Translations::shared();
    std::string tierKey = "tier_" + std::string(mq::enumName(static_cast<Constants::TierType>(r->_TierCard)));
    // Translation keys are lower case, so the enumerator's name is lowered after the prefix. The
    // unsigned char matters: std::tolower is undefined for negative values.
    std::transform(tierKey.begin(), tierKey.end(), tierKey.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A currency day passes the bare amount, while a card day passes a sentence with the
    // translated tier name filled in. The share location differs to match.
    if (!cardSlot)
        popup.SetText(message, r->_Sprite, std::to_string(r->_Amount), Share::DAILY_REWARD_INGMAE_CURRENCY);
    else
        popup.SetText(message, r->_Sprite,
                      mq::formatText(strings.get("daily_reward_card_amount"), std::string(strings.get(tierKey))),
                      Share::DAILY_REWARD_CARD);
}

void PopupDailyReward::ActivateContinueButton() {
    if (!_ContinueButton) return;
    _ContinueButton->interactable = true;
    // The click handler is attached here and not in onCreate, so before this call the button has
    // nothing to run.
    _ContinueButton->onClick(*this, [this] { CbOnContinueButtonClicked(); });
}

void PopupDailyReward::DeActivateContinueButton() {
    // Only turns the button off; a handler attached earlier stays in place.
    if (_ContinueButton) _ContinueButton->interactable = false;
}
