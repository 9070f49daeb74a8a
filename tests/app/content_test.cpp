// Every asset under content/ loads, and every layout and scene instantiates, with every
// module registered, so that a wrong name in any of them fails here with its file and line.

#include "platform/scene/assets.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"
#include "started_game.h"

using namespace mq;

using Content = StartedGame;

TEST_F(Content, EveryAssetLayoutAndSceneLoads) {
    World& world = StartedGame::world();
    Object& holder = world.create("Holder");

    for (const auto& kind : Assets::shared().kinds())
        for (const auto& name : Assets::shared().list(kind)) {
            std::string problem;
            EXPECT_NE(Assets::shared().find(kind, name, &problem), nullptr) << problem;
        }

    for (const auto& name : Assets::shared().list("template")) {
        SCOPED_TRACE(name);
        try {
            Template::get(name).instantiate(&holder).destroy();
        } catch (const ContentError& e) { ADD_FAILURE() << e.what(); }
        world.frame(1 / 60.f, false);
    }
    for (const auto& name : Assets::shared().list("scene")) {
        SCOPED_TRACE(name);
        try {
            world.unloadScene(loadSceneNow(name, SceneLoadMode::Beside));
        } catch (const ContentError& e) { ADD_FAILURE() << e.what(); }
    }
}
