#include "match/presentation/stadium/stadium_landmarks.h"

#include "platform/core/random.h"

#include <cmath>
#include <iterator>

namespace match {

namespace {
using mq::Mesh;
using mq::Quat;
using mq::Vec2;
using mq::Vec3;
using mq::Vec4;

Vec4 rgb(int hex) { return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, 1}; }

Vec3 polar(float degrees, float radius, float y = 0) {
    float a = degrees * mq::kDeg2Rad;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

/// Builds in a frame of its own (x across, y up, +z towards the middle of the ground) and
/// puts each part in the world.
class Parts {
public:
    Parts(LandmarkMeshes& out, const mq::Mat4& frame) : out_(out), frame_(frame) {}

    void box(const Vec3& size, const Vec3& at, const Vec4& colour, const Quat& turn = mq::kIdentity,
             bool glowing = false) {
        Mesh m = Mesh::box(size);
        add(m, at, colour, turn, glowing);
    }
    void cylinder(float bottom, float top, float height, int sides, const Vec3& at, const Vec4& colour,
                  const Quat& turn = mq::kIdentity) {
        Mesh m = Mesh::cylinder(bottom, top, height, sides);
        add(m, at, colour, turn, false);
    }
    void sphere(float radius, const Vec3& scale, const Vec3& at, const Vec4& colour) {
        Mesh m = Mesh::sphere(radius, 16, 9);
        m.setColour(colour);
        (out_.lit).append(m, frame_ * mq::trs(at, mq::kIdentity, scale));
    }
    /// A roof of four sides rising to a point, its foot `width` across.
    void pyramid(float width, float height, const Vec3& foot, const Vec4& colour) {
        cylinder(width * 0.7071f, 0.05f, height, 4, foot + Vec3(0, height / 2, 0), colour, mq::euler(0, 45, 0));
    }

private:
    void add(Mesh& m, const Vec3& at, const Vec4& colour, const Quat& turn, bool glowing) {
        m.setColour(colour);
        (glowing ? out_.glowing : out_.lit).append(m, frame_ * mq::trs(at, turn, Vec3(1)));
    }
    LandmarkMeshes& out_;
    mq::Mat4 frame_;
};

/// A frame at a direction and distance from the middle, its +z facing the middle.
mq::Mat4 facingTheMiddle(float degrees, float radius, float y = 0) {
    Vec3 at = polar(degrees, radius, y);
    return mq::trs(at, mq::lookRotation(mq::normalized(Vec3(-at.x, 0, -at.z))), Vec3(1));
}

// A brick pavilion of three floors with balconies, its two towers and their roofs.
void pavilion(Parts& p, bool night) {
    const Vec4 brick = rgb(0x9C4B36), stone = rgb(0xE8DCC0), slate = rgb(0x4A4F58);
    const Vec4 glass = night ? rgb(0xFFD98A) : rgb(0x2A2E38);
    p.box({50, 17, 14}, {0, 8.5f, 0}, brick);
    p.box({52, 1.2f, 15}, {0, 17.6f, 0}, stone);
    p.box({48, 2.2f, 12}, {0, 19.3f, 0}, slate);
    for (float y : {5.6f, 11.2f}) p.box({50.6f, 0.7f, 2.4f}, {0, y, 7.6f}, stone);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col)
            p.box({2.6f, 3.0f, 0.3f}, {(col - 5) * 4.2f, 2.6f + row * 5.6f, 7.05f}, glass, mq::kIdentity, night);
    for (float x : {-21.5f, 21.5f}) {
        p.box({8, 27, 9}, {x, 13.5f, 0.5f}, brick);
        p.box({8.6f, 1, 9.6f}, {x, 27.2f, 0.5f}, stone);
        p.pyramid(8.6f, 7, {x, 27.7f, 0.5f}, rgb(0x5C7F71));
        p.box({2.4f, 3.4f, 0.3f}, {x, 21, 5.1f}, glass, mq::kIdentity, night);
    }
    // The raised middle with its clock, and the flag over it.
    p.box({14, 4, 10}, {0, 22.4f, 1}, brick);
    p.box({15, 0.8f, 11}, {0, 24.6f, 1}, stone);
    p.cylinder(1.4f, 1.4f, 0.3f, 20, {0, 22.4f, 6.1f}, rgb(0xF4F0E4), mq::euler(90, 0, 0));
    p.cylinder(0.15f, 0.15f, 8, 6, {0, 28, 0}, rgb(0xE8E8E8));
    p.box({3.2f, 2.0f, 0.1f}, {1.7f, 31, 0}, rgb(0xC8202E));
}

// A brick clock tower with a clock on each side under a pointed roof, beside a low hall.
void clockTower(Parts& p, bool night) {
    const Vec4 brick = rgb(0xA3553E), stone = rgb(0xDDD0B0);
    p.box({34, 12, 14}, {-14, 6, -4}, stone);
    p.box({35, 1.2f, 15}, {-14, 12.4f, -4}, brick);
    p.box({8, 40, 8}, {8, 20, 0}, brick);
    p.box({9, 1.4f, 9}, {8, 34.5f, 0}, stone);
    p.box({9, 1.4f, 9}, {8, 40.6f, 0}, stone);
    p.pyramid(9.4f, 11, {8, 41.3f, 0}, rgb(0x3F5B53));
    const Vec4 dial = night ? rgb(0xFFF3D0) : rgb(0xF4F0E4);
    for (int side = 0; side < 4; ++side) {
        Quat turn = mq::euler(0, 90.f * side, 0);
        Vec3 out = turn * Vec3(0, 0, 4.1f);
        p.cylinder(3, 3, 0.3f, 24, Vec3(8, 37.4f, 0) + out, dial, turn * mq::euler(90, 0, 0));
        p.box({0.35f, 2.2f, 0.2f}, Vec3(8, 38.3f, 0) + turn * Vec3(0, 0, 4.35f), rgb(0x1A1A1A), turn);
        p.box({1.8f, 0.35f, 0.2f}, Vec3(8.8f, 37.4f, 0) + turn * Vec3(0, 0, 4.35f), rgb(0x1A1A1A), turn);
    }
}

// A giant screen on legs above the stand, showing the ground's colours.
void bigScreen(Parts& p) {
    const Vec4 frame = rgb(0x1A1D24);
    for (float x : {-13.f, 13.f}) p.box({1.4f, 38, 1.4f}, {x, 19, -1}, rgb(0x7C8490));
    p.box({32, 17, 1.6f}, {0, 36, 0}, frame);
    p.box({30, 15, 0.2f}, {0, 36, 0.85f}, rgb(0x16254D), mq::kIdentity, true);
    p.box({30, 2.6f, 0.25f}, {0, 30, 0.9f}, rgb(0xFFC531), mq::kIdentity, true);
    p.box({18, 2.4f, 0.25f}, {-4, 39.5f, 0.9f}, rgb(0xF2F4F8), mq::kIdentity, true);
    p.box({8, 2.4f, 0.25f}, {9, 35, 0.9f}, rgb(0x39B36B), mq::kIdentity, true);
}

// The iron frame of an old gasholder: columns round a ring and girders round it at four heights.
void gasholder(Parts& p, bool night) {
    const Vec4 iron = rgb(0x6F8A78);
    constexpr float kRadius = 34, kHeight = 50;
    constexpr int kColumns = 18, kGirder = 36;
    for (int c = 0; c < kColumns; ++c) {
        float a = 360.f * c / kColumns;
        p.cylinder(0.7f, 0.6f, kHeight, 6, polar(a, kRadius, kHeight / 2), iron);
    }
    for (float y : {12.f, 25.f, 38.f, 49.f})
        for (int g = 0; g < kGirder; ++g) {
            float a = 360.f * (g + 0.5f) / kGirder;
            p.box({2 * kRadius * std::sin(mq::kPi / kGirder) + 0.3f, 0.9f, 0.6f}, polar(a, kRadius, y), iron,
                  mq::euler(0, a, 0));
        }
    // The lamps along its top ring, lit at night so that the frame shows against the sky.
    if (night)
        for (int c = 0; c < kColumns; ++c)
            p.box({1.6f, 1.6f, 1.6f}, polar(360.f * c / kColumns, kRadius, kHeight + 1), rgb(0xFFD98A), mq::kIdentity,
                  true);
}

// A domed monument of red stone and white marble on its terrace, with four minarets.
void dome(Parts& p) {
    const Vec4 red = rgb(0xA8553C), marble = rgb(0xEDE6DA);
    p.box({70, 10, 44}, {0, 5, 0}, red);
    p.box({44, 16, 30}, {0, 18, 0}, red);
    p.box({18, 14, 0.6f}, {0, 17, 15.2f}, marble);
    p.cylinder(13, 13, 8, 20, {0, 30, 0}, marble);
    p.sphere(13, {1, 1.15f, 1}, {0, 34, 0}, marble);
    p.cylinder(0.5f, 0.2f, 6, 8, {0, 51, 0}, rgb(0xC9A24A));
    for (float x : {-31.f, 31.f})
        for (float z : {-18.f, 18.f}) {
            p.cylinder(2.4f, 1.8f, 46, 10, {x, 23, z}, red);
            p.cylinder(2.8f, 2.8f, 1.2f, 10, {x, 38, z}, marble);
            p.sphere(2.6f, {1, 1.2f, 1}, {x, 47, z}, marble);
        }
}

/// How a range looks: its colours from the foot to the rocks, where snow lies, how its face is
/// cut, and how it looks under a night sky.
struct RangeLook {
    Vec4 foot, slope, rock;
    /// Snow lies on the gentler ground above this height, ragged along its line.
    float snowLine = 1e9f;
    /// Tablelands: crests above this height are cut nearly flat, and the face climbs in two
    /// cliffs of bare rock with a ledge between them.
    float flatTops = 1e9f;
    /// How deep the gullies between the spurs of the face are, as a share of its height.
    float furrows = 0.3f;
    /// How far the range reaches back from its foot, in metres (0: twice and a half its height),
    /// and how high it stays behind the crest, as a share of the crest.
    float depth = 0, behind = 0.55f;
    bool night = false;
};

/// The share of a range's depth from its foot to its crest.
constexpr float kCrestAt = 0.55f;

/// A smooth hash of a whole number in [0, 1).
float hash01(std::uint32_t n) {
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return static_cast<float>(n & 0x7FFFFFFFu) / 2147483648.f;
}

/// A height along a profile that passes through the points (u, share of the crest).
float profileAt(const Vec2* points, int count, float u) {
    for (int k = 1; k < count; ++k)
        if (u <= points[k].x) {
            float t = (u - points[k - 1].x) / (points[k].x - points[k - 1].x);
            return mq::lerpUnclamped(points[k - 1].y, points[k].y, t);
        }
    return points[count - 1].y;
}

/// A range along the horizon between two directions, as terrain: a crest of many peaks from
/// `seed` between `low` and `high` metres, falling to the plain at both ends; a face furrowed by
/// gullies between spurs that climbs from its foot at `radius`; green below, bare rock where it
/// is steep, and snow over the snow line. Its colours carry the shade of the gullies, so that
/// the relief reads under any light.
void range(Mesh& m, float from, float to, float radius, float low, float high, const RangeLook& look, unsigned seed) {
    mq::Random random(seed);
    constexpr float kStep = 2;
    // Rows from the foot up the face (u), the crest at 1, and one behind it.
    constexpr float kFace[] = {0, 0.3f, 0.45f, 0.75f, 0.88f, 1};
    constexpr int kFaceRows = static_cast<int>(std::size(kFace)), kRows = kFaceRows + 1;
    const bool mesa = look.flatTops < high;
    // A face that steepens as it climbs, or the steps of a tableland: a scree slope, a cliff, a
    // ledge, and the cliff under the top.
    static const Vec2 kSlope[] = {{0, 0}, {0.3f, 0.14f}, {0.45f, 0.28f}, {0.75f, 0.66f}, {0.88f, 0.85f}, {1, 1}};
    static const Vec2 kSteps[] = {{0, 0}, {0.3f, 0.16f}, {0.45f, 0.52f}, {0.75f, 0.6f}, {0.88f, 0.97f}, {1, 1}};

    const int steps = std::max(2, static_cast<int>((to - from) / kStep));
    const float depth = look.depth > 0 ? look.depth : high * 2.5f;
    const float phase[5] = {random.range(0.f, 6.3f), random.range(0.f, 6.3f), random.range(0.f, 6.3f),
                            random.range(0.f, 6.3f), random.range(0.f, 6.3f)};
    auto crest = [&](float t) {
        // Broad swells, with sharp ridges on them.
        float wave = 0.42f + 0.26f * std::sin(t * 9.4f + phase[0]) +
                     0.22f * (1 - std::abs(std::sin(t * 17.f + phase[1]))) +
                     0.1f * (1 - std::abs(std::sin(t * 43.f + phase[2])));
        float h = low + (high - low) * mq::clamp01(wave);
        // Tablelands: the crests above the cap cut nearly flat.
        if (h > look.flatTops) h = look.flatTops + (h - look.flatTops) * 0.08f;
        // Both ends fall away to the plain, down to the ground itself.
        float e = std::min(1.f, std::min(t, 1 - t) * 5);
        return h * e * e * (3 - 2 * e);
    };
    // Gullies down the face every few degrees, between the spurs: 1 in a gully's bed.
    const float span = (to - from) * mq::kDeg2Rad;
    auto gully = [&](float t) {
        float g = 0.5f + 0.55f * std::sin(t * span * 22 + phase[3]) + 0.35f * std::sin(t * span * 53 + phase[4]);
        return mq::clamp01(g);
    };

    std::vector<float> heights(static_cast<std::size_t>((steps + 1) * kRows));
    std::vector<float> reach(kRows);
    for (int k = 0; k < kRows; ++k) reach[k] = k < kFaceRows ? kFace[k] * kCrestAt * depth : depth;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, h = crest(t), g = gully(t);
        for (int k = 0; k < kRows; ++k) {
            float y;
            if (k < kFaceRows) {
                const float u = kFace[k];
                y = h * (mesa ? profileAt(kSteps, std::size(kSteps), u) : profileAt(kSlope, std::size(kSlope), u));
                // The gullies cut deepest half way up; the rubble of the face roughens it.
                y *= 1 - look.furrows * g * std::sin(u * mq::kPi);
                if (k > 0 && k + 1 < kFaceRows) y += h * 0.04f * (hash01(seed * 7919u + i * 131u + k) - 0.5f);
            } else {
                y = h * look.behind;
            }
            heights[static_cast<std::size_t>(i * kRows + k)] = k == 0 ? -2 : y;
        }
    }

