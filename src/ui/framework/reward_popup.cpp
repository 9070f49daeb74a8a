/*
 * Puts an opener's words, pictures and values into the reward popups and composes the text that
 * their share button hands over. The setters skip references that are not set, so one class serves
 * templates with different parts. They change just the parts they name, and a part hidden by one
 * setter is not brought back by another. The rest is motion: a panel that scales in and out, a
 * looping star or button, and a coin burst, whose tweens are cancelled or checked against
 * destroyed objects.
 */
#include "ui/framework/reward_popup.h"
#include "ui/framework/device_notices.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/tween.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setActive(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

// Uses the enumerator's name twice: as written for the event, and in lower case for the string
// key. SHOP_CASH logs "SHOP_CASHShareButtonClicked" and looks up "share_shop_cash". Renaming an
// enumerator therefore changes both the event and the key.
std::string ShareMessageContainer::GetShareText(ShareLocation location) {
    const std::string name(mq::enumName(location));
    mq::Analytics::logEvent(name + "ShareButtonClicked");
    std::string key = "share_" + name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto& strings = mq::Translations::shared();
    return strings.has(key) ? std::string(strings.get(key)) : std::string();
}

// Copies the text in one pass and appends arguments straight to the output, so braces inside an
// argument are not expanded again. With the one argument "5", "Won {0}{1} {x}" becomes "Won 5
// {x}": {1} has no argument and is dropped, while {x} is no number and stays.
std::string ShareMessageContainer::Fill(std::string text, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        size_t index = 0;
        const char* digits = text.data() + at + 1;
        const char* end = close == std::string::npos ? digits : text.data() + close;
        // The test close > at + 1 keeps "{}" as plain text; without it the empty range would count
        // as fully parsed and give index 0. Parsing must also reach the brace, so "{1a}" stays as
        // it is.
        if (close != std::string::npos && close > at + 1 && std::from_chars(digits, end, index).ptr == end) {
            if (index < arguments.size()) out += arguments[index];
            at = close + 1;
        } else {
            out += text[at++];
        }
    }
    return out;
}

// A place without a text still gives the two spaces and the link. Each call also logs the click
// event, through GetShareText.
std::string ShareMessageContainer::Compose(ShareLocation location, const std::vector<std::string>& arguments,
                                           const std::string& storeLink) {
    return Fill(GetShareText(location), arguments) + "  " + storeLink;
}

// A null sprite keeps the picture the template came with. The message and the amount go through
// uiWords, whereas SetButtonText and SetHeadingText pass their text on unchanged.
void PopupReward::SetText(const std::string& text, std::shared_ptr<mq::Sprite> sprite, const std::string& amountText,
                          ShareLocation location) {
    setText(_DisplayText, uiWords(text));
    if (coinImage && sprite) coinImage->setSprite(std::move(sprite));
    setText(txtPrice, uiWords(amountText));
    shareLocation = location;
}

void PopupReward::SetText(const std::string& text) { setText(_DisplayText, uiWords(text)); }

// For a reward with neither an amount nor anything to share: the amount label and the share button
// are hidden, and shareLocation keeps its value.
void PopupReward::SetText(const std::string& text, std::shared_ptr<mq::Sprite> sprite) {
    setText(_DisplayText, uiWords(text));
    if (coinImage && sprite) coinImage->setSprite(std::move(sprite));
    if (txtPrice) txtPrice->object().setActive(false);
    setActive(btnShare, false);
}

void PopupReward::SetText(const std::string& text, ShareLocation location) {
    setText(_DisplayText, uiWords(text));
    shareLocation = location;
}

// The offer's panel takes the place of the single amount, so the amount label is hidden as the
// panel appears.
void PopupReward::SetTextSpecialOffer(const std::string& text, std::shared_ptr<mq::Sprite> sprite,
                                      const SpecialOfferValues& offer, ShareLocation location) {
    setText(_DisplayText, uiWords(text));
    if (coinImage && sprite) coinImage->setSprite(std::move(sprite));
    if (txtPrice) txtPrice->object().setActive(false);
    setActive(specialOfferPanel, true);
    setText(txtCashVal, std::to_string(offer.cashValue));
    setText(txtCoinVal, std::to_string(offer.coinValue));
    shareLocation = location;
}

