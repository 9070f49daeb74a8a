/*
 * Runs a layered state machine over clips and turns its state into poses. Each step moves playback
 * on, queues clip events and state changes, tests transitions layer by layer, decides the pose,
 * hands out root motion, raises the IK pass and last runs the queued events. A pose's placements
 * may stay due: settle() writes them later, or a newer pose that covers the same slots replaces
 * them unsampled. Playback helpers share scratch buffers, so the list one of them fills lasts only
 * until motions() runs again.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/ik.h"
#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mq {

namespace {
/// Finds a named operation in a component's describe() and keeps it, to be called afterwards.
class FindOperation : public Fields {
public:
    // Keeps a view of the name, so the caller's string must outlive the search. dispatch() passes
    // the name of the event it is working on, which stays in its local list throughout.
    explicit FindOperation(std::string_view name) : name_(name) {}
    const std::string* text(std::string_view) override { return nullptr; }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view, std::string_view) override {}
    void operationRaw(std::string_view name, OperationBinder bind) override {
        // The first operation declared under the name wins; a later one with the same name is
        // passed over.
        if (name == name_ && !found) found = std::move(bind);
    }
    OperationBinder found;

private:
    std::string_view name_;
};

/// Whether playback from `previous` to `now` (normalised) passes the point `at` of a pass.
bool passes(double previous, double now, double at, bool loops, bool fresh) {
    // Backward playback tests the same span with its ends swapped. The lower end is left out and
    // the upper one counts, so two steps that meet at a point do not both report it; `fresh` adds
    // the lower end, so a point at 0 counts when playback starts on it.
    if (now < previous) std::swap(previous, now);
    if (!loops) return (fresh ? previous <= at : previous < at) && at <= now;
    // Finds the last occurrence of the point at or before `now`. From 0.9 to 1.1 with `at` 0.05, k
    // is floor(1.05) = 1 and the point 1.05 lies past 0.9: passed. With `at` 0.5, k is 0 and the
    // point 0.5 lies before 0.9: not passed. Only that one occurrence is looked at, so a span of
    // several passes still answers a single yes.
    double k = std::floor(now - at);
    if (k < 0) return false;
    double point = k + at;
    return fresh ? point >= previous : point > previous;
}

struct MotionSum {
    Vec3 position{0};
    Vec4 rotation{0};
    float weight = 0;
    void add(const RootMotion& m, float w) {
        Vec4 q(m.rotation.x, m.rotation.y, m.rotation.z, m.rotation.w);
        // q and -q are the same rotation, but summed with opposite signs they would cancel.
        // Keeping w non-negative puts them all on one side before they are weighted.
        if (q.w < 0) q = -q;
        position += m.position * w;
        rotation += q * w;
        weight += w;
    }
    RootMotion result() const {
        // Weight not covered by root-motion clips counts as no rotation: with a sum of 0.6,
        // identity is added with 0.4. The position needs no such filling, because an absent clip
        // adds zero to it.
        Vec4 q = rotation + Vec4(0, 0, 0, 1) * std::max(0.f, 1 - weight);
        return {position, glm::normalize(Quat(q.w, q.x, q.y, q.z))};
    }
};

// Lengths at or below this count as zero, which keeps advance() from dividing by them.
constexpr float kMinLength = 1e-6f;
} // namespace

Animator::Animator() = default;
Animator::~Animator() {
    // Children and their placements are gone by now: nothing is left to settle.
    if (hasDue_) object().setLatePlacement(nullptr);
}

// Creates the binding on first use and leaves a due pose alone. pose() and settle() need this one;
// binding() would apply the due pose that pose() may be about to replace.
PoseBinding& Animator::ownBinding() {
    if (!binding_) binding_ = std::make_unique<PoseBinding>(object());
    return *binding_;
}

PoseBinding& Animator::binding() {
    settle();
    return ownBinding();
}

void Animator::setController(ControllerPtr controller) {
    // Must come before the controller is replaced: the layers of a due pose hold pointers to masks
    // inside the old controller, and they are applied through the binding that is reset below.
    settle();
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    binding_.reset();
    if (!controller_) return;
    // values_ runs parallel to the controller's parameters, one float for each whatever its kind,
    // so an index from parameter() serves both.
    for (auto& p : controller_->parameters) values_.push_back(p.value);
    layers_.resize(controller_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].weight = controller_->layers[i].weight;
        // The layers were just built anew with no state (-1), so this queues an Enter and no Exit.
        // The default state must exist, since enter() reads its name without a check.
        enter(static_cast<int>(i), controller_->layers[i].defaultState, 0);
    }
}

void Animator::describe(Fields& f) {
    // Loading is tied to a change of the name, because setController() restarts every layer and
    // resets the parameters. A pass over the fields that leaves the name as it was must not do
    // that.
    std::string before = controllerName_;
    f("controller", controllerName_);
    if (controllerName_ != before && !controllerName_.empty()) {
        try {
            if (auto c = AnimationAssets::controller(controllerName_))
                setController(std::move(c));
            else
                f.error("controller", "no animator controller \"" + controllerName_ + "\"");
        } catch (const AnimationFileError& e) { f.error("controller", e.what()); }
    }
    f("speed", speed_);
    f("mirror", mirror);
    f("applyRootMotion", applyRootMotion);
    f("realTime", realTime);
}

void Animator::onEnable() {
    AnimationSystem::track(*this);
    object().setPlacesLate(true);
}
// A disabled animator holds its pose: the one it decided last.
void Animator::onDisable() {
    // The due pose is written while late placing is still on; after this, mayDefer() refuses and
    // any pose asked of the disabled animator is applied at once.
    settle();
    object().setPlacesLate(false);
}

// Gives the index into values_, or -1. A parameter of another kind counts as missing. The warning
// comes once per name, not per kind, so a call repeated each frame does not flood the log.
int Animator::parameter(std::string_view name, ParameterKind kind, bool warn) const {
    int p = controller_ ? controller_->findParameter(name) : -1;
    if (p >= 0 && controller_->parameters[p].kind == kind) return p;
    if (warn && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        log::warn("{}: the animator has no {} parameter \"{}\"", object().path(), enumName(kind), name);
    }
    return -1;
}

bool Animator::hasParameter(std::string_view name, ParameterKind kind) const {
    return !name.empty() && parameter(name, kind, false) >= 0;
}

void Animator::setTrigger(std::string_view name) {
    // A set trigger is held as 1, so setting it twice before a transition uses it is the same as
    // setting it once.
    if (int p = parameter(name, ParameterKind::Trigger, true); p >= 0) values_[p] = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int p = parameter(name, ParameterKind::Trigger, true); p >= 0) values_[p] = 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (int p = parameter(name, ParameterKind::Bool, true); p >= 0) values_[p] = value ? 1.f : 0.f;
}
void Animator::setInteger(std::string_view name, int value) {
    // Integers share the float storage. Whole numbers up to 16777216 are held exactly, so Equals
    // conditions compare them reliably in that range.
    if (int p = parameter(name, ParameterKind::Int, true); p >= 0) values_[p] = static_cast<float>(value);
}
void Animator::setFloat(std::string_view name, float value) {
    if (int p = parameter(name, ParameterKind::Float, true); p >= 0) values_[p] = value;
}
bool Animator::getBool(std::string_view name) const {
    // Looks for a Bool quietly first, then for a Trigger, and only the second search warns; a
    // trigger can thus be read as a bool while it waits to be consumed.
    int p = parameter(name, ParameterKind::Bool, false);
    if (p < 0) p = parameter(name, ParameterKind::Trigger, true);
    return p >= 0 && values_[p] > 0.5f;
}
int Animator::getInteger(std::string_view name) const {
    int p = parameter(name, ParameterKind::Int, true);
    return p >= 0 ? static_cast<int>(values_[p]) : 0;
}
float Animator::getFloat(std::string_view name) const {
    if (int p = parameter(name, ParameterKind::Float, false); p >= 0) return values_[p];
    // The curve value is the one left by the last pose applied through the binding. Before any
    // pose there is no binding, and the answer is 0.
    if (binding_)
        if (const float* v = binding_->floatValue(name)) return *v;
    return 0;
}

void Animator::setOverride(std::string_view slot, ClipPtr clip) {
    if (clip)
        overrides_[std::string(slot)] = std::move(clip);
    else if (auto it = overrides_.find(slot); it != overrides_.end())
        overrides_.erase(it);
}

ClipPtr Animator::overrideFor(std::string_view slot) const {
    auto it = overrides_.find(slot);
    return it == overrides_.end() ? nullptr : it->second;
}

// Returns a reference into overrides_ or to the authored pointer, and motions() stores its
// address. Changing the overrides or the controller while such a list is in use would leave it
// dangling.
const ClipPtr& Animator::clipOf(const std::string& name, const ClipPtr& authored) const {
    if (overrides_.empty()) return authored;
    auto it = overrides_.find(name);
    return it == overrides_.end() ? authored : it->second;
}

// Returns null for an index out of range, which covers the -1 of a layer that plays nothing.
const AnimatorState* Animator::stateDef(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    auto& states = controller_->layers[layer].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

void Animator::motions(const AnimatorState& s, std::vector<Motion>& out) const {
    out.clear();
    if (s.blend.empty()) {
        if (const ClipPtr& c = clipOf(s.clipName, s.clip)) out.push_back({&c, 1});
        return;
    }
    Vec2 at(s.blendParameter >= 0 ? values_[s.blendParameter] : 0.f,
            s.blendParameterY >= 0 ? values_[s.blendParameterY] : 0.f);
    std::vector<float>& w = blendScratch_;
    w.assign(s.blend.size(), 0.f);
    // Along one axis the entries must be sorted by x. Outside the range the nearest end takes all
    // the weight; inside, the two neighbours share it. With entries at 0 and 2 and a parameter of
    // 0.5, the fraction is 0.25 and the weights are 0.75 and 0.25.
    if (s.blendParameterY < 0) {
        if (at.x <= s.blend.front().position.x)
            w.front() = 1;
        else if (at.x >= s.blend.back().position.x)
            w.back() = 1;
        else
            for (std::size_t i = 0; i + 1 < s.blend.size(); ++i) {
                float a = s.blend[i].position.x, b = s.blend[i + 1].position.x;
                if (at.x >= a && at.x <= b) {
                    float f = inverseLerp(a, b, at.x);
                    w[i] = 1 - f;
                    w[i + 1] = f;
                    break;
                }
            }
    } else {
        // Inverse square distance: exact at each motion's point, smooth between.
        float total = 0;
        for (std::size_t i = 0; i < s.blend.size(); ++i) {
            Vec2 d = at - s.blend[i].position;
            float dd = glm::dot(d, d);
            // On top of an entry the division below would blow up, so that entry takes everything
            // and the weights already written are wiped; total becomes 1 so that the final
            // division changes nothing. Otherwise, entries at distances 1 and 2 get 1 and 0.25,
            // which divided by 1.25 are 0.8 and 0.2.
            if (dd < 1e-10f) {
                std::fill(w.begin(), w.end(), 0.f);
                w[i] = 1;
                total = 1;
                break;
            }
            w[i] = 1 / dd;
            total += w[i];
        }
        for (auto& x : w) x /= total;
    }
    for (std::size_t i = 0; i < s.blend.size(); ++i)
        if (w[i] > 0)
            if (const ClipPtr& c = clipOf(s.blend[i].clipName, s.blend[i].clip)) out.push_back({&c, w[i]});
}

void Animator::clipWeights(int layer, int state, float weight, std::vector<ClipWeight>& out) const {
    const auto* s = stateDef(layer, state);
    if (!s) return;
    motions(*s, motionScratch_);
    const bool m = stateMirrored(*s);
    for (auto& c : motionScratch_) out.push_back({*c.clip, c.weight * weight, m});
}

// Weighted mean of the clip lengths, before any speed: clips of 1 s and 2 s at 0.25 and 0.75 give
// 1.75 s. It changes as the blend parameters move and overwrites motionScratch_.
float Animator::stateLength(const AnimatorState& s) const {
    motions(s, motionScratch_);
    float len = 0;
    for (auto& c : motionScratch_) len += (*c.clip)->length * c.weight;
    return len;
}

float Animator::stateSpeed(const AnimatorState& s) const {
    return s.speed * (s.speedParameter >= 0 ? values_[s.speedParameter] : 1.f);
}

// The state's own setting decides when it is 0 or 1; a negative one leaves it to the clip. In a
// blend the first entry speaks for all of them, and a missing clip means no looping.
bool Animator::stateLoops(const AnimatorState& s) const {
    if (s.loop >= 0) return s.loop == 1;
    if (s.blend.empty()) {
        const ClipPtr& c = clipOf(s.clipName, s.clip);
        return c && c->loop;
    }
    const ClipPtr& c = clipOf(s.blend.front().clipName, s.blend.front().clip);
    return c && c->loop;
}

// Each of the three switches flips the result, so two of them cancel out: a mirrored state on a
// mirrored animator plays unmirrored until its parameter flips it once more.
bool Animator::stateMirrored(const AnimatorState& s) const {
    bool m = s.mirror != mirror;
    if (s.mirrorParameter >= 0 && values_[s.mirrorParameter] > 0.5f) m = !m;
    return m;
}

// layers_ is filled only along with a controller, so a result of 0 or more also lets callers use
// controller_ unchecked. Without a controller the failure is silent.
int Animator::layerIndex(int layer) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return layer;
    if (controller_) log::warn("{}: the animator has no layer {}", object().path(), layer);
    return -1;
}

// Cuts to a state and drops any fade, queueing an Exit for both states that were showing. The
// callbacks wait for dispatch() and the names are copied into the queue, so nothing here calls
// out. Entering the state already playing restarts it, with its own Exit and Enter.
void Animator::enter(int layer, int state, float normalizedTime) {
    auto& run = layers_[layer];
    if (run.current.state >= 0)
        pending_.push_back({Pending::Exit, {}, stateDef(layer, run.current.state)->name, layer});
    if (run.fading && run.next.state >= 0)
        pending_.push_back({Pending::Exit, {}, stateDef(layer, run.next.state)->name, layer});
    run.current = Playing{state, normalizedTime, normalizedTime, true};
    run.fading = false;
    pending_.push_back({Pending::Enter, {}, stateDef(layer, state)->name, layer});
}

void Animator::startFade(int layer, int state, float seconds, float normalizedOffset) {
    // Only positive durations get past here, so fadeDuration is never zero while a layer is fading
    // and the divisions by it need no guard.
    if (seconds <= 0) {
        enter(layer, state, normalizedOffset);
        return;
    }
    auto& run = layers_[layer];
    if (run.fading) {
        // Keep whichever of the two shows more as the one to fade out of.
        if (run.fadeElapsed >= run.fadeDuration * 0.5f) {
            // A layer holds two states at most, so a third one pushes one out. In a fade of 0.4 s,
            // at 0.3 s the incoming state becomes the one to leave; at 0.1 s the outgoing state
            // stays and the incoming one is dropped.
            pending_.push_back({Pending::Exit, {}, stateDef(layer, run.current.state)->name, layer});
            run.current = run.next;
        } else {
            pending_.push_back({Pending::Exit, {}, stateDef(layer, run.next.state)->name, layer});
        }
    }
    run.next = Playing{state, normalizedOffset, normalizedOffset, true};
    run.fading = true;
    run.fadeElapsed = 0;
    run.fadeDuration = seconds;
    pending_.push_back({Pending::Enter, {}, stateDef(layer, state)->name, layer});
}

void Animator::playFrom(std::string_view state, float normalizedTime, int layer) {
    int l = layerIndex(layer);
    if (l < 0) return;
    int s = controller_->layers[l].find(state);
    if (s < 0) {
        log::warn("{}: no animator state \"{}\" in layer {}", object().path(), state, layer);
        return;
    }
    // The Enter and Exit queued here are not raised by this call; they wait for the dispatch() at
    // the end of the next step.
    enter(l, s, normalizedTime);
    // Bones read in the same frame (a hand to attach the ball to) are already in the new
    // pose, its look-at and limb goals included.
    pose();
    reach();
}

void Animator::crossFade(std::string_view state, float normalizedDuration, int layer, float normalizedOffset) {
    int l = layerIndex(layer);
    if (l < 0) return;
    // During a fade the length is taken from the state being faded into. A fraction of 0.25 of a 2
    // s state gives 0.5 s; without a state the duration is 0, which makes it a cut.
    const auto* from = stateDef(l, layers_[l].fading ? layers_[l].next.state : layers_[l].current.state);
    crossFadeSeconds(state, from ? normalizedDuration * stateLength(*from) : 0, layer, normalizedOffset);
}

void Animator::crossFadeSeconds(std::string_view state, float seconds, int layer, float normalizedOffset) {
    int l = layerIndex(layer);
    if (l < 0) return;
    int s = controller_->layers[l].find(state);
    if (s < 0) {
        log::warn("{}: no animator state \"{}\" in layer {}", object().path(), state, layer);
        return;
    }
    startFade(l, s, seconds, normalizedOffset);
}

void Animator::setLayerWeight(int layer, float weight) {
    // Layer 0 keeps the number, but layersNow() gives the base layer a weight of 1 regardless.
    if (int l = layerIndex(layer); l >= 0) layers_[l].weight = weight;
}
float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0.f;
}

Animator::StateInfo Animator::info(int layer, const Playing& p) const {
    StateInfo i;
    const auto* s = stateDef(layer, p.state);
    if (!s) return i;
    i.valid = true;
    // The name is a view and not a copy, so a StateInfo should not be kept past a change of
    // controller.
    i.name = s->name;
    i.hash = s->hash;
    i.normalizedTime = static_cast<float>(p.time);
    i.length = stateLength(*s);
    i.speed = stateSpeed(*s);
    i.loop = stateLoops(*s);
    return i;
}

Animator::StateInfo Animator::currentState(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? info(layer, layers_[layer].current) : StateInfo{};
}
Animator::StateInfo Animator::nextState(int layer) const {
    return isInTransition(layer) ? info(layer, layers_[layer].next) : StateInfo{};
}
bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fading;
}
float Animator::transitionProgress(int layer) const {
    if (!isInTransition(layer)) return 0;
    auto& run = layers_[layer];
    return clamp01(run.fadeElapsed / run.fadeDuration);
}

std::vector<Animator::ClipWeight> Animator::currentClips(int layer) const {
    std::vector<ClipWeight> out;
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return out;
    // Outside a transition the progress is 0, so the current state's clips come out at their full
    // blend weights.
    clipWeights(layer, layers_[layer].current.state, 1 - transitionProgress(layer), out);
    return out;
}
std::vector<Animator::ClipWeight> Animator::nextClips(int layer) const {
    std::vector<ClipWeight> out;
    if (!isInTransition(layer)) return out;
    clipWeights(layer, layers_[layer].next.state, transitionProgress(layer), out);
    return out;
}

// Changes goals_ only. Goals already due with a pose are a copy and stay as they were; the new
// ones count from the next reach(), or applyGoalsNow(). A weight of 0 or less turns the look off.
void Animator::setLookAt(const Vec3& target, float weight) {
    goals_.lookAt = weight > 0;
    goals_.lookTarget = target;
    goals_.lookWeight = weight;
}

void Animator::setGoal(Goal goal, const Vec3& position, float weight, std::optional<Quat> rotation, const Vec3& hint) {
    // The order of Goal is the order of the limb tables in covers() and applyGoals(); all three
    // must change together.
    auto& g = goals_.limbs[static_cast<int>(goal)];
    g.position = position;
    g.weight = weight;
    g.rotation = rotation;
    g.hint = hint;
}

void Animator::clearGoals() { goals_ = Goals{}; }

void Animator::advance(int layer, Playing& p, float dt, float weight, RootMotion& motion, float& motionWeight) {
    const auto* s = stateDef(layer, p.state);
    if (!s) return;
    // An alias of the shared scratch list: calling motions() for another state before the last
    // loop below would swap the clips underneath it. stateSpeed(), stateLoops() and
    // stateMirrored() leave it alone.
    std::vector<Motion>& clips = motionScratch_;
    motions(*s, clips);
    float len = 0;
    for (auto& c : clips) len += (*c.clip)->length * c.weight;
    p.previous = p.time;
    // Time counts passes and is not wrapped, as passes() and the exit times rely on the whole
    // part. A dt of 0.1 at state speed 2 over 0.5 s adds 0.4. A state with no length goes straight
    // to 1 instead, so exit times up to 1 can still be reached.
    if (len > kMinLength)
        p.time += static_cast<double>(dt) * stateSpeed(*s) / len;
    else if (dt > 0)
        p.time = std::max(p.time, 1.0);
    bool loops = stateLoops(*s), mirrored = stateMirrored(*s);

    // Events come from the clip that shows most, so that a blend does not double them.
    const Motion* heaviest = nullptr;
    for (auto& c : clips)
        if (!heaviest || c.weight > heaviest->weight) heaviest = &c;
    if (heaviest && weight > 0 && (*heaviest->clip)->length > kMinLength) {
        const AnimationClip& clip = **heaviest->clip;
        for (auto& e : clip.events)
            if (passes(p.previous, p.time, e.time / clip.length, loops, p.fresh))
                pending_.push_back({Pending::Fired, e, {}, layer});
    }

    if (layer == 0 && (applyRootMotion || onRootMotion)) {
        MotionSum sum;
        for (auto& c : clips) {
            const AnimationClip& clip = **c.clip;
            if (!clip.rootMotion) continue;
            double l = clip.length;
            // A looping clip is asked for unwrapped seconds, so motion across the seam is one
            // span: from 0.9 to 1.1 of a 2 s clip is 1.8 to 2.2. Otherwise the ends are clamped,
            // and a finished clip moves nothing more.
            double from = loops ? p.previous * l : std::clamp(p.previous, 0.0, 1.0) * l;
            double to = loops ? p.time * l : std::clamp(p.time, 0.0, 1.0) * l;
            sum.add(rootMotionBetween(clip, from, to, mirrored), c.weight);
        }
        if (sum.weight > 0) {
            RootMotion m = sum.result();
            motion.position += m.position * weight;
            // The rotation is scaled by the fade weight by turning only part of the way from
            // identity: a quarter turn at weight 0.5 adds an eighth.
            motion.rotation = glm::normalize(glm::slerp(kIdentity, m.rotation, weight) * motion.rotation);
            motionWeight += weight;
        }
    }
    p.fresh = false;
}

// All conditions must hold, so a transition without any is always ready. Bools and triggers are
// stored as 0 or 1 and tested against 0.5.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.kind) {
        case ConditionKind::IsTrue:
            ok = v > 0.5f;
            break;
        case ConditionKind::IsFalse:
            ok = v <= 0.5f;
            break;
        case ConditionKind::Greater:
            ok = v > c.threshold;
            break;
        case ConditionKind::Less:
            ok = v < c.threshold;
            break;
        case ConditionKind::Equals:
            ok = v == c.threshold;
            break;
        case ConditionKind::NotEquals:
            ok = v != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitReached(const AnimatorState& s, const Playing& p, float exitTime) const {
    // A looping state with an exit time below 1 offers the exit once per pass, in the step that
    // crosses it: 0.75 is met at 0.75, 1.75 and so on. From 1 up it counts whole passes, so 2.5
    // means halfway through the third, and from then on it stays reached. A state that does not
    // loop also stays reached.
    if (!stateLoops(s) || exitTime >= 1) return p.time >= exitTime;
    return passes(p.previous, p.time, exitTime, true, p.fresh);
}

// Called only once the whole transition is accepted, so a trigger survives a failed attempt.
// Layers are checked in order, so a trigger used by one layer is no longer set when the next is
// checked.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (auto& c : t.conditions)
        if (controller_->parameters[c.parameter].kind == ParameterKind::Trigger) values_[c.parameter] = 0;
}

void Animator::checkTransitions(int layer) {
    auto& run = layers_[layer];
    const auto& def = controller_->layers[layer];
    auto attempt = [&](int index, bool any) {
        const auto& t = def.transitions[index];
        int showing = run.fading ? run.next.state : run.current.state;
        // During a fade the target counts as the state showing. Without this a transition whose
        // condition stays true would start the same fade again every step.
        if (any && !t.toSelf && showing == t.to) return false;
        if (!any && t.hasExitTime && !exitReached(*stateDef(layer, run.current.state), run.current, t.exitTime))
            return false;
        if (!conditionsHold(t)) return false;
        consumeTriggers(t);
        const auto* from = stateDef(layer, showing);
        float seconds = t.fixedDuration ? t.duration : t.duration * (from ? stateLength(*from) : 0.f);
        startFade(layer, t.to, seconds, t.offset);
        return true;
    };
    // Any-state transitions go first and may interrupt a fade; a state's own transitions wait
    // until it is over. The first one accepted ends the check, so the order in the lists is the
    // priority.
    for (int i : def.anyState)
        if (attempt(i, true)) return;
    if (run.fading || run.current.state < 0) return;
    for (int i : def.states[run.current.state].transitions)
        if (attempt(i, false)) return;
}

void Animator::step(float dt) {
    if (!controller_ || held_) return;
    dt *= speed_;
    RootMotion motion;
    float motionWeight = 0;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        auto& run = layers_[l];
        if (run.fading) {
            float f = clamp01(run.fadeElapsed / run.fadeDuration);
            advance(l, run.current, dt, 1 - f, motion, motionWeight);
            advance(l, run.next, dt, f, motion, motionWeight);
            // Speed may be negative, which plays clips backwards, but a fade still has to run
            // forward to its end.
            run.fadeElapsed += std::fabs(dt);
            if (run.fadeElapsed >= run.fadeDuration) {
                pending_.push_back({Pending::Exit, {}, stateDef(l, run.current.state)->name, l});
                run.current = run.next;
                run.fading = false;
            }
        } else {
            advance(l, run.current, dt, 1, motion, motionWeight);
        }
        checkTransitions(l);
    }
    pose();
    // The move comes after pose(), which has dropped the previous goals, and before reach(), so
    // that goals given as world points are solved from where the character now stands.
    if (motionWeight > 0) {
        if (onRootMotion) {
            onRootMotion(motion);
        } else if (applyRootMotion) {
            Object& o = object();
            Vec3 s = o.localScale();
            Quat r = o.localRotation();
            // Under a mirroring scale the body's own frame is mirrored, and so is its motion.
            o.setLocalPosition(o.localPosition() + r * (s * motion.position));
            // The negative scale already flips the motion's position in the line above; a rotation
            // is not changed by multiplying with a scale, so it is mirrored separately.
            o.setLocalRotation(glm::normalize(r * (s.x < 0 ? mirrored(motion.rotation) : motion.rotation)));
        }
    }
    reach();
    // Stays last, because a handler may destroy this animator and nothing after it may touch a
    // member.
    dispatch();
}

void Animator::layersNow(std::vector<PoseLayer>& layers) const {
    layers.resize(layers_.size());
    std::vector<Motion>& clips = motionScratch_;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        auto& run = layers_[l];
        auto& layer = layers[l];
        // Written over the samples the buffer held: a clip that stays is not handed over again.
        std::size_t used = 0;
        auto put = [&](const Playing& p, float weight) {
            const auto* s = stateDef(l, p.state);
            if (!s || weight <= 0) return;
            motions(*s, clips);
            bool loops = stateLoops(*s), m = stateMirrored(*s);
            // Turns the pass count into a place within the clip: 2.25 becomes 0.25 when looping,
            // while 1.3 of a state that does not loop is held at 1, its last frame.
            double pass = loops ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
            for (auto& c : clips) {
                const float time = static_cast<float>(pass * (*c.clip)->length), w = weight * c.weight;
                if (used == layer.samples.size()) {
                    layer.samples.push_back({*c.clip, time, w, m});
                } else {
                    PoseSample& sample = layer.samples[used];
                    if (sample.clip != *c.clip) sample.clip = *c.clip;
                    sample.time = time;
                    sample.weight = w;
                    sample.mirror = m;
                }
                ++used;
            }
        };
        float f = run.fading ? clamp01(run.fadeElapsed / run.fadeDuration) : 0.f;
        put(run.current, 1 - f);
        if (run.fading) put(run.next, f);
        // Cuts off samples left from a longer blend: if the buffer held four and this pose wrote
        // two, the other two would otherwise still be mixed in.
        layer.samples.resize(used);
        const auto& mask = controller_->layers[l].mask;
        layer.weight = l == 0 ? 1.f : run.weight;
        layer.mask = mask.empty() ? nullptr : &mask;
    }
}

// Keeps the larger of the two buffers and lets the other go.
void Animator::recycle(std::vector<PoseLayer>&& layers) {
    if (spareLayers_.capacity() < layers.capacity()) spareLayers_ = std::move(layers);
}

bool Animator::mayDefer() const {
    // A character carried by another animated one is posed at once, so that the two never
    // settle in an order other than the one they were decided in.
    return isActiveAndEnabled() && !object().carriedByLatePlacer();
}

void Animator::pose() {
    // A local buffer: applying a pose may pose this animator again (a handler of an active flag).
    std::vector<PoseLayer> layers = std::move(spareLayers_);
    layersNow(layers);
    auto& b = ownBinding();
    // Binding a clip for the first time reads the objects' placements: the due pose goes first.
    // Clips that the last reach was worked out for are bound while it holds.
    const bool held = b.reachHolds(layers);
    if (hasDue_ && !held && !b.bound(layers)) settle();
    const auto& writes = held ? b.lastReach() : b.reach(layers);
    // A due pose may be dropped unsampled only if the new one writes over everything it would have
    // placed. If slots 1, 2 and 5 are due and the new pose writes only 1 and 2, the due one is
    // applied first, or slot 5 would miss its change.
    if (hasDue_ && !covers(writes.placements)) settle();
    if (writes.others || !mayDefer()) {
        // Clears hasDue_ as well, so the older pose cannot be applied later on top of this one.
        settle();
        b.pose(layers);
    } else {
        // The rest of the pose is its named floats: none, and nothing to bind afresh, leaves nothing to write.
        if (writes.floats || writes.stale) b.pose(layers, PoseBinding::Channels::Others);
        // The new layers become the due ones and the replaced buffer comes back in `layers` for
        // recycle(). The old goals belong to the replaced pose; reach() adds those of this one.
        std::swap(due_.layers, layers);
        due_.placements = writes.placements;
        due_.goals.reset();
        due_.placesRoot = writes.root;
        hasDue_ = true;
        object().setLatePlacement(this, writes.root);
    }
    recycle(std::move(layers));
    // A float curve drives the Float parameter of the same name. step() checks transitions before
    // posing, so conditions see the new value in the following step.
    for (auto& [name, v] : b.floats())
        if (int p = parameter(name, ParameterKind::Float, false); p >= 0) values_[p] = v;
}

bool Animator::covers(const std::vector<int>& placements) const {
    if (!hasDue_) return true;
    // std::includes needs both lists sorted in ascending order, so the slots from the binding must
    // come that way.
    if (!std::includes(placements.begin(), placements.end(), due_.placements.begin(), due_.placements.end()))
        return false;
    if (!due_.goals) return true;
    // The goals turn bones of the limbs and the head: the new pose must turn them all again.
    auto* skeleton = get<Skeleton>();
    if (!skeleton) return true;
    auto turned = [&](HumanBone bone) {
        Object* o = skeleton->bone(bone);
        // A bone the skeleton lacks cannot have been turned by a goal, so it does not stand in the
        // way.
        return !o || binding_->rotates(placements, o);
    };
    const auto& g = *due_.goals;
    if (g.lookAt && !(turned(HumanBone::Neck) && turned(HumanBone::Head))) return false;
    const HumanBone ends[4][3] = {{HumanBone::UpperArmL, HumanBone::LowerArmL, HumanBone::HandL},
                                  {HumanBone::UpperArmR, HumanBone::LowerArmR, HumanBone::HandR},
                                  {HumanBone::UpperLegL, HumanBone::LowerLegL, HumanBone::FootL},
                                  {HumanBone::UpperLegR, HumanBone::LowerLegR, HumanBone::FootR}};
    for (int i = 0; i < 4; ++i)
        if (g.limbs[i].weight > 0)
            for (HumanBone bone : ends[i])
                if (!turned(bone)) return false;
    return true;
}

void Animator::reach() {
    // Raised before goals_ is looked at, so goals set by a handler count in this same step.
    ikPass.raise(*this);
    bool any = goals_.lookAt;
    for (auto& limb : goals_.limbs) any = any || limb.weight > 0;
    if (!any) return;
    if (!hasDue_) {
        applyGoals(goals_);
        return;
    }
    // The goals are points in the world: until they are applied, a move of the character
    // (or of what carries it) must wait for them.
    due_.goals = goals_;
    object().setLatePlacement(this, due_.placesRoot, true);
}

void Animator::settle() {
    if (!hasDue_) return;
    // Cleared first, with the due data moved out and the object released, because writing
    // placements can lead back here; the nested call then finds nothing due and returns.
    hasDue_ = false;
    std::vector<PoseLayer> layers = std::move(due_.layers);
    std::optional<Goals> goals = std::exchange(due_.goals, std::nullopt);
    object().setLatePlacement(nullptr);
    // Only the placements are left to write: pose() already wrote the other channels when it left
    // this pose due.
    ownBinding().pose(layers, PoseBinding::Channels::Placement);
    if (goals) applyGoals(*goals);
    // The buffer goes back for the next pose to be left due (unused while none is).
    if (due_.layers.capacity() == 0)
        due_.layers = std::move(layers);
    else
        recycle(std::move(layers));
}

void Animator::applyGoals(const Goals& goals) {
    auto* skeleton = get<Skeleton>();
    if (!skeleton || skeleton->boneCount() < kHumanBoneCount) return;
    auto bone = [&](HumanBone b) { return skeleton->bone(b); };
    if (goals.lookAt && bone(HumanBone::Head))
        lookAt(object(), bone(HumanBone::Neck), *bone(HumanBone::Head), goals.lookTarget, goals.lookWeight);
    struct Chain {
        HumanBone upper, lower, end;
        Vec3 hint;
    };
    // The hints serve when a goal's own hint is exactly zero. Those of the arms differ only in the
    // sign of x, and normalised they are about 0.41, 0.82 and 0.41 in size; both legs share the
    // forward axis.
    const Chain chains[4] = {
        {HumanBone::UpperArmL, HumanBone::LowerArmL, HumanBone::HandL, normalized(Vec3(-0.5f, -1, -0.5f))},
        {HumanBone::UpperArmR, HumanBone::LowerArmR, HumanBone::HandR, normalized(Vec3(0.5f, -1, -0.5f))},
        {HumanBone::UpperLegL, HumanBone::LowerLegL, HumanBone::FootL, axis::forward},
        {HumanBone::UpperLegR, HumanBone::LowerLegR, HumanBone::FootR, axis::forward},
    };
    for (int i = 0; i < 4; ++i) {
        auto& g = goals.limbs[i];
        if (g.weight <= 0) continue;
        Object *u = bone(chains[i].upper), *l = bone(chains[i].lower), *e = bone(chains[i].end);
        if (!u || !l || !e) continue;
        // The identity only gives the pointer below something to refer to; without a goal rotation
        // a null is passed and this value goes unused.
        Quat rotation = g.rotation.value_or(kIdentity);
        solveLimb(object(), *u, *l, *e, g.position, g.hint == Vec3(0) ? chains[i].hint : g.hint, g.weight,
                  g.rotation ? &rotation : nullptr);
    }
}

void Animator::dispatch() {
    if (pending_.empty()) return;
    // Handlers may play states and so queue more entries. Working from a moved-out list keeps the
    // loop valid and leaves the new entries for the next dispatch.
    auto pending = std::move(pending_);
    pending_.clear();
    // Empties if a handler destroys this animator, which is checked before each entry and again
    // before clipEvent.
    Ref<Animator> self(this);
    for (auto& p : pending) {
        if (!self) return;
        switch (p.kind) {
        case Pending::Enter:
            stateEntered.raise(p.state, p.layer);
            break;
        case Pending::Exit:
            stateExited.raise(p.state, p.layer);
            break;
        case Pending::Fired: {
            // The calls are collected before any of them runs, since one may add or remove
            // components and so disturb the list being walked. Each keeps a Ref to its component,
            // and the call is skipped if that has gone by then.
            std::vector<std::pair<Ref<Component>, std::function<void()>>> calls;
            for (auto& c : object().components()) {
                FindOperation find(p.event.name);
                c->describe(find);
                if (!find.found) continue;
                // An operation without a parameter takes an event that carries an argument too.
                auto call = find.found(p.event.argument);
                if (!call && !p.event.argument.empty()) call = find.found("");
                if (call)
                    calls.emplace_back(c.get(), std::move(call));
                else
                    log::warn("{}: the event {} has an argument \"{}\" that {} cannot take", object().path(),
                              p.event.name, p.event.argument, p.event.name);
            }
            for (auto& [component, call] : calls)
                if (component) call();
            if (self) clipEvent.raise(p.event);
            break;
        }
        }
    }
}

void Animator::samplePose(std::span<const ClipSample> samples) {
    // binding() settles first; otherwise a pose still due could later be written over the sampled
    // one. The layers and pending_ are not touched, so the state machine carries on from where it
    // was.
    auto& b = binding();
    b.begin();
    b.beginLayer();
    for (auto& s : samples) b.add(s.clip, s.time, s.weight, s.mirror);
    b.endLayer(1);
    b.apply();
}

void Animator::applyGoalsNow() {
    // Unlike reach(), this never leaves the goals due: the pose is written first, so handlers and
    // the solver work on the bones as they stand.
    settle();
    ikPass.raise(*this);
    applyGoals(goals_);
}

void Animator::evaluate() {
    // Blend parameters, overrides and layer weights are read as they are now, while time, fades
    // and queued events stay put. The placements may still be left due, as after a step.
    if (controller_) pose();
}

} // namespace mq
