#pragma once
// Keyframe curves: values at keyed times joined by cubic Hermite segments. A curve is
// exact at its keys: evaluated at a key's time it returns that key's value bit for bit,
// which is what replays and contact points rely on. Outside its keys it clamps, loops
// or ping-pongs as its wrap modes say.

#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <vector>

namespace mq {

MQ_ENUM(WrapMode, Clamp, Loop, PingPong)
/// How a key's tangents are found: Smooth (through the neighbours, flat at extremes and
/// ends, so a pose never overshoots), Linear (straight to the neighbours), Constant (the
/// value steps at the next key), Free (the tangents stored in the key).
MQ_ENUM(TangentMode, Smooth, Linear, Constant, Free)

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    /// Slopes on each side of the key, in value units per second.
    T inTangent{}, outTangent{};
    TangentMode mode = TangentMode::Smooth;
};

/// A curve of floats or of small vectors (each component is interpolated on its own).
template <class T>
class KeyCurve {
public:
    KeyCurve() = default;

    /// Adds a key in time order (a key at a time already keyed replaces it) and refreshes
    /// the tangents of it and its neighbours. Returns the key's index.
    int addKey(float time, const T& value, TangentMode mode = TangentMode::Smooth);
    int addKey(const Keyframe<T>& key);
    void clear() {
        keys_.clear();
        first_ = last_ = 0;
    }
    /// Gives back the room that adding key by key left spare; keys and values are untouched.
    void shrinkToFit() { keys_.shrink_to_fit(); }

    const std::vector<Keyframe<T>>& keys() const { return keys_; }
    int size() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    float firstTime() const { return first_; }
    float lastTime() const { return last_; }

    /// The value at a time; a default value for an empty curve.
    T evaluate(float time) const;
    /// The same value, looking first next to the key that `hint` names: a caller that keeps
    /// the hint between calls while time moves on finds the keys without a search. Any hint
    /// is safe; it is updated.
    T evaluate(float time, int& hint) const;
    /// Applies a function to every key value (used to mirror or re-sign keys) and refreshes tangents.
    template <class F>
    void transformValues(F&& f) {
        for (auto& k : keys_) {
            k.value = f(k.value);
            if (k.mode == TangentMode::Free) {
                k.inTangent = f(k.inTangent);
                k.outTangent = f(k.outTangent);
            }
        }
        for (int i = 0; i < size(); ++i) refreshTangents(i);
    }

    WrapMode preWrap = WrapMode::Clamp, postWrap = WrapMode::Clamp;

private:
    /// How many keys a hinted evaluation steps over before it searches.
    static constexpr int kHintReach = 8;

    void refreshTangents(int index);
    float wrapTime(float time) const;
    /// The value at a wrapped time, given the first key after it.
    T at(float t, typename std::vector<Keyframe<T>>::const_iterator next) const;

    std::vector<Keyframe<T>> keys_;
    /// The first and last keys' times (0 without keys), which every evaluation reads: kept
    /// here, next to the curve, instead of at the two ends of its keys.
    float first_ = 0, last_ = 0;
};

extern template class KeyCurve<float>;
extern template class KeyCurve<Vec2>;
extern template class KeyCurve<Vec3>;
extern template class KeyCurve<Vec4>;

/// The curve of one float, as game code uses it (add key, evaluate).
using AnimationCurve = KeyCurve<float>;

} // namespace mq
