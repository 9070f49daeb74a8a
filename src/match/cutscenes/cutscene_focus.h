#pragma once
// The cut-scene camera's focus: in a close shot of a player the ground behind him goes soft,
// as a broadcast lens shows it. The depth of field of the camera is kept on the nearest
// player of the piece near the middle of the picture, and is on only while he is close
// enough for it to show (and from the medium graphics level up); otherwise it costs nothing.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mq {
class Camera;
class DepthOfFieldEffect;
class Object;
class Renderer;
} // namespace mq

namespace match {

class CutsceneFocus : public mq::Component {
public:
    /// A player further than this (metres) is not a close shot.
    static constexpr float kCloseShot = 14;
    /// Players within this angle (degrees) of the middle of the picture may be the subject.
    static constexpr float kSubjectAngle = 14;
    /// The lowest graphics level that blurs (medium).
    static constexpr int kLevel = 1;

    void onCreate() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    /// Whether an actor is seen: active, with a renderer on under it.
    bool shown(const mq::Object& actor);

    mq::Ref<mq::Camera> camera_;
    /// The renderers under each actor, on and off, found once while the world's composition
    /// stands (asked every frame of a piece, for every actor).
    std::unordered_map<const mq::Object*, std::vector<const mq::Renderer*>> renderers_;
    std::uint64_t renderersAt_ = 0;
    mq::Ref<mq::DepthOfFieldEffect> dof_;
};

} // namespace match