    const Vec4 snow = rgb(0xF1F3F7);
    // Under a night sky the far hills are dark and blue, the snow faintly pale.
    const Vec4 moonlit(0.34f, 0.38f, 0.52f, 1), moonlitSnow(0.5f, 0.55f, 0.68f, 1);
    auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * i / steps, t = static_cast<float>(i) / steps;
        const float g = gully(t);
        for (int k = 0; k < kRows; ++k) {
            const float y = heights[static_cast<std::size_t>(i * kRows + k)];
            m.positions.push_back(polar(a, radius + reach[k], y));
            m.normals.push_back(Vec3(0, 1, 0));
            m.uvs.push_back({0, 0});
            // How steep the ground is here, from the rows above and below.
            const int k0 = std::max(0, k - 1), k1 = std::min(kRows - 1, k + 1);
            const float rise =
                heights[static_cast<std::size_t>(i * kRows + k1)] - heights[static_cast<std::size_t>(i * kRows + k0)];
            const float steep = std::abs(rise) / std::max(1.f, reach[k1] - reach[k0]);
            const float share = high > 0 ? mq::clamp01(y / high) : 0;
            Vec4 c = mq::lerp(look.foot, look.slope, mq::clamp01(share * 2.2f));
            c = mq::lerp(c, look.rock, mq::clamp01((steep - 0.55f) * 2.5f) * (k > 0 ? 1.f : 0.f));
            const float line = look.snowLine + (hash01(seed * 31u + i * 17u + k) - 0.5f) * (high - low) * 0.25f;
            const bool snowy = y > line && steep < 1.5f;
            if (snowy) c = mq::lerp(c, snow, mq::clamp01((y - line) / (0.1f * high + 1)) * (1 - g * 0.35f));
            // Gullies lie in shade, the spurs between them catch the light.
            const float face = k < kFaceRows ? std::sin(kFace[k] * mq::kPi) : 0;
            c *= 1 - 0.4f * g * face;
            c *= 0.94f + 0.12f * hash01(seed * 131u + i * 7u + k * 3u);
            if (look.night) c *= snowy ? moonlitSnow : moonlit;
            c.a = 1;
            m.colours.push_back(c);
        }
    }
    for (int i = 0; i < steps; ++i)
        for (std::uint32_t k = 0; k + 1 < kRows; ++k) {
            std::uint32_t a = base + i * kRows + k, b = a + kRows, c = a + 1, d = b + 1;
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
}

