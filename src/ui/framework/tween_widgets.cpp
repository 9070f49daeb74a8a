/*
 * Starts and stops looping tweens on an object, and plays a one-off burst over an object's
 * children. The looping widgets keep the id of the running tween, because their stop methods
 * cancel by id; the burst keeps none and cancels by piece. The rectangle widget also remembers the
 * geometry it was created with and starts its loops from there.
 */
#include "ui/framework/tween_widgets.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"

#include <cmath>

void TweenCardGlow::describe(mq::Fields& f) { f("_Time", _Time); }

void TweenCardGlow::StartTween() { mTweenID = mq::tween::alpha(object(), 1, _Time).repeat(-1).pingPong().id(); }

void TweenCardGlow::StopTween() { mq::tween::cancel(mTweenID); }

void TweenRotater::describe(mq::Fields& f) {
    f("_Time", _Time);
    f("_Degree", _Degree);
    f("dir", dir);
}

// The turning goes on by chaining: each finished turn starts the next, and mTweenID is replaced
// each time so that StopTween cancels the turn now running.
void TweenRotater::StartTween() {
    mTweenID =
        mq::tween::rotateBy(object(), mq::Vec3(0, 0, dir), _Degree, _Time).onComplete([this] { StartTween(); }).id();
}

void TweenRotater::StopTween() { mq::tween::cancel(mTweenID); }

void TweenUiRectTransform::describe(mq::Fields& f) {
    f("_Time", _Time);
    f("_AnchorPos", _AnchorPos);
    f("_SizeDelta", _SizeDelta);
    f("_WithAlpha", _WithAlpha);
    f("_FadeInAlpha", _FadeInAlpha);
    f("_TargetVector", _TargetVector);
    f("_IsTweeenFromOutSide", _IsTweeenFromOutSide);
    f("_PingPong", _PingPong);
    f("_50PerAlpha", _50PerAlpha);
}

void TweenUiRectTransform::onCreate() {
    mRect = &mq::rectOf(object());
    mImage = get<mq::Image>();
    mStartAnchorPos = mRect->anchoredPosition();
    mStartSizeDeltaPos = mRect->sizeDelta();
}

void TweenUiRectTransform::onEnable() {
    if (!_IsTweeenFromOutSide) StartTween();
}

void TweenUiRectTransform::onDisable() {
    if (!_IsTweeenFromOutSide) StopTween();
}

// _AnchorPos wins when both flags are set; with neither, the values only reach mTempVector and the
// rectangle stays put.
void TweenUiRectTransform::StartTween() {
    mq::Vec2 from{0};
    if (_AnchorPos) {
        mRect->setAnchoredPosition(mStartAnchorPos);
        from = mStartAnchorPos;
    } else if (_SizeDelta) {
        mRect->setSizeDelta(mStartSizeDeltaPos);
        from = mStartSizeDeltaPos;
    }
    mTweenID = mq::tween::value(object(), from, _TargetVector, _Time,
                                [this](mq::Vec2 v) {
                                    mTempVector = v;
                                    if (_AnchorPos)
                                        mRect->setAnchoredPosition(v);
                                    else if (_SizeDelta)
                                        mRect->setSizeDelta(v);
                                })
                   .repeat(kLoops)
                   .pingPong(_PingPong)
                   .id();
    if (_WithAlpha && mImage) {
        float start = _FadeInAlpha ? 0.f : 1.f;
        // The white overwrites any tint of the image. With _FadeInAlpha the alpha runs 0 to 1,
        // otherwise 1 to 0; at _Time 2 and _50PerAlpha it takes 1 second.
        mImage->color = mq::Vec4(1, 1, 1, start);
        mAlphaTweenID = mq::tween::color(*mImage, mq::Vec4(1, 1, 1, 1 - start), _50PerAlpha ? _Time / 2 : _Time)
                            .repeat(kLoops)
                            .pingPong(_PingPong)
                            .id();
    }
}

void TweenUiRectTransform::StopTween() {
    mq::tween::cancel(mTweenID);
    mq::tween::cancel(mAlphaTweenID);
}

// Setting _AnchorPos makes a later StartTween move the rectangle even if _SizeDelta is set. A
// running fade is left alone.
void TweenUiRectTransform::DoAnchorPosTween(float x, float y, float time) {
    mq::tween::cancel(mTweenID);
    _AnchorPos = true;
    mTweenID = mq::tween::anchoredPosition(*mRect, {x, y}, time).id();
}

void TweenUiRectTransform::UpdateRect(float x, float y) { mRect->setAnchoredPosition({x, y}); }

void ConfettiBurst::describe(mq::Fields& f) {
    f("_Time", _Time);
    f("_Reach", _Reach);
}

void ConfettiBurst::onEnable() {
    constexpr float kGoldenAngle = 2.39996323f;
    constexpr float kFlyShare = 0.45f, kDropShare = 1 - kFlyShare;
    constexpr float kDrop = 140, kSpinDegrees = 540;
    const auto& pieces = object().children();
    const float count = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        mq::Object& piece = *pieces[i];
        auto* rect = piece.getComponent<mq::RectTransform>();
        if (!rect) continue;
        const float angle = kGoldenAngle * static_cast<float>(i);
        // With 10 pieces and _Reach 220 the first flies 0.505 * 220, about 111 units, and the last
        // the full 220. An empty list never reaches the division.
        const float reach = _Reach * (0.45f + 0.55f * (static_cast<float>(i) + 1) / count);
        const mq::Vec2 out(std::cos(angle) * reach, std::sin(angle) * reach);
        rect->setAnchoredPosition(mq::Vec2(0));
        // The drop starts later, when the piece may be gone, so the callback holds a Ref and tests
        // it.
        mq::Ref<mq::RectTransform> piecesRect(rect);
        const float drop = _Time * kDropShare;
        mq::tween::anchoredPosition(*rect, out, _Time * kFlyShare)
            .ease(mq::Ease::OutCubic)
            .onComplete([piecesRect, out, drop] {
                if (piecesRect)
                    mq::tween::anchoredPosition(*piecesRect, out - mq::Vec2(0, kDrop), drop).ease(mq::Ease::InQuad);
            });
        mq::tween::rotateBy(piece, mq::Vec3(0, 0, i % 2 == 0 ? 1.0f : -1.0f), kSpinDegrees, _Time);
        // The delay is the flight time, so fade and drop run together: at _Time 1.2, from 0.54 to
        // 1.2 seconds.
        mq::tween::alpha(piece, 0, drop).delay(_Time * kFlyShare).ease(mq::Ease::InQuad);
    }
}

void ConfettiBurst::onDisable() {
    for (const auto& piece : object().children()) mq::tween::cancel(*piece);
}
