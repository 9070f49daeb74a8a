/*
 * Drives a figure's Animator by hand so that poses, state lengths and blends can be checked on
 * screen and in the tool log. AnimationEditor and PlayabletestScript switch the Animator off while
 * they write poses through samplePose, since a running Animator would pose the same figure.
 * AnimationSpeedTest leaves it running, listens for state entry and exit, and adds up frame times
 * in between. AnimationEditor looks the Animator up again on every update; the other two keep the
 * one found at enable or start.
 */
#include "tools/animation_tools.h"

#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "tools/tool_log.h"

#include <cmath>

namespace tools {

namespace {
/// The values of the nearest-time check: 0.2, 0.4, ... by repeated addition.
constexpr int kNearestCount = 600;
// Against 3.99, a value with whole part 4 is 0.01 away and one with whole part 3 is 0.99 away, so
// the check picks the first sum that reaches 4.
constexpr float kNearestStep = 0.2f, kNearestProbe = 3.99f;

float round2(float v) { return std::round(v * 100) / 100; }

// An empty name means no clip was asked for and gives null silently; an unknown name also gives
// null, but is logged under the caller's name.
mq::ClipPtr clipNamed(const std::string& name, const char* source) {
    if (name.empty()) return nullptr;
    mq::ClipPtr clip = mq::AnimationAssets::clip(name);
    if (!clip) toolError(source, fmt::format("no clip \"{}\"", name));
    return clip;
}
} // namespace

mq::Animator* figureAnimator(mq::Object& object) { return object.getComponentInChildren<mq::Animator>(true); }

void AnimationEditor::describe(mq::Fields& f) {
    MQ_FIELDS(f, animNormalizeTime, animNormalizeSpeed, _AnimationClip, isDebug, frameNumber, durationWhereTorach,
              frameRate, cachepos, _LocalPoint, speed, angle, _BatLocaPos, _BatBone);
}

void AnimationEditor::onCreate() { clip_ = clipNamed(_AnimationClip, kName); }

// For example, 350 to 10 wraps: 355 and 5 are inside, 180 is not, and neither are 350 and 10
// themselves.
bool AnimationEditor::IsAngleAvailabe(float angle, float min, float max) {
    if (min > max) return angle > min || angle < max;
    return angle >= min && angle <= max;
}

// Frame 45 with a divisor of 0.5 and a rate of 30 gives 45 / 0.5 = 90, then 90 / 30 = 3. A divisor
// of 0, or a rate that rounds to 0, gives 0 instead of a division by zero.
float AnimationEditor::ratio() const {
    const float rate = round2(frameRate);
    const float frames = durationWhereTorach != 0 ? round2(float(frameNumber) / durationWhereTorach) : 0.f;
    return rate != 0 ? frames / rate : 0.f;
}

void AnimationEditor::update() {
    mq::Animator* animator = figureAnimator(object());
    if (isDebug) {
        if (clip_ && animator) {
            // The pose is the editor's alone while it shows one.
            if (animator->enabled()) animator->setEnabled(false);
            // The clamp keeps the sample inside the clip: a 2 s clip at 0.25 is posed at 0.5 s,
            // and at 1.5 it is held at 2 s.
            duration = clip_->length * mq::clamp01(animNormalizeTime);
            const mq::Animator::ClipSample sample{clip_, duration, 1, false};
            animator->samplePose({&sample, 1});
        }
        // Written when it changes, not every frame.
        std::string line = fmt::format("r2/r1 {}", ratio());
        if (line != lastLine_) toolError(kName, lastLine_ = std::move(line));
    }
    if (cachepos && _LocalPoint) {
        _LocalPoint->setLocalPosition(object().rotation() * _LocalPoint->localPosition());
        markOnce(cacheMarked_, "the local point turns with the figure");
    }
    // Leaving pose mode hands the figure back: the Animator that pose mode switched off is enabled
    // again here.
    if (!isDebug && animator) {
        animator->setEnabled(true);
        animator->setSpeed(animNormalizeSpeed);
    }
}

void AnimationEditor::lateUpdate() { markOnce(viewMarked_, "the view is drawn"); }

void AnimationEditor::markOnce(bool& marked, const char* line) {
    // A marker that every frame would repeat says it once.
    if (marked) return;
    marked = true;
    toolError(kName, line);
}

void AnimationSpeedTest::describe(mq::Fields& f) { MQ_FIELDS(f, state, speed, clip_); }

void AnimationSpeedTest::onEnable() {
    animator_ = figureAnimator(object());
    if (!animator_) return;
    listen(animator_->stateEntered, [this](std::string_view name, int) {
        if (name != state) return;
        inState_ = true;
        animator_->setSpeed(speed);
        // The count starts with the current frame's time, and update() adds to it for as long as
        // inState_ is set.
        counter = world().clock().deltaTime();
        const mq::ClipPtr clip = clip_.empty() ? nullptr : mq::AnimationAssets::clip(clip_);
        toolLog(kName, fmt::format("clip_{}", clip ? clip->length : 0.f));
    });
    listen(animator_->stateExited, [this](std::string_view name, int) {
        // An exit counts only after an entry seen by this listener, so a state already running
        // when the component was enabled logs no false time.
        if (name != state || !inState_) return;
        inState_ = false;
        toolLog(kName, fmt::format("state ran for {}", counter));
    });
}

void AnimationSpeedTest::update() {
    if (inState_) counter += world().clock().deltaTime();
}

void PlayabletestScript::describe(mq::Fields& f) { MQ_FIELDS(f, clip0, clip1, _ClipList, weight, destroyme); }

float PlayabletestScript::GetNearestTime(const std::vector<float>& values, float time) {
    float best = 0, bestDistance = INFINITY;
    for (float v : values) {
        // The value is cut to its whole part only for the comparison; the uncut value is returned.
        // The strict comparison below keeps the first of equals, and an empty list gives 0.
        const float d = std::fabs(std::trunc(v) - time);
        if (d < bestDistance) bestDistance = d, best = v;
    }
    return best;
}

// Three inputs and a weight of 0.25 give {0, 0.75, 0.25}. Input 0 stays at 0, so a single input
// yields no pose at all. A negative count is treated as 0, because the cast to size_t would turn
// it into a huge size.
std::vector<float> PlayabletestScript::mixerWeights(int inputs, float weight) {
    std::vector<float> w(static_cast<std::size_t>(std::max(inputs, 0)), 0.f);
    const float share = mq::clamp01(weight);
    // Inputs that the mixer does not have are left out.
    if (inputs > 1) w[1] = 1 - share;
    if (inputs > 2) w[2] = share;
    return w;
}

void PlayabletestScript::onStart() {
    animator_ = figureAnimator(object());
    // Names without a clip are dropped, so a clip's mixer input is its place among the clips
    // found, not its place in _ClipList.
    for (const auto& name : _ClipList)
        if (auto clip = clipNamed(name, kName)) clipPlayableList.push_back(clip);
    valid_ = animator_ && !clipPlayableList.empty();
    if (animator_) animator_->setEnabled(false);
    if (auto c0 = clipNamed(clip0, kName)) duration = c0->length;

    std::vector<float> values;
    float v = 0;
    for (int i = 0; i < kNearestCount; ++i) values.push_back(v += kNearestStep);
    toolLog(kName, fmt::format("nearresrIndex {}", GetNearestTime(values, kNearestProbe)));
    for (const auto& clip : clipPlayableList)
        toolLog(kName, fmt::format("clipPlayableList clip  name {} input cpunt ", clip->name));
}

void PlayabletestScript::update() {
    if (!valid_) return;
    // The time stops at the length of clip0 and holds there; without clip0 the duration stays 0
    // and the blend stands at its first moment.
    _Timer = mq::clamp(_Timer + world().clock().deltaTime(), 0, duration);
    weight = mq::clamp01(weight);
    weights_ = mixerWeights(static_cast<int>(clipPlayableList.size()), weight);
    std::vector<mq::Animator::ClipSample> samples;
    for (std::size_t i = 0; i < clipPlayableList.size(); ++i)
        if (weights_[i] > 0) samples.push_back({clipPlayableList[i], _Timer, weights_[i], false});
    if (!samples.empty() && animator_) animator_->samplePose(samples);
    // The blend is still posed in this frame; clearing valid_ stops the later ones, and the
    // Animator stays off.
    if (destroyme) {
        valid_ = false;
        toolLog(kName, "the blending graph is destroyed");
    }
}

} // namespace tools
