/*
 * Checks ray, line, sphere and overlap queries against answers worked out by arithmetic, taken
 * from an equivalent unmirrored object, or found by asking every collider in turn. Each test fills
 * its own PhysicsWorld and then calls the static Physics functions, which take no world argument.
 * Many casts follow a transform change with no step in between, so a query that used old positions
 * would give a wrong answer. Layer names and the trigger setting are process state, so the test
 * that changes them resets it before it ends.
 */
#include "physics_fixture.h"

#include "platform/core/reset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using namespace mq;
using namespace mq::test;

namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The bat and its twin stand in the same place, so each needs its own layer for a cast to be able
// to pick out one of them.
constexpr int kBatLayer = 9, kTwinLayer = 10;

} // namespace

// A left-hander is the right-hander with the x scale at -1. Under that mirror a child's
// rotation turns the other way: the bat's shapes must be the mirror image of the
// right-hander's, which is the same as an unmirrored twin turned by the opposite angle.
TEST(Queries, CastsAreRightUnderAMirroredScale) {
    PhysicsWorld w;
    Object& batsman = w.world.create("batsman");
    batsman.setPosition({0.5f, 0, 0});
    // The mirror puts the bat at world x 0.5 - 1 = -0.5 and turns its 30 degrees about y into -30,
    // which is the pose given to the twin below.
    batsman.setLocalScale({-1, 1, 1});
    Object& bat = w.world.create("bat", &batsman);
    bat.setLocalPosition({1, 1, 0});
    bat.setLocalEulerAngles({0, 30, 0});
    bat.setLayer(kBatLayer);
    auto& blade = bat.addComponent<BoxCollider>();
    blade.setCenter({0, 0.2f, 0});
    blade.setSize({0.1f, 0.9f, 0.6f});
    auto& handle = bat.addComponent<CapsuleCollider>();
    handle.setCenter({0.3f, -0.4f, 0.1f});
    handle.setDirection(CapsuleDirection::X);
    handle.setRadius(0.05f);
    handle.setHeight(0.5f);

    Object& twin = w.world.create("twin");
    twin.setPosition({-0.5f, 1, 0});
    twin.setEulerAngles({0, -30, 0});
    twin.setLayer(kTwinLayer);
    auto& twinBlade = twin.addComponent<BoxCollider>();
    twinBlade.setCenter({0, 0.2f, 0});
    twinBlade.setSize({0.1f, 0.9f, 0.6f});
    auto& twinHandle = twin.addComponent<CapsuleCollider>();
    // Only this offset changes sign in the twin's shapes. The blade's centre has x 0, and a box or
    // a capsule along X is its own mirror image.
    twinHandle.setCenter({-0.3f, -0.4f, 0.1f});
    twinHandle.setDirection(CapsuleDirection::X);
    twinHandle.setRadius(0.05f);
    twinHandle.setHeight(0.5f);

    // Aimed at the blade and at the handle of the unmirrored twin, from all round.
    const Vec3 targets[] = {twin.transformPoint(twinBlade.center()), twin.transformPoint(twinHandle.center())};
    const Vec3 origins[] = {{-0.5f, 1.1f, -3}, {2, 1.3f, 0.1f}, {-3, 0.9f, 0.2f}, {-0.5f, 4, 0.1f},
                            {-0.8f, 0.6f, -2}, {1, 0.55f, 1},   {-2, 0.6f, -0.5f}};
    // Counts the casts that hit, since a pair of misses also agrees and would otherwise pass
    // unnoticed.
    int hits = 0;
    for (const Vec3& target : targets)
        for (const Vec3& from : origins)
            for (float radius : {0.f, 0.036f}) {
                SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y << "," << from.z << " to "
                                                << target.x << "," << target.y << "," << target.z);
                Ray ray{from, normalized(target - from)};
                auto mirrored = Physics::sphereCast(ray.origin, radius, ray.direction, 10, Layers::bit(kBatLayer));
                auto reference = Physics::sphereCast(ray.origin, radius, ray.direction, 10, Layers::bit(kTwinLayer));
                // Has to be an ASSERT: past this point one check stands for both, and the lines
                // below dereference both results.
                ASSERT_EQ(mirrored.has_value(), reference.has_value());
                if (!mirrored) continue;
                ++hits;
                EXPECT_EQ(&mirrored->object(), &bat);
                // A cast aimed at the handle may meet the blade first, so this compares which part
                // was hit, not which part was aimed at.
                EXPECT_EQ(mirrored->collider == &handle, reference->collider == &twinHandle);
                EXPECT_NEAR(mirrored->distance, reference->distance, 1e-4f);
                expectNear(mirrored->point, reference->point);
                expectNear(mirrored->normal, reference->normal);
                EXPECT_NEAR(magnitude(mirrored->normal), 1, 1e-4f);
                EXPECT_LT(glm::dot(mirrored->normal, ray.direction), 0) << "the normal faces the cast";
            }
    // Two targets, seven origins and two radii make 2 * 7 * 2 = 28 casts.
    EXPECT_EQ(hits, 28) << "every cast aimed at a part meets it";
}

