/*
 * Makes the drawing components known by name and teaches the asset system to load pictures as
 * textures. registerRenderModule fills the shared component registry, then hands loadTexture to
 * the shared assets as the loader for the texture kind.
 */
#include "platform/render/render_module.h"

#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/depth_of_field.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/planar_shadows.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"

namespace mq {

namespace {
std::shared_ptr<const TextureAsset> loadTexture(const AssetSource& source) {
    auto texture = Texture::load(source.path.string());
    // A picture that cannot be loaded ends in an exception carrying its path, so an asset with a
    // null texture is not returned.
    if (!texture) throw ContentError(source.path.string(), 0, "cannot be read as a picture");
    texture->setFilter(Texture::Filter::Mipmap);
    texture->setWrap(Texture::Wrap::Repeat);
    auto asset = std::make_shared<TextureAsset>();
    // The filter and wrap are set before this move, which leaves the local pointer empty.
    asset->texture = std::move(texture);
    return asset;
}
} // namespace

void registerRenderModule() {
    auto& components = ComponentRegistry::shared();
    // Content refers to these strings, so changing one breaks the content that uses it even if the
    // class keeps its name.
    components.add<Camera>("Camera");
    components.add<Light>("Light");
    components.add<LodGroup>("LodGroup");
    components.add<LineRenderer>("LineRenderer");
    components.add<DebugDrawRenderer>("DebugDrawRenderer");
    components.add<TrailRenderer>("TrailRenderer");
    components.add<SpriteRenderer>("SpriteRenderer");
    components.add<ParticleSystem>("ParticleSystem");
    components.add<PlanarShadowControl>("PlanarShadowControl");
    components.add<PlanarShadow>("PlanarShadow");
    components.add<PlanarShadowSimple>("PlanarShadowSimple");
    components.add<DepthOfFieldEffect>("DepthOfFieldEffect");
    Assets::shared().registerKind<TextureAsset>({"textures", {".png", ".jpg", ".svg"}, loadTexture});
}

} // namespace mq
