#include "match/presentation/stadium/stadium_builder.h"

#include "foundation/constants.h"
#include "foundation/game_utils.h"
#include "match/presentation/stadium/crowd.h"
#include "match/presentation/stadium/crowd_placement.h"
#include "match/presentation/stadium/ground_dressing.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/rain_covers.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "match/presentation/stadium/stadium_landmarks.h"
#include "match/presentation/stadium/stadium_stands.h"
#include "match/presentation/stadium/stadium_textures.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/planar_shadows.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace match {

using mq::Mat4;
using mq::Mesh;
using mq::Vec2;
using mq::Vec3;
using mq::Vec4;

namespace {

// Seats and stands, as the stands' profiles step them.
constexpr float kRowRise = 0.44f, kRowDepth = 0.84f, kFrontWall = 1.2f;
constexpr float kBackWall = 1.4f, kWallThickness = 0.4f;
// Shaped roofs: a tent's width in degrees and its peak in metres, the rise of a wave at its
// middle, the share of the rise at the lip, and the steps in which they are drawn.
constexpr float kTentDegrees = 9, kTentPeak = 4.5f, kWaveRise = 5, kLipRise = 0.55f, kRoofStepDegrees = 1.5f;
/// Segments round the field, and the metres of a tile of mown grass (two stripes).
constexpr int kFieldSegments = 96;
constexpr float kMowTile = 16;
/// Degrees between the lamps along a roof's lip.
constexpr float kRoofLampDegrees = 2;
/// Metres below a roof's top edge where the gantry of its lamps ends.
constexpr float kGantry = 2.2f;
/// Metres between the trees along a bank.
constexpr float kTreeSpacing = 7;
/// Metres: the wall that closes the ground between two stands.
constexpr float kGapWall = 3.0f;
constexpr int kLowerDeckRows = 14;
constexpr float kDeckFacade = 3.2f;
constexpr float kSeatPitch = 0.62f;
constexpr float kDegreesPerSegment = 4;
// The stands are built in pieces of at most this many degrees, so that what is out of view is culled.
constexpr float kStandPieceDegrees = 30;
// The crowd is cut into groups of this many degrees, so that what is out of view is culled.
constexpr float kCrowdGroupDegrees = 12;
/// Width of one panel of a sight screen, in metres.
constexpr float kSightScreenPanel = 2.75f;
/// Planar shadows under the lights from the medium graphics level up; their plane just above
/// the painted strip (metres), and the darkness of each of the four.
constexpr int kPlanarShadowLevel = 1;
constexpr float kPlanarShadowPlane = 0.02f, kPlanarShadowIntensity = 0.3f, kPlanarShadowFadeExp = 2;
constexpr float kOuterGround = 420;
/// Half the thickness of the paint on the field, in metres.
constexpr float kPaintThickness = 0.002f;
constexpr float kSkyline = 240;
// Rings of the field, in metres. Seen low across the ground, close rings are slivers a few
// pixels tall that a software rasteriser shades several times over; fog and shadows are
// worked out per vertex but vary slowly enough over a ring this wide.
constexpr float kDiscRingMetres = 12;
// Beyond the boards the ground is far, and mostly hidden: coarser rings do.
constexpr float kApronRingMetres = 15;
// The concourse and the land beyond the stands, hidden by them but for a strip.
constexpr float kBeyondRingMetres = 40;
// Draw orders of the opaque surfaces: a pixel hidden by something drawn before it is never
// shaded. The crowd's cards go before the tiers they sit on; the pitch, the square and the
// paint after the players, and the grass under them after those; the concourse and the
// land beyond last, behind the stands.
constexpr int kCrowdOrder = -1, kPaintOrder = 1, kGroundOrder = 2, kBeyondOrder = 3;

Vec4 rgb(int hex) { return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, 1}; }

/// The `count` floodlights whose light at the middle of the ground is strongest (all of them
/// when there are no more). Of sets that light it alike, the one whose towers stand most evenly
/// round the ground wins, so that the shadows fall every way and not all to one side.
std::vector<mq::Ref<mq::Object>> shadowTowers(std::vector<mq::Ref<mq::Object>> pools, int count) {
    const int n = static_cast<int>(pools.size());
    if (n <= count) return pools;
    std::vector<float> strength(static_cast<std::size_t>(n));
    std::vector<Vec3> way(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const mq::Object* pool = pools[static_cast<std::size_t>(i)].get();
        const mq::Light* lamp = pool ? pool->getComponent<mq::Light>() : nullptr;
        Vec3 flat = pool ? pool->position() : Vec3(0);
        const float d2 = std::max(1.f, glm::dot(flat, flat));
        flat.y = 0;
        strength[static_cast<std::size_t>(i)] = lamp ? lamp->intensity / d2 : 0;
        way[static_cast<std::size_t>(i)] = glm::length(flat) > 0 ? mq::normalized(flat) : Vec3(0);
    }
    unsigned best = 0;
    float bestLight = -1, bestLean = 0;
    for (unsigned set = 0; set < (1u << n); ++set) {
        if (std::popcount(set) != count) continue;
        float light = 0;
        Vec3 lean(0);
        for (int i = 0; i < n; ++i)
            if (set & (1u << i)) {
                light += strength[static_cast<std::size_t>(i)];
                lean += way[static_cast<std::size_t>(i)] * strength[static_cast<std::size_t>(i)];
            }
        const float leaning = glm::length(lean) / std::max(light, 1e-9f);
        const bool alike = std::fabs(light - bestLight) <= 0.01f * std::max(light, bestLight);
        if ((!alike && light > bestLight) || (alike && leaning < bestLean - 1e-4f)) {
            best = set;
            bestLight = light;
            bestLean = leaning;
        }
    }
    std::vector<mq::Ref<mq::Object>> chosen;
    for (int i = 0; i < n; ++i)
        if (best & (1u << i)) chosen.push_back(std::move(pools[static_cast<std::size_t>(i)]));
    return chosen;
}

/// A point at an angle on a circle of a radius, the circle drawn out across (x) and along (z) by `scale`.
Vec3 polar(float degrees, float radius, float y, Vec2 scale) {
    float a = degrees * mq::kDeg2Rad;
    return {std::sin(a) * radius * scale.x, y, std::cos(a) * radius * scale.y};
}

Vec3 polar(float degrees, float radius, float y, float stretch) { return polar(degrees, radius, y, Vec2(1, stretch)); }

/// Appends a quad with flat shading, turned so that its front faces `facing`.
void quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec4& colour, Vec3 facing, Vec4 uv = Vec4(0, 0, 1, 1)) {
    Vec3 n = mq::normalized(glm::cross(b - a, d - a));
    if (glm::dot(n, facing) < 0) n = -n;
    auto base = static_cast<std::uint32_t>(m.positions.size());
    Vec3 p[4] = {a, b, c, d};
    Vec2 t[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(p[i]);
        m.normals.push_back(n);
        m.uvs.push_back(t[i]);
        m.colours.push_back(colour);
    }
    auto tri = [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        // Front faces wind so that the cross of their edges points away from the normal.
        if (glm::dot(glm::cross(p[j] - p[i], p[k] - p[i]), n) > 0) std::swap(j, k);
        m.indices.insert(m.indices.end(), {base + i, base + j, base + k});
    };
    tri(0, 1, 2);
    tri(0, 2, 3);
}

/// A band between two circles (radius, height) over an arc, facing `facing` at each step
/// (computed from the step's inward direction: x inward, y up).
void band(Mesh& m, Vec2 from, Vec2 to, float a0, float a1, Vec2 scale, const Vec4& colour, Vec2 facing) {
    int steps = std::max(1, static_cast<int>(std::ceil((a1 - a0) / kDegreesPerSegment)));
    for (int s = 0; s < steps; ++s) {
        float b0 = a0 + (a1 - a0) * s / steps, b1 = a0 + (a1 - a0) * (s + 1) / steps;
        Vec3 inward = -mq::normalized(polar((b0 + b1) / 2, 1, 0, scale));
        quad(m, polar(b0, from.x, from.y, scale), polar(b1, from.x, from.y, scale), polar(b1, to.x, to.y, scale),
             polar(b0, to.x, to.y, scale), colour, inward * facing.x + Vec3(0, facing.y, 0));
    }
}

