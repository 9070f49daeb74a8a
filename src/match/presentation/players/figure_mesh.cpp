#include "match/presentation/players/figure_mesh.h"

#include "platform/animation/skeleton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mq::players {

namespace {
using B = HumanBone;
int bi(HumanBone b) { return static_cast<int>(b); }

struct SurfacePoint {
    Vec3 p{0};
    Vec4 colour{1};
    int bone = 0, bone2 = 0;
    float weight2 = 0;
};

/// A grid of rows by columns from a function; the triangles are wound so that they face
/// away from the inside point of their row. Columns wrap round, unless `open`: then the
/// last column is a seam that the function places where the first one is, so that a
/// texture can run once round.
void addGrid(Mesh& m, int rows, int cols, const std::function<SurfacePoint(int, int)>& at,
             const std::function<Vec3(int)>& insideOfRow, bool open = false) {
    auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            SurfacePoint s = at(r, c);
            m.positions.push_back(s.p);
            m.normals.push_back(Vec3(0, 1, 0));
            m.uvs.push_back(Vec2(float(c) / cols, float(r) / std::max(1, rows - 1)));
            m.colours.push_back(s.colour);
            float w2 = clamp01(s.weight2);
            m.boneIndices.push_back({std::uint8_t(s.bone), std::uint8_t(s.bone2), 0, 0});
            m.boneWeights.push_back(Vec4(1 - w2, w2, 0, 0));
        }
    std::size_t first = m.indices.size();
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + (open ? 1 : 0) < cols; ++c) {
            std::uint32_t a = base + r * cols + c, b = base + r * cols + (c + 1) % cols;
            std::uint32_t d = a + cols, e = b + cols;
            m.indices.insert(m.indices.end(), {a, d, b, b, d, e});
        }
    // Find the widest triangle and wind every triangle of the grid as it says.
    float best = 0;
    bool flip = false;
    for (std::size_t t = first; t + 2 < m.indices.size(); t += 3) {
        int row = static_cast<int>((m.indices[t] - base) / cols);
        Vec3 inside = insideOfRow(row);
        Vec3 p0 = m.positions[m.indices[t]], p1 = m.positions[m.indices[t + 1]], p2 = m.positions[m.indices[t + 2]];
        Vec3 n = glm::cross(p1 - p0, p2 - p0);
        float area = magnitude(n);
        if (area > best) {
            best = area;
            // Front faces wind clockwise seen from outside, as the engine's builders do.
            flip = glm::dot(n, (p0 + p1 + p2) / 3.f - inside) > 0;
        }
    }
    if (flip)
        for (std::size_t t = first; t + 2 < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
}

/// Detail level to segments round.
int segmentsFor(int detail, int closest) {
    return detail <= 0 ? closest : detail == 1 ? closest * 2 / 3 : detail == 2 ? closest / 2 : closest / 3;
}
/// The fewest segments round a small part (neck, hand, shoe): a shadow's outline needs few.
int smallSegmentsFor(int detail) { return detail >= kCasterDetail ? 4 : 8; }

/// The rings of a tube as a detail level keeps them: the caster keeps both ends and every
/// other ring between, which a shadow's outline does not miss; the drawn levels keep all.
std::vector<TubeRing> ringsFor(int detail, std::span<const TubeRing> rings) {
    if (detail < kCasterDetail || rings.size() <= 3) return {rings.begin(), rings.end()};
    std::vector<TubeRing> kept;
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (i % 2 == 0 || i + 1 == rings.size()) kept.push_back(rings[i]);
    return kept;
}

Vec4 shade(const Vec4& c, float f) { return Vec4(Vec3(c) * f, c.a); }
Vec4 mix(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }

Vec3 restPosition(HumanBone b) {
    static const std::vector<Vec3> rest = [] {
        Rig rig = Rig::humanoid();
        std::vector<Vec3> p;
        std::vector<Quat> r;
        RigPose(rig).toRoot(rig, p, r);
        return p;
    }();
    return rest[bi(b)];
}

/// How much wider than its share of the way round the front of the face is in the head's
/// texture: the front quarter of the head takes half the texture's width.
constexpr float kFaceWidening = 2.4f;

/// A point of the head's texture map that the painted skin leaves plain (behind the head).
constexpr Vec2 kPlainSkinUv{0.02f, 0.3f};

/// The skull of every face type: an ellipsoid about this centre.
constexpr Vec3 kSkullCentre{0, 1.695f, 0.0f};

/// Face types differ in the width of the skull, the jaw, the nose and the hair.
struct FaceShape {
    float width, depth, height, jaw, chin, nose, brow;
    /// Hairline: how far down the front and the back the hair comes (radians from the crown).
    float hairFront, hairBack, hairThickness;
};
const FaceShape& faceShape(int headType) {
    static const FaceShape shapes[6] = {
        {0.080f, 0.100f, 0.112f, 0.86f, 0.010f, 1.00f, 1.0f, 0.95f, 2.05f, 1.030f}, // oval, short crop
        {0.086f, 0.102f, 0.108f, 0.95f, 0.004f, 1.15f, 1.2f, 0.85f, 2.15f, 1.055f}, // broad, thick hair
        {0.078f, 0.098f, 0.115f, 0.80f, 0.014f, 0.95f, 0.9f, 1.10f, 2.00f, 1.020f}, // narrow, receding
        {0.083f, 0.101f, 0.110f, 0.90f, 0.008f, 1.05f, 1.1f, 0.75f, 2.30f, 1.080f}, // long hair at the back
        {0.082f, 0.099f, 0.111f, 0.92f, 0.006f, 1.10f, 1.0f, 1.12f, 1.90f, 1.012f}, // shaved close
        {0.084f, 0.103f, 0.109f, 0.88f, 0.012f, 0.90f, 1.1f, 0.80f, 2.10f, 1.065f}, // curly, full
    };
    return shapes[std::clamp(headType, 1, 6) - 1];
}

/// Shells nearer the skull than this take the face's relief.
constexpr float kReliefScale = 1.1f;

float bump(float dx, float dy, float sx, float sy) { return std::exp(-(dx * dx) / (sx * sx) - (dy * dy) / (sy * sy)); }

/// The relief of a face in metres forward, at (x, y) from the skull's centre; `front` is the
/// cosine of the azimuth, so that the back of the head stays round.
float faceRelief(float x, float y, float front) {
    if (front <= 0) return 0;
    float brow = 0.0055f * bump(x, y - 0.033f, 0.046f, 0.009f);
    float sockets =
        -0.0048f * (bump(x - 0.031f, y - 0.016f, 0.016f, 0.010f) + bump(x + 0.031f, y - 0.016f, 0.016f, 0.010f));
    float cheeks =
        0.0045f * (bump(x - 0.047f, y + 0.014f, 0.016f, 0.015f) + bump(x + 0.047f, y + 0.014f, 0.016f, 0.015f));
    float muzzle = 0.0055f * bump(x, y + 0.053f, 0.028f, 0.017f);
    float crease = -0.0025f * bump(x, y + 0.071f, 0.02f, 0.005f);
    float chin = 0.0035f * bump(x, y + 0.092f, 0.022f, 0.012f);
    return front * front * (brow + sockets + cheeks + muzzle + crease + chin);
}

/// A point on the skull of a face type at polar angle theta (0 at the crown) and
/// azimuth phi (0 facing forward, +x at pi/2), pushed out by a scale.
Vec3 skullPoint(const FaceShape& f, float theta, float phi, float scale = 1) {
    float s = std::sin(theta), c = std::cos(theta);
    // The jaw narrows the lower half; the chin comes forward.
    float lower = clamp01(-c);
    float across = f.width * (1 - (1 - f.jaw) * lower);
    float depth = f.depth * (1 - 0.12f * lower);
    Vec3 p(std::sin(phi) * across * s, c * f.height, std::cos(phi) * depth * s);
    // The face's relief (brow, sockets, cheekbones, mouth and chin) on the skin and what lies
    // close on it; shells worn further out keep the plain round.
    if (scale < kReliefScale) p.z += faceRelief(p.x, p.y, std::cos(phi));
    p *= scale;
    p.z += f.chin * lower * std::max(0.f, std::cos(phi));
    return kSkullCentre + p;
}

