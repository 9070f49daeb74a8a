#include "ui/framework/popup.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/popup_handler.h"
#include "ui/framework/ui_screen_holder.h"

#include <vector>

Popup::OnPopupOpenClose Popup::OnPopupOpenCloseEvent;
int Popup::CURR_POPUP_ID = 0;

namespace {
/// The counted popups, bottom first: a popup's id is its place here plus one.
std::vector<Popup*>& countedPopups() {
    static std::vector<Popup*> popups;
    return popups;
}

void placeInStack(Popup& popup, int id) {
    popup.myPopupId = id;
    if (auto* canvas = popup.get<mq::Canvas>()) canvas->setSortOrder(id + Popup::kSortOrderBase);
}

const bool kReset = mq::onProcessReset([] {
    Popup::CURR_POPUP_ID = 0;
    countedPopups().clear();
});
} // namespace

const std::vector<Popup*>& Popup::openPopups() { return countedPopups(); }

void Popup::describe(mq::Fields& f) {
    f("_PopUpParent", _PopUpParent);
    f("_PopupAnimationType", _PopupAnimationType);
    f.operation("OnBackKeyPressed", [this] { OnBackKeyPressed(); });
}

void Popup::onCreate() {
    countedPopups().push_back(this);
    CURR_POPUP_ID = static_cast<int>(countedPopups().size());
    mCounted = true;
    placeInStack(*this, CURR_POPUP_ID);
    OnPopupOpenCloseEvent(object(), true);
    mEventSystem = mq::UiSystem::exists() ? &mq::UiSystem::current() : nullptr;
    // The frame's close button shows only on popups that can be closed with it.
    if (mq::Object* close = object().find(kCloseButton))
        if (auto* button = close->getComponent<mq::Button>(); button && !button->authoredClick())
            close->setActive(false);
    UiScreenHolder::playSound(InterfaceSound::POPUP);
    PlayEnterAnimation();
}

void Popup::update() {
    if (!mEventSystem || !mEventSystem->backPending()) return;
    if (myPopupId != CURR_POPUP_ID || mIsTransistAnimationPlaying || !UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON ||
        (_UiScreenHolderRef && _UiScreenHolderRef->ISMenuFTUEON_New()) || !mCounted)
        return;
    if (mEventSystem->takeBack()) OnBackKeyPressed();
}

void Popup::answer(int button) {
    if (_Result) _Result(button);
}

void Popup::setInput(bool enabled) const {
    // The interface system may already be gone when the world is torn down.
    if (mEventSystem && mq::UiSystem::exists() && &mq::UiSystem::current() == mEventSystem)
        mEventSystem->setInputEnabled(enabled);
}

void Popup::PlayEnterAnimation() {
    if (_PopupAnimationType == PopupAnimationType::SCALE && _PopUpParent) {
        OnEnterAnimationStarted();
        _PopUpParent->setLocalScale(mq::Vec3(0));
        mq::tween::scale(*_PopUpParent, mq::Vec3(1), kScaleSeconds)
            .ease(mq::Ease::OutBack)
            .realTime()
            .onComplete([this] { OnEnterAnimationEnded(); });
        return;
    }
    OnEnterAnimationStarted();
    OnEnterAnimationEnded();
}

void Popup::PlayExitAnimation() {
    if (_PopupAnimationType == PopupAnimationType::SCALE && _PopUpParent && CURR_POPUP_ID < 2) {
        OnExitAnimationStarted();
        mq::tween::scale(*_PopUpParent, mq::Vec3(0), kScaleSeconds).realTime().onComplete([this] {
            OnExitAnimationEnded();
        });
        return;
    }
    OnExitAnimationStarted();
    OnExitAnimationEnded();
}

void Popup::ClosePopup() {
    if (mClosing) return;
    mClosing = true;
    PlayExitAnimation();
}

void Popup::OnEnterAnimationStarted() {
    setInput(false);
    mIsTransistAnimationPlaying = true;
}

void Popup::OnEnterAnimationEnded() {
    setInput(true);
    mIsTransistAnimationPlaying = false;
}

void Popup::OnExitAnimationStarted() {
    setInput(false);
    mIsTransistAnimationPlaying = true;
}

void Popup::OnExitAnimationEnded() {
    setInput(true);
    mIsTransistAnimationPlaying = false;
    uncount();
    object().destroy();
}

void Popup::uncount() {
    if (!mCounted) return;
    mCounted = false;
    // Popups close in any order (one under the top may finish its exit first): those above
    // this one move down, so that the topmost always has the highest id and answers the back key.
    auto& stack = countedPopups();
    std::erase(stack, this);
    for (std::size_t i = 0; i < stack.size(); ++i) placeInStack(*stack[i], static_cast<int>(i) + 1);
    CURR_POPUP_ID = static_cast<int>(stack.size());
    OnPopupOpenCloseEvent(object(), false);
}

void Popup::onDestroy() {
    // Gone in the middle of a transition (with its scene): give the input back.
    if (mIsTransistAnimationPlaying) setInput(true);
    uncount();
}

PopupHandler& PopupHandler::Instance() {
    static PopupHandler handler;
    static const bool reset = mq::onProcessReset([] { handler.popupQueue.clear(); });
    (void)reset;
    return handler;
}
