/*
 * Uploads one DrawList into a vertex and an index buffer and draws it to the window, one call a
 * command. The constructor builds two programs, plain and shaped, which share a vertex stage and a
 * common fill(), and draw() switches between them only when a command asks for the other. Glyph
 * pages are copied from the shared TextEngine atlas when a command first needs them, and again
 * when their version changes. draw() sets the blend, depth and scissor state it needs and puts
 * most of it back at the end, so other passes can follow it.
 */
#include "platform/ui/ui_renderer.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/texture.h"
#include "platform/ui/text/text_engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace mq {

namespace {
// The location numbers must match the attribute() calls in draw(), which bind the fields of
// UiVertex by number and not by name.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aOutline;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vShape;
out vec4 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    vOutline = aOutline;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The quad's colour by its mode: a solid fill, a glyph's distance field with 0.5 on
// its outline (smoothed over one pixel, fwidth), or a texture. One sample serves all
// three: a software rasteriser runs every side of a test that differs between pixels.
constexpr const char* kFragmentPrelude = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec4 vShape;
in vec4 vOutline;
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 fill() {
    vec4 t = texture(uTexture, vUv);
    float w = max(fwidth(t.r) * 0.75, 1e-4);
    vec4 glyph = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, t.r));
    return vShape.z > 1.5 ? vColor : vShape.z > 0.5 ? glyph : t * vColor;
}
)";

