#include "match/presentation/players/player_figure.h"

#include "foundation/card.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/face_skins.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/hand_poses.h"
#include "match/presentation/players/player_kit.h"
#include "platform/animation/skeleton.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/planar_shadows.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/content_error.h"
#include "platform/ui/text/text_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace mq::players {

namespace {
constexpr int kLevels = 5;
/// Screen heights (fractions of the screen) at which each level of detail takes over.
constexpr float kLevelHeights[kLevels] = {0.42f, 0.22f, 0.1f, 0.06f, 0.0f};
/// The close level: the sculpted head with its hair, and the posed hands, where a head covers
/// some forty pixels or more of a 720-line picture.
constexpr int kCloseLevel = 0;
/// The near level: the closest body, with the coarser head, hair and beard, and the body's own
/// palms for hands (a head of a few dozen pixels, a hand of a few).
constexpr int kNearLevel = 1;
/// The middle level: a coarser body too.
constexpr int kMidLevel = 2;
/// The far level: a plain head, and no beard or lettering.
constexpr int kFarLevel = 3;
/// The farthest, a fielder out in the deep from the bowler's end: the body and a plain head
/// as coarse as its shadow, in one piece.
constexpr int kFarFieldLevel = 4;
/// The body's detail (bodyMesh's) at each level.
constexpr int kBodyDetail[kLevels] = {0, 0, 1, 2, kCasterDetail};
constexpr int kBodyDetails = kCasterDetail + 1;
static_assert(kBodyDetail[kFarFieldLevel] == kCasterDetail, "the far field's body is the shadow caster's");
static_assert(kBodyDetails == 4, "a figure keeps one body of each detail");
/// The share of the screen's height that a head (with its hair) must fill, at the closest
/// level, to be drawn finer still; it goes back to the closest level's head a little below.
constexpr float kCloseUpHead = 0.2f, kCloseUpHeadBack = 0.17f;
/// The height of a head with its hair, in metres.
constexpr float kHeadHeight = 0.25f;
/// The details of the heads and hair (headMesh's and hairStyleMesh's).
constexpr int kCloseDetail = 0, kMidDetail = 1, kFarDetail = 2;
/// The coarser heads of a face, as children of it: each one's detail, and the levels it is drawn at.
struct CoarseHead {
    const char* name;
    int detail, nearest, farthest;
};
constexpr CoarseHead kCoarseHeads[] = {{"mid_head", kMidDetail, kNearLevel, kMidLevel},
                                       {"far_head", kFarDetail, kFarLevel, kFarLevel}};
/// How far a planar shadow may reach from the figure's bones, in metres (its bounds).
constexpr float kPlanarShadowReach = 6;
/// A planar shadow fades out this many times per metre from the feet (out by 5 m).
constexpr float kPlanarShadowFade = 0.2f;

Vec4 hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1}; }
const Vec4 kWhite = hex(0xF2F1EA), kGrille = hex(0x8C9096);

std::shared_ptr<Material> plain(float smoothness = 0.2f) {
    auto m = Material::make(Vec4(1));
    m->smoothness = smoothness;
    return m;
}

