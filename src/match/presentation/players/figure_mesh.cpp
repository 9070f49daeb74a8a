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
constexpr Vec3 kSkullCentre{0, 1.681f, 0.0f};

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

/// A soft spot: 1 at its middle, falling with no edge to 0 at its radii (along x and y).
float spot(float dx, float dy, float rx, float ry) {
    float d = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry);
    return d >= 1 ? 0 : (1 - d) * (1 - d);
}
/// 0 below e0, 1 beyond e1 (either way round), smooth between.
float smoothStep(float e0, float e1, float v) {
    float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
/// The larger of two, rounded over `k` where they meet.
float smoothMax(float a, float b, float k) {
    float h = clamp01(0.5f + 0.5f * (a - b) / k);
    return b + (a - b) * h + k * h * (1 - h) * 0.5f;
}

/// How the skin of a head is modelled: the plain round (what is worn well off it), the few
/// bumps of the middle distance, or sculpted, close up.
enum class Sculpt { Plain, Coarse, Full };

/// What the sculpting does at a point: how far it raises the skin, and how deep in its own
/// shadow the point lies (0 open, 1 deep in a hollow).
struct Relief {
    float out = 0, dark = 0;
};

/// The relief of a face in the middle distance, in metres forward, at (x, y) from the skull's
/// centre: brow, sockets, cheekbones, mouth and chin; the nose, lips and ears are parts of
/// their own there.
float coarseRelief(float x, float y) {
    float brow = 0.0055f * bump(x, y - 0.033f, 0.046f, 0.009f);
    float sockets =
        -0.0048f * (bump(x - 0.031f, y - 0.016f, 0.016f, 0.010f) + bump(x + 0.031f, y - 0.016f, 0.016f, 0.010f));
    float cheeks =
        0.0045f * (bump(x - 0.047f, y + 0.014f, 0.016f, 0.015f) + bump(x + 0.047f, y + 0.014f, 0.016f, 0.015f));
    float muzzle = 0.0055f * bump(x, y + 0.053f, 0.028f, 0.017f);
    float crease = -0.0025f * bump(x, y + 0.071f, 0.02f, 0.005f);
    float chin = 0.0035f * bump(x, y + 0.092f, 0.022f, 0.012f);
    return brow + sockets + cheeks + muzzle + crease + chin;
}

const FaceFeatures kFeatures[6] = {
    // Oval: almond eyes.
    {0.031f, 0.018f, -0.053f, 0.0205f, 0.0042f, 0.0056f, 0.0145f, 0.0052f, 0.0012f},
    // Broad: full lips, long level eyes.
    {0.032f, 0.017f, -0.054f, 0.0230f, 0.0052f, 0.0068f, 0.0150f, 0.0048f, 0.0004f},
    // Narrow: thin lips, tilted eyes.
    {0.030f, 0.019f, -0.052f, 0.0190f, 0.0034f, 0.0048f, 0.0140f, 0.0056f, 0.0016f},
    // Deep-set, narrow eyes.
    {0.031f, 0.017f, -0.053f, 0.0215f, 0.0044f, 0.0060f, 0.0148f, 0.0044f, 0.0008f},
    // Wide-open eyes.
    {0.032f, 0.018f, -0.054f, 0.0210f, 0.0046f, 0.0062f, 0.0150f, 0.0060f, 0.0010f},
    // Round face.
    {0.031f, 0.018f, -0.053f, 0.0225f, 0.0046f, 0.0060f, 0.0142f, 0.0050f, 0.0014f},
};
const FaceFeatures& features(int headType) { return kFeatures[std::clamp(headType, 1, 6) - 1]; }

/// The nose down its middle: how far it stands out of the face and how wide it is, from
/// between the brows to where it meets the upper lip.
struct NoseRow {
    float y, out, half;
};
constexpr NoseRow kNose[] = {{0.030f, 0.0f, 0.0075f},     {0.022f, 0.0016f, 0.0060f},   {0.010f, 0.0050f, 0.0054f},
                             {-0.004f, 0.0092f, 0.0060f}, {-0.016f, 0.0136f, 0.0070f},  {-0.024f, 0.0164f, 0.0075f},
                             {-0.029f, 0.0158f, 0.0080f}, {-0.0335f, 0.0112f, 0.0080f}, {-0.0365f, 0.0048f, 0.0064f},
                             {-0.0395f, 0.0f, 0.0055f}};
constexpr int kNoseRows = sizeof(kNose) / sizeof(kNose[0]);

/// The nose's row at height y, through the rows with a smooth curve; false above or below it.
bool noseAt(float y, float& out, float& half) {
    if (y > kNose[0].y || y < kNose[kNoseRows - 1].y) return false;
    int i = 0;
    while (i + 2 < kNoseRows && y < kNose[i + 1].y) ++i;
    const NoseRow &p1 = kNose[i], &p2 = kNose[i + 1];
    const NoseRow &p0 = kNose[std::max(0, i - 1)], &p3 = kNose[std::min(kNoseRows - 1, i + 2)];
    float t = (p1.y - y) / (p1.y - p2.y), t2 = t * t, t3 = t2 * t;
    auto curve = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    out = std::max(0.f, curve(p0.out, p1.out, p2.out, p3.out));
    half = curve(p0.half, p1.half, p2.half, p3.half);
    return true;
}

/// The distance from a point to the segment a-b, and how far along it the nearest point lies.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b, float& along) {
    Vec2 ab = b - a;
    along = clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::length(p - (a + ab * along));
}

/// The lids round the opening of an eye, at (|x|, y) from the skull's centre, as the skin
/// paints the opening: the upper lid's rounded margin over the eyeball, full up to its fold,
/// the fold itself, and the lower lid's softer rim; the eyeball lies a little back between.
Relief eyeLids(const FaceFeatures& e, float ax, float y) {
    const float s = (ax - e.eyeX) / e.eyeHalfWidth;
    if (std::abs(s) > 1.6f) return {};
    const float ey = y - e.eyeY - e.eyeTilt * s;
    const float bulge = std::max(0.f, 1 - s * s);
    const float upper = e.eyeHalfHeight * bulge * (1 - 0.18f * s), lower = -e.eyeHalfHeight * 0.72f * bulge;
    // Everything fades out past the corners.
    const float along = spot(s, 0, 1.45f, 1);
    const float margin = spot(ey - upper - 0.0010f, 0, 0.0018f, 1);
    const float lid = spot(ey - upper - 0.0032f, 0, 0.0042f, 1);
    const float fold = spot(ey - upper * 1.05f - 0.0046f, 0, 0.0015f, 1);
    const float rim = spot(ey - lower + 0.0009f, 0, 0.0016f, 1);
    const float open = clamp01((upper - ey) / 0.0007f) * clamp01((ey - lower) / 0.0007f) * spot(s, 0, 1.1f, 1);
    Relief r;
    r.out = along * (0.0026f * margin + 0.0012f * lid - 0.0014f * fold + 0.0009f * rim) - 0.0010f * open;
    r.dark = along * (0.40f * fold + 0.12f * rim);
    return r;
}