// For quads without round corners or an outline. fill() still reads vShape.z here, so the shape
// attribute must be set for plain quads too.
constexpr const char* kPlainFragment = R"(
void main() {
    vec4 c = fill();
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Rounded rectangles are a signed distance from the shape's edge, smoothed over one pixel.
constexpr const char* kShapedFragment = R"(
void main() {
    vec4 c = fill();
    float radius = vShape.x, outline = vShape.y;
    float r = min(radius, min(vHalf.x, vHalf.y));
    vec2 q = abs(vLocal) - (vHalf - vec2(r));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float aa = max(fwidth(dist), 1e-4);
    if (outline > 0.0) {
        float inner = clamp(0.5 - (dist + outline) / aa, 0.0, 1.0);
        vec4 o = vOutline;
        c = vec4(mix(o.rgb, c.rgb, inner * c.a / max(inner * c.a + (1.0 - inner) * o.a, 1e-4)), mix(o.a, c.a, inner));
    }
    c.a *= clamp(0.5 - dist / aa, 0.0, 1.0);
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// The GL copy of one glyph page. The id stays 0 until the page is first drawn, and the starting
// version is the largest 32-bit number, so a new entry differs from its page and gets its pixels
// on first use.
struct AtlasTexture {
    GLuint id = 0;
    std::uint32_t version = ~0u;
};
} // namespace

// Owns the GL objects. Its destructor calls GL as well, so the context must still be current when
// the renderer goes.
struct GlUiRenderer::Impl {
    gl::Program plain, shaped;
    gl::VertexArray vao;
    gl::Buffer vertices, indices;
    GLuint white = 0;
    std::vector<AtlasTexture> atlas;

    Impl() {
        std::string error;
        // If either program fails to build, the error is logged and draw() then returns at once,
        // so the interface is missing but nothing else stops.
        if (!plain.build("interface", kVertex, kPlainFragment, error, {}, kFragmentPrelude) ||
            !shaped.build("interface shapes", kVertex, kShapedFragment, error, {}, kFragmentPrelude))
            log::error("{}", error);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // The default minifying filter expects mipmaps, and a texture without them counts as
        // incomplete and does not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    ~Impl() {
        glDeleteTextures(1, &white);
        // Entries that were never filled hold id 0, which glDeleteTextures ignores.
        for (auto& a : atlas) glDeleteTextures(1, &a.id);
    }

    // Gives the texture for a glyph page, bringing it up to date first. An index outside the atlas
    // gets the white pixel instead. It may leave another texture bound, so the caller binds the
    // result itself.
    GLuint atlasPage(int index) {
        const auto& pages = TextEngine::shared().atlas().pages();
        if (index < 0 || index >= int(pages.size())) return white;
        if (int(atlas.size()) <= index) atlas.resize(index + 1);
        AtlasTexture& t = atlas[index];
        const AtlasPage& page = pages[index];
        if (!t.id) {
            glGenTextures(1, &t.id);
            glBindTexture(GL_TEXTURE_2D, t.id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        if (t.version != page.version) {
            glBindTexture(GL_TEXTURE_2D, t.id);
            // Rows are one byte a pixel and tightly packed. With the default alignment of 4, a
            // page 6 pixels wide would be read as 8 bytes a row and come out slanted.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.pixels.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            t.version = page.version;
        }
        return t.id;
    }
};

GlUiRenderer::GlUiRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GlUiRenderer::~GlUiRenderer() = default;

// The count runs on over all draw() calls until the next beginFrame(), so it covers world and
// screen canvases together.
void GlUiRenderer::beginFrame() { drawCalls_ = 0; }

void GlUiRenderer::draw(const DrawList& list, Vec2 window, float scale, const Mat4* world) {
    if (list.commands().empty() || !impl_->plain || !impl_->shaped) return;
    Impl& d = *impl_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(window.x), GLsizei(window.y));
    glDisable(GL_CULL_FACE);
    // Quads do not write depth, so those in one plane never hide each other and their order in the
    // list decides.
    glDepthMask(GL_FALSE);
    if (world) {
        // In the 3D world the interface hides behind what is nearer, and sits just in front of
        // the surface it is put on.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -2);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Screen canvases: canvas units, y up, to clip space.
    Mat4 projection = world ? *world : glm::ortho(0.f, window.x / scale, 0.f, window.y / scale, -1.f, 1.f);
    // Both programs get their uniforms before the loop, as GL keeps them for each program. The
    // plain one comes last and so stays in use, which the flag below relies on.
    for (const gl::Program* p : {&d.shaped, &d.plain}) {
        p->use();
        glUniformMatrix4fv(p->uniform("uProjection"), 1, GL_FALSE, &projection[0][0]);
        glUniform1i(p->uniform("uTexture"), 0);
    }
    bool shaped = false; // the plain program is in use
    d.vao.bind();
    d.vertices.upload(GL_ARRAY_BUFFER, list.vertices().data(), list.vertices().size() * sizeof(UiVertex),
                      GL_STREAM_DRAW);
    d.indices.upload(GL_ELEMENT_ARRAY_BUFFER, list.indices().data(), list.indices().size() * sizeof(std::uint32_t),
                     GL_STREAM_DRAW);
    auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
    // Normalised bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, local));
    attribute(4, 2, GL_FLOAT, false, offsetof(UiVertex, halfSize));
    attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    attribute(6, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outlineColor));

    glActiveTexture(GL_TEXTURE0);
    for (const DrawList::Command& c : list.commands()) {
        // A command's own texture comes before a glyph page. With neither, the white pixel leaves
        // the vertex colour unchanged when multiplied.
        GLuint texture = d.white;
        if (c.texture.texture)
            texture = c.texture.texture->id();
        else if (c.texture.atlasPage >= 0)
            texture = d.atlasPage(c.texture.atlasPage);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (c.shaped != shaped) {
            shaped = c.shaped;
            (shaped ? d.shaped : d.plain).use();
        }
        if (c.clipped && !world) {
            glEnable(GL_SCISSOR_TEST);
            // The low edges round down and the high ones up, so no partly covered pixel is lost.
            // At scale 2 a clip from x 10.3, 20.4 wide, spans 20.6 to 61.4 and becomes x 20, width
            // 42.
            auto x = GLint(std::floor(c.clip.x * scale)), y = GLint(std::floor(c.clip.y * scale));
            glScissor(x, y, GLsizei(std::ceil((c.clip.x + c.clip.width) * scale)) - x,
                      GLsizei(std::ceil((c.clip.y + c.clip.height) * scale)) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes: first index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, c.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(c.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    // glClear leaves the depth buffer alone while the mask is off, so it must be on again before
    // the next frame.
    glDepthMask(GL_TRUE);
    gl::checkErrors("interface");
}

} // namespace mq
