/*
 * Builds the line-up list, lets two taps swap rows or a button sort them, and writes the result
 * straight into the deck being shown. InstantiateButton or ShowPlayerDeck creates the rows, and
 * UpdateButtonData refills them from shownDeck after a change, so row i stands for card i of that
 * deck. A swap runs from OnButtonClicked through the slide to finishSwap, with mIsTweenPlaying
 * blocking further taps and sorting until it ends. The row widget also serves as a slot elsewhere,
 * filled by Setcard instead of SetPopupButton.
 */
#include "ui/match/popup_change_line_up.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/scorecard_rows.h"

#include <algorithm>

namespace {

void show(mq::Object* o, bool on) {
    if (o) o->setActive(on);
}

const char* kTierLetters[] = {"C", "U", "R", "E", "L"};

mq::Image* rowImage(Playing11ButtonContainer& row) { return row.object().getComponent<mq::Image>(); }
mq::Button* rowButton(Playing11ButtonContainer& row) { return row.object().getComponent<mq::Button>(); }

/// The part of a row that slides: its first child.
mq::Object* slot(Playing11ButtonContainer& row) {
    const auto& children = row.object().children();
    return children.empty() ? nullptr : children.front();
}

} // namespace

// Playing11ButtonContainer

const char* Playing11ButtonContainer::TierLetter(int tier) { return tier >= 0 && tier < 5 ? kTierLetters[tier] : ""; }

void Playing11ButtonContainer::SetPopupButton(const model::CardRef& card, std::shared_ptr<mq::Sprite> tierIcon,
                                              std::shared_ptr<mq::Sprite> playingTypeIcon) {
    // The card is stored even when null, but the widgets then keep what they showed before.
    _MyCard = card;
    if (!card) return;
    if (_PopupTierType) _PopupTierType->setSprite(std::move(tierIcon));
    if (_PopupPlayingType) _PopupPlayingType->setSprite(std::move(playingTypeIcon));
    if (_PopupName) _PopupName->setText(card->name.value_or(""));
    if (_PopupHandType) _PopupHandType->setText(uiText(card->bathand == 1 ? "card_right_handed" : "card_left_handed"));
    if (_PopupBattingStat) _PopupBattingStat->setText(uiFormat("lineup_batting", card->batting));
    if (_PopupBowlingStat) _PopupBowlingStat->setText(uiFormat("lineup_bowling", card->bowling));
    if (_PopupTierText) _PopupTierText->setText(TierLetter(card->tier));
}

void Playing11ButtonContainer::Setcard(const model::CardRef& card, std::shared_ptr<mq::Sprite> tierSprite,
                                       std::shared_ptr<mq::Sprite> playinSprite, bool isLastElement) {
    _MyCard = card;
    if (!card) return;
    if (_NameText) _NameText->setText(card->name.value_or(""));
    if (_PlayingTypeImage) _PlayingTypeImage->setSprite(std::move(playinSprite));
    if (_TierImage) _TierImage->setSprite(std::move(tierSprite));
    if (_TierTypeText) _TierTypeText->setText(TierLetter(card->tier));
    // The light separates a slot from the next one, so the last slot has none.
    show(_LightImage.get(), !isLastElement);
    // Puts the slot in its unhighlighted state, so a refilled slot doesn't keep the highlight of
    // an earlier drag.
    PlayScaleUpTween();
}

// The highlight is the holder light plus the selected colour on name and type icon, applied at
// once; PlayScaleUpTween undoes exactly these three changes.
void Playing11ButtonContainer::PlayScaleDownTween() {
    show(_HolderLightImage.get(), true);
    if (_NameText) _NameText->color = _SelctedColor;
    if (_PlayingTypeImage) _PlayingTypeImage->color = _SelctedColor;
}

void Playing11ButtonContainer::PlayScaleUpTween() {
    show(_HolderLightImage.get(), false);
    if (_NameText) _NameText->color = _DeSeectedColor;
    if (_PlayingTypeImage) _PlayingTypeImage->color = _DeSeectedColor;
}