/// What a mesh is made from: the part and its numbers, byte for byte.
class MeshKey {
public:
    explicit MeshKey(std::string_view part) : key_(part) {}
    MeshKey& operator<<(float v) { return bytes(&v, sizeof v); }
    MeshKey& operator<<(int v) { return bytes(&v, sizeof v); }
    MeshKey& operator<<(bool v) { return *this << static_cast<int>(v); }
    MeshKey& operator<<(const Vec3& v) { return *this << v.x << v.y << v.z; }
    MeshKey& operator<<(const Vec4& v) { return *this << v.x << v.y << v.z << v.w; }
    const std::string& text() const { return key_; }

private:
    MeshKey& bytes(const void* p, std::size_t n) {
        key_.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string key_;
};

/// Many figures are dressed alike, and a mesh never changes once made: each is made once for
/// what it is made from, and shared for as long as some figure shows it.
template <class Make>
std::shared_ptr<Mesh> shared(const MeshKey& key, Make&& make) {
    static std::map<std::string, std::weak_ptr<Mesh>> made;
    auto& slot = made[key.text()];
    if (auto mesh = slot.lock()) return mesh;
    auto mesh = std::make_shared<Mesh>(make());
    slot = mesh;
    return mesh;
}

MeshKey& operator<<(MeshKey& k, const BodyColours& c) {
    return k << c.shirt << c.shirtTrim << c.trousers << c.skin << c.shoes << c.coat << c.longSleeves << c.gloved;
}

/// A mesh modelled on the rest pose, without its bone weights, as a rigid part of one bone.
Mesh rigid(Mesh mesh, const Vec3& boneRest) {
    mesh.boneIndices.clear();
    mesh.boneWeights.clear();
    mesh.transform(trs(-boneRest, kIdentity, Vec3(1)));
    return mesh;
}

std::shared_ptr<Mesh> bodyShape(const BodyColours& colours, int level) {
    MeshKey key("body");
    key << colours << level;
    return shared(key, [&] { return bodyMesh(colours, level); });
}
/// The coarsest body with a plain head in the skin and the hair's colours: the shadow that
/// the figure casts, and the figure itself in the far field.
std::shared_ptr<Mesh> casterShape(const BodyColours& colours, const Vec4& hair) {
    MeshKey key("caster");
    key << colours << hair;
    return shared(key, [&] {
        Mesh m = bodyMesh(colours, kCasterDetail);
        m.append(headCasterMesh(colours.skin, hair), Mat4(1));
        return m;
    });
}
std::shared_ptr<Mesh> handsShape(const Vec4& skin, HandPose left, HandPose right) {
    return shared(MeshKey("hands") << skin << static_cast<int>(left) << static_cast<int>(right),
                  [&] { return handsMesh(skin, left, right); });
}
std::shared_ptr<Mesh> padsShape(const Vec4& colour, const Vec4& trim) {
    return shared(MeshKey("pads") << colour << trim, [&] { return padsMesh(colour, trim); });
}
std::shared_ptr<Mesh> glovesShape(const Vec4& colour, const Vec4& palm, bool keeper) {
    return shared(MeshKey("gloves") << colour << palm << keeper, [&] { return glovesMesh(colour, palm, keeper); });
}
/// A face (0-5) and its beards, as rigid parts of the head.
std::shared_ptr<Mesh> headShape(int face, const Vec4& skin, const Vec4& hair, int level, const Vec3& headRest) {
    return shared(MeshKey("head") << face << skin << hair << level << headRest,
                  [&] { return rigid(headMesh(face + 1, skin, hair, level), headRest); });
}
std::shared_ptr<Mesh> beardShape(int beard, int face, const Vec4& hair, const Vec3& headRest) {
    return shared(MeshKey("beard") << beard << face << hair << headRest,
                  [&] { return rigid(beardMesh(beard, face + 1, hair), headRest); });
}
std::shared_ptr<Mesh> hairShape(int face, const Vec4& hair, int level, const Vec3& headRest) {
    return shared(MeshKey("hair") << face << hair << level << headRest,
                  [&] { return rigid(hairStyleMesh(face + 1, hair, level), headRest); });
}
std::shared_ptr<Mesh> helmetShape(const Vec4& colour, const Vec3& headRest) {
    return shared(MeshKey("helmet") << colour << headRest,
                  [&] { return rigid(helmetMesh(colour, kGrille), headRest); });
}
std::shared_ptr<Mesh> capShape(const Vec4& colour, const Vec4& trim, const Vec3& headRest) {
    return shared(MeshKey("cap") << colour << trim << headRest, [&] { return rigid(capMesh(colour, trim), headRest); });
}
std::shared_ptr<Mesh> batShape(const Vec4& blade, const Vec4& grip) {
    return shared(MeshKey("bat") << blade << grip, [&] { return batMesh(blade, grip); });
}

SkinnedMeshRenderer& skinned(Object& o, const Skeleton& skeleton, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<Material> material) {
    auto& r = o.addComponent<SkinnedMeshRenderer>();
    r.mesh = std::move(mesh);
    for (int i = 0; i < skeleton.boneCount(); ++i) {
        r.bones.emplace_back(skeleton.bone(i));
        r.inverseBindPoses.push_back(glm::inverse(skeleton.restMatrix(i)));
    }
    r.material = std::move(material);
    return r;
}

MeshRenderer& meshOn(Object& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    return r;
}

Vec3 restOf(const Skeleton& s, HumanBone b) { return Vec3(s.restMatrix(static_cast<int>(b))[3]); }

// Glyphs of the lettering, five columns by seven rows, a row per five characters.
constexpr const char* kGlyphs[] = {
    "01110100011000111111100011000110001", "11110100011000111110100011000111110", "01110100011000010000100001000101110",
    "11110100011000110001100011000111110", "11111100001000011110100001000011111", "11111100001000011110100001000010000",
    "01110100011000010111100011000101111", "10001100011000111111100011000110001", "01110001000010000100001000010001110",
    "00111000100001000010000101001001100", "10001100101010011000101001001010001", "10000100001000010000100001000011111",
    "10001110111010110101100011000110001", "10001100011100110101100111000110001", "01110100011000110001100011000101110",
    "11110100011000111110100001000010000", "01110100011000110001101011001001101", "11110100011000111110101001001010001",
    "01111100001000001110000010000111110", "11111001000010000100001000010000100", "10001100011000110001100011000101110",
    "10001100011000110001100010101000100", "10001100011000110101101011010101010", "10001100010101000100010101000110001",
    "10001100010101000100001000010000100", "11111000010001000100010001000011111", "01110100011001110101110011000101110",
    "00100011000010000100001000010001110", "01110100010000100010001000100011111", "11111000100010000010000011000101110",
    "00010001100101010010111110001000010", "11111100001111000001000011000101110", "00110010001000011110100011000101110",
    "11111000010001000100010000100001000", "01110100011000101110100011000101110", "01110100011000101111000010001001100",
};
const char* glyphOf(char c) {
    if (c >= 'A' && c <= 'Z') return kGlyphs[c - 'A'];
    if (c >= '0' && c <= '9') return kGlyphs[26 + (c - '0')];
    return nullptr;
}

constexpr int kLetteringSize = 256;
using LetteringPixels = std::vector<std::uint8_t>;

/// The shirt's letters in the heading face: `text` set in one line, centred across the
/// texture in the band from `top` down `height` texels, narrowed to `maxWidth`. False
/// when the game's fonts are not to be had (a tool without its content).
bool letterInFace(LetteringPixels& px, const std::string& text, int top, int height, int maxWidth) {
    if (text.empty()) return true;
    TextEngine* engine = nullptr;
    try {
        engine = &TextEngine::shared();
    } catch (const ContentError&) { return false; }
    TextStyle style;
    style.font = "Bebas Neue";
    style.weight = font_weight::kBold;
    style.size = 100;
    style.wrap = false;
    style.richText = false;
    TextLayout layout = engine->layout(text, style, {0, 0});
    if (layout.quads.empty()) return false;
    Vec2 lo(1e9f), hi(-1e9f);
    for (auto& q : layout.quads) {
        lo = glm::min(lo, q.min);
        hi = glm::max(hi, q.max);
    }
    // The quads carry the distance field's margin round each glyph: the ink is that much smaller.
    const float margin = style.size * GlyphAtlas::kSpread / GlyphAtlas::kPixelsPerEm;
    const Vec2 ink = glm::max(hi - lo - Vec2(2 * margin), Vec2(1));
    const float scale = std::min(height / ink.y, maxWidth / ink.x);
    const Vec2 origin(kLetteringSize * 0.5f - (lo.x + hi.x) * 0.5f * scale, top + (hi.y - margin) * scale);
    const auto& pages = engine->atlas().pages();
    for (auto& q : layout.quads) {
        if (q.page < 0 || q.page >= static_cast<int>(pages.size())) continue;
        const AtlasPage& page = pages[static_cast<std::size_t>(q.page)];
        // Texels of the shirt, y down, that the glyph's quad covers.
        const int x0 = static_cast<int>(std::floor(origin.x + q.min.x * scale)),
                  x1 = static_cast<int>(std::ceil(origin.x + q.max.x * scale));
        const int y0 = static_cast<int>(std::floor(origin.y - q.max.y * scale)),
                  y1 = static_cast<int>(std::ceil(origin.y - q.min.y * scale));
        const float across = (q.max.x - q.min.x) * scale, down = (q.max.y - q.min.y) * scale;
        if (across <= 0 || down <= 0) continue;
        // Half a texel of the shirt in distance-field values: the edge's soft width.
        const float soft = 0.5f * (q.uvMax.x - q.uvMin.x) * page.width / across * (128.f / GlyphAtlas::kSpread) / 255.f;
        for (int y = std::max(0, y0); y < std::min(kLetteringSize, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kLetteringSize, x1); ++x) {
                const float fu = (x + 0.5f - (origin.x + q.min.x * scale)) / across;
                const float fv = (y + 0.5f - (origin.y - q.max.y * scale)) / down;
                const float u = (q.uvMin.x + (q.uvMax.x - q.uvMin.x) * fu) * page.width - 0.5f;
                const float v = (q.uvMax.y + (q.uvMin.y - q.uvMax.y) * fv) * page.height - 0.5f;
                auto at = [&](int i, int j) {
                    i = std::clamp(i, 0, page.width - 1);
                    j = std::clamp(j, 0, page.height - 1);
                    return page.pixels[static_cast<std::size_t>(j) * page.width + i] / 255.f;
                };
                const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
                const float a = u - i, b = v - j;
                const float value = (at(i, j) * (1 - a) + at(i + 1, j) * a) * (1 - b) +
                                    (at(i, j + 1) * (1 - a) + at(i + 1, j + 1) * a) * b;
                const float cover = glm::smoothstep(0.5f - soft, 0.5f + soft, value);
                std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kLetteringSize + x) * 4];
                const auto alpha = static_cast<std::uint8_t>(std::lround(cover * 255));
                if (alpha > p[3]) p[0] = p[1] = p[2] = 255, p[3] = alpha;
            }
    }
    return true;
}

