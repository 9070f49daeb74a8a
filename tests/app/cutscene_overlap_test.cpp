// Nobody passes through anybody in the cut-scenes: every piece of every cut-scene of the
// catalogue is played through with the match's own players, and at each step no two of the
// players that the piece moves have trunks, heads or legs inside each other.

#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/presentation/players/body_overlap.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/core/world.h"
#include "platform/scene/scene_loading.h"
#include "started_game.h"

#include <set>

using namespace mq;

using CutsceneBodies = StartedGame;

TEST_F(CutsceneBodies, NoTwoPlayersOfAPiecePassThroughEachOther) {
    World& world = StartedGame::world();
    // A fixed seed keeps the random draws of the set-up the same from run to run.
    world.random().setSeed(1);
    loadSceneNow("InGame", SceneLoadMode::Alone);
    for (int i = 0; i < 3; ++i) world.frame(1 / 60.f, false);
    Object* root = world.find("Cutscenes");
    ASSERT_NE(root, nullptr);
    auto* director = root->getComponent<CutsceneManager>();
    ASSERT_NE(director, nullptr);
    constexpr float kStep = 1 / 30.f;
    int pieces = 0;
    for (auto& prefab : director->allCutscenes)
        for (auto& ref : prefab.objects) {
            CutsceneObject* piece = ref.get();
            if (!piece || !piece->Cutscene()) continue;
            const std::string name = piece->object().name();
            piece->object().setActive(true);
            // The match's players are handed to the piece before its groups are read for the cast
            // below.
            piece->InitPlayers(director->actorData, nullptr);
            Timeline& timeline = *piece->Cutscene();
            std::vector<const Skeleton*> cast;
            std::vector<std::string> castNames;
            std::set<const Object*> seen;
            for (const auto& group : timeline.groups()) {
                Object* actor = group.actor.get();
                // One actor may stand in several groups. The insert fails for a repeat, so each
                // body joins the cast once and is not measured against itself.
                if (!actor || !seen.insert(actor).second) continue;
                CutsceneManager::EnableRenderers(*actor, true);
                if (auto* figure = actor->getComponentInChildren<players::PlayerFigure>(true)) {
                    cast.push_back(&figure->skeleton());
                    castNames.push_back(group.name);
                }
            }
            piece->PlayCutscene(false);
            ++pieces;
            const double length = timeline.asset()->length;
            int faults = 0;
            // The step limit ends a piece whose time stands still: 3000 steps of 1/30 s are 100 s
            // of play.
            for (int step = 0; timeline.playing() && timeline.time() < length && step < 3000; ++step) {
                // Resumed before each frame, so that a pause inside the piece does not use up the
                // steps.
                piece->Resume();
                world.frame(kStep, false);
                // Each pair is measured once: three players give 0-1, 0-2 and 1-2.
                for (std::size_t i = 0; i < cast.size(); ++i)
                    for (std::size_t j = i + 1; j < cast.size(); ++j) {
                        // A player switched off at this step is not on view, so his pose does not
                        // count.
                        if (!cast[i]->object().activeInHierarchy() || !cast[j]->object().activeInHierarchy()) continue;
                        auto found = bodies::overlap(*cast[i], *cast[j]);
                        // The count rises for each overlapping pair at each step, but only the
                        // first three of a piece are reported, so a long overlap does not flood
                        // the output.
                        if (found && faults++ < 3)
                            ADD_FAILURE() << name << " at " << timeline.time() << " s: " << castNames[i] << "'s "
                                          << *found << " of " << castNames[j];
                    }
            }
            piece->Stop();
            piece->object().setActive(false);
        }
    // Pieces without a timeline are skipped silently, so this keeps the test from passing with
    // little or nothing played.
    EXPECT_GT(pieces, 20);
}
