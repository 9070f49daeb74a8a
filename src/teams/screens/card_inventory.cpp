/*
 * Shows the user's reserve cards as pages of slots, filtered by tier, and lets a card be dragged
 * onto the strip. A tier choice picks the card list, counts its pages and fills them in one of two
 * ways: page for page while the list fits the built pages, or as a ring whose pages are reused as
 * the user scrolls. Drag events lift a slot's card to a layer of its own and put it back at the
 * end, before any drop is passed on. Three places apply the strip's pending refresh by choosing
 * the current tier again while the flag is still set, then clearing it.
 */
#include "foundation/app_pause.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "teams/screens/squad_screen.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/widgets.h"
#include "ui/match/popup_change_line_up.h"

#include <algorithm>

namespace {

/// The ring holds the page before the one in view, the page in view and the two after it.
constexpr int kRingInView = 1;

void show(mq::Object* o, bool on) {
    if (o) o->setActive(on);
}

/// The visible card of a slot: its first child.
mq::Object* visibleCard(mq::Object& slot) { return slot.childCount() > 0 ? slot.child(0) : nullptr; }

/// What takes a slot's touches: its last child, drawn over the card.
mq::Image* slotCatcher(mq::Object& slot) {
    // With a single child there is no catcher: taking the last child alone would return the card
    // itself.
    return slot.childCount() > 1 ? slot.child(slot.childCount() - 1)->getComponent<mq::Image>() : nullptr;
}

// The asset pointer is only a local for the read; the caller keeps a shared hold on the sprite, or
// null when the field names none.
std::shared_ptr<mq::Sprite> readSprite(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    return asset ? asset->sprite : nullptr;
}

} // namespace

// A page.

void PageScript::InstantiateCard(const mq::Template* card, int noofCard) {
    if (!card) return;
    for (int i = 0; i < noofCard; ++i) card->instantiate(&object());
}

// Fills the slots in order from a list that may be shorter than the page. A slot past its end, or
// one whose entry is null, hides its card and stops taking touches, so that it can be neither
// tapped nor dragged.
void PageScript::SetPage(const std::vector<model::CardRef>& cardlist, UIScreenManageCard& screen) {
    for (int i = 0; i < ManageCardInventory::mPerPageCard && i < object().childCount(); ++i) {
        mq::Object& slot = *object().child(i);
        const bool used = i < static_cast<int>(cardlist.size()) && cardlist[i];
        if (mq::Image* catcher = slotCatcher(slot)) catcher->raycastTarget = used;
        show(visibleCard(slot), used);
        if (!used) continue;
        auto* widget = slot.getComponentInChildren<CardContainer>(true);
        if (widget && screen._UiScreeenHolder) screen._UiScreeenHolder->SetCard(*widget, cardlist[i]);
    }
}

// Blanks a page but leaves its object active, so that it can stand in the ring where no page
// number exists.
void PageScript::DeactivateAllcard() {
    for (int i = 0; i < object().childCount(); ++i) {
        mq::Object& slot = *object().child(i);
        show(visibleCard(slot), false);
        if (mq::Image* catcher = slotCatcher(slot)) catcher->raycastTarget = false;
    }
}

CardContainer* PageScript::GetFirstCard() const {
    return object().childCount() > 0 ? object().child(0)->getComponentInChildren<CardContainer>(true) : nullptr;
}

// The inventory.

void ManageCardInventory::describe(mq::Fields& f) {
    _TierButtonSelectedSprite = readSprite(f, "_TierButtonSelectedSprite");
    _TierButtonDeSelectedSprite = readSprite(f, "_TierButtonDeSelectedSprite");
    f("_TierButtonParent", _TierButtonParent);
    f("_CardContentParent", _CardContentParent);
    f("_UiScreenMangeCardRef", _UiScreenMangeCardRef);
    f("emptyInvetoryTxt", emptyInvetoryTxt);
    f("_UpArrowButton", _UpArrowButton);
    f("_DownArrowButton", _DownArrowButton);
    f("_CardTemplate", _CardTemplate);
    mq::readColor(f, "_SelectedColor", _SelectedColor);
    mq::readColor(f, "_DeSelectedColor", _DeSelectedColor);
    f.operation("CbOnTieButtonCliked", [this](std::string type) { CbOnTieButtonCliked(type); });
    f.operation("CbOnUparrowClicked", [this] { CbOnUparrowClicked(); });
    f.operation("CbOnDownArrowClicked", [this] { CbOnDownArrowClicked(); });
}