/// The same in cells of a five by seven grid, for a tool without the game's fonts.
void letterInCells(LetteringPixels& px, const std::string& text, int top, int cell) {
    int advance = cell * 6, width = static_cast<int>(text.size()) * advance - cell;
    int left = (kLetteringSize - width) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* g = glyphOf(text[i]);
        if (!g) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (g[row * 5 + col] != '1') continue;
                for (int y = 0; y < cell; ++y)
                    for (int x = 0; x < cell; ++x) {
                        int px0 = left + static_cast<int>(i) * advance + col * cell + x, py = top + row * cell + y;
                        if (px0 < 0 || px0 >= kLetteringSize || py < 0 || py >= kLetteringSize) continue;
                        std::uint8_t* p = &px[(py * kLetteringSize + px0) * 4];
                        p[0] = p[1] = p[2] = p[3] = 255;
                    }
            }
    }
}

/// The lettering's pixels: the name across the shoulders, the number large below.
LetteringPixels letteringPixels(const std::string& name, const std::string& number) {
    LetteringPixels px(kLetteringSize * kLetteringSize * 4, 0);
    if (!letterInFace(px, name, 18, 40, 224) || !letterInFace(px, number, 84, 130, 200)) {
        std::fill(px.begin(), px.end(), 0);
        int nameCell = std::clamp(kLetteringSize / std::max<int>(1, static_cast<int>(name.size()) * 6), 2, 6);
        letterInCells(px, name, 18, nameCell);
        letterInCells(px, number, 80, 20);
    }
    return px;
}