/// The lights of villages and roads at night, in small clusters on the scree at the foot of
/// tablelands `height` high and `depth` deep.
void slopeLights(Mesh& m, float from, float to, float radius, float height, float depth, unsigned seed) {
    mq::Random random(seed);
    const Vec4 warm = rgb(0xFFD27A), pale = rgb(0xFFF1D0);
    Mesh lamp = Mesh::box(Vec3(1.1f));
    for (int village = 0; village < 12; ++village) {
        // Up the scree, which rises to a sixth of the height over the first 30% of the face.
        const float u = random.range(0.08f, 0.28f);
        const float a = random.range(from + 8, to - 8), r = radius + u * kCrestAt * depth;
        const float y = 0.16f * height * u / 0.3f;
        const int lamps = random.range(3, 7);
        for (int l = 0; l < lamps; ++l) {
            lamp.setColour(random.value() < 0.7f ? warm : pale);
            const float da = random.range(-2.5f, 2.5f), dr = random.range(-4.f, 4.f);
            m.append(lamp, mq::trs(polar(a + da, r + dr, y + random.range(0.f, 2.f)), mq::kIdentity, Vec3(1)));
        }
    }
}

/// The look of a city's towers, one for each form: how many, how tall,
/// how widely spread, their colours, and the tower that crowns them.
struct SkylineStyle {
    int towers;
    float spread, lowest, tallest;
    int palette[4];
    enum Crown { NONE, NEEDLE, TWINS, SPIRE } crown;
};

