#pragma once
// Where the skip prompt sits over a cut-scene: by the cut-scene's type, or by a named place,
// it takes the anchored position of one of the authored anchor points (low in the footer,
// above it, in the middle of the bottom, the centre, or clear of the pitch). The
// celebrations of boundaries, wickets and milestones leave it where it is.

#include "foundation/game_enums.h"
#include "match/cutscenes/cutscene_types.h"
#include "platform/core/component.h"

namespace mq {
class RectTransform;
}

class TapToContinuePosition : public mq::Component {
public:
    /// The prompt.
    mq::Ref<mq::RectTransform> tapToContinue;
    /// The anchor points, in the prompt's parent.
    mq::Ref<mq::RectTransform> generalTrans, middleTrans, middleCenterTrans, pitchViewTrans, footerTrans;

    void UpdatePosition(CutsceneType type);
    void UpdatePosition(TapPosition position);
    /// The anchor that a cut-scene type asks for; null when the prompt stays where it is.
    mq::RectTransform* AnchorFor(CutsceneType type) const;

    void describe(mq::Fields& f) override;

private:
    void moveTo(const mq::RectTransform* anchor);
};