/// The lettering as a texture, painted when its pixels are first wanted (a run that draws
/// nothing never paints it).
std::shared_ptr<Texture> letteringTexture(const std::string& name, const std::string& number) {
    auto t = Texture::painted(kLetteringSize, kLetteringSize, [name, number] { return letteringPixels(name, number); });
    t->setFilter(Texture::Filter::Mipmap);
    return t;
}

/// A patch over the back of the shirt, from the shoulder blades to the small of the back.
Mesh letteringPatch() {
    Mesh m;
    constexpr int kCols = 12, kRows = 10;
    constexpr float kTop = 1.43f, kBottom = 1.07f, kHalfWidth = 0.15f, kProud = 0.004f;
    for (int r = 0; r <= kRows; ++r)
        for (int c = 0; c <= kCols; ++c) {
            float u = float(c) / kCols, v = float(r) / kRows;
            float y = kTop + (kBottom - kTop) * v;
            float x = (u * 2 - 1) * kHalfWidth;
            // On the back of the shirt, a little proud of the cloth.
            Vec3 at = shirtBackAt(x, y);
            m.positions.push_back({-x, y, at.z - kProud});
            m.normals.push_back({0, 0, -1});
            m.uvs.push_back({1 - u, 1 - v});
            float chest = clamp01((y - 1.18f) / 0.12f);
            m.boneIndices.push_back({std::uint8_t(HumanBone::Spine), std::uint8_t(HumanBone::Chest), 0, 0});
            m.boneWeights.push_back({1 - chest, chest, 0, 0});
        }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            std::uint32_t a = r * (kCols + 1) + c, b = a + 1, d = a + kCols + 1, e = d + 1;
            m.indices.insert(m.indices.end(), {a, b, d, b, e, d});
        }
    m.markChanged();
    return m;
}
} // namespace

Vec4 skinColour(SkinTone tone, int headType) {
    static const Vec4 fair[kFaceCount] = {hex(0xE8B896), hex(0xDDA67F), hex(0xF0C4A4),
                                          hex(0xE2AE88), hex(0xD49B74), hex(0xE6B28E)};
    static const Vec4 dark[kFaceCount] = {hex(0x8C5A3C), hex(0x7A4B30), hex(0x9C6846),
                                          hex(0x6B4028), hex(0xA57250), hex(0x5E3A26)};
    int i = std::clamp(headType, 1, kFaceCount) - 1;
    return tone == SkinTone::Fair ? fair[i] : dark[i];
}

Vec4 hairColour(SkinTone tone, int headType) {
    static const Vec4 fair[kFaceCount] = {hex(0x5A3B22), hex(0x2E2018), hex(0xB88A4A),
                                          hex(0x3C2A1C), hex(0x6E5036), hex(0x1E1612)};
    int i = std::clamp(headType, 1, kFaceCount) - 1;
    return tone == SkinTone::Fair ? fair[i] : hex(0x15110F) * (0.9f + 0.02f * i);
}

Quat batInHand() {
    // The handle runs across the palm with the thumb pointing down it: the bat's +y (up
    // the handle) is the hand's -z, its face (+z) points along the fingers (+x).
    Mat3 m(Vec3(0, -1, 0), Vec3(0, 0, -1), Vec3(1, 0, 0));
    return glm::normalize(glm::quat_cast(m));
}

Object& ballHold(Skeleton& skeleton, bool rightHand, bool keeperGlove) {
    static constexpr std::string_view kName = "BallHold";
    Object& prop = *skeleton.bone(rightHand ? HumanBone::PropR : HumanBone::PropL);
    for (Object* c : prop.children())
        if (c->name() == kName) return *c;
    Object& hold = prop.world().create(std::string(kName), &prop);
    hold.setLocalPosition(ballInHandOffset(keeperGlove));
    return hold;
}

namespace {
/// What covers the look's head seen from far off: its hair, or its patka.
Vec4 headCover(const FigureLook& look) { return headCoverColour(look.headType, hairColour(look.tone, look.headType)); }

BodyColours coloursOf(const FigureLook& look) {
    BodyColours colours;
    colours.skin = skinColour(look.tone, look.headType);
    if (look.role == PlayerRole::Umpire) {
        colours.shirt = kWhite;
        colours.shirtTrim = hex(0xD8D8D2);
        colours.trousers = hex(0x23252B);
        colours.shoes = hex(0x1A1A1C);
        colours.coat = true;
    } else {
        colours.shirt = look.kit.primary;
        colours.shirtTrim = look.kit.trim;
        colours.trousers = look.kit.secondary;
        colours.shoes = kWhite;
    }
    colours.gloved = look.role == PlayerRole::Batsman || look.role == PlayerRole::WicketKeeper;
    return colours;
}
} // namespace

