/*
 * Keeps an image as top-first RGBA rows on the CPU and turns it into a GL texture when id() is
 * first called. Files and encoded bytes are decoded to an SDL surface, repacked by rgbaOf() and
 * handed to setPixels(); render targets skip the pixels and only get storage. With pixels on
 * demand, a texture holds just its size and a file or painter, and pixelsAgain() fills pixels_
 * when an upload, alphaAt() or pixels() asks. dirty_ marks contents to upload, paramsDirty_ marks
 * sampler settings to send, and generation_ tells whether the GL name belongs to the present
 * context.
 */
#include "platform/render/texture.h"

#include "platform/core/frame_profile.h"
#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace mq {

namespace {
// Read when a texture is loaded or painted, so switching it affects only textures made afterwards.
bool gPixelsOnDemand = false;

// Only the characters of s are lowered, so the suffix must be given in lower case: "A.SVG" matches
// ".svg". The length test has to come first, because std::equal reads as many characters of s as
// the suffix has.
bool endsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// Converts a surface to tightly packed RGBA rows and frees it; false when it cannot.
bool rgbaOf(SDL_Surface* surface, const std::string& name, int& width, int& height, std::vector<std::uint8_t>& pixels) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The source surface is freed before the result is checked, so the caller has given it up
    // whether or not the conversion works.
    SDL_FreeSurface(surface);
    if (!rgba) {
        log::error("{}: cannot convert the image: {}", name, SDL_GetError());
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface may pad its rows: pitch is the distance between rows in
    // bytes and can be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

// Takes over the surface. The name serves error messages and is kept on the texture.
std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, const std::string& name) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    if (!rgbaOf(surface, name, width, height, pixels)) return nullptr;
    auto texture = Texture::fromPixels(width, height, std::move(pixels));
    texture->setName(name);
    return texture;
}

SDL_Surface* decodeRw(SDL_RWops* rw, bool svg, int width, int height) {
    if (svg) return IMG_LoadSizedSVG_RW(rw, width, height);
    // The 0 tells SDL_image to leave the stream open; the callers close it themselves, after
    // success and failure alike.
    return IMG_Load_RW(rw, 0);
}

/// Decodes an image file to a surface; null, with a logged message, when it cannot.
SDL_Surface* decodeFile(const std::string& path, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        log::error("{}: cannot open the image: {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = decodeRw(rw, endsWith(path, ".svg"), width, height);
    SDL_RWclose(rw);
    if (!surface) log::error("{}: cannot read the image: {}", path, IMG_GetError());
    return surface;
}

/// The size at which an SVG file rasterises at its own scale, read from the plain pixel
/// width and height of its root element (the file rounded up, as the decoder does). False
/// for anything less plain (other units, a size missing, no closing tag): then only a
/// decode tells.
bool plainSvgSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto open = text.find("<svg");
    if (open == std::string::npos || text.rfind("</svg>") == std::string::npos) return false;
    auto close = text.find('>', open);
    if (close == std::string::npos) return false;
    // The view ends before the first '>', so only attributes of the root element are searched, not
    // those of shapes inside it.
    const std::string_view root = std::string_view(text).substr(open, close - open);
    auto number = [&](std::string_view name, int& out) {
        for (auto at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
            // Only the attribute itself: " width=", never "stroke-width=".
            const auto equals = at + name.size();
            // The bounds test comes before root[equals] is read. A hit that is not the attribute
            // moves the search on by one character.
            if (at == 0 || root[at - 1] != ' ' || equals + 1 >= root.size() || root[equals] != '=') continue;
            const char quote = root[equals + 1];
            if (quote != '"' && quote != '\'') return false;
            auto start = equals + 2, end = root.find(quote, start);
            if (end == std::string_view::npos) return false;
            std::string value(root.substr(start, end - start));
            if (value.ends_with("px")) value.resize(value.size() - 2);
            char* rest = nullptr;
            float v = std::strtof(value.c_str(), &rest);
            // The whole value must be a positive number: "100.2px" loses its unit and gives 101,
            // while "50%" leaves "%" unread and fails. Writing it as !(v > 0) turns NaN away too.
            if (value.empty() || *rest != '\0' || !(v > 0)) return false;
            out = static_cast<int>(std::ceil(v));
            return true;
        }
        return false;
    };
    return number("width", width) && number("height", height);
}

