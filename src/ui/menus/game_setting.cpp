/*
 * Drives the settings: the pictures that explain the batting controls, the graphics levels, and
 * the popup with its tabs, languages, camera and control choices. A button's operation passes a
 * name, which is parsed into an enum, stored through Constants, the commentary service or the
 * preferences, and then used to find the button to highlight. The camera and control buttons are
 * therefore found by object names equal to the enum names. When the popup is enabled it sends the
 * stored values through the same handlers, so the highlights match what is saved. A camera choice
 * made in the popup is also raised to the match's feeds.
 */
#include "ui/menus/game_setting.h"
#include "ui/framework/device_notices.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/config.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/cameras/camera_feeds.h"
#include "match/commentary/commentary_manager.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* kControllerClickedBefore = "SETTING_POPUP_CONTROLLER_CLICKED_BEFORE";
// A fixed time for the spinner; nothing reports back when the new quality has been applied.
constexpr float kQualitySwitchSeconds = 3;

// Names that do not resolve to a sprite are dropped, so the list can be shorter than the text and
// later pictures move up. Code that indexes it has to check the size.
std::vector<std::shared_ptr<mq::Sprite>> sprites(mq::Fields& f, std::string_view name) {
    std::vector<std::shared_ptr<mq::Sprite>> out;
    if (const std::string* text = f.text(name))
        for (auto item : mq::Fields::splitList(*text))
            if (auto* asset = static_cast<const mq::SpriteAsset*>(f.asset("sprite", item)))
                out.push_back(asset->sprite);
    return out;
}

// Returns null when the field yields no asset; the callers then keep the sprite they already have.
std::shared_ptr<mq::Sprite> sprite(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    return asset ? asset->sprite : nullptr;
}

// The sprite and the image colour go to the object itself, the label colour to the texts found
// among its children. The sprite may be null, which is what the language, camera and quality
// buttons pass when they are not chosen.
void paint(mq::Object& o, const std::shared_ptr<mq::Sprite>& s, mq::Vec4 image, mq::Vec4 label) {
    if (auto* i = o.getComponent<mq::Image>()) {
        i->setOverrideSprite(s);
        i->color = image;
    }
    for (auto* t : o.getComponentsInChildren<mq::Text>()) t->color = label;
}

std::string lower(std::string s) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

// The batting-control pictures.

void GameSettingControl::describe(mq::Fields& f) {
    f("_MainDisplayImage", _MainDisplayImage);
    f("_Image_Dot_1", _Image_Dot_1);
    f("_Image_Dot_2", _Image_Dot_2);
    f("_Image_Dot_3", _Image_Dot_3);
    // Reading the list only when the field is present keeps the current pictures from being
    // replaced by an empty list.
    if (f.text("_JoyStick_Sprite")) _JoyStick_Sprite = sprites(f, "_JoyStick_Sprite");
    if (f.text("_Swipe_Sprite")) _Swipe_Sprite = sprites(f, "_Swipe_Sprite");
    mq::readColor(f, "_Active_Dot", _Active_Dot);
    mq::readColor(f, "_InActive_Dot", _InActive_Dot);
    f.operation("CbOnLeftArrowClicked", [this] { CbOnLeftArrowClicked(); });
    f.operation("CbOnRightArrowClicked", [this] { CbOnRightArrowClicked(); });
}

// From an arrow button the control argument is ignored and the current scheme stays. From a choice
// of scheme it replaces the current one, while each scheme keeps its own page index, so going to
// the joystick and back returns to the swipe page last seen.
void GameSettingControl::UpdateControlPanel(Constants::GameplayControlType control, bool isFromArrowButton) {
    if (!isFromArrowButton) mCurrGameplayControlType = control;
    const mq::Ref<mq::Image> dots[] = {_Image_Dot_1, _Image_Dot_2, _Image_Dot_3};
    const bool swipe = mCurrGameplayControlType == Constants::GameplayControlType::SWIPE;
    const int page = swipe ? mCurrSwipeIndex : mCurrJoyStickIndex;
    const auto& pictures = swipe ? _Swipe_Sprite : _JoyStick_Sprite;
    // Swipe has two pages and the joystick three, so the third dot shows for the joystick only.
    if (_Image_Dot_3) _Image_Dot_3->object().setActive(!swipe);
    // If the list has no picture for this page, the last picture stays, though the dots still
    // move.
    if (_MainDisplayImage && page < static_cast<int>(pictures.size())) _MainDisplayImage->setSprite(pictures[page]);
    for (int i = 0; i < 3; ++i)
        if (dots[i]) dots[i]->color = i == page ? _Active_Dot : _InActive_Dot;
}