/// How far forward of its plain round the skin of the face lies at (x, y).
float frontSurfaceZ(const FaceShape& f, float x, float y) {
    float c = clamp(y / f.height, -1.f, 1.f);
    float theta = std::acos(c), s = std::max(0.05f, std::sin(theta));
    float across = f.width * (1 - (1 - f.jaw) * clamp01(-c));
    float phi = std::asin(clamp(x / (across * s), -1.f, 1.f));
    return skullPoint(f, theta, phi).z - kSkullCentre.z;
}

/// The point of the head's texture map (see addHeadSkin) on the skull, from its centre.
Vec3 headSurfacePoint(const FaceShape& f, const Vec2& uv) {
    // Undo the widening of the front: a = the widened half-turn angle.
    float a = (uv.x * 2 - 1) * kPi / 2;
    float phi = 2 * std::atan2(std::sin(a), std::cos(a) * kFaceWidening);
    return skullPoint(f, clamp(uv.y, 0.f, 1.f) * kPi, phi) - kSkullCentre;
}

/// The skin of the head, once round from the back (the seam) with its texture map: u across
/// the face, widened at the front; v from the crown (0) to under the chin (1).
void addHeadSkin(Mesh& m, const FaceShape& f, int rows, int cols, const Vec4& colour) {
    auto base = static_cast<std::uint32_t>(m.positions.size());
    addGrid(
        m, rows, cols + 1,
        [&](int r, int c) {
            float u = float(c) / cols, v = float(r) / (rows - 1);
            return SurfacePoint{kSkullCentre + headSurfacePoint(f, {u, v}), colour, bi(B::Head), bi(B::Head), 0};
        },
        [](int) { return kSkullCentre; }, true);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= cols; ++c) m.uvs[base + r * (cols + 1) + c] = {float(c) / cols, float(r) / (rows - 1)};
}

/// The two columns of the head's seam share their normals, so that the back of the head
/// shades smoothly (after the mesh's normals are worked out).
void closeHeadSeam(Mesh& m, std::uint32_t base, int rows, int cols) {
    for (int r = 0; r < rows; ++r) {
        std::uint32_t a = base + r * (cols + 1), b = a + cols;
        Vec3 n = normalized(m.normals[a] + m.normals[b]);
        m.normals[a] = m.normals[b] = n;
    }
}

void addSkullShell(Mesh& m, const FaceShape& f, float scale, int rows, int cols, const Vec4& colour, HumanBone bone,
                   const std::function<float(float)>& lowestTheta, float thetaStart = 0) {
    addGrid(
        m, rows, cols,
        [&](int r, int c) {
            float phi = 2 * kPi * c / cols;
            float stop = lowestTheta(phi);
            float theta = thetaStart + (stop - thetaStart) * float(r) / (rows - 1);
            return SurfacePoint{skullPoint(f, theta, phi, scale), colour, bi(bone), bi(bone), 0};
        },
        [](int) { return kSkullCentre; });
}
} // namespace

Vec2 sectionPoint(const TubeRing& ring, float a) {
    float c = std::cos(a), s = std::sin(a);
    if (ring.square > 0) {
        // A superellipse: the same angle, pushed out towards the corners.
        float e = 1 - 0.6f * clamp01(ring.square);
        c = std::copysign(std::pow(std::fabs(c), e), c);
        s = std::copysign(std::pow(std::fabs(s), e), s);
    }
    float depth = s < 0 && ring.under > 0 ? ring.under : ring.deep;
    return {c * ring.across, s * depth};
}

void addTube(Mesh& m, std::span<const TubeRing> rings, const Vec3& sideHint, int segments) {
    if (rings.size() < 2) return;
    int n = static_cast<int>(rings.size());
    // Two extra rings and a pole round each end.
    std::vector<TubeRing> all;
    auto axisAt = [&](int i) {
        Vec3 d = rings[std::min(i + 1, n - 1)].centre - rings[std::max(i - 1, 0)].centre;
        return normalized(d);
    };
    Vec3 startAxis = axisAt(0), endAxis = axisAt(n - 1);
    auto capRing = [](TubeRing r, const Vec3& axis, float along, float shrink) {
        r.centre += axis * (along * std::min({r.across, r.deep, r.under > 0 ? r.under : r.deep}));
        r.across *= shrink;
        r.deep *= shrink;
        r.under *= shrink;
        return r;
    };
    all.push_back(capRing(rings[0], -startAxis, 0.95f, 0.0f));
    all.push_back(capRing(rings[0], -startAxis, 0.7f, 0.7f));
    for (auto& r : rings) all.push_back(r);
    all.push_back(capRing(rings[n - 1], endAxis, 0.7f, 0.7f));
    all.push_back(capRing(rings[n - 1], endAxis, 0.95f, 0.0f));
    int rows = static_cast<int>(all.size());
    std::vector<Vec3> axes(rows);
    for (int i = 0; i < rows; ++i) {
        int k = std::clamp(i - 2, 0, n - 1);
        axes[i] = axisAt(k);
    }
    addGrid(
        m, rows, segments,
        [&](int r, int c) {
            const TubeRing& ring = all[r];
            Vec3 side = normalized(sideHint - axes[r] * glm::dot(sideHint, axes[r]));
            Vec3 other = glm::cross(axes[r], side);
            Vec2 q = sectionPoint(ring, 2 * kPi * c / segments);
            Vec3 p = ring.centre + side * q.x + other * q.y;
            return SurfacePoint{p, ring.colour, ring.bone, ring.bone2, ring.weight2};
        },
        [&](int r) { return all[r].centre; });
}

void addBlob(Mesh& m, const Vec3& centre, const Vec3& radii, const Vec4& colour, int bone, const Quat& rotation,
             int segments) {
    int rows = std::max(4, segments / 2 + 1);
    addGrid(
        m, rows, segments,
        [&](int r, int c) {
            float theta = kPi * r / (rows - 1), phi = 2 * kPi * c / segments;
            Vec3 p(std::sin(theta) * std::sin(phi) * radii.x, std::cos(theta) * radii.y,
                   std::sin(theta) * std::cos(phi) * radii.z);
            return SurfacePoint{centre + rotation * p, colour, bone, bone, 0};
        },
        [&](int) { return centre; });
}

