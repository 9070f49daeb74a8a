// The batting controls' handlers that the screen's life cycle relies on: the loft switch,
// the defence button's place, the pause button's availability, the per-ball super-bat
// refresh and the two toggles of the newer layout.

#include "ui/match/ui_screen_hud.h"

#include "foundation/constants.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void UIScreenHUD::CbOnLoftBatButtonClicked() {
    Constants::IS_LOFTED_SHOT = !Constants::IS_LOFTED_SHOT;
    UpdateLoftButtonSprite();
}

void UIScreenHUD::UpdateLoftButtonSprite() {
    const bool lofted = Constants::IS_LOFTED_SHOT;
    if (_LoftButton)
        if (auto* image = _LoftButton->getComponent<mq::Image>())
            image->setOverrideSprite(lofted ? _LoftSelectedSprite : nullptr);
    if (_Swipe_LoftButton_Text) _Swipe_LoftButton_Text->setText(lofted ? "@loft" : "@ground_shot");
}

namespace {
constexpr mq::Vec2 kDefenceBesideStrokes{-469, 330}, kDefenceAboveLoft{-378, 470};
} // namespace

void UIScreenHUD::SetDefenceButtonPositon() {
    if (!_DefenceButton) return;
    auto* rt = _DefenceButton->getComponent<mq::RectTransform>();
    if (!rt) return;
    const bool joystick = Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::JOYSTICK;
    // Beside the stroke buttons with the joystick, above the loft switch with the swipe; both
    // clear of the information panels.
    rt->setAnchoredPosition(joystick ? kDefenceBesideStrokes : kDefenceAboveLoft);
}

void UIScreenHUD::EnablePauseFunctionnality(bool enable) {
    mHandleBackButton = enable;
    // The tutorial has no pause: its button never shows there.
    if (_PauseButton) _PauseButton->setActive(enable && Constants::CURR_GAME_MODE != GameMode::FTUE);
}

void UIScreenHUD::UpdateSuperBatButtonStatus() {
    Constants::state().IS_SUPER_BAT_ACTIVATED = false;
    isSuperbatUsing = false;
}

void UIScreenHUD::OnProToggleComplte() {
    if (!_PRO_ToggleImage || _ProFoottext.empty()) return;
    if (mq::Object* label = _PRO_ToggleImage->find("Label"))
        if (auto* t = label->getComponent<mq::Text>()) t->setText(_ProFoottext.front());
}

void UIScreenHUD::OnCasualToggleComplte() { Constants::IS_LOFTED_SHOT = mCasualControl_ShotModifierIndex != 0; }
