#pragma once
// Tweens that screens put on their objects: a glow that pulses, a turning object, a
// rectangle that moves or grows (optionally fading), and a burst of confetti. Each starts
// when its object is enabled and stops when it is disabled.

#include "platform/core/component.h"

namespace mq {
class Image;
class RectTransform;
} // namespace mq

/// Pulses the object's alpha to 1 and back, for ever.
class TweenCardGlow : public mq::Component {
public:
    /// Seconds of one way.
    float _Time = 1;
    int mTweenID = 0;

    void StartTween();
    void StopTween();
    void onEnable() override { StartTween(); }
    void onDisable() override { StopTween(); }
    void describe(mq::Fields& f) override;
};

/// Turns the object about its local z axis (dir -1: the other way), for ever.
class TweenRotater : public mq::Component {
public:
    /// Seconds of one turn of _Degree degrees.
    float _Time = 1;
    float _Degree = 360;
    int mTweenID = 0;
    float dir = 1;

    void StartTween();
    void StopTween();
    void onEnable() override { StartTween(); }
    void onDisable() override { StopTween(); }
    void describe(mq::Fields& f) override;
};

/// Moves a rectangle's anchored position (or grows its size) from where it was made to
/// a target, looping; with _WithAlpha its image fades in (or out) alongside.
class TweenUiRectTransform : public mq::Component {
public:
    /// Loops of the endless tweens.
    static constexpr int kLoops = 5000;

    float _Time = 1;
    int mTweenID = 0, mAlphaTweenID = 0;
    bool _AnchorPos = false, _SizeDelta = false, _WithAlpha = false, _FadeInAlpha = false;
    mq::Vec2 _TargetVector{0};
    mq::Vec2 mTempVector{0};
    mq::Ref<mq::RectTransform> mRect;
    mq::Ref<mq::Image> mImage;
    mq::Vec2 mStartAnchorPos{0}, mStartSizeDeltaPos{0};
    /// Driven by its callers only: enabling and disabling do nothing.
    bool _IsTweeenFromOutSide = false;
    bool _PingPong = false;
    /// The fade takes half the time.
    bool _50PerAlpha = false;

    void StartTween();
    void StopTween();
    /// Moves once from the current anchored position to (x, y) over `time` seconds.
    void DoAnchorPosTween(float x, float y, float time);
    void UpdateRect(float x, float y);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;
};

/// A burst of confetti: each child flies out from the centre, tumbling, then drops and
/// fades, all within _Time seconds. The pieces spread evenly round the circle, each a
/// little further than the last, so that the burst looks the same every time.
class ConfettiBurst : public mq::Component {
public:
    float _Time = 1.2f;
    /// Canvas units the farthest piece flies out.
    float _Reach = 220;

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;
};