namespace {
/// A row of the torso: its height, half-width, the depth of its back and of its front, how
/// far forward its middle lies and how square it is; the bones that carry it; what it is
/// dressed in.
struct TorsoRow {
    float y, across, back, front, z, square;
    HumanBone bone, bone2;
    float w;
    int part; // 0 trousers, 1 belt, 2 shirt, 3 collar
};
// From the seat up: the glutes behind the hips, the belt, a waist narrower than the hips,
// the ribs and the chest standing out in front, the broad upper chest under the arms, then
// the slope of the trapezius up to the collar round the neck.
constexpr TorsoRow kTorso[] = {
    {0.855f, 0.135f, 0.092f, 0.080f, -0.012f, 0.10f, B::Pelvis, B::Pelvis, 0, 0},
    {0.905f, 0.168f, 0.118f, 0.092f, -0.012f, 0.20f, B::Pelvis, B::Pelvis, 0, 0},
    {0.950f, 0.172f, 0.116f, 0.097f, -0.008f, 0.22f, B::Pelvis, B::Pelvis, 0, 0},
    {0.990f, 0.164f, 0.106f, 0.100f, -0.004f, 0.22f, B::Pelvis, B::Pelvis, 0, 0},
    {0.990f, 0.165f, 0.107f, 0.101f, -0.004f, 0.22f, B::Pelvis, B::Pelvis, 0, 1},
    {1.020f, 0.160f, 0.104f, 0.100f, -0.002f, 0.22f, B::Pelvis, B::Spine, 0.2f, 1},
    {1.020f, 0.161f, 0.105f, 0.101f, -0.002f, 0.22f, B::Pelvis, B::Spine, 0.2f, 2},
    {1.080f, 0.150f, 0.100f, 0.100f, 0.002f, 0.22f, B::Pelvis, B::Spine, 0.6f, 2},
    {1.150f, 0.151f, 0.101f, 0.104f, 0.006f, 0.24f, B::Spine, B::Spine, 0, 2},
    {1.230f, 0.164f, 0.108f, 0.112f, 0.010f, 0.26f, B::Spine, B::Chest, 0.5f, 2},
    {1.310f, 0.180f, 0.116f, 0.122f, 0.010f, 0.30f, B::Chest, B::Chest, 0, 2},
    {1.380f, 0.190f, 0.120f, 0.120f, 0.006f, 0.32f, B::Chest, B::Chest, 0, 2},
    {1.440f, 0.192f, 0.112f, 0.104f, 0.0f, 0.30f, B::Chest, B::Chest, 0, 2},
    {1.475f, 0.178f, 0.096f, 0.084f, -0.004f, 0.26f, B::Chest, B::Chest, 0, 2},
    {1.500f, 0.146f, 0.082f, 0.070f, -0.004f, 0.16f, B::Chest, B::Neck, 0.1f, 2},
    {1.518f, 0.106f, 0.072f, 0.064f, -0.002f, 0.0f, B::Chest, B::Neck, 0.2f, 2},
    {1.518f, 0.094f, 0.068f, 0.062f, -0.002f, 0.0f, B::Chest, B::Neck, 0.2f, 3},
    {1.530f, 0.070f, 0.064f, 0.062f, 0.0f, 0.0f, B::Chest, B::Neck, 0.4f, 3},
    {1.556f, 0.062f, 0.062f, 0.059f, 0.002f, 0.0f, B::Chest, B::Neck, 0.6f, 3},
    // The collar's edge turns in flat to the neck, so that it meets it along a clean line.
    {1.559f, 0.040f, 0.040f, 0.038f, 0.002f, 0.0f, B::Chest, B::Neck, 0.6f, 3},
};

/// One finger from its knuckle along `dir` (across the hand, in the x-z plane), in joints that
/// each bend `curl` degrees towards the palm (-y).
void addFinger(Mesh& m, const Vec3& dir, const Vec3& knuckle, float length, float thick, float curl, const Vec4& colour,
               int bone, int segments) {
    std::vector<TubeRing> rings;
    Vec3 at = knuckle;
    float angle = 0;
    const float joints[] = {0.45f, 0.32f, 0.23f};
    rings.push_back({at, thick, thick * 0.92f, colour, bone, bone, 0});
    for (int j = 0; j < 3; ++j) {
        angle += glm::radians(curl);
        at += (dir * std::cos(angle) + Vec3(0, -std::sin(angle), 0)) * (length * joints[j]);
        float taper = 1 - 0.12f * (j + 1);
        rings.push_back({at, thick * taper, thick * 0.9f * taper, colour, bone, bone, 0});
    }
    addTube(m, rings, axis::forward, segments);
}
void addFinger(Mesh& m, float sx, const Vec3& knuckle, float length, float thick, float curl, const Vec4& colour,
               int bone, int segments) {
    addFinger(m, Vec3(sx, 0, 0), knuckle, length, thick, curl, colour, bone, segments);
}

/// How a pose holds the fingers: the bend at each joint, how far the four fan out (degrees
/// between neighbours) and how close together they lie; and the thumb's joints, from the
/// heel of the palm to its tip (for the right hand, the palm down: x along the fingers, z
/// out to the thumb's side).
struct HandShape {
    float curl, fan, gap;
    Vec3 thumb[4];
};
HandShape handShape(HandPose pose) {
    constexpr Vec3 heel{0.735f, -0.006f, 0.022f};
    switch (pose) {
    case HandPose::Grip: // round the ball: the fingers down its far side, the thumb under it
        return {52, 5, 1.02f, {heel, {0.770f, -0.022f, 0.040f}, {0.793f, -0.040f, 0.036f}, {0.812f, -0.054f, 0.024f}}};
    case HandPose::Spread: // wide open, the thumb stretched out from the fingers
        return {6, 14, 1.25f, {heel, {0.765f, -0.008f, 0.052f}, {0.786f, -0.010f, 0.075f}, {0.802f, -0.011f, 0.094f}}};
    case HandPose::Flat: // together and straight, the thumb along the index finger
        return {
            2, 1.5f, 0.92f, {heel, {0.778f, -0.008f, 0.040f}, {0.810f, -0.010f, 0.046f}, {0.838f, -0.011f, 0.048f}}};
    case HandPose::Point: // a fist with the index out, the thumb over the middle finger
        return {62, 0, 0.95f, {heel, {0.772f, -0.020f, 0.036f}, {0.800f, -0.034f, 0.026f}, {0.822f, -0.040f, 0.012f}}};
    case HandPose::Relaxed:
        break;
    }
    return {17, 3, 1.05f, {heel, {0.775f, -0.014f, 0.046f}, {0.805f, -0.020f, 0.056f}, {0.832f, -0.025f, 0.060f}}};
}

/// A bare hand: the palm, four fingers and the thumb towards +z, as the pose holds them.
void addHand(Mesh& m, float sx, float y, const Vec4& skin, int bone, HandPose pose) {
    const HandShape h = handShape(pose);
    const TubeRing palm[] = {
        {{sx * 0.712f, y, 0.0f}, 0.036f, 0.020f, skin, bone, bone, 0},
        {{sx * 0.76f, y - 0.002f, 0.002f}, 0.043f, 0.019f, skin, bone, bone, 0},
        {{sx * 0.815f, y - 0.006f, 0.0f}, 0.042f, 0.015f, skin, bone, bone, 0},
    };
    addTube(m, palm, axis::forward, 12);
    struct Finger {
        float z, length, thick;
    };
    const Finger fingers[] = {
        {0.027f, 0.074f, 0.0085f}, {0.009f, 0.082f, 0.0088f}, {-0.009f, 0.077f, 0.0084f}, {-0.026f, 0.062f, 0.0074f}};
    for (int i = 0; i < 4; ++i) {
        const Finger& f = fingers[i];
        // Fanned about the middle of the hand: the index towards the thumb, the little finger away.
        float yaw = glm::radians(h.fan * (1.5f - i));
        Vec3 dir(sx * std::cos(yaw), 0, std::sin(yaw));
        // Pointing, the index finger stays straight out of the fist.
        float curl = pose == HandPose::Point && i == 0 ? 3.f : h.curl;
        addFinger(m, dir, {sx * 0.822f, y - 0.007f, f.z * 1.05f * h.gap}, f.length, f.thick, curl, skin, bone, 8);
    }
    const float thick[4][2] = {{0.014f, 0.012f}, {0.0105f, 0.0095f}, {0.0092f, 0.0085f}, {0.0080f, 0.0075f}};
    TubeRing thumb[4];
    for (int j = 0; j < 4; ++j)
        thumb[j] = {{sx * h.thumb[j].x, y + h.thumb[j].y, h.thumb[j].z}, thick[j][0], thick[j][1], skin, bone, bone, 0};
    addTube(m, thumb, axis::up, 8);
}
} // namespace

Vec3 shirtBackAt(float x, float y) {
    // Between the torso's rows at y, on the back half of their section.
    std::size_t i = 1;
    while (i + 1 < std::size(kTorso) && kTorso[i].y < y) ++i;
    const TorsoRow &a = kTorso[i - 1], &b = kTorso[i];
    float t = b.y > a.y ? clamp01((y - a.y) / (b.y - a.y)) : 1;
    TubeRing ring;
    ring.across = a.across + (b.across - a.across) * t;
    ring.deep = a.back + (b.back - a.back) * t;
    ring.square = a.square + (b.square - a.square) * t;
    float z0 = a.z + (b.z - a.z) * t;
    // The section's angle whose point lies across at x, found by halving.
    float lo = 0, hi = kPi / 2;
    float want = std::fabs(x);
    for (int k = 0; k < 24; ++k) {
        float mid = (lo + hi) / 2;
        (sectionPoint(ring, mid).x > want ? lo : hi) = mid;
    }
    Vec2 q = sectionPoint(ring, (lo + hi) / 2);
    return {x, y, z0 - q.y};
}