TEST(Queries, ACastSeesATransformMovedInTheSameCall) {
    PhysicsWorld w;
    Object& striker = w.world.create("striker");
    Object& pose = w.box("pose test", {0, 1, 0}, {0.1f, 0.9f, 0.1f});
    // The striker is still at the origin, so the box stays at (0, 1, 0) and the linecast below
    // runs through it.
    pose.setParent(&striker);
    const Vec3 down{0, -1, 0};
    ASSERT_TRUE(Physics::linecast({0, 3, 0}, {0, -1, 0}));

    // Moving the parent moves the child: no frame, no step in between.
    striker.setPosition({2, 0, 0});
    // The box has followed its parent to x 2 and is 0.1 wide, so nothing is left under x 0.
    EXPECT_FALSE(Physics::raycast({0, 3, 0}, down, 5));
    auto hit = Physics::raycast({2, 3, 0}, down, 5);
    ASSERT_TRUE(hit);
    // The top of the upright box is at its centre plus half its height: 1 + 0.9 / 2 = 1.45.
    EXPECT_NEAR(hit->point.y, 1.45f, 1e-5f);

    pose.setLocalEulerAngles({0, 0, 90});
    hit = Physics::raycast({2, 3, 0}, down, 5);
    ASSERT_TRUE(hit);
    // A quarter turn about z points the 0.1 side upwards, so the top drops to 1 + 0.1 / 2 = 1.05.
    EXPECT_NEAR(hit->point.y, 1.05f, 1e-5f) << "the box now lies on its side";
}

