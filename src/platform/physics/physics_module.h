#pragma once
// Registers the physics components by name for content files (call once at start-up):
// BoxCollider, SphereCollider, CapsuleCollider and Rigidbody.

namespace mq {

void registerPhysicsModule();

} // namespace mq
