/*
 * Stores named shader values and resolves shader names to sources kept in one process-wide
 * library. A lookup tries the library first and then the content folder, and a file that parses is
 * defined under its name, so later lookups find it in memory. Materials route a few reserved names
 * to their own fields and the rest to a property block. Changing a global or defining a shader
 * raises a shared revision number, which callers can compare to notice the change; edits to a
 * material do not touch it.
 */
#include "platform/render/material.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"

#include <fstream>
#include <map>
#include <sstream>

namespace mq {

void PropertyBlock::setFloat(std::string_view name, float v) { slot(name, Kind::Float).vector = Vec4(v, 0, 0, 0); }

void PropertyBlock::setVector(std::string_view name, const Vec4& v) { slot(name, Kind::Vector).vector = v; }

void PropertyBlock::setTexture(std::string_view name, std::shared_ptr<Texture> t) {
    slot(name, Kind::Texture).texture = std::move(t);
}

void PropertyBlock::setFloatArray(std::string_view name, std::vector<float> values) {
    slot(name, Kind::FloatArray).array = std::move(values);
}

// A linear scan, with null for an unknown name. The pointer aims into the vector, so adding or
// removing a value can invalidate it.
const PropertyBlock::Value* PropertyBlock::find(std::string_view name) const {
    for (auto& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

// The stored kind is not checked: a vector read as a float gives its x, and the fallback serves
// only a missing name.
float PropertyBlock::getFloat(std::string_view name, float fallback) const {
    auto* v = find(name);
    return v ? v->vector.x : fallback;
}

Vec4 PropertyBlock::getVector(std::string_view name, const Vec4& fallback) const {
    auto* v = find(name);
    return v ? v->vector : fallback;
}

std::shared_ptr<Texture> PropertyBlock::getTexture(std::string_view name) const {
    auto* v = find(name);
    return v ? v->texture : nullptr;
}

void PropertyBlock::remove(std::string_view name) {
    std::erase_if(values_, [&](const Value& v) { return v.name == name; });
}

// Names stay unique because the setters come through here: an existing entry is reused and takes
// the new kind, and only an unknown name is appended. The setter must write its value before
// another insertion, which may move the entries.
PropertyBlock::Value& PropertyBlock::slot(std::string_view name, Kind kind) {
    for (auto& v : values_)
        if (v.name == name) {
            v.kind = kind;
            return v;
        }
    values_.push_back(Value{std::string(name), kind});
    return values_.back();
}

namespace {
struct ShaderLibrary {
    // The map owns each shader through a pointer, which keeps its address fixed; the transparent
    // comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    PropertyBlock globals;
    std::uint64_t revision = 1;
};

ShaderLibrary& library() {
    static ShaderLibrary lib;
    // Shaders stay defined across a reset: materials hold them by address.
    static bool registered = onProcessReset([] {
        // Only the globals go; the revision moves on rather than back to 1, so a number seen
        // before the reset is not met again.
        lib.globals.clear();
        ++lib.revision;
    });
    (void)registered;
    // Runs before a caller gets the library, so a game shader with a built-in's name replaces that
    // built-in instead of being overwritten by it.
    if (lib.shaders.empty())
        for (auto& b : shaders::builtins())
            lib.shaders[b.name] = std::make_unique<Shader>(b.name, b.vertex, b.fragment, "built in");
    return lib;
}
} // namespace

const Shader* Shader::find(std::string_view name) {
    auto& lib = library();
    auto it = lib.shaders.find(name);
    if (it != lib.shaders.end()) return it->second.get();
    // Not defined yet: the content folder's shaders/<name>.glsl, read once. Names stay inside it.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return nullptr;
    auto path = Assets::shared().root() / "shaders" / (std::string(name) + ".glsl");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    std::string error;
    const Shader* shader = load(std::string(name), path.string(), error);
    if (!shader) log::error("{}", error);
    return shader;
}

const Shader& Shader::define(std::string name, std::string vertex, std::string fragment, std::string origin) {
    auto& lib = library();
    auto& slot = lib.shaders[name];
    // A redefinition keeps the object, so that materials holding it see the new source.
    if (slot)
        *slot = Shader(std::move(name), std::move(vertex), std::move(fragment), std::move(origin));
    else
        slot = std::make_unique<Shader>(std::move(name), std::move(vertex), std::move(fragment), std::move(origin));
    ++lib.revision;
    return *slot;
}

const Shader* Shader::load(std::string name, const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the shader";
        return nullptr;
    }
    std::string sections[2];
    int current = -1, lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.rfind("--", 0) == 0) {
            std::string title = line.substr(2);
            title.erase(0, title.find_first_not_of(' '));
            if (title == "vertex")
                current = 0;
            else if (title == "fragment")
                current = 1;
            else {
                error = path + ":" + std::to_string(lineNumber) + ": unknown section \"" + title +
                        "\" (expected \"-- vertex\" or \"-- fragment\")";
                return nullptr;
            }
            // Keep GLSL's line numbers equal to the file's.
            sections[current] += "#line " + std::to_string(lineNumber + 1) + "\n";
            continue;
        }
        // Before the first header only blank lines and lines that start with // may stand.
        if (current < 0) {
            if (line.find_first_not_of(" \t") != std::string::npos && line.rfind("//", 0) != 0) {
                error = path + ":" + std::to_string(lineNumber) + ": text before the first section";
                return nullptr;
            }
            continue;
        }
        sections[current] += line + "\n";
    }
    // Each header puts a #line into its section, so an empty one means that its header never came.
    for (int i = 0; i < 2; ++i)
        if (sections[i].empty()) {
            error = path + ": no \"-- " + (i == 0 ? "vertex" : "fragment") + "\" section";
            return nullptr;
        }
    return &define(std::move(name), std::move(sections[0]), std::move(sections[1]), path);
}