/// The sculpted front of a face at (x, y) from the skull's centre: forehead and brow ridge,
/// the sockets with the round of the eyes in them, cheekbones, the nose with its bridge, tip
/// and wings, the upper lip with its groove and bow, the fuller lower lip, and the chin.
Relief faceSculpt(const FaceShape& f, const FaceFeatures& e, float x, float y, bool lids) {
    Relief r;
    const float ax = std::abs(x);
    if (lids) {
        Relief l = eyeLids(e, ax, y);
        r.out += l.out;
        r.dark += l.dark;
    }
    float out = 0.0045f * f.brow * spot(ax - 0.029f, y - e.eyeY - 0.0155f, 0.027f, 0.0085f);
    out += 0.0022f * spot(x, y - e.eyeY - 0.0105f, 0.011f, 0.0085f);
    const float socket = spot(ax - e.eyeX, y - e.eyeY + 0.0005f, 0.0195f, 0.0125f);
    const float eye = spot(ax - e.eyeX, y - e.eyeY, 0.0140f, 0.0088f);
    out += 0.0046f * eye - 0.0068f * socket;
    r.dark += 0.35f * std::max(0.f, socket - eye);
    out += 0.0048f * spot(ax - 0.045f, y + 0.004f, 0.023f, 0.016f);
    out -= 0.0012f * spot(ax - 0.050f, y + 0.036f, 0.016f, 0.018f);

    // The nose: a narrow bridge with flat sides that rounds into the tip, and the wings.
    const float wide = 0.85f + 0.15f * f.nose;
    float nose = 0, noseOut = 0, noseHalf = 0;
    if (noseAt(y, noseOut, noseHalf)) {
        float t = ax / (noseHalf * wide);
        if (t < 1) {
            float tip = smoothStep(0.004f, -0.022f, y), t2 = t * t;
            float bridge = (1 - t2 * t2) * (1 - t2 * t2), round = (1 - t2) * (1 - t2);
            nose = noseOut * f.nose * (bridge + (round - bridge) * tip);
        }
    }
    const float wingX = 0.0098f * wide, wingY = -0.0312f;
    nose = smoothMax(nose, 0.0040f * f.nose * spot(ax - wingX, y - wingY, 0.0072f, 0.0060f), 0.0025f);
    out += nose;
    {
        // The crease round each wing, and the nostrils under the tip.
        float dx = (ax - wingX) / 0.0068f, dy = (y - wingY) / 0.0058f;
        float ring = spot(std::sqrt(dx * dx + dy * dy) - 1.05f, 0, 0.32f, 1) * smoothStep(-0.6f, 0.2f, dx + 0.5f * dy);
        out -= 0.0010f * ring;
        r.dark += 0.30f * ring;
        float nostril = spot(ax - 0.0058f * wide, y + 0.0352f, 0.0030f, 0.0017f);
        out -= 0.0025f * nostril;
        r.dark += 0.8f * nostril;
    }
    // The groove from the nose to the lip, between its two ridges.
    {
        const float top = -0.0385f, bottom = e.mouthY + e.upperLip;
        const float mid = 0.5f * (top + bottom), half = 0.5f * (top - bottom) + 0.001f;
        out += 0.0008f * spot(ax - 0.0042f, y - mid, 0.0024f, half);
        out -= 0.0005f * spot(x, y - mid, 0.0022f, half);
    }
    // The mouth stands forward over the teeth.
    out += 0.0055f * spot(x, y - e.mouthY - 0.002f, 0.036f, 0.026f);
    // Lips: the upper one with its bow and a sharp border, the lower fuller and rounder,
    // meeting at the line between them.
    const float m = x / e.mouthHalfWidth;
    if (std::abs(m) < 1.15f) {
        float width = std::max(0.f, 1 - m * m), fade = std::sqrt(width);
        float dy = y - (e.mouthY + 0.0012f * m * m);
        float bow = 1 - 0.35f * std::exp(-(x * x) / (0.004f * 0.004f));
        float lip;
        if (dy >= 0) {
            float s = dy / std::max(0.0008f, e.upperLip * width * bow);
            lip = 0.0048f * (s < 1 ? 0.6f + 0.4f * (1 - (2 * s - 1) * (2 * s - 1)) : 0.6f * spot(s - 1, 0, 0.6f, 1));
        } else {
            float s = -dy / std::max(0.0008f, e.lowerLip * width);
            lip = 0.0058f * (s < 1 ? 0.5f + 0.5f * std::sin(kPi * s) : 0.5f * spot(s - 1, 0, 0.9f, 1));
        }
        out += lip * fade;
        float seam = spot(dy + 0.0002f, 0, 0.0011f, 1) * std::pow(width, 0.3f);
        out -= 0.0022f * seam;
        r.dark += 0.7f * seam;
    }
    {
        float corner = spot(ax - e.mouthHalfWidth - 0.001f, y - e.mouthY - 0.001f, 0.0045f, 0.004f);
        out -= 0.0012f * corner;
        r.dark += 0.3f * corner;
        float under = spot(x, y - (e.mouthY - e.lowerLip - 0.0075f), 0.017f, 0.0048f);
        out -= 0.0020f * under;
        r.dark += 0.25f * under;
    }
    out += 0.0062f * spot(x, y + 0.086f, 0.024f, 0.017f);
    // The fold from each wing of the nose past the corner of the mouth, the cheek full beside it.
    {
        float along = 0;
        float d = segmentDistance({ax, y}, {0.0175f, -0.029f}, {0.0290f, -0.062f}, along);
        float fold = spot(d, 0, 0.0032f, 1) * spot(along - 0.45f, 0, 0.62f, 1);
        out -= 0.0010f * fold;
        r.dark += 0.3f * fold;
    }
    r.out += out;
    return r;
}

/// The ear at a point (y up, z forward, from the skull's centre) of the side of the head: a
/// shell from the brow's height to the foot of the nose that leans back and stands off more
/// at the back, with a rounded rim over the top and down the back, the hollow of the bowl in
/// front and below, and the soft lobe; the rim ends in a clean edge.
Relief earSculpt(float y, float z) {
    constexpr float kCentreY = 0.001f, kCentreZ = -0.014f, kLean = 0.24f;
    constexpr float kHalfHeight = 0.0295f, kHalfWidth = 0.0160f;
    const float dy = y - kCentreY, dz = z - kCentreZ;
    // b up the ear, a across it towards the back.
    const float t = dy * std::cos(kLean) - dz * std::sin(kLean);
    const float s = -dy * std::sin(kLean) - dz * std::cos(kLean);
    const float b = t / kHalfHeight, a = s / (kHalfWidth * (1 - 0.28f * smoothStep(0.1f, -1.0f, b)));
    const float rr = std::sqrt(a * a + b * b);
    if (rr >= 1.25f) return {};
    Relief e;
    const float edge = smoothStep(1.0f, 0.82f, rr);
    // How far the shell stands off: little at its root in front, most at the back of the rim.
    const float flap = 0.0035f + 0.0085f * smoothStep(-1.0f, 0.9f, a);
    // The rim curls over the top and the back, fading out towards the lobe and the front.
    const float along = smoothStep(-0.55f, 0.25f, a + 0.9f * b);
    const float rim = along * spot(rr - 0.80f, 0, 0.20f, 1);
    // The bowl: one smooth hollow, deepest in front of the middle and a little low.
    const float bowl = spot(a + 0.18f, b + 0.10f, 0.58f, 0.62f);
    // The lobe, soft and full at the bottom.
    const float lobe = spot(a + 0.05f, b + 0.78f, 0.45f, 0.28f);
    e.out = edge * (flap * (1 - 0.75f * bowl) + 0.0024f * rim + 0.0012f * lobe);
    // The bowl lies in shadow, and so does the crease between the back of the rim and the head.
    e.dark = 0.6f * bowl * edge + 0.25f * spot(rr - 1.05f, 0, 0.20f, 1) * smoothStep(-0.2f, 0.4f, a);
    return e;
}

/// The half width of a face type's skull at height c (the cosine of the polar angle): the jaw
/// keeps the width of the cheekbones down past the mouth, to its angle, then narrows to the chin.
float skullAcross(const FaceShape& f, float c) {
    return f.width * (1 - (1 - f.jaw) * smoothStep(-0.05f, -0.8f, c)) * (1 + 0.03f * spot(c + 0.5f, 0, 0.25f, 1));
}

/// A point on the skull of a face type at polar angle theta (0 at the crown) and
/// azimuth phi (0 facing forward, +x at pi/2), pushed out by a scale; `dark` takes how deep
/// in a hollow of the sculpted face it lies.
Vec3 skullPoint(const FaceShape& f, float theta, float phi, float scale = 1, Sculpt sculpt = Sculpt::Coarse,
                float* dark = nullptr, const FaceFeatures* faceFeatures = nullptr, bool lids = false) {
    float s = std::sin(theta), c = std::cos(theta);
    // Under the jaw's angle the chin comes forward.
    float lower = clamp01(-c);
    float across = skullAcross(f, c);
    float depth = f.depth * (1 - 0.12f * lower);
    Vec3 p(std::sin(phi) * across * s, c * f.height, std::cos(phi) * depth * s);
    // The face's relief on the skin and what lies close on it; shells worn further out keep
    // the plain round.
    const float front = std::cos(phi);
    if (scale < kReliefScale && sculpt == Sculpt::Coarse && front > 0) p.z += front * front * coarseRelief(p.x, p.y);
    if (scale < kReliefScale && sculpt == Sculpt::Full) {
        const FaceFeatures& e = faceFeatures ? *faceFeatures : kFeatures[0];
        float shadow = 0;
        if (front > 0) {
            Relief r = faceSculpt(f, e, p.x, p.y, lids);
            p.z += front * front * r.out;
            shadow += front * front * r.dark;
        }
        const float side = smoothStep(0.55f, 0.8f, std::abs(std::sin(phi)));
        if (side > 0) {
            Relief ear = earSculpt(p.y, p.z);
            Vec3 normal = normalized(Vec3(p.x / (across * across), 0, p.z / (depth * depth)));
            p += normal * (ear.out * side);
            shadow += ear.dark * side;
        }
        if (dark) *dark = clamp01(shadow);
    }
    p *= scale;
    // The chin comes forward from the front, fading out smoothly towards the sides.
    p.z += f.chin * lower * std::max(0.f, front) * smoothStep(0.f, 0.3f, front);
    return kSkullCentre + p;
}

/// How far forward of its plain round the skin of the face lies at (x, y), as modelled.
float frontSurfaceZ(const FaceShape& f, float x, float y, Sculpt sculpt = Sculpt::Coarse,
                    const FaceFeatures* e = nullptr) {
    float c = clamp(y / f.height, -1.f, 1.f);
    float theta = std::acos(c), s = std::max(0.05f, std::sin(theta));
    float across = skullAcross(f, c);
    float phi = std::asin(clamp(x / (across * s), -1.f, 1.f));
    return skullPoint(f, theta, phi, 1, sculpt, nullptr, e).z - kSkullCentre.z;
}

/// The azimuth of a column of the head's texture map (u once round from the back).
float phiOfU(float u) {
    // Undo the widening of the front: a = the widened half-turn angle.
    float a = (u * 2 - 1) * kPi / 2;
    return 2 * std::atan2(std::sin(a), std::cos(a) * kFaceWidening);
}

