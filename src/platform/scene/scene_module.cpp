/*
 * Tells the shared asset store how to turn files into templates, scenes and texts, giving each
 * kind a folder, its extensions and a loader that returns an immutable shared object.
 */
#include "platform/scene/scene_module.h"

#include "platform/scene/assets.h"
#include "platform/scene/layout_document.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"
#include "platform/scene/text_asset.h"

#include "platform/scene/text_asset.h"
#include <fstream>
#include <sstream>

#include <fstream>
#include <sstream>

namespace mq {

void registerSceneModule() {
    auto& assets = Assets::shared();
    assets.registerKind<Template>(
        {"layouts", {".xml"}, [](const AssetSource& s) {
             // Layouts and scenes share one reader; the last argument, false here and true for
             // scenes, tells it which of the two it reads.
             return std::make_shared<const Template>(
                 std::make_shared<const detail::LayoutDocument>(detail::readLayoutFile(s.path, s.name, false)));
         }});
    assets.registerKind<SceneSource>(
        {"scenes", {".xml"}, [](const AssetSource& s) {
             return std::make_shared<const SceneSource>(
                 std::make_shared<const detail::LayoutDocument>(detail::readLayoutFile(s.path, s.name, true)));
         }});
    // The empty folder name puts texts directly under the content root, so their names carry the
    // subfolder, as in "tables/cards".
    assets.registerKind<TextAsset>(
        {"", {".json", ".txt"}, [](const AssetSource& s) {
             // Binary mode hands the bytes over unchanged.
             std::ifstream in(s.path, std::ios::binary);
             if (!in) throw ContentError(s.path.string(), 0, "cannot be read");
             std::ostringstream text;
             text << in.rdbuf();
             return std::make_shared<const TextAsset>(TextAsset{s.path.string(), text.str()});
         }});
}

} // namespace mq