/// The covers of a wet square, centred on the pitch: sheets of dark tarpaulin over the square,
/// laid in strips across it with their overlaps raised and weighted down along the edges, and
/// over the pitch itself the raised covers on wheels, arched hoods of white and blue in
/// sections end to end.
Mesh coversMesh(float pitchWidth, float pitchLength) {
    Mesh covers;
    const Vec2 sheet(pitchWidth + 9, pitchLength + 10);
    constexpr float kStrip = 3.6f;
    Mesh cloth = Mesh::plane(sheet, 40);
    const Vec4 tarp = rgb(0x2E4A6B), tarpAlt = rgb(0x345478), overlap = rgb(0x1E3450), puddle = rgb(0x5B7896);
    for (std::size_t i = 0; i < cloth.positions.size(); ++i) {
        Vec3& p = cloth.positions[i];
        // Flat at the weighted edges, sagging a little between, each strip's overlap a low ridge.
        float edge = std::min(1.f, std::min(sheet.x / 2 - std::abs(p.x), sheet.y / 2 - std::abs(p.z)) / 1.2f);
        float across = std::fmod(p.z + sheet.y / 2, kStrip);
        bool seam = across < 0.35f;
        p.y = 0.02f + edge * (0.04f + 0.025f * std::sin(p.x * 1.9f + p.z * 0.6f) + (seam ? 0.05f : 0.f));
        int strip = static_cast<int>((p.z + sheet.y / 2) / kStrip);
        // Water lying in the hollows.
        bool wet = std::sin(p.x * 1.3f) * std::sin(p.z * 0.9f + 0.7f) > 0.72f && !seam;
        cloth.colours.push_back(seam ? overlap : wet ? puddle : strip % 2 ? tarpAlt : tarp);
    }
    cloth.recalculateNormals();
    covers.append(cloth);
    // Weights: old tyres round the edges.
    Mesh weight = Mesh::cylinder(0.3f, 0.3f, 0.18f, 12);
    weight.setColour(rgb(0x1A1C20));
    for (float side : {-1.f, 1.f}) {
        for (float z = -sheet.y / 2 + 0.8f; z < sheet.y / 2; z += 2.4f)
            covers.append(weight, mq::trs({side * (sheet.x / 2 - 0.4f), 0.1f, z}, mq::kIdentity, Vec3(1)));
        for (float x = -sheet.x / 2 + 2.2f; x < sheet.x / 2 - 1.5f; x += 2.4f)
            covers.append(weight, mq::trs({x, 0.1f, side * (sheet.y / 2 - 0.4f)}, mq::kIdentity, Vec3(1)));
    }
    // The raised covers: arched hoods end to end over the pitch, each on four wheels.
    constexpr int kSections = 4, kArch = 10;
    constexpr float kGap = 0.35f, kFoot = 0.35f, kRise = 1.9f;
    const float half = pitchWidth / 2 + 0.7f, length = pitchLength + 3;
    const float each = (length - (kSections - 1) * kGap) / kSections;
    const Vec4 white = rgb(0xEEF1F3), blue = rgb(0x2F5FA8), skirt = rgb(0x23487F);
    auto arch = [&](int k) {
        float a = mq::kPi * k / kArch;
        return Vec2(-std::cos(a) * half, kFoot + std::sin(a) * kRise);
    };
    for (int s = 0; s < kSections; ++s) {
        const float z0 = -length / 2 + s * (each + kGap), z1 = z0 + each;
        for (int k = 0; k < kArch; ++k) {
            Vec2 a = arch(k), b = arch(k + 1);
            // A blue band along the crown and at each foot, white between.
            const Vec4 c = (k == 0 || k == kArch - 1 || k == kArch / 2 - 1 || k == kArch / 2) ? blue : white;
            Vec2 mid = (a + b) * 0.5f;
            Vec3 out = mq::normalized(Vec3(mid.x, (mid.y - kFoot) * half / kRise, 0));
            quad(covers, {a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}, c, out);
        }
        // The ends, closed by arched panels, and the skirts down to the wheels.
        for (float z : {z0, z1})
            for (int k = 0; k < kArch; ++k) {
                Vec2 a = arch(k), b = arch(k + 1);
                quad(covers, {a.x, a.y, z}, {b.x, b.y, z}, {0, kFoot, z}, {0, kFoot, z}, white,
                     {0, 0, z > z0 ? 1.f : -1.f});
            }
        for (float side : {-1.f, 1.f}) {
            quad(covers, {side * half, 0.12f, z0}, {side * half, kFoot, z0}, {side * half, kFoot, z1},
                 {side * half, 0.12f, z1}, skirt, {side, 0, 0});
        }
        Mesh wheel = Mesh::cylinder(0.2f, 0.2f, 0.12f, 12);
        wheel.setColour(rgb(0x1B1D21));
        for (float x : {-half - 0.06f, half + 0.06f})
            for (float z : {z0 + 0.5f, z1 - 0.5f})
                covers.append(wheel, mq::trs({x, 0.2f, z}, mq::euler(0, 0, 90), Vec3(1)));
    }
    return covers;
}

/// The tag of what the ball lands on.
const std::string kGroundTag = "Ground";
/// Metres of the boxes behind a surface that stops the ball.
constexpr float kStopperThickness = 0.4f;

/// Boxes that stop the ball along a band between two circles (radius, height) over an
/// arc, one for each step of it as `band` draws them, their face on the band (towards
/// `facing`, as in `band`) and their depth behind it, on the layer the ball's rope test
/// casts against.
void bandStoppers(mq::World& world, mq::Object& parent, const char* name, Vec2 from, Vec2 to, float a0, float a1,
                  Vec2 scale, int layer, const std::string& tag, Vec2 facing) {
    int steps = std::max(1, static_cast<int>(std::ceil((a1 - a0) / kDegreesPerSegment)));
    for (int s = 0; s < steps; ++s) {
        float b0 = a0 + (a1 - a0) * s / steps, b1 = a0 + (a1 - a0) * (s + 1) / steps;
        Vec3 p00 = polar(b0, from.x, from.y, scale), p10 = polar(b1, from.x, from.y, scale);
        Vec3 p01 = polar(b0, to.x, to.y, scale), p11 = polar(b1, to.x, to.y, scale);
        Vec3 along = ((p10 + p11) - (p00 + p01)) * 0.5f, across = ((p01 + p11) - (p00 + p10)) * 0.5f;
        Vec3 inward = -mq::normalized(polar((b0 + b1) / 2, 1, 0, scale));
        Vec3 n = mq::normalized(glm::cross(across, along));
        if (glm::dot(n, inward * facing.x + Vec3(0, facing.y, 0)) < 0) n = -n;
        mq::Object& o = world.create(name, &parent);
        o.setLayer(layer);
        o.setTag(tag);
        o.setPosition((p00 + p10 + p01 + p11) * 0.25f - n * (kStopperThickness / 2));
        o.setRotation(mq::lookRotation(mq::normalized(across), n));
        o.addComponent<mq::BoxCollider>().setSize(
            {mq::magnitude(along) + 0.1f, kStopperThickness, mq::magnitude(across)});
    }
}

