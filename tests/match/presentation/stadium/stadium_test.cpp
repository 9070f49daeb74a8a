// The ground's geometry and venue tables as shipped, the crowd and board rules, and the
// boards' collider stopping a ball.
#include "foundation/constants.h"
#include "match/engine/dls_script.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/stadium/crowd.h"
#include "match/presentation/stadium/crowd_placement.h"
#include "match/presentation/stadium/ground_dressing.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/match_effects.h"
#include "match/presentation/stadium/sheet_animation.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "match/presentation/stadium/stadium_landmarks.h"
#include "match/presentation/stadium/stadium_shadows.h"
#include "match/presentation/stadium/stadium_stands.h"
#include "match/presentation/stadium/stadium_textures.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/billboards.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/planar_shadows.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"
#include "platform/ui/text/translations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using namespace match;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = MQ_CONTENT_DIR;

// Reads the file anew and returns a copy, so a test that uses it does not depend on the shared
// instance other tests read.
GroundGeometry shipped() { return GroundGeometry::load(kContent / "tables" / "geometry.json"); }

/// The first stadium scene of the scene list, and the one past the last.
constexpr int kFirstStadiumScene = static_cast<int>(SceneName::STADIUM_DAY);

} // namespace

TEST(GroundGeometry, TheShippedFileKeepsTheGroundsRelations) {
    GroundGeometry g = shipped();
    EXPECT_FLOAT_EQ(g.pitchLineX, 0.29f);
    EXPECT_FLOAT_EQ(g._X_MiddlePos, g.pitchLineX);
    EXPECT_FLOAT_EQ(g.creases.poppingZ, 8);
    EXPECT_NEAR(g.stumps.z, 9, 0.3f) << "stumps at about -9 and +9";
    EXPECT_FLOAT_EQ(g.middleStump(-1).x, 0.29f);
    EXPECT_FLOAT_EQ(g.middleStump(1).z, g.stumps.z);
    EXPECT_FLOAT_EQ(g.rope, 82);
    EXPECT_FLOAT_EQ(g.boards.radius, 85.5f);
    // The stances lie either side of the line, the same distance away.
    EXPECT_NEAR((g.stances.rightHanded + g.stances.leftHanded) / 2, g.pitchLineX, 1e-5f);
    EXPECT_NEAR(g.pitchLineX - g.stances.rightHanded, g.stances.rootToLeg, 1e-5f);
    // The popping creases are at -8 and +8, so the keeper must decide beyond -8, behind the
    // batter's crease.
    EXPECT_LT(g.keeperDecisionZ, -g.creases.poppingZ) << "the delivery path must pass the keeper's decision";
    EXPECT_FLOAT_EQ(g.release.y, 2.1f);
    EXPECT_FLOAT_EQ(g.release.z, 8);
    // The zones run from -8.4 to 0.6 along z, which is why -7 below falls in one and 3 falls in
    // none.
    EXPECT_FLOAT_EQ(g.pitchZones.front().fromZ, -8.4f);
    EXPECT_FLOAT_EQ(g.pitchZones.back().toZ, 0.6f);
    EXPECT_FLOAT_EQ(g.keeperStances.pace.x, g.pitchLineX);
    EXPECT_FLOAT_EQ(g.umpires.bowlersEnd.x, g.pitchLineX);

    ASSERT_NE(g.zoneAt(-7), nullptr);
    EXPECT_EQ(g.zoneAt(-7)->name, "YORKER");
    EXPECT_EQ(g.zoneAt(3), nullptr);
    // Wides: 0.9 off and 0.6 leg of the line, mirrored for a left-hander.
    EXPECT_FALSE(g.isWide(0.29f + 0.85f, true));
    // For a right-hander the off side is towards greater x. An offset of +0.95 passes the 0.9
    // limit where +0.85 did not, and -0.65 passes the 0.6 limit on the leg side. For a left-hander
    // the limits swap: +0.55 is inside the leg limit and -0.95 is outside the off limit.
    EXPECT_TRUE(g.isWide(0.29f + 0.95f, true));
    EXPECT_TRUE(g.isWide(0.29f - 0.65f, true));
    EXPECT_FALSE(g.isWide(0.29f + 0.55f, false));
    EXPECT_TRUE(g.isWide(0.29f - 0.95f, false));
}

TEST(GroundGeometry, ABrokenFileIsRefusedWithItsLine) {
    fs::path file = fs::temp_directory_path() / "geometry_broken.json";
    // Writes the text, loads it and demands a ContentError with the given line and words. A load
    // that succeeds is a failure, and an exception of another type is not caught here and fails
    // the test by itself.
    auto expectError = [&](const std::string& text, int line, const std::string& words) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the load reads it.
        std::ofstream(file) << text;
        try {
            GroundGeometry::load(file);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const mq::ContentError& e) {
            EXPECT_EQ(e.line(), line) << e.what();
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
    };
    std::ifstream in(kContent / "tables" / "geometry.json");
    std::string good((std::istreambuf_iterator<char>(in)), {});
    std::string ropeOutside = good;
    // The 12 is the length of the text replaced, quotes included. A rope at 90 lies outside the
    // boards at 85.5, which is the relation the loader must refuse.
    ropeOutside.replace(ropeOutside.find("\"rope\": 82.0"), 12, "\"rope\": 90.0");
    // A line number is one more than the newlines before the text. It can be counted in the good
    // copy because the replacement adds no newline.
    int ropeLine = 1 + static_cast<int>(std::count(good.begin(), good.begin() + good.find("\"rope\""), '\n'));
    expectError(ropeOutside, ropeLine, "boards");
    // The stray word stands on the third line, so a file that does not even parse must also report
    // where.
    expectError("{\n  \"rope\": 82,\n  oops\n}", 3, "JSON");
    std::error_code ec;
    // The error_code overload does not throw when removal fails, so cleaning up cannot fail the
    // test.
    fs::remove(file, ec);
}

TEST(Venues, EveryStadiumSceneResolvesToAVenueAndALight) {
    VenueTable table = VenueTable::load(kContent / "tables" / "venues.json");
    // As many rows as there are types, with each type found below, leaves no room for a second row
    // of one type.
    EXPECT_EQ(table.venues.size(), static_cast<std::size_t>(mq::enumCount<StadiumType>()));
    for (auto type : mq::enumValues<StadiumType>()) {
        ASSERT_NE(table.find(type), nullptr) << mq::enumName(type);
        for (auto time : {StadiumTime::DAY, StadiumTime::NIGHT, StadiumTime::RAINY})
            EXPECT_TRUE(table.sceneOf(type, time)) << mq::enumName(type) << " " << mq::enumName(time);
    }
    // Walks the whole enum so that a scene added later is checked too. A scene resolves exactly
    // when it stands at or after STADIUM_DAY and is not a nets scene; menus and nets must give
    // nothing.
    for (auto scene : mq::enumValues<SceneName>()) {
        bool stadium = static_cast<int>(scene) >= kFirstStadiumScene && !isNetsScene(scene);
        auto found = table.resolve(scene);
        EXPECT_EQ(found.has_value(), stadium) << mq::enumName(scene);
    }
    auto lords = table.resolve(SceneName::LORDS_BAKE_Night);
    ASSERT_TRUE(lords);
    EXPECT_EQ(lords->venue->stadiumType(), StadiumType::LORDS);
    EXPECT_EQ(lords->time, StadiumTime::NIGHT);
    EXPECT_EQ(table.resolve(SceneName::STADIUM_DAY)->venue->stadiumType(), StadiumType::GENERIC);
    EXPECT_EQ(table.resolve(SceneName::MELBOURNE_RAIN)->time, StadiumTime::RAINY);
}