// The pages stop at the ends and do not wrap: left on page 0 gives clamp(-1, 0, 2), which is 0
// again.
void GameSettingControl::CbOnLeftArrowClicked() {
    if (mCurrGameplayControlType == Constants::GameplayControlType::SWIPE)
        mCurrSwipeIndex = std::clamp(mCurrSwipeIndex - 1, 0, 1);
    else
        mCurrJoyStickIndex = std::clamp(mCurrJoyStickIndex - 1, 0, 2);
    UpdateControlPanel(mCurrGameplayControlType, true);
}

// The upper limits must agree with the number of dots shown: 1 for swipe, 2 for the joystick.
// Right on the last swipe page gives clamp(2, 0, 1), so it stays on 1.
void GameSettingControl::CbOnRightArrowClicked() {
    if (mCurrGameplayControlType == Constants::GameplayControlType::SWIPE)
        mCurrSwipeIndex = std::clamp(mCurrSwipeIndex + 1, 0, 1);
    else
        mCurrJoyStickIndex = std::clamp(mCurrJoyStickIndex + 1, 0, 2);
    UpdateControlPanel(mCurrGameplayControlType, true);
}

// The graphics levels.

void PopupGraphicSetting::describe(mq::Fields& f) {
    f("_QualityObjectList", _QualityObjectList);
    f("_UIScreenHolder", _UIScreenHolder);
    mq::readColor(f, "selectedColor", selectedColor);
    mq::readColor(f, "deselectedColor", deselectedColor);
    mq::readColor(f, "_Text_DeselectedColor", _Text_DeselectedColor);
    if (auto s = sprite(f, "_SectedSprite")) _SectedSprite = s;
    f.operation("CbOnSettingButtonClicked", [this](int q) { CbOnSettingButtonClicked(q); });
}

void PopupGraphicSetting::onStart() {
    if (!_UIScreenHolder) _UIScreenHolder = mq::Ref<UiScreenHolder>(object().getComponentInParent<UiScreenHolder>());
    mCurrentQualityLevel = PlayerPrefsPlus::GetInt(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, 0);
    // Cleared so that the call below only marks the stored level, without applying it again or
    // showing the spinner. That call sets the flag to true, and from then on a click counts as a
    // real change.
    mSetQuality = false;
    CbOnSettingButtonClicked(mCurrentQualityLevel);
}

// Serves both the first display and the player's clicks; mSetQuality tells them apart. The quality
// argument is an index into _QualityObjectList, and a value outside the list leaves every button
// unmarked.
void PopupGraphicSetting::CbOnSettingButtonClicked(int quality) {
    if (mSetQuality) {
        if (auto* device = DeviceInfo::Instance()) device->SetQuality(quality);
        run(LoadingCoroutine());
    }
    if (_UIScreenHolder) {
        _UIScreenHolder->analyticsDictionary.clear();
        // The level reported is read back from the preference after the device has had the new
        // quality, not taken from the argument.
        const int stored = PlayerPrefsPlus::GetInt(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, 0);
        const char* names[] = {"LOW", "MEDIUM", "HIGH", "ULTRAHIGH"};
        // Levels 0 to 3 are sent by name, so 2 becomes "HIGH"; any other stored number is sent as
        // its digits, which also keeps the index inside names.
        const std::string level = stored >= 0 && stored < 4 ? names[stored] : std::to_string(stored);
        _UIScreenHolder->analyticsDictionary["Quality"] = level;
        mq::Analytics::logEvent("GraphicsQualitySelected", {{"Quality", level}});
    }
    mSetQuality = true;
    for (int i = 0; i < static_cast<int>(_QualityObjectList.size()); ++i)
        if (_QualityObjectList[i]) {
            const bool chosen = i == quality;
            paint(*_QualityObjectList[i], chosen ? _SectedSprite : nullptr, chosen ? selectedColor : deselectedColor,
                  chosen ? selectedColor : _Text_DeselectedColor);
        }
}