/// A flat disc of a radius with planar uvs of `metresPerTile`.
Mesh disc(float radius, int segments, float metresPerTile, float inner = 0, float ringMetres = kDiscRingMetres) {
    Mesh m;
    int rings = std::max(1, static_cast<int>(std::ceil((radius - inner) / ringMetres)));
    for (int r = 0; r <= rings; ++r) {
        float rr = inner + (radius - inner) * r / rings;
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * mq::kPi * s / segments;
            Vec3 p(std::sin(a) * rr, 0, std::cos(a) * rr);
            m.positions.push_back(p);
            m.normals.push_back({0, 1, 0});
            m.uvs.push_back({p.x / metresPerTile, p.z / metresPerTile});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint32_t>(r * (segments + 1) + s), b = a + 1, c = a + segments + 2,
                 d = a + segments + 1;
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    // Face up: the cross of a front face's edges points down.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 e = glm::cross(m.positions[m.indices[t + 1]] - m.positions[m.indices[t]],
                            m.positions[m.indices[t + 2]] - m.positions[m.indices[t]]);
        if (e.y > 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    return m;
}

/// A mesh cut into pieces of `degrees` round the middle of the ground, each triangle into the
/// piece of its centre's bearing; pieces left empty are dropped, but one always stays.
std::vector<Mesh> piecesByBearing(const Mesh& whole, float degrees) {
    const int count = std::max(1, static_cast<int>(std::ceil(360 / degrees)));
    std::vector<Mesh> pieces(static_cast<std::size_t>(count));
    std::vector<std::vector<std::uint32_t>> remap(pieces.size());
    const bool normals = whole.normals.size() == whole.positions.size();
    const bool uvs = whole.uvs.size() == whole.positions.size();
    const bool colours = whole.colours.size() == whole.positions.size();
    for (std::size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
        Vec3 centre = (whole.positions[whole.indices[t]] + whole.positions[whole.indices[t + 1]] +
                       whole.positions[whole.indices[t + 2]]) /
                      3.f;
        float bearing = std::atan2(centre.x, centre.z) * mq::kRad2Deg;
        if (bearing < 0) bearing += 360;
        const auto k = static_cast<std::size_t>(std::min(count - 1, static_cast<int>(bearing / degrees)));
        Mesh& piece = pieces[k];
        auto& map = remap[k];
        if (map.empty()) map.assign(whole.positions.size(), UINT32_MAX);
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t v = whole.indices[t + c];
            if (map[v] == UINT32_MAX) {
                map[v] = static_cast<std::uint32_t>(piece.positions.size());
                piece.positions.push_back(whole.positions[v]);
                if (normals) piece.normals.push_back(whole.normals[v]);
                if (uvs) piece.uvs.push_back(whole.uvs[v]);
                if (colours) piece.colours.push_back(whole.colours[v]);
            }
            piece.indices.push_back(map[v]);
        }
    }
    std::erase_if(pieces, [](const Mesh& m) { return m.indices.empty(); });
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

mq::Object& child(mq::World& world, mq::Object& parent, const char* name) { return world.create(name, &parent); }

mq::MeshRenderer& meshOn(mq::Object& o, Mesh mesh, std::shared_ptr<mq::Material> material, bool shadows = true) {
    auto& r = o.addComponent<mq::MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    r.material = std::move(material);
    r.castShadows = shadows;
    return r;
}

/// The look of a time of day, as the light table gives it.
struct Light {
    Vec4 skyTop, skyHorizon, skyBottom, ambientSky, ambientEquator, ambientGround, fog, sun;
    float sunIntensity, shadowStrength, sunGlow, fogStart, fogEnd, elevation;
};

Light lightOf(StadiumTime time) {
    const TimeOfDayLight& l = LightTable::shared().of(time);
    return {Venue::colour(l.skyTop),
            Venue::colour(l.skyHorizon),
            Venue::colour(l.skyBottom),
            Venue::colour(l.ambientSky),
            Venue::colour(l.ambientEquator),
            Venue::colour(l.ambientGround),
            Venue::colour(l.fog),
            Venue::colour(l.sun),
            l.sunIntensity,
            l.shadowStrength,
            l.sunGlow,
            l.fogStart,
            l.fogEnd,
            l.elevation};
}

class Builder {
public:
    Builder(mq::World& world, const GroundGeometry& g, const Venue& v, const StadiumDress& dress)
        : world_(world), g_(g), v_(v), dress_(dress), root_(world.create("Stadium")) {
        standFront_ = std::max(g.boards.radius + v.standGap, g.sightScreens.z + 1.5f);
        bowl_ = v.bowlScale();
    }

    mq::Object& build() {
        sky();
        outfield();
        pitch();
        markings();
        boards();
        sightScreens();
        stands();
        landmark();
        floodlights();
        flags();
        confetti();
        if (dress_.time == StadiumTime::RAINY) rain();
        return root_;
    }

private:
    bool night() const { return dress_.time == StadiumTime::NIGHT; }
    bool wet() const { return dress_.time == StadiumTime::RAINY; }
    bool roofLit() const { return v_.floodlights == mq::enumName(FloodlightKind::ROOF); }

    void sky() {
        Light l = lightOf(dress_.time);
        auto& env = mq::Environment::current();
        env.skyTop = l.skyTop, env.skyHorizon = l.skyHorizon, env.skyBottom = l.skyBottom;
        env.ambientSky = l.ambientSky, env.ambientEquator = l.ambientEquator, env.ambientGround = l.ambientGround;
        env.sunGlow = l.sunGlow;
        env.fog = true;
        env.fogColour = l.fog, env.fogStart = l.fogStart, env.fogEnd = l.fogEnd;

        // Three directional lights for each time of day; the one behind the camera shines.
        auto& setter = root_.addComponent<DirectionalLightSetting>();
        setter.time = dress_.time;
        const char* names[] = {"Day Lights", "Night Lights", "Rainy Lights"};
        const StadiumTime times[] = {StadiumTime::DAY, StadiumTime::NIGHT, StadiumTime::RAINY};
        for (int t = 0; t < 3; ++t) {
            mq::Object& group = child(world_, root_, names[t]);
            Light gl = lightOf(times[t]);
            // Looking towards the striker (-z), towards the bowler (+z), and across.
            const float yaws[] = {195, 15, 100};
            for (float yaw : yaws) {
                mq::Object& o = child(world_, group, "Directional Light");
                o.setEulerAngles({gl.elevation, yaw, 0});
                auto& light = o.addComponent<mq::Light>();
                light.colour = gl.sun;
                light.intensity = gl.sunIntensity;
                light.shadowStrength = gl.shadowStrength;
                light.setEnabled(false);
            }
            if (t == 0) setter.dayLights = &group;
            if (t == 1) setter.nightLights = &group;
            if (t == 2) setter.rainyLights = &group;
        }
        // Until the first frame picks by camera, the first light of the time shines.
        mq::Object* current = times[0] == dress_.time ? setter.dayLights.get()
                              : night()               ? setter.nightLights.get()
                                                      : setter.rainyLights.get();
        current->child(0)->getComponent<mq::Light>()->setEnabled(true);
    }

    void outfield() {
        mq::Object& ground = child(world_, root_, "Outfield");
        // Under the floodlights the grass reads a little cooler than in the sun.
        Vec4 tint = night() ? Vec4(0.9f, 1.0f, 1.02f, 1) : Vec4(1);
        auto grass = mq::Material::make(Venue::colour(v_.grass) * 1.05f * tint);
        grass->colour.a = 1;
        const auto mowing = mq::enumFromName<Mowing>(v_.mowing).value_or(Mowing::STRIPES);
        grass->texture = grassTexture(wet(), mowing == Mowing::CHECKS);
        // Dry grass has no highlight to speak of: leaving it out spares every pixel of the field a specular term.
        grass->smoothness = wet() ? 0.45f : 0;
        grass->renderOrder = kGroundOrder;
        grass_ = grass;
        // Stripes 8 m wide, a tile holds two: along the pitch, across it, or round the middle.
        Mesh field = disc(g_.boards.radius + 0.6f, kFieldSegments, kMowTile);
        if (mowing == Mowing::ACROSS)
            for (auto& uv : field.uvs) uv = {uv.y, uv.x};
        if (mowing == Mowing::RINGS) rings(field);
        meshOn(ground, std::move(field), grass, false).groundShadows = true;
        ground.setLayer(g_.layers.ground);

        // The square: strips of old pitches beside this one, the grass on them a shade paler.
        Mesh strips;
        for (int i : {-3, -2, -1, 1, 2, 3}) {
            Mesh strip = Mesh::plane({g_.pitch.width - 0.05f, 20.5f}, 1, {g_.pitch.width / 16, 20.5f / 16});
            float pale = 1.035f - 0.008f * std::abs(i);
            strip.setColour({pale, pale, 0.94f, 1});
            for (auto& uv : strip.uvs) uv += Vec2((g_.pitchLineX + i * g_.pitch.width) / 16, 0);
            strips.append(strip, mq::trs({g_.pitchLineX + i * g_.pitch.width, 0.006f, 0}, mq::kIdentity, Vec3(1)));
        }
        auto square = grass->clone();
        square->renderOrder = kPaintOrder;
        meshOn(child(world_, root_, "Square"), std::move(strips), square, false).groundShadows = true;

        // The concourse between the boards and the stands, and the land beyond.
        auto apron = mq::Material::make(mq::lerp(Venue::colour(v_.grass), rgb(0x3B4032), 0.55f));
        apron->renderOrder = kBeyondOrder;
        apron->smoothness = 0;
        auto& beyond = meshOn(child(world_, root_, "Apron"),
                              disc(kOuterGround, 96, 8, g_.boards.radius, kBeyondRingMetres), apron, false);
        beyond.groundShadows = true;
        beyond.object().setPosition({0, -0.03f, 0});
    }

    /// Lays a disc's tiles in rings round the middle: across a tile is out from the middle,
    /// along it the way round, a whole number of tiles to each ring.
    static void rings(Mesh& disc) {
        for (std::size_t i = 0; i < disc.positions.size(); ++i) {
            const Vec3 p = disc.positions[i];
            const float radius = std::hypot(p.x, p.z);
            float turn = std::atan2(p.x, p.z) / (2 * mq::kPi);
            if (turn < 0) turn += 1;
            // The last point of each ring closes it at a whole turn, not back at none.
            if (i % (kFieldSegments + 1) == kFieldSegments) turn = 1;
            disc.uvs[i] = {radius / kMowTile, turn * std::round(2 * mq::kPi * radius / kMowTile)};
        }
    }

    void pitch() {
        mq::Object& strip = child(world_, root_, "Pitch");
        auto m = mq::Material::make(Vec4(1));
        m->smoothness = wet() ? 0.5f : 0.1f;
        m->renderOrder = kPaintOrder;
        // The pitch of the match is put on when the stadium starts, from the pitch table.
        auto table = std::make_shared<PitchTextureContainer>();
        for (auto type : mq::enumValues<PitchType>())
            table->pitchTextureContainer.push_back({std::string(mq::enumName(type)), type, pitchTexture(type)});
        table->_GroundMainTexture = grass_->texture;
        // Each pitch's colour here: the straw of a flat one, the brown of a dusty one, the green of a grassy one.
        std::vector<PitchColor> colours = {{"Dead", PitchType::DEAD, rgb(0xD9C38F)},
                                           {"Dusty", PitchType::DUSTY, rgb(0xC29A62)},
                                           {"Green", PitchType::GREEN, rgb(0x9FB56A)}};
        table->stadiumTextureContainer.push_back({v_.name, v_.stadiumType(), m, grass_, m, grass_, std::move(colours)});
        auto& updater = root_.addComponent<GroundTextureUpdater>();
        updater.pitchTextures = std::move(table);
        updater.stadiumType = v_.stadiumType();
        updater.pitchType = dress_.pitch;
        updater.time = dress_.time;
        m->texture = pitchTexture(dress_.pitch);
        meshOn(strip, Mesh::plane({g_.pitch.width, g_.pitch.length}), m, false).groundShadows = true;
        strip.setPosition({g_.pitchLineX, 0.01f, 0});
        strip.setLayer(g_.layers.ground);

        // Stumps and bails at both ends, centred on the pitch line.
        Mesh stumps;
        Mesh stump = Mesh::cylinder(g_.stumps.radius, g_.stumps.radius, g_.stumps.height, 8);
        stump.setColour(rgb(0xF3EBD8));
        Mesh bail = Mesh::cylinder(0.009f, 0.009f, g_.stumps.spacing * 0.95f, 6);
        bail.setColour(rgb(0xF3EBD8));
        for (int end : {-1, 1}) {
            float z = end * g_.stumps.z;
            for (int i = -1; i <= 1; ++i)
                stumps.append(stump, mq::trs({g_.pitchLineX + i * g_.stumps.spacing, g_.stumps.height / 2, z},
                                             mq::kIdentity, Vec3(1)));
            for (float side : {-0.5f, 0.5f})
                stumps.append(bail, mq::trs({g_.pitchLineX + side * g_.stumps.spacing, g_.stumps.bailHeight, z},
                                            mq::euler(0, 0, 90), Vec3(1)));
        }
        auto sm = mq::Material::make(Vec4(1));
        sm->smoothness = 0.4f;
        mq::Object& set = child(world_, root_, "Stumps");
        meshOn(set, std::move(stumps), sm);
        if (wet() && dress_.covers) {
            // The covers, on the square only while the rain has stopped play; the stumps are
            // drawn out under them.
            auto cm = mq::Material::make(Vec4(1));
            cm->smoothness = 0.7f;
            mq::Object& holder = child(world_, root_, "Covers");
            mq::Object& sheets = child(world_, holder, "Sheets");
            meshOn(sheets, coversMesh(g_.pitch.width, g_.pitch.length), cm).object().setPosition({g_.pitchLineX, 0, 0});
            sheets.setActive(false);
            auto& rain = holder.addComponent<RainCovers>();
            rain.sheets = mq::Ref<mq::Object>(&sheets);
            rain.stumps = mq::Ref<mq::Object>(&set);
        }
    }

    void markings() {
        // Creases painted from the geometry, the wide guides, the inner ring's dots and the rope.
        Mesh paint;
        Vec4 white = rgb(0xF7F7F2);
        float w = g_.creases.lineWidth, y = 0.014f;
        // A line is a low box: seen along the ground from afar, its edge keeps it a pixel tall.
        auto line = [&](float x0, float z0, float x1, float z1) {
            Mesh b = Mesh::box({std::max(std::fabs(x1 - x0), w), 2 * kPaintThickness, std::max(std::fabs(z1 - z0), w)});
            b.setColour(white);
            paint.append(b, mq::trs({(x0 + x1) / 2, y, (z0 + z1) / 2}, mq::kIdentity, Vec3(1)));
        };
        float x = g_.pitchLineX;
        for (int end : {-1, 1}) {
            float pop = end * g_.creases.poppingZ, bowl = end * g_.creases.bowlingZ;
            line(x - g_.creases.poppingHalfLength, pop, x + g_.creases.poppingHalfLength, pop);
            line(x - g_.creases.returnHalfWidth, bowl, x + g_.creases.returnHalfWidth, bowl);
            for (float side : {-1.f, 1.f}) {
                float rx = x + side * g_.creases.returnHalfWidth;
                line(rx, pop, rx, pop + end * (g_.creases.bowlingZ - g_.creases.poppingZ + 1.22f));
            }
        }
        // Wide guides at the striker's end, for a right-hander's off and leg sides.
        for (float gx : {x + g_.wide.offSide, x - g_.wide.legSide})
            line(gx, -g_.creases.poppingZ, gx, -g_.creases.poppingZ + 0.9f);
        // The dots are flat discs: the sides of a low cylinder are slivers of tiny triangles.
        Mesh dot = Mesh::ring(0, 0.22f, 10);
        dot.setColour(white);
        int dots = static_cast<int>(2 * mq::kPi * g_.innerRing / 2.2f);
        for (int i = 0; i < dots; ++i) {
            float a = 360.f * i / dots;
            paint.append(dot, mq::trs(polar(a, g_.innerRing, y + kPaintThickness, 1), mq::kIdentity, Vec3(1)));
        }
        auto pm = mq::Material::make(Vec4(1));
        pm->smoothness = 0;
        pm->renderOrder = kPaintOrder;
        meshOn(child(world_, root_, "Markings"), std::move(paint), pm, false).groundShadows = true;

        // The rope: a padded cushion round the field.
        const Vec2 profile[] = {{g_.rope - 0.14f, 0},     {g_.rope - 0.12f, 0.08f}, {g_.rope - 0.04f, 0.14f},
                                {g_.rope + 0.04f, 0.14f}, {g_.rope + 0.12f, 0.08f}, {g_.rope + 0.14f, 0}};
        // Chords of 4 m round the field: their sag is under 3 cm.
        Mesh rope = Mesh::lathe(profile, 128);
        rope.setColour(night() ? rgb(0xFFD04A) : rgb(0xF4F1E8));
        meshOn(child(world_, root_, "Rope"), std::move(rope), mq::Material::make(Vec4(1)), false);
    }

    void boards() {
        mq::Object& boards = child(world_, root_, "Boards");
        const int n = g_.boards.segments;
        const float r = g_.boards.radius, h = g_.boards.height;
        Mesh faces, backs;
        Vec4 frame = Venue::colour(v_.boards);
        for (int i = 0; i < n; ++i) {
            float a0 = 360.f * i / n, a1 = 360.f * (i + 1) / n;
            Vec3 inward = -mq::normalized(polar((a0 + a1) / 2, 1, 0, 1));
            // Each board shows its own message of the sheet (two columns by four rows).
            float u = (i % 2) * 0.5f, v = ((i / 2) % 4) * 0.25f;
            quad(faces, polar(a0, r, 0.06f, 1), polar(a1, r, 0.06f, 1), polar(a1, r, h, 1), polar(a0, r, h, 1), Vec4(1),
                 inward, {u, v, u + 0.5f, v + 0.25f});
            quad(backs, polar(a0, r + 0.25f, 0, 1), polar(a1, r + 0.25f, 0, 1), polar(a1, r + 0.25f, h + 0.05f, 1),
                 polar(a0, r + 0.25f, h + 0.05f, 1), frame * 0.6f, -inward);
            quad(backs, polar(a0, r, h, 1), polar(a1, r, h, 1), polar(a1, r + 0.25f, h + 0.05f, 1),
                 polar(a0, r + 0.25f, h + 0.05f, 1), frame, Vec3(0, 1, 0));
            quad(backs, polar(a0, r - 0.02f, 0, 1), polar(a1, r - 0.02f, 0, 1), polar(a1, r - 0.02f, 0.06f, 1),
                 polar(a0, r - 0.02f, 0.06f, 1), frame, inward);

            // The collider that stops the ball: a box along each board, on the boundary layer.
            mq::Object& stop = child(world_, boards, "Board Collider");
            stop.setLayer(g_.layers.boundary);
            Vec3 mid = polar((a0 + a1) / 2, r + 0.15f, h / 2, 1);
            stop.setPosition(mid);
            stop.setRotation(mq::lookRotation(Vec3(mid.x, 0, mid.z)));
            auto& box = stop.addComponent<mq::BoxCollider>();
            float length = 2 * (r + 0.15f) * std::sin(mq::kPi / n) + 0.1f;
            box.setSize({length, h, 0.3f});
            box.setMaterial({0.3f, 0.6f});
        }
        auto ads = std::make_shared<mq::Material>();
        ads->lit = false;
        ads->texture = boardSheet(VenueTable::shared().boardMessages(v_));
        ads->colour = night() ? Vec4(1.1f, 1.1f, 1.1f, 1) : wet() ? Vec4(0.8f, 0.8f, 0.82f, 1) : Vec4(1);
        meshOn(child(world_, boards, "Board Faces"), std::move(faces), ads, false);
        meshOn(child(world_, boards, "Board Frames"), std::move(backs), mq::Material::make(Vec4(1)), false);
        auto& scroll = boards.addComponent<StadiumAdsAnimation>();
        scroll.adsMaterial = ads;
        scroll.timeDelay = 6;
        scroll.speed = 0.02f;
    }

    void sightScreens() {
        Mesh screens;
        const auto& s = g_.sightScreens;
        // White by day; black under the lights, where the ball is white.
        const Vec4 face = night() ? rgb(0x15181F) : rgb(0xF1F3F4), seam = night() ? rgb(0x272B33) : rgb(0xC9CDD2);
        for (int end : {-1, 1}) {
            Vec3 centre(g_.pitchLineX, s.height / 2 + 0.3f, end * s.z);
            Mesh panel = Mesh::box({s.width, s.height, 0.5f});
            panel.setColour(face);
            screens.append(panel, mq::trs(centre, mq::kIdentity, Vec3(1)));
            // The frame round it and the joints between its panels.
            Mesh frame = Mesh::box({s.width + 0.5f, s.height + 0.5f, 0.4f});
            frame.setColour(rgb(0x5A5F66));
            screens.append(frame, mq::trs(centre + Vec3(0, 0, end * 0.1f), mq::kIdentity, Vec3(1)));
            for (float x = -s.width / 2 + kSightScreenPanel; x < s.width / 2 - 0.1f; x += kSightScreenPanel) {
                Mesh joint = Mesh::box({0.07f, s.height, 0.54f});
                joint.setColour(seam);
                screens.append(joint, mq::trs(centre + Vec3(x, 0, 0), mq::kIdentity, Vec3(1)));
            }
            Mesh base = Mesh::box({s.width + 0.4f, 0.3f, 1.2f});
            base.setColour(rgb(0x5A5F66));
            screens.append(base, mq::trs({g_.pitchLineX, 0.15f, end * s.z}, mq::kIdentity, Vec3(1)));
        }
        auto m = mq::Material::make(Vec4(1));
        m->smoothness = 0;
        mq::Object& screensObject = child(world_, root_, "Sight Screens");
        meshOn(screensObject, std::move(screens), m, false);
        // A straight six can strike one: it stops the ball as the boards do.
        for (int end : {-1, 1}) {
            mq::Object& stop = child(world_, screensObject, "Sight Screen Collider");
            stop.setLayer(g_.layers.boundary);
            stop.setPosition({g_.pitchLineX, (s.height + 0.6f) / 2, end * s.z});
            stop.addComponent<mq::BoxCollider>().setSize({s.width + 0.5f, s.height + 0.6f, 0.6f});
        }
    }

    /// Whether a seat is hidden behind a sight screen (kept empty, as at every ground).
    bool behindScreen(float degrees, float y) const {
        float half = std::atan2(g_.sightScreens.width / 2, g_.sightScreens.z) * mq::kRad2Deg + 2;
        float d = std::fmod(degrees + 360, 180.f);
        return (d < half || d > 180 - half) && y < g_.sightScreens.height + 3;
    }

    void stands() {
        mq::Object& bowl = child(world_, root_, "Stands");
        auto crowdMaterial = std::make_shared<mq::Material>();
        crowdMaterial->lit = false;
        crowdMaterial->texture = crowdSheet();
        crowdMaterial->blend = mq::BlendMode::Cutout;
        crowdMaterial->renderOrder = kCrowdOrder;
        crowdMaterial->textureOffset = CrowdAnimation::kRestingFrame;
        crowdMaterial->colour = night() ? Vec4(0.8f, 0.8f, 0.9f, 1) : wet() ? Vec4(0.62f, 0.64f, 0.68f, 1) : Vec4(1);
        Mesh card = Mesh::quad({0.56f, 1.0f});
        card.transform(mq::trs({0, 0.42f, 0}, mq::kIdentity, Vec3(1)));
        auto cardMesh = std::make_shared<Mesh>(std::move(card));

        auto& optimize = root_.addComponent<OptimizeCrowd>();
        optimize.graphicsLevel = dress_.graphicsLevel;
        auto& animation = root_.addComponent<CrowdAnimation>();
        animation.crowdMaterials.push_back(crowdMaterial);

        const int shirts[] = {0xF4F4F4, 0x2E7DEB, 0xE9473F, 0xFFC531, 0x39B36B, 0x1B2A55, 0xF08A24, 0x8E44AD};
        mq::Random random(static_cast<std::uint64_t>(v_.stadiumType()) * 7919 + 17);

        const int stopLayer = g_.layers.boundary;
        auto standMaterial = mq::Material::make(Vec4(1));
        // Concrete shows no highlight to speak of: without one, the steps are lit per vertex.
        standMaterial->smoothness = 0;
        auto roofMaterial = mq::Material::make(Vec4(1));
        roofMaterial->doubleSided = true;
        roofMaterial->smoothness = wet() ? 0.6f : 0.3f;

        for (const auto& section : v_.stands) {
            const StandProfile profile = standProfile(section, standFront_, coloursOf(section));
            // A six into the crowd comes down on the seats, which are ground to the ball; it
            // stops there instead of falling through them.
            for (const auto& stop : profile.stops)
                bandStoppers(world_, bowl, stop.seats ? "Seats Collider" : "Stand Collider", stop.from, stop.to,
                             section.from, section.to, bowl_, stopLayer, stop.seats ? kGroundTag : "", stop.facing);
            // Built in pieces of a few degrees, so that what is out of view is culled.
            int pieces = std::max(1, static_cast<int>(std::ceil((section.to - section.from) / kStandPieceDegrees)));
            for (int piece = 0; piece < pieces; ++piece) {
                float a0 = section.from + (section.to - section.from) * piece / pieces;
                float a1 = piece + 1 == pieces ? section.to
                                               : section.from + (section.to - section.from) * (piece + 1) / pieces;
                Mesh concrete, roofs;
                standPiece(concrete, roofs, section, profile, a0, a1, piece == 0, piece + 1 == pieces);
                // The stands cast no shadow: over the whole bowl that would cost more than it shows.
                meshOn(child(world_, bowl, "Tiers"), std::move(concrete), standMaterial, false).receiveShadows = false;
                if (!roofs.positions.empty())
                    meshOn(child(world_, bowl, "Roofs"), std::move(roofs), roofMaterial, false);
            }
            crowd(section, profile, *cardMesh, crowdMaterial, shirts, random, optimize);
            standsBack_ = std::max(standsBack_, profile.back.x - kWallThickness + kDeckFacade);
            if (section.roof) roofLips_.push_back({&section, roofOf(profile)});
        }
        // Between the stands a wall closes the ground, so that a ball that runs or drops into
        // a gap stops there instead of rolling on out of the stadium.
        std::vector<std::pair<float, float>> arcs;
        for (const auto& section : v_.stands) arcs.emplace_back(section.from, section.to);
        std::sort(arcs.begin(), arcs.end());
        const Vec4 wall = Venue::colour(v_.structure);
        Mesh gapWalls;
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            const float from = arcs[i].second;
            const float to = i + 1 < arcs.size() ? arcs[i + 1].first : arcs.front().first + 360;
            if (to - from <= 0) continue;
            band(gapWalls, {standFront_, 0}, {standFront_, kGapWall}, from, to, bowl_, wall * 0.75f, {1, 0});
            band(gapWalls, {standFront_, kGapWall}, {standFront_ + 0.4f, kGapWall}, from, to, bowl_, wall, {0, 1});
            bandStoppers(world_, bowl, "Stand Collider", {standFront_, 0}, {standFront_, kGapWall}, from, to, bowl_,
                         stopLayer, "", {1, 0});
        }
        if (!gapWalls.positions.empty())
            meshOn(child(world_, bowl, "Gap Walls"), std::move(gapWalls), standMaterial, false).receiveShadows = false;
    }

    /// A stand's colours: its own seats where it has them, else the venue's.
    StandColours coloursOf(const StandSection& section) const {
        return {Venue::colour(section.seats.empty() ? v_.seats : section.seats),
                Venue::colour(section.seatsAlt.empty() ? v_.seatsAlt : section.seatsAlt), Venue::colour(v_.structure),
                Venue::colour(v_.grass)};
    }

    /// The profile of a stand swept from angle a0 to a1 (its ends where it starts and stops),
    /// with its roof and, on a bank, the trees along its crest.
    void standPiece(Mesh& concrete, Mesh& roofs, const StandSection& section, const StandProfile& profile, float a0,
                    float a1, bool first, bool last) const {
        for (const auto& face : profile.faces)
            band(concrete, face.from, face.to, a0, a1, bowl_, face.colour, face.facing);
        for (float a : {section.from, section.to}) {
            if ((a == section.from && !first) || (a == section.to && !last)) continue;
            Vec3 side = mq::normalized(polar(a + 90, 1, 0, 1)) * (a == section.from ? -1.f : 1.f);
            for (const auto& end : profile.ends)
                quad(concrete, polar(a, end[0].x, end[0].y, bowl_), polar(a, end[1].x, end[1].y, bowl_),
                     polar(a, end[2].x, end[2].y, bowl_), polar(a, end[3].x, end[3].y, bowl_), profile.endColour, side);
        }
        for (const auto& crest : profile.trees) trees(concrete, crest, a0, a1);
        if (section.roof) {
            const Vec2 back = profile.back;
            const Roof roof = roofOf(profile);
            const Vec4 wall = Venue::colour(v_.structure), roofColour = Venue::colour(v_.roof);
            const auto shape = mq::enumFromName<RoofShape>(section.roofShape).value_or(RoofShape::FLAT);
            // Each surface rises with the roof's shape: its back by the full rise, its lip by less.
            auto surface = [&](Mesh& m, Vec2 from, Vec2 to, float fromShare, float toShare, const Vec4& colour,
                               Vec2 facing) {
                if (shape == RoofShape::FLAT) return band(m, from, to, a0, a1, bowl_, colour, facing);
                risingBand(m, from, to, a0, a1, colour, facing,
                           [&](float a) { return Vec2(fromShare, toShare) * roofRise(section, shape, a); });
            };
            surface(roofs, {back.x, roof.top}, {roof.inner, roof.lip}, 1, kLipRise, roofColour, {0, 1});
            surface(roofs, {roof.inner, roof.lip}, {roof.inner, roof.lip - 0.8f}, kLipRise, kLipRise, roofColour * 0.8f,
                    {1, 0});
            // Lamps on the roof hang from a dark gantry under its lip.
            if (roofLit())
                surface(roofs, {roof.inner, roof.lip - 0.8f}, {roof.inner, roof.lip - kGantry}, kLipRise, kLipRise,
                        rgb(0x2A2F3A), {1, 0});
            surface(concrete, back, {back.x, roof.top}, 0, 1, wall * 0.6f, {1, 0});
        }
    }

    /// How far a roof of a shape rises above its plain line at an angle of its stand: a row of
    /// peaked fabric canopies, or one long wave from end to end.
    static float roofRise(const StandSection& section, RoofShape shape, float degrees) {
        const float along = degrees - section.from;
        switch (shape) {
        case RoofShape::TENTS: {
            const float s = std::sin(mq::kPi * along / kTentDegrees);
            return kTentPeak * s * s;
        }
        case RoofShape::WAVE:
            return kWaveRise * std::sin(mq::kPi * along / (section.to - section.from));
        case RoofShape::FLAT:
            break;
        }
        return 0;
    }

    /// A band as `band` draws it, each end of each step lifted by `rise(angle)` (for its from and
    /// to edges), in steps fine enough to follow a tent's peak.
    template <typename Rise>
    void risingBand(Mesh& m, Vec2 from, Vec2 to, float a0, float a1, const Vec4& colour, Vec2 facing, Rise rise) const {
        int steps = std::max(1, static_cast<int>(std::ceil((a1 - a0) / kRoofStepDegrees)));
        for (int s = 0; s < steps; ++s) {
            float b0 = a0 + (a1 - a0) * s / steps, b1 = a0 + (a1 - a0) * (s + 1) / steps;
            Vec2 r0 = rise(b0), r1 = rise(b1);
            Vec3 inward = -mq::normalized(polar((b0 + b1) / 2, 1, 0, bowl_));
            quad(m, polar(b0, from.x, from.y + r0.x, bowl_), polar(b1, from.x, from.y + r1.x, bowl_),
                 polar(b1, to.x, to.y + r1.y, bowl_), polar(b0, to.x, to.y + r0.y, bowl_), colour,
                 inward * facing.x + Vec3(0, facing.y, 0));
        }
    }

    /// A roof over a stand: its back high above the stand's back wall, its lip over the seats.
    struct Roof {
        float inner, lip, top;
    };
    /// A roof over a stand between two angles.
    struct RoofLip {
        const StandSection* section;
        Roof roof;
    };
    static Roof roofOf(const StandProfile& p) {
        const float depth = p.back.x - kWallThickness - p.front;
        const float y = p.back.y - kBackWall;
        return {p.back.x - kWallThickness - depth * 0.7f, y + 5.2f, y + 7};
    }

    /// Trees along a bank's crest, a few metres apart, their crowns of a few greens.
    void trees(Mesh& m, Vec2 crest, float a0, float a1) const {
        mq::Random random(static_cast<std::uint64_t>(a0 * 100) + 3);
        const float arc = (a1 - a0) * mq::kDeg2Rad * crest.x;
        const int count = std::max(1, static_cast<int>(arc / kTreeSpacing));
        Mesh trunk = Mesh::cylinder(0.3f, 0.22f, 1, 5);
        trunk.setColour(rgb(0x5A4030));
        Mesh crown = Mesh::sphere(1, 7, 5);
        for (int i = 0; i < count; ++i) {
            const float a = a0 + (a1 - a0) * (i + 0.5f + random.range(-0.3f, 0.3f)) / count;
            const float h = random.range(7.f, 12.f);
            const Vec3 base = polar(a, crest.x + random.range(-0.8f, 0.8f), crest.y, bowl_);
            m.append(trunk, mq::trs(base + Vec3(0, h * 0.2f, 0), mq::kIdentity, Vec3(1, h * 0.4f, 1)));
            Mesh leaves = crown;
            leaves.setColour(mq::lerp(rgb(0x2F5F28), rgb(0x4F8A38), random.value()));
            m.append(leaves, mq::trs(base + Vec3(0, h * 0.62f, 0), mq::kIdentity, Vec3(h * 0.3f, h * 0.33f, h * 0.3f)));
        }
    }

    void crowd(const StandSection& section, const StandProfile& profile, const Mesh& card,
               const std::shared_ptr<mq::Material>& material, const int (&shirts)[8], mq::Random& random,
               OptimizeCrowd& optimize) {
        mq::Object& stand = child(world_, root_, "Crowd Parent");
        const Vec4 home = coloursOf(section).seats;
        const float density = v_.crowdDensity * profile.crowdShare;
        for (float g0 = section.from; g0 < section.to; g0 += kCrowdGroupDegrees) {
            float g1 = std::min(section.to, g0 + kCrowdGroupDegrees);
            mq::Object& group = child(world_, stand, "Crowd");
            auto& cards = group.addComponent<mq::InstancedMeshRenderer>();
            cards.mesh = std::make_shared<Mesh>(card);
            cards.material = material;
            cards.castShadows = false;
            cards.receiveShadows = false;
            for (const auto& row : profile.rows) {
                float radius = row.x + kRowDepth * 0.45f;
                int seats = std::max(1, static_cast<int>((g1 - g0) * mq::kDeg2Rad * radius / kSeatPitch));
                for (int s = 0; s < seats; ++s) {
                    if (random.value() > density) continue;
                    float a = g0 + (g1 - g0) * (s + 0.5f + random.range(-0.15f, 0.15f)) / seats;
                    if (behindScreen(a, row.y)) continue;
                    Vec3 p = polar(a, radius, row.y, bowl_);
                    mq::InstancedMeshRenderer::Instance inst;
                    // A card's front (-z) looks at the middle.
                    inst.transform = mq::trs(p, mq::lookRotation(Vec3(p.x, 0, p.z)), Vec3(random.range(0.92f, 1.08f)));
                    Vec4 shirt = random.value() < 0.4f ? home : rgb(shirts[random.range(0, 8)]);
                    inst.colour = shirt * random.range(0.82f, 1.f);
                    inst.colour.a = 1;
                    int cell = random.value() < 0.8f ? 0 : 1;
                    inst.uvRect = {0.5f, 0.25f, cell * 0.5f, 0};
                    cards.instances.push_back(inst);
                }
            }
            // Shuffled, so that the share a graphics level hides is spread over the whole stand.
            auto& list = cards.instances;
            for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.range(0, i + 1))]);
            cards.markChanged();
            optimize.spawnedCrowd.emplace_back(&cards);
        }
    }

    /// The venue's landmark beyond the back of its stands; it stops no ball and casts no shadow.
    void landmark() {
        Landmark kind = mq::enumFromName<Landmark>(v_.landmark).value_or(Landmark::NONE);
        if (kind == Landmark::NONE) return;
        int tiers = 0;
        for (const auto& s : v_.stands) tiers = std::max(tiers, s.tiers);
        float back =
            std::max(standFront_ + tiers * kRowDepth + kDeckFacade, standsBack_) * std::max(v_.stretch, v_.widen);
        auto meshes = landmarkMeshes(kind, v_.landmarkForm, v_.landmarkAngle, back, dress_.time,
                                     static_cast<unsigned>(v_.stadiumType()) * 131 + 7);
        mq::Object& o = child(world_, root_, "Landmark");
        auto stone = mq::Material::make(Vec4(1));
        stone->smoothness = 0;
        // A range spans half the horizon: in pieces, what is out of view is culled.
        std::vector<Mesh> pieces = piecesByBearing(meshes.lit, kStandPieceDegrees);
        meshOn(o, std::move(pieces.front()), stone, false).receiveShadows = false;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            meshOn(child(world_, o, "Landmark Piece"), std::move(pieces[i]), stone, false).receiveShadows = false;
        if (!meshes.glowing.positions.empty())
            meshOn(child(world_, o, "Glow"), std::move(meshes.glowing), mq::Material::make(Vec4(1), false), false)
                .receiveShadows = false;
    }

    void floodlights() {
        int towers = std::max(0, v_.floodlightTowers);
        if (towers == 0) return;
        const auto kind = mq::enumFromName<FloodlightKind>(v_.floodlights).value_or(FloodlightKind::PYLONS);
        mq::Object& lights = child(world_, root_, "Floodlights");
        std::vector<mq::Ref<mq::Object>> pools;
        Mesh masts, lamps;
        for (int i = 0; i < towers; ++i) {
            float a = (towers == 4 ? 45.f : 30.f) + 360.f * i / towers;
            Vec3 head = kind == FloodlightKind::ROOF ? roofCluster(a) : tower(masts, lamps, a, kind);
            if (night()) {
                mq::Object& pool = child(world_, lights, "Floodlight");
                pool.setPosition(mq::lerp(head, Vec3(0, 20, 0), 0.35f));
                auto& lamp = pool.addComponent<mq::Light>();
                lamp.type = mq::Light::Type::Point;
                lamp.colour = rgb(0xFFF0D6);
                lamp.intensity = 0.32f;
                lamp.range = 190;
                pools.emplace_back(&pool);
            }
        }
        if (kind == FloodlightKind::ROOF) roofLamps(lamps);
        if (night() && dress_.graphicsLevel >= kPlanarShadowLevel) planarShadows(lights, std::move(pools));
        if (!masts.positions.empty())
            meshOn(child(world_, lights, "Towers"), std::move(masts), mq::Material::make(Vec4(1)), false);
        Vec4 glow = night() ? rgb(0xFFFBEE) : wet() ? rgb(0xD9DCDF) : rgb(0xC9CDD3);
        meshOn(child(world_, lights, "Lamps"), std::move(lamps), mq::Material::make(glow, !night()), false);
    }

    /// A tower behind the stands at an angle: a pylon with a big square head of fifteen lamps,
    /// or a slender mast with a narrow head of ten. Returns the middle of its head.
    Vec3 tower(Mesh& masts, Mesh& lamps, float degrees, FloodlightKind kind) const {
        const bool slender = kind == FloodlightKind::MASTS;
        const float radius = standFront_ + 34, height = v_.floodlightHeight;
        Vec3 base = polar(degrees, radius, 0, bowl_);
        Mesh mast = slender ? Mesh::cylinder(0.6f, 0.3f, height, 8) : Mesh::cylinder(1.1f, 0.55f, height, 10);
        mast.setColour(slender ? rgb(0xC3C8D0) : rgb(0x9AA1AE));
        masts.append(mast, mq::trs(base + Vec3(0, height / 2, 0), mq::kIdentity, Vec3(1)));
        mq::Quat facing = mq::lookRotation(mq::normalized(Vec3(-base.x, -0.5f * radius, -base.z)));
        Vec3 head = base + Vec3(0, height + (slender ? 1.5f : 3), 0);
        const int rows = slender ? 2 : 3;
        Mesh frame = slender ? Mesh::box({13, 4, 0.6f}) : Mesh::box({14, 8, 0.8f});
        frame.setColour(rgb(0x2A2F3A));
        masts.append(frame, mq::trs(head, facing, Vec3(1)));
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 5; ++col) {
                Vec3 local((col - 2) * 2.6f, (row - (rows - 1) * 0.5f) * (slender ? 1.8f : 2.5f), 0.5f);
                lamps.append(Mesh::box({2.2f, slender ? 1.5f : 2.1f, 0.2f}),
                             mq::trs(head + facing * local, facing, Vec3(1)));
            }
        return head;
    }

    /// The roof whose lip is nearest an angle (the one over it, when there is one).
    const RoofLip& roofAt(float degrees) const {
        const RoofLip* best = &roofLips_.front();
        float nearest = 1e9f;
        for (const auto& lip : roofLips_) {
            const float from = lip.section->from, to = lip.section->to;
            const float off = degrees < from ? from - degrees : degrees > to ? degrees - to : 0;
            const float wrapped = std::min(off, 360 - off);
            if (wrapped < nearest) nearest = wrapped, best = &lip;
        }
        return *best;
    }

    /// How far a roof's lip rises above its plain line at an angle, with the roof's shape.
    static float lipRise(const RoofLip& lip, float degrees) {
        const auto shape = mq::enumFromName<RoofShape>(lip.section->roofShape).value_or(RoofShape::FLAT);
        return kLipRise * roofRise(*lip.section, shape, degrees);
    }

    /// Where a cluster of the roof's lamps shines from at an angle: under the lip of the roof there.
    Vec3 roofCluster(float degrees) const {
        const RoofLip& lip = roofAt(degrees);
        const float a = std::clamp(degrees, lip.section->from, lip.section->to);
        return polar(a, lip.roof.inner, lip.roof.lip + lipRise(lip, a) + 1, bowl_);
    }

    /// A row of lamps under the lip of every roof, turned down at the middle.
    void roofLamps(Mesh& lamps) const {
        Mesh lamp = Mesh::box({1.7f, 1.0f, 0.2f});
        for (const auto& lip : roofLips_)
            for (float a = lip.section->from + kRoofLampDegrees / 2; a < lip.section->to; a += kRoofLampDegrees) {
                Vec3 p = polar(a, lip.roof.inner - 0.15f, lip.roof.lip + lipRise(lip, a) - (0.8f + kGantry) / 2, bowl_);
                mq::Quat facing = mq::lookRotation(mq::normalized(Vec3(-p.x, -0.4f * std::hypot(p.x, p.z), -p.z)));
                lamps.append(lamp, mq::trs(p, facing, Vec3(1)));
            }
    }

    /// Under the lights, a faint shadow of each player away from every tower instead of one
    /// from the sky: the night's directional lights then cast none. A ground with more towers
    /// than the shadows take casts them from the strongest at the square.
    void planarShadows(mq::Object& lights, std::vector<mq::Ref<mq::Object>> pools) {
        pools = shadowTowers(std::move(pools), mq::kPlanarShadowLights);
        if (pools.empty()) return;
        auto& control = lights.addComponent<mq::PlanarShadowControl>();
        control.m_ShadowSource = mq::PlanarShadowControl::EShadowSource::ESS_Point;
        control.m_LightSources = std::move(pools);
        control.m_ShadowPlaneHeight = kPlanarShadowPlane;
        control.m_Intensity = kPlanarShadowIntensity;
        control.m_FadeExp = kPlanarShadowFadeExp;
        control.m_ShadowColor = rgb(0x05070C);
        if (auto* night = root_.find("Night Lights"))
            for (auto* light : night->getComponentsInChildren<mq::Light>(true)) light->castShadows = false;
        control.StartShadow();
    }

    void flags() {
        mq::Object& parent = child(world_, root_, "Flags");
        auto& flag = root_.addComponent<StadiumFlag>();
        flag.flagParent = &parent;
        auto cloth = [&](int hex) {
            auto m = mq::Material::make(rgb(hex));
            m->doubleSided = true;
            return m;
        };
        auto user = cloth(0xFFC531), opponent = cloth(0x2E7DEB);
        // The sides' flags are put on these when the kit of the match is known.
        if (auto* updater = root_.getComponent<GroundTextureUpdater>()) {
            updater->_userflagMaterialAsset = user;
            updater->_opponentflagMaterialAsset = opponent;
        }
        Mesh poles;
        float top = kFrontWall + kLowerDeckRows * kRowRise + 3;
        for (int i = 0; i < 8; ++i) {
            float a = 22.5f + 45.f * i;
            Vec3 base = polar(a, standFront_ - 1.2f, 0, bowl_);
            Mesh pole = Mesh::cylinder(0.06f, 0.05f, top, 6);
            pole.setColour(rgb(0xD0D4DA));
            poles.append(pole, mq::trs(base + Vec3(0, top / 2, 0), mq::kIdentity, Vec3(1)));
            mq::Object& f = child(world_, parent, "Flag");
            Mesh q = Mesh::quad({2.4f, 1.5f});
            q.transform(mq::trs({1.2f, 0, 0}, mq::kIdentity, Vec3(1)));
            auto& r = meshOn(f, std::move(q), i % 2 ? opponent : user, false);
            f.setPosition(base + Vec3(0, top - 0.8f, 0));
            f.setEulerAngles({0, 90.f + 25 * std::sin(float(i)), 0});
            flag.flagRenderers.emplace_back(&r);
        }
        // The poles cast no shadow: a pencil line on the concourse that no one sees, and as one
        // mesh round the ground it would have the whole shadow map cleared and drawn each frame.
        meshOn(child(world_, parent, "Poles"), std::move(poles), mq::Material::make(Vec4(1)), false);
    }

    void confetti() {
        auto& vfx = root_.addComponent<StadiumConfettiVFX>();
        mq::Object& all = child(world_, root_, "Confetti");
        for (int i = 0; i < 6; ++i) {
            mq::Object& o = child(world_, all, "Confetti Burst");
            o.setPosition(polar(30.f + 60.f * i, g_.boards.radius + 2, 6, 1));
            o.setEulerAngles({-70, 0, 0});
            auto& p = o.addComponent<mq::ParticleSystem>();
            p.playOnEnable = false;
            p.loop = false;
            p.duration = 1.5f;
            p.rate = 0;
            p.bursts = {{0, 260}, {0.4f, 200}};
            p.maxParticles = 500;
            p.seed = 100 + i;
            p.lifetime = {2.5f, 3.5f};
            p.speed = {9, 16};
            p.angle = 35;
            p.gravity = 0.25f;
            p.drag = 0.8f;
            p.startSize = {0.35f, 0.6f};
            p.startRotation = {0, 360};
            p.rotationSpeed = 240;
            p.colourOverLife = {Vec4(1, 0.85f, 0.3f, 1), Vec4(0.3f, 0.7f, 1, 1)};
            vfx.particleObjects.emplace_back(&o);
        }
        vfx.collect();
        // Camera flashes in the stands on a six, at high graphics.
        mq::Object& flash = child(world_, root_, "Crowd Flashes");
        auto& f = flash.addComponent<mq::ParticleSystem>();
        f.playOnEnable = false;
        f.loop = false;
        f.duration = 2;
        f.rate = 90;
        f.shape = mq::ParticleSystem::Shape::Box;
        f.boxSize = {200, 8, 220};
        f.lifetime = {0.06f, 0.12f};
        f.speed = {0, 0};
        f.startSize = {0.35f, 0.6f};
        f.seed = 77;
        flash.setPosition({0, 10, 0});
        auto& optimize = *root_.getComponent<OptimizeCrowd>();
        optimize.flash = &flash;
        optimize.flashes.emplace_back(&f);
    }

    void rain() {
        mq::Object& rain = child(world_, root_, "Rain");
        auto& p = rain.addComponent<mq::ParticleSystem>();
        p.shape = mq::ParticleSystem::Shape::Box;
        p.boxSize = {70, 1, 90};
        p.rate = 2400;
        p.maxParticles = 3400;
        // Long enough to fall from the box to the ground.
        p.lifetime = {1.3f, 1.38f};
        p.speed = {0, 0};
        p.gravity = 2.6f;
        p.startSize = {0.06f, 0.1f};
        p.startColour = Vec4(0.85f, 0.9f, 1, 0.55f);
        p.seed = 5;
        rain.setPosition({g_.pitchLineX, 24, 10});
    }

    mq::World& world_;
    const GroundGeometry& g_;
    const Venue& v_;
    StadiumDress dress_;
    mq::Object& root_;
    float standFront_ = 90;
    /// The bowl drawn out across and along the ground.
    Vec2 bowl_{1, 1};
    /// The furthest back of any stand, and where the roofs' lips run.
    float standsBack_ = 0;
    std::vector<RoofLip> roofLips_;
    std::shared_ptr<mq::Material> grass_;
};