void PopupReward::SetOnRemoveAds() {
    for (const auto& o : removeAdsObjectsToHide) setActive(o, false);
}

void PopupReward::SetButtonText(const std::string& text) { setText(_ButtonText, text); }

void PopupReward::SetHeadingText(const std::string& text) { setText(_HeadingText, text); }

// Not a plain getter: composing the text logs the share event, so call it once for each press. No
// arguments are passed, so numbered placeholders in the place's text drop out.
std::string PopupReward::shareText() const { return ShareMessageContainer::Compose(shareLocation, {}, storeLink); }

// The flag silences OnBackKeyPressed, and hiding the frame's button closes the other way to the
// same answer. A template without that button is accepted.
void PopupReward::DisableBackButton() {
    mHadleBackButton = false;
    if (mq::Object* close = object().find(kCloseButton)) close->setActive(false);
}

void PopupReward::CbOnShareClicked() { shareWithNotice(shareText()); }

void PopupReward::UpdateTextAsset() {
    if (!_DisplayText) return;
    const std::string& code = mq::Translations::shared().language();
    if (code == "en")
        _DisplayText->style.font = UIScreen::kEnglishFont;
    else if (code == "hi" || code == "mr")
        _DisplayText->style.font = UIScreen::kDevanagariFont;
}

void PopupReward::onEnable() {
    if (_UiScreenHolderRef) _UiScreenHolderRef->DeActivateLoadingSpinner();
}

void PopupReward::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_DisplayText", _DisplayText);
    f("_ButtonText", _ButtonText);
    f("_HeadingText", _HeadingText);
    f("txtPrice", txtPrice);
    f("coinImage", coinImage);
    f("specialOfferPanel", specialOfferPanel);
    f("txtCashVal", txtCashVal);
    f("txtCoinVal", txtCoinVal);
    f("removeAdsObjectsToHide", removeAdsObjectsToHide);
    f("btnShare", btnShare);
    f("shareLocation", shareLocation);
    f("storeLink", storeLink);
    f("mHadleBackButton", mHadleBackButton);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
    f.operation("CbOnShareClicked", [this] { CbOnShareClicked(); });
    f.operation("UpdateTextAsset", [this] { UpdateTextAsset(); });
}

void NoAdPopup::SetPopupText(const std::string& headingText, const std::string& msgText,
                             const std::string& buttonText) {
    setText(_Text_Heading, headingText);
    setText(_Text_Msg, msgText);
    setText(_Text_Button, buttonText);
}

void NoAdPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Text_Heading", _Text_Heading);
    f("_Text_Msg", _Text_Msg);
    f("_Text_Button", _Text_Button);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Starts the panel hidden and at zero scale. A missing panel turns this and the two methods below
// into no-ops.
void UIRewardPopUp::onStart() {
    if (!parentObj) return;
    parentObj->setLocalScale(mq::Vec3{0});
    parentObj->setActive(false);
}

void UIRewardPopUp::ShowPopUp(const std::string& message) {
    if (!parentObj) return;
    // Show and hide share one tween id, and the earlier tween is cancelled first so that a shrink
    // and a growth never drive the scale together.
    mq::tween::cancel(tween_);
    parentObj->setActive(true);
    parentObj->setLocalScale(mq::Vec3{0});
    setText(messageTxt, message);
    tween_ = mq::tween::scale(*parentObj, mq::Vec3{1}, popupTime).id();
}

// Shrinks from whatever scale the panel has, so it may interrupt a growth. The panel is switched
// off at the end, not at once, or the shrinking would not be seen. The completion holds the
// panel's reference, not this component.
void UIRewardPopUp::HidePopup() {
    if (!parentObj) return;
    mq::tween::cancel(tween_);
    mq::Ref<mq::Object> panel = parentObj;
    tween_ = mq::tween::scale(*parentObj, mq::Vec3{0}, popupTime)
                 .onComplete([panel] {
                     if (panel) panel->setActive(false);
                 })
                 .id();
}