constexpr SkylineStyle kSkylines[] = {
    // A sea front of tall slim towers close together.
    {30, 45, 45, 150, {0xB9C4CF, 0x8FA3B8, 0xD8D2C4, 0x6F8296}, SkylineStyle::SPIRE},
    // A low city spread wide under a television mast.
    {24, 80, 18, 55, {0xC9B79A, 0xB5A58C, 0xD9CCB4, 0x9A8C76}, SkylineStyle::NEEDLE},
    // Glass towers round a pair of twins.
    {20, 55, 30, 95, {0x5E7F99, 0x7895AC, 0x48657D, 0x9AB0C2}, SkylineStyle::TWINS},
    // Blocks of every height in warm stone and concrete.
    {26, 65, 25, 110, {0x9AA6B2, 0xB8B2A6, 0x7E8A99, 0xC9C3B8}, SkylineStyle::NONE},
    // Pale sandstone blocks spread low round one spire.
    {22, 75, 20, 70, {0xE2D6BC, 0xCDBE9E, 0xEEE7D6, 0xB7A684}, SkylineStyle::SPIRE},
};
static_assert(std::size(kSkylines) == kLandmarkForms);

// Towers of a city beyond the stands, in concrete and glass, their floors lit at night.
void skyline(LandmarkMeshes& out, int form, float degrees, float from, bool night, unsigned seed) {
    mq::Random random(seed);
    const SkylineStyle& style = kSkylines[static_cast<std::size_t>(form) % std::size(kSkylines)];
    auto tower = [&](Parts& p, const Vec3& size, const Vec4& wall, bool windows) {
        p.box(size, {0, size.y / 2, 0}, wall);
        p.box(size + Vec3(-2, 0, -2), {0, size.y + 1.2f, 0}, wall * 0.85f);
        if (!windows) return;
        // A band of windows on every other floor.
        const Vec4 glass = night ? rgb(0xFFE2A0) : mq::lerp(wall, rgb(0x2B3648), 0.6f);
        for (float y = 4; y < size.y - 3; y += 7) {
            if (night && random.value() < 0.3f) continue;
            p.box({size.x + 0.3f, 1.8f, size.z + 0.3f}, {0, y, 0}, glass, mq::kIdentity, night);
        }
    };
    for (int i = 0; i < style.towers; ++i) {
        float off = random.range(-style.spread, style.spread);
        float a = degrees + off;
        float r = from + random.range(40.f, 160.f);
        // Taller towards the middle of the city.
        float middle = 1 - 0.5f * std::abs(off) / style.spread;
        Vec3 size(random.range(14.f, 30.f), random.range(style.lowest, style.tallest) * middle,
                  random.range(14.f, 30.f));
        Parts p(out, facingTheMiddle(a, r));
        tower(p, size, rgb(style.palette[random.range(0, 4)]), true);
    }
    // The tower that the city is known by, in front of the rest.
    const Vec4 crownWall = rgb(style.palette[0]);
    const Vec4 beacon = night ? rgb(0xFF5A4A) : rgb(0xE8E8E8);
    switch (style.crown) {
    case SkylineStyle::SPIRE: {
        Parts p(out, facingTheMiddle(degrees + 6, from + 60));
        tower(p, {26, 185, 26}, crownWall, true);
        p.box({16, 12, 16}, {0, 192, 0}, crownWall * 0.9f);
        p.cylinder(1.2f, 0.3f, 40, 8, {0, 218, 0}, rgb(0xDADDE2));
        p.box({1.6f, 1.6f, 1.6f}, {0, 239, 0}, beacon, mq::kIdentity, night);
        break;
    }
    case SkylineStyle::NEEDLE: {
        Parts p(out, facingTheMiddle(degrees - 8, from + 70));
        p.cylinder(6, 3, 150, 12, {0, 75, 0}, rgb(0xE6E2DA));
        p.cylinder(13, 13, 14, 16, {0, 128, 0}, rgb(0xD9D4CA));
        p.cylinder(12.2f, 12.2f, 3, 16, {0, 131, 0}, night ? rgb(0xFFE2A0) : rgb(0x3A4556), mq::kIdentity);
        p.cylinder(1, 0.2f, 45, 6, {0, 172, 0}, rgb(0xC8202E));
        p.box({1.6f, 1.6f, 1.6f}, {0, 195, 0}, beacon, mq::kIdentity, night);
        break;
    }
    case SkylineStyle::TWINS:
        for (float side : {-1.f, 1.f}) {
            Parts p(out, facingTheMiddle(degrees + side * 4, from + 55));
            tower(p, {20, 165, 20}, crownWall, true);
            p.cylinder(8, 2, 14, 10, {0, 173, 0}, crownWall);
            p.cylinder(0.8f, 0.15f, 28, 6, {0, 194, 0}, rgb(0xDADDE2));
            if (side > 0) {
                // The bridge between them.
                Parts bridge(out, facingTheMiddle(degrees, from + 55));
                bridge.box({34, 5, 8}, {0, 70, 0}, crownWall * 0.8f);
            }
        }
        break;
    case SkylineStyle::NONE:
        break;
    }
}

