#include "match/batting/batting_module.h"

#include "platform/scene/component_registry.h"

void registerBattingModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