// Colours the popup row's texts and playing-type icon. The tier icon keeps its own colours in
// either state.
void Playing11ButtonContainer::paint(const mq::Vec4& color) {
    for (mq::Text* t : {_PopupName.get(), _PopupHandType.get(), _PopupBattingStat.get(), _PopupBowlingStat.get(),
                        _PopupTierText.get()})
        if (t) t->color = color;
    if (_PopupPlayingType) _PopupPlayingType->color = color;
}

void Playing11ButtonContainer::describe(mq::Fields& f) {
    f("_PopupTierType", _PopupTierType);
    f("_PopupPlayingType", _PopupPlayingType);
    f("_PopupName", _PopupName);
    f("_PopupHandType", _PopupHandType);
    f("_PopupBattingStat", _PopupBattingStat);
    f("_PopupBowlingStat", _PopupBowlingStat);
    f("_PopupTierText", _PopupTierText);
    f("_LightObject", _LightObject);
    f("_NameText", _NameText);
    f("_TierTypeText", _TierTypeText);
    f("_TierImage", _TierImage);
    f("_PlayingTypeImage", _PlayingTypeImage);
    f("_cardparent", _cardparent);
    f("_LightImage", _LightImage);
    f("_HolderLightImage", _HolderLightImage);
    mq::readColor(f, "_SelctedColor", _SelctedColor);
    mq::readColor(f, "_DeSeectedColor", _DeSeectedColor);
}

// PopupChangeLineUp

void PopupChangeLineUp::onCreate() {
    Popup::onCreate();
    mq::Analytics::logEvent("ChangeLineupClicked");
}

// The flags are cleared each time the popup is enabled, so the event sent by onDisable covers one
// showing only.
void PopupChangeLineUp::onEnable() {
    mAnalyticsLineUpChanged = false;
    mAnalyticsAutoArrangeused = false;
}

void PopupChangeLineUp::onDisable() {
    mq::AnalyticsParameters parameters;
    // Says YES once any swap has finished, even if a later swap restores the old order. Automatic
    // ordering alone doesn't set it; that is reported by the next parameter.
    parameters.emplace_back("ChangedLineup", mAnalyticsLineUpChanged ? "YES" : "NO");
    parameters.emplace_back("AutoArrangeUsed", mAnalyticsAutoArrangeused ? "YES" : "NO");
    if (_UiScreenHolderRef) _UiScreenHolderRef->analyticsDictionary.clear();
    mq::Analytics::logEvent("ChangeLineup", std::move(parameters));
}

void PopupChangeLineUp::onStart() {
    if (!vazHandler) vazHandler = world().findComponent<model::VAZMatchHandler>(true);
}

// Appends one row per card, so a single fill per popup keeps row indexes equal to deck indexes.
// The rows get only the card reference here; their texts and icons come from UpdateButtonData.
void PopupChangeLineUp::makeRows(const std::vector<model::CardRef>& cards, bool clickable) {
    if (!rowTemplate || !_ContentParent) return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto& row = rowTemplate->instantiate<Playing11ButtonContainer>(_ContentParent.get());
        const int index = static_cast<int>(i);
        if (mq::Button* button = rowButton(row)) {
            button->interactable = clickable;
            // The index is captured by value and belongs to the position, not the card: after a
            // swap, the handler of row 3 still means place 3 in the deck.
            button->onClick(*this, [this, index] { OnButtonClicked(index); });
        }
        if (i + 1 == cards.size()) show(row._LightObject.get(), false);
        row._MyCard = cards[i];
        _Payin11ButtonConatinerList.emplace_back(&row);
    }
}

// Used when the automatic-order button is hidden and the confirm button stands alone. Only x is
// reset; the authored height stays.
void PopupChangeLineUp::centreSaveButton() {
    if (!saveButton) return;
    if (auto* r = saveButton->object().getComponent<mq::RectTransform>())
        r->setAnchoredPosition({0, r->anchoredPosition().y});
}

void PopupChangeLineUp::SetSaveButtonText(const std::string& text) {
    if (saveButtonText) saveButtonText->setText(text);
}

