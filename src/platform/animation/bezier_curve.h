#pragma once
// A curve through anchor points, each with two handles: the anchors are the child
// objects that carry a BezierAnchor, in order, and between two neighbours the curve is
// the cubic from an anchor through its out handle and the next one's in handle to that
// next anchor. Turning or moving an anchor object turns or moves its handles with it.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <vector>

namespace mq {

/// One anchor of a BezierCurve: its object's position, with handles in its own frame.
class BezierAnchor : public Component {
public:
    Vec3 handleIn{0, 0, -1}, handleOut{0, 0, 1};

    Vec3 position() const { return object().position(); }
    Vec3 inHandle() const { return object().transformPoint(handleIn); }
    Vec3 outHandle() const { return object().transformPoint(handleOut); }

    void describe(Fields& f) override;
};

class BezierCurve : public Component {
public:
    /// The anchors in order: the children that carry a BezierAnchor.
    std::vector<BezierAnchor*> anchors() const;
    /// The point at t in [0, 1] (clamped) along the whole curve, each span an equal share of t.
    /// The curve's object position when it has no anchor, the anchor's with one.
    Vec3 GetPointAt(float t) const;
};

} // namespace mq
