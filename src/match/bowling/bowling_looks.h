#pragma once
// What the delivery looks like: the match ball (a red leather ball with its seam) and
// the pitch marker (a ring on the pitch where the ball will land). Built from a few
// authored numbers when the object is created.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace mq {
class MeshRenderer;
}

namespace match {

class MatchBallLook : public mq::Component {
public:
    /// Metres.
    float radius = 0.036f;
    /// Pixels across that the ball keeps however far from the camera it flies: from the
    /// bowler's end it stays a few pixels, as a broadcast shows it, and close up it is to scale.
    float ballMinPixels = 7;
    /// The share of its leather's colour that the ball gives off as well as reflects, so that
    /// it reads bright in the striker's shadow and under lights, as a new ball does on screen.
    float glow = 0.35f;
    mq::Vec4 leather{0.80f, 0.07f, 0.10f, 1}, seam{0.95f, 0.92f, 0.85f, 1};

    /// Dresses the ball in another leather (a red, a white or the user's own).
    void SetLeather(const mq::Vec4& colour);

    void onCreate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<mq::MeshRenderer> body_;
};

class PitchMarkerLook : public mq::Component {
public:
    /// Metres: the ring's inner and outer radius, and its lift off the pitch.
    float inner = 0.18f, outer = 0.34f, lift = 0.012f;
    mq::Vec4 colour{1.0f, 0.86f, 0.2f, 0.9f};
    /// Draw order of the ring: after every other see-through surface of the ground.
    static constexpr int kOverPlayersOrder = 1000;

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace match