Playing11Script* ManageCardInventory::strip() const {
    return _UiScreenMangeCardRef ? _UiScreenMangeCardRef->_Playing11ScriptRef.get() : nullptr;
}

// Builds the cards once: a filled page list ends a later call, which would otherwise put a second
// set of cards into each page. Without a content parent the list stays empty and the next call
// tries again, which is why the button list is cleared first.
void ManageCardInventory::Init() {
    if (!mPageScriptList.empty()) return;
    _TierButtonList.clear();
    if (_TierButtonParent)
        for (mq::Object* button : _TierButtonParent->children()) _TierButtonList.emplace_back(button);
    if (!_CardContentParent) return;
    for (mq::Object* page : _CardContentParent->children()) {
        auto* script = page->getComponent<PageScript>();
        if (!script) script = &page->addComponent<PageScript>();
        script->InstantiateCard(_CardTemplate, mPerPageCard);
        mPageScriptList.emplace_back(script);
    }
}

void ManageCardInventory::onStart() {
    // One finger at a time: a second touch cannot start a drag while one runs.
    if (mq::UiSystem::exists()) mq::UiSystem::current().setMultiTouchEnabled(false);
}

void ManageCardInventory::onEnable() {
    listen(Draggable::OnDraggableEvent,
           [this](mq::Object& o, Draggable::DragObjectType type, Draggable::DragBehaviour behaviour,
                  const mq::PointerEvent& e) { onDrag(o, static_cast<int>(type), static_cast<int>(behaviour), e); });
    // Going to the background ends a running drag as a release would, including the drop if a
    // strip slot is under the card. With no drag running, a waiting refresh is applied instead.
    listen(interruptHandler::OnAppplicationPauseEvent(), [this](bool paused) {
        if (!paused) return;
        if (mStartDrag)
            endDrag();
        else if (Playing11Script* s = strip(); s && s->_RefreshDisplay) {
            // The flag must still be set here: choosing the tier already selected returns early
            // without it.
            CbOnTieButtonCliked(_CurrSelectedTier);
            s->UpdateCardInfo();
            s->_RefreshDisplay = false;
        }
    });
}

// Copies the card references into one list per tier. The lists stay as they were at this call, so
// a changed inventory shows under a tier filter only after another one, while the unfiltered list
// is read directly from the user.
void ManageCardInventory::InitCardDictionary() {
    _TierDictionList.clear();
    model::Container* c = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->container() : nullptr;
    if (!c || !c->user) return;
    for (int tier = static_cast<int>(Constants::TierType::COMMON);
         tier <= static_cast<int>(Constants::TierType::LEGENDARY); ++tier) {
        auto& list = _TierDictionList[tier];
        for (const auto& card : c->user->userInventory)
            if (card && card->tier == tier) list.push_back(card);
    }
}

// Points into the user's inventory or a tier list, so the result must not be kept across a change
// to either. Null means no user, an unknown tier name or a tier with no list built.
const std::vector<model::CardRef>* ManageCardInventory::filtered() const {
    if (_CurrSelectedTier == kAll) {
        model::Container* c = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->container() : nullptr;
        return c && c->user ? &c->user->userInventory : nullptr;
    }
    auto tier = mq::enumFromName<Constants::TierType>(_CurrSelectedTier);
    if (!tier) return nullptr;
    auto found = _TierDictionList.find(static_cast<int>(*tier));
    return found == _TierDictionList.end() ? nullptr : &found->second;
}