namespace {
std::vector<const PlayerFigure*>& everyFigure() {
    static std::vector<const PlayerFigure*> figures;
    return figures;
}
} // namespace

PlayerFigure::PlayerFigure() { everyFigure().push_back(this); }

PlayerFigure::~PlayerFigure() { std::erase(everyFigure(), this); }

std::size_t PlayerFigure::countIn(const World& world) {
    return static_cast<std::size_t>(std::count_if(everyFigure().begin(), everyFigure().end(),
                                                  [&](const PlayerFigure* f) { return &f->world() == &world; }));
}

std::vector<const PlayerFigure*> PlayerFigure::allIn(const World& world) {
    std::vector<const PlayerFigure*> out;
    for (const PlayerFigure* f : everyFigure())
        if (&f->world() == &world) out.push_back(f);
    return out;
}

Skeleton& PlayerFigure::skeleton() const { return *object().getComponent<Skeleton>(); }

PlayerFigure& PlayerFigure::build(World& world, const FigureLook& look, Object* parent) {
    Object& root = world.create(look.name.empty() ? std::string(enumName(look.role)) : look.name, parent);
    Skeleton& skeleton = Skeleton::build(root);
    auto& figure = root.addComponent<PlayerFigure>();
    figure.look_ = look;
    figure.helmet_ = look.kit.primary;

    const bool batsman = look.role == PlayerRole::Batsman, keeper = look.role == PlayerRole::WicketKeeper;
    const bool umpire = look.role == PlayerRole::Umpire;
    BodyColours colours = coloursOf(look);
    auto bodyMaterial = plain(0.18f);
    auto& kit = root.addComponent<PlayerKitToggler>();
    auto& dress = root.addComponent<PlayerColorAssigner>();
    dress.faceRenderer = dress.bodyRenderer = Ref<PlayerFigure>(&figure);
    if (!umpire) dress.kitRenderer = Ref<PlayerFigure>(&figure);
    auto& lod = root.addComponent<LodGroup>();
    for (int detail = 0; detail < kBodyDetails; ++detail) {
        Object& part = world.create("body_lod" + std::to_string(detail), &root);
        auto mesh = detail == kCasterDetail ? casterShape(colours, headCover(look)) : bodyShape(colours, detail);
        figure.bodies_[detail] = Ref<SkinnedMeshRenderer>(&skinned(part, skeleton, std::move(mesh), bodyMaterial));
    }
    for (int level = 0; level < kLevels; ++level)
        lod.levels.push_back({kLevelHeights[level], {Ref<Renderer>(figure.bodies_[kBodyDetail[level]].get())}});
    if (!colours.gloved) {
        // The bare hands close up, posed (further off the body's own palms stand for them).
        Object& hands = world.create("hands", &root);
        auto& r =
            skinned(hands, skeleton, handsShape(colours.skin, HandPose::Relaxed, HandPose::Relaxed), bodyMaterial);
        lod.levels[kCloseLevel].renderers.emplace_back(&r);
        figure.hands_ = Ref<SkinnedMeshRenderer>(&r);
        figure.handSkin_ = colours.skin;
        root.addComponent<HandPoser>();
    }

    // The kit of the role, on the legs and hands, drawn at every distance.
    if (batsman || keeper) {
        Object& pads = world.create("pads", &root);
        figure.pads_ =
            Ref<SkinnedMeshRenderer>(&skinned(pads, skeleton, padsShape(kWhite, look.kit.trim), plain(0.3f)));
        Object& gloves = world.create("gloves", &root);
        // A keeper's gloves have red rubber palms; a batsman's palms take the side's trim.
        Vec4 palm = keeper ? hex(0xB6452C) : look.kit.trim;
        figure.gloves_ =
            Ref<SkinnedMeshRenderer>(&skinned(gloves, skeleton, glovesShape(kWhite, palm, keeper), plain(0.25f)));
        kit.kit.emplace_back(&pads);
        kit.kit.emplace_back(&gloves);
    }

    // The faces, each with its beards, as rigid parts of the head.
    Object* head = skeleton.bone(HumanBone::Head);
    Vec3 headRest = restOf(skeleton, HumanBone::Head);
    Object& faces = world.create("faces", head);
    auto headMaterial = plain(0.22f);
    headMaterial->shader = &faceShader();
    const bool highEnd = highEndFaceSkins();
    // Close up the detailed face, further a coarser one, both with the beard; far away a
    // plain head of the same face.
    auto drawnAt = [&](Renderer& r, int nearest, int farthest) {
        for (int level = nearest; level <= farthest; ++level) lod.levels[level].renderers.emplace_back(&r);
    };
    auto near = [&](Renderer& r) { drawnAt(r, kCloseLevel, kFarLevel - 1); };
    for (int f = 0; f < kFaceCount; ++f) {
        // The meshes are put on the face that is shown (dressShownFace).
        Object& face = world.create("face_" + std::to_string(f + 1), &faces);
        drawnAt(meshOn(face, nullptr, headMaterial), kCloseLevel, kCloseLevel);
        for (const auto& coarse : kCoarseHeads)
            drawnAt(meshOn(world.create(coarse.name, &face), nullptr, headMaterial), coarse.nearest, coarse.farthest);
        for (int b = 1; b < kBeardCount; ++b) {
            Object& beard = world.create("beard_" + std::to_string(b), &face);
            near(meshOn(beard, nullptr, headMaterial));
            beard.setActive(false);
            figure.beards_[f][b] = Ref<Object>(&beard);
        }
        Object& style = world.create("hair_style", &face);
        drawnAt(meshOn(style, nullptr, headMaterial), kCloseLevel, kCloseLevel);
        Object& coarseStyle = world.create("mid_hair_style", &face);
        drawnAt(meshOn(coarseStyle, nullptr, headMaterial), kNearLevel, kMidLevel);
        figure.hairStyles_[f][0] = Ref<Object>(&style);
        figure.hairStyles_[f][1] = Ref<Object>(&coarseStyle);
        face.setActive(false);
        figure.faces_[f] = Ref<Object>(&face);
        figure.setFaceSkin(f + 1, faceSkinTexture(f + 1, highEnd));
    }
    // Head wear, one object each, shown one at a time.
    Object& wear = world.create("head_wear", head);
    kit.kit.emplace_back(&wear);
    const std::pair<HeadWear, std::shared_ptr<Mesh>> wears[] = {
        {HeadWear::Helmet, helmetShape(look.kit.primary, headRest)},
        {HeadWear::Cap, capShape(look.kit.primary, look.kit.trim, headRest)},
        {HeadWear::Goggles, shared(MeshKey("goggles") << headRest, [&] { return rigid(gogglesMesh(), headRest); })},
        {HeadWear::FestiveCap,
         shared(MeshKey("festive cap") << headRest, [&] { return rigid(festiveCapMesh(), headRest); })},
        {HeadWear::UmpireHat,
         shared(MeshKey("umpire hat") << headRest, [&] { return rigid(umpireHatMesh(), headRest); })},
    };
    for (auto& [kind, mesh] : wears) {
        Object& o = world.create(std::string(enumName(kind)), &wear);
        meshOn(o, mesh, plain(kind == HeadWear::Helmet || kind == HeadWear::Goggles ? 0.6f : 0.15f));
        o.setActive(false);
        figure.wearObjects_[static_cast<int>(kind)] = Ref<Object>(&o);
    }

    // Lettering on the back of the shirt.
    if (!umpire) {
        Object& letters = world.create("lettering", &root);
        auto material = std::make_shared<Material>();
        material->blend = BlendMode::Cutout;
        material->colour = look.kit.trim;
        material->smoothness = 0.1f;
        auto& r = skinned(letters, skeleton, shared(MeshKey("lettering"), [] { return letteringPatch(); }), material);
        r.castShadows = false;
        near(r);
        figure.lettering_ = Ref<Object>(&letters);
        figure.setLettering(look.name, look.number);
    }

    // The shadows: the lowest detail with a plain head casts for every part but the bat, into the
    // shadow map and, flattened, as a floodlit ground's planar shadows (hidden until the
    // ground starts them).
    {
        MeshKey flatKey("planar shadow");
        flatKey << colours;
        auto caster = casterShape(colours, headCover(look));
        for (auto* r : root.getComponentsInChildren<Renderer>(true)) r->castShadows = false;
        Object& coarse = world.create("shadow_caster", &root);
        skinned(coarse, skeleton, caster, plain()).shadowsOnly = true;
        Object& shadow = world.create("planar_shadow", &root);
        definePlanarShadowShaders();
        auto flat = shared(flatKey, [&] { return planarShadowMesh(*caster); });
        auto& r = skinned(shadow, skeleton, flat, std::make_shared<Material>(kPlanarShadowShaders[0]));
        r.material->lit = false;
        r.material->blend = BlendMode::Transparent;
        r.castShadows = false;
        r.receiveShadows = false;
        r.boundsMargin = kPlanarShadowReach;
        r.setEnabled(false);
        shadow.addComponent<PlanarShadow>().m_ShadowHeight = kPlanarShadowFade;
    }

    if (umpire) {
        // The coin he tosses, hidden until the toss shows it.
        Object& coin = world.create("TossCoin", &root);
        meshOn(coin, shared(MeshKey("toss coin"), [] { return tossCoinMesh(); }), plain(0.7f)).castShadows = false;
        coin.setActive(false);
    }

    if (batsman) {
        Object& bat = world.create("bat", skeleton.bone(HumanBone::PropR));
        meshOn(bat, batShape(hex(0xE6CC97), hex(0x1F2433)), plain(0.35f));
        bat.setLocalRotation(batInHand());
        figure.bat_ = Ref<Object>(&bat);
        kit.kit.emplace_back(&bat);
    }

    figure.showFace(look.headType, look.beardType);
    if (figure.face_ < 0) figure.showFace(1, 1);
    HeadWear defaultWear = batsman ? HeadWear::Helmet : umpire ? HeadWear::UmpireHat : HeadWear::None;
    figure.setHeadWear(look.headWear.value_or(defaultWear));
    figure.setLeftHanded(look.leftHanded);
    return figure;
}

