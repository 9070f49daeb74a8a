/*
 * Runs a step-by-step tour over live menu objects. Two counters select the step; stepTask puts the
 * previous step's objects back, lifts the new ones into a separate layer and raises the hints that
 * suit the step. The tour then waits until a tap, the step's button or a call from a screen
 * reaches UpdateActionCounter, which advances the counters and starts stepTask again. As stepTask
 * pauses on its way, it checks that its step is still the current one before it shows hints. Input
 * is off while a step is being prepared.
 */
#include "ui/menus/menu_tutorial.h"

#include "economy/screens/store_screen.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <charconv>

namespace {
/// Seconds between the steps of a change, so that a lifted object is seen to land.
constexpr float kSettleSeconds = 0.1f;
/// Seconds that the card steps leave their screen to bring its cards out.
constexpr float kCardDragSeconds = 0.4f, kCardSelectionSeconds = 0.3f;
/// One pass of the drag hint, and how often it repeats.
constexpr float kDragHintSeconds = 1;
// At one second a pass, 5000 passes keep the hint moving for about 83 minutes.
constexpr int kDragHintRepeats = 5000;

/// "1.4" as section 1, action 4.
bool readPlace(std::string_view text, int& section, int& action) {
    // The first dot splits the text, and each side must be a non-negative number down to its last
    // character. "1.4.2" fails because "4.2" stops reading at its dot, and "1." fails on the empty
    // side. On failure section may already have been written, so the caller must drop both values.
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    auto whole = [](std::string_view t, int& n) {
        auto r = std::from_chars(t.data(), t.data() + t.size(), n);
        return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && n >= 0;
    };
    return whole(text.substr(0, dot), section) && whole(text.substr(dot + 1), action);
}
} // namespace

void MenuFtueSlotScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, _FTUEActionType, _DispalyText, _HLObjectList, _ClickButton, _DynamicObject, _SlotEvent, _Displaytext);
}

void MenuFTUE::onCreate() {
    // The store's steps name their objects through the store's event: the store cannot see the tour.
    listenAlways(UiScreenShopMenu::OnFtueDynamicObject(),
                 [this](mq::Ref<mq::Object> lifted, mq::Ref<mq::Button> button) {
                     SetDynamicObject(lifted.get(), button.get());
                 });
}

void MenuFTUE::SetDynamicObject(mq::Object* lifted, mq::Button* button) {
    // Only the current step can be filled. stepTask makes a step current before it raises the
    // step's event, so a screen answering that event reaches the right one; with no current step
    // the call does nothing.
    if (!_CurrMenuFtueSlotScript) return;
    _CurrMenuFtueSlotScript->_HLObjectList.clear();
    if (lifted) _CurrMenuFtueSlotScript->_HLObjectList.emplace_back(lifted);
    _CurrMenuFtueSlotScript->_ClickButton = button;
}

void MenuFTUE::describe(mq::Fields& f) {
    MQ_FIELDS(f, _UiscreenHolder, _TapObjectParent, _TapObjectText, _ButronObjectParent, _ButtonObjectText,
              _FakeParentTransForm, _FakeParentBG, _TapButton, _MaxActionContainer, _ThumbParent, _ThumbCardDrag,
              _CongrationParent);
    if (const std::string* list = f.text("_FtueSlotContainerList")) {
        _FtueSlotContainerList.clear();
        for (std::string_view item : mq::Fields::splitList(*list)) {
            // "0.1 Steps/Play" is cut at its first space into the place "0.1" and the path
            // "Steps/Play"; later spaces stay in the path. Without a space the path is empty.
            const auto space = item.find(' ');
            FtueSlotContainer slot;
            const std::string_view place = item.substr(0, space);
            const std::string_view path = space == std::string_view::npos ? "" : item.substr(space + 1);
            mq::Object* step = f.object(path);
            auto* script = step ? step->getComponent<MenuFtueSlotScript>() : nullptr;
            // A bad entry is reported and left out while the rest of the list still loads. The
            // tour stops with an error if its counters later arrive at the missing step.
            if (!readPlace(place, slot._SectionId, slot._ActionId) || !script) {
                f.error("_FtueSlotContainerList",
                        "\"" + std::string(item) + "\" is not \"section.action path of a MenuFtueSlotScript\"");
                continue;
            }
            slot._MenuFtueSlotScript = script;
            _FtueSlotContainerList.push_back(std::move(slot));
        }
    }
    f.operation("UpdateActionCounter", [this] { UpdateActionCounter(); });
    f.operation("CbOnFtueTapClicked", [this] { CbOnFtueTapClicked(); });
    f.operation("CbOnCongratualTionContinueClicked", [this] { CbOnCongratualTionContinueClicked(); });
}

