/*
 * Lists each light in a registry while it is enabled, and gives access to one environment shared
 * by the whole process.
 */
#include "platform/render/light.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/render/registry.h"

namespace mq {

std::vector<Light*> Light::all(const World& world) { return Registry<Light>::inWorld(world); }

Light::~Light() { Registry<Light>::remove(this); }

void Light::onEnable() { Registry<Light>::add(this); }

void Light::onDisable() { Registry<Light>::remove(this); }

void Light::describe(Fields& f) {
    f("type", type);
    f("colour", colour);
    f("intensity", intensity);
    f("range", range);
    f("castShadows", castShadows);
    f("shadowStrength", shadowStrength);
}

Environment& Environment::current() {
    static Environment environment;
    // Registered once, on the first call; the reset assigns over the object, so references already
    // handed out stay valid.
    static bool registered = onProcessReset([] { environment = Environment(); });
    (void)registered;
    return environment;
}

} // namespace mq