// A pavilion of two floors in red brick, long and low under a hipped roof, its white balconies
// along the front and a gable with a clock over the middle, a cupola at each end.
void lowPavilion(Parts& p, bool night) {
    const Vec4 brick = rgb(0xA0452F), white = rgb(0xF2EEE4), roof = rgb(0x4E6B5A);
    const Vec4 glass = night ? rgb(0xFFD98A) : rgb(0x2A2E38);
    p.box({62, 12, 13}, {0, 6, 0}, brick);
    for (float y : {0.6f, 6.4f}) p.box({63, 0.8f, 3}, {0, y + 0.4f, 7.4f}, white);
    for (int i = 0; i < 16; ++i) p.box({0.4f, 5, 0.4f}, {-30 + i * 4.f, 9, 8.7f}, white);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 14; ++col)
            p.box({2.4f, 2.8f, 0.3f}, {(col - 6.5f) * 4.2f, 3 + row * 5.8f, 6.6f}, glass, mq::kIdentity, night);
    // The hipped roof: a long ridge between sloping sides.
    for (float side : {-1.f, 1.f}) p.box({62, 0.6f, 8}, {0, 14.2f, side * 3.3f}, roof, mq::euler(side * 28.f, 0, 0));
    // The middle gable and its clock.
    p.box({14, 9, 14}, {0, 16.5f, 1.5f}, brick);
    p.pyramid(14.5f, 6, {0, 21, 1.5f}, roof);
    p.cylinder(1.8f, 1.8f, 0.3f, 20, {0, 17.5f, 8.6f}, night ? rgb(0xFFF3D0) : white, mq::euler(90, 0, 0));
    for (float x : {-27.f, 27.f}) {
        p.cylinder(2.2f, 2.2f, 4, 8, {x, 17, 0}, white);
        p.sphere(2.3f, {1, 1.3f, 1}, {x, 19.6f, 0}, roof);
    }
}