TEST(Lights, EveryTimeOfDayHasItsOwnRowAndRandomTakesTheDays) {
    LightTable table = LightTable::load(kContent / "tables" / "lights.json");
    for (auto time : {StadiumTime::DAY, StadiumTime::NIGHT, StadiumTime::RAINY})
        EXPECT_EQ(table.of(time).time, mq::enumName(time));
    // RANDOM has no row of its own, so asking for it must give the day's row and not fail.
    EXPECT_EQ(table.of(StadiumTime::RANDOM).time, "DAY");
    EXPECT_LT(table.of(StadiumTime::RAINY).fogEnd, table.of(StadiumTime::DAY).fogEnd) << "rain closes the ground in";
}

TEST(Lights, ABrokenRowIsRefusedWithItsLine) {
    fs::path file = fs::temp_directory_path() / "lights_broken.json";
    std::ifstream in(kContent / "tables" / "lights.json");
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    // Searches the good text, not the altered one, so the expected line is that of the first match
    // in the shipped file.
    auto lineOf = [&](const std::string& text) {
        return 1 + static_cast<int>(std::count(good.begin(), good.begin() + good.find(text), '\n'));
    };
    // A number out of its range is reported at its row's time.
    struct Case {
        std::string from, to, at, words;
    };
    // The third case turns the rainy row into a second DAY, and the error is expected at the line
    // where DAY first stands in the good text. The fourth puts the start of the rainy fog at 700,
    // past its end, a fault of the row as a whole and so reported at its time.
    const Case cases[] = {
        {"\"time\": \"NIGHT\"", "\"time\": \"DUSK\"", "\"time\": \"NIGHT\"", "no such time of day"},
        {"\"skyTop\": \"#03060F\"", "\"skyTop\": \"#03060\"", "\"skyTop\": \"#03060F\"", "#RRGGBB"},
        {"\"time\": \"RAINY\"", "\"time\": \"DAY\"", "\"time\": \"DAY\"", "a second row"},
        {"\"fogStart\": 70,", "\"fogStart\": 700,", "\"time\": \"RAINY\"", "the fog ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        // Only the first match is replaced. If the table no longer holds the text, find gives npos
        // and replace throws, so a stale case cannot pass unnoticed.
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::ofstream(file) << text;
        try {
            LightTable::load(file);
            ADD_FAILURE() << "accepted";
        } catch (const mq::ContentError& e) {
            EXPECT_EQ(e.line(), lineOf(c.at)) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
    std::error_code ec;
    fs::remove(file, ec);
}

TEST(Crowd, TheGraphicsLevelHidesItsShareOfEveryGroup) {
    // (1 - share) x n in single precision, truncated: 0.6 of 25 hides 9, not 10.
    EXPECT_EQ(hiddenFigures(0.5f, 20), 10);
    EXPECT_EQ(hiddenFigures(0.6f, 25), 9);
    EXPECT_EQ(hiddenFigures(1, 30), 0);
    EXPECT_EQ(hiddenFigures(0, 30), 30);

    mq::World world;
    world.createScene("Stadium");
    world.setActiveScene(*world.findScene("Stadium"));
    mq::Object& stadium = world.create("Stadium");
    mq::Object& flash = world.create("Flash", &stadium);
    auto& group = world.create("Crowd", &stadium).addComponent<mq::InstancedMeshRenderer>();
    group.instances.resize(20);
    auto& optimize = stadium.addComponent<OptimizeCrowd>();
    optimize.flash = &flash;
    optimize.spawnedCrowd.emplace_back(&group);
    optimize.optimizeCrowdData.highCrowdPercentage = 0.5f;
    // The group has 20 figures. Level 2 takes the share of 0.5 set above, hides 10 and draws 10;
    // level 0 takes the default low share, which leaves 7, and also puts the flash out. Level 3
    // draws everyone, and a level outside the known ones draws nobody but leaves the flash alone.
    struct Case {
        int level;
        int drawn;
        bool flashShown;
    };
    for (Case c : {Case{2, 10, true}, Case{0, 7, false}, Case{3, 20, true}, Case{7, 0, true}}) {
        // Switched on again for each case, because level 0 turns it off and the next level would
        // otherwise inherit that.
        flash.setActive(true);
        optimize.graphicsLevel = c.level;
        optimize.ReduceCrowd();
        EXPECT_EQ(group.drawCount, c.drawn) << "level " << c.level;
        EXPECT_EQ(flash.activeSelf(), c.flashShown) << "level " << c.level;
    }
}

TEST(Crowd, CelebratesOnSixesAndTheUsersWicketsAndRestsOnTapToContinue) {
    mq::World world;
    world.createScene("Stadium");
    world.setActiveScene(*world.findScene("Stadium"));
    auto material = std::make_shared<mq::Material>();
    auto& crowd = world.create("Stadium").addComponent<CrowdAnimation>();
    crowd.crowdMaterials.push_back(material);
    crowd.animationSpeed = 0.1f;
    // The component fills its table of frames when it starts, so one frame must run before uvAnim
    // can be read.
    world.frame(0.01f);
    ASSERT_EQ(crowd.uvAnim.size(), 7u);
    EXPECT_EQ(crowd.uvAnim.front(), mq::Vec2(0.5f, -0.25f));
    EXPECT_EQ(crowd.uvAnim.back(), mq::Vec2(0.5f, 0.5f));

    // The second argument says whether the user's side is bowling. The same wicket would bring the
    // stands up with true, while an appeal leaves them seated even then.
    crowd.onGameMoment(CricketGameEvent::ONBOWLED, false);
    crowd.onGameMoment(CricketGameEvent::ONLBWAPPEAL, true);
    EXPECT_FALSE(crowd.canAnimate) << "a wicket while the user bats, or an appeal, leaves the crowd seated";
    crowd.onGameMoment(CricketGameEvent::ONBOUNDRYSIX, false);
    EXPECT_TRUE(crowd.canAnimate);
    // Three frames of 0.1 s against an animation speed of 0.1 are enough to move the crowd off its
    // resting picture.
    for (int i = 0; i < 3; ++i) world.frame(0.1f);
    EXPECT_NE(material->textureOffset, CrowdAnimation::kRestingFrame);
    // Stopping must also put the resting frame back, or the crowd would freeze in the middle of a
    // cheer.
    crowd.onSubStateChanged(SubState::INGAME_TAPTOCONTINUE);
    EXPECT_FALSE(crowd.canAnimate);
    EXPECT_EQ(material->textureOffset, CrowdAnimation::kRestingFrame);
}

TEST(Boards, ScrollLeftByOneAdvertThenUp) {
    mq::World world;
    world.createScene("Stadium");
    world.setActiveScene(*world.findScene("Stadium"));
    auto& board = world.create("Board").addComponent<StadiumAdsAnimation>();
    board.adsMaterial = std::make_shared<mq::Material>();
    board.timeDelay = 3;
    board.speed = 0.1f;
    board.UVOffset = {0.5f, 0.25f};
    // One step moves by speed times offset: 0.1 x 0.5 = 0.05 to the left.
    board.step();
    EXPECT_NEAR(board.adsMaterial->textureOffset.x, 0.05f, 1e-6f);
    // Eleven steps of 0.05 would add up to 0.55. The board must stand at 0.5 instead, a whole
    // advert along, so that rounding cannot build up from one advert to the next.
    for (int i = 0; i < 10; ++i) board.step();
    EXPECT_NEAR(board.adsMaterial->textureOffset.x, 0.5f, 1e-5f) << "jumps to the remembered x + 0.5";
    // 3 s of steps turn it upwards.
    for (int i = 0; i < 140; ++i) board.step();
    EXPECT_EQ(board.scrollingMode, StadiumAdsAnimation::Scrolling::UP);
    float y = board.adsMaterial->textureOffset.y;
    board.step();
    // Upwards the other offset counts: 0.1 x 0.25 = 0.025 a step.
    EXPECT_NEAR(board.adsMaterial->textureOffset.y - y, 0.025f, 1e-5f);

    board.timeDelay = -1; // changes direction on every step
    auto before = board.scrollingMode;
    board.step();
    EXPECT_NE(board.scrollingMode, before);
}

TEST(Stadium, TheBoardsStopABallRolledAtThem) {
    GroundGeometry g = shipped();
    VenueTable table = VenueTable::load(kContent / "tables" / "venues.json");
    mq::World world;
    // Declared after the world it steps, so it is destroyed before it.
    mq::PhysicsSystem physics(world);
    world.createScene("Stadium");
    world.setActiveScene(*world.findScene("Stadium"));
    buildStadium(world, g, *table.find(StadiumType::OVAL), {});

    // A flat ground under the outfield for the ball to roll on.
    mq::Object& ground = world.create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at 0, and a ball of radius 0.036
    // placed at y = 0.036 just touches it.
    ground.setPosition({0, -0.5f, 0});
    ground.addComponent<mq::BoxCollider>().setSize({400, 1, 400});
    struct Roll {
        float degrees;
        mq::Vec3 dir;
        mq::Object* ball;
        mq::Rigidbody* body;
        float furthest;
    };
    std::vector<Roll> rolls;
    // Three bearings, measured from +z towards +x, so that the ring of boards is tried in places
    // that do not line up with the axes.
    for (float degrees : {0.f, 37.f, 200.f}) {
        float a = degrees * mq::kDeg2Rad;
        mq::Vec3 dir(std::sin(a), 0, std::cos(a));
        mq::Object& ball = world.create("Ball");
        // The balls start at 70, inside the rope at 82, and have 15.5 to roll before the boards at
        // 85.5.
        ball.setPosition(dir * 70.f + mq::Vec3(0, 0.036f, 0));
        ball.addComponent<mq::SphereCollider>().setRadius(0.036f);
        auto& body = ball.addComponent<mq::Rigidbody>();
        body.setMass(0.16f);
        rolls.push_back({degrees, dir, &ball, &body, 0});
    }
    world.frame(mq::Clock::kFixedStep);
    // The speed is set once and nothing pushes the ball afterwards, so whatever stops it is the
    // ground's friction or the boards.
    for (auto& r : rolls) r.body->setVelocity(r.dir * 30.f);
    for (int i = 0; i < 150; ++i) {
        world.frame(mq::Clock::kFixedStep);
        // The furthest distance is kept over the whole run, height left out, because a ball that
        // bounces back ends nearer than it got. A ball that went through the boards for one step
        // would still be caught.
        for (auto& r : rolls)
            r.furthest = std::max(r.furthest, mq::magnitude(mq::Vec3(r.ball->position().x, 0, r.ball->position().z)));
    }
    for (const auto& r : rolls) {
        // The two limits work together: below 85.5 shows that the boards held, and above 82 shows
        // that the ball came far enough to try them.
        EXPECT_LT(r.furthest, g.boards.radius) << "at " << r.degrees << " degrees";
        EXPECT_GT(r.furthest, g.rope) << "the ball should cross the rope before the boards stop it";
        // A cast on the boundary layer finds the boards where the geometry puts them.
        auto hit = mq::Physics::raycast({mq::Vec3(0, 0.4f, 0), r.dir}, 200, mq::Layers::bit(g.layers.boundary));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, g.boards.radius, 0.2f);
    }
}

namespace {
/// A world with one scene to build in.
struct SceneWorld {
    mq::World world;
    SceneWorld() { world.setActiveScene(world.createScene("Stadium")); }
};
} // namespace

TEST(SheetAnimation, StripsFollowTheirPixelSizesAndPlayModes) {
    SceneWorld w;
    // Created inactive so that the sizes below are in place when the component wakes, since
    // activation is what works out the frame offsets from them.
    mq::Object& holder = w.world.createInactive("Strip");
    auto& strip = holder.addComponent<AnimationManager>();
    strip.no_of_frames = 6;
    strip.frame_width = strip.frame_height = 128;
    strip.mainTextureWidth = strip.mainTextureHeight = 512;
    strip.material = std::make_shared<mq::Material>();
    holder.setActive(true);
    const auto* d = AnimationsUVLoader::GetInstance().GetAnimationDetails(0);
    ASSERT_NE(d, nullptr);
    // Frames of 128 in a texture of 512 fit four to a row, each 0.25 wide. The fifth therefore
    // starts the second row at (0, 0.25), and the sixth follows it.
    EXPECT_EQ(d->uv, (std::vector<mq::Vec2>{{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {0, 0.25f}, {0.25f, 0.25f}}));
    EXPECT_EQ(d->size, mq::Vec2(0.25f, 0.25f));
    EXPECT_EQ(AnimationManager::instance, &strip);

    // Once round a strip of three and back to the first frame, then stopped there.
    AnimationsUVLoader::GetInstance().animationDetails[0].uv.resize(3);
    strip.PlayAnimation(AnimationManager::AnimationType::PLAYER_IDLE_TOP, AnimationManager::PlayType::PLAYONCE_CIRCLE,
                        AnimationManager::kEveryFrame);
    std::vector<float> shown;
    for (int i = 0; i < 6; ++i) {
        strip.advance(0.02f);
        // The first four offsets are recorded whatever the state, later ones only while the strip
        // still plays. A strip that failed to stop after its round would add a fifth entry and
        // break the comparison.
        if (strip.GetAnimPlayState() != AnimationManager::PlayType::STOP || shown.size() < 4)
            shown.push_back(strip.material->textureOffset.x);
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 0.25f, 0.5f, 0}));
    EXPECT_EQ(strip.GetAnimPlayState(), AnimationManager::PlayType::STOP);

    // Asking again for the type playing only changes the delay.
    strip.PlayAnimation(AnimationManager::AnimationType::PLAYER_IDLE_TOP, AnimationManager::PlayType::PLAYLOOP, 0.5f);
    EXPECT_EQ(strip.GetAnimPlayState(), AnimationManager::PlayType::STOP);
    EXPECT_FLOAT_EQ(strip.playDelay, 0.5f);
}

// Every ground has a landmark of its own beyond the back of its deepest stand, never on the
// field or in the stands; a name that is no landmark is refused at its line.
TEST(Venues, EachGroundHasItsLandmarkBeyondItsStandsAndAWrongOneIsRefused) {
    const auto& geometry = GroundGeometry::shared();
    SceneWorld w;
    for (const Venue& venue : VenueTable::shared().venues) {
        SCOPED_TRACE(venue.name);
        ASSERT_NE(venue.landmark, "NONE");
        int tiers = 0;
        for (const auto& s : venue.stands) tiers = std::max(tiers, s.tiers);
        // The back of the deepest stand: the boards' radius, the gap behind them and 0.84 for each
        // tier. Twenty tiers, for example, add 16.8.
        const float back = geometry.boards.radius + venue.standGap + tiers * 0.84f;
        StadiumDress dress;
        dress.time = StadiumTime::NIGHT;
        mq::Object& ground = buildStadium(w.world, geometry, venue, dress);
        mq::Object* landmark = ground.find("Landmark");
        ASSERT_NE(landmark, nullptr);
        auto* shape = landmark->getComponent<mq::MeshRenderer>();
        ASSERT_TRUE(shape && shape->mesh && !shape->mesh->positions.empty());
        float nearest = 1e9f;
        // On a stretched ground z is divided by the stretch first, which turns the oval back into
        // a circle so that one radius serves all round.
        for (const auto& p : shape->mesh->positions) nearest = std::min(nearest, std::hypot(p.x, p.z / venue.stretch));
        EXPECT_GT(nearest, back);
        // One ground goes before the next is built, so that the loop does not pile up a ground for
        // each venue in one world.
        ground.destroy();
        w.world.frame(0.02f);
    }
    // Every city's towers take a form of their own.
    std::set<int> forms;
    int skylines = 0;
    for (const Venue& venue : VenueTable::shared().venues)
        if (venue.landmark == "SKYLINE") {
            ++skylines;
            forms.insert(venue.landmarkForm);
        }
    EXPECT_EQ(static_cast<int>(forms.size()), skylines);
    fs::path file = fs::temp_directory_path() / "venues_landmark.json";
    std::ifstream in(kContent / "tables" / "venues.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string from = "\"landmark\": \"FORT\"";
    // Counted before the replacement, while the text searched for is still there.
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + text.find(from), '\n'));
    text.replace(text.find(from), from.size(), "\"landmark\": \"CASTLE\"");
    std::ofstream(file) << text;
    try {
        VenueTable::load(file);
        ADD_FAILURE() << "accepted";
    } catch (const mq::ContentError& e) {
        EXPECT_EQ(e.line(), line) << e.what();
        EXPECT_NE(std::string(e.what()).find("no such landmark"), std::string::npos) << e.what();
    }
    std::error_code ec;
    fs::remove(file, ec);
}