// Bytes in memory have no file extension to go by, so the tag is looked for in the first 512 bytes
// only.
bool looksLikeSvg(const std::uint8_t* bytes, std::size_t size) {
    std::string_view head(reinterpret_cast<const char*>(bytes), std::min<std::size_t>(size, 512));
    return head.find("<svg") != std::string_view::npos;
}
} // namespace

Texture::Texture() = default;

Texture::~Texture() { release(); }

std::shared_ptr<Texture> Texture::load(const std::string& path, int width, int height) {
    int ownWidth = 0, ownHeight = 0;
    // Only a load at the file's own size can skip decoding. fileWidth_ and fileHeight_ stay 0, so
    // the later decode also asks for the file's own size.
    if (gPixelsOnDemand && width == 0 && height == 0 && endsWith(path, ".svg") &&
        plainSvgSize(path, ownWidth, ownHeight)) {
        // Its size is all that is wanted now: rasterising it can wait for its pixels.
        auto texture = std::make_shared<Texture>();
        texture->width_ = ownWidth;
        texture->height_ = ownHeight;
        texture->setName(path);
        texture->file_ = path;
        return texture;
    }
    SDL_Surface* surface = decodeFile(path, width, height);
    if (!surface) return nullptr;
    auto texture = fromSurface(surface, path);
    // file_ is set only after fromSurface(), because setPixels() inside it clears file_.
    if (texture && gPixelsOnDemand) {
        // The size is known now; the pixels come back from the file if they are ever wanted.
        texture->file_ = path;
        texture->fileWidth_ = width;
        texture->fileHeight_ = height;
        texture->pixels_.clear();
        texture->pixels_.shrink_to_fit();
    }
    return texture;
}

void Texture::setPixelsOnDemand(bool onDemand) { gPixelsOnDemand = onDemand; }

// Const because pixels_ is mutable: the size and the source stay the same, only the cached bytes
// return. Does nothing when pixels are present or there is neither a painter nor a file. A failed
// read leaves pixels_ empty, so the next request tries again.
void Texture::pixelsAgain() const {
    if (!pixels_.empty()) return;
    if (painter_) {
        pixels_ = painter_();
        pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
        return;
    }
    if (file_.empty()) return;
    int width = 0, height = 0;
    SDL_Surface* surface = decodeFile(file_, fileWidth_, fileHeight_);
    // width_ and height_ have already been reported to callers, so a file that now decodes to
    // another size is dropped rather than allowed to change them.
    if (surface && rgbaOf(surface, file_, width, height, pixels_) && (width != width_ || height != height_)) {
        log::error("{}: the image changed size since it was loaded", file_);
        pixels_.clear();
    }
}

// The reference is to the member itself, so a later upload that lets the pixels go, or
// setPixels(), changes what it shows.
const std::vector<std::uint8_t>& Texture::pixels() const {
    pixelsAgain();
    return pixels_;
}

std::shared_ptr<Texture> Texture::decode(const std::uint8_t* bytes, std::size_t size, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* surface = rw ? decodeRw(rw, looksLikeSvg(bytes, size), width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        log::error("cannot read an image of {} bytes: {}", size, IMG_GetError());
        return nullptr;
    }
    return fromSurface(surface, "(image in memory)");
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    auto texture = std::make_shared<Texture>();
    texture->setPixels(width, height, std::move(rgba));
    return texture;
}

std::shared_ptr<Texture> Texture::painted(int width, int height, Painter paint) {
    // Without pixels on demand the painter runs here once and is not kept.
    if (!gPixelsOnDemand) return fromPixels(width, height, paint());
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->painter_ = std::move(paint);
    return texture;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, Format format) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->format_ = format;
    texture->target_ = true;
    // Depth values are sampled unfiltered unless the caller sets another filter.
    if (format == Format::Depth) texture->filter_ = Filter::Nearest;
    return texture;
}

