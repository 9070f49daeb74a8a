#pragma once
// How a player's bare hands hold their fingers through each clip of the library: spread
// to take the ball, closed round it while it is held, flat as it is let go or as an arm
// signals, and at rest otherwise. The poses follow the clips' own moments (the ball taken
// into the hand, the release), so that the clips themselves stay as they are.
#include "match/presentation/players/figure_mesh.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace mq {
struct AnimationClip;
class Animator;
class LodGroup;
class Timeline;
} // namespace mq

namespace mq::players {

class PlayerFigure;

struct HandPoses {
    HandPose left = HandPose::Relaxed, right = HandPose::Relaxed;
    bool operator==(const HandPoses&) const = default;
};

/// The hands at a time of a clip (seconds from its start), played mirrored or not.
HandPoses handPosesAt(const AnimationClip& clip, float time, bool mirrored);

/// Keeps a figure's hands in the poses of the clip that weighs most in its pose (played by
/// its Animator, a cut-scene or a replay), while it is near enough for its hands to be drawn.
/// A cut-scene that poses the figure through its holder (the keeper's and the umpire's), or
/// that moves it along a path as well, is read from its own clips: the one that does
/// something with the hands is what the figure is doing.
class HandPoser : public Component {
public:
    void onEnable() override;
    void lateUpdate() override;

private:
    /// The figure's levels of detail, found once: asked every frame whether the hands are drawn.
    Ref<LodGroup> lod_;
    /// The cut-scene playing the figure, and the group of it that is the figure.
    Ref<Timeline> cutscene_;
    std::size_t group_ = 0;
};

} // namespace mq::players
