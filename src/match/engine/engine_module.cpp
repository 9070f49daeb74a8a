#include "match/engine/engine_module.h"

#include "platform/scene/component_registry.h"

void registerMatchEngineModule() {
    [[maybe_unused]] auto& r = mq::ComponentRegistry::shared();
}
