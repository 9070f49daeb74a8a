// The home screen's rate-us question and news.

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/time_synchronizer.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_popups.h"

namespace {
constexpr int kRateNow = 0;
}

void UIScreenMainMenu::HandleRateusPopup() {
    std::optional<RateUsInfoContainer> record = Constants::GetRateUs<RateUsInfoContainer>();
    if (!record) {
        record = RateUsInfoContainer{};
        Constants::SaveRateUs(*record);
    }
    // Every one of these cases leaves the stored record as it was, so a question held back by
    // another popup or by offline mode can still come up on a later call.
    if (Popup::CURR_POPUP_ID != 0 || Constants::IS_OFFLINE_MODE_ACTIVATED || !record->_ShowRateUs) return;
    record->_ShowRateUs = false;
    if (const TimeSynchronizer* clock = TimeSynchronizer::Instance()) {
        record->_Chk_Time = true;
        record->_RateUs_TimeStamp = clock->RealTimeStamp();
    }
    ShowRateuPopup();
    Constants::SaveRateUs(*record);
}

void UIScreenMainMenu::ShowRateuPopup() {
    // The reference doubles as the guard against a second copy: it is set as soon as the popup
    // opens, and CbOnRateUsClicked empties it again.
    if (!popupRateUs || !_UiScreeenHolder || refPopupRateUs) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupRateUs>(*popupRateUs);
    refPopupRateUs = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int result) { CbOnRateUsClicked(result); });
}

void UIScreenMainMenu::CbOnRateUsClicked(int result) {
    // The popup is closed through the reference before that is emptied; any answer gets this far,
    // and only kRateNow goes on to the link.
    if (refPopupRateUs) refPopupRateUs->ClosePopupAbstarct();
    refPopupRateUs = {};
    if (result != kRateNow) return;
    openLinkWithNotice(Config::URL_ANDROID());
    // The record is read afresh rather than carried over from HandleRateusPopup, so the fields
    // saved there survive and just _RateUsDone changes.
    if (auto record = Constants::GetRateUs<RateUsInfoContainer>()) {
        record->_RateUsDone = true;
        Constants::SaveRateUs(*record);
    }
}

void UIScreenMainMenu::ShowNewsPopup() {
    if (!popupNews || !_UiScreeenHolder || refPopupNews) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupNewsScript>(*popupNews);
    refPopupNews = mq::Ref<Popup>(&popup);
}
