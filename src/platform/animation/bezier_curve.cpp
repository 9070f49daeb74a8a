/*
 * Evaluates a cubic Bezier spline whose control points are gathered afresh from the child objects
 * on each call, so a moved anchor counts at once.
 */
#include "platform/animation/bezier_curve.h"

#include "platform/core/fields.h"

#include <cmath>

namespace mq {

void BezierAnchor::describe(Fields& f) { MQ_FIELDS(f, handleIn, handleOut); }

std::vector<BezierAnchor*> BezierCurve::anchors() const {
    std::vector<BezierAnchor*> out;
    for (Object* child : object().children())
        if (auto* a = child->getComponent<BezierAnchor>()) out.push_back(a);
    return out;
}

Vec3 BezierCurve::GetPointAt(float t) const {
    auto list = anchors();
    if (list.empty()) return object().position();
    if (list.size() == 1) return list.front()->position();
    const int spans = static_cast<int>(list.size()) - 1;
    float along = clamp01(t) * float(spans);
    // At t = 1 the floor equals spans, one past the last span; the cap keeps list[i + 1] valid and
    // gives u = 1. With three anchors, t = 0.75 gives along = 1.5, so span 1 at u = 0.5.
    int i = std::min(static_cast<int>(std::floor(along)), spans - 1);
    float u = along - float(i);
    const Vec3 p0 = list[i]->position(), p1 = list[i]->outHandle();
    const Vec3 p2 = list[i + 1]->inHandle(), p3 = list[i + 1]->position();
    float v = 1 - u;
    return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

} // namespace mq
