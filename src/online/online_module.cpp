#include "online/online_module.h"

#include "online/http/rest_api_manager.h"
#include "platform/scene/component_registry.h"

void registerOnlineModule() {
    auto& registry = mq::ComponentRegistry::shared();
    registry.add<http::RestApiManager>("RestApiManager");
}