// The type is matched against the names of the button objects, so a button's name in the scene has
// to equal the filter it sends.
void ManageCardInventory::CbOnTieButtonCliked(const std::string& type) {
    mq::Analytics::logEvent("InventoryFiltered", {{"FilterType", type}});
    Playing11Script* s = strip();
    const bool refresh = s && s->_RefreshDisplay;
    if (type == _CurrSelectedTier && !refresh) return;
    _CurrSelectedTier = type;
    for (auto& button : _TierButtonList) {
        if (!button) continue;
        const bool chosen = button->name() == type;
        if (auto* image = button->getComponent<mq::Image>())
            image->setOverrideSprite(chosen ? _TierButtonSelectedSprite : _TierButtonDeSelectedSprite);
        for (auto* text : button->getComponentsInChildren<mq::Text>())
            text->color = chosen ? _SelectedColor : _DeSelectedColor;
    }
    const auto* cards = filtered();
    mCurrTierCardCount = cards ? static_cast<int>(cards->size()) : 0;
    show(emptyInvetoryTxt.get(), mCurrTierCardCount == 0);
    // Rounds up: if a page held 10 cards, 21 cards would give (21 + 9) / 10 = 3 pages, and no
    // cards give 0.
    mCurrTierTotalPages = (mCurrTierCardCount + mPerPageCard - 1) / mPerPageCard;
    // A refresh keeps the page in view, but never one past the last (the filter may have shrunk).
    if (!refresh || mCurrTierTotalPages <= 1) mCurrViwePageNumber = 1;
    // The inner max keeps the upper bound at 1 when there are no pages; std::clamp needs bounds in
    // order.
    mCurrViwePageNumber = std::clamp(mCurrViwePageNumber, 1, std::max(mCurrTierTotalPages, 1));
    // The ring is used only when the cards outnumber the slots of all the built pages; exactly
    // full still counts as plain.
    isPoolScroll = mCurrTierCardCount > mPerPageCard * kPages;
    if (isPoolScroll)
        showRing();
    else
        showPlainPages();
}

// Page numbers start at 1: with 10 cards a page, page 3 would take indices 20 to 29. The last page
// may be short and a page past it is empty. A number below 1 is turned away first, as the unsigned
// start index would wrap.
std::vector<model::CardRef> ManageCardInventory::GetPageCardList(int pageNumber) const {
    std::vector<model::CardRef> page;
    const auto* cards = filtered();
    if (!cards || pageNumber < 1) return page;
    const std::size_t start = static_cast<std::size_t>(mPerPageCard) * (pageNumber - 1);
    for (std::size_t i = start; i < cards->size() && i < start + mPerPageCard; ++i) page.push_back((*cards)[i]);
    return page;
}

