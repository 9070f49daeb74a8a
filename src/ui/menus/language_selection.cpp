/*
 * Drives the language choice at first run and in the menus, together with the highlight of the
 * language buttons. PopupLanguageSelection stays hidden until FakeStart, then settles the location
 * permission. Both that step and a tap on a language leave a name in _selectedLanguageString,
 * which update() consumes at the next frame to move on to SERVER_LOADING. UIScreenLanguageSceen
 * and CommonLanguagePopup report through the same analytics helper, and the tap handlers switch
 * the interface through the shared Translations object.
 */
#include "ui/menus/language_selection.h"
#include "ui/framework/device_notices.h"

#include "foundation/player_prefs_plus.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "platform/device/permissions.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cctype>

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

void PopupPermissionHandle::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnClick", [this](int result) { CbOnClick(result); });
    f.operation("OnPoliciesClicked", [this](std::string url) { OnPoliciesClicked(url); });
}

void PopupPermissionHandle::OnPoliciesClicked(const std::string& url) { openLinkWithNotice(url); }

void PopupLanguageSelection::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f("languageButton", languageButton);
    mq::readColor(f, "selectedColor", selectedColor);
    mq::readColor(f, "deselectedColor", deselectedColor);
    // The sprite is given by name and looked up among the sprite assets. An unknown name is
    // reported as an error and leaves the field as it was.
    if (const std::string* t = f.text("_DelsectedSprite")) {
        if (auto* s = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, *t)))
            _DelsectedSprite = s->sprite;
        else
            f.error("_DelsectedSprite", "no sprite \"" + *t + "\"");
    }
    f("popupPermissionHandle", popupPermissionHandle);
    f.operation("FakeStart", [this] { FakeStart(); });
    f.operation("onLanguageButtonClick", [this](std::string language) { onLanguageButtonClick(language); });
}

void PopupLanguageSelection::onCreate() {
    UIScreen::onCreate();
    // Fully transparent from creation until FakeStart sets the alpha back to 1.
    if (canvasGroup) canvasGroup->alpha = 0;
}

void PopupLanguageSelection::FakeStart() {
    if (canvasGroup) canvasGroup->alpha = 1;
    // Once the explainer has been answered with 0, the stored flag is 1 and later runs go straight
    // to the permission request.
    if (PlayerPrefsPlus::GetInt(kPermissionHandled, 0) != 0)
        RequestPermission();
    else
        handlePermissionPopup();
}

void PopupLanguageSelection::handlePermissionPopup() {
    if (!popupPermissionHandle || !_UiScreeenHolder) return;
    refPopupPermissionHandle = &_UiScreeenHolder->openPopup<PopupPermissionHandle>(*popupPermissionHandle);
    refPopupPermissionHandle->SetResult([this](int result) { CbOnPermissionPopupClicked(result); });
}

void PopupLanguageSelection::CbOnPermissionPopupClicked(int result) {
    // An answer other than 0 stores nothing and leaves the explainer open, so the start-up waits
    // here.
    if (result != 0) return;
    PlayerPrefsPlus::StoreData(kPermissionHandled, 1);
    if (refPopupPermissionHandle) refPopupPermissionHandle->ClosePopupAbstarct();
    RequestPermission();
}

bool PopupLanguageSelection::CheckPermissions(const std::string& permission) {
    return mq::Permissions::granted(permission);
}

void PopupLanguageSelection::RequestPermission() {
    if (CheckPermissions(kLocationPermission)) {
        // Setting the name is what lets update() leave the screen. It does not call
        // setLanguageByName, so the interface language stays as it is.
        _selectedLanguageString = kDefaultLanguage;
        return;
    }
    // Granted or refused, the start-up goes on.
    mq::Permissions::request(
        kLocationPermission, [this](bool) { _selectedLanguageString = kDefaultLanguage; }, this);
}

void PopupLanguageSelection::onLanguageButtonClick(const std::string& language) {
    mq::Translations::shared().setLanguageByName(language);
    _selectedLanguageString = language;
}

