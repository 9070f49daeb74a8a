#pragma once
// The small pieces that dress the home and play tabs: the rate-us question, the news, the
// credits that scroll by themselves, and the "new" badge of a button.

#include "platform/core/component.h"
#include "ui/framework/popup.h"

#include <string>

namespace mq {
class Object;
class RectTransform;
class ScrollView;
} // namespace mq

/// Asks the player to rate the game: 0 goes to the store page, any other answer is "later".
class PopupRateUs : public Popup {
public:
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The news of the week; its close button and the back key close it.
class PopupNewsScript : public Popup {
public:
    void CbOnCloseBtnClicked() { ClosePopupAbstarct(); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { CbOnCloseBtnClicked(); }
};

/// The credits list, which scrolls up by itself until a finger holds it and starts again
/// from the top once it has passed its end.
class PopupCredit : public mq::Component {
public:
    static constexpr float kDefaultScrollSpeed = 5;
    /// How near the end (units) counts as the end.
    static constexpr float kEndSlack = 2;

    float _ContentStartyPos = 0, _ContentEndyPos = 0;
    mq::Ref<mq::ScrollView> _Scrollrect;
    mq::Ref<mq::RectTransform> _ContentTransform;
    float _AutoScrollScpeed = kDefaultScrollSpeed;
    bool mAutoScroll = false;

    void CbOnPointerDown() { mAutoScroll = false; }
    void CbOnPointerUp();

    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;
};

/// A "new" badge on a button, shown until the button is first pressed (remembered under `_Key`).
class NewtagScript : public mq::Component {
public:
    std::string _Key;
    mq::Ref<mq::Object> _NewtagObject;

    void OnButtonClicked();

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void showBadge();
};
