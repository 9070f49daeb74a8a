/*
 * Keeps keys in strictly rising time order, derives their tangents and turns a time into a value
 * by cubic Hermite interpolation. Adding a key refreshes it and its direct neighbours, since a
 * tangent depends on nothing further away. Evaluation wraps the time into the keyed range, finds
 * the first key after it by search or from the caller's hint, and passes both to one shared
 * function, so the two routes agree. Wrapping reads the cached first and last times, so whatever
 * changes the keys must update those too.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {
// A float has no length(), so the choice has to be made at compile time, where the branch not
// taken is discarded.
template <class T>
constexpr int componentCount() {
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else
        return T::length();
}
template <class T>
float& component(T& v, int c) {
    if constexpr (std::is_same_v<T, float>)
        return v;
    else
        return v[c];
}
template <class T>
float component(const T& v, int c) {
    if constexpr (std::is_same_v<T, float>)
        return v;
    else
        return v[c];
}

/// Slope at a key from its neighbours' values, flat where the key is a peak or a trough.
float smoothSlope(float prev, float tPrev, float here, float next, float tNext) {
    // Equal neighbours count as an extreme, so plateaus stay flat. Values 0, 1, 3 at times 0, 1, 2
    // give (3 - 0) / 2 = 1.5, while 0, 2, 1 gives 0.
    if ((here >= prev && here >= next) || (here <= prev && here <= next)) return 0.f;
    return (next - prev) / (tNext - tPrev);
}
} // namespace

template <class T>
int KeyCurve<T>::addKey(float time, const T& value, TangentMode mode) {
    Keyframe<T> key;
    key.time = time;
    key.value = value;
    key.mode = mode;
    return addKey(key);
}

template <class T>
int KeyCurve<T>::addKey(const Keyframe<T>& key) {
    if (keys_.empty() || keys_.back().time < key.time) {
        // Recording appends: no search through a long curve.
        keys_.push_back(key);
        first_ = keys_.front().time;
        last_ = key.time;
        int last = size() - 1;
        for (int i = std::max(0, last - 1); i <= last; ++i) refreshTangents(i);
        return last;
    }
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    // Worked out before the insert, which invalidates the iterator. Adding time 1.5 to keys at 0,
    // 1 and 2 gives index 2, and keys 1 to 3 are refreshed.
    int index = static_cast<int>(at - keys_.begin());
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
    first_ = keys_.front().time;
    last_ = keys_.back().time;
    for (int i = std::max(0, index - 1); i <= std::min(size() - 1, index + 1); ++i) refreshTangents(i);
    return index;
}

template <class T>
void KeyCurve<T>::refreshTangents(int i) {
    // Reads the neighbours' times and values but not their tangents, so keys can be refreshed in
    // any order.
    auto& k = keys_[i];
    const Keyframe<T>* prev = i > 0 ? &keys_[i - 1] : nullptr;
    const Keyframe<T>* next = i + 1 < size() ? &keys_[i + 1] : nullptr;
    // The mode is chosen once for all components (a curve is refreshed at every key recorded).
    switch (k.mode) {
    case TangentMode::Smooth:
        for (int c = 0; c < componentCount<T>(); ++c) {
            float slope = 0;
            if (prev && next)
                slope = smoothSlope(component(prev->value, c), prev->time, component(k.value, c),
                                    component(next->value, c), next->time);
            component(k.inTangent, c) = slope;
            component(k.outTangent, c) = slope;
        }
        break;
    case TangentMode::Linear:
        for (int c = 0; c < componentCount<T>(); ++c) {
            float v = component(k.value, c);
            float in = 0, out = 0;
            if (prev) in = (v - component(prev->value, c)) / (k.time - prev->time);
            if (next) out = (component(next->value, c) - v) / (next->time - k.time);
            // An end key borrows the slope of its one segment, and a lone key gets 0 on both
            // sides.
            if (!prev) in = out;
            if (!next) out = in;
            component(k.inTangent, c) = in;
            component(k.outTangent, c) = out;
        }
        break;
    case TangentMode::Constant:
        for (int c = 0; c < componentCount<T>(); ++c) {
            component(k.inTangent, c) = 0;
            component(k.outTangent, c) = 0;
        }
        break;
    case TangentMode::Free:
        break;
    }
}

template <class T>
float KeyCurve<T>::wrapTime(float t) const {
    float first = firstTime(), last = lastTime(), span = last - first;
    if (span <= 0) return first;
    // A time inside the range, ends included, is left as it is. A looping curve therefore gives
    // its last key's value at exactly the last time instead of jumping to the first.
    WrapMode mode = t < first ? preWrap : t > last ? postWrap : WrapMode::Clamp;
    switch (mode) {
    case WrapMode::Clamp:
        return clamp(t, first, last);
    case WrapMode::Loop: {
        // fmod keeps the sign of its input, hence the correction. With keys from 0 to 2, time 5
        // becomes 1 and time -0.5 becomes 1.5.
        float r = std::fmod(t - first, span);
        if (r < 0) r += span;
        return first + r;
    }
    case WrapMode::PingPong: {
        // One period is there and back. With keys from 0 to 2, time 3 leaves r = 3, which folds to
        // 4 - 3 = 1.
        float r = std::fmod(t - first, 2 * span);
        if (r < 0) r += 2 * span;
        return first + (r <= span ? r : 2 * span - r);
    }
    }
    return t;
}

template <class T>
T KeyCurve<T>::evaluate(float time) const {
    if (keys_.empty()) return T{};
    if (keys_.size() == 1) return keys_.front().value;
    float t = wrapTime(time);
    return at(
        t, std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; }));
}

template <class T>
T KeyCurve<T>::evaluate(float time, int& hint) const {
    if (keys_.empty()) return T{};
    if (keys_.size() == 1) return keys_.front().value;
    float t = wrapTime(time);
    // Keys are in strictly rising time order: from a key at or before t, the first key
    // after t is found by stepping on (a frame passes a few keys of a finely baked clip),
    // and it is the one that the search would find.
    const int n = size();
    int next = -1;
    // The hint is usable when the key before it is at or before t, because the key sought then
    // cannot lie earlier. A time that moved back past that key, as after a loop, falls through to
    // the search.
    if (hint >= 0 && hint <= n && (hint == 0 || keys_[hint - 1].time <= t)) {
        const int reach = std::min(n, hint + kHintReach);
        int i = hint;
        while (i < reach && !(t < keys_[i].time)) ++i;
        // Stopping short of reach means a later key was found, and i == n means there is none.
        // Otherwise the steps ran out and the search takes over.
        if (i < reach || i == n) next = i;
    }
    auto it = next >= 0 ? keys_.begin() + next
                        : std::upper_bound(keys_.begin(), keys_.end(), t,
                                           [](float v, const Keyframe<T>& k) { return v < k.time; });
    hint = static_cast<int>(it - keys_.begin());
    return at(t, it);
}

template <class T>
T KeyCurve<T>::at(float t, typename std::vector<Keyframe<T>>::const_iterator next) const {
    if (next == keys_.begin()) return keys_.front().value;
    const auto& a = *(next - 1);
    // Returning the stored value avoids rounding at a key, and the second test keeps the end
    // iterator from being dereferenced below.
    if (a.time == t || next == keys_.end()) return a.value;
    const auto& b = *next;
    if (a.mode == TangentMode::Constant) return a.value;
    float span = b.time - a.time;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // The tangents are slopes over time while s runs from 0 to 1, so they are scaled by span. At s
    // = 0.5 both values weigh 0.5 and the tangents 0.125 and -0.125.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    T out{};
    for (int c = 0; c < componentCount<T>(); ++c)
        component(out, c) = h00 * component(a.value, c) + h10 * span * component(a.outTangent, c) +
                            h01 * component(b.value, c) + h11 * span * component(b.inTangent, c);
    return out;
}

// The bodies are in this source file, so a curve of another type needs its own line here to link.
template class KeyCurve<float>;
template class KeyCurve<Vec2>;
template class KeyCurve<Vec3>;
template class KeyCurve<Vec4>;

} // namespace mq
