#pragma once
// The action replay's panel: a broadcast band along the bottom of the screen with the
// replay's name, a play/pause button, a progress slider and a skip button, and the six's
// distance label that rides with the ball. It attaches itself to the scene's replay, which
// shows and fills it; the player's presses and drags go back to the replay.

#include "match/cameras/replay_script.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace mq {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
struct SpriteAsset;
} // namespace mq

class ReplayPanel : public mq::Component, public match::ReplayPanelView {
public:
    // What the replay asks of its panel.
    void ShowPanel(bool visible) override;
    void SetSliderValue(float value) override;
    void SetPlayButton(bool visible, bool playing) override;
    bool IsSliderSelected() const override;
    void SetSixLabel(bool visible, const std::string& text, const mq::Vec2& anchoredPosition) override;
    mq::Vec2 PanelSize() const override;

    // The panel's handlers, bound in its layout.
    void CbOnPlayButtonClikced();
    void CbOnSkipButtonClicked();

    // Authored.
    mq::Ref<mq::Object> _CanvasObject;
    mq::Ref<mq::Slider> _Slider;
    mq::Ref<mq::Button> _Button_Play;
    mq::Ref<mq::Image> playIcon;
    const mq::SpriteAsset* pauseSprite = nullptr;
    const mq::SpriteAsset* playSprite = nullptr;
    mq::Ref<mq::RectTransform> canvasRectT;
    mq::Ref<mq::Object> _SixImageParent;
    mq::Ref<mq::Text> _SixDistanceText;
    /// Canvas units from the ball to the label's centre, so that the label does not hide it.
    mq::Vec2 sixLabelOffset{0, 72};

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    match::ReplayScript* replay() const;
    /// The slider's own change is being reported (the player moved it).
    bool fromPlayer_ = false;
};
