#include "ui/match/match_ui_module.h"

#include "platform/scene/component_registry.h"
#include "ui/match/review_panels.h"

void registerMatchUiModule() {
    [[maybe_unused]] auto& r = mq::ComponentRegistry::shared();
    registerReviewPanels();
}
