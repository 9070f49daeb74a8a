#include "modes/online/screens/exhibition_opponent.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

namespace {
constexpr int kHomeTab = 0, kPlayTab = 1;
} // namespace

void UIScreenExhibitionOpponentFinding::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("searchForOpponent", [this] { searchForOpponent(); });
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
}

void UIScreenExhibitionOpponentFinding::OpenAbstart() {
    Open();
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void UIScreenExhibitionOpponentFinding::CloseAbstart() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    Close();
}

void UIScreenExhibitionOpponentFinding::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    CbOnBackButtonClicked();
}

void UIScreenExhibitionOpponentFinding::CbOnBackButtonClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        ChangeScreenWitoutLoading(UIScreenState::OFFLINE_MAIN_MENU);
        return;
    }
    if (!_UiScreeenHolder || !_UiScreeenHolder->MenuHUD) return;
    const UIScreenState bar = _UiScreeenHolder->MenuHUD->MainMenuScreenName;
    if (bar == UIScreenState::PLAY)
        UiScreenHolder::MainMenuTransitionEvent(kPlayTab);
    else if (bar == UIScreenState::MAIN_MENU)
        UiScreenHolder::MainMenuTransitionEvent(kHomeTab);
}

void UIScreenExhibitionOpponentFinding::searchForOpponent() {
    Constants::IS_EXHIBITION_RANDOM_OPPONENT = true;
    ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
}