void PlayerFigure::setKit(const NationalKit& kit) {
    look_.kit = kit;
    rebuildBody();
    rebuildPadsAndGloves();
    setHelmetColour(kit.primary);
    if (auto* o = lettering_.get()) o->getComponent<SkinnedMeshRenderer>()->material->colour = kit.trim;
}

void PlayerFigure::rebuildBody() {
    BodyColours colours = coloursOf(look_);
    if (shoe_) colours.shoes = *shoe_;
    if (skin_) colours.skin = *skin_;
    for (int detail = 0; detail < kBodyDetails; ++detail)
        if (auto* r = bodies_[detail].get())
            r->mesh = detail == kCasterDetail ? casterShape(colours, headCover(look_)) : bodyShape(colours, detail);
    if (handSkin_ != colours.skin) handsHeld_.clear();
    handSkin_ = colours.skin;
    if (auto* r = hands_.get()) r->mesh = handsShape(handSkin_, handPoses_[0], handPoses_[1]);
}

void PlayerFigure::setHandPoses(HandPose left, HandPose right) {
    if (handPoses_[0] == left && handPoses_[1] == right) return;
    handPoses_[0] = left;
    handPoses_[1] = right;
    auto* r = hands_.get();
    if (!r) return;
    r->mesh = handsShape(handSkin_, left, right);
    // The poses a figure has taken come back ball after ball: each is kept, not made again.
    if (std::find(handsHeld_.begin(), handsHeld_.end(), r->mesh) == handsHeld_.end()) handsHeld_.push_back(r->mesh);
}

