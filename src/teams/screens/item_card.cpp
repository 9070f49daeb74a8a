/*
 * Takes one item's card through its lock states: unlock button, sliding buy panel, purchase,
 * unlocked. A tap in a selection list reaches the enabled cards through that list's static event;
 * one card passes it on as OnUnlockClicked, and each enabled card then slides its own panel down.
 * A buy request leaves through buyButtonDelegate and is answered by onBuyUpdate, matched on
 * type_index and value_index. The selection lists fill in those two numbers, the texts and
 * isLocked after making the card. The popup and the slogan row only show what they are handed.
 */
#include "teams/screens/item_card.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_selection.h"

bool CustomInfoPanel::ISANIMATIONPLAYING = false;

// A function-local static is made on first use, so the order of static initialisation does not
// matter.
mq::StaticEvent<CustomInfoPanel*>& CustomInfoPanel::OnUnlockClicked() {
    static mq::StaticEvent<CustomInfoPanel*> event;
    return event;
}

CustomInfoPanel::onBuyButtonDelegate& CustomInfoPanel::buyButtonDelegate() {
    static onBuyButtonDelegate event;
    return event;
}

void CustomInfoPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, img, buttonImg, titleText, unlockButton, panelObj, TRPointsText, _iAmountText, cashImage, coinImage,
              _CostLockPanel, _SpecialLockPanel, mInfoPopup, selectedImg);
    f.operation("onUnlockButtonClicked", [this] { onUnlockButtonClicked(); });
    f.operation("onBuyBtnClicked", [this] { onBuyBtnClicked(); });
    f.operation("onInfoBtnClick", [this] { onInfoBtnClick(); });
}

void CustomInfoPanel::onEnable() {
    // Subscriptions last while the card is enabled: cards of hidden tabs take no part.
    listen(OnUnlockClicked(), [this](CustomInfoPanel* from) { CbOnUnlockClickedEvent(from); });
    // Each list raises its own event on a tap, and a card listens to all six, whatever kind it
    // shows. A new list with buy panels needs its event here, or taps in it leave the panels open.
    for (auto* event : {&CustomBallSelection::onballselectUnlock(), &CustomBatSelection::onBatselectUnlock(),
                        &CustomFlagSelection::onFlagsSelectUnlock(), &CustomKitSelection::onJerseyselectUnlock(),
                        &CustomSquadSelection::onLogoSelectUnlock(), &CustomKitBagSelection::onKitbagselectUnlock()})
        listen(*event, [this] { CbOnUnlockClicked(); });
    listen(UIScreenCharacterCustomization::onBuyUpdateEvent(),
           [this](int itemClass, int itemIndex) { onBuyUpdate(itemClass, itemIndex); });
}

// Unlike the overload with a colour, this one keeps the picture's proportions and leaves its tint
// alone.
void CustomInfoPanel::UpdateSprite(std::shared_ptr<mq::Sprite> sprite) {
    if (!img) return;
    img->setSprite(std::move(sprite));
    img->preserveAspect = true;
}

void CustomInfoPanel::UpdateSprite(std::shared_ptr<mq::Sprite> sprite, const mq::Vec4& colour) {
    if (!img) return;
    img->setSprite(std::move(sprite));
    img->color = colour;
}

// The numbers are kept as well as shown: onBuyBtnClicked sends the first three, and
// onUnlockButtonClicked picks its panel by the special one. Every cost type but CASH shows the
// coin.
void CustomInfoPanel::updateBuyValues(int trPoints, int costType_, int cost_, int special) {
    tr_points = trPoints;
    costType = costType_;
    cost = cost_;
    _CharCustomizationSpecialTypeCost = special;
    if (TRPointsText) TRPointsText->setText(std::to_string(trPoints));
    if (_iAmountText) _iAmountText->setText(std::to_string(cost_));
    const bool cash = costType_ == static_cast<int>(CharCustomizationCost::CASH);
    if (cashImage) cashImage->object().setActive(cash);
    if (coinImage) coinImage->object().setActive(!cash);
}

// Shows or hides the button only. isLocked is a separate flag, which callers set themselves.
void CustomInfoPanel::updateLockStatus(bool shown) {
    if (unlockButton) unlockButton->setActive(shown);
}

void CustomInfoPanel::UpdateSelectedImage(bool shown) {
    if (selectedImg) selectedImg->setActive(shown);
}

void CustomInfoPanel::UpdateSelColor(const mq::Vec4& colour) {
    if (buttonImg) buttonImg->color = colour;
}

// The caller casts a plain int, so a number outside these cases can arrive; it gets an empty text,
// as NONE does.
std::string CustomInfoPanel::specialText(CharCustomizationSpecialTypeCost special) {
    switch (special) {
    case CharCustomizationSpecialTypeCost::ASIA_CUP_2020_WINNER:
        return "Get this Special Item\nby Winning Asia\nCup";
    case CharCustomizationSpecialTypeCost::PSL_CUP_2020_WINNER:
        return "Get this Special Item\nby Winning PPL\nLeague Cup";
    case CharCustomizationSpecialTypeCost::VAZ_CUP_2020_WINNER:
        return "Get this Special Item\nby Winning VAZ\n2020 Cup";
    case CharCustomizationSpecialTypeCost::KIT_PURCHASE:
        return "Get this Special Item\nFrom Kit Bag";
    default:
        return "";
    }
}