// A long red stone front under three white domes, the middle one the largest, with a slender
// minaret at each end.
void threeDomes(Parts& p) {
    const Vec4 red = rgb(0xB05A3E), marble = rgb(0xF1ECE2);
    p.box({96, 14, 30}, {0, 7, 0}, red);
    for (int i = 0; i < 7; ++i) p.box({7, 9, 0.6f}, {-36 + i * 12.f, 6, 15.2f}, rgb(0x7C3A26));
    for (float x : {-26.f, 0.f, 26.f}) {
        const float r = x == 0 ? 12.f : 8.5f;
        p.cylinder(r, r, 4, 20, {x, 16, 0}, marble);
        p.sphere(r, {1, 1.2f, 1}, {x, 18 + r * 0.25f, 0}, marble);
        p.cylinder(0.4f, 0.15f, 5, 8, {x, 19 + r * 1.4f, 0}, rgb(0xC9A24A));
    }
    for (float x : {-52.f, 52.f}) {
        p.cylinder(2.6f, 2, 62, 12, {x, 31, 0}, red);
        for (float y : {24.f, 44.f}) p.cylinder(3.4f, 3.4f, 1.4f, 12, {x, y, 0}, marble);
        p.cylinder(2.8f, 2.8f, 4, 12, {x, 64, 0}, marble);
        p.sphere(2.6f, {1, 1.3f, 1}, {x, 67, 0}, marble);
    }
}

