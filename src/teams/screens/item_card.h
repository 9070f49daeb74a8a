#pragma once
// The card of one customisation item: its picture, the worn mark and, while the item is
// locked, an unlock button that slides up a buy panel with the TR points and the price
// (or, for an item won elsewhere, the way to win it). Its buy button hands the item to
// the customisation screen; the screen's purchase report unlocks it. Its info button
// opens the description popup. Every card of the scene shares the close-the-panels
// event and the flag that a close is under way; a card takes part while it is enabled.
//
// Beside it: the description popup and the slogan row.

#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "teams/model/customisation.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>

namespace mq {
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq

class CustomInfoPanel : public mq::Component {
public:
    /// The buy request: TR points required, cost type, cost, item class, item index, picture.
    using onBuyButtonDelegate = mq::StaticEvent<int, int, int, int, int, std::shared_ptr<mq::Sprite>>;

    /// Local y of the buy panel when down and when up, and the seconds of its slide.
    static constexpr float kPanelDownY = -300, kPanelUpY = 0, kPanelSeconds = 0.3f;

    /// "Close the buy panels"; the argument is the card that asked, or null.
    static mq::StaticEvent<CustomInfoPanel*>& OnUnlockClicked();
    /// Set when an item tap closed the buy panels; cleared when a buy panel has slid up.
    static bool ISANIMATIONPLAYING;
    static onBuyButtonDelegate& buyButtonDelegate();

    mq::Ref<mq::Image> img, buttonImg;
    /// The item's title under its picture.
    mq::Ref<mq::Text> titleText;
    mq::Ref<mq::Object> unlockButton, panelObj;
    mq::Ref<mq::Text> TRPointsText, _iAmountText;
    mq::Ref<mq::Image> cashImage, coinImage;
    mq::Ref<mq::Object> _CostLockPanel, _SpecialLockPanel;
    int type_index = 0;
    int value_index = 0;
    int tr_points = 0;
    int cost = 0;
    int costType = 0;
    int _CharCustomizationSpecialTypeCost = 0;
    bool isLocked = false;
    std::string description, title;
    const mq::Template* mInfoPopup = nullptr;
    /// The catalogue item the card shows.
    model::ItemView _MyContainerObject;
    mq::Ref<mq::Object> selectedImg;
    bool isbuyPanelOpen = false;

    void UpdateSprite(std::shared_ptr<mq::Sprite> sprite);
    void UpdateSprite(std::shared_ptr<mq::Sprite> sprite, const mq::Vec4& colour);
    void updateBuyValues(int trPoints, int costType, int cost, int special);
    void updateLockStatus(bool shown);
    void UpdateSelectedImage(bool shown);
    void UpdateSelColor(const mq::Vec4& colour);
    /// The selection lists' static unlock events: closes every buy panel, once per tap.
    void CbOnUnlockClicked();

    void onUnlockButtonClicked();
    void onBuyBtnClicked();
    void onInfoBtnClick();
    /// The screen's purchase report (item class, item index).
    void onBuyUpdate(int itemClass, int itemIndex);

    void onEnable() override;
    void describe(mq::Fields& f) override;

    /// The text of a special item's buy panel.
    static std::string specialText(CharCustomizationSpecialTypeCost special);

private:
    void CbOnUnlockClickedEvent(CustomInfoPanel* from);
    void slidePanel(float to, std::function<void()> done);
};

/// An item's title, description and picture.
class CustomizationDescriptionPopup : public Popup {
public:
    mq::Ref<mq::Text> _headerText, _descriptionText;
    mq::Ref<mq::Image> _itemImage;

    void UpdateDetails(const std::string& header, const std::string& description, const mq::Image* image);
    void OnCbBackButtonPressed() { OnBackKeyPressed(); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    /// With an opener it answers 0; opened by a card it closes itself.
    void OnBackKeyPressed() override;
};

/// One slogan in a row.
class SloganInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Image> button;
    mq::Ref<mq::Text> txtSlogan;

    void UpdateInfo(const std::string& text, const mq::Vec4& colour);
    void UpdateColor(const mq::Vec4& buttonColour, const mq::Vec4& textColour);
    void describe(mq::Fields& f) override;
};