void PopupChangeLineUp::InstantiateButton(model::Container& container) {
    mContainer = &container;
    std::vector<model::CardRef> deck;
    if (container.user) deck = container.user->userDeck;
    // The user's deck sets the number of rows even for an opponent; UpdateButtonData below then
    // fills them from the opponent's deck through shownDeck. Such rows aren't clickable.
    makeRows(deck, !isOpponentTeam);
    show(_AutoArrangeButton ? &_AutoArrangeButton->object() : nullptr, true);
    show(saveButton ? &saveButton->object() : nullptr, true);
    if (isOpponentTeam) {
        show(_AutoArrangeButton ? &_AutoArrangeButton->object() : nullptr, false);
        centreSaveButton();
    }
    UpdateButtonData();
}

void PopupChangeLineUp::ShowPlayerDeck(const std::vector<model::CardRef>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!rowTemplate || !_ContentParent) break;
        auto& row = rowTemplate->instantiate<Playing11ButtonContainer>(_ContentParent.get());
        const int index = static_cast<int>(i);
        if (mq::Button* button = rowButton(row)) {
            button->interactable = !isOpponentTeam;
            // A tap handler is attached only in editing mode, so isVazLineupArrange must be set
            // before this method is called, as ShowToAutoArrange does.
            if (isVazLineupArrange) button->onClick(*this, [this, index] { OnButtonClicked(index); });
        }
        if (i + 1 == cards.size()) show(row._LightObject.get(), false);
        const auto& card = cards[i];
        // Batsmen get the bat logo and every other playing type the bowl logo. A null card still
        // gets a row, so that later indexes stay aligned with the deck.
        if (card)
            row.SetPopupButton(card, cardTierIcon(*card),
                               card->cardtype == static_cast<int>(Constants::PlayingType::BATSMAN) ? _BatLogo
                                                                                                   : _BowlLogo);
        _Payin11ButtonConatinerList.emplace_back(&row);
    }
    show(_AutoArrangeButton ? &_AutoArrangeButton->object() : nullptr, false);
    show(saveButton ? &saveButton->object() : nullptr, true);
    if (!isVazLineupArrange) centreSaveButton();
    // Overwrites the label, so a caller that wants another text has to call SetSaveButtonText
    // after this method.
    SetSaveButtonText("Continue");
}

void PopupChangeLineUp::ShowToAutoArrange() {
    // The lookup from onStart is repeated here so that the deck can be shown whether or not
    // onStart has run.
    if (!vazHandler) vazHandler = world().findComponent<model::VAZMatchHandler>(true);
    // Both settings are needed before the rows are built: gameMode makes shownDeck return the
    // handler's deck, and isVazLineupArrange makes the rows tappable and finishSwap change that
    // same deck.
    gameMode = GameMode::VAZ;
    isVazLineupArrange = true;
    if (vazHandler) ShowPlayerDeck(vazHandler->teamDeck);
    // ShowPlayerDeck has just hidden this button, so it has to be shown again afterwards.
    show(_AutoArrangeButton ? &_AutoArrangeButton->object() : nullptr, true);
    show(saveButton ? &saveButton->object() : nullptr, true);
}

// Returns a pointer to the live deck, not a copy, so sorting or swapping through it changes the
// holder's data. Null when the holder, user or opponent isn't there, which UpdateButtonData treats
// as nothing to fill.
std::vector<model::CardRef>* PopupChangeLineUp::shownDeck() {
    // The cup event's side is one list with the event's own line-up.
    if (gameMode == GameMode::VAZ) return vazHandler ? &vazHandler->teamDeck : nullptr;
    if (!mContainer) return nullptr;
    if (isOpponentTeam)
        return mContainer->opponentResponse && mContainer->opponentResponse->opponent
                   ? &mContainer->opponentResponse->opponent->opponentDeck
                   : nullptr;
    return mContainer->user ? &mContainer->user->userDeck : nullptr;
}

void PopupChangeLineUp::UpdateButtonData() {
    const auto* deck = shownDeck();
    if (!deck) return;
    // Stops at the shorter of rows and deck. Rows beyond the deck, and rows whose card is null,
    // keep their earlier contents.
    for (std::size_t i = 0; i < _Payin11ButtonConatinerList.size() && i < deck->size(); ++i) {
        auto* row = _Payin11ButtonConatinerList[i].get();
        const auto& card = (*deck)[i];
        if (row && card) row->SetPopupButton(card, cardTierIcon(*card), cardTypeIcon(*card));
    }
}

