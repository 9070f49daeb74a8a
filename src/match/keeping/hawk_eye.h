#pragma once
// The ball-tracking view at the end of an over: the six deliveries' paths drawn as six
// coloured lines that grow sample by sample, each with a ball at its head, a camera that
// follows one of them and then moves to a closing pose, and a strip of six slots with
// each ball's outcome under the over's title. When it ends the match goes on to the
// choice of the next bowler. HawkEyeLineRender is one growing line; the leg-before review
// draws its single line with it too.
//
// The strip belongs to the match screen's layer: it implements OverTrackingDisplay and
// hands itself to the view when it is enabled.

#include "match/bowling/ball_path.h"
#include "match/keeping/hawk_eye_delivery.h"
#include "platform/core/component.h"

#include <string>
#include <vector>

namespace mq {
class Animator;
class Camera;
class LineRenderer;
class Template;
class World;
} // namespace mq
class StateController;
class HawkEye;

/// The outcome strip of the ball-tracking view.
class OverTrackingDisplay {
public:
    virtual ~OverTrackingDisplay() = default;
    virtual void ShowStrip(bool shown) = 0;
    /// How many slots the strip has.
    virtual int SlotCount() const = 0;
    /// A slot's ball colour and outcome text.
    virtual void SetSlot(int index, const mq::Vec4& colour, const std::string& runText) = 0;
    /// The over's title (rich text).
    virtual void SetTitle(const std::string& text) = 0;
};

/// A still copy of a ball marker (its mesh and material) at a point.
mq::Object& placeBallCopy(mq::World& world, const mq::Object& ball, mq::Object* parent, const mq::Vec3& at);

/// One growing path line with a ball at its head.
class HawkEyeLineRender : public mq::Component {
public:
    /// Its line (its own object's) and its ball (its first child unless authored).
    mq::Ref<mq::LineRenderer> mLine;
    mq::Ref<mq::Object> _Ball;
    mq::Ref<HawkEye> mHawkEyeRef;
    match::TrajctoryList _MyTrajList;
    bool mIsTarget = false;
    int mCounter = 0;
    float mWaitTime = 0.05f;

    mq::LineRenderer* Line();
    mq::Object* Ball();
    /// Starts drawing a path at `speed` seconds per sample; the camera follows it when `target`.
    void AnimateLine(const match::TrajctoryList& traj, float speed, HawkEye* hawkEye, bool target);
    /// Draws up to sample k: the ball there, and the positions past k gathered at it.
    void SetPostion(int index);
    /// Sets the line's colours from the release to its head.
    void SetGradient(const std::vector<mq::Vec4>& colours);
    bool IsComplete() const;

    void onCreate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task grow();
    mq::TaskHandle growing_;
};

class HawkEye : public mq::Component {
public:
    // Authored.
    /// The template of a line (carrying HawkEyeLineRender) and the parent of the lines.
    const mq::Template* _HawkEyeLinerenderPrefab = nullptr;
    mq::Ref<mq::Object> _LinerenderParent;
    mq::Ref<mq::Camera> _HawkEyeCamera;
    /// One pair of colours per line (release to head), and one colour per slot.
    std::vector<mq::Vec4> _GradiendtColorList;
    std::vector<mq::Vec4> _UIColorList;
    /// Seconds per path sample of the growing lines.
    float _FinalSpeed = 0.05f;
    mq::Ref<mq::Object> _FinalTarget;
    mq::Vec3 offset{1.5f, 1.2f, -4.0f};
    float smoothSpeed = 0.125f;

    // Run-time.
    std::vector<mq::Ref<HawkEyeLineRender>> _HawkEyeLinerenderList;
    mq::Ref<mq::Animator> mAnim;
    mq::Ref<StateController> mStateControllerRef;
    mq::Ref<mq::Object> target;
    float counter = 0;
    bool mChkCounter = false;
    OverTrackingDisplay* display = nullptr;

    /// Shows the over's view; it ends by handing over to the choice of the next bowler.
    void ShowHawkEye(const HawkEyeDeliveryList& trajList, StateController* controller);
    /// The followed line's head moved: the camera closes in on it in depth.
    void FollowTarget();
    /// Hooks of the authored scene.
    void PlayCameraAnim(float time);
    void CbAdjustAnimationSpeed();

    /// The outcome slot's text of a ball's result.
    static std::string RunText(GameEvents event);
    /// The suffix of an ordinal number in English: 1st, 2nd, 3rd, 4th, 11th, 21st, 112th.
    static std::string OrdinalSuffix(int n);
    /// The over's title, for the over just completed.
    static std::string GetFinalOverText(int totalBalls, int remainingBalls);

    void onCreate() override;
    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void UpdatehawkEyeUI(const HawkEyeDeliveryList& trajList);
    void OnHawkEyeEnd();
    mq::Task viewSequence(std::size_t longest);
    void makeLines();
};