mq::Task PopupGraphicSetting::LoadingCoroutine() {
    if (_UIScreenHolder) _UIScreenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kQualitySwitchSeconds);
    // The holder is tested again because it may have gone during the wait.
    if (_UIScreenHolder) _UIScreenHolder->DeActivateLoadingSpinner();
}

// The popup.

mq::StaticEvent<Constants::ControlModeType>& PopupGameSetting::OnCameraModeClicked() {
    // A local static, created on first use, so that all callers share one event whatever the order
    // in which files are initialised.
    static mq::StaticEvent<Constants::ControlModeType> event;
    return event;
}

void SettingChoices::describeChoices(mq::Fields& f) {
    f("languageButton", languageButton);
    if (auto s = sprite(f, "OrangeButton")) OrangeButton = s;
    mq::readColor(f, "selectedTextHeader", selectedTextHeader);
    mq::readColor(f, "deSelectedTextHeader", deSelectedTextHeader);
    f("commentryBtn", commentryBtn);
    f("_CameraTypeButtonList", _CameraTypeButtonList);
    f("_GamePlayTypeButtonList", _GamePlayTypeButtonList);
    f("_GameSettingControlRef", _GameSettingControlRef);
    // The operation changes the language first and then repaints. onLanguageButtonClick alone only
    // repaints, which lets the popup call it on opening without setting the language anew.
    f.operation("onLanguageButtonClick", [this](std::string l) {
        mq::Translations::shared().setLanguageByName(l);
        onLanguageButtonClick(l);
    });
    f.operation("CbOnSetCommenrtryLanguage", [this](std::string l) { CbOnSetCommenrtryLanguage(l); });
    f.operation("CbOnPlayerCameraModeButtonCliked", [this](std::string m) { CbOnPlayerCameraModeButtonCliked(m); });
    f.operation("CbOnPlayerControlModeButtonCliked", [this](std::string c) { CbOnPlayerControlModeButtonCliked(c); });
}

void PopupGameSetting::describe(mq::Fields& f) {
    Popup::describe(f);
    describeChoices(f);
    f("headerTabs", headerTabs);
    f("tabs", tabs);
    if (auto s = sprite(f, "selectedHeader")) selectedHeader = s;
    if (auto s = sprite(f, "deSelectedHeader")) deSelectedHeader = s;
    f("titleGraphicsSetting", titleGraphicsSetting);
    f("titleCreditBtn", titleCreditBtn);
    f("newImg", newImg);
    f("_Header", _Header);
    f("_Footer", _Footer);
    f("_CreditObject", _CreditObject);
    f("_ExtratabIndex", _ExtratabIndex);
    f.operation("CbOnTabBtnClicked", [this](int i) { CbOnTabBtnClicked(i); });
    f.operation("CbOnControlClicked", [this] { CbOnControlClicked(); });
    f.operation("CbOnCloseBtnClicked", [this] { CbOnCloseBtnClicked(); });
    f.operation("CbOnOkButtonClicked", [this] { CbOnOkButtonClicked(); });
    f.operation("CbExtra_Credit_Clicked", [this] { CbExtra_Credit_Clicked(); });
    f.operation("CbCreditBackButtonClicked", [this] { CbCreditBackButtonClicked(); });
    f.operation("CbExtra_Feedback_Clicked", [this] { CbExtra_Feedback_Clicked(); });
}

// Buttons are compared by address, so a null chosen clears the highlight of the whole group.
// Callers rely on this when no button matches the current value.
void SettingChoices::highlight(const std::vector<mq::Ref<mq::Button>>& group, const mq::Button* chosen) const {
    for (const auto& b : group)
        if (b) {
            const bool on = b.get() == chosen;
            paint(b->object(), on ? OrangeButton : nullptr, on ? mq::Vec4(1) : mq::Vec4(0, 0, 0, 1),
                  on ? selectedTextHeader : deSelectedTextHeader);
        }
}