void UIRewardPopUp::describe(mq::Fields& f) {
    f("parentObj", parentObj);
    f("messageTxt", messageTxt);
    f("popupTime", popupTime);
    f.operation("HidePopup", [this] { HidePopup(); });
}

// With the defaults, a star jumps to scale 1.35 and eases to 1 in 0.2 seconds, then back, without
// end. Otherwise the object swings from its present angle to 10 degrees further about z and back.
void UIRewardButtonAnimator::onEnable() {
    mq::tween::cancel(object());
    if (_IsStarAnimation) {
        object().setLocalScale(mq::Vec3{kPulseScale});
        tween_ = mq::tween::scale(object(), mq::Vec3{1}, time).ease(mq::Ease::Linear).repeat(-1).pingPong().id();
    } else {
        mq::Vec3 angles = object().localEulerAngles();
        tween_ = mq::tween::rotation(object(), angles + mq::Vec3{0, 0, shakeValue}, time)
                     .ease(mq::Ease::OutElastic)
                     .repeat(-1)
                     .pingPong()
                     .id();
    }
}

// The loop has no end of its own, so it must be cancelled here.
void UIRewardButtonAnimator::onDisable() { mq::tween::cancel(tween_); }

void UIRewardButtonAnimator::describe(mq::Fields& f) {
    f("time", time);
    f("shakeValue", shakeValue);
    f("_IsStarAnimation", _IsStarAnimation);
}

void UIScreenRewardVfx::PlayCoinParticle() {
    if (!coinParticle) return;
    mq::Random& random = world().random();
    for (int i = 0; i < kCoinCount; ++i) {
        mq::Object& coin = world().create("Coin", &object());
        mq::RectTransform& rect = mq::rectOf(coin);
        rect.setSizeDelta(mq::Vec2(kCoinSize));
        auto& image = coin.addComponent<mq::Image>();
        image.setSprite(coinParticle->sprite());
        image.color = coinParticle->color;
        // Coins fly over the interface and must not take touches meant for what lies beneath.
        image.raycastTarget = false;
        // A quadratic arc: out from the centre, bowed sideways, down onto the target.
        const mq::Vec2 bow{random.range(-kArcSpread, kArcSpread), burstTarget.y * random.range(0.3f, 0.9f)};
        const mq::Vec2 end = burstTarget;
        // Counted before the random delay, so a coin still waiting to start is already in flight.
        ++inFlight_;
        mq::Ref<mq::Object> held = &coin;
        mq::tween::value(coin, 0.f, 1.f, kFlightSeconds,
                         [held, bow, end](float t) {
                             if (!held) return;
                             // A quadratic Bézier curve whose first point is the origin, so that
                             // term drops out. With bow (100, 210) and end (0, 420), t = 0.5 gives
                             // (50, 105) + (0, 105) = (50, 210); t = 1 gives exactly the end.
                             const mq::Vec2 p = bow * (2 * (1 - t) * t) + end * (t * t);
                             mq::rectOf(*held).setAnchoredPosition(p);
                             if (auto* g = held->getComponent<mq::Image>()) {
                                 // Opaque up to 0.7, then linear to zero: at t = 0.85 alpha is
                                 // 0.15 / 0.3 = 0.5.
                                 g->color.a = t < kFadeFrom ? 1.f : (1 - t) / (1 - kFadeFrom);
                             }
                         })
            .ease(mq::Ease::OutQuad)
            .delay(random.range(0.f, kStagger))
            .onComplete([this, held] {
                --inFlight_;
                if (held) held->destroy();
            });
    }
}

void UIScreenRewardVfx::describe(mq::Fields& f) {
    f("coinParticle", coinParticle);
    f("burstTarget", burstTarget);
    f.operation("PlayCoinParticle", [this] { PlayCoinParticle(); });
}
