/*
 * Works out the weekly reward from the container once, when the popup starts, and then reveals it
 * in timed steps. buildReward() leaves the block index and the totals in members; reveal() picks
 * its panels from the totals, and claim() sends the index. The claim button, the back key and a
 * failed request all end in answer(0), and the callback set by OpenRewardClaim() does the actual
 * closing. claiming_ holds off a second claim, while mIsAnimRunning holds off the back key.
 */
#include "modes/online/screens/reward_claim_popup.h"

#include "economy/model/card_art.h"
#include "economy/model/currency_controller.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>

namespace {

void show(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

void PopupRewardClaim::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, cardTemplate, cardBackTemplate, _CardParent, contentPanel, coinText, superbatText, cashText,
              _Parent_Coin, _Parent_Cash, _Parent_SuperBat, _Parent_Cards_Heading, _Parent_Cards_Slot, Claim_Button,
              claimButtonText, _NoRewardText, _NoCardRewardText, canvasGroup);
    f.operation("CbOnClaimButtonClicked", [this] { CbOnClaimButtonClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupRewardClaim::onStart() {
    Popup::onStart();
    // Must come before reveal(), which decides from the totals whether there is anything to show.
    buildReward();
    run(reveal());
}

// Without a user it returns early: blockIndex stays -1, the totals stay zero and reveal() takes
// its path for no reward.
void PopupRewardClaim::buildReward() {
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    const std::string me = textOr(c->user->id);
    const List<model::LeagueRewardDetails::Card>* cards = nullptr;
    // Declared out here because cards may point into it after the score branch has ended.
    std::optional<model::LeagueRewardDetails::LeagueReward> league;
    if (Constants::CURR_GAME_MODE == GameMode::LEAGUE && c->leagueReward) {
        // The place in the rows sets the rank: a user third in the list has rank 3, and with
        // blocks of 1 to 1 and 2 to 5 the index is 1.
        blockIndex = FindBlock(c->leagueReward->leagueWeeklyLeaderboard, c->leagueReward->leagueReward, me);
        if (blockIndex >= 0) {
            // The block is copied into the member, so cards below points at the popup's own data
            // and not into the container. An index of 0 or more also proves that the block list
            // exists and is long enough.
            mCurrLeagueRewardList = (*c->leagueReward->leagueReward)[static_cast<std::size_t>(blockIndex)];
            mCurrLeagueRewardDataContainer._TotalCoin = mCurrLeagueRewardList->coins;
            mCurrLeagueRewardDataContainer._TotalCash = mCurrLeagueRewardList->cash;
            cards = &mCurrLeagueRewardList->cards;
        }
    } else if (Constants::CURR_GAME_MODE == GameMode::Score && c->scoreReward) {
        blockIndex = FindBlock(c->scoreReward->scoreWeeklyLeaderboard, c->scoreReward->scoreReward, me);
        if (blockIndex >= 0) {
            mCurrScoreRewardList = (*c->scoreReward->scoreReward)[static_cast<std::size_t>(blockIndex)];
            mCurrLeagueRewardDataContainer._TotalCoin = mCurrScoreRewardList->coins;
            mCurrLeagueRewardDataContainer._TotalCash = mCurrScoreRewardList->cash;
            // Score cards are a type of their own; their id and tier are copied into league cards
            // so that one loop below serves both modes.
            if (mCurrScoreRewardList->cards) {
                league.emplace();
                auto& list = league->cards.emplace();
                for (const auto& card : *mCurrScoreRewardList->cards) list.push_back({card.id, card.tier});
                cards = &league->cards;
            }
        }
    }
    auto* holder = _UiScreenHolderRef.get();
    // cards is null when no block was found, and the list it points to may itself be absent, hence
    // the two tests.
    if (cards && *cards && holder)
        for (const auto& entry : **cards) {
            // A card the catalogue does not hold is skipped.
            if (textOr(entry.id).empty()) continue;
            if (auto card = holder->GetSpecialCard(textOr(entry.id)))
                mCurrLeagueRewardDataContainer._RewardCards.push_back(card);
        }
    if (coinText) coinText->setText(std::to_string(mCurrLeagueRewardDataContainer._TotalCoin));
    if (superbatText) superbatText->setText(std::to_string(mCurrLeagueRewardDataContainer._TotalSuperBat));
    if (cashText) cashText->setText(std::to_string(mCurrLeagueRewardDataContainer._TotalCash));
    // May be null; the card backs then keep the sprite of their template.
    const auto* art = holder ? holder->TierSpriteContainerScriprableObjectContainer_() : nullptr;
    for (const auto& card : mCurrLeagueRewardDataContainer._RewardCards) {
        // A missing template or parent would be missing for each card, so the loop ends here
        // instead of going on to the next.
        if (!cardBackTemplate || !cardTemplate || !_CardParent) break;
        mq::Object& back = cardBackTemplate->instantiate(_CardParent.get());
        if (auto* image = back.getComponent<mq::Image>(); image && card->id && art)
            if (const auto* tier = art->GetTierSprite(card->tier))
                image->setSprite(CardContainer::spriteNamed(textOr(tier->_cardBackSide)));
        if (auto* rect = back.getComponent<mq::RectTransform>()) rect->setSizeDelta({kCardWidth, kCardHeight});
        mq::Object* slot = back.find("CardHolder");
        // A back without this child gets no card and also stays under _CardParent, since the move
        // to contentPanel is at the end of the loop body.
        if (!slot) continue;
        auto& widget = cardTemplate->instantiate<CardContainer>(slot);
        // The card keeps the layout it is drawn at, scaled down into the back's frame: squeezed
        // to the frame, its texts would run over each other.
        float scale = 1;
        // The smaller ratio is taken so that the whole card fits inside the frame. The room is 174
        // by 277, that is 194 and 297 less 10 on each side; a card drawn at 400 by 600 gives 0.435
        // and about 0.46, so 0.435 is used. A card with no size keeps scale 1, which also avoids a
        // division by zero.
        if (auto* rect = widget.object().getComponent<mq::RectTransform>()) {
            const mq::Vec2 drawn = rect->sizeDelta();
            rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->setAnchoredPosition({0, 0});
            if (drawn.x > 0 && drawn.y > 0)
                scale = std::min((kCardWidth - 2 * kFrame) / drawn.x, (kCardHeight - 2 * kFrame) / drawn.y);
        }
        widget.object().setLocalScale(mq::Vec3(scale, scale, 1));
        if (holder) holder->SetNormalCard(widget, card, true);
        mCardList.emplace_back(&widget);
        if (contentPanel) back.setParent(contentPanel.get(), false);
    }
}

mq::Task PopupRewardClaim::reveal() {
    const auto& totals = mCurrLeagueRewardDataContainer;
    const bool nothing = totals._TotalCoin == 0 && totals._TotalCash == 0 && totals._RewardCards.empty();
    const bool noCards = !nothing && totals._RewardCards.empty();
    // Keeps OnBackKeyPressed() from answering while the steps run.
    mIsAnimRunning = true;
    if (canvasGroup) canvasGroup->alpha = 0;
    show(_Parent_Coin, false);
    show(_Parent_Cards_Heading, false);
    show(_Parent_Cards_Slot, false);
    // Hidden until the reveal is done, so that a claim cannot be sent from a half-shown popup.
    if (Claim_Button) Claim_Button->object().setActive(false);
    if (nothing) {
        show(_Parent_Cash, false);
        if (claimButtonText) claimButtonText->setText("@continue");
    }
    co_await mq::seconds(kStep);
    if (canvasGroup) canvasGroup->alpha = 1;
    if (nothing) {
        show(_NoRewardText, true);
        co_await mq::seconds(kStep);
        if (Claim_Button) Claim_Button->object().setActive(true);
        // The back key stays off: the only way on is CONTINUE, which clears the week.
        co_return;
    }
    co_await mq::seconds(kStep);
    show(_Parent_Coin, true);
    co_await mq::seconds(kStep);
    show(_Parent_Cash, true);
    co_await mq::seconds(kStep);
    if (noCards) {
        show(_NoCardRewardText, true);
    } else {
        show(_Parent_Cards_Heading, true);
        co_await mq::seconds(kStep);
        show(_Parent_Cards_Slot, true);
    }
    co_await mq::seconds(kPause);
    if (Claim_Button) Claim_Button->object().setActive(true);
    co_await mq::seconds(kStep);
    // From here the back key answers 0, which closes the popup without sending a claim.
    mIsAnimRunning = false;
}

void PopupRewardClaim::CbOnClaimButtonClicked() {
    // The flag stays up from the first click until the reply, so a double click sends one request.
    if (claiming_) return;
    claim();
}

void PopupRewardClaim::claim() {
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    claiming_ = true;
    const model::User& user = *c->user;
    // The figures are kept as text before the request goes out, so that onClaimed() reports them
    // as they stood before the claim.
    mAnalyticsEvent_Holder_MatchesPlayed = std::to_string(user.leaguematchplayed);
    mAnalyticsEvent_Holder_MatchesLost = std::to_string(user.leaguematchlost);
    mAnalyticsEvent_Holder_MatchesWon = std::to_string(user.leaguematchwon);
    ConnectionRetry onFailure;
    onFailure.message = Constants::serverConnectionError;
    // The retry answer only closes the popup and sends nothing, so it need not wait for a
    // connection.
    onFailure.retryNeedsNetwork = false;
    // Whichever answer: the popup closes as a claim not made; the reward stays on offer.
    auto done = [this] { answer(0); };
    onFailure.retry = done;
    onFailure.offline = done;
    onFailure.back = done;
    auto reaction = [this](provider::APIRESPONSE code) { onClaimed(code); };
    if (Constants::CURR_GAME_MODE == GameMode::LEAGUE) {
        mAnalyticsEvent_Holder_LeagueId = textOr(user.leagueid);
        model::LeagueWeeklyClaimReward body;
        body.userid = user.id;
        body.block = blockIndex;
        body.leagueid = user.leagueid;
        // The request leaves 0.1 s later, when this function has returned; the lambda therefore
        // holds its own copy of the body.
        run(requests_.sendAfter(
            kSendDelay, [body](provider::UserProvider& p) { p.leagueWeeklyClaimReward(body); }, reaction, onFailure));
    } else {
        // Each mode other than LEAGUE is claimed as a score week.
        mAnalyticsEvent_Holder_ScoreId = textOr(user.scoreid);
        model::ScoreWeeklyClaimReward body;
        body.userid = user.id;
        body.block = blockIndex;
        body.scoreid = user.scoreid;
        run(requests_.sendAfter(
            kSendDelay, [body](provider::UserProvider& p) { p.scoreWeeklyClaimReward(body); }, reaction, onFailure));
    }
}

void PopupRewardClaim::onClaimed(provider::APIRESPONSE code) {
    // Lowered for any code, so after a refusal the popup stays open and the button can be pressed
    // again.
    claiming_ = false;
    if (code != provider::APIRESPONSE::SUCCESS) return;
    mq::Analytics::logEvent("LeagueClaimReward");
    const bool league = Constants::CURR_GAME_MODE == GameMode::LEAGUE;
    mq::AnalyticsParameters parameters;
    if (league)
        parameters.emplace_back("LeagueID", mAnalyticsEvent_Holder_LeagueId);
    else
        parameters.emplace_back("ScoreID", mAnalyticsEvent_Holder_ScoreId);
    parameters.emplace_back("Matches Lost", mAnalyticsEvent_Holder_MatchesLost);
    parameters.emplace_back("Matches Played", mAnalyticsEvent_Holder_MatchesPlayed);
    parameters.emplace_back("Matches Won", mAnalyticsEvent_Holder_MatchesWon);
    if (_UiScreenHolderRef) _UiScreenHolderRef->analyticsDictionary.clear();
    mq::Analytics::logEvent(league ? "ClaimLeagueReward" : "ClaimScoreReward", parameters);
    if (const model::Container* c = requests_.container(); c && c->currencyController)
        c->currencyController->TriggerCurrencyUpdateEvent();
    // Comes last because its callback closes the popup; everything that reads the members has run
    // by then.
    answer(0);
}

PopupRewardClaim* OpenRewardClaim(UiScreenHolder& holder, const mq::Template& popupTemplate,
                                  std::function<void()> closed) {
    auto& popup = holder.openPopup<PopupRewardClaim>(popupTemplate);
    // Has to be set before onStart() runs, because buildReward() looks up the cards and their art
    // through this ref.
    popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&holder);
    // The callback holds a ref and not the bare address, so it can tell when the popup is already
    // gone.
    mq::Ref<PopupRewardClaim> ref(&popup);
    popup.SetResult([ref, closed = std::move(closed)](int answer) {
        if (answer != 0 || !ref) return;
        // The popup is closed first, so that closed finds it out of the way. An empty closed is
        // skipped, as calling it would throw.
        ref->ClosePopupAbstarct();
        if (closed) closed();
    });
    return &popup;
}
