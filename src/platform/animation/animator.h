#pragma once
// The animator: runs a controller's state machine on the character (or any object) it
// sits on and poses the objects under it. Stepped by the AnimationSystem in the animate
// phase with the scaled frame time (or real time when realTime is set).
//
// Guarantees:
// - A clip event fires exactly once each time playback passes it, however long the
//   frame and however fast the speed, whether or not the character is drawn. A looping
//   clip that runs several cycles in one frame fires each of its events once in that frame.
//   Poses sampled directly (samplePose, evaluate, timelines) never fire events.
// - An event calls the operation of that name (describe's f.operation) on every
//   component of the animator's object, with the event's argument, and then raises
//   `clipEvent`. Events, state callbacks and root-motion callbacks run after the frame's
//   pose is applied, so a handler may play another state or start a timeline.
// - A trigger stays set until a transition consumes it (or resetTrigger).
// - A disabled animator, or one whose object is inactive, holds its pose and its time.
// - The pose is decided every step, drawn or not, and at once by play(); evaluate()
//   decides it afresh (after parameters changed, say). Its placements, and the look-at and
//   limb goals after them, are worked out when first needed: before anything reads or
//   moves an object that they place (or, with goals, moves the character itself). So every
//   reader finds the values that applying the pose at once would have given, and a
//   character that nobody looks at costs no sampling.

