#pragma once
// The home screen's occasional popups: the server's marketing message, the server's gift, the
// festive store offer of its season and the Christmas gift.

#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct GiftUserResponse;
}

/// A message of the server about a part of the game, under that part's heading and picture.
class MarketingPopup : public Popup {
public:
    MQ_NESTED_ENUM(MarketTingAssestType, Tournaments = 1, League, Score, Commentary, Controls, Stadiums, Shop,
                   Newfeature)

    struct MarketTingAssestTypeSpriteContaier {
        std::string _Heading;
        MarketTingAssestType _MarketTingAssestType = MarketTingAssestType::Commentary;
        std::shared_ptr<mq::Sprite> _Sprite;
    };

    mq::Ref<mq::Text> _Text_Heading, _Text_Msg;
    mq::Ref<mq::Image> _DisplayImage;
    std::vector<MarketTingAssestTypeSpriteContaier> _MarketTingAssestTypeSpriteContaierList;

    /// Shows the message under the heading and picture of its part (the commentary's for a
    /// part without an entry).
    void Setpopup(int type, const std::string& msg);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// A gift of coins and cash from the server. The claim adds both once and posts the user:
/// 1 after the post went through, 2 when the player chose to play offline after it failed.
class GiftingPopup : public Popup {
public:
    static constexpr int kPosted = 1, kPlayOffline = 2;

    mq::Ref<mq::Text> _Text_Msg, _Text_Coin, _Text_Cash;
    mq::Ref<mq::Object> _CoinsRow, _CashRow;

    void SetPopup(const model::GiftUserResponse& gift);
    void CbOnClaimButtonCliked();
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void post();
    int coins_ = 0, cash_ = 0;
    /// Set once the amounts were added: a retry after a failed post only posts again.
    bool mIsTry = false;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};

/// The festive offer of the store, in its season: 1 opens the store.
class PopupDiwali : public Popup {
public:
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The Christmas gift. A plain panel over the home screen rather than a popup: its answer goes
/// to whoever listens to the static Result, and it stays until OnClosePopup.
class PopupChristmas : public mq::Component {
public:
    static inline mq::StaticEvent<int> Result;

    void OnButtonClicked(int buttonNumber) { Result(buttonNumber); }
    void OnClosePopup();
    void describe(mq::Fields& f) override;
};
