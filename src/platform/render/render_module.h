#pragma once
// Registers the drawing components by name for content files (call once at start-up):
// Camera, Light, LodGroup, LineRenderer, TrailRenderer, SpriteRenderer and ParticleSystem.
// Mesh renderers are made in code, with the meshes they draw.

namespace mq {

void registerRenderModule();

} // namespace mq
