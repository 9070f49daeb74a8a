// The markers of a hit ball as the match drives them: the ring on a high ball turns red
// with the shot, the ring on the grass stays under the ball, and the end of the shot or
// a fielder's catch fades both.

#include "match/engine/state_machine.h"
#include "match/fielding/fielder_script.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/stadium/match_effects.h"
#include "match/running/ball_marker_links.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"

#include <gtest/gtest.h>

using namespace match;

TEST(BallMarkers, TheMatchShowsThemForAHighHitAndACatchFadesThem) {
    mq::resetProcessState();
    mq::World world;
    mq::Object& ball = world.create("Ball");
    auto& ring = world.create("Marker", &ball).addComponent<mq::SpriteRenderer>();
    mq::Object& holder = world.create("BallMarkers");
    auto& ground = world.create("Ground", &holder).addComponent<mq::SpriteRenderer>();
    auto& markers = holder.addComponent<BallBoundSystem>();
    markers._ballBound = &ring;
    markers._ballGroundBound = &ground;
    holder.addComponent<BallMarkerLinks>();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f, false);
    };
    frames(2);
    EXPECT_EQ(ring.colour.a, 0) << "nothing shows before a shot";
    ASSERT_TRUE(ring.texture()) << "the markers are rings";

    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
    ball.setPosition({20, 12, 30});
    frames(60);
    EXPECT_GT(ring.colour.a, 0.8f) << "a high ball shows its ring";
    EXPECT_EQ(ring.material, markers.redBound) << "red once the shot is played";
    EXPECT_GT(ground.colour.a, 0.8f);
    EXPECT_NEAR(ground.object().position().x, 20, 1e-4f);
    EXPECT_NEAR(ground.object().position().z, 30, 1e-4f);
    EXPECT_LT(ground.object().position().y, 0.1f) << "the ground's ring lies on the grass under the ball";

    // A ball still high when its result is set loses its ring, not to carry it into the next delivery.
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_OnShoot, SubState::INGAME_SetBallResult);
    frames(60);
    EXPECT_LT(ring.colour.a, 0.1f) << "the ring leaves with the shot";
    EXPECT_LT(ground.colour.a, 0.1f);
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_OnShoot);
    frames(60);
    ASSERT_GT(ring.colour.a, 0.8f) << "the next shot brings it back";

    mq::players::registerPlayerClips();
    mq::Object& catcher = world.create("Fielder");
    auto& fielder = catcher.addComponent<FielderScript>();
    fielder.SetCurrentFiederState(FielderScript::FIELDERSTATE::FOR_CATCH);
    FielderScript::OnFielderCollectingBallEvent().raise(&fielder);
    frames(60);
    EXPECT_LT(ring.colour.a, 0.1f) << "a catch fades the ring on the ball";
    EXPECT_LT(ground.colour.a, 0.1f) << "and the one on the grass";
}
