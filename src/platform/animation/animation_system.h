#pragma once
// Steps every animator and then every timeline of its world in the animate phase (after
// update and tasks, before lateUpdate), with the scaled frame time, or the real one for
// those set to real time. Animators held by a timeline stand still; the timeline poses
// their objects after them. Inactive or disabled ones are skipped and hold their pose.
//
//   AnimationSystem animation(world);   // registers itself; removed when destroyed

#include "platform/core/world.h"

namespace mq {

class Animator;
class Timeline;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void animate() override;

    /// Called by animators and timelines when enabled.
    static void track(Animator& animator);
    static void track(Timeline& timeline);

private:
    World& world_;
};

} // namespace mq