void PopupChangeLineUp::OnButtonClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_Payin11ButtonConatinerList.size())) return;
    // Tapping the selected row again does nothing, so a selection ends only by a swap. Taps during
    // a slide are dropped because the swap in progress still relies on mCurrSelectedButtonIndex.
    if (index == mCurrSelectedButtonIndex || mIsTweenPlaying || isOpponentTeam || isVazCheckLineup) return;
    auto* row = _Payin11ButtonConatinerList[index].get();
    if (!row) return;
    if (mq::Button* b = rowButton(*row)) b->interactable = false;
    if (mq::Image* image = rowImage(*row)) {
        image->setOverrideSprite(_ButtonSelcetedSprite);
        image->color = mq::Vec4(1);
    }
    row->SelectMe(_SelectedColor);
    // The first tap only remembers the position. The second goes on with row as the newly tapped
    // one and other as the remembered one.
    if (!mIsSwapStarted) {
        mCurrSelectedButtonIndex = index;
        mIsSwapStarted = true;
        return;
    }
    auto* other = _Payin11ButtonConatinerList[mCurrSelectedButtonIndex].get();
    mq::Object* source = slot(*row);
    mq::Object* dest = other ? slot(*other) : nullptr;
    if (!source || !dest) return;
    for (mq::Object* o : {source, dest})
        if (auto* r = o->getComponent<mq::RectTransform>()) {
            // Anchored to the centre, the part has a fixed size and an offset measured from the
            // middle of its row, so the slide can be given as a plain distance. finishSwap
            // restores the stretched anchors.
            r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            r->setSizeDelta({kSlotWidth, kSlotHeight});
        }
    mSourceObject = source;
    mDestObject = dest;
    mSourceObjectOrgPos = source->position();
    mmDestObjectOrgPos = dest->position();
    mIsTweenPlaying = true;
    // The rows stand in one list, so each part slides by the distance between the two rows.
    const mq::Vec3 between = other->object().localPosition() - row->object().localPosition();
    auto* from = source->getComponent<mq::RectTransform>();
    auto* to = dest->getComponent<mq::RectTransform>();
    if (!from || !to) return;
    // Only this slide has a completion callback. Both last equally long, and a callback on each
    // would swap the cards twice, which restores the old order.
    mq::tween::anchoredPosition(*from, {between.x, between.y}, mSwapTweenDuration).onComplete([this, index] {
        run(finishSwap(index));
    });
    mq::tween::anchoredPosition(*to, {-between.x, -between.y}, mSwapTweenDuration);
}

mq::Task PopupChangeLineUp::finishSwap(int index) {
    co_await mq::seconds(kSwapSettleSeconds);
    // Still the row of the first tap after the wait, since mIsTweenPlaying has kept
    // OnButtonClicked from changing it.
    const int first = mCurrSelectedButtonIndex;
    std::vector<model::CardRef>* deck = isVazLineupArrange
                                            ? (vazHandler ? &vazHandler->teamDeck : nullptr)
                                            : (mContainer && mContainer->user ? &mContainer->user->userDeck : nullptr);
    // Both indexes are checked against the deck, as it can be shorter than the row list.
    if (deck && first >= 0 && first < static_cast<int>(deck->size()) && index < static_cast<int>(deck->size()))
        std::swap((*deck)[first], (*deck)[index]);
    // The refill comes after the card swap and goes with the reset below: each part returns to its
    // own row, now showing the other card, so the picture matches the end of the slide. Without
    // the refill the rows would seem to jump back.
    UpdateButtonData();
    for (auto& moved : {mSourceObject, mDestObject})
        if (mq::Object* o = moved.get()) {
            if (auto* r = o->getComponent<mq::RectTransform>()) {
                r->setAnchors({0, 0}, {1, 1});
                r->setSizeDelta({0, 0});
                r->setAnchoredPosition({0, 0});
            }
        }
    for (int i : {first, index}) {
        if (i < 0 || i >= static_cast<int>(_Payin11ButtonConatinerList.size())) continue;
        auto* row = _Payin11ButtonConatinerList[i].get();
        if (!row) continue;
        if (mq::Image* image = rowImage(*row)) {
            image->setOverrideSprite(nullptr);
            // Zero alpha hides the row's background again; a selected row has it opaque with the
            // selected sprite.
            image->color = mq::Vec4(1, 1, 1, 0);
        }
        row->DeSelectMe(_DeSelectedColor);
        if (mq::Button* b = rowButton(*row)) b->interactable = true;
    }
    // Released last, once deck, rows and buttons agree again; from here a new first tap or an
    // automatic sort is accepted.
    mIsTweenPlaying = false;
    mIsSwapStarted = false;
    mCurrSelectedButtonIndex = -1;
    mAnalyticsLineUpChanged = true;
}