#include "platform/animation/controller.h"
#include "platform/animation/pose.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class Animator : public Component, private LatePlacement {
public:
    Animator();
    ~Animator() override;

    void setController(ControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters. Setting one the controller lacks is ignored with a warning.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    /// A float parameter, or the value of a named float curve of the playing clips.
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name, ParameterKind kind) const;

    // Playing. Layer 0 is the base layer; an unknown state is ignored with a warning.
    /// Jumps to a state, from its start, and poses it at once.
    void play(std::string_view state, int layer = 0) { playFrom(state, 0, layer); }
    void playFrom(std::string_view state, float normalizedTime, int layer = 0);
    /// Fades into a state over a fraction of the current state's length.
    void crossFade(std::string_view state, float normalizedDuration, int layer = 0, float normalizedOffset = 0);
    void crossFadeSeconds(std::string_view state, float seconds, int layer = 0, float normalizedOffset = 0);
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    /// Puts a clip in place of a slot (or of any clip of the controller, by its name); null clears it.
    void setOverride(std::string_view slot, ClipPtr clip);
    void clearOverrides() { overrides_.clear(); }
    ClipPtr overrideFor(std::string_view slot) const;

    // Queries.
    struct ClipWeight {
        ClipPtr clip;
        float weight = 0;
        /// The clip plays mirrored (its state's mirror, the animator's and the mirror parameter).
        bool mirrored = false;
    };
    struct StateInfo {
        bool valid = false;
        std::string_view name;
        std::uint32_t hash = 0;
        /// Counts the passes: 2.25 is a quarter into the third pass of a looping state; a
        /// finished state that does not loop reads 1 or more.
        float normalizedTime = 0;
        /// Seconds of one pass at speed 1.
        float length = 0;
        float speed = 1;
        bool loop = false;
        bool is(std::string_view state) const { return valid && name == state; }
    };
    StateInfo currentState(int layer = 0) const;
    /// The state being faded into (valid only while in transition).
    StateInfo nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// How far the current transition has gone, 0 to 1.
    float transitionProgress(int layer = 0) const;
    /// The clips of the current (or next) state with their blend weights; empty when none.
    std::vector<ClipWeight> currentClips(int layer = 0) const;
    std::vector<ClipWeight> nextClips(int layer = 0) const;

    // Speed, mirroring, root motion.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// Plays every state mirrored (left for right), for left-handers.
    bool mirror = false;
    /// Moves the object by the root motion of root-motion clips. With a callback set, the
    /// motion (in the object's frame) is handed to it instead.
    bool applyRootMotion = false;
    std::function<void(const RootMotion&)> onRootMotion;
    /// Steps with real time, so that it plays on while the game is paused.
    bool realTime = false;

    // Look-at and limb goals, applied after the pose each step until changed.
    enum class Goal { LeftHand, RightHand, LeftFoot, RightFoot };
    void setLookAt(const Vec3& target, float weight);
    void setGoal(Goal goal, const Vec3& position, float weight, std::optional<Quat> rotation = std::nullopt,
                 const Vec3& hint = Vec3(0));
    void clearGoals();

    // Events.
    Event<const ClipEvent&> clipEvent;
    Event<std::string_view, int> stateEntered, stateExited;
    /// Raised each step after the pose and before the goals are applied: set goals here.
    Event<Animator&> ikPass;

    /// Poses the objects from weighted clips at given times, without events or state
    /// changes (replays: disable the animator, then sample each frame). Each clip is
    /// mirrored as its sample says, whatever the animator's own mirror.
    struct ClipSample {
        ClipPtr clip;
        float time = 0;
        float weight = 1;
        bool mirror = false;
    };
    void samplePose(std::span<const ClipSample> samples);
    /// Raises the IK pass and applies the look-at and limb goals over the pose as it stands
    /// (a sampled pose is corrected as a stepped one is).
    void applyGoalsNow();
    /// Applies the current pose now, without moving time.
    void evaluate();

    /// Advances by dt seconds (called by the AnimationSystem).
    void step(float dt);
    /// While held (by a timeline), the state machine stands still and others pose the objects.
    void hold(bool held) { held_ = held; }
    bool held() const { return held_; }
    /// The binding, with any due pose applied first (a timeline poses through it).
    PoseBinding& binding();

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Playing {
        int state = -1;
        double time = 0, previous = 0;
        bool fresh = true;
    };
    struct LayerRun {
        Playing current, next;
        bool fading = false;
        float fadeElapsed = 0, fadeDuration = 0;
        float weight = 1;
    };
    struct Goals {
        bool lookAt = false;
        Vec3 lookTarget{0};
        float lookWeight = 0;
        struct Limb {
            Vec3 position{0}, hint{0};
            float weight = 0;
            std::optional<Quat> rotation;
        } limbs[4];
    };
    struct Pending {
        enum Kind { Fired, Enter, Exit } kind;
        mq::ClipEvent event;
        std::string state;
        int layer = 0;
    };

    /// A clip of a state with its blend weight; the clip is the state's or an override's.
    struct Motion {
        const ClipPtr* clip;
        float weight;
    };

    const AnimatorState* stateDef(int layer, int state) const;
    const ClipPtr& clipOf(const std::string& name, const ClipPtr& authored) const;
    /// The clips of a state with their weights, from the blend parameters now.
    void motions(const AnimatorState& s, std::vector<Motion>& out) const;
    void clipWeights(int layer, int state, float weight, std::vector<ClipWeight>& out) const;
    float stateLength(const AnimatorState& s) const;
    float stateSpeed(const AnimatorState& s) const;
    bool stateLoops(const AnimatorState& s) const;
    bool stateMirrored(const AnimatorState& s) const;
    StateInfo info(int layer, const Playing& p) const;
    int layerIndex(int layer) const;
    void enter(int layer, int state, float normalizedTime);
    void startFade(int layer, int state, float seconds, float normalizedOffset);
    void advance(int layer, Playing& p, float dt, float weight, RootMotion& motion, float& motionWeight);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitReached(const AnimatorState& s, const Playing& p, float exitTime) const;
    void consumeTriggers(const AnimatorTransition& t);
    void checkTransitions(int layer);
    /// Decides the pose of now; its placements are applied at once or left due.
    void pose();
    /// Raises ikPass, then applies the goals (or leaves them due with the pose).
    void reach();
    /// The layers of the pose of now, written over those given (their buffers are kept).
    void layersNow(std::vector<PoseLayer>& layers) const;
    /// Keeps a layer buffer for the next pose (its clips are written over then).
    void recycle(std::vector<PoseLayer>&& layers);
    bool mayDefer() const;
    PoseBinding& ownBinding();
    void settle() override;
    void applyGoals(const Goals& goals);
    /// Whether a pose of these placements leaves nothing of the due one showing.
    bool covers(const std::vector<int>& placements) const;
    void dispatch();
    int parameter(std::string_view name, ParameterKind kind, bool warn) const;

    ControllerPtr controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::map<std::string, ClipPtr, std::less<>> overrides_;
    std::unique_ptr<PoseBinding> binding_;
    /// A pose decided and not yet applied (while hasDue_): its layers, the placement slots
    /// it writes, and the goals to apply after it. Kept between poses with its buffers.
    struct Due {
        std::vector<PoseLayer> layers;
        std::vector<int> placements;
        std::optional<Goals> goals;
        bool placesRoot = false;
    };
    Due due_;
    bool hasDue_ = false;
    /// Buffers reused from step to step, so that a character playing on allocates nothing.
    std::vector<PoseLayer> spareLayers_;
    mutable std::vector<Motion> motionScratch_;
    mutable std::vector<float> blendScratch_;
    std::vector<Pending> pending_;
    Goals goals_;
    float speed_ = 1;
    bool held_ = false;
    std::string controllerName_;
    mutable std::vector<std::string> warned_;
};

} // namespace mq
