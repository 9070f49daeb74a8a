#include "platform/render/render_module.h"

#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_registry.h"

namespace mq {

void registerRenderModule() {
    auto& components = ComponentRegistry::shared();
    components.add<Camera>("Camera");
    components.add<Light>("Light");
    components.add<LodGroup>("LodGroup");
    components.add<LineRenderer>("LineRenderer");
    components.add<TrailRenderer>("TrailRenderer");
    components.add<SpriteRenderer>("SpriteRenderer");
    components.add<ParticleSystem>("ParticleSystem");
}

} // namespace mq