// Partitions first, then sorts each part by its own rating. Non-bowlers with batting 70 and 90 and
// bowlers with bowling 85 and 60 end as 90, 70, 60, 85. Stable steps keep equal ratings in their
// previous order.
void PopupChangeLineUp::AutoArrange(std::vector<model::CardRef>& deck) {
    const auto bowler = [](const model::CardRef& c) {
        return c && c->cardtype == static_cast<int>(Constants::PlayingType::BOWLER);
    };
    auto firstBowler = std::stable_partition(deck.begin(), deck.end(), [&](const auto& c) { return !bowler(c); });
    // A null card counts as a non-bowler and sorts with rating 0.
    std::stable_sort(deck.begin(), firstBowler,
                     [](const auto& a, const auto& b) { return (a ? a->batting : 0) > (b ? b->batting : 0); });
    // No null check is needed in this part, because the predicate puts only non-null cards here.
    std::stable_sort(firstBowler, deck.end(), [](const auto& a, const auto& b) { return a->bowling < b->bowling; });
}

void PopupChangeLineUp::CbAutoArrange() {
    // Sorting during a slide would move cards away from the two indexes that finishSwap is about
    // to exchange.
    if (mIsTweenPlaying) return;
    mAnalyticsAutoArrangeused = true;
    if (gameMode == GameMode::VAZ) {
        if (vazHandler) AutoArrange(vazHandler->teamDeck);
    } else if (mContainer && mContainer->user) {
        AutoArrange(mContainer->user->userDeck);
        mContainer->autoArrangeDeck();
    }
    UpdateButtonData();
}

void PopupChangeLineUp::CbOnSaveButtonClicked() {
    // The cup event's own answer code is given only when its side was being edited; viewing it
    // ends with kConfirmed like the other cases.
    if (gameMode == GameMode::VAZ && isVazLineupArrange) {
        answer(kCupEventLineUpSaved);
        return;
    }
    if (mContainer) mContainer->autoArrangeDeck();
    answer(kConfirmed);
}

void PopupChangeLineUp::describe(mq::Fields& f) {
    Popup::describe(f);
    f("rowTemplate", rowTemplate);
    f("_ContentParent", _ContentParent);
    f("saveButton", saveButton);
    f("saveButtonText", saveButtonText);
    f("_AutoArrangeButton", _AutoArrangeButton);
    f("_SelectedColor", _SelectedColor);
    f("_DeSelectedColor", _DeSelectedColor);
    // The fields deliver sprite assets while the members hold the sprites inside them, hence the
    // temporaries. An asset that isn't found leaves its member unchanged.
    const mq::SpriteAsset* bat = nullptr;
    const mq::SpriteAsset* bowl = nullptr;
    const mq::SpriteAsset* selected = nullptr;
    f("_BatLogo", bat);
    f("_BowlLogo", bowl);
    f("_ButtonSelcetedSprite", selected);
    if (bat) _BatLogo = bat->sprite;
    if (bowl) _BowlLogo = bowl->sprite;
    if (selected) _ButtonSelcetedSprite = selected->sprite;
    f.operation("CbAutoArrange", [this] { CbAutoArrange(); });
    f.operation("CbOnSaveButtonClicked", [this] { CbOnSaveButtonClicked(); });
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
}

void registerLineUpPopup() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<Playing11ButtonContainer>("Playing11ButtonContainer");
    r.add<PopupChangeLineUp>("PopupChangeLineUp");
}
