#pragma once
// Registers the drawing components by name for content files (call once at start-up):
// Camera, Light, LodGroup, LineRenderer, TrailRenderer, SpriteRenderer and ParticleSystem.
// Mesh renderers are made in code, with the meshes they draw. Also registers the asset
// kind "texture": pictures for the 3D world under content/textures/ (.png, .jpg, .svg),
// mipmapped and repeating.

#include <memory>

namespace mq {

class Texture;

struct TextureAsset {
    static constexpr const char* kAssetKind = "texture";
    std::shared_ptr<Texture> texture;
};

void registerRenderModule();

} // namespace mq