// A tall hotel block of glass beside the stand, its floors lit at night, and the giant screen
// lower beside it.
void screenAndHotel(Parts& p, bool night) {
    const Vec4 wall = rgb(0x4F6A86), frame = rgb(0xD8DCE2);
    p.box({26, 62, 20}, {22, 31, 0}, wall);
    p.box({27, 1.2f, 21}, {22, 62.6f, 0}, frame);
    const Vec4 glass = night ? rgb(0xFFE2A0) : rgb(0x8FB2CF);
    for (float y = 4; y < 60; y += 4.5f) p.box({26.4f, 1.4f, 20.4f}, {22, y, 0}, glass, mq::kIdentity, night);
    const Vec4 dark = rgb(0x1A1D24);
    for (float x : {-24.f, -4.f}) p.box({1.4f, 26, 1.4f}, {x, 13, -1}, rgb(0x7C8490));
    p.box({28, 15, 1.6f}, {-14, 30, 0}, dark);
    p.box({26, 13, 0.2f}, {-14, 30, 0.85f}, rgb(0x16254D), mq::kIdentity, true);
    p.box({26, 2.4f, 0.25f}, {-14, 25, 0.9f}, rgb(0xFFC531), mq::kIdentity, true);
    p.box({15, 2.2f, 0.25f}, {-17, 33, 0.9f}, rgb(0xF2F4F8), mq::kIdentity, true);
}

/// Tors of granite boulders on the rises: a broad foot of boulders side by side, a few smaller
/// ones lodged on them.
void boulders(Mesh& m, float degrees, float spread, float radius, bool night, unsigned seed) {
    mq::Random random(seed);
    const Vec4 shade = night ? Vec4(0.34f, 0.38f, 0.52f, 1) : Vec4(1);
    const Vec4 granite[] = {rgb(0x8A7A68) * shade, rgb(0x9A8874) * shade, rgb(0x766656) * shade};
    auto stone = [&](float a, float r, float y, float size) {
        Mesh rock = Mesh::sphere(size, 10, 7);
        rock.setColour(granite[random.range(0, 3)]);
        m.append(rock, mq::trs(polar(a, r, y), mq::euler(random.range(-15.f, 15.f), random.range(0.f, 360.f), 0),
                               Vec3(random.range(1.2f, 1.6f), random.range(0.72f, 0.88f), 1)));
    };
    for (int heap = 0; heap < 7; ++heap) {
        const float a = degrees + random.range(-spread, spread), r = radius + random.range(0.f, 50.f);
        const float width = 360 / (2 * mq::kPi * r);
        for (int b = -1; b <= 1; ++b)
            stone(a + b * 9 * width, r + random.range(-4.f, 4.f), 4, random.range(11.f, 15.f));
        for (float side : {-0.5f, 0.5f})
            stone(a + side * 9 * width, r + random.range(-3.f, 3.f), 13, random.range(7.f, 10.f));
        stone(a + random.range(-3.f, 3.f) * width, r, 20, random.range(5.f, 7.f));
    }
}

// A fort along the top of a hill: walls with battlements between round bastions.
void fort(LandmarkMeshes& out, float degrees, float from, bool night, unsigned seed) {
    RangeLook hill{rgb(0x6E6A45), rgb(0x7E7452), rgb(0x8A7A55)};
    hill.night = night;
    range(out.lit, degrees - 45, degrees + 45, from + 120, 20, 55, hill, seed);
    Parts p(out, facingTheMiddle(degrees, from + 150, 40));
    const Vec4 ochre = rgb(0xC8945A);
    p.box({110, 14, 5}, {0, 7, 0}, ochre);
    for (int i = 0; i < 28; ++i) p.box({2, 2, 5.2f}, {-54 + i * 4.f, 15, 0}, ochre);
    for (float x : {-56.f, -18.f, 18.f, 56.f}) {
        p.cylinder(7, 6.5f, 20, 14, {x, 10, 0.5f}, ochre * 0.92f);
        p.cylinder(7.4f, 7.4f, 1.2f, 14, {x, 20.6f, 0.5f}, ochre);
    }
    p.box({30, 12, 18}, {0, 20, -8}, ochre * 0.95f);
}