Mesh handsMesh(const Vec4& skin, HandPose left, HandPose right) {
    Mesh m;
    const float y = restPosition(B::UpperArmR).y;
    addHand(m, -1, y, skin, bi(B::HandL), left);
    addHand(m, 1, y, skin, bi(B::HandR), right);
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh bodyMesh(const BodyColours& k, int detail) {
    Mesh m;
    int seg = segmentsFor(detail, 18), small = smallSegmentsFor(detail);
    auto tube = [&](std::span<const TubeRing> rings, const Vec3& side, int segments) {
        addTube(m, ringsFor(detail, rings), side, segments);
    };
    const Vec4 belt = shade(k.trousers, 0.6f);
    // Further off, the sections that only round the shape out are left out: some from the
    // middle level on, more from the far one.
    auto fine = [detail](float at, std::initializer_list<float> middle, std::initializer_list<float> far = {}) {
        auto in = [at](std::initializer_list<float> sections) {
            return std::any_of(sections.begin(), sections.end(), [at](float v) { return std::fabs(v - at) < 1e-4f; });
        };
        return (detail >= 1 && in(middle)) || (detail >= 2 && in(far));
    };
    // Torso: the tube runs up, so that its sections' depth is the back and `under` the front.
    {
        std::vector<TubeRing> rings;
        for (auto& r : kTorso) {
            if (fine(r.y, {0.95f, 1.475f}, {1.15f, 1.53f})) continue;
            Vec4 c = r.part == 0 ? k.trousers : r.part == 1 ? belt : r.part == 2 ? k.shirt : k.shirtTrim;
            if (k.coat && r.part == 1) c = k.shirt;
            rings.push_back({{0, r.y, r.z}, r.across, r.back, c, bi(r.bone), bi(r.bone2), r.w, r.front, r.square});
        }
        tube(rings, axis::right, seg);
    }
    // Neck: narrower than the jaw, the muscles from behind the ears down to the collar bones.
    {
        const TubeRing neck[] = {
            {{0, 1.47f, -0.004f}, 0.060f, 0.056f, k.skin, bi(B::Chest), bi(B::Neck), 0.5f},
            {{0, 1.54f, 0.002f}, 0.053f, 0.054f, k.skin, bi(B::Neck), bi(B::Neck), 0, 0.050f},
            {{0, 1.60f, 0.006f}, 0.049f, 0.056f, k.skin, bi(B::Neck), bi(B::Head), 0.5f, 0.048f},
            {{0, 1.64f, 0.010f}, 0.050f, 0.060f, k.skin, bi(B::Neck), bi(B::Head), 0.8f, 0.046f},
        };
        tube(neck, axis::right, std::max(small, seg * 2 / 3));
    }
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        bool right = sideIndex == 1;
        float sx = right ? 1.f : -1.f;
        B shoulder = right ? B::ShoulderR : B::ShoulderL, upper = right ? B::UpperArmR : B::UpperArmL;
        B lower = right ? B::LowerArmR : B::LowerArmL, hand = right ? B::HandR : B::HandL;
        B thigh = right ? B::UpperLegR : B::UpperLegL, shin = right ? B::LowerLegR : B::LowerLegL;
        B foot = right ? B::FootR : B::FootL;
        float y = restPosition(upper).y;
        float cuffAt = k.longSleeves ? 0.665f : 0.35f;
        // Arm, the palm down: the deltoid over the shoulder, the biceps and triceps, the
        // elbow, the forearm full below it and flat to the wrist. `across` is fore and aft.
        struct ArmRow {
            float x, across, deep;
            B bone, bone2;
            float w;
        };
        const ArmRow arm[] = {
            {0.10f, 0.060f, 0.052f, shoulder, shoulder, 0}, {0.16f, 0.066f, 0.066f, shoulder, upper, 0.6f},
            {0.22f, 0.058f, 0.056f, upper, upper, 0},       {0.30f, 0.054f, 0.049f, upper, upper, 0},
            {0.38f, 0.048f, 0.044f, upper, upper, 0},       {0.44f, 0.042f, 0.040f, upper, lower, 0.35f},
            {0.48f, 0.042f, 0.040f, upper, lower, 0.65f},   {0.54f, 0.046f, 0.040f, lower, lower, 0},
            {0.61f, 0.039f, 0.031f, lower, lower, 0},       {0.68f, 0.031f, 0.022f, lower, hand, 0.5f},
            {0.72f, 0.031f, 0.022f, hand, hand, 0},
        };
        std::vector<TubeRing> rings;
        for (std::size_t i = 0; i < std::size(arm); ++i) {
            const auto& a = arm[i];
            bool sleeve = a.x < cuffAt;
            Vec4 c = sleeve ? k.shirt : k.skin;
            if (!fine(a.x, {0.38f}, {0.22f, 0.61f}))
                rings.push_back({{sx * a.x, y, 0}, a.across, a.deep, c, bi(a.bone), bi(a.bone2), a.w});
            // A cuff: the colour changes at one place, not across a whole section.
            if (i + 1 < std::size(arm) && sleeve && arm[i + 1].x >= cuffAt) {
                float t = (cuffAt - a.x) / (arm[i + 1].x - a.x);
                float across = a.across + (arm[i + 1].across - a.across) * t;
                float deep = a.deep + (arm[i + 1].deep - a.deep) * t;
                B b1 = t < 0.5f ? a.bone : arm[i + 1].bone;
                TubeRing cuff{{sx * cuffAt, y, 0}, across * 1.06f, deep * 1.06f, k.shirtTrim, bi(b1), bi(b1), 0};
                rings.push_back(cuff);
                cuff.colour = k.skin;
                cuff.across = across;
                cuff.deep = deep;
                rings.push_back(cuff);
            }
        }
        tube(rings, axis::forward, seg);
        if (k.gloved) {
            // Inside a glove, a palm that stays within it.
            const TubeRing palm[] = {
                {{sx * 0.712f, y, 0.0f}, 0.034f, 0.020f, k.skin, bi(hand), bi(hand), 0},
                {{sx * 0.78f, y + 0.004f, 0.0f}, 0.036f, 0.016f, k.skin, bi(hand), bi(hand), 0},
            };
            tube(palm, axis::forward, small);
        } else if (detail > 0) {
            // Further off: a flat palm with the fingers together, and a thumb towards +z.
            const TubeRing palm[] = {
                {{sx * 0.715f, y, 0.0f}, 0.040f, 0.022f, k.skin, bi(hand), bi(hand), 0},
                {{sx * 0.78f, y - 0.004f, 0.0f}, 0.046f, 0.020f, k.skin, bi(hand), bi(hand), 0},
                {{sx * 0.84f, y - 0.008f, 0.0f}, 0.043f, 0.016f, k.skin, bi(hand), bi(hand), 0},
                {{sx * 0.885f, y - 0.014f, 0.0f}, 0.036f, 0.012f, k.skin, bi(hand), bi(hand), 0},
            };
            tube(palm, axis::forward, std::max(small, seg * 2 / 3));
            if (detail < kCasterDetail)
                addBlob(m, {sx * 0.76f, y - 0.008f, 0.045f}, {0.034f, 0.013f, 0.014f}, k.skin, bi(hand),
                        angleAxis(sx * -35.f, axis::up), small);
        }
        // Leg, the tube running down, so that its sections' depth is the front and `under` the
        // back: the hip into the seat, the thigh full in front, the knee, the calf behind the
        // shin, and the ankle.
        float lx = restPosition(thigh).x;
        struct LegRow {
            float y, across, front, back, z;
            B bone, bone2;
            float w;
        };
        const LegRow leg[] = {
            {0.97f, 0.094f, 0.094f, 0.106f, -0.012f, B::Pelvis, thigh, 0.5f},
            {0.89f, 0.096f, 0.094f, 0.100f, -0.004f, thigh, thigh, 0},
            {0.79f, 0.089f, 0.092f, 0.084f, 0.002f, thigh, thigh, 0},
            {0.67f, 0.077f, 0.080f, 0.070f, 0.004f, thigh, thigh, 0},
            {0.56f, 0.063f, 0.065f, 0.060f, 0.006f, thigh, shin, 0.25f},
            {0.49f, 0.058f, 0.062f, 0.056f, 0.010f, thigh, shin, 0.6f},
            {0.43f, 0.057f, 0.056f, 0.062f, 0.004f, shin, shin, 0},
            {0.35f, 0.059f, 0.050f, 0.070f, -0.006f, shin, shin, 0},
            {0.26f, 0.051f, 0.046f, 0.058f, -0.006f, shin, shin, 0},
            {0.17f, 0.040f, 0.040f, 0.042f, -0.004f, shin, shin, 0},
            {0.11f, 0.036f, 0.037f, 0.037f, 0.0f, shin, foot, 0.5f},
        };
        rings.clear();
        for (auto& l : leg)
            if (!fine(l.y, {0.43f}, {0.89f, 0.26f}))
                rings.push_back(
                    {{lx, l.y, l.z}, l.across, l.front, k.trousers, bi(l.bone), bi(l.bone2), l.w, l.back, 0.1f});
        tube(rings, axis::right, seg);
        // Shoe, heel to toe along +z, so that its sections' depth is the upper and `under` the
        // sole's side: a heel counter, the instep under the laces, the broad ball of the foot and
        // a toe that rises off the ground, on a flat sole that stands out round the upper.
        const Vec4 sole = k.shoes.r + k.shoes.g + k.shoes.b > 1.5f ? shade(k.shoes, 0.8f) : shade(k.shoes, 0.6f);
        const Vec4 laces = shade(k.shoes, 0.82f);
        const int shoeRound = std::max(small, seg * 2 / 3);
        // Further off the sole is not told apart: the upper comes down to the ground.
        const float down = detail > 0 ? 0.016f : 0;
        const TubeRing shoeUpper[] = {
            {{lx, 0.058f, -0.062f}, 0.034f, 0.038f, k.shoes, bi(foot), bi(foot), 0, 0.040f + down, 0.25f},
            {{lx, 0.060f, -0.030f}, 0.041f, 0.050f, k.shoes, bi(foot), bi(foot), 0, 0.042f + down, 0.3f},
            {{lx, 0.056f, 0.020f}, 0.046f, 0.044f, laces, bi(foot), bi(foot), 0, 0.038f + down, 0.3f},
            {{lx, 0.045f, 0.080f}, 0.050f, 0.030f, k.shoes, bi(foot), bi(foot), 0, 0.027f + down, 0.35f},
            {{lx, 0.038f, 0.140f}, 0.046f, 0.021f, k.shoes, bi(foot), bi(foot), 0, 0.020f + down, 0.4f},
            {{lx, 0.035f, 0.180f}, 0.034f, 0.015f, k.shoes, bi(foot), bi(foot), 0, 0.016f + down, 0.3f},
        };
        rings.clear();
        for (auto& r : shoeUpper)
            if (!fine(r.centre.z, {-0.03f, 0.14f})) rings.push_back(r);
        tube(rings, axis::right, detail == 0 ? 10 : shoeRound);
        if (detail == 0) {
            const TubeRing soleRings[] = {
                {{lx, 0.013f, -0.064f}, 0.038f, 0.011f, sole, bi(foot), bi(foot), 0, 0.009f, 0.7f},
                {{lx, 0.011f, 0.080f}, 0.053f, 0.010f, sole, bi(foot), bi(foot), 0, 0.008f, 0.7f},
                {{lx, 0.012f, 0.150f}, 0.048f, 0.009f, sole, bi(foot), bi(foot), 0, 0.007f, 0.6f},
                {{lx, 0.020f, 0.190f}, 0.032f, 0.009f, sole, bi(foot), bi(foot), 0, 0.007f, 0.5f},
            };
            tube(soleRings, axis::right, 8);
        }
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

namespace {
/// From this level of detail on, a head is a dozen pixels tall or less: the ears' hollows, the nose's
/// wings and the lips are left to the painted skin.
constexpr int kFarHead = 1;

/// The hair of each face type: a close crop, a short cut swept up at the front, a bun, long
/// hair to the collar, a patka over the head, and curls.
enum class HairStyle { Crop, Quiff, Bun, Long, Patka, Curls };
constexpr int kHairFaces = 6;
constexpr HairStyle kHairStyles[kHairFaces] = {HairStyle::Crop, HairStyle::Quiff, HairStyle::Bun,
                                               HairStyle::Long, HairStyle::Patka, HairStyle::Curls};
HairStyle hairStyle(int headType) { return kHairStyles[std::clamp(headType, 1, kHairFaces) - 1]; }
/// The cloth of a patka.
const Vec4 kPatkaCloth{0.10f, 0.16f, 0.42f, 1};

/// The hair over the skull down to its hairline, as a volume: thicker over the crown than at
/// the hairline, where its edge turns in to the skin so that it shows its depth.
void addHairVolume(Mesh& m, const FaceShape& f, HairStyle style, int rows, int cols, const Vec4& colour) {
    const bool patka = style == HairStyle::Patka;
    const float crown = patka ? 1.085f : style == HairStyle::Crop ? 1.035f : f.hairThickness + 0.012f;
    auto hairline = [&](float phi) {
        float back = 0.5f - 0.5f * std::cos(phi); // 0 in front, 1 behind
        if (patka) return 1.05f + 0.85f * back;   // high on the brow, over the ears and the nape
        return f.hairFront + (f.hairBack - f.hairFront) * back;
    };
    addGrid(
        m, rows + 1, cols,
        [&](int r, int c) {
            float phi = 2 * kPi * c / cols;
            float stop = hairline(phi);
            float t = std::min(1.f, float(r) / (rows - 1));
            float theta = stop * t;
            // Fuller on top, thinning to the edge; a cloth's folds or the lie of the hair run across.
            float scale = 1 + (crown - 1) * (1 - 0.55f * t * t);
            scale += patka ? 0.006f * std::sin(theta * 11 + phi * 2) : 0.004f * std::sin(phi * 13 + theta * 5);
            if (r == rows) scale = 0.995f; // the edge, turned in
            Vec4 tone = shade(colour, 1 - 0.12f * t);
            return SurfacePoint{skullPoint(f, theta, phi, scale), tone, bi(B::Head), bi(B::Head), 0};
        },
        [](int) { return kSkullCentre; });
}

/// Long hair falling from under the crown to the collar at the back.
void addLongHair(Mesh& m, const FaceShape& f, const Vec4& colour, int segments) {
    int head = bi(B::Head);
    const TubeRing fall[] = {
        {kSkullCentre + Vec3(0, -0.030f, -f.depth * 0.80f), 0.070f, 0.030f, colour, head, head, 0},
        {kSkullCentre + Vec3(0, -0.075f, -f.depth * 0.86f), 0.068f, 0.026f, colour, head, head, 0},
        {kSkullCentre + Vec3(0, -0.120f, -f.depth * 0.90f), 0.062f, 0.020f, shade(colour, 0.9f), head, head, 0},
        {kSkullCentre + Vec3(0, -0.150f, -f.depth * 0.88f), 0.052f, 0.012f, shade(colour, 0.85f), head, head, 0},
    };
    addTube(m, fall, axis::right, segments);
}
} // namespace

Mesh headMesh(int headType, const Vec4& skin, const Vec4& hair, int detail) {
    Mesh m;
    const FaceShape& f = faceShape(headType);
    const HairStyle style = hairStyle(headType);
    // The hair follows the skin's rings, so that the skin never shows through it; far away
    // the head is as coarse as the body.
    int cols = detail <= 0 ? 28 : detail == 1 ? 18 : 10, rows = std::max(7, cols / 2 + 1);
    int skinCols = cols, skinRows = rows;
    addHeadSkin(m, f, skinRows, skinCols, skin);
    int head = bi(B::Head);
    // The ears, nose and lips are a few pixels from the middle level on.
    const int round = detail < 1 ? 12 : 8;
    // Ears: from the brow's height to the nose's foot, just behind the middle of the skull,
    // leaning back and standing a little off the head, each with its hollow.
    for (float sx : {-1.f, 1.f}) {
        Vec3 at = kSkullCentre + Vec3(sx * (f.width + 0.001f), 0.0f, -0.010f);
        Quat lean = angleAxis(sx * -18.f, axis::up) * angleAxis(-12, axis::right);
        addBlob(m, at, {0.007f, 0.030f, 0.018f}, shade(skin, 0.94f), head, lean, round);
        if (detail < kFarHead)
            addBlob(m, at + Vec3(sx * 0.0045f, -0.004f, 0.003f), {0.003f, 0.017f, 0.010f}, shade(skin, 0.78f), head,
                    lean, detail < 1 ? 10 : 6);
    }
    // Nose: a narrow bridge from between the brows, standing out more and widening to the
    // tip, then back under it to the lip, with a wing on each side.
    {
        const Vec4 c = shade(skin, 0.98f);
        const float n = f.nose;
        struct Row {
            float y, out, across;
        };
        const Row rows[] = {{0.024f, 0.0f, 0.0058f},     {0.012f, 0.0045f, 0.0054f},  {-0.004f, 0.0095f, 0.0064f},
                            {-0.018f, 0.0150f, 0.0082f}, {-0.027f, 0.0180f, 0.0098f}, {-0.033f, 0.0115f, 0.0084f},
                            {-0.037f, 0.0030f, 0.0062f}};
        std::vector<TubeRing> nose;
        for (const Row& r : rows) {
            float out = r.out * n;
            float z = frontSurfaceZ(f, 0, r.y);
            nose.push_back({kSkullCentre + Vec3(0, r.y, z + out * 0.5f), r.across * (0.8f + 0.2f * n),
                            out * 0.5f + 0.003f, c, head, head, 0});
        }
        addTube(m, nose, axis::right, round);
        for (float sx : {-1.f, 1.f}) {
            if (detail >= kFarHead) break;
            float x = sx * 0.0092f * (0.85f + 0.15f * n), y = -0.0295f;
            addBlob(m, kSkullCentre + Vec3(x, y, frontSurfaceZ(f, x, y) + 0.0042f * n), {0.0060f, 0.0052f, 0.0072f}, c,
                    head, angleAxis(sx * 30.f, axis::up), round);
        }
    }
    // Lips, in the shade that the skin paints them: the upper one thinner, the lower fuller.
    if (detail < kFarHead) {
        const Vec4 lips = Vec4(Vec3(skin) * Vec3(0.9f, 0.7f, 0.68f), 1);
        const float wide = 0.018f * (0.9f + 0.2f * f.jaw);
        addBlob(m, kSkullCentre + Vec3(0, -0.0497f, frontSurfaceZ(f, 0, -0.0497f) - 0.0012f), {wide, 0.0036f, 0.0042f},
                lips, head, angleAxis(-12, axis::right), round);
        addBlob(m, kSkullCentre + Vec3(0, -0.0572f, frontSurfaceZ(f, 0, -0.0572f) - 0.0016f),
                {wide * 0.84f, 0.0044f, 0.0048f}, shade(lips, 0.97f), head, angleAxis(14, axis::right), round);
    }
    // Eyes and brows are painted on the skin (face_skins.h).
    const Vec4 hairColour = style == HairStyle::Patka ? kPatkaCloth : hair;
    addHairVolume(m, f, style, std::max(5, rows - 2), cols, hairColour);
    if (style == HairStyle::Long) addLongHair(m, f, hair, std::max(6, cols / 2));
    // Ears, nose, lips and hair take the skin's plain shade, at the back of the head.
    const std::size_t skinVertices = static_cast<std::size_t>(skinRows) * (skinCols + 1);
    std::fill(m.uvs.begin() + static_cast<std::ptrdiff_t>(skinVertices), m.uvs.end(), kPlainSkinUv);
    m.recalculateNormals();
    closeHeadSeam(m, 0, skinRows, skinCols);
    m.markChanged();
    return m;
}

Vec4 headCoverColour(int headType, const Vec4& hair) {
    return hairStyle(headType) == HairStyle::Patka ? kPatkaCloth : hair;
}

Mesh hairStyleMesh(int headType, const Vec4& hair, int detail) {
    Mesh m;
    const FaceShape& f = faceShape(headType);
    const int head = bi(B::Head);
    const int round = detail < 1 ? 12 : 8;
    switch (hairStyle(headType)) {
    case HairStyle::Quiff: // swept up and back over the forehead
        addBlob(m, skullPoint(f, 0.62f, 0, f.hairThickness + 0.004f), {0.048f, 0.020f, 0.032f}, hair, head,
                angleAxis(-28, axis::right), round + 4);
        break;
    case HairStyle::Bun: // tied high at the back, with its band
        addBlob(m, skullPoint(f, 0.72f, kPi, 1.22f), {0.030f, 0.028f, 0.030f}, hair, head, kIdentity, round + 4);
        addBlob(m, skullPoint(f, 0.76f, kPi, 1.08f), {0.022f, 0.012f, 0.022f}, shade(hair, 0.5f), head,
                angleAxis(40, axis::right), round);
        break;
    case HairStyle::Patka: // the knot on top
        addBlob(m, skullPoint(f, 0.38f, 0, 1.15f), {0.030f, 0.022f, 0.026f}, shade(kPatkaCloth, 1.08f), head,
                angleAxis(-20, axis::right), round + 4);
        break;
    case HairStyle::Curls: {
        // Curls over the whole crown, in rings from the top down to the hairline.
        const int rings = detail <= 0 ? 5 : 2;
        for (int r = 0; r < rings; ++r) {
            float theta = 0.25f + (f.hairFront - 0.3f) * (r + 0.5f) / rings;
            int count = r == 0 ? 5 : (detail <= 0 ? 9 + 2 * r : 6 + r);
            for (int c = 0; c < count; ++c) {
                float phi = 2 * kPi * (c + 0.5f * (r % 2)) / count;
                // Lower at the back, as the hairline is.
                float t = theta + (f.hairBack - f.hairFront) * 0.5f * (1 - std::cos(phi)) * (r + 0.5f) / rings;
                addBlob(m, skullPoint(f, t, phi, f.hairThickness + 0.01f), Vec3(0.017f),
                        shade(hair, 0.9f + 0.1f * (c % 2)), head, kIdentity, detail <= 0 ? 8 : 6);
            }
        }
        break;
    }
    case HairStyle::Crop:
    case HairStyle::Long:
        break;
    }
    std::fill(m.uvs.begin(), m.uvs.end(), kPlainSkinUv);
    if (!m.positions.empty()) m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh headCasterMesh(const Vec4& skin, const Vec4& hair) {
    Mesh m;
    const FaceShape& f = faceShape(2);
    addBlob(m, kSkullCentre + Vec3(0, 0, 0.004f), {f.width * 1.05f, f.height * 1.04f, f.depth * 1.05f}, skin,
            bi(B::Head), kIdentity, 8);
    // The hair over the crown and down the back of the head.
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        Vec3 d = m.positions[i] - kSkullCentre;
        if (d.y > f.height * 0.3f || (d.z < -f.depth * 0.4f && d.y > -f.height * 0.4f)) m.colours[i] = hair;
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Vec3 headPointAt(int headType, const Vec2& uv) { return headSurfacePoint(faceShape(headType), uv); }

float headBrow(int headType) { return faceShape(headType).brow; }

Mesh beardMesh(int beardIndex, int headType, const Vec4& hair) {
    Mesh m;
    const FaceShape& f = faceShape(headType);
    int head = bi(B::Head);
    Vec3 lip = kSkullCentre + Vec3(0, -0.040f, f.depth - 0.010f);
    auto moustache = [&] {
        addBlob(m, lip + Vec3(-0.012f, 0, 0.002f), {0.016f, 0.005f, 0.007f}, hair, head, angleAxis(14, axis::forward),
                8);
        addBlob(m, lip + Vec3(0.012f, 0, 0.002f), {0.016f, 0.005f, 0.007f}, hair, head, angleAxis(-14, axis::forward),
                8);
    };
    // The lower face, over the jaw from ear to ear: theta from the mouth line down.
    auto jaw = [&](float scale, float from, float width, const Vec4& colour) {
        addGrid(
            m, 6, 14,
            [&](int r, int c) {
                float phi = (float(c) / 13 - 0.5f) * width;
                float theta = from + (kPi * 0.97f - from) * float(r) / 5;
                if (c == 0 || c == 13) theta = kPi * 0.97f; // pinch the open edges to a point
                return SurfacePoint{skullPoint(f, theta, phi, scale), colour, head, head, 0};
            },
            [](int) { return kSkullCentre; });
    };
    switch (beardIndex) {
    case 1: // stubble: a dark shade over the jaw
        jaw(1.012f, 1.95f, 3.4f, mix(hair, Vec4(0.45f, 0.35f, 0.3f, 1), 0.35f));
        break;
    case 2:
        moustache();
        break;
    case 3: // goatee and moustache
        moustache();
        addBlob(m, kSkullCentre + Vec3(0, -0.084f, f.depth - 0.030f + f.chin), {0.022f, 0.024f, 0.016f}, hair, head,
                kIdentity, 10);
        break;
    case 4: // chin strap along the jaw
        jaw(1.03f, 2.35f, 3.6f, hair);
        break;
    case 5: // full beard
        moustache();
        jaw(1.06f, 2.0f, 3.9f, hair);
        break;
    default:
        break;
    }
    if (!m.positions.empty()) m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh helmetMesh(const Vec4& shell, const Vec4& grille) {
    Mesh m;
    const FaceShape& f = faceShape(2);
    int head = bi(B::Head);
    // The shell comes down over the ears and the back of the head.
    addSkullShell(m, f, 1.24f, 9, 20, shell, B::Head, [](float phi) {
        float back = 0.5f - 0.5f * std::cos(phi);
        return 1.15f + 0.75f * back;
    });
    // Peak.
    addBlob(m, kSkullCentre + Vec3(0, 0.055f, 0.118f), {0.095f, 0.008f, 0.045f}, shell, head,
            angleAxis(12, axis::right), 16);
    // Grille: bars round the face, held on the sides.
    auto bar = [&](float y, float depth, float halfWidth) {
        std::vector<TubeRing> rings;
        for (int i = 0; i <= 8; ++i) {
            float a = (float(i) / 8 - 0.5f) * 2.2f;
            Vec3 c = kSkullCentre + Vec3(std::sin(a) * halfWidth, y, std::cos(a) * depth);
            rings.push_back({c, 0.0045f, 0.0045f, grille, head, head, 0});
        }
        addTube(m, rings, axis::up, 6);
    };
    bar(0.010f, 0.135f, 0.100f);
    bar(-0.030f, 0.138f, 0.098f);
    bar(-0.070f, 0.126f, 0.092f);
    for (float sx : {-0.035f, 0.035f}) {
        const TubeRing post[] = {{kSkullCentre + Vec3(sx, 0.015f, 0.138f), 0.0045f, 0.0045f, grille, head, head, 0},
                                 {kSkullCentre + Vec3(sx, -0.075f, 0.128f), 0.0045f, 0.0045f, grille, head, head, 0}};
        addTube(m, post, axis::right, 6);
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh capMesh(const Vec4& crown, const Vec4& peak) {
    Mesh m;
    const FaceShape& f = faceShape(2);
    addSkullShell(m, f, 1.09f, 7, 20, crown, B::Head, [](float) { return 1.2f; });
    addBlob(m, kSkullCentre + Vec3(0, 0.045f, 0.125f), {0.085f, 0.006f, 0.07f}, peak, bi(B::Head),
            angleAxis(8, axis::right), 16);
    addBlob(m, kSkullCentre + Vec3(0, f.height * 1.09f, 0), {0.012f, 0.006f, 0.012f}, peak, bi(B::Head), kIdentity, 8);
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh festiveCapMesh() {
    Mesh m;
    const Vec4 red(0.78f, 0.06f, 0.08f, 1), white(0.96f, 0.96f, 0.94f, 1);
    int head = bi(B::Head);
    // A soft cone from a fur band round the head, its tip falling to one side.
    std::vector<TubeRing> cone;
    const Vec3 band = kSkullCentre + Vec3(0, 0.055f, -0.01f);
    cone.push_back({band, 0.098f, 0.114f, white, head, head, 0});
    cone.push_back({band + Vec3(0, 0.03f, 0), 0.098f, 0.114f, white, head, head, 0});
    cone.push_back({band + Vec3(0, 0.03f, 0), 0.090f, 0.104f, red, head, head, 0});
    for (int i = 1; i <= 6; ++i) {
        float t = i / 6.f;
        Vec3 c = band + Vec3(0.07f * t * t, 0.03f + 0.16f * t - 0.07f * t * t * t, -0.06f * t);
        cone.push_back({c, 0.090f * (1 - t) + 0.01f, 0.104f * (1 - t) + 0.01f, red, head, head, 0});
    }
    addTube(m, cone, axis::right, 16);
    addBlob(m, cone.back().centre + Vec3(0.02f, -0.01f, 0), Vec3(0.026f), white, head, kIdentity, 10);
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh gogglesMesh() {
    Mesh m;
    const FaceShape& f = faceShape(2);
    const Vec4 lens(0.05f, 0.06f, 0.09f, 1), frame(0.12f, 0.12f, 0.13f, 1);
    int head = bi(B::Head);
    for (float sx : {-1.f, 1.f})
        addBlob(m, kSkullCentre + Vec3(sx * 0.034f, 0.018f, f.depth - 0.004f), {0.028f, 0.018f, 0.010f}, lens, head,
                angleAxis(sx * 14, axis::up), 12);
    std::vector<TubeRing> band;
    for (int i = 0; i <= 8; ++i) {
        float a = (float(i) / 8 - 0.5f) * 2.6f;
        band.push_back({kSkullCentre + Vec3(std::sin(a) * (f.width + 0.008f), 0.022f, std::cos(a) * (f.depth + 0.002f)),
                        0.004f, 0.0035f, frame, head, head, 0});
    }
    addTube(m, band, axis::up, 6);
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh umpireHatMesh() {
    Mesh m;
    const FaceShape& f = faceShape(2);
    const Vec4 white(0.95f, 0.95f, 0.92f, 1), band(0.1f, 0.12f, 0.2f, 1);
    addSkullShell(m, f, 1.1f, 7, 20, white, B::Head, [](float) { return 1.25f; });
    addBlob(m, kSkullCentre + Vec3(0, 0.035f, 0.0f), {0.175f, 0.007f, 0.185f}, white, bi(B::Head), kIdentity, 20);
    const TubeRing ribbon[] = {{kSkullCentre + Vec3(0, 0.040f, 0), 0.094f, 0.113f, band, bi(B::Head), bi(B::Head), 0},
                               {kSkullCentre + Vec3(0, 0.058f, 0), 0.092f, 0.110f, band, bi(B::Head), bi(B::Head), 0}};
    addTube(m, ribbon, axis::right, 20);
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh tossCoinMesh() {
    // Larger than a real coin, so that it reads in the air from the toss's camera.
    constexpr float kRadius = 0.045f, kThick = 0.006f;
    Mesh m = Mesh::cylinder(kRadius, kRadius, kThick, 20);
    m.setColour(Vec4(0.86f, 0.70f, 0.28f, 1));
    Mesh face = Mesh::cylinder(kRadius * 0.72f, kRadius * 0.72f, kThick * 1.3f, 20);
    face.setColour(Vec4(0.95f, 0.82f, 0.40f, 1));
    m.append(face);
    m.boneIndices.clear();
    m.boneWeights.clear();
    m.markChanged();
    return m;
}

Mesh padsMesh(const Vec4& colour, const Vec4& strap) {
    Mesh m;
    for (float sx : {-1.f, 1.f}) {
        bool right = sx > 0;
        int thigh = bi(right ? B::UpperLegR : B::UpperLegL), shin = bi(right ? B::LowerLegR : B::LowerLegL);
        float x = restPosition(right ? B::UpperLegR : B::UpperLegL).x;
        struct Row {
            float y, across, deep, z;
            bool strapped;
        };
        // From above the knee (the knee roll) to the top of the shoe, standing proud at the front.
        const Row rows[] = {{0.66f, 0.068f, 0.060f, 0.030f, false}, {0.58f, 0.082f, 0.074f, 0.035f, false},
                            {0.52f, 0.078f, 0.070f, 0.036f, false}, {0.47f, 0.082f, 0.074f, 0.036f, true},
                            {0.44f, 0.080f, 0.072f, 0.036f, false}, {0.34f, 0.080f, 0.072f, 0.032f, false},
                            {0.29f, 0.080f, 0.072f, 0.030f, true},  {0.26f, 0.078f, 0.070f, 0.030f, false},
                            {0.14f, 0.074f, 0.066f, 0.040f, false}, {0.085f, 0.070f, 0.060f, 0.055f, false}};
        std::vector<TubeRing> rings;
        for (auto& r : rows) {
            float w = r.y > 0.5f ? (r.y - 0.5f) / 0.16f : 0.f;
            TubeRing ring{{x, r.y, r.z}, r.across, r.deep, colour, shin, thigh, clamp01(w) * 0.6f};
            if (r.strapped) {
                ring.colour = colour;
                rings.push_back(ring);
                ring.colour = strap;
                ring.across *= 1.02f;
                ring.deep *= 1.02f;
                rings.push_back(ring);
                ring.centre.y -= 0.025f;
                rings.push_back(ring);
                ring.colour = colour;
                ring.across /= 1.02f;
                ring.deep /= 1.02f;
            }
            rings.push_back(ring);
        }
        addTube(m, rings, axis::right, 14);
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh glovesMesh(const Vec4& colour, const Vec4& palm, bool keeper) {
    Mesh m;
    float grow = keeper ? 1.3f : 1.12f;
    for (float sx : {-1.f, 1.f}) {
        bool right = sx > 0;
        int hand = bi(right ? B::HandR : B::HandL), lower = bi(right ? B::LowerArmR : B::LowerArmL);
        float y = restPosition(B::UpperArmR).y;
        if (keeper) {
            // A keeper's glove: a broad padded paddle with the fingers spread, to take the ball.
            const TubeRing glove[] = {
                {{sx * 0.655f, y, 0}, 0.040f * grow, 0.036f * grow, colour, lower, hand, 0.3f},
                {{sx * 0.705f, y, 0}, 0.042f * grow, 0.034f * grow, colour, hand, hand, 0},
                {{sx * 0.712f, y, 0}, 0.040f * grow, 0.030f * grow, palm, hand, hand, 0},
                {{sx * 0.78f, y - 0.004f, 0}, 0.050f * grow, 0.027f * grow, palm, hand, hand, 0},
                {{sx * 0.82f, y - 0.008f, 0}, 0.052f * grow, 0.024f * grow, colour, hand, hand, 0},
            };
            addTube(m, glove, axis::forward, 12);
            for (float z : {0.039f, 0.013f, -0.013f, -0.039f})
                addFinger(m, sx, {sx * 0.83f, y - 0.008f, z * grow}, 0.085f, 0.0125f * grow, 9, colour, hand, 8);
            addBlob(m, {sx * 0.765f, y - 0.008f, 0.048f * grow}, Vec3(0.036f, 0.016f, 0.017f) * grow, colour, hand,
                    angleAxis(sx * -35.f, axis::up), 8);
            continue;
        }
        // A batting glove closed round the handle, which runs across the palm along z through
        // the prop's point: the padded back and cuff, then each finger rolled round the grip
        // from the knuckles over the front to under the handle, and the thumb across them.
        const Vec3 grip{sx * 0.80f, y, 0};
        const TubeRing back[] = {
            {{sx * 0.655f, y, 0}, 0.040f * grow, 0.036f * grow, colour, lower, hand, 0.3f},
            {{sx * 0.705f, y, 0}, 0.042f * grow, 0.034f * grow, colour, hand, hand, 0},
            {{sx * 0.712f, y + 0.002f, 0}, 0.042f * grow, 0.032f * grow, palm, hand, hand, 0},
            {{sx * 0.77f, y + 0.008f, 0}, 0.047f * grow, 0.026f * grow, colour, hand, hand, 0},
            {{sx * 0.805f, y + 0.012f, 0}, 0.045f * grow, 0.018f * grow, colour, hand, hand, 0},
        };
        addTube(m, back, axis::forward, 12);
        constexpr float kRoll = 0.029f, kFinger = 0.0105f;
        for (float z : {0.033f, 0.011f, -0.011f, -0.033f}) {
            std::vector<TubeRing> roll;
            for (int i = 0; i <= 6; ++i) {
                float a = glm::radians(70.f - 220.f * i / 6);
                Vec3 c = grip + Vec3(sx * std::cos(a) * kRoll, std::sin(a) * kRoll, z * grow);
                Vec4 shadeOf = i >= 4 ? palm : colour; // the palm's side is the grip's leather
                roll.push_back({c, kFinger * grow, kFinger * grow * 0.9f, shadeOf, hand, hand, 0});
            }
            addTube(m, roll, axis::forward, 8);
        }
        const TubeRing thumb[] = {
            {{sx * 0.75f, y - 0.012f, 0.040f * grow}, 0.016f * grow, 0.014f * grow, colour, hand, hand, 0},
            {{sx * 0.79f, y - 0.026f, 0.048f * grow}, 0.013f * grow, 0.012f * grow, colour, hand, hand, 0},
            {{sx * 0.825f, y - 0.030f, 0.036f * grow}, 0.011f * grow, 0.010f * grow, colour, hand, hand, 0},
        };
        addTube(m, thumb, axis::up, 8);
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh batMesh(const Vec4& blade, const Vec4& grip) {
    Mesh m;
    // The blade: a flat face at +z and a ridged back, widest near the toe, with rounded shoulders.
    struct Row {
        float y, half, face, spine;
    };
    const Row rows[] = {{-0.645f, 0.050f, 0.014f, 0.020f}, {-0.62f, 0.054f, 0.016f, 0.034f},
                        {-0.50f, 0.054f, 0.017f, 0.040f},  {-0.36f, 0.054f, 0.016f, 0.034f},
                        {-0.20f, 0.053f, 0.014f, 0.022f},  {-0.11f, 0.050f, 0.012f, 0.016f},
                        {-0.08f, 0.030f, 0.010f, 0.012f}};
    int cols = 16;
    auto bladeAt = [&](int r, int c) {
        const Row& row = rows[r];
        float a = 2 * kPi * c / cols;
        float cx = std::cos(a), sz = std::sin(a);
        // Front half (sz > 0) nearly flat, back half humped towards the middle.
        float x = row.half * (std::fabs(cx) > 0.92f ? cx : cx * 0.985f);
        float z = sz > 0 ? row.face * std::pow(sz, 0.25f) : -row.spine * std::pow(-sz, 1.6f) * (1 - 0.6f * cx * cx);
        return SurfacePoint{{x, row.y, z}, blade, 0, 0, 0};
    };
    addGrid(m, static_cast<int>(std::size(rows)), cols, bladeAt, [&](int r) { return Vec3(0, rows[r].y, 0); });
    // Close the toe and the shoulder.
    for (int end = 0; end < 2; ++end) {
        int r = end == 0 ? 0 : static_cast<int>(std::size(rows)) - 1;
        addGrid(
            m, 2, cols,
            [&](int rr, int c) {
                SurfacePoint s = bladeAt(r, c);
                if (rr == (end == 0 ? 0 : 1)) s.p = Vec3(0, rows[r].y + (end == 0 ? -0.004f : 0.004f), 0);
                return s;
            },
            [&](int) { return Vec3(0, rows[r].y + (end == 0 ? 0.01f : -0.01f), 0); });
    }
    // Handle with its rubber grip.
    const TubeRing handle[] = {{{0, -0.10f, 0}, 0.016f, 0.019f, blade, 0, 0, 0},
                               {{0, -0.06f, 0}, 0.017f, 0.019f, grip, 0, 0, 0},
                               {{0, 0.10f, 0}, 0.018f, 0.020f, grip, 0, 0, 0},
                               {{0, 0.24f, 0}, 0.019f, 0.021f, grip, 0, 0, 0},
                               {{0, 0.255f, 0}, 0.015f, 0.017f, grip, 0, 0, 0}};
    addTube(m, handle, axis::right, 10);
    m.boneIndices.clear();
    m.boneWeights.clear();
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh stumpsMesh(const Vec4& wood) {
    Mesh m;
    constexpr float kRadius = 0.0175f;
    for (int i = -1; i <= 1; ++i) {
        float x = i * (kStumpsWidth / 2 - kRadius);
        const TubeRing stump[] = {{{x, 0.0f, 0}, kRadius * 0.6f, kRadius * 0.6f, wood, 0, 0, 0},
                                  {{x, 0.05f, 0}, kRadius, kRadius, wood, 0, 0, 0},
                                  {{x, kStumpHeight - 0.012f, 0}, kRadius, kRadius, wood, 0, 0, 0}};
        addTube(m, stump, axis::right, 12);
    }
    for (float x : {-kStumpsWidth / 4, kStumpsWidth / 4}) {
        Mesh bail = bailMesh(wood);
        bail.transform(trs({x, kStumpHeight + 0.006f, 0}, kIdentity, Vec3(1)));
        m.append(bail);
    }
    m.boneIndices.clear();
    m.boneWeights.clear();
    m.recalculateNormals();
    m.markChanged();
    return m;
}

Mesh bailMesh(const Vec4& wood) {
    Mesh m;
    const TubeRing bail[] = {
        {{-0.055f, 0, 0}, 0.005f, 0.005f, wood, 0, 0, 0},  {{-0.035f, 0, 0}, 0.0065f, 0.0065f, wood, 0, 0, 0},
        {{-0.028f, 0, 0}, 0.004f, 0.004f, wood, 0, 0, 0},  {{0.028f, 0, 0}, 0.004f, 0.004f, wood, 0, 0, 0},
        {{0.035f, 0, 0}, 0.0065f, 0.0065f, wood, 0, 0, 0}, {{0.055f, 0, 0}, 0.005f, 0.005f, wood, 0, 0, 0}};
    addTube(m, bail, axis::forward, 8);
    m.boneIndices.clear();
    m.boneWeights.clear();
    m.recalculateNormals();
    m.markChanged();
    return m;
}

} // namespace mq::players
