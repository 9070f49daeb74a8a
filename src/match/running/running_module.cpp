#include "match/running/running_module.h"

#include "platform/scene/component_registry.h"

void registerRunningModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