void PopupGameSetting::onEnable() {
    Popup::onEnable();
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
    UpdateCommentaryLanguageSelection();
    // Only moves the highlight to the current language.
    onLanguageButtonClick(mq::Translations::shared().languageName());
    UpdateCommentaryLanguageSelection();
    // Goes through the click handler, so opening the popup stores the current camera mode again
    // and raises it to the camera and light feeds as well.
    CbOnPlayerCameraModeButtonCliked(std::string(mq::enumName(Constants::GetCurrentControlModeType())));
    CbOnPlayerControlModeButtonCliked(std::string(mq::enumName(Constants::GetCurrentGamePlayControlModeType())));
    ShowNewImage();
}

void PopupGameSetting::onDisable() {
    // Ends the banner advert that onEnable asked for, so that it does not outlast the popup.
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    Popup::onDisable();
}

void PopupGameSetting::onStart() {
    // Each handler keeps its own copy of i; a reference would be dangling by the time of the
    // click.
    for (int i = 0; i < static_cast<int>(headerTabs.size()); ++i)
        if (headerTabs[i]) headerTabs[i]->onClick(*this, [this, i] { CbOnTabBtnClicked(i); });
}

// Called by the opener to pick the first tab. During a match the graphics and credit titles are
// hidden; with false both are left as they were.
void PopupGameSetting::InitPopGameSetiing(bool isfromIngame) {
    mCurrControlType = Constants::GetCurrentControlModeType();
    mCurrGammePlayControlType = Constants::GetCurrentGamePlayControlModeType();
    mIsFromnIngame = isfromIngame;
    CbOnTabBtnClicked(0);
    if (isfromIngame) {
        if (titleGraphicsSetting) titleGraphicsSetting->setActive(false);
        if (titleCreditBtn) titleCreditBtn->setActive(false);
    }
}

// Header i belongs to page i. There may be fewer pages than headers, in which case the header is
// still painted, and an index outside the list switches off every page that has a header.
void PopupGameSetting::CbOnTabBtnClicked(int index) {
    for (int i = 0; i < static_cast<int>(headerTabs.size()); ++i) {
        const bool on = i == index;
        if (headerTabs[i])
            paint(headerTabs[i]->object(), on ? selectedHeader : deSelectedHeader,
                  on ? mq::Vec4(1) : mq::Vec4(0, 0, 0, 1), on ? selectedTextHeader : deSelectedTextHeader);
        if (i < static_cast<int>(tabs.size()) && tabs[i]) tabs[i]->setActive(on);
    }
}

void SettingChoices::onLanguageButtonClick(const std::string& language) {
    const mq::Button* chosen = nullptr;
    for (const auto& b : languageButton)
        if (b && lower(b->object().name()) == lower(language)) chosen = b.get();
    highlight(languageButton, chosen);
}

void SettingChoices::CbOnSetCommenrtryLanguage(const std::string& language) {
    // Upper-cased to fit the enum's names, so "hindi" finds HINDI; an unknown name changes
    // nothing.
    auto parsed = mq::enumFromName<CommentryLanguage>(upper(language));
    if (!parsed) return;
    // Without a running service the choice is written straight to the service's preference key.
    // The update below then returns early, so the highlight does not move.
    if (auto* service = CommentaryManager::Instance())
        service->SetCommentryLanguage(*parsed);
    else
        PlayerPrefsPlus::StoreData(CommentaryManager::kLanguagePreference, static_cast<int>(*parsed));
    UpdateCommentaryLanguageSelection();
}

// The buttons are known by their place: the first is English, the second Hindi. Any other
// language, or a missing button, leaves none highlighted.
void SettingChoices::UpdateCommentaryLanguageSelection() {
    auto* service = CommentaryManager::Instance();
    if (!service) return;
    const mq::Button* chosen = nullptr;
    if (service->language == CommentryLanguage::ENGLISH && !commentryBtn.empty()) chosen = commentryBtn[0].get();
    if (service->language == CommentryLanguage::HINDI && commentryBtn.size() > 1) chosen = commentryBtn[1].get();
    highlight(commentryBtn, chosen);
}