// A ground is told from another of the same kind of landmark by its seats' colour.
TEST(Venues, GroundsOfOneKindOfLandmarkHaveSeatsOfTheirOwnColour) {
    constexpr float kApart = 0.2f;
    const auto& venues = VenueTable::shared().venues;
    // Each pair is compared once, since j starts after i. Two grounds with different landmarks may
    // share a seat colour.
    for (std::size_t i = 0; i < venues.size(); ++i)
        for (std::size_t j = i + 1; j < venues.size(); ++j)
            if (venues[i].landmark == venues[j].landmark) {
                mq::Vec4 a = Venue::colour(venues[i].seats), b = Venue::colour(venues[j].seats);
                // The distance is over red, green and blue, with alpha dropped. Seats that differ
                // by 0.15 in two channels are about 0.21 apart and pass; 0.1 in two channels gives
                // about 0.14 and fails.
                EXPECT_GT(mq::distance(mq::Vec3(a), mq::Vec3(b)), kApart)
                    << venues[i].name << " and " << venues[j].name;
            }
}

// Hills and mountains come down to the plain at both ends of their range, with no sheer edge,
// and under a night sky they are darker than by day (a fort on its hill stays lit).
TEST(Landmarks, EveryRangeMeetsTheGroundAtBothEndsAndDarkensAtNight) {
    constexpr float kAt = 180, kFrom = 130;
    const std::pair<Landmark, int> ranges[] = {{Landmark::HILLS, 0},
                                               {Landmark::HILLS, 1},
                                               {Landmark::HILLS, 2},
                                               {Landmark::MOUNTAINS, 0},
                                               {Landmark::FORT, 0}};
    for (const auto& [kind, form] : ranges) {
        SCOPED_TRACE(std::string(mq::enumName(kind)) + " " + std::to_string(form));
        LandmarkMeshes day = landmarkMeshes(kind, form, kAt, kFrom, StadiumTime::DAY, 7);
        ASSERT_FALSE(day.lit.positions.empty());
        // The outermost columns of the range, a degree wide, lie on the ground.
        float lowest = 360, highest = -360;
        // atan2 jumps from 180 to -180 just where these ranges are centred, so negative bearings
        // are moved up by 360. A point at (-1, 0, -1) gives -135 and becomes 225, and the range
        // stays in one piece for the search of its ends.
        auto bearing = [&](const mq::Vec3& p) { return std::atan2(p.x, p.z) * mq::kRad2Deg + (p.x < 0 ? 360 : 0); };
        for (const auto& p : day.lit.positions) {
            lowest = std::min(lowest, bearing(p));
            highest = std::max(highest, bearing(p));
        }
        // The range must reach below 140 and above 220 degrees, so it spans more than 80. A range
        // collapsed to a sliver would otherwise pass the check of its ends easily.
        EXPECT_LT(lowest, kAt - 40);
        EXPECT_GT(highest, kAt + 40);
        for (const auto& p : day.lit.positions)
            if (bearing(p) < lowest + 1 || bearing(p) > highest - 1) { EXPECT_LT(p.y, 0.5f) << bearing(p); }
        // Only the time of day differs from the first call, so the two meshes must have the same
        // number of colours and their sums can be compared directly.
        LandmarkMeshes night = landmarkMeshes(kind, form, kAt, kFrom, StadiumTime::NIGHT, 7);
        ASSERT_EQ(night.lit.colours.size(), day.lit.colours.size());
        float dayLight = 0, nightLight = 0;
        for (std::size_t i = 0; i < day.lit.colours.size(); ++i) {
            dayLight += day.lit.colours[i].r + day.lit.colours[i].g + day.lit.colours[i].b;
            nightLight += night.lit.colours[i].r + night.lit.colours[i].g + night.lit.colours[i].b;
        }
        // The night's sum of red, green and blue must be under 60 percent of the day's. The fort
        // is left out because its lit walls may keep it bright.
        if (kind != Landmark::FORT) { EXPECT_LT(nightLight, dayLight * 0.6f); }
    }
    // Snow lies on the high range's peaks, and none on the foothills.
    LandmarkMeshes mountains = landmarkMeshes(Landmark::MOUNTAINS, 0, kAt, kFrom, StadiumTime::DAY, 7);
    int snow = 0;
    // Snow is recognised by a red above 0.8, a brightness that nothing below a height of 100 may
    // have. The final count makes sure there are peaks with snow to check at all.
    for (std::size_t i = 0; i < mountains.lit.colours.size(); ++i)
        if (mountains.lit.colours[i].r > 0.8f) {
            ++snow;
            EXPECT_GT(mountains.lit.positions[i].y, 100);
        }
    EXPECT_GT(snow, 10);
}

