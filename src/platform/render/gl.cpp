/*
 * Wraps OpenGL ES objects in owners that create them on demand and delete them once. An id of 0
 * means that nothing is owned: moves leave 0 behind, and every delete tests for it. Creating,
 * binding and deleting all need the right context to be current. When a context is replaced,
 * contextGeneration() changes, which tells holders of older names to drop them.
 */
#include "platform/render/gl.h"

#include "platform/core/log.h"

#include <vector>

namespace mq::gl {

namespace {
// Returns 0 on failure with error filled in, and leaves error alone on success. GLSL wants the
// version line first, so the header can only follow it; the #line directive keeps header lines
// from shifting the line numbers in the log.
GLuint compile(GLenum kind, std::string_view name, std::string_view header, std::string_view body, std::string& error) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += header;
    source += "\n#line 1\n";
    source += body;
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one character, so that the buffer is never empty; c_str() below then cuts the
        // text at its terminator.
        std::string log(std::max(length, 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(name) + (kind == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log.c_str();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

Program& Program::operator=(Program&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(o.id_, 0);
        name_ = std::move(o.name_);
        uniforms_ = std::move(o.uniforms_);
    }
    return *this;
}

// The new program is made completely before the old one is deleted, so a failed build leaves the
// previous program, name and uniform cache in use.
bool Program::build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string& error,
                    std::string_view vertexHeader, std::string_view fragmentHeader) {
    GLuint vs = compile(GL_VERTEX_SHADER, name, vertexHeader, vertex, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, name, fragmentHeader, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here and goes when its program is deleted, so this one
    // call covers both the failed and the successful link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(std::max(length, 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = std::string(name) + " (link): " + log.c_str();
        glDeleteProgram(program);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = program;
    name_ = name;
    // Locations belong to one linked program, so those of the old one must go.
    uniforms_.clear();
    return true;
}

// A missing name is cached as -1 too, so GL is asked once per name until the next build. GL
// ignores writes to location -1.
GLint Program::uniform(std::string_view name) const {
    auto it = uniforms_.find(std::string(name));
    if (it != uniforms_.end()) return it->second;
    std::string key(name);
    GLint location = glGetUniformLocation(id_, key.c_str());
    uniforms_.emplace(std::move(key), location);
    return location;
}

// After the context is lost, call forget() first, or this may delete an unrelated buffer that has
// the same number in the new context.
Buffer::~Buffer() {
    if (id_) glDeleteBuffers(1, &id_);
}

Buffer& Buffer::operator=(Buffer&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteBuffers(1, &id_);
        id_ = std::exchange(o.id_, 0);
        size_ = o.size_;
    }
    return *this;
}

// A static upload always makes a new store; other usages reuse one that is large enough. After
// 1000 dynamic bytes, an upload of 600 overwrites the front, the last 400 stay as they were and
// size() still says 1000. The buffer stays bound to target, and for an index buffer that also
// changes the vertex array bound at the time.
void Buffer::upload(GLenum target, const void* data, std::size_t size, GLenum usage) {
    if (!id_) glGenBuffers(1, &id_);
    glBindBuffer(target, id_);
    if (size > size_ || usage == GL_STATIC_DRAW) {
        glBufferData(target, static_cast<GLsizeiptr>(size), data, usage);
        size_ = size;
    } else {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), data);
    }
}

VertexArray::~VertexArray() {
    if (id_) glDeleteVertexArrays(1, &id_);
}

VertexArray& VertexArray::operator=(VertexArray&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteVertexArrays(1, &id_);
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

void VertexArray::bind() {
    if (!id_) glGenVertexArrays(1, &id_);
    glBindVertexArray(id_);
}

Framebuffer::~Framebuffer() { free(); }

Framebuffer& Framebuffer::operator=(Framebuffer&& o) noexcept {
    if (this != &o) {
        free();
        id_ = std::exchange(o.id_, 0);
        depth_ = std::exchange(o.depth_, 0);
        colour_ = std::exchange(o.colour_, 0);
        width_ = o.width_;
        height_ = o.height_;
    }
    return *this;
}

// Deletes only what build() generated; textures passed in belong to the caller. Zeroing the names
// lets build() and the destructor call this repeatedly.
void Framebuffer::free() {
    if (id_) glDeleteFramebuffers(1, &id_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    id_ = depth_ = colour_ = 0;
}

bool Framebuffer::build(int width, int height, GLuint colourTexture, GLuint depthTexture, bool withDepth, int samples) {
    free();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    // Multisampling takes precedence: colourTexture is ignored even when given, and the pixels
    // come out through resolveTo().
    if (samples > 1) {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else if (colourTexture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    } else {
        // With depth alone, colour output and reads are switched off. The setting is stored in
        // this frame buffer and does not touch the window's.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    if (depthTexture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    } else if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // All attachments need the same sample count, or the frame buffer is incomplete.
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The incomplete objects stay owned until the next build() or the destructor frees them.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("frame buffer {}x{} is incomplete (0x{:x})", width, height, status);
        return false;
    }
    return true;
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    // Resets the viewport to the full size, so a smaller one must be set after bind().
    glViewport(0, 0, width_, height_);
}

// GL requires equal source and target rectangles when resolving samples, so width and height must
// match the built size. The window's frame buffer is bound afterwards.
void Framebuffer::resolveTo(GLuint target, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {
std::uint64_t generation = 0;
}

std::uint64_t contextGeneration() { return generation; }

void newContext() { ++generation; }

bool checkErrors(const char* where) {
    bool clean = true;
    // GL can hold several error flags and returns one per call, so the loop runs until none is
    // left. An error may stem from any call since the last check.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        log::error("GL error 0x{:x} at {}", e, where);
        clean = false;
    }
    return clean;
}

} // namespace mq::gl
