#pragma once
// A depth of field for a camera: what lies within focusRange of focusDistance stays
// sharp, and the rest blurs into soft discs of up to bokehRadius pixels. Four passes:
// a half-size copy of the picture with the circle of confusion that the depth gives, the
// disc blur at half size, a small filter over that, and the blend of the blur into the
// sharp picture by the circle at each pixel. The blur runs at half size, in targets from
// the renderer's pool that go back every frame.

#include "platform/render/image_effect.h"

#include <memory>

namespace mq {

class Material;
class Shader;

class DepthOfFieldEffect : public ImageEffect {
public:
    static constexpr int preFilterPass = 1, bokehPass = 2, postFilterPass = 3, combinePass = 4, kPasses = 5;
    /// The passes' shaders are this name followed by "/" and the pass number.
    static constexpr const char* kShader = "Hidden/DepthOfField";

    /// Metres from the camera that are sharpest, and the depth either side that stays sharp.
    float focusDistance = 10, focusRange = 3;
    /// The largest blur disc's radius, in pixels of the half-size picture.
    float bokehRadius = 4;
    const Shader* passShaders[kPasses] = {};
    /// Made on first use; each pass draws with it under its own shader.
    std::shared_ptr<Material> dofMaterial;

    void onCreate() override;
    void describe(Fields& f) override;
    void render(ImageEffectPass& pass, Texture& source, Texture& destination) override;
};

/// The shader of one pass of the depth of field, defined on first use.
const Shader& depthOfFieldShader(int pass);

} // namespace mq