// The boards greet the crowd by the ground's name in the player's language and carry the
// league and its sponsors, in an order of each ground's own; a ground of no place has no welcome.
TEST(Boards, EachGroundsBoardsGreetItInThePlayersLanguageAndCarryTheSponsors) {
    // The translations are one shared instance, so the language set further down would be seen by
    // later tests if it were not put back at the end.
    auto& translations = mq::Translations::shared();
    translations.load(kContent / "strings");
    const auto& table = VenueTable::shared();
    std::set<std::vector<std::string>> orders;
    for (const Venue& venue : table.venues) {
        SCOPED_TRACE(venue.name);
        auto messages = table.boardMessages(venue);
        EXPECT_EQ(messages.size(), kBoardMessages);
        // Compares two truths, so it works both ways: a ground with a welcome must open with it in
        // English, and one without must open with something else.
        EXPECT_EQ(messages.front() == "WELCOME TO " + venue.name, venue.welcome) << messages.front();
        for (const auto& m : messages) {
            EXPECT_EQ(m.find("GENERIC"), std::string::npos) << m;
            // A brace left in a message would mean that a placeholder was never filled in.
            EXPECT_EQ(m.find('{'), std::string::npos) << m;
        }
        EXPECT_NE(std::find(messages.begin(), messages.end(), "MORAQUIL CRICKET LEAGUE"), messages.end());
        // The whole list is the key, order included, so two grounds with the same boards in the
        // same order would count as one and the sizes compared below would differ.
        orders.insert(messages);
    }
    EXPECT_EQ(orders.size(), table.venues.size());
    EXPECT_FALSE(table.find(StadiumType::GENERIC)->welcome);
    const struct {
        const char* language;
        const char* welcome;
    } languages[] = {{"hi", "पुणे में आपका स्वागत है"}, {"mr", "पुणे मध्ये आपले स्वागत आहे"}};
    // The messages are asked for anew after each change of language, so the table must translate
    // at the call and not keep its first answer.
    for (const auto& l : languages) {
        translations.setLanguage(l.language);
        EXPECT_EQ(table.boardMessages(*table.find(StadiumType::PUNE)).front(), l.welcome) << l.language;
    }
    translations.setLanguage(mq::Translations::kEnglish);
}