void PlayerFigure::setShirtColour(const Vec4& colour) {
    if (look_.kit.primary == colour) return;
    look_.kit.primary = colour;
    rebuildBody();
}

void PlayerFigure::setHelmetColour(const Vec4& colour) {
    Vec3 headRest = restOf(skeleton(), HumanBone::Head);
    if (auto* o = wearObjects_[static_cast<int>(HeadWear::Helmet)].get())
        o->getComponent<MeshRenderer>()->mesh = helmetShape(colour, headRest);
    if (auto* o = wearObjects_[static_cast<int>(HeadWear::Cap)].get())
        o->getComponent<MeshRenderer>()->mesh = capShape(colour, look_.kit.trim, headRest);
    helmet_ = colour;
}

void PlayerFigure::setSkinTone(SkinTone tone) {
    if (look_.tone == tone) return;
    look_.tone = tone;
    rebuildBody();
    recolourFaces();
}

void PlayerFigure::recolourFaces() { dressShownFace(); }

void PlayerFigure::dressShownFace() {
    Vec3 headRest = restOf(skeleton(), HumanBone::Head);
    for (int f = 0; f < kFaceCount; ++f) {
        Object* face = faces_[f].get();
        if (!face) continue;
        const bool shown = f == face_;
        Vec4 skin = skin_.value_or(skinColour(look_.tone, f + 1)), hair = hairColour(look_.tone, f + 1);
        auto put = [&](Object* o, auto make) {
            if (o) o->getComponent<MeshRenderer>()->mesh = shown ? make() : nullptr;
        };
        const int closest = closeUp_ ? kCloseUpDetail : kCloseDetail;
        put(face, [&] { return headShape(f, skin, hair, closest, headRest); });
        for (const auto& coarse : kCoarseHeads)
            put(face->find(coarse.name), [&] { return headShape(f, skin, hair, coarse.detail, headRest); });
        for (int b = 1; b < kBeardCount; ++b)
            put(beards_[f][b].get(), [&] { return beardShape(b, f, hair, headRest); });
        put(hairStyles_[f][0].get(), [&] { return hairShape(f, hair, closest, headRest); });
        put(hairStyles_[f][1].get(), [&] { return hairShape(f, hair, kMidDetail, headRest); });
    }
}

void PlayerFigure::lateUpdate() {
    // Only a drawn figure at the closest level can fill the screen with its head: the level
    // is the one the main camera last drew it at.
    bool closeUp = false;
    const auto* lod = object().getComponent<LodGroup>();
    const Camera* camera = lod && lod->currentLevel() == kCloseLevel ? Camera::main(world()) : nullptr;
    if (camera && !camera->orthographic) {
        Vec3 head = skeleton().bone(HumanBone::Head)->position();
        float dist = std::max(distance(head, camera->object().position()), kEpsilon);
        float screen = kHeadHeight / (2 * dist * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad));
        closeUp = screen >= (closeUp_ ? kCloseUpHeadBack : kCloseUpHead);
    }
    if (closeUp == closeUp_) return;
    closeUp_ = closeUp;
    dressShownFace();
}