TEST(Queries, LayersTriggersAndTheOrderOfHits) {
    PhysicsWorld w;
    Layers::setName(8, "Wide");
    Object& wide = w.box("wide", {0, 0, 2}, {4, 1, 0.02f}, true);
    wide.setLayer(Layers::byName("Wide"));
    Object& wall = w.box("wall", {0, 0, 5}, {4, 4, 1});
    const Ray ray{{0, 0, 0}, axis::forward};
    // The mask is built from the name, so the layer must have been named before this line.
    const LayerMask wideMask = Layers::mask({"Wide"});

    EXPECT_EQ(&Physics::raycast(ray, 10, wideMask)->object(), &wide);
    EXPECT_EQ(&Physics::raycast(ray, 10, Layers::bit(Layers::kDefault))->object(), &wall);
    // All layers are allowed here, so only the Ignore argument makes the ray pass the nearer
    // trigger and reach the wall.
    EXPECT_EQ(&Physics::raycast(ray, 10, kAllLayers, QueryTriggers::Ignore)->object(), &wall);
    // The wall's front face is at z 5 - 0.5 = 4.5, past the reach of 4, and the trigger in between
    // is on another layer.
    EXPECT_FALSE(Physics::raycast(ray, 4, Layers::bit(Layers::kDefault))) << "the wall is beyond reach";
    // The segment crosses the wide trigger at z 2, so it is the mask that keeps it from being hit.
    EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 3}, Layers::mask({"Nothing"})));

    auto all = Physics::raycastAll(ray, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[0].object(), &wide);
    EXPECT_EQ(&all[1].object(), &wall);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-5f);
    expectNear(all[1].normal, {0, 0, -1});

    // The sphere spans z 1.9 to 5.1, which takes in the trigger at about 2 and the wall's face at
    // 4.5.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 3.5f}, 1.6f).size(), 2u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 3.5f}, 1.6f, wideMask, QueryTriggers::Ignore).size(), 0u);

    // Changes the default for queries that pass no QueryTriggers argument. The raycast below now
    // goes through to the wall, while pick still finds the trigger.
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(&Physics::raycast(ray, 10)->object(), &wall);
    EXPECT_EQ(&Physics::pick(ray)->object(), &wide) << "a tap lands on triggers too";
    wide.destroy();
    EXPECT_EQ(&Physics::pick(ray)->object(), &wall) << "a destroyed object leaves hit-testing at once";
    // Puts back both things this test changed, as the next two checks confirm: queries hit
    // triggers again, and the name "Wide" is gone, so looking it up gives -1.
    resetProcessState();
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_EQ(Layers::byName("Wide"), -1);
}

// A sphere meets a box on its face, on an edge (a cylinder) or at a corner (a sphere).
TEST(Queries, SphereCastsMeetFacesEdgesAndCorners) {
    PhysicsWorld w;
    w.box("block", {0, 0, 0}, {2, 2, 2});
    struct Case {
        Vec3 from;
        bool hits;
        float distance;
        Vec3 point, normal;
    };
    // In the corner case the centre passes 0.3 above and 0.2 beside the corner, so at contact it
    // is sqrt(0.25 - 0.09 - 0.04) = sqrt(0.12) short of it along x.
    const float corner = std::sqrt(0.12f);
    // The box's near face is at x -1, 4 from the start. A face hit stops the centre one radius
    // short, at 3.5. On the edge, 0.3 above it, the centre stops sqrt(0.25 - 0.09) = 0.4 short, at
    // 3.6, with normal (-0.4, 0.3) / 0.5. The last case misses because 0.16 + 0.16 is more than
    // 0.25.
    const Case cases[] = {
        {{-5, 0.2f, 0.1f}, true, 3.5f, {-1, 0.2f, 0.1f}, {-1, 0, 0}},
        {{-5, 1.3f, 0}, true, 3.6f, {-1, 1, 0}, {-0.8f, 0.6f, 0}},
        {{-5, 1.3f, 1.2f}, true, 4 - corner, {-1, 1, 1}, Vec3(-corner, 0.3f, 0.2f) / 0.5f},
        {{-5, 1.4f, 1.4f}, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        auto hit = Physics::sphereCast(c.from, 0.5f, axis::right, 10);
        ASSERT_EQ(hit.has_value(), c.hits) << c.from.y << "," << c.from.z;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        expectNear(hit->point, c.point);
        expectNear(hit->normal, c.normal);
    }
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, axis::right, 10)) << "a ray from inside does not hit its box";
    // The centre starts 0.2 from the face, less than the radius of 0.5, so the sphere overlaps the
    // box from the outset.
    EXPECT_FALSE(Physics::sphereCast({-1.2f, 0, 0}, 0.5f, axis::right, 10)) << "nor a sphere that starts touching it";
}

