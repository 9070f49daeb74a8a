#include "ui/framework/shared_popups.h"

#include "platform/core/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

/// The label of a button: the first text among its children.
void setLabel(const mq::Ref<mq::Button>& button, const std::string& value) {
    if (!button) return;
    if (auto* label = button->object().getComponentInChildren<mq::Text>(true)) label->setText(value);
}

void setSprite(const mq::Ref<mq::Button>& button, std::shared_ptr<mq::Sprite> sprite) {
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

void ConnectionPopupScript::SetText(const std::string& text) { setText(_DisplayText, text); }
void ConnectionPopupScript::SetButton1Text(const std::string& text) { setLabel(_Button1, text); }
void ConnectionPopupScript::SetButton2Text(const std::string& text) { setLabel(_Button2, text); }

void ConnectionPopupScript::EnbaleButton(int buttonIndex, bool enable, bool attacheTocenter_) {
    mq::Button* button = buttonIndex == 1 ? Button1() : buttonIndex == 2 ? Button2() : nullptr;
    if (!button) return;
    button->object().setActive(enable);
    if (attacheTocenter_) {
        // A row lays its buttons out side by side; centred, the button leaves it.
        auto& layout = button->object().getComponent<mq::LayoutElement>()
                           ? *button->object().getComponent<mq::LayoutElement>()
                           : button->object().addComponent<mq::LayoutElement>();
        layout.ignoreLayout = true;
        mq::RectTransform& rect = mq::rectOf(button->object());
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setAnchoredPosition({0, rect.anchoredPosition().y});
    }
}

void ConnectionPopupScript::OnButtonClicked(int n) {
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
    mIsInvertedpopup = inverted;
}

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

void PopupForceUpdate::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnClick", [this](int n) { CbOnClick(n); });
}

void PopupMaintenanceMode::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnClick", [this](int n) { CbOnClick(n); });
}