void Shader::setGlobalFloat(std::string_view name, float v) {
    library().globals.setFloat(name, v);
    ++library().revision;
}

void Shader::setGlobalVector(std::string_view name, const Vec4& v) {
    library().globals.setVector(name, v);
    ++library().revision;
}

void Shader::setGlobalTexture(std::string_view name, std::shared_ptr<Texture> t) {
    library().globals.setTexture(name, std::move(t));
    ++library().revision;
}

const PropertyBlock& Shader::globals() { return library().globals; }

std::uint64_t Shader::revision() { return library().revision; }

// An unknown name leaves shader null; lit starts as true, so resolvedShader() then falls back to
// "Standard".
Material::Material(std::string_view shaderName) : shader(Shader::find(shaderName)) {
    if (!shader) log::error("no shader is named \"{}\"; the material draws with the standard one", shaderName);
}

std::shared_ptr<Material> Material::make(const Vec4& colour, bool lit) {
    auto m = std::make_shared<Material>();
    m->colour = colour;
    m->lit = lit;
    return m;
}

void Material::setFloat(std::string_view n, float v) {
    if (n == "_Smoothness")
        smoothness = v;
    else if (n == "_Cutoff")
        alphaCutoff = v;
    else
        properties.setFloat(n, v);
}

void Material::setVector(std::string_view n, const Vec4& v) {
    if (n == "_Color")
        colour = v;
    else if (n == "_EmissionColor")
        emission = v;
    else if (n == "_MainTex_ST") {
        // The four numbers are scale x, scale y, offset x, offset y: (2, 2, 0.5, 0) sets scale (2,
        // 2) and offset (0.5, 0). getVector() packs them in the same order.
        textureScale = Vec2(v.x, v.y);
        textureOffset = Vec2(v.z, v.w);
    } else
        properties.setVector(n, v);
}

void Material::setTexture(std::string_view n, std::shared_ptr<Texture> t) {
    if (n == "_MainTex")
        texture = std::move(t);
    else
        properties.setTexture(n, std::move(t));
}

float Material::getFloat(std::string_view n) const {
    if (n == "_Smoothness") return smoothness;
    if (n == "_Cutoff") return alphaCutoff;
    return properties.getFloat(n);
}

Vec4 Material::getVector(std::string_view n) const {
    if (n == "_Color") return colour;
    if (n == "_EmissionColor") return emission;
    if (n == "_MainTex_ST") return Vec4(textureScale, textureOffset);
    return properties.getVector(n);
}

std::shared_ptr<Texture> Material::getTexture(std::string_view n) const {
    return n == "_MainTex" ? texture : properties.getTexture(n);
}

const Shader& Material::resolvedShader() const {
    if (shader) return *shader;
    // Dereferenced without a check: both names must be in the library, which is filled with the
    // built-ins before the lookup runs.
    return *Shader::find(lit ? "Standard" : "Unlit");
}

} // namespace mq
