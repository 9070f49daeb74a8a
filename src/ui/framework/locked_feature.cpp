#include "ui/framework/locked_feature.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/toast.h"
#include "platform/ui/button.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <iterator>

namespace {

/// The features shown but not offered yet, one a line: a feature leaves the list when it lands.
// clang-format off
constexpr std::string_view kLockedFeatures[] = {
    "TOURNAMENTS",
    "CASH_OFFER",
    "BOOSTER_PACK",
};
// clang-format on

} // namespace

bool LockedFeature::IsLocked(std::string_view feature) {
    return std::find(std::begin(kLockedFeatures), std::end(kLockedFeatures), feature) != std::end(kLockedFeatures);
}

mq::Button* LockedFeature::button() const {
    mq::Object* parent = object().parent();
    return parent ? parent->getComponent<mq::Button>() : nullptr;
}

void LockedFeature::onStart() {
    if (!IsLocked(_Feature)) {
        object().setActive(false);
        return;
    }
    lateUpdate();
}

void LockedFeature::lateUpdate() {
    if (!IsLocked(_Feature)) return;
    // The button stays greyed whatever its screen sets while the feature is locked.
    if (mq::Button* b = button()) b->interactable = false;
}

void LockedFeature::onPointerClick(const mq::PointerEvent&) { mq::Toast::show(uiText("feature_coming_soon")); }

void LockedFeature::describe(mq::Fields& f) { f("_Feature", _Feature); }
