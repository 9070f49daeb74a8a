/*
 * Passes calls between the replay and its widgets and keeps no replay state beyond one flag. The
 * panel starts hidden, attaches itself to the ReplayScript when enabled, and is then driven
 * through the ReplayPanelView overrides. Slider changes and button presses are handed back to the
 * replay, which is looked up afresh each time.
 */
#include "ui/match/replay_panel.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// Prefers the current instance and searches the scene only when there is none. The result can
// still be null, so callers test it.
match::ReplayScript* ReplayPanel::replay() const {
    if (auto* r = match::ReplayScript::Instance()) return r;
    return world().findComponent<match::ReplayScript>(true);
}

void ReplayPanel::onCreate() {
    if (_CanvasObject) _CanvasObject->setActive(false);
    if (_SixImageParent) _SixImageParent->setActive(false);
}

void ReplayPanel::onEnable() {
    if (auto* r = replay()) r->AttachPanel(this);
    if (_Slider)
        listen(_Slider->changed, [this](float value) {
            auto* r = replay();
            if (!r) return;
            // Raised only for the length of the call, so that IsSliderSelected answers true if the
            // replay asks while it handles the change, even when the slider is not reported as
            // pressed.
            fromPlayer_ = true;
            r->CbOnSlideValChanged(value);
            fromPlayer_ = false;
        });
}

// The replay holds a raw pointer to this panel, so it is cleared before the panel goes. Disabling
// alone does not detach it.
void ReplayPanel::onDestroy() {
    if (auto* r = match::ReplayScript::Instance()) r->AttachPanel(nullptr);
}

void ReplayPanel::ShowPanel(bool visible) {
    if (_CanvasObject) _CanvasObject->setActive(visible);
    // Hiding the panel takes the six's label with it; showing the panel does not bring the label
    // back, which is left to SetSixLabel.
    if (!visible && _SixImageParent) _SixImageParent->setActive(false);
}

void ReplayPanel::SetSliderValue(float value) {
    if (_Slider) _Slider->setValue(value, false);
}

void ReplayPanel::SetPlayButton(bool visible, bool playing) {
    if (!_Button_Play) return;
    _Button_Play->object().setActive(visible);
    // The icon shows what a press will do: pause while playing, play while paused. If that sprite
    // is not set, the current icon stays.
    const mq::SpriteAsset* icon = playing ? pauseSprite : playSprite;
    if (playIcon && icon) playIcon->setSprite(icon->sprite);
}

bool ReplayPanel::IsSliderSelected() const { return fromPlayer_ || (_Slider && _Slider->isPressed()); }

void ReplayPanel::SetSixLabel(bool visible, const std::string& text, const mq::Vec2& anchoredPosition) {
    if (!_SixImageParent) return;
    _SixImageParent->setActive(visible);
    if (!visible) return;
    if (_SixDistanceText) _SixDistanceText->setText(text);
    if (auto* rect = _SixImageParent->getComponent<mq::RectTransform>())
        rect->setAnchoredPosition(anchoredPosition + sixLabelOffset);
}

mq::Vec2 ReplayPanel::PanelSize() const {
    // A fixed size stands in when no canvas rectangle is bound, so callers still get a size that
    // is not zero.
    if (canvasRectT) return canvasRectT->size();
    return {1920, 1080};
}

void ReplayPanel::CbOnPlayButtonClikced() {
    if (auto* r = replay()) r->CbOnPlayButtonClikced();
}

void ReplayPanel::CbOnSkipButtonClicked() {
    if (auto* r = replay()) r->CbOnSkipButtonClicked();
}

void ReplayPanel::describe(mq::Fields& f) {
    f("_CanvasObject", _CanvasObject);
    f("_Slider", _Slider);
    f("_Button_Play", _Button_Play);
    f("playIcon", playIcon);
    f("pauseSprite", pauseSprite);
    f("playSprite", playSprite);
    f("canvasRectT", canvasRectT);
    f("_SixImageParent", _SixImageParent);
    f("_SixDistanceText", _SixDistanceText);
    f("sixLabelOffset", sixLabelOffset);
    f.operation("CbOnPlayButtonClikced", [this] { CbOnPlayButtonClikced(); });
    f.operation("CbOnSkipButtonClicked", [this] { CbOnSkipButtonClicked(); });
}
