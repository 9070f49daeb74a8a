#include "match/cutscenes/cutscenes_module.h"

#include "platform/scene/component_registry.h"

void registerCutscenesModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
