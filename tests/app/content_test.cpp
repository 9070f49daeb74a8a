// Every asset under content/ loads, and every layout and scene instantiates, with every
// module registered, so that a wrong name in any of them fails here with its file and line.

#include "app/game.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mq;

TEST(Content, EveryAssetLayoutAndSceneLoads) {
    auto data = std::filesystem::temp_directory_path() / ("mq_content_check_" + std::to_string(::getpid()));
    std::string error;
    {
        Game game;
        GameOptions options;
        options.dataFolder = data;
        ASSERT_TRUE(game.open(options, error)) << error;
        ASSERT_TRUE(game.start(nullptr, error)) << error;
        World& world = game.world();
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
    std::filesystem::remove_all(data);
}