void Texture::setFilter(Filter f) {
    // Only marks the change, so this can be called without a GL context; id() sends it.
    if (f != filter_) paramsDirty_ = true;
    filter_ = f;
}

void Texture::setWrap(Wrap w) {
    if (w != wrap_) paramsDirty_ = true;
    wrap_ = w;
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    // Brings the buffer to exactly width * height * 4 bytes: missing pixels become transparent
    // black and extra ones are cut off. upload() relies on this size.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    pixels_ = std::move(rgba);
    // The new pixels replace any file or painter, which would otherwise bring the old picture back
    // after an upload.
    file_.clear();
    painter_ = nullptr;
    dirty_ = true;
}

float Texture::alphaAt(Vec2 uv) const {
    pixelsAgain();
    if (pixels_.empty() || width_ <= 0 || height_ <= 0) return 1;
    int x = std::clamp(static_cast<int>(uv.x * width_), 0, width_ - 1);
    // v counts from the bottom and rows from the top. In an image 4 rows high, uv.y = 1 gives row
    // 0, and uv.y = 0 gives 4, which the clamp brings back to row 3.
    int y = std::clamp(static_cast<int>((1 - uv.y) * height_), 0, height_ - 1);
    return pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] / 255.f;
}

unsigned Texture::id() {
    // The old name is forgotten, not deleted, since in the new context the same number may belong
    // to another texture. This must come before the upload test, which it triggers.
    if (id_ && generation_ != gl::contextGeneration()) {
        // Made in a context that is gone: its name means nothing now.
        id_ = 0;
        dirty_ = true;
    }
    if (dirty_ || !id_) upload();
    if (paramsDirty_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        bool mip = filter_ == Filter::Mipmap && !target_;
        GLint mag = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        // Mipmaps serve only minification. Render targets get none, so for them Mipmap acts as
        // Linear.
        GLint min = mip ? GL_LINEAR_MIPMAP_NEAREST : mag;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // upload() sets paramsDirty_, so the smaller levels are rebuilt from the new pixels after
        // each upload.
        if (mip) glGenerateMipmap(GL_TEXTURE_2D);
        paramsDirty_ = false;
    }
    return id_;
}

void Texture::upload() {
    if (profile::enabled())
        profile::note(fmt::format("texture upload {}x{} {}", width_, height_, name().empty() ? file_ : name()));
    // An existing name is reused, so new pixels don't change the number that id() returns within
    // one context.
    if (!id_) glGenTextures(1, &id_);
    generation_ = gl::contextGeneration();
    glBindTexture(GL_TEXTURE_2D, id_);
    if (target_) {
        switch (format_) {
        case Format::Depth:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width_, height_, 0, GL_DEPTH_COMPONENT,
                         GL_UNSIGNED_INT, nullptr);
            break;
        case Format::Rgba16F:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width_, height_, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
            break;
        case Format::Rgba8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            break;
        }
    } else {
        pixelsAgain();
        // Rows arrive top first; GL's first row is v = 0, the bottom, so flip on the way.
        std::size_t row = static_cast<std::size_t>(width_) * 4;
        std::vector<std::uint8_t> flipped;
        // If no pixels could be had, the sizes differ and flipped stays empty; GL then allocates
        // storage with undefined contents.
        if (pixels_.size() == row * height_) {
            flipped.resize(pixels_.size());
            for (int y = 0; y < height_; ++y)
                std::memcpy(flipped.data() + (height_ - 1 - y) * row, pixels_.data() + y * row, row);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.empty() ? nullptr : flipped.data());
        // After this, only a texture with a file or painter can get its pixels back; for others,
        // pixels() is empty and alphaAt() gives 1.
        if (!keepPixels_) {
            pixels_.clear();
            pixels_.shrink_to_fit();
        }
    }
    dirty_ = false;
    paramsDirty_ = true;
}

void Texture::release() {
    // Deletes only in the context generation that made the name, and makes no GL call without a
    // current context, so textures can be destroyed headless. The object stays usable: the next
    // id() uploads again.
    if (id_ && SDL_GL_GetCurrentContext() && generation_ == gl::contextGeneration()) glDeleteTextures(1, &id_);
    id_ = 0;
    dirty_ = true;
}

} // namespace mq
