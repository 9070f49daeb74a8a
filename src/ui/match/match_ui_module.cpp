#include "ui/match/match_ui_module.h"

#include "platform/scene/component_registry.h"

void registerMatchUiModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