void MenuFTUE::UpdateActionCounter() {
    // With the maxima 3, 7, 3, step 0.2 raises the action to 3, which equals the first maximum, so
    // the tour goes on at 1.0. After 2.2 it reaches 3.0, where stepTask ends the tour. A section
    // without a maximum never rolls over.
    ++mActionCounter;
    if (mSetionCounter < static_cast<int>(_MaxActionContainer.size()) &&
        mActionCounter == _MaxActionContainer[mSetionCounter]) {
        mActionCounter = 0;
        ++mSetionCounter;
    }
    OnAction();
}

void MenuFTUE::OnAction() { run(stepTask()); }

MenuFtueSlotScript* MenuFTUE::GetMenuFtueSlotScript() const {
    // If two entries share a section and action, the first one is used.
    for (const auto& slot : _FtueSlotContainerList)
        if (slot._ActionId == mActionCounter && slot._SectionId == mSetionCounter)
            return slot._MenuFtueSlotScript.get();
    return nullptr;
}

void MenuFTUE::setInput(bool on) const {
    // The input is the scene's: reached through its sound service, as every screen change does.
    if (AudioHandler* audio = AudioHandler::SharedInstance(); audio && audio->_EventSystem)
        audio->_EventSystem->setInputEnabled(on);
}

void MenuFTUE::ResetFtueElement() {
    for (auto* part : {&_TapObjectParent, &_ButronObjectParent, &_ThumbParent, &_ThumbCardDrag})
        if (*part) (*part)->setActive(false);
    if (_TapButton) _TapButton->object().setActive(false);
}

void MenuFTUE::putBack(const MenuFtueSlotScript& step) {
    // Back into the former parent at the former place among its siblings, so that a row keeps
    // its order: the last lifted goes back first, each index being the one it was taken from.
    const auto& list = step._HLObjectList;
    // In the row X, A, B, Y, lifting A records place 1, and B, which has moved up, records 1 as
    // well. Going backwards puts B at 1 and then A at 1, which restores X, A, B, Y. The smaller
    // size bounds the loop because the step's list can change after the lift.
    for (std::size_t i = std::min(list.size(), mPrevParentHolderList.size()); i-- > 0;) {
        mq::Object* lifted = list[i].get();
        mq::Object* parent = mPrevParentHolderList[i].get();
        // An object already under its former parent is skipped, so putting a step back twice
        // changes nothing.
        if (!lifted || !parent || lifted->parent() == parent) continue;
        lifted->setParent(parent, true);
        if (i < mPrevSiblingIndexList.size() && mPrevSiblingIndexList[i] >= 0)
            lifted->setSiblingIndex(mPrevSiblingIndexList[i]);
        lifted->setLocalScale(mq::Vec3(1));
    }
}

void MenuFTUE::HandleDynamicObject() {
    // Dynamic steps are put back here, when the player completes them by tap or button; stepTask
    // leaves them out for that reason.
    if (_CurrMenuFtueSlotScript && _CurrMenuFtueSlotScript->_DynamicObject) putBack(*_CurrMenuFtueSlotScript);
}

void MenuFTUE::CbOnFtueTapClicked() {
    HandleDynamicObject();
    UpdateActionCounter();
}

void MenuFTUE::CbOnCongratualTionContinueClicked() {
    if (_CongrationParent) _CongrationParent->setActive(false);
    // The counters are not advanced: the step they already point to is prepared.
    OnAction();
}

void MenuFTUE::showBubble(const MenuFtueSlotScript& step, mq::Object& bubble, mq::Text* text, bool withSize) {
    // A step without text leaves its bubble hidden, as ResetFtueElement left it. The anchored
    // position is copied as it stands, without conversion between parents. Button and card bubbles
    // also take the step's size, while the tap bubble keeps its own.
    if (!step._Displaytext) return;
    bubble.setActive(true);
    if (text) text->setText(step._DispalyText);
    auto* place = step.object().getComponent<mq::RectTransform>();
    auto* rect = bubble.getComponent<mq::RectTransform>();
    if (!place || !rect) return;
    rect->setAnchoredPosition(place->anchoredPosition());
    if (withSize) rect->setSizeDelta(place->sizeDelta());
}

