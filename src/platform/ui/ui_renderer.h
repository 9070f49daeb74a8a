#pragma once
// The GL form of the interface renderer: one shader for every quad (textures,
// glyph distance fields, rounded panels with outlines), one vertex buffer a frame,
// a draw call per run of quads that share a texture and a clip. Needs the window's
// GL context current when made and when drawing.

#include "platform/ui/ui_system.h"

#include <memory>

namespace mq {

class GlUiRenderer final : public UiRenderer {
public:
    GlUiRenderer();
    ~GlUiRenderer() override;
    void beginFrame() override;
    void draw(const DrawList& list, Vec2 windowPixels, float scale, const Mat4* world) override;
    int drawCalls() const override { return drawCalls_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int drawCalls_ = 0;
};

} // namespace mq
