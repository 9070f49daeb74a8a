#pragma once
// Animator controllers: the state machine asset that animators run. Parameters
// (floats, ints, bools, triggers), layers of states, and transitions between them,
// read from a controller file (controller_file.cpp) and shared read-only.
//
// A state plays one clip, or a blend of clips placed along one parameter (1D) or on the
// plane of two (2D). A clip name that the controller declares as a slot is an empty
// placeholder: animators fill it at run time with setOverride(slot, clip).

#include "platform/animation/clip.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

MQ_ENUM(ParameterKind, Float, Int, Bool, Trigger)
MQ_ENUM(ConditionKind, IsTrue, IsFalse, Greater, Less, Equals, NotEquals)

/// The number that identifies a state name (FNV-1a, 32 bits).
std::uint32_t stateHash(std::string_view name);

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    /// The start value (bools and triggers: 0 or 1).
    float value = 0;
};

struct TransitionCondition {
    int parameter = -1;
    ConditionKind kind = ConditionKind::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    /// Index of the source state, or kAnyState.
    int from = 0;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source at which the transition may start.
    float exitTime = 1;
    /// A fraction of the source state's length, or seconds when fixedDuration.
    float duration = 0.25f;
    bool fixedDuration = false;
    /// Normalised time at which the destination starts.
    float offset = 0;
    /// An any-state transition into the state already playing.
    bool toSelf = false;
    static constexpr int kAnyState = -1;
};

struct BlendMotion {
    std::string clipName;
    ClipPtr clip;
    /// Where the clip sits: its threshold in x (1D), a point (2D).
    Vec2 position{0};
};

struct AnimatorState {
    std::string name;
    std::uint32_t hash = 0;
    /// A single clip (or slot) by name; empty for a blend.
    std::string clipName;
    ClipPtr clip;
    std::vector<BlendMotion> blend;
    int blendParameter = -1, blendParameterY = -1;
    float speed = 1;
    /// A float parameter that multiplies the speed, or -1.
    int speedParameter = -1;
    bool mirror = false;
    /// A bool parameter that mirrors the state while set, or -1.
    int mirrorParameter = -1;
    /// -1: as the clip says; 0 or 1: forced.
    int loop = -1;
    /// Indices into the layer's transitions, in file order.
    std::vector<int> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// Objects (with their descendants) that the layer may move; empty: all.
    std::vector<std::string> mask;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyState;
    int find(std::string_view state) const;
};

class AnimatorController {
public:
    static constexpr const char* kAssetKind = "controller";

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    /// The placeholder clips, by their names.
    std::vector<ClipPtr> slots;

    int findParameter(std::string_view name) const;
    int findLayer(std::string_view name) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// Reads a controller file (XML); throws AnimationFileError with file and line.
ControllerPtr readController(std::string_view text, std::string_view fileName, const ClipResolver& clips);

} // namespace mq
