/*
 * Binds the physics component types to string keys in the shared ComponentRegistry; content files
 * use these keys, so changing one breaks content that names it.
 */
#include "platform/physics/physics_module.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component_registry.h"

namespace mq {

void registerPhysicsModule() {
    auto& components = ComponentRegistry::shared();
    components.add<BoxCollider>("BoxCollider");
    components.add<SphereCollider>("SphereCollider");
    components.add<CapsuleCollider>("CapsuleCollider");
    components.add<Rigidbody>("Rigidbody");
}

} // namespace mq
