#pragma once
// Materials and shaders. A Shader is a named GLSL program (built in, or defined by
// the game); a Material is a shader with values. Values are found by the uniform
// names of the shader: "_Color" (the main colour), "_MainTex" (the main texture)
// with "_MainTex_ST" (its scale and offset), and any other float, vector or texture
// a shader reads. Shader globals are values that every shader sees, for as long as
// no material or property block sets the same name. Nothing here needs GL: values
// are set headless and reach the GPU when something is drawn.

#include "platform/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class Texture;

/// Named values (float, vector, colour, texture) set on a material or on one renderer.
class PropertyBlock {
public:
    enum class Kind { Float, Vector, Texture, FloatArray };
    struct Value {
        std::string name;
        Kind kind = Kind::Float;
        Vec4 vector{0};
        std::shared_ptr<Texture> texture;
        std::vector<float> array;
    };

    void setFloat(std::string_view name, float v);
    void setVector(std::string_view name, const Vec4& v);
    void setColour(std::string_view name, const Vec4& c) { setVector(name, c); }
    void setTexture(std::string_view name, std::shared_ptr<Texture> t);
    void setFloatArray(std::string_view name, std::vector<float> values);
    /// The value of that name, or null.
    const Value* find(std::string_view name) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    Vec4 getVector(std::string_view name, const Vec4& fallback = Vec4(0)) const;
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    void remove(std::string_view name);
    void clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }
    const std::vector<Value>& values() const { return values_; }

private:
    Value& slot(std::string_view name, Kind kind);
    std::vector<Value> values_;
};

/// A program that materials draw with. Built-in: "Standard" (lit), "Unlit", "Sprite", "Particles".
/// A game shader gives its vertex and fragment bodies; the shared prelude (see shaders.cpp)
/// gives them the attributes, the matrices, lighting, shadows and fog.
class Shader {
public:
    /// Made by define() and load(); shaders live in one library for the whole run.
    Shader(std::string name, std::string vertex, std::string fragment, std::string origin)
        : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)),
          origin_(std::move(origin)) {}

    const std::string& name() const { return name_; }
    const std::string& vertex() const { return vertex_; }
    const std::string& fragment() const { return fragment_; }
    /// Where the source came from, for messages.
    const std::string& origin() const { return origin_; }

    /// The shader of that name, or null when none is defined. A name that was never defined
    /// is looked for in the content folder as shaders/<name>.glsl (see load()).
    static const Shader* find(std::string_view name);
    /// Defines (or redefines) a shader from GLSL ES bodies.
    static const Shader& define(std::string name, std::string vertex, std::string fragment,
                                std::string origin = "code");
    /// Defines a shader from a file whose sections start with lines "-- vertex" and "-- fragment".
    /// Null, with "file:line: message" in error, when the file is unreadable or malformed.
    static const Shader* load(std::string name, const std::string& path, std::string& error);

    // Shader globals.
    static void setGlobalFloat(std::string_view name, float v);
    static void setGlobalVector(std::string_view name, const Vec4& v);
    static void setGlobalColour(std::string_view name, const Vec4& c) { setGlobalVector(name, c); }
    static void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> t);
    static const PropertyBlock& globals();
    /// Changes whenever a global or a shader definition changes.
    static std::uint64_t revision();

private:
    std::string name_, vertex_, fragment_, origin_;
};

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

/// What to draw a surface with. Shared by every renderer that holds it: change a
/// shared material and all of them change; Renderer::ownMaterial() gives a copy.
class Material {
public:
    Material() = default;
    explicit Material(std::string_view shaderName);
    static std::shared_ptr<Material> make(const Vec4& colour, bool lit = true);

    std::string name;
    /// Null: "Standard" when lit, "Unlit" otherwise.
    const Shader* shader = nullptr;
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    /// Surfaces are drawn by this order, lower first: opaque and cutout ones among themselves
    /// (so that a surface that hides much can go before what it hides), then transparent and
    /// additive ones, back to front within an order.
    int renderOrder = 0;
    /// Opaque and cutout surfaces write depth unless this is off; transparent and additive never do.
    bool depthWrite = true;
    bool depthTest = true;

    Vec4 colour{1};
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset{0}, textureScale{1};
    Vec4 emission{0};
    /// 0 matte .. 1 glossy: the size and strength of the highlight.
    float smoothness = 0.15f;
    /// Cutout surfaces drop fragments whose alpha is below this.
    float alphaCutoff = 0.5f;
    /// Further values that the shader reads by name.
    PropertyBlock properties;

    // By name, as shaders see them: "_Color", "_MainTex", "_MainTex_ST" reach the fields above.
    void setFloat(std::string_view n, float v);
    void setVector(std::string_view n, const Vec4& v);
    void setColour(std::string_view n, const Vec4& c) { setVector(n, c); }
    void setTexture(std::string_view n, std::shared_ptr<Texture> t);
    float getFloat(std::string_view n) const;
    Vec4 getVector(std::string_view n) const;
    std::shared_ptr<Texture> getTexture(std::string_view n) const;
    void setTextureOffset(const Vec2& offset) { textureOffset = offset; }
    void setTextureScale(const Vec2& scale) { textureScale = scale; }

    const Shader& resolvedShader() const;
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }
};

} // namespace mq