// The bat sweep: for each of 16 poses of the bat, one cast per segment of the delivery
// path, against the one collider on the bat's layer among a stadium of others.
TEST(Queries, ThreeHundredThousandClosedFormCasts) {
    PhysicsWorld w;
    // A fixed seed gives the same stadium on every run, so timings and hit counts can be compared.
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        Vec3 at(random.range(-80.f, 80.f), random.range(0.f, 10.f), random.range(-80.f, 80.f));
        Object& o = i % 2 ? w.box("stand", at, {3, 2, 1}) : w.sphere("fielder", at, 0.4f, true);
        // The others use layers 0 to 4, which leaves the bat alone on layer 9.
        o.setLayer(i % 5);
    }
    Object& striker = w.world.create("striker");
    striker.setPosition({-0.2f, 0, -8.5f});
    Object& bat = w.box("pose test", {}, {0.12f, 0.9f, 0.08f});
    bat.setParent(&striker, false);
    bat.setLayer(kBatLayer);
    std::vector<Vec3> path;
    for (int i = 0; i < 60; ++i) path.push_back({0.29f, 0.9f - 0.01f * i, 10 - 0.35f * i});

    const int kCasts = 300000;
    // Sixty points make 59 segments, so 300000 casts take 5085 poses, the last of them cut short
    // after 44.
    const int perPose = static_cast<int>(path.size()) - 1;
    int casts = 0, hits = 0;
    // The clock starts after the scene and path are built, but it does include moving the bat for
    // each pose.
    auto begin = std::chrono::steady_clock::now();
    for (int pose = 0; casts < kCasts; ++pose) {
        // The three cycles of 16, 7 and 9 share no factor, so a pose comes round again only after
        // 1008 others have begun.
        bat.setLocalPosition({0.3f + 0.02f * (pose % 16), 0.45f, 0.1f * (pose % 7)});
        bat.setLocalEulerAngles({0, 0, 10.f * (pose % 9)});
        for (int j = 0; j < perPose && casts < kCasts; ++j, ++casts)
            if (Physics::linecast(path[j], path[j + 1], Layers::bit(kBatLayer))) ++hits;
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::printf("[   time   ] %d casts against %zu colliders: %.1f ms (%.2f us a cast), %d hits\n", casts,
                w.physics.colliders().size(), ms, ms * 1000 / casts, hits);
    RecordProperty("milliseconds", static_cast<int>(ms));
    // Guards the timing: casts that all missed could be quick without testing the bat's shape.
    EXPECT_GT(hits, 0);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    // 500 ms over 300000 casts is about 1.67 microseconds each. Debug and address-sanitizer builds
    // skip the limit.
    EXPECT_LT(ms, 500) << "an optimised build casts in well under two microseconds";
#endif
}

