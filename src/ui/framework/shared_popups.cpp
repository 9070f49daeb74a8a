/*
 * Puts text, sprites and button states into the shared popups and binds their fields and clicks to
 * the authored layouts. A describe call runs Popup::describe first, then names the fields and the
 * operation that a button in the layout triggers with a number. That number goes on to the opener
 * as the answer; the connection popup closes itself instead when no Result is set. Openers call
 * the setters after opening a popup, and the widget refs are tested before use, so a layout may
 * leave a widget out.
 */
#include "ui/framework/shared_popups.h"

#include "platform/core/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"

namespace {

// Skips a text the layout left unbound, so callers need no test of their own.
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

/// The label of a button: the first text among its children.
void setLabel(const mq::Ref<mq::Button>& button, const std::string& value) {
    if (!button) return;
    if (auto* label = button->object().getComponentInChildren<mq::Text>(true)) label->setText(value);
}

/// Takes a button out of its row's layout and puts it in the middle of the row.
void centre(mq::Button& button) {
    mq::Object& o = button.object();
    // An existing LayoutElement is reused, so centring the same button twice adds no second one.
    auto* layout = o.getComponent<mq::LayoutElement>();
    (layout ? *layout : o.addComponent<mq::LayoutElement>()).ignoreLayout = true;
    mq::RectTransform& rect = mq::rectOf(o);
    // With both anchors at the parent's middle, x = 0 means the middle of the row; y keeps its
    // value. Nothing here puts the button back into the layout, so a later call without centring
    // leaves it where it is.
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setAnchoredPosition({0, rect.anchoredPosition().y});
}

/// A sprite field by asset name.
void spriteField(mq::Fields& f, std::string_view name, std::shared_ptr<mq::Sprite>& sprite) {
    // When the field is absent the sprite stays as it was. An unknown asset name also leaves it
    // alone, but is reported as an error on that field.
    if (const std::string* t = f.text(name)) {
        if (auto* s = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, *t)))
            sprite = s->sprite;
        else
            f.error(name, "no sprite \"" + *t + "\"");
    }
}

void setSprite(const mq::Ref<mq::Button>& button, std::shared_ptr<mq::Sprite> sprite) {
    // A null sprite means "keep the present one", so an opener can replace the picture of one
    // button and not the other.
    if (!button || !sprite) return;
    if (auto* image = button->get<mq::Image>()) image->setSprite(std::move(sprite));
}

} // namespace

void ConnectionPopupScript::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_DisplayText", _DisplayText);
    f("_Button1", _Button1);
    f("_Button2", _Button2);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// The connection's messages are named in English where they arise: they read in the language in force.
void ConnectionPopupScript::SetText(const std::string& text) { setText(_DisplayText, uiWords(text)); }
// uiWords lets the caller give English words or a key, such as the "@ok" that ShowAsNotice passes.
void ConnectionPopupScript::SetButton1Text(const std::string& text) { setLabel(_Button1, uiWords(text)); }
void ConnectionPopupScript::SetButton2Text(const std::string& text) { setLabel(_Button2, uiWords(text)); }

void ConnectionPopupScript::EnbaleButton(int buttonIndex, bool enable, bool attacheTocenter_) {
    // Buttons count from 1; any index but 1 and 2 gives null and the call does nothing. Centring
    // is applied even when the button is being hidden.
    mq::Button* button = buttonIndex == 1 ? Button1() : buttonIndex == 2 ? Button2() : nullptr;
    if (!button) return;
    button->object().setActive(enable);
    if (attacheTocenter_) centre(*button);
}

// Hiding button 2 does not stop the back key from answering 2, so an opener that sets a Result
// must expect 2 here as well as the number of the OK button.
void ConnectionPopupScript::ShowAsNotice() {
    EnbaleButton(1, true, true);
    SetButton1Text("@ok");
    EnbaleButton(2, false, false);
}

void ConnectionPopupScript::OnButtonClicked(int n) {
    // The back key arrives here too, as 2, so a popup without a Result can be closed with it.
    if (GetResult())
        answer(n);
    else
        ClosePopup();
}

