#include "match/keeping/keeping_module.h"

#include "platform/scene/component_registry.h"

void registerKeepingModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