// Every kind of stand seats its crowd between its front wall and its back, above the ground,
// and stops a ball with seats it lands on; a cantilevered tier reaches out over the lower one,
// and a bank holds a few people on its grass under its trees.
TEST(Stands, EveryKindSeatsItsCrowdInsideItAndStopsTheBall) {
    const StandColours colours{mq::Vec4(1), mq::Vec4(0.5f), mq::Vec4(0.6f), mq::Vec4(0, 0.6f, 0, 1)};
    constexpr float kFront = 90;
    for (auto kind : mq::enumValues<StandKind>()) {
        SCOPED_TRACE(mq::enumName(kind));
        StandSection section;
        section.tiers = 20;
        section.kind = std::string(mq::enumName(kind));
        // In the profile x is the distance outwards from the middle and y the height, so a row
        // between kFront and the back's x lies within the depth of the stand.
        const StandProfile p = standProfile(section, kFront, colours);
        ASSERT_FALSE(p.rows.empty());
        for (const auto& row : p.rows) {
            EXPECT_GE(row.x, kFront);
            EXPECT_LT(row.x, p.back.x);
            EXPECT_GT(row.y, 0);
            EXPECT_LT(row.y, p.back.y);
        }
        EXPECT_TRUE(std::any_of(p.stops.begin(), p.stops.end(), [](const StandStop& s) { return s.seats; }));
        // The comparison is exact: one of the stops has to begin at the very x given as the front.
        EXPECT_TRUE(std::any_of(p.stops.begin(), p.stops.end(), [&](const StandStop& s) { return s.from.x == kFront; }))
            << "nothing stops a ball at the front of the stand";
        EXPECT_FALSE(p.ends.empty());
        // Follows the rows in their order and keeps the greatest distance so far. Rows at 91, 92
        // and 93 never step back; a row at 91.5 after them does, which means that it hangs over
        // the ones below.
        float furthest = 0;
        bool over = false;
        for (const auto& row : p.rows) {
            over = over || row.x < furthest;
            furthest = std::max(furthest, row.x);
        }
        EXPECT_EQ(over, kind == StandKind::OVERHANG) << "only a cantilevered tier sits over another";
        EXPECT_EQ(!p.trees.empty(), kind == StandKind::BANK);
        // A share of 1 fills every place. Only the bank may have less, since its few people sit
        // scattered on the grass.
        EXPECT_EQ(p.crowdShare < 1, kind == StandKind::BANK);
    }
}