mq::Task MenuFTUE::stepTask() {
    // A button step that its screen ended leaves no handler behind.
    mClickListener.reset();
    // No press may land while objects change parents. Input comes back on each path out of this
    // task except where another step has taken over, since that step's own task then controls it.
    setInput(false);
    if (_FakeParentBG) _FakeParentBG->setActive(true);
    ResetFtueElement();
    co_await mq::endOfFrame();

    if (_CurrMenuFtueSlotScript) {
        // A dynamic step is put back by its own completion.
        if (!_CurrMenuFtueSlotScript->_DynamicObject) putBack(*_CurrMenuFtueSlotScript);
        co_await mq::seconds(kSettleSeconds);
    }
    if (mSetionCounter >= kSections) {
        setInput(true);
        // With no current step, later SetDynamicObject calls have no effect.
        _CurrMenuFtueSlotScript.reset();
        object().setActive(false);
        co_return;
    }

    MenuFtueSlotScript* step = GetMenuFtueSlotScript();
    _CurrMenuFtueSlotScript = step;
    mPrevParentHolderList.clear();
    mPrevSiblingIndexList.clear();
    if (!step) {
        // The authored steps lack this one: the tour cannot go on, and the player keeps his input.
        mq::log::error("menu tutorial: no step {}.{}", mSetionCounter, mActionCounter);
        setInput(true);
        co_return;
    }
    // The event has to run before the loop below, because it is what fills the list of objects to
    // lift.
    if (step->_DynamicObject) step->_SlotEvent();

    for (const auto& lifted : step->_HLObjectList) {
        mq::Object* o = lifted.get();
        // An empty entry still takes its place in both lists, as null and -1, so that one index
        // means the same object in all of them.
        mPrevParentHolderList.emplace_back(o ? o->parent() : nullptr);
        mPrevSiblingIndexList.push_back(o ? o->siblingIndex() : -1);
        if (!o || !_FakeParentTransForm) continue;
        o->setParent(_FakeParentTransForm.get(), true);
        o->setLocalScale(mq::Vec3(1));
    }
    co_await mq::seconds(kSettleSeconds);
    // The step may have ended with its screen meanwhile.
    if (_CurrMenuFtueSlotScript.get() != step) co_return;

    // From here the step waits for its own kind of answer: a click on its button, a tap, or, for
    // the card steps, a call to UpdateActionCounter from their screen.
    switch (step->_FTUEActionType) {
    case FTUEActionType::ButtonClick:
        if (_ButronObjectParent) showBubble(*step, *_ButronObjectParent, _ButtonObjectText.get(), true);
        if (step->_ClickButton) {
            if (_ThumbParent) {
                _ThumbParent->setPosition(step->_ClickButton->object().position());
                _ThumbParent->setActive(true);
            }
            // The click handler lasts as long as this object, which is dropped on the first click
            // or when the next step starts.
            mClickListener = std::make_unique<mq::Lifetime>();
            step->_ClickButton->onClick(*mClickListener, [this] { OnDynamicButtonClicked(); });
        }
        break;
    case FTUEActionType::TapToContinue:
        if (_TapObjectParent) showBubble(*step, *_TapObjectParent, _TapObjectText.get(), false);
        if (_TapButton) _TapButton->object().setActive(true);
        break;
    case FTUEActionType::CardDrag:
    case FTUEActionType::CardSelection:
        // A card step that is also dynamic gets its event a second time here, after its objects
        // were lifted.
        step->_SlotEvent();
        co_await mq::seconds(step->_FTUEActionType == FTUEActionType::CardDrag ? kCardDragSeconds
                                                                               : kCardSelectionSeconds);
        if (_CurrMenuFtueSlotScript.get() != step) co_return;
        if (_ButronObjectParent) showBubble(*step, *_ButronObjectParent, _ButtonObjectText.get(), true);
        break;
    }
    setInput(true);
}

void MenuFTUE::OnDynamicButtonClicked() {
    // The step's button answers once: its handler goes before the tour moves on.
    if (!mClickListener) return;
    mClickListener.reset();
    run(dynamicButtonDone());
}

mq::Task MenuFTUE::dynamicButtonDone() {
    // The objects return with input off, and two waits of 0.1 s follow, the second with input on,
    // so the next step starts 0.2 s after the click.
    setInput(false);
    HandleDynamicObject();
    co_await mq::seconds(kSettleSeconds);
    setInput(true);
    co_await mq::seconds(kSettleSeconds);
    UpdateActionCounter();
}

void MenuFTUE::SetCardDragAniamtion(mq::Object& start, mq::Object& destination) {
    if (!_ThumbCardDrag) return;
    // The earlier loop must go first, or two tweens would move the same object at once.
    if (mTweenID != 0) mq::tween::cancel(mTweenID);
    _ThumbCardDrag->setActive(true);
    _ThumbCardDrag->setPosition(start.position());
    // The tween works in the space of the hint's parent, so the world position of the destination
    // is converted when there is a parent.
    const mq::Vec3 to = _ThumbCardDrag->parent()
                            ? _ThumbCardDrag->parent()->inverseTransformPoint(destination.position())
                            : destination.position();
    mTweenID = mq::tween::position(*_ThumbCardDrag, to, kDragHintSeconds)
                   .ease(mq::Ease::Linear)
                   .realTime()
                   .repeat(kDragHintRepeats)
                   .id();
}