void PlayerFigure::rebuildPadsAndGloves() {
    const bool keeper = look_.role == PlayerRole::WicketKeeper;
    if (auto* r = pads_.get()) r->mesh = padsShape(pad_.value_or(kWhite), look_.kit.trim);
    Vec4 palm = keeper ? hex(0xB6452C) : look_.kit.trim;
    if (auto* r = gloves_.get()) r->mesh = glovesShape(gloveColour_.value_or(kWhite), palm, keeper);
}

void PlayerFigure::setDressColours(const DressColours& dress) {
    look_.kit.primary = dress.tshirt;
    look_.kit.secondary = dress.trouser;
    shoe_ = dress.shoes, pad_ = dress.pad, gloveColour_ = dress.gloves, skin_ = dress.face;
    rebuildBody();
    rebuildPadsAndGloves();
    setHelmetColour(dress.helmet);
    recolourFaces();
}

void PlayerFigure::showFace(int headType, int beardType) {
    FaceChoice choice = chooseFace(headType, beardType);
    if (!choice.face) return;
    for (int f = 0; f < kFaceCount; ++f) {
        if (auto* o = faces_[f].get()) o->setActive(f == *choice.face);
        for (int b = 1; b < kBeardCount; ++b)
            if (auto* o = beards_[f][b].get()) o->setActive(f == *choice.face && choice.beard == b);
    }
    const bool changed = face_ != *choice.face;
    face_ = *choice.face;
    look_.headType = headType;
    look_.beardType = beardType;
    if (changed) dressShownFace();
}

void PlayerFigure::setFaceSkin(int headType, std::shared_ptr<Texture> skin) {
    if (headType < 1 || headType > kFaceCount || !skin) return;
    Object* face = faces_[headType - 1].get();
    if (!face) return;
    face->getComponent<MeshRenderer>()->properties.setTexture("_MainTex", skin);
    for (const auto& c : kCoarseHeads)
        if (Object* coarse = face->find(c.name))
            coarse->getComponent<MeshRenderer>()->properties.setTexture("_MainTex", skin);
}

std::shared_ptr<Texture> PlayerFigure::faceSkin(int headType) const {
    Object* face = headType >= 1 && headType <= kFaceCount ? faces_[headType - 1].get() : nullptr;
    return face ? face->getComponent<MeshRenderer>()->properties.getTexture("_MainTex") : nullptr;
}

void PlayerFigure::setHeadWear(HeadWear wear) {
    for (int i = 0; i < static_cast<int>(std::size(wearObjects_)); ++i)
        if (auto* o = wearObjects_[i].get()) o->setActive(i == static_cast<int>(wear));
    // What of the hair stands off the head goes under a cap, a hat or a helmet.
    const bool covered = wear != HeadWear::None && wear != HeadWear::Goggles;
    for (auto& levels : hairStyles_)
        for (auto& style : levels)
            if (auto* o = style.get()) o->setActive(!covered);
    wear_ = wear;
}

void PlayerFigure::setLettering(const std::string& name, const std::string& number) {
    look_.name = name;
    look_.number = number;
    auto* o = lettering_.get();
    if (!o) return;
    auto* r = o->getComponent<SkinnedMeshRenderer>();
    // The shirt is lettered again for every role it is dressed for: the same letters keep their texture.
    std::string letters = shirtName(name) + '\n' + shirtNumber(number);
    if (r->material->texture && letters == letteredAs_) return;
    letteredAs_ = letters;
    r->material->texture = letteringTexture(shirtName(name), shirtNumber(number));
}

void PlayerFigure::setLetteringColour(const Vec4& colour) {
    if (auto* o = lettering_.get()) o->getComponent<SkinnedMeshRenderer>()->material->colour = colour;
}

void PlayerFigure::wearCard(const model::Card& card, int shirtNumber) {
    if (lettering_.get()) setLettering(::textOr(card.name), std::to_string(shirtNumber));
    showFace(card.headtype, card.beardtype);
}

void PlayerFigure::setBatColours(const Vec4& blade, const Vec4& grip) {
    if (auto* bat = bat_.get()) bat->getComponent<MeshRenderer>()->mesh = batShape(blade, grip);
}

void PlayerFigure::setLeftHanded(bool left) {
    look_.leftHanded = left;
    auto* bat = bat_.get();
    if (!bat) return;
    Object* hand = skeleton().bone(left ? HumanBone::PropL : HumanBone::PropR);
    if (bat->parent() != hand) bat->setParent(hand, false);
    Quat q = batInHand();
    bat->setLocalPosition(Vec3(0));
    bat->setLocalRotation(left ? Quat(q.w, q.x, -q.y, -q.z) : q);
}

Object& buildStumps(World& world, Object* parent) {
    Object& o = world.create("stumps", parent);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(stumpsMesh(hex(0xEFE2C4)));
    r.material = plain(0.3f);
    return o;
}

} // namespace mq::players
