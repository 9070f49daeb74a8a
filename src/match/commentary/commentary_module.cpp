#include "match/commentary/commentary_module.h"

#include "platform/scene/component_registry.h"

void registerCommentaryModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
