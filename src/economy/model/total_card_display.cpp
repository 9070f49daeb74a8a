/*
 * Copies a panel template under this object and enlarges the object's own rectangle by the size
 * measured on the first copy.
 */
#include "economy/model/total_card_display.h"

#include "platform/core/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr unsigned kPanelsShown = 2;
} // namespace

void TotalCardDisplay::onStart() { holderWidth = object().getComponent<mq::RectTransform>(); }

void TotalCardDisplay::SetCardPanel() {
    // Fetched here as well, so that a call made before onStart still finds the rectangle.
    if (!holderWidth) onStart();
    if (!cardPanel || !holderWidth) return;
    numberOfPanel = kPanelsShown;
    for (unsigned i = 0; i < kPanelsShown; ++i) {
        mq::Object& panel = cardPanel->instantiate(&object());
        if (i == 0)
            if (auto* rect = panel.getComponent<mq::RectTransform>()) childWidth = rect->size();
    }
    const mq::Vec2 size = holderWidth->size();
    // A holder of 100 by 50 with panels of 80 by 120 becomes 260 by 170.
    holderWidth->setSize({size.x + static_cast<float>(kPanelsShown) * childWidth.x, size.y + childWidth.y});
}

void TotalCardDisplay::describe(mq::Fields& f) {
    f("cardPanel", cardPanel);
    f("panelCardSlot", panelCardSlot);
    f.operation("SetCardPanel", [this] { SetCardPanel(); });
}
