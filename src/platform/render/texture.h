#pragma once
// Textures: images from PNG, JPEG or SVG files (SVG rasterised at the size asked
// for), from encoded bytes (a downloaded picture), from RGBA pixels, or a render
// target. The pixels are kept on the CPU and uploaded when a draw first needs them
// (again in a later GL context), so textures load, and report their size, headless
// with no GL context. Free of GL headers: id() gives the GL name.

#include "platform/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mq {

class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmap };
    enum class Wrap { Clamp, Repeat };
    enum class Format { Rgba8, Depth, Rgba16F };

    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads an image file; an SVG is rasterised at width x height (0: its own size).
    /// Null, with a logged message naming the file, when it cannot be read.
    static std::shared_ptr<Texture> load(const std::string& path, int width = 0, int height = 0);
    /// In a process that draws nothing (a headless run), a texture loaded from a file keeps
    /// only its size after loading, and reads the file again the first time its pixels are
    /// wanted (a draw or an alpha hit test). Off by default.
    static void setPixelsOnDemand(bool onDemand);
    /// Decodes an image held in memory (PNG, JPEG, SVG).
    static std::shared_ptr<Texture> decode(const std::uint8_t* bytes, std::size_t size, int width = 0, int height = 0);
    /// From RGBA rows, top row first.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// Pixels that the game works out (RGBA rows of width x height, top row first). With
    /// pixels on demand they are painted the first time they are wanted, and again whenever
    /// they are wanted after an upload let them go; otherwise at once.
    using Painter = std::function<std::vector<std::uint8_t>()>;
    static std::shared_ptr<Texture> painted(int width, int height, Painter paint);
    /// A target for a camera or an effect to draw into (colour or depth).
    static std::shared_ptr<Texture> renderTarget(int width, int height, Format format = Format::Rgba8);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {float(width_), float(height_)}; }
    Format format() const { return format_; }
    bool isRenderTarget() const { return target_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Filter filter() const { return filter_; }
    Wrap wrap() const { return wrap_; }
    void setFilter(Filter f);
    void setWrap(Wrap w);

    /// Keeps a copy of the pixels after upload: for alpha hit tests, and to upload again into
    /// a later GL context (a window opened anew). On by default.
    void setKeepPixels(bool keep) { keepPixels_ = keep; }
    /// The RGBA pixels while they are on the CPU (before upload, or kept); empty otherwise.
    const std::vector<std::uint8_t>& pixels() const;
    /// Alpha (0..1) at a point in [0,1]^2 from the bottom-left; 1 when the pixels are not kept.
    float alphaAt(Vec2 uv) const;
    /// Replaces the pixels (same size or a new one).
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);

    /// The GL name, uploading first if needed. Needs a current context.
    unsigned id();
    /// Frees the GL side (the context is about to go).
    void release();

private:
    void upload();
    /// Brings back the pixels of a texture kept on demand, from its file or its painter.
    void pixelsAgain() const;

    std::string name_;
    int width_ = 0, height_ = 0;
    Format format_ = Format::Rgba8;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    bool target_ = false, keepPixels_ = true, dirty_ = true, paramsDirty_ = true;
    mutable std::vector<std::uint8_t> pixels_;
    /// The file and size asked for, while the pixels wait to be read again from it.
    std::string file_;
    int fileWidth_ = 0, fileHeight_ = 0;
    /// Paints the pixels of a painted texture kept on demand.
    Painter painter_;
    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace mq
