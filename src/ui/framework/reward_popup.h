#pragma once
// The congratulation popup of every flow that grants something (a store product, an
// advert's coins, a card, a daily reward, an item): a message with, as the opener
// asks, an item picture, an amount, a special offer's values, a heading, a button
// label and a share button. It grants nothing itself. Beside it: a message panel that
// grows in and out, a looping pulse or wobble for a reward star, and a coin burst.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Text;
struct Sprite;
} // namespace mq

/// The share texts of the places a player can share from (strings "share_<place>", one for
/// each place, with the placeholders {0} and {1} that the place fills).
class ShareMessageContainer {
public:
    MQ_NESTED_ENUM(ShareLocation, EXHIBITION_RESULT_WIN, EXHIBITION_RESULT_LOSE, WAGER_RESULT_WIN, WAGER_RESULT_LOSE,
                   SCORE_RESULT_WIN, SCORE_RESULT_LOSE, SHOP_CASH, SHOP_CASH_VIDEO_ADS, SHOP_COIN, SHOP_COIN_VIDEO_ADS,
                   SHOP_SPECIAL_OFFER, SHOP_REMOVE_ADS, SHOP_CARD, DEFAULT_MESSAGE, DAILY_REWARD_INGMAE_CURRENCY,
                   DAILY_REWARD_PREMIUM_CURRENCY, DAILY_REWARD_CARD, FACEBOOK_LOGIN, LEAGUE_RESULT_WIN,
                   LEAGUE_RESULT_LOSE, ASIA_CUP_2018_REWARD, ASIA_CUP_2018_WIN_RESULT, ASIA_CUP_2018_LOSE_RESULT,
                   Scenario_Challenge, Scenario_WIN_RESULT, Scenario_Lose_RESULT)

    /// The place's text in the current language, or "" when it has none; logs the
    /// place's "<NAME>ShareButtonClicked" event either way.
    static std::string GetShareText(ShareLocation location);
    /// The text with {0}, {1}, ... filled from the arguments in order; a placeholder
    /// without an argument is left out, and arguments without a placeholder are ignored.
    static std::string Fill(std::string text, const std::vector<std::string>& arguments);
    /// What every share button hands to the share sheet: the place's text, filled, then
    /// two spaces and the link to the game's store page.
    static std::string Compose(ShareLocation location, const std::vector<std::string>& arguments,
                               const std::string& storeLink);
};

/// The values of a special offer that the popup shows.
struct SpecialOfferValues {
    int cashValue = 0;
    int coinValue = 0;
};

class PopupReward : public Popup {
public:
    using ShareLocation = ShareMessageContainer::ShareLocation;

    mq::Ref<mq::Text> _DisplayText, _ButtonText, _HeadingText, txtPrice;
    mq::Ref<mq::Image> coinImage;
    mq::Ref<mq::Object> specialOfferPanel;
    mq::Ref<mq::Text> txtCashVal, txtCoinVal;
    std::vector<mq::Ref<mq::Object>> removeAdsObjectsToHide;
    mq::Ref<mq::Object> btnShare;
    ShareLocation shareLocation = ShareLocation::DEFAULT_MESSAGE;
    /// The short link to the game's store page that follows every share text.
    std::string storeLink;
    bool mHadleBackButton = true;
    std::string productID;

    void SetText(const std::string& text, std::shared_ptr<mq::Sprite> sprite, const std::string& amountText,
                 ShareLocation location);
    void SetText(const std::string& text);
    void SetText(const std::string& text, std::shared_ptr<mq::Sprite> sprite);
    void SetText(const std::string& text, ShareLocation location);
    void SetTextSpecialOffer(const std::string& text, std::shared_ptr<mq::Sprite> sprite,
                             const SpecialOfferValues& offer, ShareLocation location);
    void SetOnRemoveAds();
    void SetButtonText(const std::string& text);
    void SetHeadingText(const std::string& text);
    void AddShareLocation(ShareLocation location) { shareLocation = location; }
    /// The back key no longer answers, and the frame's close button, which would do the same,
    /// goes: only the popup's own buttons close it.
    void DisableBackButton();
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    /// Hands the share text and the store link to the platform's share sheet.
    void CbOnShareClicked();
    /// The message's font for the interface language ("en", "hi" or "mr"; others keep it).
    void UpdateTextAsset();
    /// The text the share button hands over.
    std::string shareText() const;

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {
        if (mHadleBackButton) answer(0);
    }
};

/// The notice that no rewarded video is available (and a few other short notices):
/// a heading, a message and one button; the back key answers 0.
class NoAdPopup : public Popup {
public:
    mq::Ref<mq::Text> _Text_Heading, _Text_Msg, _Text_Button;

    void SetPopupText(const std::string& headingText, const std::string& msgText, const std::string& buttonText);
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// A message panel of a screen that grows in and shrinks away.
class UIRewardPopUp : public mq::Component {
public:
    mq::Ref<mq::Object> parentObj;
    mq::Ref<mq::Text> messageTxt;
    /// Seconds of growing or shrinking.
    float popupTime = 0.3f;

    void ShowPopUp(const std::string& message);
    void HidePopup();

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    int tween_ = 0;
};

/// A reward star's endless pulse, or a button's endless wobble, while enabled.
class UIRewardButtonAnimator : public mq::Component {
public:
    /// Seconds of one way.
    float time = 0.2f;
    /// Degrees of the wobble about the screen axis.
    float shakeValue = 10;
    bool _IsStarAnimation = false;
    /// The scale a pulse starts from.
    static constexpr float kPulseScale = 1.35f;

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

private:
    int tween_ = 0;
};

/// A burst of coins: PlayCoinParticle throws kCoinCount copies of the coin image out of
/// the component's object, each along its own arc to `burstTarget` (an offset from the
/// object, in canvas units), fading as it lands; every coin is destroyed when it lands,
/// so bursts may overlap. Arcs come from the world's random generator.
class UIScreenRewardVfx : public mq::Component {
public:
    static constexpr int kCoinCount = 12;
    /// Seconds of one coin's flight, and the spread of their starts.
    static constexpr float kFlightSeconds = 0.8f, kStagger = 0.25f;
    /// Canvas units a coin's arc may bow to either side, and the coin's size.
    static constexpr float kArcSpread = 260, kCoinSize = 48;
    /// The share of its flight after which a coin fades out.
    static constexpr float kFadeFrom = 0.7f;

    /// The coin image the burst copies (its sprite and tint).
    mq::Ref<mq::Image> coinParticle;
    mq::Vec2 burstTarget{0, 420};

    void PlayCoinParticle();
    /// Coins in flight.
    int coinsInFlight() const { return inFlight_; }
    void describe(mq::Fields& f) override;

private:
    int inFlight_ = 0;
};