/// Hills behind the stands in one of their forms.
void hills(LandmarkMeshes& out, int form, float degrees, float from, bool night, unsigned seed) {
    switch (form) {
    case 1: {
        // Rocky rises of grey-brown scrub, with granite heaped on them.
        RangeLook scrub{rgb(0x5E6440), rgb(0x77715A), rgb(0x8A7F6A)};
        scrub.furrows = 0.2f, scrub.night = night;
        range(out.lit, degrees - 70, degrees + 70, from + 170, 20, 45, scrub, seed);
        boulders(out.lit, degrees, 50, from + 150, night, seed + 1);
        break;
    }
    case 2: {
        // A long blue range far off in the haze.
        RangeLook blue{rgb(0x4C5F6E), rgb(0x5D7186), rgb(0x6E7F94)};
        blue.furrows = 0.25f, blue.night = night;
        range(out.lit, degrees - 85, degrees + 85, from + 330, 50, 150, blue, seed);
        break;
    }
    default: {
        // Tablelands: olive scrub at the foot, two bands of dark rock up the face with a ledge
        // between them, and dry grass on the flat tops.
        RangeLook mesa{rgb(0x56602F), rgb(0x9A8650), rgb(0x4B4036)};
        mesa.flatTops = 60, mesa.furrows = 0.32f, mesa.depth = 280, mesa.behind = 0.95f, mesa.night = night;
        range(out.lit, degrees - 80, degrees + 80, from + 160, 30, 110, mesa, seed);
        if (night) slopeLights(out.glowing, degrees - 80, degrees + 80, from + 160, 60, mesa.depth, seed + 2);
        break;
    }
    }
}
} // namespace

LandmarkMeshes landmarkMeshes(Landmark landmark, int form, float degrees, float from, StadiumTime time, unsigned seed) {
    LandmarkMeshes out;
    const bool night = time == StadiumTime::NIGHT;
    // Buildings stand just beyond the stands; hills and mountains far off, where the haze takes them.
    Parts near(out, facingTheMiddle(degrees, from + 14));
    switch (landmark) {
    case Landmark::PAVILION:
        if (form == 1)
            lowPavilion(near, night);
        else
            pavilion(near, night);
        break;
    case Landmark::CLOCK_TOWER: {
        // Over a bowl of many tiers, the tower stands half as large again as the hall beside it.
        Parts tall(out, facingTheMiddle(degrees, from + 14) * mq::trs(Vec3(0), mq::kIdentity, Vec3(1.45f)));
        clockTower(tall, night);
        break;
    }
    case Landmark::BIG_SCREEN:
        if (form == 1)
            screenAndHotel(near, night);
        else
            bigScreen(near);
        break;
    case Landmark::GASHOLDER: {
        Parts far(out, facingTheMiddle(degrees, from + 70));
        gasholder(far, night);
        break;
    }
    case Landmark::DOME: {
        Parts far(out, facingTheMiddle(degrees, from + 90));
        if (form == 1)
            threeDomes(far);
        else
            dome(far);
        break;
    }
    case Landmark::FORT:
        fort(out, degrees, from, night, seed);
        break;
    case Landmark::SKYLINE:
        skyline(out, form, degrees, from + 30, night, seed);
        break;
    case Landmark::HILLS:
        hills(out, form, degrees, from, night, seed);
        break;
    case Landmark::MOUNTAINS: {
        // Wooded foothills reaching back to the foot of a high range, snow on its peaks.
        RangeLook woods{rgb(0x2F4A2B), rgb(0x3B5A35), rgb(0x55604A)};
        woods.depth = 130, woods.behind = 0.7f, woods.night = night;
        range(out.lit, degrees - 70, degrees + 70, from + 70, 16, 55, woods, seed);
        RangeLook peaks{rgb(0x3E4A44), rgb(0x4A525C), rgb(0x33373F)};
        peaks.snowLine = 130, peaks.furrows = 0.4f, peaks.depth = 260, peaks.night = night;
        range(out.lit, degrees - 85, degrees + 85, from + 140, 70, 190, peaks, seed + 1);
        break;
    }
    case Landmark::NONE:
        break;
    }
    for (Mesh* m : {&out.lit, &out.glowing})
        if (!m->positions.empty()) m->recalculateNormals();
    return out;
}

} // namespace match
