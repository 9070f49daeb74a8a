/*
 * Checks the numeric helpers against hand-worked values: rotations and their Euler angles, clamped
 * interpolation, the seeded generator, and text parsed into numbers, vectors and colours.
 * Degenerate inputs, such as a zero direction or equal ends, have agreed results rather than a
 * division by zero. The last test drives MQ_FIELDS through a map-backed Fields that collects the
 * names of values it could not read.
 */
#include "platform/core/fields.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <map>

using namespace mq;

TEST(Maths, EulerOrderAndLookRotationAreLeftHandedYUp) {
    // A yaw of 90 turns forward, +z, to +x; the pitch of 90 below turns it to -y, so positive
    // pitch looks down.
    Vec3 v = euler(0, 90, 0) * axis::forward;
    EXPECT_NEAR(v.x, 1, 1e-5);
    v = euler(90, 0, 0) * axis::forward;
    EXPECT_NEAR(v.y, -1, 1e-5);
    Vec3 e = eulerAngles(euler(30, 60, 10));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 60, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    Quat q = lookRotation({1, 0, 1});
    Vec3 f = q * axis::forward;
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(lookRotation(Vec3(0)), kIdentity);
    EXPECT_EQ(normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(angle(Vec3(0), axis::up), 0.f);
}

TEST(Maths, ClampingInterpolation) {
    EXPECT_EQ(lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_EQ(inverseLerp(5.f, 5.f, 7.f), 0.f);
    EXPECT_EQ(inverseLerp(0.f, 10.f, 15.f), 1.f);
    // The plain difference is -340; the short way round is +20.
    EXPECT_NEAR(deltaAngle(350, 10), 20, 1e-4);
    float vel = 0, x = 0;
    // vel carries the speed from one call to the next; 300 steps of 0.02 make 6 seconds, twenty
    // times the smoothing time.
    for (int i = 0; i < 300; ++i) x = smoothDamp(x, 10.f, vel, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(Maths, RandomIsSeededAndIntegerRangesExcludeTheTop) {
    Random a(7), b(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(0, 3);
        EXPECT_EQ(x, b.range(0, 3));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 3);
        sawLow |= x == 0;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.range(5, 5), 5);
}

TEST(Maths, AuthoredValuesParse) {
    Vec4 c;
    ASSERT_TRUE(Fields::parse("#FFC531", c));
    EXPECT_NEAR(c.r, 1, 1e-6);
    // C5 in hex is 197, so green is 197/255.
    EXPECT_NEAR(c.g, 197 / 255.f, 1e-6);
    Vec3 v;
    EXPECT_TRUE(Fields::parse("1, 2.5, -3", v));
    EXPECT_FALSE(Fields::parse("1 2", v));
    int n = 0;
    EXPECT_FALSE(Fields::parse("12x", n));
    std::vector<float> list;
    EXPECT_TRUE(Fields::parse("0.5 1 2", list));
    EXPECT_EQ(list.size(), 3u);
}

namespace {

// Authored attributes from a map; errors are kept by field name.
struct MapFields : Fields {
    std::map<std::string, std::string, std::less<>> authored;
    std::vector<std::string> errors;
    const std::string* text(std::string_view name) override {
        // The pointer leads into the map, so it holds only while the entry stays in place.
        auto it = authored.find(name);
        return it == authored.end() ? nullptr : &it->second;
    }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view name, std::string_view) override { errors.emplace_back(name); }
};

} // namespace

TEST(Maths, MembersBindUnderTheirOwnNames) {
    MapFields f;
    f.authored = {{"speed", "2.5"}, {"_Title", "Toss"}, {"laps", "3x"}, {"visible", "false"}};
    float speed = 0;
    std::string _Title;
    int laps = 7, unset = 4;
    bool visible = true;
    MQ_FIELDS(f, speed, _Title, laps, unset, visible);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(_Title, "Toss");
    EXPECT_FALSE(visible);
    EXPECT_EQ(unset, 4) << "a name that is not authored leaves its member alone";
    EXPECT_EQ(f.errors, std::vector<std::string>{"laps"});
}
