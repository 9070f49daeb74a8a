#pragma once
// The field setting of the side in the field: the user steps through the authored presets
// with two arrows and sees the chosen one as dots on a small map of the ground. The older
// catalogue only shows the preset and leaves the placing to the match screen when the popup
// closes; the newer one places the fielders at every step. During a power play the arrows
// offer only the fields that the restrictions allow.

#include "foundation/game_enums.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "ui/framework/popup.h"

#include <vector>

namespace mq {
class Object;
class RectTransform;
class Text;
} // namespace mq
namespace match {
class FielderManager;
}
class StateController;

class PopupFieldingSelction : public Popup {
public:
    /// The close button was used while the user bowls outside the nets: the radar renames its field.
    static mq::StaticEvent<>& OnFieldingChangedEvent();
    /// A field of the newer catalogue was chosen while the user bats (the commentary's own event).
    static mq::StaticEvent<>& OnSetFielding();

    /// One child per fielder dot, in fielder order.
    mq::Ref<mq::Object> _FiederUIParent;
    /// The map, turned for the bowler's camera.
    mq::Ref<mq::RectTransform> _Holder;
    mq::Ref<mq::Text> _FiledingHeadingText;
    /// Metres of field shown, and the map's reach across and up in map units.
    float mFielder_X_Y_Max = 82.5f, mUI_X_Max = 242, mUI_Y_Max = 236;

    void InitFieldingSelction(match::FielderManager& fielderManager, StateController& controller);
    /// Steps to the previous (-1) or next (+1) preset that may be used now.
    void CbOnArrowClicked(int dir);
    void CbOnCloseButtonClicked();
    void OnButtonClicked(int n) { answer(n); }
    void SetField(FielderPreset preset);
    void SetFieldNew(FielderPresetNew preset);
    /// A field point on the map: each axis scaled to its reach, held at the edge beyond the rope.
    mq::Vec2 MapPosition(const mq::Vec3& p) const;

    /// The next older preset from `current` in direction `dir`, wrapping within the allowed range.
    static FielderPreset NextPreset(FielderPreset current, int dir, bool powerPlay);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    bool powerPlayOn() const;
    void placeDots(const std::vector<mq::Vec3>& positions);

    std::vector<mq::Ref<mq::RectTransform>> mFielderUITransformList;
    mq::Ref<match::FielderManager> mFielderManagerRef;
    mq::Ref<StateController> mStateControllerRef;
};