/// The point of the head's texture map (see addHeadSkin) on the skull, from its centre.
Vec3 headSurfacePoint(const FaceShape& f, const FaceFeatures& e, const Vec2& uv, Sculpt sculpt = Sculpt::Full,
                      float* dark = nullptr, bool lids = false) {
    return skullPoint(f, clamp(uv.y, 0.f, 1.f) * kPi, phiOfU(uv.x), 1, sculpt, dark, &e, lids) - kSkullCentre;
}

/// `count` + 1 places from 0 to 1, as close together as `density` asks.
std::vector<float> spacedBy(int count, const std::function<float(float)>& density) {
    constexpr int kSteps = 1024;
    std::vector<float> sum(kSteps + 1, 0);
    for (int i = 0; i < kSteps; ++i) sum[i + 1] = sum[i] + density((i + 0.5f) / kSteps);
    std::vector<float> at(count + 1);
    int step = 0;
    for (int k = 0; k <= count; ++k) {
        float want = sum[kSteps] * k / count;
        while (step < kSteps - 1 && sum[step + 1] < want) ++step;
        float span = sum[step + 1] - sum[step];
        at[k] = (step + (span > 0 ? clamp01((want - sum[step]) / span) : 0)) / kSteps;
    }
    at.front() = 0;
    at.back() = 1;
    return at;
}

/// The skin of the head, once round from the back (the seam) with its texture map: u across
/// the face, widened at the front; v from the crown (0) to under the chin (1). Sculpted,
/// its rows and columns crowd where the face and the ears are modelled, and the hollows
/// are shaded in the colour.
void addHeadSkin(Mesh& m, const FaceShape& f, const FaceFeatures& e, int rows, int cols, const Vec4& colour,
                 Sculpt sculpt, bool closeUp = false) {
    auto base = static_cast<std::uint32_t>(m.positions.size());
    std::vector<float> us(cols + 1), vs(rows);
    for (int c = 0; c <= cols; ++c) us[c] = float(c) / cols;
    for (int r = 0; r < rows; ++r) vs[r] = float(r) / (rows - 1);
    if (sculpt == Sculpt::Full && closeUp) {
        // Rows and columns crowd over the face, the lips, the lids and most of all the ears,
        // whose rims are the finest shapes of the head.
        us = spacedBy(cols, [](float u) {
            float face = spot(u - 0.5f, 0, 0.2f, 1), ear = spot(std::abs(u - 0.5f) - 0.389f, 0, 0.036f, 1);
            float eyes = spot(std::abs(u - 0.5f) - 0.143f, 0, 0.085f, 1);
            float jaw = spot(std::abs(u - 0.5f) - 0.28f, 0, 0.12f, 1);
            return 0.3f + 2.8f * face + 12.f * ear + 4.5f * eyes + 2.0f * jaw;
        });
        vs = spacedBy(rows - 1, [](float v) {
            return 0.5f + 2.6f * spot(v - 0.6f, 0, 0.28f, 1) + 3.0f * spot(v - 0.655f, 0, 0.045f, 1) +
                   2.5f * spot(v - 0.5f, 0, 0.1f, 1) + 4.0f * spot(v - 0.86f, 0, 0.12f, 1) +
                   6.0f * spot(v - 0.462f, 0, 0.058f, 1);
        });
    } else if (sculpt == Sculpt::Full) {
        // The ears take more of the columns than the back of the head, which the hair covers.
        us = spacedBy(cols, [](float u) {
            float face = spot(u - 0.5f, 0, 0.2f, 1), ear = spot(std::abs(u - 0.5f) - 0.387f, 0, 0.045f, 1);
            return 0.15f + 2.8f * face + 7.0f * ear;
        });
        // And the rows crowd over the ears' height as well as the face's middle.
        vs = spacedBy(rows - 1, [](float v) {
            return 0.4f + 2.6f * spot(v - 0.6f, 0, 0.28f, 1) + 3.0f * spot(v - 0.655f, 0, 0.045f, 1) +
                   1.5f * spot(v - 0.5f, 0, 0.09f, 1);
        });
    }
    addGrid(
        m, rows, cols + 1,
        [&](int r, int c) {
            float dark = 0;
            Vec3 p = kSkullCentre + headSurfacePoint(f, e, {us[c], vs[r]}, sculpt, &dark, closeUp);
            return SurfacePoint{p, shade(colour, 1 - 0.42f * dark), bi(B::Head), bi(B::Head), 0};
        },
        [](int) { return kSkullCentre; }, true);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= cols; ++c) m.uvs[base + r * (cols + 1) + c] = {us[c], vs[r]};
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
    // The collar lies on the shirt round the neck, in the trim: its edge, the roll of its fold
    // and the low stand against the neck, where it turns in flat, so that the two meet along
    // a clean line (close up it is a part of its own, open at the throat).
    {1.512f, 0.112f, 0.080f, 0.072f, -0.003f, 0.0f, B::Chest, B::Neck, 0.2f, 2},
    {1.512f, 0.108f, 0.079f, 0.071f, -0.003f, 0.0f, B::Chest, B::Neck, 0.2f, 3},
    {1.530f, 0.092f, 0.078f, 0.070f, -0.003f, 0.0f, B::Chest, B::Neck, 0.3f, 3},
    {1.540f, 0.079f, 0.073f, 0.066f, -0.003f, 0.0f, B::Chest, B::Neck, 0.4f, 3},
    {1.542f, 0.050f, 0.048f, 0.046f, -0.003f, 0.0f, B::Chest, B::Neck, 0.4f, 3},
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

