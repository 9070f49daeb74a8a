#pragma once
// A holder that grows to show card panels side by side: SetCardPanel adds two copies
// of the panel template and widens the holder by two panel widths and one panel height.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace mq {
class RectTransform;
class Template;
} // namespace mq

class TotalCardDisplay : public mq::Component {
public:
    /// The panel template (authored).
    const mq::Template* cardPanel = nullptr;
    /// Authored beside the template and not read.
    mq::Ref<mq::Object> panelCardSlot;
    unsigned numberOfPanel = 1;
    /// The size of one panel (from the first copy made) and the holder's own rectangle.
    mq::Vec2 childWidth{0};
    mq::Ref<mq::RectTransform> holderWidth;

    void onStart() override;
    /// Shows two panels; bound to a control, nothing in the game calls it.
    void SetCardPanel();
    void describe(mq::Fields& f) override;
};
