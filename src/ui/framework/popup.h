#pragma once
// The base of every popup. A popup is made from its template by the screen or
// component that needs it; the opener sets its Result at once and usually closes it
// from that handler before acting on the answer.
//
// While it lives a popup is counted: the first open popup has id 1, one opened over it
// 2, and so on; later popups draw above earlier ones and all above the screens. When one
// closes, those above it move down a place, whatever order they close in. Only the
// topmost answers the back key. A popup is uncounted exactly once, when it closes or
// when it is destroyed in any other way (with its scene, say); closing it again does
// nothing. It may be closed inside its own handler and used afterwards: its object goes
// at the end of the frame.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"

#include <functional>
#include <vector>

namespace mq {
class UiSystem;
}
class UiScreenHolder;

class Popup : public mq::Component {
public:
    MQ_NESTED_ENUM(PopupAnimationType, DIRECT, SCALE)
    /// The opener's answer callback: by convention the number of the pressed button.
    using Result = std::function<void(int)>;
    /// Raised when any popup opens (true) or closes (false).
    using OnPopupOpenClose = mq::StaticEvent<mq::Object&, bool>;

    /// Seconds of real time of a SCALE transition.
    static constexpr float kScaleSeconds = 0.1f;
    /// Popups draw at sort order id + this, above every screen.
    static constexpr int kSortOrderBase = 20;
    /// The popup frame's close button.
    static constexpr const char* kCloseButton = "Panel/Close";

    static OnPopupOpenClose OnPopupOpenCloseEvent;
    /// The number of open popups; 0 when none.
    static int CURR_POPUP_ID;

    /// The popup's place in the stack (1 for the first open popup).
    int myPopupId = 0;
    Result _Result;
    mq::Ref<UiScreenHolder> _UiScreenHolderRef;
    /// The panel that a SCALE transition scales.
    mq::Ref<mq::Object> _PopUpParent;
    PopupAnimationType _PopupAnimationType = PopupAnimationType::SCALE;
    bool mIsTransistAnimationPlaying = false;
    mq::UiSystem* mEventSystem = nullptr;

    const Result& GetResult() const { return _Result; }
    void SetResult(Result result) { _Result = std::move(result); }
    /// Whether it is still counted among the open popups.
    bool isOpen() const { return mCounted; }
    /// The open popups, bottom first (in the order of their ids).
    static const std::vector<Popup*>& openPopups();

    /// Starts the exit transition; once it has ended the popup is gone. A second call does nothing.
    virtual void ClosePopup();
    /// How openers close the popup.
    virtual void ClosePopupAbstarct() = 0;

    virtual void OnEnterAnimationStarted();
    virtual void OnEnterAnimationEnded();
    virtual void OnExitAnimationStarted();
    virtual void OnExitAnimationEnded();

    void onCreate() override;
    void update() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

protected:
    virtual void OnBackKeyPressed() = 0;
    virtual void PlayEnterAnimation();
    virtual void PlayExitAnimation();
    /// Answers the opener, when it has set a Result.
    void answer(int button);

private:
    void setInput(bool enabled) const;
    void uncount();
    bool mCounted = false, mClosing = false;
};
