// The cut-scenes borrow the match's own players: every player whom the catalogue names is a
// player model of the match scene, so that no piece plays with a stand-in in his place; and
// the stadium's lights know the cut-scene camera by its name.

#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_loading.h"
#include "started_game.h"

using namespace mq;

using CutsceneCast = StartedGame;

TEST_F(CutsceneCast, EveryActorOfTheCatalogueIsAPlayerOfTheMatchScene) {
    World& world = StartedGame::world();
    loadSceneNow("InGame", SceneLoadMode::Beside);
    for (int i = 0; i < 3; ++i) world.frame(1 / 60.f, false);

    const auto& catalogue = Assets::shared().get<CutsceneCatalogue>("match");
    ASSERT_FALSE(catalogue.actors.empty());
    for (const auto& actor : catalogue.actors) {
        SCOPED_TRACE(actor.object);
        Object* found = world.find(actor.object);
        ASSERT_NE(found, nullptr) << "no such object in the match scene";
        EXPECT_NE(found->getComponentInChildren<players::PlayerFigure>(true), nullptr)
            << "the object of that name carries no player";
    }

    Object* director = world.find("Cutscenes");
    ASSERT_NE(director, nullptr);
    auto* manager = director->getComponent<CutsceneManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->actorData.size(), catalogue.actors.size());
    for (std::size_t i = 0; i < catalogue.actors.size(); ++i)
        EXPECT_EQ(manager->actorData[i].actor.get(), world.find(catalogue.actors[i].object))
            << catalogue.actors[i].object << " plays through a stand-in";
    ASSERT_TRUE(manager->cutsceneCamera);
    EXPECT_EQ(manager->cutsceneCamera->name(), match::DirectionalLightSetting::kCutsceneCameraName)
        << "the stadium's lights would never follow the cut-scene camera";
}
