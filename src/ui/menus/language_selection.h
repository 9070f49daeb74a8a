#pragma once
// The language screens. The first-run screen of the start-up scene (LANGUAGE) shows
// when the logo hides, settles the location-permission question (the explainer once,
// on the first run), and then passes on to the start-up loading screen with the chosen
// language, English unless the player tapped another. Beside it: a second language
// screen, the language popup of the menus, and the highlight of a language button.

#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Template;
struct Sprite;
} // namespace mq

/// The explainer shown before the location permission is asked for.
class PopupPermissionHandle : public Popup {
public:
    void CbOnClick(int result) { answer(result); }
    /// Opens the policy page in the browser.
    void OnPoliciesClicked(const std::string& url);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

class PopupLanguageSelection : public UIScreen {
public:
    /// Set once the player has answered the explainer.
    static constexpr const char* kPermissionHandled = "PERMISSIONHANDLED";
    static constexpr const char* kLocationPermission = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* kDefaultLanguage = "english";

    std::vector<mq::Ref<mq::Button>> languageButton;
    mq::Vec4 selectedColor{1}, deselectedColor{1};
    std::shared_ptr<mq::Sprite> _DelsectedSprite;
    const mq::Template* popupPermissionHandle = nullptr;
    mq::Ref<PopupPermissionHandle> refPopupPermissionHandle;
    /// The language to move on with, at the next frame.
    std::optional<std::string> _selectedLanguageString;

    /// Shows the screen and starts the permission step (the logo calls it as it hides).
    void FakeStart();
    void RequestPermission();
    void handlePermissionPopup();
    void CbOnPermissionPopupClicked(int result);
    static bool CheckPermissions(const std::string& permission);
    void onLanguageButtonClick(const std::string& language);
    void UpdateLanguage(const std::string& language);

    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

    void onCreate() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}
};

/// A language screen that opens itself and passes on to the start-up loading screen.
class UIScreenLanguageSceen : public UIScreen {
public:
    void CbOnNextButtonClicked();

    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

    void onCreate() override { Open(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}
};

/// The language popup: a button per language ("english", "Marathi", "Hindi", "tel"),
/// the current one shown, the others see-through (the buttons keep their own colour;
/// only the alpha of the two colours applies).
class CommonLanguagePopup : public Popup {
public:
    static constexpr const char* kLanguages[] = {"english", "Marathi", "Hindi", "tel"};

    std::vector<mq::Ref<mq::Button>> languageButton;
    mq::Vec4 visibleAlpha{1}, invisibleAlpha{1, 1, 1, 0};

    void HighlightButton(const std::string& language);
    /// Switches the interface to the language and shows its button.
    void onLanguageButtonClick(const std::string& language);
    void OnButtonClicked(int n);
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(0); }
};

/// The highlight of a language button: its image fully shown, or see-through.
class SelectLanguage : public mq::Component {
public:
    mq::Image* image() const;
    void UpdateButtonAlpha();
    void OnDeselect();
    void describe(mq::Fields& f) override;
};
