#pragma once
// The one header that includes OpenGL ES 3.0, with small owners of GL objects:
// shader programs (errors name the shader), buffers, vertex arrays and frame
// buffers. Each owner frees its object when it goes and is movable, not copyable.
// Include it only from .cpp files of the drawing code.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace mq::gl {

/// A linked vertex and fragment shader with a cache of uniform locations.
class Program {
public:
    Program() = default;
    ~Program();
    Program(Program&& o) noexcept { *this = std::move(o); }
    Program& operator=(Program&& o) noexcept;

    /// Compiles and links; on failure returns false and names the shader and the log in error.
    /// The sources are GLSL ES 3.00 bodies: the "#version 300 es" line is added here, then each
    /// stage's header (defines, shared declarations), then the body from its line 1.
    bool build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string& error,
               std::string_view vertexHeader = {}, std::string_view fragmentHeader = {});
    GLuint id() const { return id_; }
    const std::string& name() const { return name_; }
    explicit operator bool() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    /// The location of a uniform, -1 when the program has none of that name.
    GLint uniform(std::string_view name) const;

private:
    GLuint id_ = 0;
    std::string name_;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

/// A buffer object (vertices, indices or instance data).
class Buffer {
public:
    Buffer() = default;
    ~Buffer();
    Buffer(Buffer&& o) noexcept : id_(std::exchange(o.id_, 0)), size_(o.size_) {}
    Buffer& operator=(Buffer&& o) noexcept;

    /// Uploads size bytes to target, growing the store when needed.
    void upload(GLenum target, const void* data, std::size_t size, GLenum usage = GL_STATIC_DRAW);
    GLuint id() const { return id_; }
    std::size_t size() const { return size_; }
    /// Drops the name without deleting it (it belonged to a context that is gone).
    void forget() { id_ = 0, size_ = 0; }

private:
    GLuint id_ = 0;
    std::size_t size_ = 0;
};

class VertexArray {
public:
    VertexArray() = default;
    ~VertexArray();
    VertexArray(VertexArray&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    VertexArray& operator=(VertexArray&& o) noexcept;

    /// Creates on first use and binds.
    void bind();
    GLuint id() const { return id_; }
    void forget() { id_ = 0; }

private:
    GLuint id_ = 0;
};

/// A frame buffer drawing into a colour texture and/or a depth texture or depth buffer.
class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(Framebuffer&& o) noexcept { *this = std::move(o); }
    Framebuffer& operator=(Framebuffer&& o) noexcept;

    /// (Re)builds for a colour texture (0: none) and either a depth texture or, when
    /// depthTexture is 0 and withDepth holds, a depth buffer of its own (samples > 1: multisampled colour
    /// buffer in place of the texture, resolved by resolveTo()). False if incomplete.
    bool build(int width, int height, GLuint colourTexture, GLuint depthTexture, bool withDepth, int samples = 0);
    void bind() const;
    /// Copies a multisampled colour buffer into another frame buffer (0: the window).
    void resolveTo(GLuint target, int width, int height) const;
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void free();
    GLuint id_ = 0, depth_ = 0, colour_ = 0;
    int width_ = 0, height_ = 0;
};

/// Logs and clears pending GL errors, naming where they were seen; false if there were any.
bool checkErrors(const char* where);

/// Counts GL contexts made in this process. GL names from an earlier context mean nothing
/// in the current one: their owners forget them (without deleting) and make them again.
std::uint64_t contextGeneration();
/// Called by the window when it has made a new context current.
void newContext();

} // namespace mq::gl