void PopupLanguageSelection::UpdateLanguage(const std::string& language) {
    for (auto& button : languageButton) {
        if (!button) continue;
        // Names are compared without regard to case, so a button object named "English" matches
        // kDefaultLanguage, "english".
        bool chosen = lower(button->object().name()) == lower(language);
        if (auto* image = button->get<mq::Image>()) {
            image->setOverrideSprite(chosen ? _DelsectedSprite : nullptr);
            image->color = chosen ? selectedColor : deselectedColor;
        }
        if (auto* label = button->object().getComponentInChildren<mq::Text>(true)) label->color = selectedColor;
    }
}

void PopupLanguageSelection::update() {
    UIScreen::update();
    if (!_selectedLanguageString) return;
    UpdateLanguage(*_selectedLanguageString);
    // Emptied before the screen change, so that one choice moves on once and later frames return
    // early.
    _selectedLanguageString.reset();
    ChangeScreenWitoutLoading(UIScreenState::SERVER_LOADING);
}

namespace {

/// Sends an analytics event through the holder's shared parameter table.
void logLanguageEvent(UiScreenHolder* holder, const char* name, const char* parameter) {
    mq::AnalyticsParameters parameters;
    if (parameter) parameters.emplace_back(parameter, mq::Translations::shared().languageName());
    // The holder's table is filled before the parameters are moved into logEvent, after which they
    // must not be read. With a null parameter name the table is still cleared, so nothing of an
    // earlier event stays in it.
    if (holder) {
        holder->analyticsDictionary.clear();
        for (const auto& [key, value] : parameters) holder->analyticsDictionary[key] = value;
    }
    mq::Analytics::logEvent(name, std::move(parameters));
}

} // namespace

void UIScreenLanguageSceen::OpenAbstart() {
    // onCreate calls Open directly, so the event is logged on this path and not when the screen is
    // created.
    logLanguageEvent(_UiScreeenHolder.get(), "Language", nullptr);
    Open();
}

void UIScreenLanguageSceen::CbOnNextButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::SERVER_LOADING); }

void UIScreenLanguageSceen::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("CbOnNextButtonClicked", [this] { CbOnNextButtonClicked(); });
}

void CommonLanguagePopup::onStart() {
    visibleAlpha = {1, 1, 1, 1};
    invisibleAlpha = {1, 1, 1, 0};
    HighlightButton(mq::Translations::shared().languageName());
}

// Goes by position: languageButton must be in the order of kLanguages. "Hindi" is at index 2, so
// the third button gets alpha 1 and the others 0. An unknown name changes nothing.
void CommonLanguagePopup::HighlightButton(const std::string& language) {
    auto known = std::find(std::begin(kLanguages), std::end(kLanguages), language);
    if (known == std::end(kLanguages)) return;
    auto chosen = static_cast<std::size_t>(known - std::begin(kLanguages));
    for (std::size_t i = 0; i < languageButton.size(); ++i)
        if (auto* image = languageButton[i] ? languageButton[i]->object().getComponent<mq::Image>() : nullptr)
            image->color.a = (i == chosen ? visibleAlpha : invisibleAlpha).a;
}

void CommonLanguagePopup::onLanguageButtonClick(const std::string& language) {
    mq::Translations::shared().setLanguageByName(language);
    // Goes by object name, unlike HighlightButton, and the case must match: a button named "hindi"
    // would not light up for "Hindi".
    for (auto& button : languageButton)
        if (auto* image = button ? button->object().getComponent<mq::Image>() : nullptr)
            image->color.a = (button->object().name() == language ? visibleAlpha : invisibleAlpha).a;
}

void CommonLanguagePopup::OnButtonClicked(int n) {
    // Logged before the answer and with the language current at that moment, so a tap made in the
    // popup is already counted. The back key comes here too, with 0.
    logLanguageEvent(_UiScreenHolderRef.get(), "Language", "Language");
    answer(n);
}

void CommonLanguagePopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f("languageButton", languageButton);
    f.operation("onLanguageButtonClick", [this](const std::string& name) { onLanguageButtonClick(name); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

mq::Image* SelectLanguage::image() const { return object().getComponent<mq::Image>(); }

void SelectLanguage::UpdateButtonAlpha() {
    if (auto* i = image()) i->color.a = 1;
}

void SelectLanguage::OnDeselect() {
    if (auto* i = image()) i->color.a = 0;
}

void SelectLanguage::describe(mq::Fields& f) {
    f.operation("UpdateButtonAlpha", [this] { UpdateButtonAlpha(); });
    f.operation("OnDeselect", [this] { OnDeselect(); });
}
