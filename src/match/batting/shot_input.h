#pragma once
// What batting tells the ball's shot component: where a swipe began and where it went
// (or the dial's direction), the selection grade of the stroke being played, and what
// the last stroke was graded. The shot component answers through these calls; until it
// is in the scene they do nothing.

#include "match/batting/batting_types.h"
#include "platform/core/math.h"

#include <functional>

namespace match {

class BatsmanController;

struct ShotInput {
    /// Gives the striker his handle on the ball's shot component.
    std::function<void(BatsmanController&)> attach;
    std::function<void(const mq::Vec3& screen)> mouseBegin;
    std::function<void(const mq::Vec3& screenOrDirection, bool isfromjoyStickMode)> mouseMove;
    std::function<void()> SetShotSelectionResult;
    std::function<ShotSelectionResult()> currentShotSelection;

    static ShotInput& get();
};

} // namespace match
