#pragma once
// What the delivery looks like: the match ball (a red leather ball with its seam) and
// the pitch marker (a ring on the pitch where the ball will land). Built from a few
// authored numbers when the object is created.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace match {

class MatchBallLook : public mq::Component {
public:
    /// Metres.
    float radius = 0.036f;
    /// Pixels across that the ball keeps however far from the camera it flies.
    float ballMinPixels = 3;
    mq::Vec4 leather{0.70f, 0.08f, 0.11f, 1}, seam{0.95f, 0.92f, 0.85f, 1};

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

class PitchMarkerLook : public mq::Component {
public:
    /// Metres: the ring's inner and outer radius, and its lift off the pitch.
    float inner = 0.16f, outer = 0.24f, lift = 0.012f;
    mq::Vec4 colour{1.0f, 0.86f, 0.2f, 0.9f};

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace match