// The nets: a practice strip in a cage of netting, on a field ringed by a fence and trees.
constexpr float kNetHalfWidth = 1.9f, kNetHeight = 3.2f, kNetLength = 22;

} // namespace

mq::Object& buildStadium(mq::World& world, const GroundGeometry& geometry, const Venue& venue,
                         const StadiumDress& dress) {
    mq::Layers::setName(geometry.layers.ground, "Ground");
    mq::Layers::setName(geometry.layers.boundary, "Boundary");
    return Builder(world, geometry, venue, dress).build();
}

namespace {
/// A few people sitting on the grass behind the striker's net, scattered on two arcs and in
/// a row beside the net, then thinned: one draw for each group. The grass straight behind
/// the striker stays empty, so that the ball is seen against the field.
void netsOnlookers(mq::World& world, mq::Object& root) {
    auto material = std::make_shared<mq::Material>();
    material->lit = false;
    material->texture = crowdSheet();
    material->blend = mq::BlendMode::Cutout;
    material->textureOffset = CrowdAnimation::kRestingFrame;
    Mesh card = Mesh::quad({0.56f, 1.0f});
    card.transform(mq::trs({0, 0.42f, 0}, mq::kIdentity, Vec3(1)));
    auto cardMesh = std::make_shared<Mesh>(std::move(card));
    std::vector<CrowdFigure> figures;
    for (int shirt : {0xF4F4F4, 0x2E7DEB, 0xE9473F, 0xFFC531, 0x39B36B, 0x1B2A55})
        for (float cell : {0.f, 0.5f}) figures.push_back({{0.5f, 0.25f, cell, 0}, rgb(shirt)});

    mq::Object& spawners = world.create("Onlookers", &root);
    auto& arc = world.create("On the grass", &spawners).addComponent<SpawnCrowd>();
    auto& row = world.create("By the net", &spawners).addComponent<SpawnCrowd_Linear>();
    for (CrowdSpawnerBase* spawner : {static_cast<CrowdSpawnerBase*>(&arc), static_cast<CrowdSpawnerBase*>(&row)}) {
        spawner->crowdSprites = figures;
        spawner->card = cardMesh;
        spawner->material = material;
    }
    arc.random = mq::Random(31);
    arc.maxCrowdCount = 70;
    arc.offsetPos = 4;
    arc.crowdPlacementData = {{"behind, to the off", 132, 164, 0, 34}, {"behind, to the leg", 197, 229, 0, 34}};
    arc.Spawn();
    row.random = mq::Random(37);
    row.maxCrowdCount = 16;
    row.offsetPos = 0.6f;
    row.crowdPlacementData = {{"beside the net", 122, 148, 0, 20}};
    row.Spawn();
    auto& thin = spawners.addComponent<RemoveCrowd>();
    thin.random = mq::Random(41);
    thin.spawnedCrowd = {arc.group(), row.group()};
    thin.OptimizeCrowd();
}
} // namespace

