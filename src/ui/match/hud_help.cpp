// The first match's help pages: shown once, before the stadium's fly-by, over the match screen.

#include "match/engine/state_controller.h"
#include "ui/framework/help_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/ui_screen_hud.h"

void UIScreenHUD::ShowHelp2019popup() {
    // With no prefab or no screen holder nothing can be opened, so the answer handler runs at once
    // with 0. It ignores the number, and the match still moves on to the stadium view.
    if (!_PopupHelp2019prefab || !_UiScreeenHolder) {
        CbPopupHelp2019tDelegate(0);
        return;
    }
    auto& help = _UiScreeenHolder->openPopup<PopupHelp2019>(*_PopupHelp2019prefab);
    _mPopupHelp2019 = &help;
    help.SetResult([this](int result) { CbPopupHelp2019tDelegate(result); });
}

void UIScreenHUD::CbPopupHelp2019tDelegate(int) {
    CloseHelpPopup();
    if (StateController* c = controller()) c->RequestSubState(SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW);
}

void UIScreenHUD::CloseHelpPopup() {
    // The pointer is cleared after closing, so a second call does nothing.
    if (_mPopupHelp2019) _mPopupHelp2019->ClosePopup();
    _mPopupHelp2019 = nullptr;
}