// A stand, a roof or a mowing of no known kind, a roof on a grass bank, lamps on the roofs of
// a ground with none and a bowl widened and stretched at once are refused at their line.
TEST(Venues, AStandOrLightsThatCannotBeBuiltAreRefusedWithTheirLine) {
    fs::path file = fs::temp_directory_path() / "venues_stands.json";
    std::ifstream in(kContent / "tables" / "venues.json");
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    auto lineOf = [&](const std::string& text) {
        return 1 + static_cast<int>(std::count(good.begin(), good.begin() + good.find(text), '\n'));
    };
    struct Case {
        std::string from, to, at, words;
    };
    // An unknown name is expected at its own line. A clash between two values, such as a roof on a
    // bank or a ground both stretched and widened, belongs to no single value and is expected at
    // the line of the venue's name.
    const Case cases[] = {
        {"\"roofShape\": \"TENTS\"", "\"roofShape\": \"DOMES\"", "\"roofShape\": \"TENTS\"", "no such roof shape"},
        {"\"mowing\": \"RINGS\"", "\"mowing\": \"SPIRAL\"", "\"mowing\": \"RINGS\"", "no such mowing"},
        {"\"roof\": false, \"kind\": \"BANK\"", "\"roof\": false, \"kind\": \"TENT\"",
         "\"roof\": false, \"kind\": \"BANK\"", "no such kind of stand"},
        {"\"roof\": false, \"kind\": \"BANK\"", "\"roof\": true, \"kind\": \"BANK\"", "\"name\": \"Dharamshala\"",
         "a grass bank has no roof"},
        {"\"floodlights\": \"PYLONS\", \"floodlightTowers\": 4, \"floodlightHeight\": 44",
         "\"floodlights\": \"ROOF\", \"floodlightTowers\": 4, \"floodlightHeight\": 44", "\"name\": \"Dharamshala\"",
         "lamps on the roofs"},
        {"\"stretch\": 1.0, \"widen\": 1.07", "\"stretch\": 1.05, \"widen\": 1.07", "\"name\": \"Eden Gardens\"",
         "an oval bowl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        // Checked first so that a change to the table gives a plain failure that names the case,
        // and not an exception out of replace.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::ofstream(file) << text;
        try {
            VenueTable::load(file);
            ADD_FAILURE() << "accepted";
        } catch (const mq::ContentError& e) {
            EXPECT_EQ(e.line(), lineOf(c.at)) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
    std::error_code ec;
    fs::remove(file, ec);
}

TEST(Stadium, EveryStadiumSceneBuildsItsGround) {
    SceneWorld w;
    for (auto scene : {SceneName::LORDS_BAKE_Night, SceneName::NET, SceneName::Menu}) {
        mq::Object* ground = loadStadiumScene(w.world, scene);
        // The nets have a ground though they resolve to no venue, while the menu gives none; a
        // null result is then skipped before destroy.
        EXPECT_EQ(ground != nullptr, scene != SceneName::Menu) << mq::enumName(scene);
        if (ground) ground->destroy();
        w.world.frame(0.02f);
    }
}

// A rainy ground's covers lie on the square only while the rain has stopped play, with the
// stumps drawn out under them; a match is played on the bare pitch.
TEST(Stadium, TheCoversComeOnOnlyWhileRainStopsPlay) {
    SceneWorld w;
    StadiumDress dress;
    dress.time = StadiumTime::RAINY;
    mq::Object& ground = buildStadium(w.world, GroundGeometry::shared(), VenueTable::shared().venues.front(), dress);
    // The sheets are looked up while they are still inactive, so find has to return inactive
    // children too. The pointers are kept because both objects are switched on and off, not made
    // again.
    mq::Object* sheets = ground.find("Covers/Sheets");
    mq::Object* stumps = ground.find("Stumps");
    ASSERT_NE(sheets, nullptr);
    ASSERT_NE(stumps, nullptr);
    EXPECT_FALSE(sheets->activeSelf());
    EXPECT_TRUE(stumps->activeSelf());
    // The event belongs to the class and not to the ground, and the covers answer within the call:
    // no frame runs between raising and checking.
    DLSScript::OnPlayStoppedByRain().raise(true);
    EXPECT_TRUE(sheets->activeSelf());
    EXPECT_FALSE(stumps->activeSelf());
    DLSScript::OnPlayStoppedByRain().raise(false);
    EXPECT_FALSE(sheets->activeSelf());
    EXPECT_TRUE(stumps->activeSelf());
    ground.destroy();
    w.world.frame(0.02f);
}

// Every ground casts the players' shadows under its lights, whatever its number of towers:
// the shadows take four lights, and a ground with six casts them from four spread round it.
TEST(Stadium, EveryGroundByNightCastsShadowsFromItsTowers) {
    SceneWorld w;
    StadiumDress dress;
    dress.time = StadiumTime::NIGHT;
    dress.graphicsLevel = 2;
    int sixes = 0;
    for (const Venue& venue : VenueTable::shared().venues) {
        SCOPED_TRACE(venue.name);
        mq::Object& ground = buildStadium(w.world, GroundGeometry::shared(), venue, dress);
        auto* control = ground.getComponentInChildren<mq::PlanarShadowControl>(true);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isShadowOn);
        const auto& lights = control->m_LightSources;
        // A ground with fewer towers than the limit uses each of them; one with six uses the
        // limit.
        EXPECT_EQ(lights.size(), static_cast<std::size_t>(std::min(venue.floodlightTowers, mq::kPlanarShadowLights)));
        mq::Vec3 lean(0);
        for (const auto& light : lights) {
            ASSERT_TRUE(light);
            mq::Vec3 p = light->position();
            // Adds the level directions to the chosen lights, each of length 1. Lights spread
            // evenly round the ground cancel out to about 0, while two neighbours a quarter turn
            // apart would leave 1.41.
            lean += mq::normalized(mq::Vec3(p.x, 0, p.z));
        }
        EXPECT_LT(glm::length(lean), 0.3f) << "the shadows would all fall one way";
        // Counts the grounds with more towers than the limit. Without one of them the choice of
        // which towers to use would go untested, and the last check says so.
        sixes += venue.floodlightTowers > mq::kPlanarShadowLights;
        ground.destroy();
        w.world.frame(0.02f);
    }
    EXPECT_GT(sixes, 0) << "no ground tries more towers than the shadows take";
}

TEST(Stadium, TheStandsAnswerTheMatchsBoundariesWicketsAndChallenge) {
    SceneWorld w;
    StadiumDress dress;
    dress.graphicsLevel = 2;
    mq::Object& stadium = buildStadium(w.world, shipped(), *VenueTable::shared().find(StadiumType::WANKHEDE), dress);
    // One frame lets the components start and begin listening, before the events below are raised.
    w.world.frame(0.02f);
    auto& crowd = *stadium.getComponent<CrowdAnimation>();
    auto& confetti = *stadium.getComponent<StadiumConfettiVFX>();
    auto& optimize = *stadium.getComponent<OptimizeCrowd>();
    ASSERT_FALSE(confetti.particleSystems.empty());
    ASSERT_FALSE(optimize.flashes.empty());
    auto confettiPlaying = [&] { return confetti.particleSystems.front()->isPlaying(); };
    // The previous state is always given as None, so the stands may rely only on the new one.
    auto raiseSubState = [](SubState now) { Actions::OnSubStateChangedEvent().raise(SubState::None, now); };

    // The flag is a static that tells the crowd whose wicket fell: false means that the user bats
    // and has lost one.
    Constants::IS_BOWLING_MODE = false;
    StateController::OnCricketGameDelegateEvent().raise(CricketGameEvent::ONBOWLED);
    EXPECT_FALSE(crowd.canAnimate) << "the user's own wicket leaves the stands seated";
    ActionGameDecision::onFourSixEvent().raise(GameEvents::SIX);
    EXPECT_TRUE(crowd.canAnimate);
    EXPECT_TRUE(confettiPlaying());
    EXPECT_TRUE(optimize.flashes.front()->isPlaying());
    raiseSubState(SubState::INGAME_TAPTOCONTINUE);
    EXPECT_FALSE(crowd.canAnimate);
    EXPECT_FALSE(optimize.flashes.front()->isPlaying());

    Constants::IS_BOWLING_MODE = true;
    StateController::OnCricketGameDelegateEvent().raise(CricketGameEvent::ONCATCH);
    EXPECT_TRUE(crowd.canAnimate) << "a catch taken by the user's side brings them up";
    raiseSubState(SubState::INGAME_TAPTOCONTINUE);

    // A met challenge keeps the confetti going through later boundaries.
    for (int i = 0; i < 300; ++i) w.world.frame(0.02f);
    EXPECT_FALSE(confettiPlaying());
    ActionGameDecision::onChellangeComplete().raise();
    for (int i = 0; i < 300; ++i) w.world.frame(0.02f);
    EXPECT_TRUE(confettiPlaying());
    // A four would normally start a burst that ends. After the challenge it must not cut the
    // lasting confetti down to one.
    ActionGameDecision::onFourSixEvent().raise(GameEvents::FOUR);
    for (int i = 0; i < 300; ++i) w.world.frame(0.02f);
    EXPECT_TRUE(confettiPlaying());
    // The bowling flag and the events outlive this world, so they are reset before another test
    // runs in the same process.
    mq::resetProcessState();
}

TEST(Stadium, TheFlagsTakeACountrysOrACupSidesFlagWhenTheMatchAsks) {
    mq::registerRenderModule();
    // The content root has to be set before a flag is asked for, because the textures are looked
    // up by names relative to it.
    mq::Assets::shared().setRoot(kContent);
    SceneWorld w;
    mq::Object& stadium = buildStadium(w.world, shipped(), *VenueTable::shared().find(StadiumType::LORDS), {});
    w.world.frame(0.02f);
    auto& flags = *stadium.getComponent<StadiumFlag>();
    ASSERT_FALSE(flags.flagRenderers.empty());
    // Read afresh at each call from the first flag's material, so it follows whatever the last
    // event put there.
    auto texture = [&] { return flags.flagRenderers.front()->material->texture; };
    auto textureOf = [](const std::string& name) { return mq::Assets::shared().get<mq::TextureAsset>(name).texture; };
    EXPECT_FALSE(texture()) << "the flags start in the sides' plain colours";
    ActionGameDecision::UpdateCountryFlag().raise(Countries::NEWZEALAND);
    EXPECT_EQ(texture(), textureOf("Country_Textures/NEWZEALAND"));
    EXPECT_EQ(flags.flagRenderers.back()->material->texture, texture()) << "every flag, of either side";
    // The side is spelt Sri_Lanka and its texture SRILANKA, so a side's flag needs a translation
    // to the country's name and cannot use its own.
    ActionGameDecision::UpdateVAZFlag().raise(VAZTeams::Sri_Lanka);
    EXPECT_EQ(texture(), textureOf("Country_Textures/SRILANKA"));
    ActionGameDecision::UpdateVAZFlag().raise(VAZTeams::NONE);
    EXPECT_FALSE(texture());
    // The file is found by the enumerator's name, so a country added without a texture of that
    // name fails here and not in a match.
    for (Countries c : mq::enumValues<Countries>())
        EXPECT_TRUE(
            mq::Assets::shared().find<mq::TextureAsset>(StadiumFlag::kCountryTextures + std::string(mq::enumName(c))))
            << mq::enumName(c);
    ActionGameDecision::EnableFlags().raise(false);
    EXPECT_FALSE(flags.flagParent->activeSelf());
    mq::resetProcessState();
}

TEST(StadiumLight, TheSettingsCameraModeSwitchesToItsLightUntilTheNextFrame) {
    SceneWorld w;
    mq::Object& stadium = buildStadium(w.world, shipped(), *VenueTable::shared().find(StadiumType::OVAL), {});
    w.world.frame(0.02f);
    auto& lights = *stadium.getComponent<DirectionalLightSetting>();
    ASSERT_EQ(lights.currentLights.size(), 3u);
    auto on = [&] {
        std::vector<bool> v;
        for (auto& l : lights.currentLights) v.push_back(l->enabled());
        return v;
    };
    // The lights are read straight after the event with no frame between, and exactly one of the
    // three may be on: the second for PRO, the first for BOWLER.
    DirectionalLightSetting::OnCameraModeClicked().raise(Constants::ControlModeType::PRO);
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    DirectionalLightSetting::OnCameraModeClicked().raise(Constants::ControlModeType::BOWLER);
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
    mq::resetProcessState();
}

TEST(CrowdPlacement, ArcsRowsAndThinningPlaceTheFiguresWhereTheirRowsSay) {
    SceneWorld w;
    mq::Object& stand = w.world.create("Stand");
    auto& arc = w.world.create("Arc", &stand).addComponent<SpawnCrowd>();
    arc.crowdSprites = {{{0.5f, 0.25f, 0, 0}, mq::Vec4(1)}, {{0.5f, 0.25f, 0.5f, 0}, mq::Vec4(0, 0, 1, 1)}};
    arc.maxCrowdCount = 200;
    arc.offsetPos = 1;
    // The row reads as a name, the first and last angle, the rise for each unit of distance, and
    // the distance. At 40 from the middle a figure therefore sits 10 high, and offsetPos 1 spreads
    // the distances from 39 to 41.
    arc.crowdPlacementData = {{"east", 60, 120, 0.25f, 40}};
    arc.Spawn();
    ASSERT_TRUE(arc.group());
    const auto& placed = arc.group()->instances;
    ASSERT_EQ(placed.size(), 200u);
    EXPECT_EQ(arc.spawnedCrowd.size(), 200u);
    for (const auto& figure : placed) {
        // The fourth column of the matrix is the position and the third, used further down, is the
        // forward axis.
        mq::Vec3 p(figure.transform[3]);
        float r = std::hypot(p.x, p.z);
        EXPECT_NEAR(p.y, 0.25f * r, 1e-3f);
        EXPECT_GE(r, 39 - 1e-3f);
        EXPECT_LE(r, 41 + 1e-3f);
        float degrees = std::atan2(p.x, p.z) * mq::kRad2Deg;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f) << "a whole degree";
        EXPECT_GE(degrees, 60 - 1e-3f);
        // The last angle is left out, so 119 is the highest whole degree a figure can have, and
        // arcs placed side by side do not share one.
        EXPECT_LT(degrees, 120);
        // The card's forward points away from the spawner, level: its face looks at it.
        mq::Vec3 forward = mq::normalized(mq::Vec3(figure.transform[2]));
        EXPECT_GT(glm::dot(forward, mq::normalized(mq::Vec3(p.x, 0, p.z))), 0.999f);
    }
    // Kept to show that a second run makes a new parent. The list must then hold 200 figures again
    // and not 400.
    mq::Object* first = arc.crowdParent.get();
    arc.Spawn();
    EXPECT_NE(arc.crowdParent.get(), first);
    EXPECT_FALSE(first->activeSelf()) << "the last run's group goes at once";
    EXPECT_EQ(arc.spawnedCrowd.size(), 200u);

    auto& row = w.world.create("Row", &stand).addComponent<SpawnCrowd_Linear>();
    row.crowdSprites = arc.crowdSprites;
    row.maxCrowdCount = 50;
    row.offsetPos = 0.5f;
    row.crowdPlacementData = {{"south", 150, 210, 0.1f, 30}};
    row.Spawn();
    for (const auto& figure : row.group()->instances) {
        mq::Vec3 p(figure.transform[3]);
        // A straight row has one height for all its figures, 0.1 x 30 = 3, where the arc lets it
        // rise with each figure's own distance.
        EXPECT_NEAR(p.y, 3, 1e-4f);
        // The row is the chord between its two angles: cos 150 x 30 is about -25.98 in z, give or
        // take the offset of 0.5, and sin 150 x 30 = 15 limits x on both sides.
        EXPECT_NEAR(p.z, std::cos(150 * mq::kDeg2Rad) * 30, 0.5f + 1e-3f);
        EXPECT_LE(std::fabs(p.x), 15 + 1e-3f);
        EXPECT_LT(mq::Vec3(figure.transform[2]).z, 0) << "turned along z, away from the ground's middle";
    }

    auto& thin = stand.addComponent<RemoveCrowd>();
    thin.spawnedCrowd = {arc.group(), row.group()};
    // The same draws, walked by hand: a figure that goes lets the next into its place, unseen.
    mq::Random draws = thin.random;
    int expected = 0;
    for (std::size_t n : {200u, 50u}) {
        std::vector<int> figures(n);
        // The index moves on even after a removal. If the first of the figures 0, 1, 2 goes, 1
        // takes its place while the index goes to 1 and tests 2, so 1 stays without a draw.
        // Removing by any other order of steps would use the draws differently and change the
        // count.
        for (std::size_t i = 0; i < figures.size(); ++i)
            if (draws.range(0, 2) == 0) figures.erase(figures.begin() + static_cast<std::ptrdiff_t>(i));
        expected += static_cast<int>(figures.size());
    }
    thin.OptimizeCrowd();
    EXPECT_EQ(thin.currentCrowdCount, thin.GetCrowdCount());
    EXPECT_EQ(thin.currentCrowdCount, expected);
    EXPECT_GT(thin.currentCrowdCount, 60);
    EXPECT_LT(thin.currentCrowdCount, 190);
}

TEST(Markers, TheGroundMarkerShowsForAShotAndGoesOnACatch) {
    SceneWorld w;
    mq::Object& ball = w.world.create("Ball");
    auto& onBall = w.world.create("Ball Bound", &ball).addComponent<mq::SpriteRenderer>();
    auto& onGround = w.world.create("Ground Bound").addComponent<mq::SpriteRenderer>();
    // Both markers start unseen, so any alpha found later was put there by the markers' own
    // fading.
    onBall.colour.a = onGround.colour.a = 0;
    auto& markers = w.world.create("Markers").addComponent<BallBoundSystem>();
    markers._ballBound = &onBall;
    markers._ballGroundBound = &onGround;
    markers._maxAlphaValue = 1;
    markers.ballHeightTrigger = 3;

    markers.onSubStateChanged(SubState::INGAME_OnShoot);
    // A height of 8 is over the trigger of 3 and the later height of 1 is under it, so the ball's
    // marker is tried on both sides while the one on the ground stays.
    ball.setPosition({0, 8, 0});
    // The markers fade over time, so 2.4 s of frames run before each check and the limits leave a
    // little room for a fade that only nears its end.
    for (int i = 0; i < 120; ++i) w.world.frame(0.02f);
    EXPECT_GT(onGround.colour.a, 0.95f);
    EXPECT_GT(onBall.colour.a, 0.95f) << "a high ball shows its marker";
    ball.setPosition({0, 1, 0});
    for (int i = 0; i < 120; ++i) w.world.frame(0.02f);
    EXPECT_LT(onBall.colour.a, 0.1f) << "and hides it when it comes down";

    markers.onFielderEvent(MarkerFielderState::FOR_CATCH);
    for (int i = 0; i < 120; ++i) w.world.frame(0.02f);
    EXPECT_LT(onGround.colour.a, 0.1f);
    // The catch must also end the watch on the ball's height, or a high ball could bring its
    // marker back.
    EXPECT_FALSE(markers.triggerCheck);
}

TEST(StadiumLight, ShadowMaterialsFollowTheSceneTimeAndLevel) {
    // The setter keeps a plain pointer to the container. Declared before the world, it is
    // destroyed after it and outlives the setter.
    ShadowContainer c;
    c.commonShadowMat = std::make_shared<mq::Material>();
    c.nightHightGraphicsShadowMat = {std::make_shared<mq::Material>(), std::make_shared<mq::Material>()};
    c.lordsVectorNight = {1, -2, 3};
    c.lordsVectorNightArr = {{4, -1, 0}, {-4, -1, 0}};
    SceneWorld w;
    auto& setter = w.world.create("Stadium").addComponent<StadiumLightSetter>();
    setter.shadowContainer = &c;
    setter.stadiumName = SceneName::LORDS_BAKE_Night;
    setter.time = StadiumTime::NIGHT;

    // At level 1 the one common material takes the single night vector, whose z is 3.
    setter.graphicsLevel = 1;
    setter.apply();
    EXPECT_FLOAT_EQ(c.commonShadowMat->getFloat("_DirectionRotZ"), 3);
    EXPECT_EQ(c.commonShadowMat->getVector("_ShadowColor"), c.nightShadowColor);
    // At level 3 each night material takes the vector at its own place in the list, so the second
    // one gets x = -4, and the colour is the one for high graphics.
    setter.graphicsLevel = 3;
    setter.apply();
    EXPECT_FLOAT_EQ(c.nightHightGraphicsShadowMat[1]->getFloat("_DirectionRotX"), -4);
    EXPECT_EQ(c.nightHightGraphicsShadowMat[0]->getVector("_ShadowColor"), c.nightShadowColorHighGraphics);

    // A scene outside the table leaves the materials as they are.
    auto fresh = std::make_shared<mq::Material>();
    // A new material carries no properties, so one that turns up after apply must have been
    // written by it. The level goes back to 1 because that is the one that writes to the common
    // material.
    c.commonShadowMat = fresh;
    setter.stadiumName = SceneName::CHENNAI_DAY;
    setter.graphicsLevel = 1;
    setter.apply();
    EXPECT_FALSE(fresh->properties.has("_DirectionRotX"));
}

TEST(GroundDressing, ThePitchOfTheMatchGoesOnThePitchMaterialOfTheTime) {
    // A texture of one pixel. The checks compare pointers, so each only has to be an object of its
    // own.
    auto texture = [](int shade) { return mq::Texture::fromPixels(1, 1, {std::uint8_t(shade), 0, 0, 255}); };
    PitchTextureContainer table;
    auto green = texture(1), dusty = texture(2), outfield = texture(3);
    table.pitchTextureContainer = {{"green", PitchType::GREEN, green}, {"dusty", PitchType::DUSTY, dusty}};
    table._GroundMainTexture = outfield;
    // Makes new materials at each call, so what is painted on one stadium cannot show up on the
    // other.
    auto row = [] {
        StadiumLightmap r;
        r.groundPitchMaterial = std::make_shared<mq::Material>();
        r.groundMaterial = std::make_shared<mq::Material>();
        r.nightGroundPitchMaterial = std::make_shared<mq::Material>();
        r.nightGroundMaterial = std::make_shared<mq::Material>();
        return r;
    };
    StadiumLightmap chennai = row(), dharamshala = row();
    chennai.stadiumType = StadiumType::CHENNAI;
    dharamshala.stadiumType = StadiumType::DHARAMSHALA;
    chennai.pitchColors = {{"green", PitchType::GREEN, mq::Vec4(0, 1, 0, 1)}, {"late", PitchType::GREEN, mq::Vec4(0)}};
    // The rows are copied into the table, but the copies share their materials, so the local rows
    // below show what the table painted. The colours have to be set before this line for the same
    // reason: the copy would not see them later.
    table.stadiumTextureContainer = {chennai, dharamshala};
    EXPECT_EQ(table.GetColor(StadiumType::CHENNAI, PitchType::GREEN), mq::Vec4(0, 1, 0, 1)) << "the first row";
    // A pitch type without a colour row gives white, which leaves a texture's colours unchanged
    // when multiplied.
    EXPECT_EQ(table.GetColor(StadiumType::CHENNAI, PitchType::DUSTY), mq::Vec4(1));

    // The pitch goes only on the material of the given time, so the day's stays bare. The outfield
    // goes on the ground materials of both day and night.
    table.UpdatePitchColor(StadiumType::CHENNAI, PitchType::GREEN, StadiumTime::NIGHT);
    EXPECT_EQ(chennai.nightGroundPitchMaterial->texture, green);
    EXPECT_EQ(chennai.groundPitchMaterial->texture, nullptr);
    EXPECT_EQ(chennai.groundMaterial->texture, outfield);
    EXPECT_EQ(chennai.nightGroundMaterial->texture, outfield);

    // A stadium without a row is dressed as Dharamshala; a pitch without a texture gets none.
    table.UpdatePitchColor(StadiumType::LAHORE, PitchType::DUSTY, StadiumTime::DAY);
    EXPECT_EQ(dharamshala.groundPitchMaterial->texture, dusty);
    // Painted over the dusty pitch of the call before, to show that a missing texture clears the
    // old one and does not leave it in place.
    table.UpdatePitchColor(StadiumType::LAHORE, PitchType::DEAD, StadiumTime::DAY);
    EXPECT_EQ(dharamshala.groundPitchMaterial->texture, nullptr);
}
