#include "match/cameras/cameras_module.h"

#include "platform/scene/component_registry.h"

void registerCamerasModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