// Only y moves, starting from where the panel now stands, so a slide reversed halfway goes on
// without a jump. With no panel, done runs at once and the flags it changes still follow.
void CustomInfoPanel::slidePanel(float to, std::function<void()> done) {
    if (!panelObj) {
        if (done) done();
        return;
    }
    auto* rect = panelObj->getComponent<mq::RectTransform>();
    if (!rect) return;
    // Two tweens on one panel would both write its position, so the running one has to go first.
    mq::tween::cancel(*panelObj);
    mq::Ref<mq::RectTransform> target(rect);
    const mq::Vec2 start = rect->anchoredPosition();
    mq::tween::value(*panelObj, start.y, to, kPanelSeconds,
                     [target, x = start.x](float y) {
                         if (target) target->setAnchoredPosition({x, y});
                     })
        .ease(mq::Ease::OutQuad)
        .onComplete(std::move(done));
}

void CustomInfoPanel::onUnlockButtonClicked() {
    const bool special = _CharCustomizationSpecialTypeCost != static_cast<int>(CharCustomizationSpecialTypeCost::NONE);
    if (_CostLockPanel) _CostLockPanel->setActive(!special);
    if (_SpecialLockPanel) {
        _SpecialLockPanel->setActive(special);
        if (auto* text = _SpecialLockPanel->findDeep("TextUnlockNowSpecial"))
            if (auto* t = text->getComponent<mq::Text>())
                t->setText(
                    specialText(static_cast<CharCustomizationSpecialTypeCost>(_CharCustomizationSpecialTypeCost)));
    }
    // Set before the slide begins: the lists' setClassBody reads it and keeps the unlock button
    // hidden while the panel is up.
    isbuyPanelOpen = true;
    updateLockStatus(false);
    slidePanel(kPanelUpY, [] { ISANIMATIONPLAYING = false; });
}

// One tap calls this on every enabled card. With ten cards the first sets the flag and raises the
// event, and the other nine return, so each panel gets one slide instead of ten. The flag stays
// set until a buy panel has finished opening, so further taps before that raise nothing.
void CustomInfoPanel::CbOnUnlockClicked() {
    if (ISANIMATIONPLAYING) return;
    ISANIMATIONPLAYING = true;
    OnUnlockClicked().raise(this);
}

// isLocked is read when the slide ends, not when it starts, so an item bought in the meantime does
// not get its unlock button back.
void CustomInfoPanel::CbOnUnlockClickedEvent(CustomInfoPanel*) {
    mq::Ref<CustomInfoPanel> self(this);
    slidePanel(kPanelDownY, [self] {
        if (!self) return;
        self->isbuyPanelOpen = false;
        if (self->isLocked) self->updateLockStatus(true);
    });
}

void CustomInfoPanel::onBuyBtnClicked() {
    auto& event = buyButtonDelegate();
    if (event.empty()) return;
    event.raise(tr_points, costType, cost, type_index, value_index, img ? img->sprite() : nullptr);
}

// Every enabled card hears the report, so both numbers must match: for class 1, index 4, the card
// with class 1, index 3 does nothing. isLocked is cleared before the raise because the end of the
// slide reads it. Raising the event directly passes by ISANIMATIONPLAYING, so the panels close
// even while that flag is set.
void CustomInfoPanel::onBuyUpdate(int itemClass, int itemIndex) {
    if (OnUnlockClicked().empty() || itemClass != type_index || itemIndex != value_index) return;
    isLocked = false;
    OnUnlockClicked().raise(nullptr);
}

void CustomInfoPanel::onInfoBtnClick() {
    if (!mInfoPopup) return;
    // Over the whole interface, as every popup is.
    mq::Object* parent = &object();
    while (parent->parent()) parent = parent->parent();
    auto& popup = mInfoPopup->instantiate<CustomizationDescriptionPopup>(parent);
    popup.UpdateDetails(title, description, img.get());
}

void CustomizationDescriptionPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_headerText", _headerText);
    f("_descriptionText", _descriptionText);
    f("_itemImage", _itemImage);
    f.operation("OnCbBackButtonPressed", [this] { OnCbBackButtonPressed(); });
}

// Without an image the popup keeps the picture it already has.
void CustomizationDescriptionPopup::UpdateDetails(const std::string& header, const std::string& text,
                                                  const mq::Image* image) {
    if (_headerText) _headerText->setText(header);
    if (_descriptionText) _descriptionText->setText(text);
    if (_itemImage && image) _itemImage->setSprite(image->sprite());
}

void CustomizationDescriptionPopup::OnBackKeyPressed() {
    if (GetResult())
        answer(0);
    else
        ClosePopup();
}

void SloganInfoPanel::describe(mq::Fields& f) {
    f("button", button);
    f("txtSlogan", txtSlogan);
}

void SloganInfoPanel::UpdateInfo(const std::string& text, const mq::Vec4& colour) {
    if (!txtSlogan) return;
    txtSlogan->setText(text);
    txtSlogan->color = colour;
}

// Recolours a row without touching its text; either part may be missing.
void SloganInfoPanel::UpdateColor(const mq::Vec4& buttonColour, const mq::Vec4& textColour) {
    if (button) button->color = buttonColour;
    if (txtSlogan) txtSlogan->color = textColour;
}