// A ground of several hundred static colliders, some moved after the casts began, some added,
// one carried by a body and one under a moving parent: every bounded cast answers what a look at every
// collider in turn answers, the same collider first when two are as near (the one enabled
// first), and the same hits in the same order.
TEST(Queries, CastsOverAWideGroundAnswerAsALookAtEveryCollider) {
    PhysicsWorld w;
    Random random(7);
    auto within = [&](float low, float high) { return low + (high - low) * random.value(); };
    std::vector<Object*> stands;
    for (int i = 0; i < 300; ++i) {
        const float angle = within(0, 6.2832f), reach = within(60, 90);
        Object& o =
            w.box("seat " + std::to_string(i), {reach * std::cos(angle), within(0, 15), reach * std::sin(angle)},
                  {within(0.5f, 6), within(0.5f, 3), within(0.5f, 6)});
        o.setEulerAngles({0, within(0, 360), within(-20, 20)});
        stands.push_back(&o);
    }
    // Two boards in the same place, a field that spans the whole ground, and smaller things on it.
    w.box("board a", {70, 0.5f, 0}, {1, 1, 8});
    w.box("board b", {70, 0.5f, 0}, {1, 1, 8});
    w.box("field", {0, -0.5f, 0}, {200, 1, 200});
    for (int i = 0; i < 40; ++i) w.sphere("marker " + std::to_string(i), {within(-50, 50), 0, within(-50, 50)}, 0.3f);
    Object& runner = w.sphere("runner", {5, 1, 5}, 0.5f);
    // The body makes the runner a carried collider, unlike the static ones around it.
    runner.addComponent<Rigidbody>().setKinematic(true);
    Object& holder = w.world.create("holder");
    w.box("held", {0, 1, 0}, {1, 2, 1}).setParent(&holder);

    // The reference answer, with no spatial shortcut. The strict comparison keeps the earlier
    // collider of the list on a tie.
    auto expected = [&](const Vec3& from, const Vec3& d, float length) {
        std::optional<RaycastHit> best;
        for (Collider* c : w.physics.colliders())
            if (auto hit = c->raycast(Ray{from, d}, length); hit && (!best || hit->distance < best->distance))
                best = hit;
        return best;
    };
    auto expectedAll = [&](const Vec3& from, const Vec3& d, float length) {
        std::vector<RaycastHit> hits;
        for (Collider* c : w.physics.colliders())
            if (auto hit = c->raycast(Ray{from, d}, length)) hits.push_back(*hit);
        // The sort must be stable, so that hits at equal distances stay in the order of the
        // collider list.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        return hits;
    };
    int hits = 0;
    for (int round = 0; round < 120; ++round) {
        // Stands moved between casts, more of them than are listed apart before the grid is filed again.
        stands[static_cast<std::size_t>(round) % stands.size()]->setPosition(
            {within(-90, 90), within(0, 15), within(-90, 90)});
        // Only the parent is moved, so the held box changes place without a call on its own
        // object.
        holder.setPosition({within(-80, 80), 0, within(-80, 80)});
        runner.setPosition({within(-80, 80), 1, within(-80, 80)});
        // The tree changes with the same static colliders in it, and with one more.
        if (round % 7 == 0) w.world.create("passer-by").addComponent<PathFollower>();
        if (round % 13 == 0) {
            // At height 40 the new seat is far above the stands, and a ray from 50 down to 30 can
            // meet nothing but a new seat. It is cast before any step, so the collider must be
            // found as soon as it is added.
            const Vec3 at{within(-90, 90), 40, within(-90, 90)};
            w.box("new seat", at, {2, 2, 2});
            const auto above = Physics::raycast(at + Vec3(0, 10, 0), -axis::up, 20);
            ASSERT_TRUE(above);
            EXPECT_EQ(above->object().name(), "new seat");
        }
        // Nine rounds in ten cast with no step after the moves.
        if (round % 10 == 0) w.steps(1);
        for (int cast = 0; cast < 20; ++cast) {
            const Vec3 from{within(-95, 95), within(0, 12), within(-95, 95)};
            const Vec3 d = normalized(Vec3(within(-1, 1), within(-0.6f, 0.3f), within(-1, 1)));
            const float length = within(0.2f, 40);
            SCOPED_TRACE(testing::Message() << "round " << round << " cast " << cast);
            const auto want = expected(from, d, length);
            const auto got = Physics::raycast(from, d, length);
            ASSERT_EQ(got.has_value(), want.has_value());
            if (got) {
                ++hits;
                EXPECT_EQ(got->collider, want->collider);
                // Compared exactly, with no tolerance: the query must give the very distance that
                // the collider's own raycast gives.
                EXPECT_EQ(got->distance, want->distance);
            }
            const auto all = Physics::raycastAll(Ray{from, d}, length);
            const auto wantAll = expectedAll(from, d, length);
            ASSERT_EQ(all.size(), wantAll.size());
            for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider, wantAll[i].collider);
        }
    }
    // There are 120 * 20 = 2400 casts in all, and rounds of nothing but misses would prove little.
    EXPECT_GT(hits, 300) << "the casts meet the ground often enough to tell";
    // Both boards have their near face at x 69.5, so the ray meets them at the same distance of
    // 9.5.
    auto tie = Physics::raycast({60, 0.5f, 0}, axis::right, 20);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->object().name(), "board a") << "of two as near, the one enabled first";
}