void ManageCardInventory::setOffset(float y) {
    if (auto* rect = _CardContentParent ? _CardContentParent->getComponent<mq::RectTransform>() : nullptr)
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

float ManageCardInventory::offset() const {
    auto* rect = _CardContentParent ? _CardContentParent->getComponent<mq::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().y : 0;
}

void ManageCardInventory::showPlainPages() {
    if (!_UiScreenMangeCardRef) return;
    for (int i = 0; i < static_cast<int>(mPageScriptList.size()); ++i)
        if (auto& page = mPageScriptList[i]) page->SetPage(GetPageCardList(i + 1), *_UiScreenMangeCardRef);
    // Page 1 sits at offset 0 and each later page one page height further, so page 3 is at twice
    // the height.
    setOffset(mPerPageHeight * (mCurrViwePageNumber - 1));
    showArrows();
}

void ManageCardInventory::showRing() {
    if (!_UiScreenMangeCardRef || !_CardContentParent) return;
    // In sibling order: the page before, the page in view, the two after.
    for (int i = 0; i < _CardContentParent->childCount(); ++i) {
        auto* page = _CardContentParent->child(i)->getComponent<PageScript>();
        if (!page) continue;
        // With page 5 in view the children show 4, 5, 6 and 7. With page 1 in view the first child
        // would be page 0 and is blanked.
        const int number = mCurrViwePageNumber - kRingInView + i;
        if (number < 1 || number > mCurrTierTotalPages)
            page->DeactivateAllcard();
        else
            page->SetPage(GetPageCardList(number), *_UiScreenMangeCardRef);
    }
    // The page in view is the second child whatever its number, so the offset is one page height.
    setOffset(mPerPageHeight * kRingInView);
    showArrows();
}

void ManageCardInventory::showArrows() {
    mq::Object* up = _UpArrowButton ? &_UpArrowButton->object() : nullptr;
    mq::Object* down = _DownArrowButton ? &_DownArrowButton->object() : nullptr;
    if (mCurrTierTotalPages < 2) {
        show(up, false);
        show(down, false);
        return;
    }
    show(up, mCurrViwePageNumber > 1);
    show(down, mCurrViwePageNumber < mCurrTierTotalPages);
}

void ManageCardInventory::CbOnDownArrowClicked() {
    // A step during another would take its start from a half-scrolled offset.
    if (mIsContentTwening || mCurrViwePageNumber >= mCurrTierTotalPages) return;
    run(step(true));
}

void ManageCardInventory::CbOnUparrowClicked() {
    if (mIsContentTwening || mCurrViwePageNumber <= 1) return;
    run(step(false));
}

// Scrolls by one page over several frames. The arrows are hidden and the page number moves at
// once, while the tween flag holds off further steps and drag events until the pages are settled.
mq::Task ManageCardInventory::step(bool down) {
    show(_UpArrowButton ? &_UpArrowButton->object() : nullptr, false);
    show(_DownArrowButton ? &_DownArrowButton->object() : nullptr, false);
    mCurrViwePageNumber += down ? 1 : -1;
    mIsPageIncremented = down;
    mIsContentTwening = true;
    const float from = offset(), to = from + (down ? mPerPageHeight : -mPerPageHeight);
    int tween = -1;
    if (_CardContentParent)
        tween = mq::tween::value(*_CardContentParent, from, to, kStepSeconds, [this](float y) { setOffset(y); }).id();
    co_await mq::seconds(kStepSeconds);
    // The wait and the tween last equally long, so either may finish first. Cancelling stops a
    // late update from moving the content after the exact end offset is set.
    if (tween >= 0) mq::tween::cancel(tween);
    setOffset(to);
    if (isPoolScroll && _CardContentParent && _UiScreenMangeCardRef) {
        const int count = _CardContentParent->childCount();
        if (down) {
            // The page that went out of view at the top goes to the bottom.
            _CardContentParent->child(0)->setAsLastSibling();
        } else {
            // Going up, the last page has left the reach of the ring and becomes the new page
            // before.
            _CardContentParent->child(count - 1)->setAsFirstSibling();
        }
        // The ends are looked up after the move, since the children have changed places. The pages
        // between them keep their cards.
        auto* first = _CardContentParent->child(0)->getComponent<PageScript>();
        auto* last = _CardContentParent->child(count - 1)->getComponent<PageScript>();
        if (first) {
            if (mCurrViwePageNumber > 1)
                first->SetPage(GetPageCardList(mCurrViwePageNumber - 1), *_UiScreenMangeCardRef);
            else
                first->DeactivateAllcard();
        }
        if (last) {
            // With four children, stepping down from page 5 to 6 gives 6 + 4 - 1 - 1 = 8, and the
            // ring then reads 5, 6, 7, 8.
            const int after = mCurrViwePageNumber + count - 1 - kRingInView;
            if (after <= mCurrTierTotalPages)
                last->SetPage(GetPageCardList(after), *_UiScreenMangeCardRef);
            else
                last->DeactivateAllcard();
        }
        // Moving a page to the other end shifts the rest by one page height. Putting the offset
        // back to one height cancels that: a step down had left it at two, a step up at zero.
        setOffset(mPerPageHeight * kRingInView);
    }
    mIsContentTwening = false;
    showArrows();
}

// Turns the scroll offset into a list index, so an offset of two page heights gives 2. An index
// outside the list, or an empty entry, gives null.
CardContainer* ManageCardInventory::GetFirstCardForFtue() const {
    const int index = static_cast<int>(offset() / mPerPageHeight);
    if (index < 0 || index >= static_cast<int>(mPageScriptList.size()) || !mPageScriptList[index]) return nullptr;
    return mPageScriptList[index]->GetFirstCard();
}

// Clears the card's new mark and opens its popup. A card that is no longer in the inventory opens
// nothing.
void ManageCardInventory::OnCardCliked(mq::Object& button) {
    auto* widget = button.getComponentInChildren<CardContainer>(true);
    model::Container* c = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->container() : nullptr;
    if (!widget || !widget->_MyCard || !c || !c->user) return;
    const std::string id = widget->_MyCard->id.value_or("");
    if (_UiScreenMangeCardRef->IsMyCardIsNewCard(id)) _UiScreenMangeCardRef->RemovemyCardFromNewIdList(id);
    // The live card of that id: the widget may show one that a reply has since replaced.
    for (const auto& card : c->user->userInventory)
        if (card && card->id.value_or("") == id) {
            _UiScreenMangeCardRef->ShowCardInfoPopup(card, false);
            return;
        }
}

// Dragging a reserve card onto the strip.

void ManageCardInventory::onDrag(mq::Object& o, int type, int behaviour, const mq::PointerEvent& e) {
    using B = Draggable::DragBehaviour;
    using T = Draggable::DragObjectType;
    if (mIsContentTwening || !_UiScreenMangeCardRef || !_UiScreenMangeCardRef->object().activeInHierarchy()) return;
    // The drag event is shared by the draggable objects, so those outside this screen are passed
    // over.
    if (!o.isChildOf(_UiScreenMangeCardRef->object())) return;
    Playing11Script* s = strip();
    const auto kind = static_cast<T>(type);
    const auto what = static_cast<B>(behaviour);
    auto fade = [this](float to) {
        if (!mCurrDragObject) return;
        // One fade at a time: entering and leaving a strip slot quickly would otherwise leave two
        // tweens pulling the alpha apart.
        if (mCardTweenId >= 0) mq::tween::cancel(mCardTweenId);
        mCardTweenId = mq::tween::alpha(*mCurrDragObject, to, kFadeSeconds).id();
    };
    if (kind == T::Button && what == B::OnPointerEnter && mStartDrag && s) {
        // The index remembered here is what the release reads to find the drop target; leaving the
        // slot sets it back to -1.
        s->_CurrselectedDragButtonIndex = s->GetButtonIndex(o);
        if (auto* slot = o.getComponent<Playing11ButtonContainer>()) slot->PlayScaleDownTween();
        fade(kDraggedAlpha);
    } else if (kind == T::Button && what == B::OnPointerExit && mStartDrag && s) {
        s->_CurrselectedDragButtonIndex = -1;
        if (auto* slot = o.getComponent<Playing11ButtonContainer>()) slot->PlayScaleUpTween();
        fade(1);
    } else if (kind == T::Card && what == B::OnBeginDrag) {
        mq::Object* card = visibleCard(o);
        // An unused slot still has its hidden card, which must not be lifted.
        if (!card || !card->activeSelf()) return;
        mStartDrag = true;
        // The slot is remembered because the card is about to leave it. Until it returns, the
        // slot's first child is the catcher, so the page must not be refilled in between.
        mStartParent = mq::Ref<mq::Object>(&o);
        auto* rect = card->getComponent<mq::RectTransform>();
        const mq::Vec2 at = rect ? rect->anchoredPosition() : mq::Vec2(0);
        mDragStartPos = {at.x, at.y, 0};
        mCurrDragObject = mq::Ref<mq::Object>(card);
        if (_UiScreenMangeCardRef->_FakeParent) card->setParent(_UiScreenMangeCardRef->_FakeParent.get(), false);
        auto* group = card->getComponent<mq::CanvasGroup>();
        if (!group) group = &card->addComponent<mq::CanvasGroup>();
        // The card stays under the finger, so it has to let input through for the strip buttons
        // beneath to receive the pointer.
        group->blocksInput = false;
        follow(e);
    } else if (kind == T::Card && what == B::OnDrag && mStartDrag && mCurrDragObject) {
        follow(e);
    } else if (kind == T::Card && what == B::OnEndDrag) {
        // The drag may already have been ended by a pause; then only a waiting refresh is left to
        // do.
        if (mStartDrag)
            endDrag();
        else if (s && s->_RefreshDisplay) {
            CbOnTieButtonCliked(_CurrSelectedTier);
            s->UpdateCardInfo();
            s->_RefreshDisplay = false;
        }
    } else if (kind == T::Card && what == B::OnPointerClickHandler && !mStartDrag) {
        OnCardCliked(o);
    }
}

void ManageCardInventory::follow(const mq::PointerEvent& e) {
    mq::Object* layer = _UiScreenMangeCardRef ? _UiScreenMangeCardRef->_FakeParent.get() : nullptr;
    auto* layerRect = layer ? layer->getComponent<mq::RectTransform>() : nullptr;
    auto* rect = mCurrDragObject ? mCurrDragObject->getComponent<mq::RectTransform>() : nullptr;
    // When the position cannot be converted the card stays where it was.
    mq::Vec2 local{0};
    // The card's centre under the finger (the layer is stretched over the screen, the card anchored at its centre).
    if (layerRect && rect && layerRect->worldToLocal(e.position, local)) rect->setAnchoredPosition(local);
}

// Ends a drag from a release or a pause: the card returns to its slot, the drop is passed on if a
// strip slot was under it, the drag state is cleared, and a refresh comes last.
void ManageCardInventory::endDrag() {
    Playing11Script* s = strip();
    // The card goes back under its slot first, so that the drop finds it there.
    if (mCurrDragObject) {
        mq::Object& card = *mCurrDragObject;
        if (mStartParent) {
            card.setParent(mStartParent.get(), false);
            // The slot helpers take the first child as the card and the last as the catcher, so
            // the order matters as much as the parent.
            card.setAsFirstSibling();
        }
        if (auto* rect = card.getComponent<mq::RectTransform>())
            rect->setAnchoredPosition({mDragStartPos.x, mDragStartPos.y});
        // A fade still running would overwrite the full alpha set just below.
        mq::tween::cancel(card);
        if (auto* group = card.getComponent<mq::CanvasGroup>()) {
            group->blocksInput = true;
            group->alpha = 1;
        }
    }
    // Released away from the strip, the index is -1 and the card has simply gone home.
    if (mStartDrag && s && mStartParent && s->_CurrselectedDragButtonIndex >= 0 &&
        s->_CurrselectedDragButtonIndex < static_cast<int>(s->mPlaying11ButtonContainerArray.size()))
        if (auto& slot = s->mPlaying11ButtonContainerArray[s->_CurrselectedDragButtonIndex])
            s->OnCardDrop(slot->object(), *mStartParent);
    mCardTweenId = -1;
    mStartDrag = false;
    mCurrDragObject = {};
    mStartParent = {};
    if (s) {
        // The slot under the card was scaled down on entry and is restored here, before its index
        // is forgotten.
        if (s->_CurrselectedDragButtonIndex >= 0 &&
            s->_CurrselectedDragButtonIndex < static_cast<int>(s->mPlaying11ButtonContainerArray.size()))
            if (auto& slot = s->mPlaying11ButtonContainerArray[s->_CurrselectedDragButtonIndex])
                slot->PlayScaleUpTween();
        s->_CurrselectedDragButtonIndex = -1;
        // Refilling waits until the card is back and the drag state is empty, so that it writes to
        // complete slots.
        if (s->_RefreshDisplay) {
            CbOnTieButtonCliked(_CurrSelectedTier);
            s->UpdateCardInfo();
            s->_RefreshDisplay = false;
        }
    }
}