// Returns false before changing anything when the name is unknown, so a caller can tell whether
// there is a new mode to announce. The button's object name must equal the mode exactly, case
// included, unlike the interface languages.
bool SettingChoices::chooseCameraMode(const std::string& mode) {
    auto parsed = mq::enumFromName<Constants::ControlModeType>(mode);
    if (!parsed) return false;
    mCurrControlType = *parsed;
    Constants::SetCurrentControlModeType(static_cast<int>(*parsed));
    const mq::Button* chosen = nullptr;
    for (const auto& b : _CameraTypeButtonList)
        if (b && b->object().name() == mode) chosen = b.get();
    highlight(_CameraTypeButtonList, chosen);
    return true;
}

void SettingChoices::CbOnPlayerCameraModeButtonCliked(const std::string& mode) { chooseCameraMode(mode); }

// Adds the announcement to what SettingChoices does, which is only to store and highlight the
// mode.
void PopupGameSetting::CbOnPlayerCameraModeButtonCliked(const std::string& mode) {
    if (!chooseCameraMode(mode)) return;
    // A copy, so that the three feeds receive the same mode even if a listener changes
    // mCurrControlType while they are being raised.
    const Constants::ControlModeType parsed = mCurrControlType;
    if (!OnCameraModeClicked().empty()) OnCameraModeClicked().raise(parsed);
    // The match's cameras and the stadium's lights hear it through their own feeds, which live below the menus.
    match::CameraFeeds::OnCameraModeClicked().raise(parsed);
    match::DirectionalLightSetting::OnCameraModeClicked().raise(parsed);
}

// An unknown name leaves the setting, the highlight and the pictures as they were.
void SettingChoices::CbOnPlayerControlModeButtonCliked(const std::string& control) {
    auto parsed = mq::enumFromName<Constants::GameplayControlType>(control);
    if (!parsed) return;
    mCurrGammePlayControlType = *parsed;
    Constants::SetCurrentGamePlayControlModeType(static_cast<int>(*parsed));
    const mq::Button* chosen = nullptr;
    for (const auto& b : _GamePlayTypeButtonList)
        if (b && b->object().name() == control) chosen = b.get();
    highlight(_GamePlayTypeButtonList, chosen);
    // Passing false makes the picture panel switch to the chosen scheme instead of keeping its
    // own.
    if (_GameSettingControlRef) _GameSettingControlRef->UpdateControlPanel(*parsed, false);
}

// Only the first click does anything: it stores the key, and the key's presence stops later ones.
void PopupGameSetting::CbOnControlClicked() {
    if (PlayerPrefsPlus::HasKey(kControllerClickedBefore)) return;
    PlayerPrefsPlus::StoreData(kControllerClickedBefore, 1);
    if (newImg) newImg->setActive(false);
}

// Hides the mark once the key holds the 1 stored by CbOnControlClicked; it never turns the mark
// on, so before that click the layout's own state stands.
void PopupGameSetting::ShowNewImage() {
    if (newImg && PlayerPrefsPlus::GetInt(kControllerClickedBefore, 0) == 1) newImg->setActive(false);
}

// With an advert due, the popup does not answer here: handlePauseSetting takes over from the
// advert's callback. Otherwise it answers 0 at once.
void PopupGameSetting::CbOnOkButtonClicked() {
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        mq::Ref<PopupGameSetting> self(this);
        ads->ShowExhibitionForcedAds(
            [self](int reward) {
                // The popup may have been destroyed while the advert was up, so the callback goes
                // through a reference it can test.
                if (self) self->handlePauseSetting(reward);
            },
            ExhibitionAdLocation::PAUSE_SETTINGS);
        return;
    }
    answer(0);
}

// The credits take the place of the header and footer, so leaving them has to go through
// CbCreditBackButtonClicked, which brings both back.
void PopupGameSetting::CbExtra_Credit_Clicked() {
    if (_CreditObject) _CreditObject->setActive(true);
    if (_Footer) _Footer->setActive(false);
    if (_Header) _Header->setActive(false);
}

void PopupGameSetting::CbCreditBackButtonClicked() {
    if (_CreditObject) _CreditObject->setActive(false);
    if (_Footer) _Footer->setActive(true);
    if (_Header) _Header->setActive(true);
    // Selects the tab at _ExtratabIndex again, so that its header and page are the ones shown
    // after the credits.
    CbOnTabBtnClicked(_ExtratabIndex);
}

void PopupGameSetting::CbExtra_Feedback_Clicked() { openLinkWithNotice(Config::URL_ANDROID()); }
