#include "modes/extras/screens/extras_module.h"

#include "modes/extras/screens/extras_screen.h"
#include "platform/scene/component_registry.h"

void registerExtrasModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIScreenExtras>("UIScreenExtras");
    r.add<UIExtraUserProfile>("UIExtraUserProfile");
}
