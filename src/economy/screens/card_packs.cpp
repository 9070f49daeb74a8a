/*
 * Runs two reveal popups for cards that the player already owns by the time they open. In
 * PopupOpenCardPack, InitCards dresses the pack and creates the card widgets, the open button
 * starts the animation and a timed task, and that task flies the widgets to their places. The
 * widgets and the places are matched by index, so InitCards has to run before the button is
 * pressed. PopupCardUnPack is simpler: it either unpacks at once or waits for a tap on its
 * tutorial object first.
 */
#include "economy/screens/card_packs.h"

#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

namespace {

/// "name cardSprite cardPanelSprite circleGlow middleGlow cardGlow" a look, looks separated by commas.
std::vector<PopupOpenCardPack::CardPanels> readPanels(const std::string& text) {
    std::vector<PopupOpenCardPack::CardPanels> looks;
    for (auto entry : mq::Fields::splitList(text)) {
        // Splitting by hand lets runs of spaces count as one separator, because an empty word is
        // not stored.
        std::vector<std::string> parts;
        std::string word;
        for (char c : entry) {
            if (c == ' ') {
                if (!word.empty()) parts.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        // The last word has no space after it, so it is stored once the loop is over.
        if (!word.empty()) parts.push_back(word);
        // An entry with fewer than six words is dropped, which moves the later looks down by one
        // index. Words after the sixth are ignored.
        if (parts.size() < 6) continue;
        looks.push_back({parts[0], CardContainer::spriteNamed(parts[1]), CardContainer::spriteNamed(parts[2]),
                         CardContainer::spriteNamed(parts[3]), CardContainer::spriteNamed(parts[4]),
                         CardContainer::spriteNamed(parts[5])});
    }
    return looks;
}

} // namespace

void PopupOpenCardPack::describe(mq::Fields& f) {
    Popup::describe(f);
    f("cardTemplate", cardTemplate);
    f("cardParent", cardParent);
    f("animator", animator);
    f("cardRevealTime", cardRevealTime);
    f("cardPositions", cardPositions);
    f("cardMoveTime", cardMoveTime);
    f("cardScale", cardScale);
    f("btnOpen", btnOpen);
    f("btnContinue", btnContinue);
    // Without the text field the present list of looks stays as it is.
    if (const std::string* panels = f.text("cardPanels")) cardPanels = readPanels(*panels);
    f("cardImg", cardImg);
    f("cardPanelImg", cardPanelImg);
    f("circleGlowImg", circleGlowImg);
    f("middleGlowImg", middleGlowImg);
    f("cardGlowImg", cardGlowImg);
    f.operation("CbOnOpenClicked", [this] { CbOnOpenClicked(); });
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
}

const PopupOpenCardPack::CardPanels* PopupOpenCardPack::GetCardPanelObject(int index) const {
    // The index is tested for a negative value before it is cast to an unsigned type. The pointer
    // goes into cardPanels and holds until that list is changed.
    return index >= 0 && index < static_cast<int>(cardPanels.size()) ? &cardPanels[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

// An index without a look leaves the sprites as they are and the cards are still shown. Widgets
// from an earlier call are destroyed first, so the popup can be filled again. With five places,
// three granted cards use places 0 to 2 and switch off 3 and 4, while seven granted cards show the
// first five.
void PopupOpenCardPack::InitCards(const std::vector<std::shared_ptr<model::Card>>& granted, int index) {
    if (const CardPanels* look = GetCardPanelObject(index)) {
        if (cardImg) cardImg->setSprite(look->cardSprite);
        for (auto& image : cardPanelImg)
            if (image) image->setSprite(look->cardPanelSprite);
        if (circleGlowImg) circleGlowImg->setSprite(look->circleGlow);
        if (middleGlowImg) middleGlowImg->setSprite(look->middleGlow);
        if (cardGlowImg) cardGlowImg->setSprite(look->cardGlow);
    }
    for (auto& card : cards)
        if (card) card->object().destroy();
    cards.clear();
    if (!cardTemplate || !cardParent) return;
    // A card needs a place to fly to: no more are shown than there are places.
    const std::size_t shown = std::min(granted.size(), cardPositions.size());
    // Only the places that a card flies to stand out, centred: a pack of three shows three.
    for (std::size_t i = 0; i < cardPositions.size(); ++i)
        if (cardPositions[i]) cardPositions[i]->setActive(i < shown || shown == 0);
    for (std::size_t i = 0; i < shown; ++i) {
        auto& widget = cardTemplate->instantiate<CardContainer>(cardParent.get());
        if (_UiScreenHolderRef) _UiScreenHolderRef->SetCard(widget, granted[i]);
        cards.emplace_back(&widget);
    }
}

void PopupOpenCardPack::CbOnOpenClicked() {
    if (animator) animator->setTrigger(kOpenTrigger);
    // The button is hidden at once so that a second press cannot start the reveal task again.
    if (btnOpen) btnOpen->setActive(false);
    run(open());
}

mq::Task PopupOpenCardPack::open() {
    co_await mq::seconds(cardRevealTime);
    if (cards.empty()) {
        // Nothing flies: the player can go on at once.
        if (btnContinue) btnContinue->setActive(true);
        co_return;
    }
    // The tweens outlive this task, so their callbacks hold a reference that they can test instead
    // of a bare pointer.
    mq::Ref<PopupOpenCardPack> self(this);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardContainer* card = cards[i].get();
        if (!card || i >= cardPositions.size() || !cardPositions[i]) continue;
        auto* from = card->object().getComponent<mq::RectTransform>();
        auto* to = cardPositions[i]->getComponent<mq::RectTransform>();
        if (!from || !to) continue;
        // Counted before its tween starts, so that a completion finds its own card in the count.
        // Skipped cards are not counted, as no completion would come for them.
        ++animationCount;
        // The scale is set before the two centres are read, so the shift is worked out with it in
        // place.
        card->object().setLocalScale(mq::Vec3(cardScale));
        // From its place in the middle to the centre of its own, in canvas units.
        const mq::Vec2 shift = to->worldRect().center() - from->worldRect().center();
        mq::tween::anchoredPosition(*from, from->anchoredPosition() + shift, cardMoveTime)
            .ease(mq::Ease::OutCubic)
            .onComplete([self] {
                if (!self) return;
                // With three cards in flight the count goes 3, 2, 1, 0, and the landing that
                // brings it to 0 shows the button.
                if (--self->animationCount <= 0 && self->btnContinue) self->btnContinue->setActive(true);
            });
    }
    // If the loop skipped all the cards, no tween will report back, so the button has to be shown
    // from here.
    if (animationCount <= 0 && btnContinue) btnContinue->setActive(true);
}

void PopupCardUnPack::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Ftue", _Ftue);
    f("_CardUnPackParent", _CardUnPackParent);
    f("_CloseButton", _CloseButton);
    f.operation("CbFtuetapClicked", [this] { CbFtuetapClicked(); });
    f.operation("CbOnManageTeamButtonClicked", [this] { CbOnManageTeamButtonClicked(); });
    f.operation("CbOnCloseButtonClicked", [this] { CbOnCloseButtonClicked(); });
}

// For the tutorial the cards and the close button stay hidden until CbFtuetapClicked calls unpack,
// so the player has to tap first.
void PopupCardUnPack::ShowCardUnPack(bool isFtue) {
    if (!isFtue) {
        unpack();
        return;
    }
    if (_Ftue) _Ftue->setActive(true);
    if (_CardUnPackParent) _CardUnPackParent->setActive(false);
    if (_CloseButton) _CloseButton->setActive(false);
}

// Undoes what the tutorial step hid, and is harmless when that step was not shown. The parent is
// made active before its animator gets the trigger, since the tutorial path leaves it inactive
// until now.
void PopupCardUnPack::unpack() {
    if (_Ftue) _Ftue->setActive(false);
    if (_CardUnPackParent) {
        _CardUnPackParent->setActive(true);
        if (auto* animator = _CardUnPackParent->getComponent<mq::Animator>()) animator->setTrigger(kUnpackTrigger);
    }
    if (_CloseButton) _CloseButton->setActive(true);
}
