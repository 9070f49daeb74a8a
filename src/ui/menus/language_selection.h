#pragma once
// The first-run language screen of the start-up scene (LANGUAGE). It shows when the
// logo hides, settles the location-permission question (the explainer once, on the
// first run), and then passes on to the start-up loading screen with the chosen
// language, English unless the player tapped another.

#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Button;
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
