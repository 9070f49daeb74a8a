/*
 * Ties scene names to one shared stadium scene. Registration adds a "Stadium" variant for each
 * venue name and stores that name in the variant's `scene` value; the component reads it back
 * through its field of the same key, then loads the matching ground and hangs it under its own
 * object.
 */
#include "match/presentation/stadium/stadium_scene.h"

#include "match/presentation/stadium/match_effects.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loading.h"

void StadiumScene::describe(mq::Fields& f) { f("scene", scene); }

void StadiumScene::onCreate() {
    mq::Object* ground = match::loadStadiumScene(world(), scene);
    // Without a ground the object stays childless and the scene carries on, with only the log line
    // to show for it.
    if (!ground) {
        mq::log::error("{} is no ground", mq::enumName(scene));
        return;
    }
    ground->setParent(&object());
}

void registerStadiumModule() {
    mq::ComponentRegistry::shared().add<StadiumScene>("StadiumScene");
    mq::ComponentRegistry::shared().add<match::BrandedWipe>("BrandedWipe");
    for (SceneName name : mq::enumValues<SceneName>()) {
        // These four names get no stadium variant; a name newly added to the enum gets one unless
        // it is listed here.
        if (name == SceneName::InGame || name == SceneName::Loading || name == SceneName::Menu ||
            name == SceneName::StartUp)
            continue;
        mq::addSceneVariant(std::string(mq::enumName(name)), "Stadium", {{"scene", std::string(mq::enumName(name))}});
    }
}
