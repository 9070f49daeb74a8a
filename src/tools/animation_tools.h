#pragma once
// Three small tools for checking clips: AnimationEditor poses a figure at a chosen point
// of a clip and reports a timing ratio, AnimationSpeedTest measures how long an animator
// state really runs, and PlayabletestScript blends clips by weight.

#include "platform/animation/clip.h"
#include "platform/core/component.h"

#include <string>
#include <vector>

namespace mq {
class Animator;
}

namespace tools {

/// The clip's figure: the Animator on this object or under it.
mq::Animator* figureAnimator(mq::Object& object);

class AnimationEditor : public mq::Component {
public:
    static constexpr const char* kName = "AnimationEditor";
    /// The point of the clip shown, 0..1.
    float animNormalizeTime = 0;
    /// The animator's speed outside pose mode.
    float animNormalizeSpeed = 1;
    /// The clip, by name.
    std::string _AnimationClip;
    bool isDebug = true;
    /// The time sampled last, seconds.
    float duration = 0;
    int frameNumber = 0;
    float durationWhereTorach = 1;
    /// The frames a second the clip was authored at.
    float frameRate = 30;
    bool cachepos = false;
    mq::Ref<mq::Object> _LocalPoint;
    // Authored; no code reads them.
    float speed = 0, angle = 0;
    mq::Ref<mq::Object> _BatLocaPos, _BatBone;

    /// Whether an angle lies in [min, max]; when min > max the range wraps through 0 and
    /// excludes its ends.
    static bool IsAngleAvailabe(float angle, float min, float max);
    /// The timing ratio that the log shows.
    float ratio() const;

    void onCreate() override;
    void update() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    void markOnce(bool& marked, const char* line);
    mq::ClipPtr clip_;
    std::string lastLine_;
    bool cacheMarked_ = false, viewMarked_ = false;
};

class AnimationSpeedTest : public mq::Component {
public:
    static constexpr const char* kName = "AnimationSpeedTest";
    /// The animator state it measures, and the animator's speed in it.
    std::string state;
    float speed = 1;
    float counter = 0;
    /// The state's clip, by name.
    std::string clip_;

    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<mq::Animator> animator_;
    bool inState_ = false;
};

class PlayabletestScript : public mq::Component {
public:
    static constexpr const char* kName = "PlayabletestScript";
    std::string clip0, clip1;
    std::vector<std::string> _ClipList;
    /// The share of input 2 against input 1, 0..1.
    float weight = 0;
    float duration = 0, _Timer = 0;
    bool destroyme = false;

    /// The first value, in list order, whose whole part lies nearest the time.
    static float GetNearestTime(const std::vector<float>& values, float time);
    /// The mixer's weights for a count of inputs: 1 - weight for input 1, weight for input 2, 0 elsewhere.
    static std::vector<float> mixerWeights(int inputs, float weight);
    bool graphValid() const { return valid_; }
    const std::vector<float>& weights() const { return weights_; }

    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    std::vector<mq::ClipPtr> clipPlayableList;
    std::vector<float> weights_;
    mq::Ref<mq::Animator> animator_;
    bool valid_ = false;
};

} // namespace tools
