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
    const auto& catalogue = Assets::shared().get<CutsceneCatalogue>("match");
    ASSERT_FALSE(catalogue.actors.empty());
    // The umpires change ends at set-up on about half of the draws, each then playing in the
    // other's entry: seeds are tried until both ways have been seen.
    bool kept = false, exchanged = false;
    for (std::uint64_t seed = 1; seed <= 12 && !(kept && exchanged); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        world.random().setSeed(seed);
        loadSceneNow("InGame", SceneLoadMode::Alone);
        for (int i = 0; i < 3; ++i) world.frame(1 / 60.f, false);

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
        auto pathOf = [&](ActorType type) {
            for (const auto& a : catalogue.actors)
                if (a.type == type) return a.object;
            return std::string();
        };
        Object* umpire = world.find(pathOf(ActorType::UMPIRE));
        Object* second = world.find(pathOf(ActorType::UMPIRE_2));
        ASSERT_TRUE(umpire && second && umpire != second);
        bool swapped = false;
        for (const auto& entry : manager->actorData)
            swapped = swapped || (entry.actorType == ActorType::UMPIRE && entry.actor.get() == second);
        (swapped ? exchanged : kept) = true;
        for (std::size_t i = 0; i < catalogue.actors.size(); ++i) {
            const auto& a = catalogue.actors[i];
            Object* expected = world.find(a.object);
            if (swapped && a.type == ActorType::UMPIRE) expected = second;
            if (swapped && a.type == ActorType::UMPIRE_2) expected = umpire;
            EXPECT_EQ(manager->actorData[i].actor.get(), expected)
                << a.object << " plays through a stand-in" << (swapped ? " (the umpires changed ends)" : "");
        }
        ASSERT_TRUE(manager->cutsceneCamera);
        EXPECT_EQ(manager->cutsceneCamera->name(), match::DirectionalLightSetting::kCutsceneCameraName)
            << "the stadium's lights would never follow the cut-scene camera";
    }
    EXPECT_TRUE(kept) << "no seed kept the umpires at their authored ends";
    EXPECT_TRUE(exchanged) << "no seed exchanged the umpires";
}
