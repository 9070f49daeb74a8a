#include "platform/scene/scene_module.h"

#include "platform/scene/assets.h"
#include "platform/scene/layout_document.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"

namespace mq {

void registerSceneModule() {
    auto& assets = Assets::shared();
    assets.registerKind<Template>(
        {"layouts", {".xml"}, [](const AssetSource& s) {
             return std::make_shared<const Template>(
                 std::make_shared<const detail::LayoutDocument>(detail::readLayoutFile(s.path, s.name, false)));
         }});
    assets.registerKind<SceneSource>(
        {"scenes", {".xml"}, [](const AssetSource& s) {
             return std::make_shared<const SceneSource>(
                 std::make_shared<const detail::LayoutDocument>(detail::readLayoutFile(s.path, s.name, true)));
         }});
}

} // namespace mq