mq::Object& buildNets(mq::World& world, const GroundGeometry& g) {
    mq::Layers::setName(g.layers.ground, "Ground");
    mq::Object& root = world.create("Nets");
    Light l = lightOf(StadiumTime::DAY);
    auto& env = mq::Environment::current();
    env.skyTop = l.skyTop, env.skyHorizon = l.skyHorizon, env.skyBottom = l.skyBottom;
    env.ambientSky = l.ambientSky, env.ambientEquator = l.ambientEquator, env.ambientGround = l.ambientGround;
    env.sunGlow = l.sunGlow, env.fog = true, env.fogColour = l.fog, env.fogStart = 80, env.fogEnd = 500;

    mq::Object& sun = world.create("Directional Light", &root);
    sun.setEulerAngles({50, 200, 0});
    auto& light = sun.addComponent<mq::Light>();
    light.colour = l.sun;
    light.intensity = l.sunIntensity;
    light.shadowStrength = l.shadowStrength;

    auto grass = mq::Material::make(rgb(0x7DBA5A));
    grass->texture = grassTexture(false);
    meshOn(world.create("Ground", &root), disc(300, 64, 12, 0, kApronRingMetres), grass, false)
        .object()
        .setLayer(g.layers.ground);

    // The strip, as in the middle: the same pitch, creases and stumps.
    auto pm = mq::Material::make(Vec4(1));
    pm->texture = pitchTexture(PitchType::DEAD);
    mq::Object& strip = world.create("Pitch", &root);
    meshOn(strip, Mesh::plane({g.pitch.width, g.pitch.length}), pm, false);
    strip.setPosition({g.pitchLineX, 0.01f, 0});
    strip.setLayer(g.layers.ground);
    Mesh paint, stumps;
    auto line = [&](float x0, float z0, float x1, float z1) {
        Mesh b = Mesh::box({std::max(std::fabs(x1 - x0), 0.06f), 0.004f, std::max(std::fabs(z1 - z0), 0.06f)});
        b.setColour(rgb(0xF7F7F2));
        paint.append(b, mq::trs({(x0 + x1) / 2, 0.014f, (z0 + z1) / 2}, mq::kIdentity, Vec3(1)));
    };
    Mesh stump = Mesh::cylinder(g.stumps.radius, g.stumps.radius, g.stumps.height, 8);
    stump.setColour(rgb(0xF3EBD8));
    for (int end : {-1, 1}) {
        line(g.pitchLineX - g.creases.poppingHalfLength, end * g.creases.poppingZ,
             g.pitchLineX + g.creases.poppingHalfLength, end * g.creases.poppingZ);
        line(g.pitchLineX - g.creases.returnHalfWidth, end * g.creases.bowlingZ,
             g.pitchLineX + g.creases.returnHalfWidth, end * g.creases.bowlingZ);
        for (int i = -1; i <= 1; ++i)
            stumps.append(stump, mq::trs({g.pitchLineX + i * g.stumps.spacing, g.stumps.height / 2, end * g.stumps.z},
                                         mq::kIdentity, Vec3(1)));
    }
    meshOn(world.create("Markings", &root), std::move(paint), mq::Material::make(Vec4(1)), false);
    meshOn(world.create("Stumps", &root), std::move(stumps), mq::Material::make(Vec4(1)));

    // The cage behind the striker: two sides and a roof of netting on poles, open towards the bowler.
    Mesh net, poles;
    float x0 = g.pitchLineX - kNetHalfWidth, x1 = g.pitchLineX + kNetHalfWidth, zBack = -g.stumps.z - 3,
          zFront = zBack + kNetLength;
    Vec4 white(1);
    float tile = 1.2f;
    quad(net, {x0, 0, zBack}, {x0, 0, zFront}, {x0, kNetHeight, zFront}, {x0, kNetHeight, zBack}, white, {1, 0, 0},
         {0, 0, kNetLength / tile, kNetHeight / tile});
    quad(net, {x1, 0, zBack}, {x1, 0, zFront}, {x1, kNetHeight, zFront}, {x1, kNetHeight, zBack}, white, {-1, 0, 0},
         {0, 0, kNetLength / tile, kNetHeight / tile});
    quad(net, {x0, 0, zBack}, {x1, 0, zBack}, {x1, kNetHeight, zBack}, {x0, kNetHeight, zBack}, white, {0, 0, 1},
         {0, 0, 2 * kNetHalfWidth / tile, kNetHeight / tile});
    quad(net, {x0, kNetHeight, zBack}, {x1, kNetHeight, zBack}, {x1, kNetHeight, zFront * 0.55f},
         {x0, kNetHeight, zFront * 0.55f}, white, {0, -1, 0}, {0, 0, 2 * kNetHalfWidth / tile, kNetLength / tile});
    for (float z = zBack; z <= zFront + 0.01f; z += kNetLength / 4)
        for (float x : {x0, x1}) {
            Mesh pole = Mesh::cylinder(0.05f, 0.05f, kNetHeight, 6);
            pole.setColour(rgb(0x3A3F45));
            poles.append(pole, mq::trs({x, kNetHeight / 2, z}, mq::kIdentity, Vec3(1)));
        }
    auto nm = std::make_shared<mq::Material>();
    nm->texture = netTexture();
    nm->blend = mq::BlendMode::Cutout;
    nm->alphaCutoff = 0.4f;
    nm->doubleSided = true;
    meshOn(world.create("Net", &root), std::move(net), nm, false);
    meshOn(world.create("Net Poles", &root), std::move(poles), mq::Material::make(Vec4(1)));

    // A fence and trees round the practice ground.
    Mesh fence, trees;
    for (int i = 0; i < 72; ++i) {
        float a0 = 5.f * i, a1 = a0 + 5;
        Vec3 in = -mq::normalized(polar(a0 + 2.5f, 1, 0, 1));
        quad(fence, polar(a0, 60, 0, 1), polar(a1, 60, 0, 1), polar(a1, 60, 1.4f, 1), polar(a0, 60, 1.4f, 1),
             rgb(0x5B4632), in);
    }
    mq::Random r(9);
    for (int i = 0; i < 60; ++i) {
        float a = 6.f * i + r.range(-2.f, 2.f), d = r.range(68.f, 95.f), h = r.range(8.f, 15.f);
        Vec3 base = polar(a, d, 0, 1);
        Mesh trunk = Mesh::cylinder(0.35f, 0.25f, h * 0.4f, 6);
        trunk.setColour(rgb(0x5A4030));
        trees.append(trunk, mq::trs(base + Vec3(0, h * 0.2f, 0), mq::kIdentity, Vec3(1)));
        Mesh crown = Mesh::sphere(h * 0.33f, 10, 7);
        crown.setColour(mq::lerp(rgb(0x2F6A2A), rgb(0x4C8A35), r.value()));
        trees.append(crown, mq::trs(base + Vec3(0, h * 0.65f, 0), mq::kIdentity, {1, 0.9f, 1}));
    }
    meshOn(world.create("Fence", &root), std::move(fence), mq::Material::make(Vec4(1)), false);
    meshOn(world.create("Trees", &root), std::move(trees), mq::Material::make(Vec4(1)));
    netsOnlookers(world, root);
    return root;
}

mq::Object* loadStadiumScene(mq::World& world, SceneName scene) {
    const auto& geometry = GroundGeometry::shared();
    if (isNetsScene(scene)) return &buildNets(world, geometry);
    auto found = VenueTable::shared().resolve(scene);
    if (!found) return nullptr;
    StadiumDress dress;
    dress.time = found->time;
    dress.pitch = Constants::PITCH_TYPE;
    dress.graphicsLevel = DeviceInfo::GetQuality();
    return &buildStadium(world, geometry, *found->venue, dress);
}

void placeCamera(mq::Camera& camera, const CameraPlacement& placement) {
    Vec3 p = placement.positionVec();
    camera.object().setPosition(p);
    camera.object().setRotation(mq::lookRotation(placement.targetVec() - p));
    camera.fieldOfView = placement.fieldOfView;
    camera.farClip = 1200;
}

} // namespace match