namespace {
/// A section of the close body in the two directions across its path (u and v): how far it
/// reaches along +u, +v, -u and -v, how square it is, and where its middle lies. Muscles lie
/// to one side of a limb, so the four reaches differ and change along it.
struct Section {
    float e[4] = {0.05f, 0.05f, 0.05f, 0.05f}; // +u, +v, -u, -v
    float square = 0;
    Vec3 centre{0};
};
/// A section at a place along a path (x along an arm, y down a leg or up the torso).
struct SectionKey {
    float at;
    Section s;
};

float catmullRom(float p0, float p1, float p2, float p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

/// The section at `at` on a smooth curve through the keys (ordered along the path, either way).
Section sectionAt(std::span<const SectionKey> keys, float at) {
    const int n = static_cast<int>(keys.size());
    const float dir = keys[n - 1].at > keys[0].at ? 1.f : -1.f;
    int i = 0;
    while (i + 2 < n && (at - keys[i + 1].at) * dir >= 0) ++i;
    const float t = clamp01((at - keys[i].at) / (keys[i + 1].at - keys[i].at));
    const Section &a = keys[std::max(i - 1, 0)].s, &b = keys[i].s, &c = keys[i + 1].s,
                  &d = keys[std::min(i + 2, n - 1)].s;
    Section out;
    for (int k = 0; k < 4; ++k) out.e[k] = std::max(0.002f, catmullRom(a.e[k], b.e[k], c.e[k], d.e[k], t));
    out.square = clamp01(catmullRom(a.square, b.square, c.square, d.square, t));
    for (int k = 0; k < 3; ++k) out.centre[k] = catmullRom(a.centre[k], b.centre[k], c.centre[k], d.centre[k], t);
    return out;
}

/// The point of a section at angle `a` (0 along +u, pi/2 along +v), in (u, v), and the
/// outward direction there.
Vec2 sectionOffset(const Section& s, float a, Vec2* outward = nullptr) {
    float c = std::cos(a), sn = std::sin(a);
    if (s.square > 0) {
        float e = 1 - 0.6f * s.square;
        c = std::copysign(std::pow(std::fabs(c), e), c);
        sn = std::copysign(std::pow(std::fabs(sn), e), sn);
    }
    const float eu = c >= 0 ? s.e[0] : s.e[2], ev = sn >= 0 ? s.e[1] : s.e[3];
    if (outward) *outward = normalized(Vec2(std::cos(a) * ev, std::sin(a) * eu) + Vec2(1e-6f, 0));
    return {c * eu, sn * ev};
}

/// One row of a sculpted surface: its section, dress and bones; `grow` is the cloth over it,
/// all round; `drop` lowers its -v side along the path (a trouser leg's hem at the heel).
struct SculptRow {
    Section s;
    Vec4 colour{1};
    int bone = 0, bone2 = 0;
    float weight2 = 0;
    float grow = 0, drop = 0;
    float at = 0;
    bool cap = false; // a row that rounds an end shut, with no relief
};

/// How far a surface stands out of its sections at a point (muscles), and how deep it lies in
/// the shade of a fold of the cloth.
using ReliefAt = std::function<Relief(const SculptRow&, float a, const Vec3& p)>;

/// Which ends of a sculpted surface are rounded shut: one that lies inside another part
/// (an arm's root in the torso, a leg's end in the shoe) is left open.
enum Ends { kOpenEnds = 0, kShutStart = 1, kShutEnd = 2 };

/// A surface through the rows, across the frame (u, v), along the path `along`.
void addSculpted(Mesh& m, std::vector<SculptRow> rows, const Vec3& u, const Vec3& v, const Vec3& along, int segments,
                 int ends, const ReliefAt& relief) {
    auto cap = [&along](SculptRow r, float shift, float shrink) {
        float least = std::min({r.s.e[0], r.s.e[1], r.s.e[2], r.s.e[3]}) + r.grow;
        r.s.centre += along * (shift * least);
        for (float& e : r.s.e) e *= shrink;
        r.grow *= shrink;
        r.drop *= shrink;
        r.cap = true;
        return r;
    };
    std::vector<SculptRow> all;
    if (ends & kShutStart) {
        all.push_back(cap(rows.front(), -0.9f, 0));
        all.push_back(cap(rows.front(), -0.6f, 0.75f));
    }
    for (auto& r : rows) all.push_back(r);
    if (ends & kShutEnd) {
        all.push_back(cap(rows.back(), 0.6f, 0.75f));
        all.push_back(cap(rows.back(), 0.9f, 0));
    }
    addGrid(
        m, static_cast<int>(all.size()), segments,
        [&](int ri, int c) {
            const SculptRow& r = all[ri];
            float a = 2 * kPi * c / segments;
            Vec2 out;
            Vec2 q = sectionOffset(r.s, a, &out);
            Vec3 p = r.s.centre + u * q.x + v * q.y;
            Vec3 n = normalized(u * out.x + v * out.y);
            Relief at = !r.cap && relief ? relief(r, a, p) : Relief{};
            p += n * (r.grow + at.out) + along * (r.drop * std::max(0.f, -std::sin(a)));
            return SurfacePoint{p, shade(r.colour, 1 - at.dark), r.bone, r.bone2, r.weight2};
        },
        [&](int ri) { return all[ri].s.centre; });
}

/// The places of a surface's rows along its path, with each of `edges` (where the dress
/// changes) given twice, so that the colour changes along a line: the second of a pair is
/// marked as after the edge.
std::vector<std::pair<float, bool>> placesWith(std::initializer_list<float> places,
                                               std::initializer_list<float> edges) {
    std::vector<std::pair<float, bool>> at;
    for (float p : places) at.push_back({p, false});
    for (float e : edges) {
        at.push_back({e, false});
        at.push_back({e, true});
    }
    const float dir = *(places.end() - 1) > *places.begin() ? 1.f : -1.f;
    std::stable_sort(at.begin(), at.end(), [dir](auto& x, auto& y) {
        return x.first * dir < y.first * dir || (x.first == y.first && !x.second && y.second);
    });
    return at;
}

/// The torso's section at height y, from its rows (the collar's aside).
Section torsoSectionAt(float y) {
    static const std::vector<SectionKey> keys = [] {
        std::vector<SectionKey> k;
        for (auto& r : kTorso) {
            if (r.y > 1.51f || (!k.empty() && std::fabs(k.back().at - r.y) < 1e-4f)) continue;
            k.push_back({r.y, {{r.across, r.front, r.across, r.back}, r.square, {0, r.y, r.z}}});
        }
        // The neck's hole, under the collar.
        k.push_back({1.512f, {{0.100f, 0.064f, 0.100f, 0.070f}, 0.0f, {0, 1.512f, -0.002f}}});
        k.push_back({1.522f, {{0.070f, 0.060f, 0.070f, 0.062f}, 0.0f, {0, 1.522f, 0.0f}}});
        return k;
    }();
    return sectionAt(keys, y);
}

/// The shape of the back under the shirt at (x, y): the shoulder blades.
float backRelief(float x, float y) { return 0.008f * bump(std::fabs(x) - 0.088f, y - 1.355f, 0.052f, 0.068f); }
/// And of the front: the chest, with the firm edge below it.
float chestRelief(float x, float y) {
    return 0.011f * bump(std::fabs(x) - 0.084f, y - 1.385f, 0.058f, y < 1.385f ? 0.034f : 0.065f);
}

void addCloseTorso(Mesh& m, const BodyColours& k) {
    const Vec4 belt = shade(k.trousers, 0.6f);
    const float beltLow = 0.99f, beltHigh = 1.02f;
    std::vector<SculptRow> rows;
    const auto places = placesWith(
        {0.855f, 0.90f, 0.95f, 1.05f, 1.15f, 1.22f, 1.28f, 1.33f, 1.38f, 1.42f, 1.45f, 1.48f, 1.50f, 1.512f, 1.522f},
        {beltLow, beltHigh});
    for (auto [y, after] : places) {
        SculptRow r;
        r.at = y;
        r.s = torsoSectionAt(y);
        // Close up the shoulders round off over the top, into the arms.
        r.s.square *= 1 - 0.6f * smoothStep(1.43f, 1.49f, y);
        // Below the belt the legs make the front and the sides of the hips; the seat fills in
        // between them behind. The torso goes in under the belt quickly, so that the legs come
        // out of it just under the belt's edge, which stands proud over the join.
        const float tuck = 1 - 0.2f * smoothStep(0.99f, 0.95f, y);
        r.s.e[0] *= tuck, r.s.e[1] *= tuck, r.s.e[2] *= tuck;
        bool below = y < beltLow || (y == beltLow && !after);
        bool inBelt = !below && (y < beltHigh || (y == beltHigh && !after));
        r.colour = below ? k.trousers : inBelt && !k.coat ? belt : k.shirt;
        if (inBelt && !k.coat) r.grow = 0.003f;
        bool low = y < 1.16f;
        r.bone = bi(low ? B::Pelvis : B::Spine);
        r.bone2 = bi(low ? B::Spine : B::Chest);
        r.weight2 = low ? smoothStep(0.99f, 1.15f, y) : smoothStep(1.16f, 1.31f, y);
        if (y > 1.47f) {
            r.bone = bi(B::Chest);
            r.bone2 = bi(B::Neck);
            r.weight2 = 0.4f * smoothStep(1.47f, 1.522f, y);
        }
        rows.push_back(r);
    }
    // Open at the neck, which stands in it.
    addSculpted(m, rows, axis::right, axis::forward, axis::up, 24, kShutStart,
                [&k](const SculptRow& r, float a, const Vec3& p) {
                    float s = std::sin(a);
                    Relief at;
                    at.out =
                        s > 0 ? chestRelief(p.x, r.at) * s * std::sqrt(s) : backRelief(p.x, r.at) * -s * std::sqrt(-s);
                    // The shade under the chest's edge.
                    at.dark = 0.07f * bump(std::fabs(p.x) - 0.08f, r.at - 1.33f, 0.06f, 0.025f) * std::max(0.f, s);
                    // The shirt gathers into the belt: it stands out a little over it, in folds.
                    if (!k.coat && r.at > 1.02f) {
                        float over = bump(0, r.at - 1.045f, 1, 0.03f);
                        at.out += over * 0.004f;
                        at.dark += over * 0.10f * std::max(0.f, std::sin(6 * a + 1.0f));
                    }
                    return at;
                });
}

/// The collar, laid over the shirt round the neck and open at the throat.
void addCollar(Mesh& m, const BodyColours& k) {
    constexpr int kAround = 14, kAcross = 5;
    constexpr float kOpen = 0.34f; // the half-angle of the opening at the throat
    const Vec4 under = shade(k.shirtTrim, 0.82f);
    // The shirt's height at angle a where it lies `reach` from the middle of the neck.
    auto shirtHeight = [](float a, float reach) {
        float lo = 1.40f, hi = 1.522f;
        for (int i = 0; i < 20; ++i) {
            float mid = (lo + hi) / 2;
            Section s = torsoSectionAt(mid);
            (glm::length(sectionOffset(s, a)) > reach ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    // Round from one point at the throat to the other: up the inside of the stand, over the
    // fold and down to the edge on the shirt, and back under it.
    auto at = [&](int row, int col) {
        float t = float(row) / (kAround - 1);
        float a = kPi / 2 + kOpen + t * (2 * kPi - 2 * kOpen);
        float back = 0.5f - 0.5f * std::cos(2 * kPi * t); // 0 at the points, 1 at the back
        float base = 1.506f + 0.012f * back, stand = 0.012f + 0.008f * back;
        float reach = 0.032f - 0.006f * back;
        Vec2 dir(std::cos(a), std::sin(a));
        Vec2 neck(dir.x * 0.078f, dir.y * (dir.y < 0 ? 0.075f : 0.065f));
        float r = glm::length(neck) + reach;
        float edgeY = shirtHeight(a, r) + 0.003f;
        Vec2 edge = dir * r;
        const float fold = base + stand;
        const Vec2 ring[kAcross] = {neck, neck + dir * 0.006f, (neck + edge) * 0.5f + dir * 0.004f, edge,
                                    edge - dir * 0.004f};
        const float height[kAcross] = {base - 0.004f, fold + 0.002f, (fold + edgeY) * 0.5f + 0.005f, edgeY,
                                       edgeY - 0.003f};
        Vec4 colour = col >= 1 && col <= 3 ? k.shirtTrim : under;
        return SurfacePoint{{ring[col].x, height[col], ring[col].y}, colour, bi(B::Chest), bi(B::Neck), 0.25f};
    };
    addGrid(
        m, kAround, kAcross, [&](int r, int c) { return at(r, c); },
        [&](int r) {
            Vec3 sum(0);
            for (int c = 0; c < kAcross; ++c) sum += at(r, c).p;
            return sum / float(kAcross);
        });
}

/// The neck, from under the collar to under the jaw: the cords from behind the ears down to
/// the breastbone, the throat, and the back of the neck, which goes up into the back of the
/// skull under the hair and down into the trapezius.
void addCloseNeck(Mesh& m, const BodyColours& k) {
    static const SectionKey keys[] = {
        {1.470f, {{0.086f, 0.062f, 0.086f, 0.082f}, 0, {0, 1.470f, -0.008f}}},
        {1.525f, {{0.074f, 0.060f, 0.074f, 0.069f}, 0, {0, 1.525f, -0.003f}}},
        {1.575f, {{0.065f, 0.060f, 0.065f, 0.066f}, 0, {0, 1.575f, 0.002f}}},
        {1.615f, {{0.062f, 0.063f, 0.062f, 0.082f}, 0, {0, 1.615f, 0.008f}}},
        {1.645f, {{0.060f, 0.066f, 0.060f, 0.092f}, 0, {0, 1.645f, 0.012f}}},
    };
    // Few rows up a neck that changes slowly, and many round it, so that its outline and the
    // line where it goes in under the jaw stay round close up.
    std::vector<SculptRow> rows;
    for (auto [y, after] : placesWith({1.49f, 1.53f, 1.565f, 1.60f, 1.645f}, {})) {
        SculptRow r;
        r.at = y;
        r.s = sectionAt(keys, y);
        r.colour = k.skin;
        bool low = y < 1.53f;
        r.bone = bi(low ? B::Chest : B::Neck);
        r.bone2 = bi(low ? B::Neck : B::Head);
        r.weight2 = low ? smoothStep(1.46f, 1.53f, y) : 0.85f * smoothStep(1.55f, 1.65f, y);
        rows.push_back(r);
    }
    addSculpted(m, rows, axis::right, axis::forward, axis::up, 16, kShutEnd,
                [](const SculptRow& r, float a, const Vec3& p) {
                    float s = std::sin(a);
                    float cordX = 0.014f + 0.032f * clamp01((r.at - 1.50f) / 0.13f);
                    float cordZ = 0.050f - 0.055f * clamp01((r.at - 1.50f) / 0.13f);
                    float cord = 0.005f * bump(std::fabs(p.x) - cordX, p.z - cordZ, 0.013f, 0.02f);
                    float throat = 0.004f * bump(p.x, r.at - 1.585f, 0.012f, 0.014f) * std::max(0.f, s);
                    float nape = 0.010f * smoothStep(1.56f, 1.48f, r.at) * std::max(0.f, -s) * std::fabs(std::cos(a));
                    // The cords go in behind the jaw, and the neck lies in its shade up to it.
                    cord *= smoothStep(1.645f, 1.59f, r.at);
                    float shade = 0.22f * smoothStep(1.565f, 1.635f, r.at) * smoothStep(-0.5f, 0.3f, s);
                    return Relief{cord + throat + nape, shade};
                });
}

/// An arm close up, the palm down, from inside the shoulder to the wrist: the deltoid over the
/// shoulder, biceps in front and triceps behind, the elbow's point, the forearm full below it
/// and flat to the wrist; in its sleeve and cuff.
void addCloseArm(Mesh& m, const BodyColours& k, float sx, float y, B shoulder, B upper, B lower, B hand) {
    // Reaches: front (the side the elbow bends to), up, back, down.
    static const SectionKey keys[] = {
        {0.10f, {{0.052f, 0.046f, 0.054f, 0.050f}, 0, {0.10f, -0.004f, 0}}},
        {0.15f, {{0.054f, 0.053f, 0.054f, 0.052f}, 0, {0.15f, -0.002f, 0}}},
        {0.20f, {{0.055f, 0.051f, 0.054f, 0.048f}, 0, {0.20f, -0.003f, 0}}},
        {0.25f, {{0.050f, 0.045f, 0.052f, 0.045f}, 0, {0.25f, -0.004f, 0}}},
        {0.31f, {{0.052f, 0.041f, 0.049f, 0.040f}, 0, {0.31f, -0.004f, 0}}},
        {0.37f, {{0.048f, 0.039f, 0.045f, 0.038f}, 0, {0.37f, -0.003f, 0}}},
        {0.43f, {{0.038f, 0.036f, 0.040f, 0.035f}, 0, {0.43f, -0.002f, 0}}},
        {0.465f, {{0.034f, 0.037f, 0.041f, 0.036f}, 0, {0.465f, -0.001f, 0}}},
        {0.50f, {{0.043f, 0.042f, 0.037f, 0.040f}, 0, {0.50f, 0.0f, 0}}},
        {0.56f, {{0.038f, 0.036f, 0.031f, 0.036f}, 0, {0.56f, 0.0f, 0}}},
        {0.63f, {{0.032f, 0.026f, 0.028f, 0.027f}, 0, {0.63f, 0.0f, 0}}},
        {0.685f, {{0.029f, 0.019f, 0.027f, 0.020f}, 0, {0.685f, 0.0f, 0}}},
        {0.72f, {{0.031f, 0.019f, 0.029f, 0.021f}, 0, {0.72f, 0.0f, 0}}},
    };
    const float cuffAt = k.longSleeves ? 0.665f : 0.35f, band = k.longSleeves ? 0.014f : 0.012f;
    const float loose = k.longSleeves ? 0.005f : 0.011f;
    std::vector<SculptRow> rows;
    const auto places =
        k.longSleeves
            ? placesWith({0.10f, 0.15f, 0.175f, 0.20f, 0.225f, 0.28f, 0.37f, 0.42f, 0.465f, 0.50f, 0.58f, 0.69f, 0.72f},
                         {cuffAt - band, cuffAt})
            : placesWith({0.10f, 0.15f, 0.175f, 0.20f, 0.225f, 0.28f, 0.37f, 0.42f, 0.465f, 0.50f, 0.58f, 0.64f, 0.72f},
                         {cuffAt - band, cuffAt});
    for (auto [x, after] : places) {
        SculptRow r;
        r.at = x;
        r.s = sectionAt(keys, x);
        r.s.centre = Vec3(sx * x, y + r.s.centre.y, 0);
        bool sleeve = x < cuffAt - band || (x == cuffAt - band && !after);
        bool cuff = !sleeve && (x < cuffAt || (x == cuffAt && !after));
        r.colour = sleeve ? k.shirt : cuff ? k.shirtTrim : k.skin;
        r.grow = sleeve || cuff ? loose : 0;
        if (x < 0.23f) {
            r.bone = bi(shoulder), r.bone2 = bi(upper), r.weight2 = smoothStep(0.12f, 0.22f, x);
        } else if (x < 0.62f) {
            r.bone = bi(upper), r.bone2 = bi(lower), r.weight2 = smoothStep(0.41f, 0.52f, x);
        } else {
            r.bone = bi(lower), r.bone2 = bi(hand), r.weight2 = smoothStep(0.62f, 0.71f, x);
        }
        rows.push_back(r);
    }
    const bool creases = k.longSleeves;
    addSculpted(m, rows, axis::forward, axis::up, Vec3(sx, 0, 0), 16, kShutEnd,
                [creases, cuffAt, band](const SculptRow& r, float a, const Vec3&) {
                    if (!creases || r.at > cuffAt - band) return Relief{};
                    // A long sleeve folds in the crook of the elbow.
                    float crook = std::max(0.f, std::cos(a));
                    return Relief{0, 0.14f * bump(0, r.at - 0.465f, 1, 0.035f) * crook * crook};
                });
}

/// A leg close up, in its trouser leg: the hip, the thigh full in front and inside above the
/// knee, the knee, the calf behind and on the inside, the trousers falling straight from it
/// to break over the shoe.
void addCloseLeg(Mesh& m, const BodyColours& k, float sx, float lx, B thigh, B shin, B foot) {
    // Reaches: out, front, in, back.
    static const SectionKey keys[] = {
        {1.00f, {{0.064f, 0.080f, 0.070f, 0.080f}, 0.1f, {0, 1.00f, -0.012f}}},
        {0.93f, {{0.072f, 0.088f, 0.080f, 0.092f}, 0.1f, {0, 0.93f, -0.008f}}},
        {0.87f, {{0.082f, 0.092f, 0.084f, 0.095f}, 0.1f, {0, 0.87f, -0.004f}}},
        {0.80f, {{0.084f, 0.092f, 0.080f, 0.086f}, 0.1f, {0, 0.80f, 0.0f}}},
        {0.70f, {{0.079f, 0.084f, 0.074f, 0.074f}, 0.1f, {0, 0.70f, 0.004f}}},
        {0.61f, {{0.067f, 0.072f, 0.067f, 0.062f}, 0.1f, {0, 0.61f, 0.006f}}},
        {0.54f, {{0.060f, 0.064f, 0.062f, 0.057f}, 0.1f, {0, 0.54f, 0.008f}}},
        {0.48f, {{0.056f, 0.060f, 0.058f, 0.054f}, 0.1f, {0, 0.48f, 0.010f}}},
        {0.42f, {{0.055f, 0.052f, 0.056f, 0.062f}, 0.1f, {0, 0.42f, 0.004f}}},
        {0.35f, {{0.057f, 0.049f, 0.059f, 0.071f}, 0.1f, {0, 0.35f, -0.006f}}},
        {0.27f, {{0.053f, 0.047f, 0.054f, 0.061f}, 0.1f, {0, 0.27f, -0.006f}}},
        {0.19f, {{0.048f, 0.046f, 0.047f, 0.051f}, 0.1f, {0, 0.19f, -0.004f}}},
        {0.12f, {{0.049f, 0.050f, 0.048f, 0.051f}, 0.1f, {0, 0.12f, -0.002f}}},
        {0.085f, {{0.052f, 0.058f, 0.051f, 0.055f}, 0.1f, {0, 0.085f, 0.004f}}},
    };
    std::vector<SculptRow> rows;
    for (auto [y, after] :
         placesWith({1.00f, 0.93f, 0.86f, 0.72f, 0.64f, 0.57f, 0.48f, 0.44f, 0.39f, 0.34f, 0.28f, 0.17f, 0.085f}, {})) {
        SculptRow r;
        r.at = y;
        r.s = sectionAt(keys, y);
        r.s.centre = Vec3(lx, y, r.s.centre.z);
        r.colour = k.trousers;
        if (y > 0.855f) {
            r.bone = bi(B::Pelvis), r.bone2 = bi(thigh), r.weight2 = smoothStep(1.0f, 0.86f, y);
        } else if (y > 0.30f) {
            r.bone = bi(thigh), r.bone2 = bi(shin), r.weight2 = smoothStep(0.58f, 0.41f, y);
        } else {
            r.bone = bi(shin), r.bone2 = bi(foot), r.weight2 = 0.5f * smoothStep(0.13f, 0.07f, y);
        }
        // The hem hangs lower at the heel than over the laces.
        r.drop = 0.022f * smoothStep(0.13f, 0.085f, y);
        rows.push_back(r);
    }
    // Inside the hem, the ankle going up into the trouser leg.
    SculptRow turn = rows.back();
    for (float& e : turn.s.e) e *= 0.86f;
    turn.drop *= 0.8f;
    turn.colour = shade(k.trousers, 0.55f);
    rows.push_back(turn);
    // Open at both ends: the hip is inside the torso and the ankle inside the shoe.
    addSculpted(m, rows, Vec3(sx, 0, 0), axis::forward, -axis::up, 12, kOpenEnds,
                [](const SculptRow& r, float a, const Vec3&) {
                    // The trousers fold behind the knee and where they break over the shoe.
                    float s = std::sin(a);
                    float knee = 0.10f * bump(0, r.at - 0.47f, 1, 0.04f) * std::max(0.f, -s);
                    float hem = 0.09f * bump(0, r.at - 0.12f, 1, 0.05f) * std::max(0.f, std::sin(5 * a + 0.6f));
                    return Relief{0, knee + hem};
                });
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
    // Close up the shirt stands out over the shoulder blades.
    return {x, y, z0 - q.y - backRelief(x, y)};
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
    // Close up the torso, neck and limbs are sculpted; further off they are tubes of rings.
    const bool close = detail == 0;
    if (close) {
        addCloseTorso(m, k);
        addCollar(m, k);
        addCloseNeck(m, k);
    }
    // Torso: the tube runs up, so that its sections' depth is the back and `under` the front.
    if (!close) {
        std::vector<TubeRing> rings;
        for (auto& r : kTorso) {
            if (fine(r.y, {0.95f, 1.475f}, {1.15f, 1.530f})) continue;
            Vec4 c = r.part == 0 ? k.trousers : r.part == 1 ? belt : r.part == 2 ? k.shirt : k.shirtTrim;
            if (k.coat && r.part == 1) c = k.shirt;
            rings.push_back({{0, r.y, r.z}, r.across, r.back, c, bi(r.bone), bi(r.bone2), r.w, r.front, r.square});
        }
        tube(rings, axis::right, seg);
    }
    // Neck: narrower than the jaw, the muscles from behind the ears down to the collar bones.
    if (!close) {
        const TubeRing neck[] = {
            {{0, 1.47f, -0.004f}, 0.078f, 0.070f, k.skin, bi(B::Chest), bi(B::Neck), 0.5f, 0.060f},
            {{0, 1.54f, 0.0f}, 0.069f, 0.065f, k.skin, bi(B::Neck), bi(B::Neck), 0, 0.058f},
            {{0, 1.60f, 0.006f}, 0.063f, 0.074f, k.skin, bi(B::Neck), bi(B::Head), 0.5f, 0.061f},
            {{0, 1.64f, 0.010f}, 0.060f, 0.090f, k.skin, bi(B::Neck), bi(B::Head), 0.8f, 0.064f},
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
        if (close)
            addCloseArm(m, k, sx, y, shoulder, upper, lower, hand);
        else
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
        if (close)
            addCloseLeg(m, k, sx, lx, thigh, shin, foot);
        else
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
        tube(rings, axis::right, detail == 0 ? 8 : shoeRound);
        if (detail == 0) {
            const TubeRing soleRings[] = {
                {{lx, 0.013f, -0.064f}, 0.038f, 0.011f, sole, bi(foot), bi(foot), 0, 0.009f, 0.7f},
                {{lx, 0.011f, 0.080f}, 0.053f, 0.010f, sole, bi(foot), bi(foot), 0, 0.008f, 0.7f},
                {{lx, 0.012f, 0.150f}, 0.048f, 0.009f, sole, bi(foot), bi(foot), 0, 0.007f, 0.6f},
                {{lx, 0.020f, 0.190f}, 0.032f, 0.009f, sole, bi(foot), bi(foot), 0, 0.007f, 0.5f},
            };
            tube(soleRings, axis::right, 6);
        }
    }
    m.recalculateNormals();
    m.markChanged();
    return m;
}

namespace {
/// The hair of each face type: a close crop, a short cut swept up at the front, a bun, long
/// hair to the collar, a patka over the head, and curls.
enum class HairStyle { Crop, Quiff, Bun, Long, Patka, Curls };
constexpr int kHairFaces = 6;
constexpr HairStyle kHairStyles[kHairFaces] = {HairStyle::Crop, HairStyle::Quiff, HairStyle::Bun,
                                               HairStyle::Long, HairStyle::Patka, HairStyle::Curls};
HairStyle hairStyle(int headType) { return kHairStyles[std::clamp(headType, 1, kHairFaces) - 1]; }
/// The cloth of a patka.
const Vec4 kPatkaCloth{0.10f, 0.16f, 0.42f, 1};

/// The shells that caps and helmets put over the crown, as multiples of the broad skull
/// they are modelled on: whatever a head wears close must stay inside them, and inside the
/// flat middles of the cap's facets too.
constexpr float kCapRoom = 1.066f, kHelmetRoom = 1.2f;
/// Below this height over the skull's centre the cap no longer covers the head.
constexpr float kCapRimY = 0.036f;

/// A point of the hair brought inside the caps and the helmet, which every style goes under.
Vec3 underHeadWear(const Vec3& p) {
    const FaceShape& broad = faceShape(2);
    Vec3 d = p - kSkullCentre;
    float reach = magnitude(Vec3(d.x / broad.width, d.y / broad.height, d.z / broad.depth));
    float room = kHelmetRoom + (kCapRoom - kHelmetRoom) * smoothStep(kCapRimY - 0.012f, kCapRimY, d.y);
    return reach > room ? kSkullCentre + d * (room / reach) : p;
}

/// The azimuth turned into 0 (in front) .. pi (behind), either side alike.
float aroundFromFront(float phi) {
    float q = std::fmod(std::abs(phi), 2 * kPi);
    return q > kPi ? 2 * kPi - q : q;
}

/// Where the hair of a style ends, at an azimuth (radians from the crown): across the brow,
/// easing back a little at each temple and rounding down to the height of the ears, a
/// sideburn in front of each ear, an arch over it, and down behind it to the nape; a patka
/// runs high over the brow, over the ears and down to the nape.
float hairlineAt(const FaceShape& f, HairStyle style, float phi) {
    const float q = aroundFromFront(phi);
    if (style == HairStyle::Patka)
        return 1.02f + 0.16f * smoothStep(0.3f, 1.4f, q) + 0.77f * smoothStep(1.85f, 2.45f, q);
    constexpr float kSide = 1.25f, kOverEar = 1.17f;
    float line = f.hairFront + (kSide - f.hairFront) * smoothStep(0.3f, 1.2f, q);
    line -= 0.045f * spot(q - 0.72f, 0, 0.38f, 1);
    line += (kOverEar - kSide) * spot(q - 1.75f, 0, 0.42f, 1);
    line += (f.hairBack - kSide) * smoothStep(1.88f, 2.4f, q);
    const float burn = style == HairStyle::Bun ? 1.48f : style == HairStyle::Crop ? 1.54f : 1.58f;
    // The sideburn: square at its foot, in front of the ear.
    const float sideburn = smoothStep(0.085f, 0.035f, std::abs(q - 1.45f));
    return line + (burn - kSide) * sideburn;
}

/// How thick a style's hair stands over the skull at the crown, and how much fuller it is
/// over the ears.
struct HairBody {
    float crown, sides, strands, curls;
};
HairBody hairBody(const FaceShape& f, HairStyle style) {
    switch (style) {
    case HairStyle::Crop:
        return {1.056f, 0.004f, 0.0008f, 0};
    case HairStyle::Quiff:
        return {f.hairThickness + 0.004f, 0.008f, 0.0016f, 0};
    case HairStyle::Bun:
        return {1.048f, 0.003f, 0.0014f, 0};
    case HairStyle::Long:
        return {f.hairThickness + 0.004f, 0.012f, 0.0018f, 0};
    case HairStyle::Patka:
        return {1.070f, 0.006f, 0.0012f, 0};
    case HairStyle::Curls:
        return {f.hairThickness + 0.004f, 0.010f, 0, 0.0035f};
    }
    return {1.04f, 0, 0, 0};
}

/// How the lie of the hair raises it at (theta, phi): strands running down from the crown,
/// or curls (smaller on a finer grid); a patka's cloth in folds. -1 .. 1.
float hairGrain(HairStyle style, float theta, float phi, bool small = false) {
    switch (style) {
    case HairStyle::Curls:
        if (small)
            return std::sin(phi * 19 + 0.8f * std::sin(theta * 9)) * std::sin(theta * 19 + 0.9f * std::sin(phi * 7));
        return std::sin(phi * 13 + 0.7f * std::sin(theta * 9)) * std::sin(theta * 11 + 0.9f * std::sin(phi * 7));
    case HairStyle::Patka:
        return std::sin(theta * 12 + phi * 2.5f + 0.6f * std::sin(phi * 5));
    case HairStyle::Quiff: {
        float lie = std::sin(phi * 20 + 2.2f * std::sin(theta * 2.5f + phi * 1.5f));
        return small ? 0.7f * lie + 0.3f * std::sin(phi * 43 + 2.6f * std::sin(theta * 4 + phi * 2.5f)) : lie;
    }
    default: {
        // Close up finer strands lie among the locks.
        float lie = std::sin(phi * 22 + 1.6f * std::sin(theta * 3.1f + phi * 2));
        return small ? 0.7f * lie + 0.3f * std::sin(phi * 47 + 2.3f * std::sin(theta * 4 + phi * 3)) : lie;
    }
    }
}

/// The hair over the skull down to its hairline, as a volume: thicker over the crown and
/// fuller over the ears, thinning to the hairline, where it ends in a clean rounded edge that
/// turns in under itself to the skin; its strands (or curls, or a cloth's folds) raise the
/// surface and shade it. `extra` thickens it further where it is over 0 (a style that stands
/// off the head) and lays the shell just under the plain one where it is not, so that the
/// two join.
void addHairVolume(Mesh& m, const FaceShape& f, const FaceFeatures& e, HairStyle style, int rows, int cols,
                   const Vec4& colour, const Vec4& skin, Sculpt sculpt,
                   const std::function<float(float, float)>* extra = nullptr, bool closeUp = false) {
    const bool patka = style == HairStyle::Patka, fine = sculpt == Sculpt::Full;
    const HairBody body = hairBody(f, style);
    // How far the edge stands off the skin, as a share of the skull's size; the rows past the
    // last one round it over and take it under.
    const float edge = patka ? 0.026f : 0.020f;
    // Further off a single row takes the edge straight under.
    const int lips = fine ? 2 : 1;
    const float lipTheta[2] = {fine ? 0.014f : 0.006f, 0.024f}, lipRaise[2] = {fine ? 0.55f : -0.3f, -0.4f};
    // Close up the columns crowd at the sideburns, so that they end square.
    std::vector<float> around(cols + 1);
    for (int c = 0; c <= cols; ++c) around[c] = float(c) / cols;
    if (fine && !patka)
        around =
            spacedBy(cols, [](float u) { return 1 + 3.5f * spot(aroundFromFront(2 * kPi * u) - 1.45f, 0, 0.16f, 1); });
    addGrid(
        m, rows + lips, cols,
        [&](int r, int c) {
            float phi = 2 * kPi * around[c];
            float stop = hairlineAt(f, style, phi);
            const int lip = r - (rows - 1);
            // The rows crowd towards the edge, where the hair turns.
            const float k = std::min(1.f, float(r) / (rows - 1)), t = k * (1.35f - 0.35f * k);
            float theta = stop * t + (lip > 0 ? lipTheta[lip - 1] : 0);
            float q = aroundFromFront(phi);
            float thick = (body.crown - 1) * (1 - 0.55f * t * t);
            thick += body.sides * spot(q - 1.75f, 0, 0.9f, 1) * smoothStep(0.3f, 0.8f, t);
            thick = edge + (std::max(thick, edge) - edge) * smoothStep(1.0f, 0.7f, t);
            float grain = fine ? hairGrain(style, theta, phi, closeUp || (extra && rows > 12)) : 0;
            float raise = body.strands * grain + body.curls * (0.5f + 0.5f * grain);
            // Strands fade out before the hairline, where the hair is too thin for them.
            float scale = 1 + thick + raise * smoothStep(1.0f, 0.72f, t) / f.width;
            if (extra) {
                float more = (*extra)(theta, phi);
                scale += more > 0 ? more : -0.004f;
            }
            if (lip > 0) scale = 1 + edge * lipRaise[lip - 1] - (extra ? 0.004f : 0);
            Vec4 tone = shade(colour, (1 - 0.12f * t) * (1 + (patka ? 0.10f : 0.16f) * grain));
            // Curls catch the light on their tops, however dark the hair.
            if (style == HairStyle::Curls) tone += Vec4(Vec3(0.035f * grain), 0);
            if (!patka) tone = mix(tone, skin, 0.10f * smoothStep(0.9f, 1.0f, t));
            if (lip > 0) tone = shade(tone, 0.88f);
            Vec3 p = skullPoint(f, theta, phi, scale, sculpt, nullptr, &e);
            // What stands off the head is taken off under a cap; the rest goes under it.
            return SurfacePoint{extra ? p : underHeadWear(p), tone, bi(B::Head), bi(B::Head), 0};
        },
        [](int) { return kSkullCentre; });
}

/// Long hair falling from under the crown to the collar at the back, from behind each ear: a
/// lock with an outside that shows its strands and an inside that faces the neck, joined along
/// the sides and the ends, full across and rounded at its edges, longest in the middle.
void addLongHair(Mesh& m, const FaceShape& f, const Vec4& colour, int rows, int cols, bool fine) {
    auto at = [&](int r, int c, bool outside) {
        float k = float(c) / cols, t = float(r) / (rows - 1);
        float middle = std::sin(kPi * k);
        float phi = kPi + (2 * k - 1) * (kPi - 1.78f) * (1 - 0.12f * t);
        float length = (0.122f + 0.034f * middle) * (1 + 0.04f * std::sin(phi * 7));
        Vec3 top = skullPoint(f, 1.15f, phi, 0.99f) - kSkullCentre;
        float spread = 1 + 0.10f * t * middle;
        Vec3 p = kSkullCentre + Vec3(top.x * spread, top.y - length * t, top.z * spread - 0.010f * t * t);
        const bool edge = c == 0 || c == cols || r == rows - 1;
        if (!outside || edge) return p;
        float grain = fine ? std::sin(phi * 20 + 1.3f * std::sin(t * 4 + phi)) : 0;
        float across = std::sqrt(clamp01(std::min(k, 1 - k) * 4)), down = std::sqrt(clamp01((1 - t) * 3));
        // As thick as the hair over the skull where it comes from under it, fuller below.
        float thick = (0.006f + 0.018f * smoothStep(0.1f, 0.65f, t)) * (1 - 0.3f * t) * across * down;
        return p + normalized(Vec3(top.x, 0, top.z)) * (thick + 0.0016f * grain * (1 - t));
    };
    for (bool outside : {true, false})
        addGrid(
            m, rows, cols + 1,
            [&](int r, int c) {
                float t = float(r) / (rows - 1);
                float grain = fine && outside ? std::sin(c * 2.6f) : 0;
                Vec4 tone = outside ? shade(colour, (0.95f - 0.1f * t) * (1 + 0.14f * grain)) : shade(colour, 0.6f);
                return SurfacePoint{at(r, c, outside), tone, bi(B::Head), bi(B::Head), 0};
            },
            [&](int r) { return kSkullCentre + Vec3(0, -0.11f * float(r) / (rows - 1), outside ? 0.02f : -0.2f); },
            true);
}

/// A knot of hair or cloth: a rounded lump about `centre` whose surface twists in ridges
/// (strands wound round a bun, the folds of a patka's knot).
void addKnot(Mesh& m, const Vec3& centre, const Vec3& radii, const Quat& turn, const Vec4& colour, int ridges,
             float depth, int rows, int cols) {
    addGrid(
        m, rows, cols,
        [&](int r, int c) {
            float lat = kPi * float(r) / (rows - 1), lon = 2 * kPi * c / cols;
            float ridge = std::sin(lon * ridges + lat * 3.5f);
            float swell = 1 + depth * ridge * std::sin(lat);
            Vec3 d(std::sin(lat) * std::cos(lon) * radii.x, std::cos(lat) * radii.y,
                   std::sin(lat) * std::sin(lon) * radii.z);
            return SurfacePoint{centre + turn * (d * swell), shade(colour, 0.92f + 0.14f * ridge), bi(B::Head),
                                bi(B::Head), 0};
        },
        [&](int) { return centre; });
}
} // namespace

const FaceFeatures& headFeatures(int headType) { return features(headType); }

Mesh headMesh(int headType, const Vec4& skin, const Vec4& hair, int detail) {
    Mesh m;
    const FaceShape& f = faceShape(headType);
    const FaceFeatures& e = features(headType);
    const HairStyle style = hairStyle(headType);
    // Close up the head is one sculpted surface, face and ears raised from the skull; further
    // off it is as coarse as the body, with a few simple parts for the nose and the ears.
    const bool sculpted = detail <= 0, closeUp = detail < 0;
    int cols = closeUp ? 120 : detail == 0 ? 44 : detail == 1 ? 18 : 10;
    int rows = closeUp ? 92 : detail == 0 ? 34 : std::max(7, cols / 2 + 1);
    int skinCols = cols, skinRows = rows;
    addHeadSkin(m, f, e, skinRows, skinCols, skin, sculpted ? Sculpt::Full : Sculpt::Coarse, closeUp);
    int head = bi(B::Head);
    if (!sculpted) {
        const int round = 8;
        // Ears: from the brow's height to the nose's foot, just behind the middle of the skull,
        // leaning back and standing a little off the head.
        for (float sx : {-1.f, 1.f}) {
            Vec3 at = kSkullCentre + Vec3(sx * (f.width + 0.001f), 0.0f, -0.010f);
            Quat lean = angleAxis(sx * -18.f, axis::up) * angleAxis(-12, axis::right);
            addBlob(m, at, {0.007f, 0.030f, 0.018f}, shade(skin, 0.94f), head, lean, round);
        }
        // Nose: a narrow bridge from between the brows, widening to the tip, then back under it.
        const Vec4 c = shade(skin, 0.98f);
        const float n = f.nose;
        std::vector<TubeRing> nose;
        for (const NoseRow& r : kNose) {
            float out = r.out * n;
            float z = frontSurfaceZ(f, 0, r.y);
            nose.push_back({kSkullCentre + Vec3(0, r.y, z + out * 0.5f), r.half * (0.8f + 0.2f * n),
                            out * 0.5f + 0.003f, c, head, head, 0});
        }
        addTube(m, nose, axis::right, round);
    }
    // Eyes and brows are painted on the skin (face_skins.h); close up the lids are modelled too.
    const Vec4 hairColour = style == HairStyle::Patka ? kPatkaCloth : hair;
    const int hairCols = closeUp ? 104 : sculpted ? 54 : cols;
    const int hairRows = closeUp ? 12 : sculpted ? 9 : std::max(5, rows - 2);
    addHairVolume(m, f, e, style, hairRows, hairCols, hairColour, skin, sculpted ? Sculpt::Full : Sculpt::Coarse,
                  nullptr, closeUp);
    if (style == HairStyle::Long)
        addLongHair(m, f, hair, closeUp ? 8 : sculpted ? 5 : 4, closeUp ? 24 : sculpted ? 18 : 8, sculpted);
    // Ears, nose and hair take the skin's plain shade, at the back of the head.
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
    const HairStyle style = hairStyle(headType);
    const bool fine = detail <= 0;
    const Sculpt sculpt = fine ? Sculpt::Full : Sculpt::Coarse;
    const bool curls = style == HairStyle::Curls;
    const bool closeUp = detail < 0;
    const int cols = closeUp ? (curls ? 84 : 60) : fine ? (curls ? 72 : 48) : 14;
    const int rows = closeUp ? (curls ? 22 : 10) : fine ? (curls ? 19 : 8) : 5;
    switch (style) {
    case HairStyle::Quiff: {
        // Swept up and back from the front of the hairline, highest just behind it.
        const std::function<float(float, float)> lift = [&](float theta, float phi) {
            float q = aroundFromFront(phi);
            return 0.22f * spot(theta - f.hairFront * 0.72f, q, f.hairFront * 0.62f, 1.25f) - 0.004f;
        };
        addHairVolume(m, f, features(headType), style, rows, cols, hair, hair, sculpt, &lift);
        break;
    }
    case HairStyle::Bun: // tied high at the back, with its band
        addKnot(m, skullPoint(f, 0.78f, kPi, 1.24f), {0.030f, 0.026f, 0.028f}, angleAxis(-30, axis::right), hair, 5,
                0.10f, fine ? 10 : 5, fine ? 18 : 8);
        addKnot(m, skullPoint(f, 0.80f, kPi, 1.07f), {0.021f, 0.010f, 0.021f}, angleAxis(50, axis::right),
                shade(hair, 0.45f), 0, 0, fine ? 6 : 4, fine ? 16 : 8);
        break;
    case HairStyle::Patka: // the knot on top, its cloth folded round
        addKnot(m, skullPoint(f, 0.40f, 0, 1.13f), {0.030f, 0.022f, 0.026f}, angleAxis(-20, axis::right),
                shade(kPatkaCloth, 1.08f), 4, 0.09f, fine ? 10 : 5, fine ? 18 : 8);
        break;
    case HairStyle::Curls: {
        // A fuller head of curls over the crown, coming down to just short of the hairline.
        const std::function<float(float, float)> crown = [&](float theta, float phi) {
            float stop = hairlineAt(f, style, phi);
            return 0.16f * smoothStep(stop * 0.98f, stop * 0.7f, theta) - 0.004f;
        };
        addHairVolume(m, f, features(headType), style, rows, cols, hair, hair, sculpt, &crown);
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

Vec3 headPointAt(int headType, const Vec2& uv) { return headSurfacePoint(faceShape(headType), features(headType), uv); }

float headBrow(int headType) { return faceShape(headType).brow; }

Mesh beardMesh(int beardIndex, int headType, const Vec4& hair) {
    Mesh m;
    const FaceShape& f = faceShape(headType);
    int head = bi(B::Head);
    const FaceFeatures& e = features(headType);
    // On the upper lip, under the nose, standing a little off the sculpted skin.
    auto moustache = [&] {
        for (float sx : {-1.f, 1.f}) {
            const float x = sx * 0.012f, y = (-0.0395f + e.mouthY + e.upperLip) * 0.5f;
            Vec3 at = kSkullCentre + Vec3(x, y, frontSurfaceZ(f, x, y, Sculpt::Full, &e) - 0.0035f);
            addBlob(m, at, {0.016f, 0.005f, 0.007f}, hair, head, angleAxis(sx * -14, axis::forward), 8);
        }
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
        addBlob(m, kSkullCentre + Vec3(0, -0.084f, frontSurfaceZ(f, 0, -0.084f, Sculpt::Full, &e) - 0.012f),
                {0.022f, 0.024f, 0.016f}, hair, head, kIdentity, 10);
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
            float y, across, deep, back, z;
            bool strapped;
        };
        // From above the knee (the knee roll) to the top of the shoe, standing proud at the front
        // and round the sides; behind, the pad is open on the trousers, but for its straps.
        const Row rows[] = {
            {0.66f, 0.068f, 0.060f, 0.040f, 0.030f, false}, {0.58f, 0.082f, 0.074f, 0.044f, 0.035f, false},
            {0.52f, 0.078f, 0.070f, 0.044f, 0.036f, false}, {0.47f, 0.082f, 0.074f, 0.086f, 0.036f, true},
            {0.44f, 0.080f, 0.072f, 0.046f, 0.036f, false}, {0.34f, 0.080f, 0.072f, 0.046f, 0.032f, false},
            {0.29f, 0.080f, 0.072f, 0.103f, 0.030f, true},  {0.26f, 0.078f, 0.070f, 0.046f, 0.030f, false},
            {0.14f, 0.074f, 0.066f, 0.046f, 0.040f, false}, {0.085f, 0.070f, 0.060f, 0.050f, 0.055f, false}};
        std::vector<SculptRow> sculpted;
        auto add = [&](const Row& r, float y, float scale, float back, const Vec4& c, bool ribbed) {
            float w = y > 0.5f ? (y - 0.5f) / 0.16f : 0.f;
            SculptRow row;
            row.s = {{r.across * scale, r.deep * scale, r.across * scale, back}, 0, {x, y, r.z}};
            row.colour = c;
            row.bone = shin, row.bone2 = thigh, row.weight2 = clamp01(w) * 0.6f;
            row.at = ribbed ? y : -1; // below 0: no ribs (the straps, the knee roll, the foot)
            sculpted.push_back(row);
        };
        for (const Row& r : rows) {
            const float plainBack = r.strapped ? 0.046f : r.back;
            const bool ribbed = r.y > 0.12f && r.y < 0.6f;
            if (r.strapped) {
                add(r, r.y, 1, plainBack, colour, ribbed);
                add(r, r.y, 1.02f, r.back, strap, false);
                add(r, r.y - 0.025f, 1.02f, r.back, strap, false);
                add(r, r.y - 0.025f, 1, plainBack, colour, ribbed);
            } else {
                add(r, r.y, 1, plainBack, colour, ribbed);
            }
        }
        // The front is in cane-filled ribs, side by side down the pad.
        constexpr int kRound = 14;
        addSculpted(m, sculpted, axis::right, axis::forward, -axis::up, kRound, kShutStart | kShutEnd,
                    [](const SculptRow& r, float a, const Vec3&) {
                        if (r.at < 0 || a < 0.3f || a > kPi - 0.3f) return Relief{};
                        int column = static_cast<int>(std::lround(a * kRound / (2 * kPi)));
                        return column % 2 ? Relief{0.005f, 0} : Relief{0, 0.12f};
                    });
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