void quitPopUp::describe(mq::Fields& f) {
    Popup::describe(f);
    f("txtTitle", txtTitle);
    f("txtMessage", txtMessage);
    f("txtYes", txtYes);
    f("txtNo", txtNo);
    f("_Text_MainHeading", _Text_MainHeading);
    f("_Button1", _Button1);
    f("_Button2", _Button2);
    f("mIsInvertedpopup", mIsInvertedpopup);
    f("_Quitpopupparent", _Quitpopupparent);
    f("_Deletepopupparent", _Deletepopupparent);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// The strings are shown as given, without uiWords, so the caller passes them ready to read. The
// last two lines bring back the question layout in case ShowDeletepopup was used before.
// mIsInvertedpopup is not touched.
void quitPopUp::UpdateText(const std::string& title, const std::string& message, const std::string& yesString,
                           const std::string& noString) {
    setText(txtTitle, title);
    setText(txtMessage, message);
    setText(txtYes, yesString);
    setText(txtNo, noString);
    if (_Quitpopupparent) _Quitpopupparent->setActive(true);
    if (_Deletepopupparent) _Deletepopupparent->setActive(false);
}

void quitPopUp::UpdateTextWithButonSprite(const std::string& title, const std::string& message,
                                          const std::string& yesString, const std::string& noString,
                                          std::shared_ptr<mq::Sprite> yesSprite, std::shared_ptr<mq::Sprite> noSprite,
                                          bool inverted) {
    UpdateText(title, message, yesString, noString);
    setSprite(_Button1, std::move(yesSprite));
    setSprite(_Button2, std::move(noSprite));
    // Written on each call, over the authored value: with true the back key answers 1, with false
    // 0.
    mIsInvertedpopup = inverted;
}

// The mirror of UpdateText: both parents are switched together so that one layout shows. Only the
// heading is filled; the other texts keep what they had.
void quitPopUp::ShowDeletepopup(const std::string& text) {
    if (_Deletepopupparent) _Deletepopupparent->setActive(true);
    if (_Quitpopupparent) _Quitpopupparent->setActive(false);
    setText(_Text_MainHeading, text);
}

void GenericPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_DisplayText", _DisplayText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void GenericPopup::Settext(const std::string& text) { setText(_DisplayText, text); }

void PopupLevelUpgrade::describe(mq::Fields& f) {
    Popup::describe(f);
    f("someText", someText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// The operation is called CbOnClick here and in the maintenance popup, not OnButtonClicked as in
// the others; a layout has to use the matching name.
void PopupForceUpdate::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnClick", [this](int n) { CbOnClick(n); });
}

void PopupMaintenanceMode::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnClick", [this](int n) { CbOnClick(n); });
}

void TournamentSlotPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Button1", _Button1);
    f("_Text_Heading", _Text_Heading);
    f("_Text_Msg", _Text_Msg);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void TournamentSlotPopup::Setpopup(const std::string& heading, const std::string& msg) {
    // Its openers name a notice in English or by its key: both read in the language in force.
    setText(_Text_Heading, uiWords(heading));
    setText(_Text_Msg, uiWords(msg));
}

void PopupWagerRequirement::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_MsgText", _MsgText);
    f("advertiseIcon", advertiseIcon);
    // The sprite is held by shared_ptr and not by a widget ref, so it is looked up by asset name.
    spriteField(f, "cashSpr", cashSpr);
    f("txtTitle", txtTitle);
    f("notEnoughCointitle", notEnoughCointitle);
    f("txtAdCurrency", txtAdCurrency);
    f("_VideoAdButton", _VideoAdButton);
    f("_Button_1", _Button_1);
    f("_Button_2", _Button_2);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupWagerRequirement::SetTitleText(const std::string& text) { setText(_MsgText, text); }

// The words come from the layout's notEnoughCointitle, or from kNotEnoughCurrency when the layout
// sets none.
void PopupWagerRequirement::UpdateNotEnoughCurrencyTitle() { setText(txtTitle, uiWords(notEnoughCointitle)); }

void PopupWagerRequirement::EnableButton(int buttonIndex, const std::string& buttonText, bool enable,
                                         bool attachTocenter) {
    const mq::Ref<mq::Button>& button = buttonIndex == 1 ? _Button_1 : _Button_2;
    // The choice above takes _Button_2 for every index but 1, so this test is what keeps a 3, the
    // advert button's number, from changing button 2.
    if ((buttonIndex != 1 && buttonIndex != 2) || !button) return;
    button->object().setActive(enable);
    if (attachTocenter) centre(*button);
    setLabel(button, buttonText);
}

void PopupWagerRequirement::EnableAdButton(bool enable) {
    if (_VideoAdButton) _VideoAdButton->setActive(enable);
}

void PopupWagerRequirement::EnableAdButton(bool enable, bool isCash, int amount) {
    EnableAdButton(enable);
    // A null override takes the cash icon off again, so the authored coin shows. Icon and amount
    // are set even when the button is being hidden.
    if (advertiseIcon) advertiseIcon->setOverrideSprite(isCash ? cashSpr : nullptr);
    setText(txtAdCurrency, uiFormat("wager_advert_get", amount));
}
