#pragma once
// What the interface draws in one frame, free of GL: quads in canvas units with
// their texture and clip rectangle, in drawing order. Consecutive quads that share
// a texture, a clip and whether they are shaped merge into one command, so a screen
// costs a handful of draw calls. Panels need no texture at all: a quad carries its own
// rounded-corner shape (radius, outline), which the shader turns into a smooth edge;
// quads without one are drawn by a cheaper program.

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mq {

class Texture;

/// Colour packed as RGBA bytes.
std::uint32_t packColor(Vec4 c);

/// How the fragment shader reads a quad.
enum class QuadMode : std::uint8_t {
    Texture = 0,  // RGBA texture times colour (white for plain fills)
    Distance = 1, // a glyph's distance field (one channel, 0.5 on the outline) times colour
    Solid = 2,    // colour only: samples nothing, so it joins the draw call of any texture
};

/// What a quad samples: a texture, a page of the glyph atlas, or nothing (a solid fill).
struct DrawTexture {
    Texture* texture = nullptr;
    int atlasPage = -1;
    static DrawTexture of(Texture* t) { return {t, -1}; }
    static DrawTexture atlas(int page) { return {nullptr, page}; }
    bool none() const { return !texture && atlasPage < 0; }
    friend bool operator==(const DrawTexture&, const DrawTexture&) = default;
};

struct UiVertex {
    Vec3 position; // canvas units (a world canvas: world units in metres)
    Vec2 uv;
    std::uint32_t color;
    Vec2 local;    // position inside the shape, from its centre, in canvas units
    Vec2 halfSize; // half size of the shape
    Vec4 shape;    // corner radius, outline width, mode, edge softness (all canvas units)
    std::uint32_t outlineColor;
};

/// The look of one quad beyond its texture and colour.
struct QuadShape {
    float radius = 0, outline = 0;
    Vec4 outlineColor{0};
    /// Share of the outline's alpha left at the bottom edge (1: even all round; less: a highlight along the top).
    float outlineFade = 1;
    QuadMode mode = QuadMode::Texture;
};

class DrawList {
public:
    struct Command {
        DrawTexture texture;
        bool clipped = false;
        Rect clip;
        /// Its quads have rounded corners or an outline.
        bool shaped = false;
        int firstIndex = 0, indexCount = 0;
    };

    void clear();
    /// Clip rectangle in canvas units for what is added next (none: unclipped).
    void setClip(const Rect* clip);
    /// Adds a quad: corners in canvas units (lower-left, upper-left, upper-right, lower-right),
    /// uv at those corners and colours at those corners. `shapeRect` is the whole shape the
    /// quad belongs to (a slice of a nine-slice or a fill keeps the panel's rounded corners).
    void quad(DrawTexture texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
              const std::array<Vec4, 4>& colors, const QuadShape& shape = {}, const Rect* shapeRect = nullptr,
              const Mat4* toCanvas = nullptr);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Command>& commands() const { return commands_; }
    /// Keeps what is drawn alive until the list is drawn.
    void keep(std::shared_ptr<Texture> texture) { kept_.push_back(std::move(texture)); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<std::shared_ptr<Texture>> kept_;
    bool clipped_ = false;
    Rect clip_;
};

} // namespace mq
